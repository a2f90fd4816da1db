/*
 * Shows and stores one valve set for a section. The catalogue is read once at initialisation, and
 * list entry i of both valves belongs to m_aWerte[i], so an index found in a list also finds its
 * limits. A choice, the check box and F6 each store the fields first, then change the valve set,
 * because a later display would otherwise overwrite what was just typed. Closing stores, validates
 * and writes the status before the master hears the result.
 */
#include "dialogs/elements/CDlgAbluftventil.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/MasterMeldung.h"
#include "elements/fittings/CAbluftVentil.h"
#include "database/AbluftventilTab.h"
#include "elements/fittings/AbluftKatalog.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;

namespace {
constexpr int IDS_PROMPT_FREI = 10532;  // "F1 = Hilfe, F6 = Typ aus Liste"
}  // namespace

CDlgAbluftventil::CDlgAbluftventil(CAbluftVentil& ventile, QWidget* pParent)
    : CBrnDialog(IDD, pParent, &ventile, PROMPT_KEINE), m_Ventile(ventile)
{
    auto* haupt = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int r = 0;
    auto label = [this](int nId, const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (nId) SetControlId(l, nId);
        return l;
    };
    // Takes r by reference, so the order of the calls is the order on the page: volume flow in row
    // 0, temperature in 1, the first valve in 2 and 3, the check box in 4, the second valve in 5
    // and 6.
    auto zeile = [&](const char* text, QWidget* feld, int nFeld, int nEinheit, const char* einheit = "") {
        g->addWidget(label(0, text), r, 0);
        SetControlId(feld, nFeld);
        g->addWidget(feld, r, 1);
        auto* e = label(nEinheit, einheit);
        e->setMinimumWidth(40);
        g->addWidget(e, r, 2);
        ++r;
    };
    zeile("&Volumenstrom", new QLineEdit(this), IDC_VOLUMEN, 0, "m³/h");
    zeile("&Temperatur", new QLineEdit(this), IDC_TEMP, IDC_EH_TEMP);
    zeile("Abluftventil &1", new QComboBox(this), IDC_TYP1, 0);
    zeile("- Zeta", new QLineEdit(this), IDC_ZETA1, 0);
    auto* zweites = new QCheckBox(QString::fromUtf8("&zweites Abluftventil"), this);
    SetControlId(zweites, IDC_ZWEITES);
    g->addWidget(zweites, r++, 1);
    zeile("Abluftventil &2", new QComboBox(this), IDC_TYP2, 0);
    zeile("- Zeta", new QLineEdit(this), IDC_ZETA2, 0);
    g->setColumnStretch(1, 1);
    haupt->addLayout(g);
    haupt->addStretch(1);

    CAbluftVentil& v = m_Ventile;
    for (CWerte* w : std::initializer_list<CWerte*>{&v.cwdVolumen, &v.cwdTemp, &v.cwdZeta1, &v.cwdZeta2})
        (new CParsedEdit)->BindWert(w, this);
    for (int i = 0; i < 2; ++i) {
        auto* c = new CMyComboBox;
        // The mode stored in the valve set decides whether the name starts as a list or as free
        // entry. Typ() expects a CMyComboBox under this ID, so the binding has to come before its
        // first use.
        c->BindWert(i == 0 ? &v.csTyp1 : &v.csTyp2, this, CMyComboBox::MODUS_LISTE_UND_EINGABE, Auswahl(i) != 0,
                    IDS_PROMPT_FREI, WT_HILFE | WT_EINGABE);
        connect(c, &QComboBox::activated, this, [this, i] { OnVentilGewaehlt(i); });
    }
    // clicked comes from the user only; setChecked in DatenAustausch does not raise it, so loading
    // the page does not start the handler.
    connect(zweites, &QCheckBox::clicked, this, &CDlgAbluftventil::OnZweitesVentil);
    brn::ui::SetzeKurzwahlPartner(this);
}

