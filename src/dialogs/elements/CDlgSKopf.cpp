/*
 * Builds the page for the chimney head's additional insulation and keeps its controls in step with
 * the CSKopf it was handed. ExchangeWerte moves data both ways, with DatenAustausch covering the
 * radio buttons and the layer check box. A handler therefore stores the controls first, changes
 * the head, and then shows it again. Gruppe, OnSchichten, Modus and OnSchichtGewaehlt form a chain
 * from the whole page down to one layer row, each deciding what can be edited. While m_bStart is
 * set, the same chain runs without replacing the stored layers.
 */
#include "dialogs/elements/CDlgSKopf.h"

#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "database/CMaterialTab.h"
#include "dialogs/elements/SymbolText.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/SchichtVorschlag.h"
#include "platform/StringTable.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {
constexpr int IDH_SKOPF = 184;
enum : int { IDS_MATERIAL_FREI = 226, IDS_WDW = 227, IDS_LAMBDA = 228 };
constexpr int IDB_DAEMM_FREI = 70;
constexpr int IDB_DAEMM_FREI_KALT = 71;
constexpr int IDC_OK = 1;
}  // namespace

// The page holds a reference to the head, not a copy of its own, so the head must outlive the
// page.
CDlgSKopf::CDlgSKopf(CSKopf& kopie, QWidget* pParent)
    : CBrnDialog(IDD, pParent, &kopie, PROMPT_KEINE), m_Kopf(kopie)
{
    m_nHilfeId = IDH_SKOPF;
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto t = [](const char* s) { return QString::fromUtf8(s); };
    // The group's button ids count from 0 in the order of the array and are stored unchanged as
    // cwsDaemmArt, so this order must match the DAEMM_ constants of CSKopf. The control ids are
    // separate from them.
    m_pArt = new QButtonGroup(this);
    const struct { int id; const char* text; } arten[] = {
        {IDC_KEINE, "keine zusätzliche Wärmedämmung"},
        {IDC_FREI, "zusätzliche Wärmedämmung im Freien (a)"},
        {IDC_FREI_KALT, "zusätzliche Wärmedämmung im Freien und Kaltbereich (b)"},
        {IDC_VERKLEIDUNG, "Verkleidung im Freien, Verkleidung hinterlüftet, Luftschichtdicke 1 bis 5 cm"},
    };
    int n = 0;
    for (const auto& a : arten) {
        auto* b = new QRadioButton(t(a.text), this);
        SetControlId(b, a.id);
        m_pArt->addButton(b, n++);
        links->addWidget(b);
    }
    auto* schichten = new QCheckBox(t("Wärmedurchlasswiderstand über &Schichtenaufbau ermitteln"), this);
    SetControlId(schichten, IDC_SCHICHTEN);
    links->addWidget(schichten);

    auto* g = new QGridLayout;
    auto edit = [this](int nId) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        return e;
    };
    auto label = [this](int nId, const QString& text) {
        auto* l = new QLabel(text, this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    g->addWidget(label(0, t("W&ärmedurchlasswiderstand")), 0, 0);
    g->addWidget(edit(IDC_WDW), 0, 1);
    g->addWidget(label(0, t("&Dicke Dämmschicht")), 1, 0);
    g->addWidget(edit(IDC_DICKE), 1, 1);
    auto* eh = label(1106, {});
    eh->setMinimumWidth(40);
    g->addWidget(eh, 1, 2);
    g->setColumnStretch(1, 1);
    links->addLayout(g);

    auto* gs = new QGridLayout;
    gs->addWidget(label(0, t("Typ/Bezeichnung")), 0, 1);
    gs->addWidget(label(0, t("Dicke")), 0, 4);
    // Row ids are a base plus the row index, e.g. names 1083 to 1085. The ranges are tight: a
    // fourth row would give thickness id 1091, which is IDC_FREI, and value id 1096, which is
    // IDC_WDW_ANRECHENBAR.
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
        gs->addWidget(label(0, QString("&%1").arg(i + 1)), i + 1, 0);
        auto* c = new QComboBox(this);
        SetControlId(c, IDC_NAME + i);
        gs->addWidget(c, i + 1, 1);
        gs->addWidget(label(IDC_LBL_WERT + i, {}), i + 1, 2);
        auto* w = edit(IDC_WERT + i);
        w->setMaximumWidth(80);
        gs->addWidget(w, i + 1, 3);
        auto* d = edit(IDC_SCHICHT_DICKE + i);
        d->setMaximumWidth(80);
        gs->addWidget(d, i + 1, 4);
    }
    gs->addWidget(label(1103, {}), 1, 5);
    gs->setColumnStretch(1, 1);
    links->addLayout(gs);
    auto* ga = new QGridLayout;
    ga->addWidget(label(0, t("WDW anrechenbar")), 0, 0);
    ga->addWidget(edit(IDC_WDW_ANRECHENBAR), 0, 1);
    ga->setColumnStretch(1, 1);
    links->addLayout(ga);
    links->addStretch(1);
    haupt->addLayout(links, 1);
    auto* bild = new QFrame(this);
    SetControlId(bild, IDC_BILD);
    bild->setMinimumSize(150, 150);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(bild);
    rechts->addStretch(1);
    haupt->addLayout(rechts);

    CSKopf& k = m_Kopf;
    for (CWerte* w : std::initializer_list<CWerte*>{&k.cwdWdw, &k.cwdDicke, &k.cwdWdwAnrechenbar})
        (new CParsedEdit)->BindWert(w, this);
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
        SCHICHT& s = k.wdw.m_aSchicht[i];
        auto* c = new CMyComboBox;
        c->BindWert(&s.m_cwstrName, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, true, IDS_MATERIAL_FREI,
                    WT_HILFE | WT_EINGABE);
        // Qt emits activated only for a choice by the user, so setting the index in code does not
        // come back here. The row index is captured by value because the loop variable is gone by
        // then.
        connect(c, &QComboBox::activated, this, [this, i] { OnSchichtGewaehlt(i); });
        (new CParsedEdit)->BindWert(&s.m_cwdDicke, this);
        (new CParsedEdit)->BindWert(s.m_bWlzGegeben ? static_cast<CWerte*>(&s.m_cwdLambda) : &s.m_cwdWdw, this);
    }
    // idClicked and clicked do not fire on setChecked, so loading the buttons in DatenAustausch
    // does not start OnArt or OnSchichten.
    connect(m_pArt, &QButtonGroup::idClicked, this, &CDlgSKopf::OnArt);
    connect(schichten, &QCheckBox::clicked, this, &CDlgSKopf::OnSchichten);
    brn::ui::SetzeKurzwahlPartner(this);
}

