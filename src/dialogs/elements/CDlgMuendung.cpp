/*
 * Edits the chimney head in a working copy: outlet design, combustion-air inlet, position,
 * obstacles and the wind pressure that follows from them. The constructor builds plain controls
 * and binds typed ones to the values, and initialisation fills the design lists from the
 * catalogue. Most handlers then run the same cycle: store the form, let the copy choose or
 * compute, load the result. Freigabe derives enabled and visible controls from the copy, so it
 * needs a store before it. ExchangeWerte keeps design texts that have no entry in the lists from
 * being lost.
 */
#include "dialogs/elements/CDlgMuendung.h"

#include <algorithm>

#include <QtGui/QPainter>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/DlgInfoMuendung.h"
#include "dialogs/elements/MasterMeldung.h"
#include "dialogs/elements/SymbolText.h"
#include "document/CAufBauE.h"
#include "elements/sections/CRohr.h"
#include "kernel/IKatalog.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CCustComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {
constexpr int IDH_MUENDUNG = 259;
constexpr int IDC_BILD1 = 1641;
constexpr int IDC_BILD2 = 1642;
constexpr int IDB_MUENDUNG1 = 30;
constexpr int IDB_MUENDUNG2 = 31;
// Each constant is the first of two consecutive strings, so the index of a combo entry is its
// offset from the constant.
enum : int { IDS_LAGE = 10852, IDS_REGION = 10854, IDS_HINDERNISSE = 10856 };
}  // namespace