// Returns a reference into the valve set, so an assignment to the result switches the stored mode.
// Any number other than 0 means the second valve.
int& CDlgAbluftventil::Auswahl(int nVentil) const { return nVentil == 0 ? m_Ventile.nAuswahl1 : m_Ventile.nAuswahl2; }

CMyComboBox* CDlgAbluftventil::Typ(int nVentil) const
{
    return dynamic_cast<CMyComboBox*>(GetDlgItem(nVentil == 0 ? IDC_TYP1 : IDC_TYP2));
}

void CDlgAbluftventil::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    // No exchange until the lists are filled and the names chosen; the fields hold nothing of the
    // valve set before that.
    m_bKeinAustausch = 1;
    CAbluftVentil& v = m_Ventile;
    for (CWerte* w : std::initializer_list<CWerte*>{&v.cwdVolumen, &v.cwdTemp, &v.cwdZeta1, &v.cwdZeta2, &v.csTyp1,
                                                    &v.csTyp2})
        AddWert(w);
    m_aWerte.clear();
    const std::vector<ZetaKatalogZeile> katalog = LeseAbluftventile();
    for (int i = 0; i < 2; ++i) {
        CMyComboBox* c = Typ(i);
        const QSignalBlocker sperre(c);
        c->ResetContent();
        for (const ZetaKatalogZeile& z : katalog) c->addItem(QString::fromStdString(z.strBez));
    }
    // Same order and count as the entries added above; WendeAn relies on this to use the list
    // index directly.
    for (const ZetaKatalogZeile& z : katalog) m_aWerte.push_back(z.strWerte);
    // Before the first display, because an empty name is replaced here by that of entry 0.
    for (int i = 0; i < 2; ++i) WaehleName(i);
    m_bKeinAustausch = 0;
    Freigabe();
    ExchangeWerte(false);
    // The catalogue may change the zeta limits and proposal, so the values are shown a second time
    // afterwards.
    for (int i = 0; i < 2; ++i) WendeAn(i);
    ExchangeWerte(false);
}

// The comparison is by beginning and the first hit wins: a stored "A 10" selects "A 100" if that
// stands before "A 10 S". A name that no entry begins with leaves the list without selection, but
// the name itself is kept.
void CDlgAbluftventil::WaehleName(int nVentil)
{
    CMyComboBox* c = Typ(nVentil);
    CWString& name = nVentil == 0 ? m_Ventile.csTyp1 : m_Ventile.csTyp2;
    int n = -1;
    if (!name.m_cs.empty()) {
        const QString text = QString::fromStdString(name.m_cs);
        for (int k = 0; k < c->count() && n < 0; ++k)
            if (c->itemText(k).startsWith(text)) n = k;
    } else if (c->count() > 0) {
        n = 0;
        name.m_cs = c->itemText(0).toStdString();
    }
    const QSignalBlocker sperre(c);
    c->setCurrentIndex(n);
}

void CDlgAbluftventil::WendeAn(int nVentil)
{
    // A typed valve keeps the limits of free entry.
    if (!Auswahl(nVentil)) return;
    const int i = Typ(nVentil)->currentIndex();
    // Without a selection the index is -1; the limits then stay as they are.
    if (i < 0 || i >= static_cast<int>(m_aWerte.size())) return;
    WendeAbluftKatalogAn(m_Ventile, nVentil, m_aWerte[static_cast<std::size_t>(i)]);
}

bool CDlgAbluftventil::DatenAustausch(bool bSpeichern)
{
    auto* b = qobject_cast<QCheckBox*>(GetDlgItem(IDC_ZWEITES));
    if (!b) return true;
    if (bSpeichern)
        m_Ventile.bZweitesVentil = b->isChecked() ? 1 : 0;
    else
        b->setChecked(m_Ventile.bZweitesVentil != 0);
    return true;
}

