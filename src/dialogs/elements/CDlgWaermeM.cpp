#include "dialogs/elements/CDlgWaermeM.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include "database/BrennstoffTabelle.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "database/CWaermeDBTab.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
#include "dialogs/elements/CDlgWrzKennlinien.h"
#include "dialogs/elements/CDlgWrzWahl.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/heatgen/SchalterFolgen.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CBitmapButton.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/ZidMsg.h"
#include "dialogs/elements/MasterMeldung.h"
#include "app/exchange/CDlgZugprogramm.h"

using brn::ui::SetControlId;

namespace {

enum : int {
    IDC_HERSTELLER = 107, IDC_TYP = 108, IDC_BESCHREIBUNG = 1594, IDC_BRENNSTOFF = 123, IDC_TEILLAST = 128, IDC_EINSTELLWERT = 1324,
    IDC_TW = 112, IDC_TW_TL = 116, IDC_PW = 113, IDC_PW_TL = 117,
};
constexpr int IDS_ART_DER_FEUERSTAETTE = 10640;
constexpr int IDS_TAUSCH_TIPP = 10772;
constexpr int IDS_PROMPT_F1_F3_F5 = 75;
constexpr int IDS_ZUG_UNLESBAR = 19672;  // values of the draught program's answer that are no number
constexpr int IDS_ART_VORGESCHLAGEN = 19731;  // the kind chosen has no twin with the new fuel

}  // namespace

std::vector<int> CDlgWaermeM::ArtListe(int nBrstNr) { return brn::waerme::GeraeteArten(nBrstNr); }

int CDlgWaermeM::KennlinienArtVon(int nBrstNr, int nGeraeteart)
{
    if (nBrstNr == 0 || nBrstNr == 2 || nBrstNr == 4) return 3;
    if (nBrstNr == 1 || nBrstNr == 3 || nBrstNr == 5) return 2;
    if (nBrstNr >= 6 && nBrstNr <= 10) return nGeraeteart != 0 ? 3 : 1;
    if (nBrstNr >= 11 && nBrstNr <= 16) return nGeraeteart == 3 ? 3 : 0;
    return -2;
}

CDlgWaermeM::CDlgWaermeM(CWaerme& kopie, CBrantelDoc* pDoc, QWidget* pParent) : CDlgWaerme(kopie, pDoc, pParent)
{
    m_nAktTab = s_nMerkTab;
    // The appliance kind takes the row of the description.
    auto* art = new QComboBox(this);
    SetControlId(art, IDC_ART);
    auto* tausch = new CBitmapButton(this);
    SetControlId(tausch, IDC_TAUSCH);
    tausch->setText(QString::fromUtf8("Tauschen"));
    if (QWidget* besch = GetDlgItem(IDC_BESCHREIBUNG))
        if (auto* grid = qobject_cast<QGridLayout*>(besch->parentWidget()->layout())) {
            int r = 0, c = 0, rs = 0, cs = 0;
            grid->getItemPosition(grid->indexOf(besch), &r, &c, &rs, &cs);
            if (QLayoutItem* li = grid->itemAtPosition(r, 0))
                if (QWidget* l = li->widget()) SetControlId(l, IDC_LBL_ART);
            grid->addWidget(art, r, c, 1, 3);
            grid->addWidget(tausch, r, 4);
            // and its place in the tab order
            QWidget::setTabOrder(besch, art);
            QWidget::setTabOrder(art, tausch);
            besch->hide();
        }
    connect(art, &QComboBox::activated, this, [this] {
        // Chosen by the planner: his, no longer the program's proposal.
        m_Waerme.Geraeteart.m_nStatus = WS_EINGABE;
        OnSelchangeArt();
        MarkiereArt();
    });
    // The draught program's button: only a page template that shows it offers it.
    auto* zug = new QPushButton(QString::fromUtf8("Partner-Sortiment\nund Berechnung nach\nTR OL 2006"), this);
    SetControlId(zug, IDC_ZUGPROGRAMM);
    zug->hide();
    connect(zug, &QPushButton::clicked, this, &CDlgWaermeM::OnZugprogramm);
    connect(tausch, &QAbstractButton::clicked, this, &CDlgWaermeM::OnWrzTausch);
    // After the base page's own handling of the same events.
    connect(Liste(IDC_BRENNSTOFF), &QComboBox::activated, this, &CDlgWaermeM::OnSelchangeBrennstoff);
    for (int id : {IDC_TEILLAST, IDC_EINSTELLWERT})
        connect(Schalter(id), &QAbstractButton::clicked, this, &CDlgWaermeM::Kennlinie);
}