// Both look-ups return null when the control is missing or is of another class, such as a plain
// QLineEdit.
CMyComboBox* CDlgSKopf::Name(int i) const { return dynamic_cast<CMyComboBox*>(GetDlgItem(IDC_NAME + i)); }
CParsedEdit* CDlgSKopf::Edit(int nId) const { return dynamic_cast<CParsedEdit*>(GetDlgItem(nId)); }

// Order matters here: first register the values and fill the lists, then load the controls, and
// only then set the row modes.
void CDlgSKopf::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    m_bKeinAustausch = 1;
    // The nearest enclosing host with a prompt lends it to this page, and the page's own prompt is
    // discarded. Without such a host the own prompt stays.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* host = dynamic_cast<CISCBindung*>(w); host && host->m_pPrompt) {
            if (m_pPrompt) m_pPrompt->deleteLater();
            m_pPrompt = host->m_pPrompt;
            break;
        }
    // The kind's first button has the id the page's focus trap has elsewhere: the trap takes 4712.
    if (m_editTabEnde) SetControlId(m_editTabEnde, IDC_FALLE);
    CSKopf& k = m_Kopf;
    for (CWerte* w : std::initializer_list<CWerte*>{&k.cwdWdw, &k.cwdDicke, &k.cwdWdwAnrechenbar}) AddWert(w);

    std::vector<ListenZeile> material;
    if (CMaterialTab* t = Datenbank().m_pMATERIAL.get(); t && t->IsOpen())
        material = t->FillCombo(-1, 0xFFFF, true);
    else
        material.push_back({"-", 0});
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
        SCHICHT& s = k.wdw.m_aSchicht[i];
        CMyComboBox* c = Name(i);
        {
            // Adding the first entry to an empty combo changes its current index, and the blocker
            // keeps that from looking like a choice.
            const QSignalBlocker sperre(c);
            c->ResetContent();
            for (const ListenZeile& z : material) c->addItem(QString::fromStdString(z.text), static_cast<qlonglong>(z.data));
        }
        // A name that the list does not hold was typed; an empty one shows "-".
        m_bListe[i] = s.m_cwstrName.m_cs.empty() || c->findText(QString::fromStdString(s.m_cwstrName.m_cs)) >= 0 ? 1 : 0;
        AddWert(&s.m_cwstrName);
        AddWert(&s.m_cwdDicke);
        BindeWert(i);
    }
    m_bKeinAustausch = 0;
    // The controls must hold the head's values before Gruppe runs: it can reach OnSchichten, which
    // begins by storing the controls and would otherwise write their unfilled contents into the
    // head.
    ExchangeWerte(false);
    m_bStart = true;
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) Modus(i);
    Gruppe(k.cwsDaemmArt.m_sW == CSKopf::DAEMM_FREI || k.cwsDaemmArt.m_sW == CSKopf::DAEMM_FREI_KALT);
    m_bStart = false;
    ExchangeWerte(false);
}