// pAufbau and pRohr may be null. Without a layout the inlet group stays hidden; without a section
// the insulation entry is requested whenever the page is shown.
CDlgMuendung::CDlgMuendung(CMuendung& kopie, CAufBauE* pAufbau, CRohr* pRohr, QWidget* pParent)
    : CBrnDialog(IDD, pParent, &kopie, PROMPT_KEINE), m_Muendung(kopie), m_pAufbau(pAufbau), m_pRohr(pRohr)
{
    m_nHilfeId = IDH_MUENDUNG;
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto label = [this](int nId, const QString& text) {
        auto* l = new QLabel(text, this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    auto edit = [this](int nId) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        return e;
    };
    auto combo = [this](int nId) {
        auto* c = new QComboBox(this);
        SetControlId(c, nId);
        return c;
    };
    auto t = [](const char* s) { return QString::fromUtf8(s); };
    using brn::dlg::SymbolText;

    auto* g = new QGridLayout;
    int r = 0;
    g->addWidget(label(0, t("&Gestaltung")), r, 0);
    g->addWidget(combo(IDC_GESTALTUNG), r++, 1, 1, 2);
    g->addWidget(label(1661, SymbolText("z") + t("-Austritt")), r, 0);
    g->addWidget(edit(IDC_ZETA_AUSTRITT), r++, 1);
    links->addLayout(g);

    auto* gEin = new QGroupBox(t("Eintritt Verbrennungsluft"), this);
    SetControlId(gEin, IDC_GRUPPE_EINTRITT);
    auto* ge = new QGridLayout(gEin);
    ge->addWidget(combo(IDC_EINTRITT), 0, 0, 1, 3);
    auto* zEin = new QHBoxLayout;
    zEin->addWidget(label(IDC_LBL_Z_EIN, SymbolText("z")));
    zEin->addWidget(label(IDC_LBL_EINTRITT, t("-Eintritt")));
    zEin->addStretch(1);
    ge->addLayout(zEin, 1, 0);
    ge->addWidget(edit(IDC_ZETA_EINTRITT), 1, 1);
    auto* gitter = new QCheckBox(t("Eintritt vergittert"), this);
    SetControlId(gitter, IDC_VERGITTERT);
    ge->addWidget(gitter, 1, 2);
    links->addWidget(gEin);

    auto* gLage = new QGridLayout;
    r = 0;
    // A control passed as feld takes the place of the edit. The third column holds either the unit
    // or the symbol, and the unit wins if both ids are given.
    auto zeile = [&](const char* text, int nFeld, int nEinheit, QWidget* feld = nullptr, int nSymbolId = 0,
                     const char* symbol = nullptr) {
        gLage->addWidget(label(0, t(text)), r, 0);
        gLage->addWidget(feld ? feld : edit(nFeld), r, 1);
        if (nEinheit) {
            auto* e = label(nEinheit, {});
            e->setMinimumWidth(40);
            gLage->addWidget(e, r, 2);
        } else if (nSymbolId) {
            gLage->addWidget(label(nSymbolId, SymbolText(QString::fromLatin1(symbol))), r, 2);
        }
        ++r;
    };
    zeile("Abstand First - &vertikal (+/-h)", IDC_ABSTAND_FIRST, 1656);
    zeile("&Abstand Dachhaut - horizontal (a)", IDC_ABSTAND_DACH, 1655);
    zeile("&Dachneigung", IDC_DACHNEIGUNG, 0, nullptr, 1652, "(a)");
    zeile("&Lage Verbrennungsluftzufuhr", IDC_LAGE, 0, combo(IDC_LAGE));
    zeile("&Region", IDC_REGION, 0, combo(IDC_REGION));
    zeile("Hindernisse", IDC_HINDERNISSE, 0, combo(IDC_HINDERNISSE));
    zeile("A&bstand (L)", IDC_ABSTAND_L, 1660);
    zeile("Länge s1", IDC_S1, 1664);
    zeile("Länge s2", IDC_S2, 1665);
    zeile("Länge h", IDC_H, 1666);
    zeile("Win&kel", IDC_WINKEL, 0, nullptr, 1651, "(a)");
    zeile("&Höhenwinkel", IDC_HOEHENWINKEL, 0, nullptr, 1650, "(b)");
    zeile("Windruck", IDC_WINDDRUCK, 0);
    gLage->setColumnStretch(1, 1);
    links->addLayout(gLage);
    auto* meldung = label(IDC_MELDUNG, {});
    meldung->setWordWrap(true);
    QPalette pal = meldung->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 127, 0));
    meldung->setPalette(pal);
    links->addWidget(meldung);
    links->addStretch(1);
    haupt->addLayout(links, 1);

    auto* rechts = new QVBoxLayout;
    for (int id : {IDC_BILD1, IDC_BILD2}) {
        auto* bild = new QFrame(this);
        SetControlId(bild, id);
        bild->setMinimumSize(110, 100);
        rechts->addWidget(bild);
    }
    auto* info = new QPushButton(t("Info"), this);
    info->setObjectName(QStringLiteral("WRZINFO_"));
    SetControlId(info, IDC_INFO);
    // An auto-default button in a dialog can be triggered by Enter pressed in an edit, which would
    // open the info dialog unasked.
    info->setAutoDefault(false);
    connect(info, &QPushButton::clicked, this, &CDlgMuendung::OnInfo);
    rechts->addWidget(info);
    rechts->addStretch(1);
    haupt->addLayout(rechts);

    CMuendung& m = m_Muendung;
    for (auto [pWert, nId] : {std::pair<CWString*, int>{&m.csGestaltung, IDC_GESTALTUNG}, {&m.csEintritt, IDC_EINTRITT}}) {
        auto* c = new CCustComboBox;
        c->BindWert(pWert, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, pWert->m_nTasten);
        (void)nId;
    }
    for (CWerte* w : std::initializer_list<CWerte*>{&m.cwdZetaAustritt, &m.cwdZetaEintritt, &m.cwdAbstandFirst,
                                                    &m.cwdAbstandDach, &m.cwdDachneigung, &m.cwdAbstandHindernis,
                                                    &m.cwdLaengeS1, &m.cwdLaengeS2, &m.cwdLaengeH, &m.cwdWinkel,
                                                    &m.cwdHoehenwinkel, &m.cwdWinddruck})
        (new CParsedEdit)->BindWert(w, this);
    for (auto [pWert, nId] : {std::pair<CWShort*, int>{&m.cwsLageZuluft, IDC_LAGE}, {&m.cwsRegion, IDC_REGION},
                              {&m.cwsHindernisse, IDC_HINDERNISSE}}) {
        (void)nId;
        (new CMyComboBox)->BindWert(pWert, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, pWert->m_nTasten);
    }
    AddHighlightId(IDC_GRUPPE_EINTRITT);
    // The connections come after the binding because GetDlgItem must find the bound combos, not
    // the plain ones created above.
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_GESTALTUNG)), &QComboBox::activated, this, &CDlgMuendung::OnGestaltung);
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_EINTRITT)), &QComboBox::activated, this, &CDlgMuendung::OnEintritt);
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_LAGE)), &QComboBox::activated, this, &CDlgMuendung::OnLage);
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_REGION)), &QComboBox::activated, this, &CDlgMuendung::OnLage);
    connect(qobject_cast<QComboBox*>(GetDlgItem(IDC_HINDERNISSE)), &QComboBox::activated, this,
            &CDlgMuendung::OnHindernisse);
    brn::ui::SetzeKurzwahlPartner(this);
}