int CDlgWaermeM::BrstNr() const { return m_Waerme.GetBrennstoffZeile().BRSTNR; }

// The page's draught row shows the over-pressure.
bool CDlgWaermeM::Ueberdruck() const { return m_Waerme.PwuFlag != 0; }

void CDlgWaermeM::SetzeSchluessel()
{
    m_nKennlinienSchluessel = (static_cast<int>(m_Waerme.Geraeteart.m_sW) << 16) | (BrstNr() & 0xFFFF);
}

void CDlgWaermeM::Kennlinie() { SetKennlinienModus(m_Waerme.KennlinieFrei.m_sW != 0 ? 2 : 1); }

void CDlgWaermeM::SetNormModus(int nModus)
{
    if (auto* k = qobject_cast<CDlgWrzKennlinien*>(m_pKennlinienSeite))
        k->SetNormModus(nModus);
    else
        SetKennlinienModus(nModus != 0 ? 1 : 2);
}

void CDlgWaermeM::OnInitDialog()
{
    CWaerme& w = m_Waerme;
    w.Tw.m_nPromptID = IDS_PROMPT_F1_F3_F5;
    w.Tw.m_nTasten = WT_HILFE | WT_VORSCHLAG | WT_EINHEIT;
    CDlgWaerme::OnInitDialog();
    if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_LBL_ART)))
        l->setText(QString::fromStdString(brn::LoadString(IDS_ART_DER_FEUERSTAETTE)));
    m_bKeinAustausch = 1;
    // A heat generator entered before, or one made from another, keeps its kind and curves as
    // stored: looking at it changes nothing.
    const bool bNeu = w.m_nStatus == 0 && !m_bVorbelegt;
    m_bNurAnzeigen = !bNeu;
    FillArtListe();
    if (bNeu && w.Aufbau && w.Aufbau->Feuerstaette.m_sW == 2) {
        w.Kennlinien.SetKennlinienArt(0);
        w.Kennlinien.m_cwsArt.m_sW = -1;
    }
    if (bNeu) w.Kennlinien.SetVorgabe();
    Kennlinie();
    m_bNurAnzeigen = false;
    if (QWidget* b = GetDlgItem(IDC_TAUSCH)) {
        if (auto* bb = dynamic_cast<CBitmapButton*>(b)) bb->AutoLoad("WRZTAUSCH_");
        if (brn::AppIni().GetInt("Global", "ToolTip", 1) != 0)
            b->setToolTip(QString::fromStdString(brn::LoadString(IDS_TAUSCH_TIPP)));
        b->show();
    }
    m_bKeinAustausch = 0;
    ExchangeWerte(false);
}

bool CDlgWaermeM::DatenAustausch(bool bSpeichern)
{
    CDlgWaerme::DatenAustausch(bSpeichern);
    if (auto* c = Liste(IDC_ART)) {
        // The list is filled after the base page's start, which already stores its fields: an
        // empty list holds no kind yet and must not turn the stored one into the first entry.
        if (!bSpeichern)
            c->setCurrentIndex(m_Waerme.Geraeteart.m_sW < c->count() ? m_Waerme.Geraeteart.m_sW : -1);
        else if (c->count() > 0)
            m_Waerme.Geraeteart.m_sW = static_cast<short>(std::max(0, c->currentIndex()));
    }
    return true;
}

void CDlgWaermeM::FillArtListe()
{
    QComboBox* c = Liste(IDC_ART);
    c->clear();
    for (int nId : ArtListe(BrstNr())) c->addItem(QString::fromStdString(brn::LoadString(nId)));
    AbgleichKennlinie();
    MarkiereArt();
}

void CDlgWaermeM::MarkiereArt()
{
    QComboBox* c = Liste(IDC_ART);
    if (!c) return;
    const std::vector<int> arten = ArtListe(BrstNr());
    const CWShort& art = m_Waerme.Geraeteart;
    for (int i = 0; i < c->count() && i < static_cast<int>(arten.size()); ++i) {
        std::string text = brn::LoadString(arten[static_cast<std::size_t>(i)]);
        // The program's proposal is marked as a proposed number is.
        if (i == art.m_sW && art.m_nStatus != WS_EINGABE) text += '*';
        c->setItemText(i, QString::fromStdString(text));
    }
}