bool CDlgSKopf::DatenAustausch(bool bSpeichern)
{
    auto* b = qobject_cast<QCheckBox*>(GetDlgItem(IDC_SCHICHTEN));
    if (bSpeichern) {
        // checkedId is -1 while no button is checked, and then the stored kind is kept.
        if (m_pArt->checkedId() >= 0) m_Kopf.cwsDaemmArt.m_sW = static_cast<short>(m_pArt->checkedId());
        if (b) m_Kopf.bWdwSchichten = b->isChecked() ? 1 : 0;
    } else {
        if (QAbstractButton* r = m_pArt->button(m_Kopf.cwsDaemmArt.m_sW)) r->setChecked(true);
        if (b) b->setChecked(m_Kopf.bWdwSchichten != 0);
    }
    return true;
}

// The value edit of the row shows λ or the resistance; its label says which.
void CDlgSKopf::BindeWert(int i)
{
    // With m_bWlzGegeben set, the edit takes m_cwdLambda and m_cwdWdw is dropped, otherwise the
    // reverse. Both are removed before one is added, so repeated calls do not register a value
    // twice.
    SCHICHT& s = m_Kopf.wdw.m_aSchicht[i];
    CWerte* an = s.m_bWlzGegeben ? static_cast<CWerte*>(&s.m_cwdLambda) : &s.m_cwdWdw;
    CWerte* aus = s.m_bWlzGegeben ? static_cast<CWerte*>(&s.m_cwdWdw) : &s.m_cwdLambda;
    RemoveWert(aus);
    RemoveWert(an);
    AddWert(an);
    if (CParsedEdit* e = Edit(IDC_WERT + i)) {
        // The edit still shows the text of the value it had before, so the callers follow up with
        // ExchangeWerte(false).
        e->m_pWert = an;
        e->SetGeaendert(false);
    }
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_LBL_WERT + i)))
        l->setText(brn::dlg::SymbolText(QString::fromStdString(brn::LoadString(s.m_bWlzGegeben ? IDS_LAMBDA : IDS_WDW))));
}

// Switching on leaves the rows to OnSchichten, since their state also depends on the check box and
// each row's entry. Switching off disables them all directly.
void CDlgSKopf::Gruppe(bool bAn)
{
    for (int id : {IDC_WDW, IDC_DICKE, IDC_WDW_ANRECHENBAR, IDC_SCHICHTEN})
        if (QWidget* w = GetDlgItem(id)) w->setEnabled(bAn);
    if (bAn) {
        OnSchichten();
    } else {
        for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
            Name(i)->EnableWindow(false);
            for (int id : {IDC_WERT + i, IDC_SCHICHT_DICKE + i})
                if (QWidget* w = GetDlgItem(id)) w->setEnabled(false);
        }
    }
    // The picture in paintEvent depends on the kind of insulation, so a change of kind needs a
    // repaint.
    update();
}

void CDlgSKopf::OnArt(int nArt)
{
    ExchangeWerte(true);
    m_Kopf.cwsDaemmArt.m_sW = static_cast<short>(nArt);
    // Only cladding sets these numbers to zero. The kind without insulation merely disables the
    // fields and keeps what they hold.
    if (nArt == CSKopf::DAEMM_VERKLEIDUNG) {
        Gruppe(false);
        for (CWDouble* w : {&m_Kopf.cwdWdw, &m_Kopf.cwdWdwAnrechenbar, &m_Kopf.cwdDicke, &m_Kopf.cwdDa}) w->m_dW = 0.0;
        ExchangeWerte(false);
        return;
    }
    Gruppe(nArt == CSKopf::DAEMM_FREI || nArt == CSKopf::DAEMM_FREI_KALT);
    ExchangeWerte(false);
}