void CDlgMuendung::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    // The flag is set while the lists are being filled and cleared just before the first load;
    // until then an exchange would find no entries for the stored values.
    m_bKeinAustausch = 1;
    // The search starts at the parent, so the page does not find itself, and takes the nearest
    // host that has a prompt line. The page's own prompt is given up for it with deleteLater,
    // which waits for the event loop. Without such a host the page's pointer stays unchanged.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* host = dynamic_cast<CISCBindung*>(w); host && host->m_pPrompt) {
            if (m_pPrompt) m_pPrompt->deleteLater();
            m_pPrompt = host->m_pPrompt;
            break;
        }
    const bool bInfo = brn::AppIni().GetInt("MUENDUNG", "Info", 0) != 0;
    if (QWidget* b = GetDlgItem(IDC_INFO)) b->setVisible(bInfo);
    // The queued call runs only after initialisation has returned. A direct call would block
    // inside the modal dialog while the lists are still empty.
    if (bInfo && brn::AppIni().GetInt("MUENDUNG", "InfoMuendung", 0) == 0)
        QMetaObject::invokeMethod(this, &CDlgMuendung::OnInfo, Qt::QueuedConnection);

    CMuendung& m = m_Muendung;
    for (int id : {IDC_WINKEL, IDC_HOEHENWINKEL, IDC_WINDDRUCK})
        if (auto* e = dynamic_cast<CParsedEdit*>(GetDlgItem(id))) e->SetReadOnly(true);
    for (CWerte* w : std::initializer_list<CWerte*>{&m.csGestaltung, &m.csEintritt, &m.cwdZetaAustritt,
                                                    &m.cwdZetaEintritt, &m.cwdAbstandFirst, &m.cwdAbstandDach,
                                                    &m.cwdDachneigung, &m.cwdAbstandHindernis, &m.cwdLaengeS1,
                                                    &m.cwdLaengeS2, &m.cwdLaengeH, &m.cwdWinkel, &m.cwdHoehenwinkel,
                                                    &m.cwdWinddruck})
        AddWert(w);
    FillComboFromStrings(IDC_LAGE, IDS_LAGE, IDS_LAGE + 1);
    FillComboFromStrings(IDC_REGION, IDS_REGION, IDS_REGION + 1);
    FillComboFromStrings(IDC_HINDERNISSE, IDS_HINDERNISSE, IDS_HINDERNISSE + 1);
    for (int id : {IDC_LAGE, IDC_REGION, IDC_HINDERNISSE, IDC_GESTALTUNG, IDC_EINTRITT})
        if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(id))) {
            // The texts are long ("gegenüber liegende Seite (2)"): the lists take their width.
            c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            c->setMinimumWidth(230);
        }

    std::vector<std::string> eintraege;
    // Name and values are joined into one text, and that whole text is what WaehleGestaltung and
    // WaehleEintritt later receive from the combo.
    for (const ZetaKatalogZeile& z : Katalog().GetZetaEintraege()) eintraege.push_back(z.strBez + z.strWerte);
    const CMuendung::Gestaltungen g = CMuendung::GetGestaltungen(eintraege);
    m_aGestaltung = g.austritt;
    m_aEintritt = g.eintritt;
    for (auto [nId, pListe] : {std::pair{IDC_GESTALTUNG, &m_aGestaltung}, std::pair{IDC_EINTRITT, &m_aEintritt}})
        if (auto* c = dynamic_cast<CCustComboBox*>(GetDlgItem(nId))) {
            // Filling a combo moves its current index, and the blocker keeps those changes from
            // reaching connected slots.
            const QSignalBlocker sperre(c);
            c->ResetContent();
            c->m_aTexte.clear();
            for (const std::string& e : *pListe) c->AddString(e);
        }
    m_bKeinAustausch = 0;
    // The load selects the stored designs, and the two handlers below work from those selections.
    // In the reverse order they would find index -1 and choose nothing.
    ExchangeWerte(false);
    OnGestaltung();
    OnEintritt();
}