void CDlgWaermeM::KennlinieAusWerten()
{
    CWaerme& w = m_Waerme;
    CWRZKennlinie& k = w.Kennlinien;
    k.WertGeaendert(&k.m_cwsArt);
    k.SetWert(CWRZKennlinie::G_TW_VL, w.Tw.m_dW);
    k.SetWert(CWRZKennlinie::G_TW_EW, w.Tw_EW.m_dW);
    k.SetWert(CWRZKennlinie::G_TW_TL, w.Tw_TL.m_dW);
    // Over-pressure appliances hand the curves no draught unless the INI asks for it.
    const bool bNull = Ueberdruck() && brn::AppIni().GetInt("WRZ", "PwuModus", 0) == 0;
    k.SetWert(CWRZKennlinie::G_PW_VL, bNull ? 0.0 : w.Pw.m_dW);
    k.SetWert(CWRZKennlinie::G_PW_TL, bNull ? 0.0 : w.Pw_TL.m_dW);
    k.SetWert(CWRZKennlinie::G_PW_EW, bNull ? 0.0 : w.Pw_EW.m_dW);
    if (auto* s = qobject_cast<CDlgWrzKennlinien*>(m_pKennlinienSeite))
        s->SetKennlinie(k, s->m_nModus, w.Teillast.m_sW != 0, w.Einstellwert.m_sW != 0);
}

void CDlgWaermeM::AbgleichKennlinie()
{
    CWaerme& w = m_Waerme;
    m_nVorherArt = -1;
    if (m_bNurAnzeigen) {
        m_nVorherArt = w.Geraeteart.m_sW;
        SetzeSchluessel();
        return;
    }
    // Free curves stay free: the caller chooses the curve mode afterwards.
    if (w.KennlinieFrei.m_sW == 0)
        SetNormModus(1);
    else if (auto* k = qobject_cast<CDlgWrzKennlinien*>(m_pKennlinienSeite))
        k->Radio(CDlgWrzKennlinien::IDC_NORM)->setEnabled(true);
    const int nr = BrstNr();
    const bool bNeu = w.m_nStatus == 0;
    auto& art = w.Kennlinien.m_cwsArt.m_sW;
    if (nr == 0 || nr == 2 || nr == 4 || (nr >= 1 && nr <= 10)) {
        art = KennlinienArtVon(nr, 0);
        if (bNeu) w.Geraeteart.m_sW = 0;
    } else if (nr == 11 || nr == 12) {
        art = 0;
        if (bNeu) w.Geraeteart.m_sW = 1;
    } else if (nr == 13) {
        if (bNeu || art == 3) {
            art = 3;
            w.Geraeteart.m_sW = 3;
        } else {
            art = 0;
            w.Geraeteart.m_sW = 1;
        }
    } else if (nr >= 14 && nr <= 16) {
        art = 0;
        if (bNeu) w.Geraeteart.m_sW = 0;
    }
    SetzeSchluessel();
    if (w.KennlinieFrei.m_sW == 0) KennlinieAusWerten();
    ExchangeWerte(false);
}

void CDlgWaermeM::OnSelchangeArt()
{
    ExchangeWerte(true);
    CWaerme& w = m_Waerme;
    SetzeSchluessel();
    const int nLetzter = Liste(IDC_ART)->count() - 1;
    const int nArt = w.Geraeteart.m_sW;
    const int nVorher = m_nVorherArt;
    m_nVorherArt = nArt;
    if (nLetzter >= 0 && nArt == nLetzter) {
        if (w.KennlinieFrei.m_sW == 0) SetNormModus(0);
        return;
    }
    if (nLetzter >= 0 && nVorher == nLetzter) {
        SetNormModus(1);  // runs this once more through the curve mode
        return;
    }
    const int neu = KennlinienArtVon(BrstNr(), nArt);
    if (neu != -2) w.Kennlinien.m_cwsArt.m_sW = neu;
    if (w.KennlinieFrei.m_sW == 0) KennlinieAusWerten();
    ExchangeWerte(false);
}