// Reads the flag in the valve set, not the check box, so a click must be stored before this is
// called.
void CDlgAbluftventil::Freigabe()
{
    const bool bAn = m_Ventile.bZweitesVentil != 0;
    if (QWidget* z = GetDlgItem(IDC_ZETA2)) z->setEnabled(bAn);
    if (CMyComboBox* c = Typ(1)) c->EnableWindow(bAn);
}

void CDlgAbluftventil::OnVentilGewaehlt(int nVentil)
{
    // Keeps the other fields' typed values, which the display at the end would replace with the
    // old ones.
    ExchangeWerte(true);
    WendeAn(nVentil);
    // The second valve's new proposal shows at once, as the first's does.
    ExchangeWerte(false);
}

void CDlgAbluftventil::OnZweitesVentil()
{
    ExchangeWerte(true);
    Freigabe();
}

// The mode is flipped in the valve set first; the zeta value then changes its status with it, a
// proposal for the list and an input for free entry.
void CDlgAbluftventil::OnUmschalten(int nVentil)
{
    ExchangeWerte(true);
    int& bListe = Auswahl(nVentil);
    bListe = bListe ? 0 : 1;
    CMyComboBox* c = Typ(nVentil);
    CWDouble& zeta = nVentil == 0 ? m_Ventile.cwdZeta1 : m_Ventile.cwdZeta2;
    if (bListe) {
        c->ShowList(false);
        zeta.m_nStatus = WS_VORSCHLAG;
        {
            // The selection is set by the program here; the handler is called explicitly below,
            // once name and status are in place.
            const QSignalBlocker sperre(c);
            c->setCurrentIndex(c->count() > 0 ? 0 : -1);
        }
        if (c->count() > 0) (nVentil == 0 ? m_Ventile.csTyp1 : m_Ventile.csTyp2).m_cs = c->itemText(0).toStdString();
        // OnVentilGewaehlt begins by storing the fields, so they must already show the new name
        // and status.
        ExchangeWerte(false);
        OnVentilGewaehlt(nVentil);
    } else {
        c->ShowEdit(false);
        // The limits of the last catalogue entry no longer apply to a typed valve; the general
        // ones replace them.
        zeta.m_dMin = CAbluftVentil::kZetaFreiMin;
        zeta.m_dMax = CAbluftVentil::kZetaFreiMax;
        zeta.m_nStatus = WS_EINGABE;
        ExchangeWerte(false);
    }
}

long CDlgAbluftventil::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    if (msg.nMsg == brn::ui::WM_ZID_EINGABE) {
        const CWerte* w = msg.Wert();
        for (int i = 0; i < 2; ++i) {
            const CWString& name = i == 0 ? m_Ventile.csTyp1 : m_Ventile.csTyp2;
            const int nId = i == 0 ? IDC_TYP1 : IDC_TYP2;
            // The message may name the valve by its value, by the value's ID or by the control's
            // number; one match is enough. Returning 1 ends the handling, everything else goes to
            // the base class.
            if (w == &name || (w && w->m_nID == nId) || msg.WZahl() == nId) {
                OnUmschalten(i);
                return 1;
            }
        }
    }
    return CBrnDialog::OnZidMsg(msg);
}

void CDlgAbluftventil::Apply()
{
    // A field that cannot be stored leaves the result and the status of the valve set untouched.
    if (!ExchangeWerte(true)) return;
    m_nResult = ValidateWerte();
    m_Ventile.m_nStatus = m_nResult;
}

void CDlgAbluftventil::SaveAndClose()
{
    // Apply would return silently on a syntax error; this first attempt puts the focus on the
    // faulty field instead.
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    Apply();
    // In the master: it says why the page stays, or goes on.
    if (m_pMeldeFenster) MeldeEnde(m_nResult);
}

// Does not close the page itself but asks the master to. The QPointer turns null if the page is
// deleted before the message is handled.
void CDlgAbluftventil::reject()
{
    brn::ui::ZidPost(this, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, QPointer<QWidget>(this));
}