bool CDlgMuendung::DatenAustausch(bool bSpeichern)
{
    CMuendung& m = m_Muendung;
    // For these three lists the index is the value. Storing with no selection keeps the old value,
    // and loading a value outside the list selects nothing.
    for (auto [nId, pWert] : {std::pair<int, CWShort*>{IDC_LAGE, &m.cwsLageZuluft}, {IDC_REGION, &m.cwsRegion},
                              {IDC_HINDERNISSE, &m.cwsHindernisse}})
        if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(nId))) {
            if (bSpeichern) {
                if (c->currentIndex() >= 0) pWert->m_sW = static_cast<short>(c->currentIndex());
            } else {
                const QSignalBlocker sperre(c);
                c->setCurrentIndex(pWert->m_sW >= 0 && pWert->m_sW < c->count() ? pWert->m_sW : -1);
            }
        }
    if (auto* b = qobject_cast<QCheckBox*>(GetDlgItem(IDC_VERGITTERT))) {
        if (bSpeichern)
            m.bVergittert = b->isChecked() ? 1 : 0;
        else
            b->setChecked(m.bVergittert != 0);
    }
    // The message goes from the copy to the label only, there is nothing to store back.
    if (!bSpeichern)
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_MELDUNG))) l->setText(QString::fromStdString(m.csMeldung));
    return true;
}

void CDlgMuendung::Schalte(int nId, bool bAn)
{
    if (QWidget* w = GetDlgItem(nId)) w->setEnabled(bAn);
}

// Reads only the copy, so a changed choice must be stored before the call. Fields are disabled
// when the design has no wind pressure or no obstacle applies, while the inlet group is hidden
// altogether unless air comes through the ring gap.
void CDlgMuendung::Freigabe()
{
    const bool bWind = m_Muendung.MitWinddruck();
    for (int id : {IDC_ABSTAND_DACH, IDC_ABSTAND_FIRST, IDC_DACHNEIGUNG, IDC_LAGE, IDC_REGION, IDC_HINDERNISSE})
        Schalte(id, bWind);
    const bool bHindernis = m_Muendung.MitHindernis();
    for (int id : {IDC_ABSTAND_L, IDC_S1, IDC_S2, IDC_H}) Schalte(id, bHindernis);
    const bool bRing = m_pAufbau && m_pAufbau->IsLuftUeberRingspalt();
    for (int id : {IDC_ZETA_EINTRITT, IDC_EINTRITT, IDC_LBL_Z_EIN, IDC_LBL_EINTRITT, IDC_VERGITTERT, IDC_GRUPPE_EINTRITT})
        if (QWidget* w = GetDlgItem(id)) w->setVisible(bRing);
    if (bRing) {
        auto* c = qobject_cast<QComboBox*>(GetDlgItem(IDC_EINTRITT));
        const bool bFrei = !m_Muendung.EintrittFest();
        // Clearing the selection does not emit activated, so OnEintritt does not run, and
        // ExchangeWerte puts the stored inlet text back after a later store.
        if (c && !bFrei) c->setCurrentIndex(-1);
        Schalte(IDC_EINTRITT, bFrei);
    }
}