void CDlgWaermeM::SetKennlinienModus(int nModus)
{
    ExchangeWerte(true);
    CWaerme& w = m_Waerme;
    auto* seite = qobject_cast<CDlgWrzKennlinien*>(m_pKennlinienSeite);
    const bool bTeil = w.Teillast.m_sW != 0, bEw = w.Einstellwert.m_sW != 0;
    if (m_bNurAnzeigen && (nModus == 1 || nModus == 2)) {
        if (seite) seite->SetKennlinie(w.Kennlinien, nModus == 2 ? 1 : 0, bTeil, bEw);
        if (seite) seite->Radio(CDlgWrzKennlinien::IDC_NORM)->setEnabled(nModus == 1);
        for (int id : {IDC_TW, IDC_TW_TL, IDC_PW, IDC_PW_TL})
            if (CParsedEdit* e = Edit(id)) e->SetReadOnly(nModus == 2);
        return;
    }
    if (nModus == 1) {
        w.Kennlinien.SetKennlinienArt(1);
        w.Kennlinien.SetVorgabe();
        w.KennlinieFrei.m_sW = 0;
        OnSelchangeArt();
        if (w.KennlinieFrei.m_sW != 0) return;  // "unbekannt" chose free curves on the way
        if (seite) seite->SetKennlinie(w.Kennlinien, 0, bTeil, bEw);
        for (int id : {IDC_TW, IDC_TW_TL, IDC_PW, IDC_PW_TL})
            if (CParsedEdit* e = Edit(id)) e->SetReadOnly(false);
    } else if (nModus == 2) {
        w.Kennlinien.m_cwsArt.m_sW = -1;
        w.Kennlinien.WertGeaendert(&w.Kennlinien.m_cwsArt);
        w.Kennlinien.SetKennlinienArt(0);
        w.KennlinieFrei.m_sW = 1;
        if (seite) seite->SetKennlinie(w.Kennlinien, 1, bTeil, bEw);
        for (int id : {IDC_TW, IDC_TW_TL, IDC_PW, IDC_PW_TL})
            if (CParsedEdit* e = Edit(id)) e->SetReadOnly(true);
    } else {
        if (seite) {
            seite->ExchangeWerte(true);
            w.Kennlinien.Copy(seite->m_Kennlinie);
        }
        // The curves at load ratio 1.0 give the page's temperatures and draughts; a draught gives
        // its overpressure twin too, which the page shows for a positive-pressure appliance.
        auto setze = [&w](CWDouble& wert, double d) {
            wert.m_dW = d;
            wert.m_nStatus = WS_EINGABE;
            w.SpiegleDruck(&wert);
        };
        setze(w.Tw, w.CalcKennlinie(CWRZKennlinie::G_TW_VL, 1.0, 1.0));
        setze(w.Pw, w.CalcKennlinie(CWRZKennlinie::G_PW_VL, 1.0, 1.0));
        if (bTeil) {
            setze(w.Tw_TL, w.CalcKennlinie(CWRZKennlinie::G_TW_TL, 1.0, 1.0));
            setze(w.Pw_TL, w.CalcKennlinie(CWRZKennlinie::G_PW_TL, 1.0, 1.0));
        }
        if (bEw) {
            setze(w.Tw_EW, w.CalcKennlinie(CWRZKennlinie::G_TW_EW, 1.0, 1.0));
            setze(w.Pw_EW, w.CalcKennlinie(CWRZKennlinie::G_PW_EW, 1.0, 1.0));
        }
    }
    ExchangeWerte(false);
}