void CDlgSKopf::OnSchichten()
{
    // Storing first brings the check box state into bWdwSchichten, which is read below.
    ExchangeWerte(true);
    // Modus enables edits on its own, so it has to run before the loop that sets the final state.
    // Outside opening it also reloads the catalogue values of list rows.
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) Modus(i);
    const bool bAn = m_Kopf.bWdwSchichten != 0;
    for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
        Name(i)->EnableWindow(bAn);
        // A list row standing on entry 0 has no layer to edit, so its two edits stay off. A typed
        // row gets them whenever the layers are in use.
        for (int id : {IDC_WERT + i, IDC_SCHICHT_DICKE + i})
            if (QWidget* w = GetDlgItem(id)) w->setEnabled(bAn && (!m_bListe[i] || Name(i)->currentIndex() > 0));
    }
    // With layers in use, the total resistance and thickness are results and can't be typed.
    for (int id : {IDC_WDW, IDC_DICKE})
        if (CParsedEdit* e = Edit(id)) e->SetReadOnly(bAn);
    ExchangeWerte(false);
}

int CDlgSKopf::ExchangeWerte(bool bSpeichern)
{
    const int n = CBrnDialog::ExchangeWerte(bSpeichern);
    // "-" is the list's empty layer.
    if (bSpeichern)
        for (int i = 0; i < ANZ_SCHICHTEN; ++i)
            if (m_Kopf.wdw.m_aSchicht[i].m_cwstrName.m_cs == "-") m_Kopf.wdw.m_aSchicht[i].m_cwstrName.m_cs.clear();
    return n;
}

// Puts one row into list or typed mode according to m_bListe. A list row always works with λ, and
// its value edit is read-only because the number comes from the catalogue.
void CDlgSKopf::Modus(int i)
{
    SCHICHT& s = m_Kopf.wdw.m_aSchicht[i];
    CMyComboBox* c = Name(i);
    CParsedEdit* wert = Edit(IDC_WERT + i);
    CParsedEdit* dicke = Edit(IDC_SCHICHT_DICKE + i);
    if (m_bListe[i]) {
        c->ShowList(false);
        if (!s.m_bWlzGegeben) {
            s.m_bWlzGegeben = 1;
            BindeWert(i);
        }
        if (wert) wert->SetReadOnly(true);
        // A changed status would alter the stored layer, so opening the page leaves it alone.
        if (!m_bStart) {
            s.m_cwdLambda.m_nStatus = WS_VORSCHLAG;
            s.m_cwdWdw.m_nStatus = WS_VORSCHLAG;
        }
        // The first entry that begins with the stored name wins, not only an exact match: with
        // "-", "@Gruppe" and "Kork 40", the name "Kork" gives n = 2. An empty or unknown name
        // stays at 0.
        int n = 0;
        const QString name = QString::fromStdString(s.m_cwstrName.m_cs);
        for (int k = 0; k < c->count() && !name.isEmpty(); ++k)
            if (c->itemText(k).startsWith(name)) {
                n = k;
                break;
            }
        {
            const QSignalBlocker sperre(c);
            c->setCurrentIndex(n);
        }
        OnSchichtGewaehlt(i);
    } else {
        c->ShowEdit(false);
        for (CParsedEdit* e : {wert, dicke})
            if (e) {
                e->SetReadOnly(false);
                e->setEnabled(true);
            }
        // Going over to typed mode marks both values as entered and drops the layer's table and
        // number. Stored layers keep theirs while the page opens.
        if (!m_bStart) {
            s.m_cwdLambda.m_nStatus = WS_EINGABE;
            s.m_cwdWdw.m_nStatus = WS_EINGABE;
            s.m_nSysNr = 0;
            s.m_bTabelle = 0;
            s.LeereTabelle();
        }
    }
}