// The store saves typed input before the design is applied, the wind pressure is computed after
// it, and the load shows both results.
void CDlgMuendung::OnGestaltung()
{
    auto* c = dynamic_cast<CCustComboBox*>(GetDlgItem(IDC_GESTALTUNG));
    if (!c || c->currentIndex() < 0) {
        // With no design selected the copy stays untouched, but the controls must still be enabled
        // to match it, for instance at initialisation.
        Freigabe();
        return;
    }
    ExchangeWerte(true);
    m_Muendung.WaehleGestaltung(c->GetItemText(c->currentIndex()).toStdString());
    m_Muendung.fnWinddruck();
    ExchangeWerte(false);
    // Comes after the load, because the load can select an inlet entry again that has to be
    // cleared when the inlet is fixed.
    Freigabe();
}

void CDlgMuendung::OnEintritt()
{
    auto* c = dynamic_cast<CCustComboBox*>(GetDlgItem(IDC_EINTRITT));
    // Also reached at initialisation when Freigabe has just cleared the selection of a fixed
    // inlet; the stored text then stays as it is.
    if (!c || c->currentIndex() < 0) return;
    ExchangeWerte(true);
    m_Muendung.WaehleEintritt(c->GetItemText(c->currentIndex()).toStdString());
    ExchangeWerte(false);
}

// Serves both the air-supply position and the region; either choice only requires the wind
// pressure to be computed again.
void CDlgMuendung::OnLage()
{
    ExchangeWerte(true);
    m_Muendung.fnWinddruck();
    ExchangeWerte(false);
}

void CDlgMuendung::OnHindernisse()
{
    ExchangeWerte(true);
    // MitHindernis is asked of the copy, so this has to follow the store to see the new choice.
    Freigabe();
    m_Muendung.fnWinddruck();
    ExchangeWerte(false);
}

void CDlgMuendung::OnInfo()
{
    DlgInfoMuendung dlg(this);
    dlg.exec();
}

void CDlgMuendung::InsertTreeItems(CMaskenItem& item)
{
    // The tree entries come from a callback; if none is set, the page adds none.
    if (m_fnBaumEintraege) m_fnBaumEintraege(item);
}

void CDlgMuendung::showEvent(QShowEvent* e)
{
    CBrnDialog::showEvent(e);
    // The insulation page belongs only to a head whose top section stands in the open.
    const bool bOhne = m_pRohr && (m_pRohr->m_bAufsatz || (m_pRohr->m_cwdAnteilFrei.m_dW == 0.0 &&
                                                           m_pRohr->m_cwdLaengeFrei.m_dW == 0.0));
    // Decided anew at each showing, from the section's current values. With share 0 and length 0
    // the entry is removed; with share 0 and length 1.5 it is requested, unless m_bAufsatz is set.
    if (bOhne)
        brn::ui::ZidSend(this, brn::dlg::WM_MASTER_EINTRAGLOESCHEN, 1L);
    else
        brn::ui::ZidSend(this, brn::dlg::WM_MASTER_EINTRAG, 0L);
}

void CDlgMuendung::paintEvent(QPaintEvent* e)
{
    // The base class paints first, so that its drawing does not cover the two pictures.
    CBrnDialog::paintEvent(e);
    QPainter dc(this);
    DrawPicture(dc, IDC_BILD1, IDB_MUENDUNG1);
    DrawPicture(dc, IDC_BILD2, IDB_MUENDUNG2);
}

// The texts are copied before the base exchange, since a store from a combo at index -1 would
// replace them. Afterwards each text is put back only if its combo has no selection, so a real
// choice stands. This covers unknown designs as well as an inlet cleared by Freigabe.
int CDlgMuendung::ExchangeWerte(bool bSpeichern)
{
    // A design the catalogue does not hold shows no entry; storing keeps it.
    const std::string gestaltung = m_Muendung.csGestaltung.m_cs;
    const std::string eintritt = m_Muendung.csEintritt.m_cs;
    const int n = CBrnDialog::ExchangeWerte(bSpeichern);
    if (bSpeichern) {
        if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IDC_GESTALTUNG)); c && c->currentIndex() < 0)
            m_Muendung.csGestaltung.m_cs = gestaltung;
        if (auto* c = qobject_cast<QComboBox*>(GetDlgItem(IDC_EINTRITT)); c && c->currentIndex() < 0)
            m_Muendung.csEintritt.m_cs = eintritt;
    }
    return n;
}