void CDlgWaermeM::OnSelchangeBrennstoff()
{
    CWaerme& w = m_Waerme;
    // The kind as the list showed it before the fuel changed.
    const int nBrstAlt = m_nKennlinienSchluessel & 0xFFFF;
    const int nArtAlt = m_nKennlinienSchluessel >> 16;
    const CWShort artAlt = w.Geraeteart;
    w.m_nStatus = 0;
    FillArtListe();
    if (nBrstAlt != BrstNr() && Liste(IDC_ART)->count() > 0) {
        // The kind stays where the new fuel offers the same appliance, as typed as it was. Where it
        // does not, the kind the list starts with is the program's proposal, marked, and an
        // appliance the planner had chosen is named, so that nothing changes without a word.
        const int nGleich = brn::waerme::GleicheGeraeteart(nBrstAlt, nArtAlt, BrstNr());
        if (nGleich >= 0) {
            w.Geraeteart.m_sW = nGleich;
            w.Geraeteart.m_nStatus = artAlt.m_nStatus;
        } else {
            w.Geraeteart.m_nStatus = WS_VORSCHLAG;
            const std::vector<int> alt = ArtListe(nBrstAlt), neu = ArtListe(BrstNr());
            const bool bGewaehlt = artAlt.m_nStatus == WS_EINGABE && m_nStatusAnfang != 0;
            if (bGewaehlt && nArtAlt >= 0 && nArtAlt < static_cast<int>(alt.size()) && w.Geraeteart.m_sW >= 0 &&
                w.Geraeteart.m_sW < static_cast<int>(neu.size()))
                brn::Messages().Show(
                    brn::FormatString(IDS_ART_VORGESCHLAGEN, brn::LoadString(alt[static_cast<std::size_t>(nArtAlt)]).c_str(),
                                      brn::LoadString(w.GetBrennstoffZeile().RESID).c_str(),
                                      brn::LoadString(neu[static_cast<std::size_t>(w.Geraeteart.m_sW)]).c_str()),
                    brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
        }
        ExchangeWerte(false);
        SetzeSchluessel();
        MarkiereArt();
    }
    if (Liste(IDC_ART)->count() > 0) Kennlinie();
    if (w.Tw.m_nStatus == WS_VORSCHLAG) w.SetVorschlag(&w.Tw);
    if (w.Teillast.m_sW != 0 && w.Tw_TL.m_nStatus == WS_VORSCHLAG) w.SetVorschlag(&w.Tw_TL);
    ExchangeWerte(false);
}

void CDlgWaermeM::AktualisiereKennlinie()
{
    CWaerme& w = m_Waerme;
    w.m_nStatus = 0;
    w.Geraeteart.m_sW = 0;
    FillArtListe();
    if (w.KennlinieFrei.m_sW == 0) {
        w.Kennlinien.SetWert(CWRZKennlinie::G_PW_VL, w.Pw.m_dW);
        w.Kennlinien.SetWert(CWRZKennlinie::G_TW_VL, w.Tw.m_dW);
        if (w.Teillast.m_sW != 0) {
            w.Kennlinien.SetWert(CWRZKennlinie::G_PW_TL, w.Pw_TL.m_dW);
            w.Kennlinien.SetWert(CWRZKennlinie::G_TW_TL, w.Tw_TL.m_dW);
        }
    }
    ExchangeWerte(false);
}

void CDlgWaermeM::OnDatenUebernommen()
{
    CDlgWaerme::OnDatenUebernommen();
    Kennlinie();
}

void CDlgWaermeM::PruefeEingabe()
{
    CDlgWaerme::PruefeEingabe();
    if (auto* seite = qobject_cast<CDlgWrzKennlinien*>(m_pKennlinienSeite)) {
        seite->ExchangeWerte(true);
        const int nStatus = seite->ValidateWerte();
        const bool bGeaendert = !m_Waerme.Kennlinien.IsEqual(seite->m_Kennlinie);
        const int nVorher = m_Waerme.Kennlinien.m_nStatus;
        m_Waerme.Kennlinien.Copy(seite->m_Kennlinie);
        // Unchanged curves of a valid heat generator keep their stored status, so walking the pages
        // changes no file; those of one not yet valid take the page's verdict, or nothing would ever
        // make them valid.
        const bool bNeu = m_nStatusAnfang != CISCBase::STATUS_GUELTIG;
        m_Waerme.Kennlinien.m_nStatus = bGeaendert || nStatus == 2 || bNeu ? nStatus : nVorher;
        if (nStatus == 2) m_Waerme.m_nStatus = 2;
    }
}

void CDlgWaermeM::OnVorschlagDone(CWerte* pWert)
{
    CWaerme& w = m_Waerme;
    for (const CWerte* p : std::initializer_list<const CWerte*>{&w.Tw, &w.Tw_TL, &w.Pw, &w.Pw_TL})
        if (p == pWert) {
            SetKennlinienModus(1);
            return;
        }
}

void CDlgWaermeM::OnChildNotify(long wParam, QWidget* pKind)
{
    if (pKind && pKind == m_pKennlinienSeite) SetKennlinienModus(static_cast<int>(wParam));
}

long CDlgWaermeM::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    if (msg.nMsg == brn::dlg::WM_COMMAND && msg.WZahl() == ID_VOREINSTELLUNG_AUFBAU) {
        EnableTeillast(m_Waerme.Teillast.m_sW != 0);
        ShowFeldPaare();
        ExchangeWerte(false);
        OnQForm();
        AktualisiereKennlinie();
        return 1;
    }
    const long n = CDlgWaerme::OnZidMsg(msg);
    if (msg.nMsg == brn::ui::WM_ZID_WERTGEAENDERT && !(m_Waerme.Aufbau && m_Waerme.Aufbau->Feuerstaette.m_sW == 2)) {
        CWaerme& w = m_Waerme;
        const CWerte* p = msg.Wert();
        for (const CWerte* q : std::initializer_list<const CWerte*>{&w.Tw, &w.Tw_TL, &w.Pw, &w.Pw_TL, &w.Pwu, &w.Pwu_TL,
                                                                    &w.Qn_EW})
            if (p == q) {
                SetKennlinienModus(1);
                break;
            }
    }
    return n;
}