void CDlgSKopf::OnSchichtGewaehlt(int i)
{
    CMyComboBox* c = Name(i);
    if (!c) return;
    {
        const QSignalBlocker sperre(c);
        if (c->currentIndex() < 0) c->setCurrentIndex(0);
        // A heading names a group of materials: the entry after it is chosen.
        if (c->currentText().startsWith('@') && c->currentIndex() + 1 < c->count()) c->setCurrentIndex(c->currentIndex() + 1);
    }
    SCHICHT& s = m_Kopf.wdw.m_aSchicht[i];
    // False only for "-" as the first entry or with no entry current. A first entry with another
    // text counts as a layer.
    const bool bEintrag = c->currentIndex() >= 1 || c->currentText() != QStringLiteral("-");
    for (int id : {IDC_WERT + i, IDC_SCHICHT_DICKE + i})
        if (QWidget* w = GetDlgItem(id)) w->setEnabled(bEintrag);
    // Opening the page shows the layers as they are; only a choice loads the catalogue's values.
    if (m_bStart) {
        BindeWert(i);
        return;
    }
    // Store what is typed before the catalogue values are loaded, because a later store would
    // overwrite them with the old texts.
    ExchangeWerte(true);
    if (bEintrag) {
        const long nDaten = static_cast<long>(c->currentData().toLongLong());
        // The sign of the entry's data selects the source: -17 loads material 17 through
        // SetzeSchichtMaterial, while 17 goes to SetBauart. The three results of SetBauart are not
        // used here.
        if (nDaten < 0) {
            SetzeSchichtMaterial(m_Kopf.wdw, i, static_cast<int>(-nDaten));
        } else {
            double r1 = 0, r2 = 0, r3 = 0;
            m_Kopf.wdw.SetBauart(i, nDaten, &r1, &r2, &r3, false);
        }
    } else {
        // Choosing the empty entry clears the layer, so no numbers of the former material remain.
        for (CWDouble* w : {&s.m_cwdDicke, &s.m_cwdLambda, &s.m_cwdWdw}) {
            w->m_dW = 0.0;
            w->m_nStatus = WS_EINGABE;
        }
        s.m_cwstrName.m_cs.clear();
    }
    // Bind again so that the edit and its label follow m_bWlzGegeben as the load left it.
    BindeWert(i);
    ExchangeWerte(false);
    // The values were set in code, not typed, so the page reports the change itself. OnZidMsg has
    // no case for this message and hands it to the base class.
    brn::ui::ZidSendAn(this, brn::ui::WM_ZID_WERTGEAENDERT, 0L, static_cast<CWerte*>(&s.m_cwdDicke));
}

long CDlgSKopf::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    using namespace brn::ui;
    switch (msg.nMsg) {
    case WM_ZID_VOREINSTELLUNG: return 1;  // no defaults from this page
    case WM_ZID_TABENDE: return m_editTabEnde ? IDC_FALLE : 0;
    // On a name this flips the row between list and typed mode. On a value it swaps λ and
    // resistance, and other fields return 0 without reaching the base class.
    case WM_ZID_EINGABE: {
        CWerte* w = msg.Wert();
        for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
            SCHICHT& s = m_Kopf.wdw.m_aSchicht[i];
            if (w == &s.m_cwstrName || (w && w->m_nID == IDC_NAME + i) || msg.WZahl() == IDC_NAME + i) {
                ExchangeWerte(true);
                m_bListe[i] = m_bListe[i] ? 0 : 1;
                Modus(i);
                ExchangeWerte(false);
                return 1;
            }
            if (w == &s.m_cwdLambda || w == &s.m_cwdWdw) {
                ExchangeWerte(true);
                // The message carries the value now shown, so the test selects the other one:
                // coming from m_cwdWdw it sets 1 and the edit turns to λ.
                s.m_bWlzGegeben = w == &s.m_cwdWdw ? 1 : 0;
                BindeWert(i);
                ExchangeWerte(false);
                return 1;
            }
        }
        return 0;
    }
    case WM_ZID_FELDVERLASSEN:
        if (msg.WZahl() != IDC_WDW) break;
        // A resistance typed by hand replaces the layer calculation, so the check box is cleared
        // and the thickness can be typed again.
        if (m_Kopf.cwdWdw.m_nStatus == WS_EINGABE) {
            m_Kopf.bWdwSchichten = 0;
            DatenAustausch(false);
            if (CParsedEdit* e = Edit(IDC_DICKE)) e->SetReadOnly(false);
            // If the focus was moving to the OK button, it goes to the thickness instead, so that
            // it can be entered before the page closes.
            if (QWidget* neu = msg.Widget(); neu && brn::ui::ControlId(neu) == IDC_OK)
                if (CParsedEdit* e = Edit(IDC_DICKE)) e->setFocus();
        }
        return 1;
    default: break;
    }
    return CBrnDialog::OnZidMsg(msg);
}

void CDlgSKopf::paintEvent(QPaintEvent* e)
{
    CBrnDialog::paintEvent(e);
    const int art = m_Kopf.cwsDaemmArt.m_sW;
    // Only the two insulated kinds have a picture, and for the others the frame stays empty.
    if (art != CSKopf::DAEMM_FREI && art != CSKopf::DAEMM_FREI_KALT) return;
    QPainter dc(this);
    DrawPicture(dc, IDC_BILD, art == CSKopf::DAEMM_FREI ? IDB_DAEMM_FREI : IDB_DAEMM_FREI_KALT);
}