void CDlgWaermeM::OnWrzTausch()
{
    if (!m_pDoc) return;
    // The page goes into its working copy first, so a swap moves the edits shown on the page.
    ExchangeWerte(true);
    CDlgWrzWahl dlg(m_pDoc->WaermeListe, &m_Waerme, this);
    dlg.m_pDoc = m_pDoc;
    if (dlg.exec() != 1 || !dlg.m_pAktuell) return;
    // A swap gave the other place this page's data, checked: the tree shows its status now.
    brn::ui::ZidSend(this, brn::dlg::WM_MASTER_STATUS, 0L);
    // The heat generator comes whole, with its fuel, kind and curves; the page keeps its own place
    // and group, and is checked again before it is left.
    if (dlg.m_pAktuell != &m_Waerme) m_Waerme.CopyDaten(*dlg.m_pAktuell);
    m_Waerme.m_nStatus = 0;
    EnableTeillast(m_Waerme.Teillast.m_sW != 0);
    ShowFeldPaare();
    ExchangeWerte(false);
    OnQForm();
    m_bNurAnzeigen = true;
    FillArtListe();
    ExchangeWerte(false);  // the refilled kind list shows the copied kind before the curves store it
    Kennlinie();
    m_bNurAnzeigen = false;
    if (QWidget* c = GetDlgItem(IDC_BRENNSTOFF)) c->setFocus();
}

bool CDlgWaermeM::LeseZugprogramm(const std::string& strDatei, const std::string& strSchluessel)
{
    const brn::CProfile ini(strDatei);
    if (ini.GetString("WRZ", "Key", "") != strSchluessel || strSchluessel.empty()) return false;
    CWaerme& w = m_Waerme;
    // A value that is there but no number ("abc", "inf") counts as missing and is named: keeping
    // the previous appliance's value would mix two appliances past every range check.
    std::vector<std::string> unlesbar;
    constexpr std::string_view kFehlt = "\x01";
    auto lies = [&](const char* key) -> std::optional<double> {
        std::string text = ini.GetString("WRZ", key, kFehlt);
        if (text == kFehlt) return std::nullopt;
        if (const auto komma = text.find(','); komma != std::string::npos) text[komma] = '.';
        std::optional<double> d = brn::ParseDouble(text);
        if (!d) unlesbar.push_back(std::string(key) + " = " + ini.GetString("WRZ", key, ""));
        return d;
    };
    auto ganz = [&](const char* key, int nFehlt) {
        const std::optional<double> d = lies(key);
        if (!d) return nFehlt;
        if (*d != std::floor(*d) || std::fabs(*d) > 32767.0) {
            unlesbar.push_back(std::string(key) + " = " + ini.GetString("WRZ", key, ""));
            return nFehlt;
        }
        return static_cast<int>(*d);
    };
    // Missing keys give 0.
    auto zahl = [&](const char* key, CWDouble& wert, bool bEingabe) {
        wert.m_dW = lies(key).value_or(0.0);
        if (bEingabe) wert.m_nStatus = WS_EINGABE;
    };
    // A text the answer lacks is empty, as a number it lacks is 0: the previous appliance's name
    // must not stay on the partner's data.
    w.Hersteller.m_cs = ini.GetString("WRZ", "Hersteller", "");
    w.Typ.m_cs = ini.GetString("WRZ", "Typ", "");
    w.Beschreibung.m_cs = ini.GetString("WRZ", "Art", "");
    w.WrzNr = 0;
    w.Brennstoff.m_sW = static_cast<short>(CBrstTab::FindBrennstoff(ganz("Brennstoff", 11)));
    zahl("Qn", w.Qn, false);
    for (auto [key, wert] : {std::pair{"ETA", &w.Eta}, std::pair{"Qf", &w.Qf}, std::pair{"Tw", &w.Tw},
                             std::pair{"CO2", &w.CO2}, std::pair{"m", &w.M}})
        zahl(key, *wert, true);
    zahl("Pw", w.Pw, true);
    if (w.Pw.m_dW < 0.0) w.Pw.m_dW = 0.0;
    w.Pwu.m_dW = -w.Pw.m_dW;
    w.PwuFlag = 0;
    // The outlet is round unless the answer names another shape.
    w.QForm.m_sW = 0;
    zahl("Dhw", w.Dhw, false);
    const int nForm = ganz("QForm", -1);
    if (nForm >= 0 && nForm <= 3) {
        w.QForm.m_sW = static_cast<short>(nForm);
        if (nForm > 1) {
            zahl("LW1", w.L1, false);
            zahl("LW2", w.L2, false);
        } else {
            zahl("LW1", w.Dhw, false);
            w.L1.m_dW = w.Dhw.m_dW;
        }
    }
    w.Teillast.m_sW = 0;
    // Without part load a set value counts nowhere: the switch goes with it, as on the page.
    w.SetEinstellwert(false);
    w.Geraeteart.m_sW = 0;
    w.KennlinieFrei.m_sW = 0;
    w.m_nStatus = 2;  // checked before the page is left
    if (!unlesbar.empty()) {
        std::string liste;
        for (const std::string& z : unlesbar) liste += "\n" + z;
        brn::Messages().Show(brn::FormatString(IDS_ZUG_UNLESBAR, liste.c_str()), brn::MB_OK, brn::MB_ICONWARNING,
                             brn::IDOK);
    }
    return true;
}

void CDlgWaermeM::OnZugprogramm()
{
    // The page goes into its working copy first, so the answer lands on what the page shows.
    ExchangeWerte(true);
    CWaerme& w = m_Waerme;
    // The page may be closed with its window while the program runs: the hand-over has no parent
    // to die with, and the page is not touched once it is gone.
    QPointer<CDlgWaermeM> seite(this);
    CDlgZugprogramm zug;
    zug.m_nBelegung = w.m_nBelegung;
    zug.m_nPosition = w.m_nPosition;
    zug.m_strCode = w.UebergabeText1;
    zug.m_strText = w.UebergabeText2;
    zug.m_nModus = w.UebergabeZahl;
    if (m_pDoc) m_pDoc->GetWert(DwSchreibeAllgemeinIni);
    zug.OnWkoFachregeln();
    if (!seite || zug.m_nAntwort != 1) return;
    w.UebergabeText1 = zug.m_strCode;
    w.UebergabeZahl = zug.m_nModus;
    w.UebergabeText2 = zug.m_strText;
    const std::filesystem::path antwort = CDlgZugprogramm::DateiOrdner() / "zid_transfer.ini";
    if (!LeseZugprogramm(antwort.string(), zug.m_strCode)) return;
    // A heat generator of the partner's range is no record of the table.
    w.InDatenbank = 0;
    if (QWidget* info = GetDlgItem(1645)) info->hide();
    // Maker and type are free texts now; F6 still reaches the table's lists when there is one.
    const bool bTabelle = Datenbank().m_pWAERMEDB && Datenbank().m_pWAERMEDB->IsOpen();
    for (int nId : {IDC_HERSTELLER, IDC_TYP})
        if (auto* c = dynamic_cast<CMyComboBox*>(GetDlgItem(nId))) {
            c->ShowEdit(false);
            c->SetToggleLock(!bTabelle);
        }
    EnableTeillast(false);
    ExchangeWerte(false);
    OnSelchangeBrennstoff();
    OnQForm();
    w.m_nStatus = 2;  // checked before the page is left
}
