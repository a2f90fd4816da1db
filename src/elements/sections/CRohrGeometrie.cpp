// The section's geometry: its cross-section set from outside, the shaft kept consistent with the
// inner pipe, the gap between them and the air layer in it, the wall of a section in a shaft that
// is not rear-ventilated, the ring gap of an air-flue section, the first diameter from the mass
// flow and the top piece.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "document/CAufBauE.h"
#include "elements/sections/BauartListen.h"
#include "elements/sections/CRohr.h"
#include "elements/sections/SchichtVorschlag.h"
#include "kernel/EingabeFehler.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/Kreiszahl.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

using brn::kPi;
constexpr int IDS_INNENROHR_PASST_NICHT = 144;
constexpr int IDS_BAUART_FEHLT = 64110;
constexpr int IDS_BAUART_SCHACHT_FEHLT = 64111;
constexpr int IDS_WAND_OHNE_AUFBAU = 64112;
constexpr int kMaterialLuft = 40;  // material number of air unless INI "Material"/"Luft" says otherwise

// Construction classes of the default construction types.
constexpr int kKlasseUeberdruck = 8;
constexpr int kKlasseSchacht = 16;
constexpr int kKlasseStandard = 2;

}  // namespace

bool CRohr::SetQuerschnitt(double d, double a, double b, int form, double dSchacht, double aSchacht, double bSchacht,
                           int formSchacht)
{
    m_cwdDh.m_dW = d;
    m_cwdWeite1.m_dW = a;
    m_cwdWeite2.m_dW = b;
    m_cwsQForm.m_sW = form;
    BerechneQuerschnitt();
    if (m_nArt != ART_OHNE_SCHACHT) {
        m_cwdDhSchacht.m_dW = dSchacht;
        m_cwdWeite1Schacht.m_dW = aSchacht;
        m_cwdWeite2Schacht.m_dW = bSchacht;
        m_cwsQFormSchacht.m_sW = formSchacht;
    }
    return UpdateSchacht() != 0;
}

int CRohr::UpdateSchacht()
{
    if (m_nArt == ART_OHNE_SCHACHT) return 1;
    if (IsQuerschnittGekoppelt() && !m_bSchachtManuell && FindSchachtZuInnenrohr()) BerechneQuerschnittSchacht();
    if (CalcSpaltweite() - m_cwdDaemmDicke.m_dW < 0.0) return 0;
    SetLuftschicht();
    if (m_cwsWandArt.m_sW == WANDART_SCHICHTEN) return 1;
    m_cwdWangendicke.m_dW = m_nArt == ART_SCHACHT_BELUEFTET
                                ? m_cwdWandInnenrohr.m_dW + m_cwdDaemmDicke.m_dW
                                : (m_cwdDhSchacht.m_dW - m_cwdDh.m_dW) * 0.5 + m_cwdWandSchacht.m_dW;
    return 1;
}

double CRohr::CalcSpaltweite() const
{
    // Two liners of a breeches piece stand side by side in one shaft.
    const bool zweiInnenrohre = !m_bVerb && m_pAufbau && m_pAufbau->Hosenstueck.m_sW != 0 &&
                                m_pAufbau->HoseSchacht.m_sW == 0;
    const double f = zweiInnenrohre ? 2.0 : 1.0;
    const double dh = m_cwdDh.m_dW, a = m_cwdWeite1.m_dW, b = m_cwdWeite2.m_dW;
    const double dS = m_cwdDhSchacht.m_dW, aS = m_cwdWeite1Schacht.m_dW, bS = m_cwdWeite2Schacht.m_dW;
    const int form = m_cwsQForm.m_sW;
    const int formS = m_cwsQFormSchacht.m_sW;
    if (form < QUERSCHNITT_RUND || form > QUERSCHNITT_OVAL) return 0.0;

    double c = 0.0;
    switch (formS) {
    case QUERSCHNITT_RUND:
        switch (form) {
        case QUERSCHNITT_RUND: c = dS - f * dh; break;
        case QUERSCHNITT_QUADRAT: c = dS - f * std::sqrt(2.0 * a * a); break;  // the diagonal
        case QUERSCHNITT_RECHTECK: c = dS - f * std::sqrt(a * a + b * b); break;
        default: c = dS - f * std::max(a, b); break;
        }
        break;
    case QUERSCHNITT_QUADRAT:
        c = form <= QUERSCHNITT_QUADRAT ? aS - f * dh : aS - f * std::max(a, b);
        break;
    case QUERSCHNITT_RECHTECK:
    case QUERSCHNITT_OVAL:
        c = form <= QUERSCHNITT_QUADRAT ? f * std::min(aS, bS) - dh : f * std::min(aS - a, bS - b);
        break;
    default:
        return 0.0;
    }
    return (c - 2.0 * m_cwdWandInnenrohr.m_dW) * 0.5;
}

void CRohr::CheckWandAufbau(std::string& meldung, std::vector<int>* pFehlerIds, int& fehler)
{
    const auto melde = [&](const std::string& text) {
        const int nFeld = m_cwdWdw.m_nID;
        MeldeEingabeFehler(nFeld, text);
        meldung += text + "\r\n";
        fehler = 1;
        if (pFehlerIds) pFehlerIds->push_back(nFeld);
    };
    const std::string element = GetText();
    const std::string wand = m_Wdw.FehlendeBauart(0);
    if (!wand.empty()) melde(brn::FormatString(IDS_BAUART_FEHLT, element.c_str(), wand.c_str()));
    if (m_nArt != ART_OHNE_SCHACHT)
        if (const std::string schacht = m_Wdw.FehlendeBauart(CWdw::ANZ_SCHICHTEN - 1); !schacht.empty())
            melde(brn::FormatString(IDS_BAUART_SCHACHT_FEHLT, element.c_str(), schacht.c_str()));
    if (wand.empty() && m_cwsWandArt.m_sW == WANDART_SCHICHTEN && m_cwdWdw.m_nStatus == WS_NICHT_GESETZT &&
        !m_Wdw.BeschreibtWand())
        melde(brn::FormatString(IDS_WAND_OHNE_AUFBAU, element.c_str()));
}

void CRohr::CheckInnenrohr(std::string* pMeldung, std::vector<int>* pFokusIds, int* pFehler) const
{
    if (pMeldung) pMeldung->clear();
    if (CalcSpaltweite() - m_cwdDaemmDicke.m_dW >= 0.0) return;
    const int nFeld = m_cwsQForm.m_sW != QUERSCHNITT_RUND ? IDC_WEITE1 : IDC_DH;
    MeldeEingabeFehler(nFeld, brn::LoadString(IDS_INNENROHR_PASST_NICHT));
    if (pMeldung) *pMeldung = brn::LoadString(IDS_INNENROHR_PASST_NICHT) + "\r\n";
    if (pFehler) *pFehler = 1;
    if (pFokusIds) pFokusIds->push_back(nFeld);
}

void CRohr::SetLuftschicht()
{
    const int luft = brn::AppIni().GetInt("Material", "Luft", kMaterialLuft);
    const double spalt = CalcSpaltweite() - m_cwdDaemmDicke.m_dW;
    if (spalt <= 0.0) {
        m_Wdw.m_aSchicht[3].m_cwdDicke.m_dW = 0.0;
        return;
    }
    m_Wdw.SetSchichtWert(3, luft, spalt);
    m_Wdw.SetMaterial(3, luft);
}

void CRohr::LeereSchacht()
{
    m_Wdw.m_aSchicht[3] = SCHICHT();
    m_Wdw.m_aSchicht[4] = SCHICHT();
    m_cwstrBauartSchacht.m_cs.clear();
    m_cwsQFormSchacht.m_sW = 0;
    for (CWDouble* w : {&m_cwdDhSchacht, &m_cwdDhaSchacht, &m_cwdASchacht, &m_cwdUSchacht, &m_cwdUaSchacht,
                        &m_cwdWeite1Schacht, &m_cwdWeite2Schacht, &m_cwdRauhigkeitSchacht, &m_cwdWandSchacht,
                        &m_cwdWdwSchacht, &m_cwdSummeZetaSchacht})
        w->m_dW = 0.0;
    m_cwsWandArtSchacht.m_sW = 0;
    m_bAuswahlSchacht = 1;
    m_nAuswahlSchacht = -1;
    m_nAuswahlDaemmung = -1;
    m_bSchachtManuell = 0;
}

void CRohr::WechsleAnordnung(int nArtVorher)
{
    const bool bVorherSchacht = nArtVorher != ART_OHNE_SCHACHT, bJetztSchacht = m_nArt != ART_OHNE_SCHACHT;
    if (bVorherSchacht == bJetztSchacht) return;
    LeereSchacht();
    // Without the outer rows the wall is the pipe's: the same thickness whatever the kind adds up.
    if (m_cwsWandArt.m_sW == WANDART_SCHICHTEN) {
        WandstaerkeAusSchichten();
        BerechneQuerschnitt();
    }
    if (m_nStatus != STATUS_UNGEPRUEFT) m_nStatus = 3;
}

void CRohr::WandstaerkeAusSchichten()
{
    const int nSchichten = m_nArt == ART_OHNE_SCHACHT || m_nArt == ART_SCHACHT ? CWdw::ANZ_SCHICHTEN : 3;
    double d = 0.0;  // m
    for (int i = 0; i < nSchichten; ++i) d += m_Wdw.m_aSchicht[i].m_cwdDicke.m_dW;
    m_cwdWangendicke.m_dW = d;
}

bool CRohr::SetWandNichtHinterlueftet()
{
    const SCHICHT& schacht = m_Wdw.m_aSchicht[4];
    // Only a shaft resistance taken over from a construction type, not one computed from layers; a
    // shaft of a material or typed by hand has no such resistance to build on.
    if (m_nArt != ART_SCHACHT || DokWert(DwWdwSchichten).Int() != 0 || schacht.m_nSysNr == 0 ||
        schacht.m_bGesamtBauart != 0)
        return false;

    double summe = 0.0;
    for (const SCHICHT& s : m_Wdw.m_aSchicht) summe += s.m_cwdDicke.m_dW;
    m_cwdWangendicke.m_dW = summe;
    m_cwdDha.m_dW = m_cwdDh.m_dW + 2.0 * summe;

    // A thin shaft wall is credited with the insulation in the gap.
    double R = schacht.m_cwdWdw.m_dW;
    const double t = m_cwdDaemmDicke.m_dW;
    if (R < 0.4) {
        if (R <= 0.12 && t >= 0.03)
            R = 0.4;
        else if (R <= 0.12 && t >= 0.015)
            R = 0.22;
        else if (R > 0.12 && t >= 0.015)
            R = 0.4;
    }
    m_cwdWdw.m_dW = R;
    return true;
}

void CRohr::CreateVerbLuft(CAufBauE* pAufbau)
{
    if (m_pVerbLuft) return;
    m_pVerbLuft = std::make_unique<CVerbLuft>(pAufbau);
    m_pVerbLuft->SetDokument(GetDokument());
}

void CRohr::RingspaltInnenKontur(double& da, double& Ua) const
{
    const double s = 2.0 * (m_cwdDaemmDicke.m_dW + m_cwdWandInnenrohr.m_dW);
    double Ao = 0.0;
    fnQuerschnittInnen(m_cwdDh.m_dW + s, m_cwdWeite1.m_dW + s, m_cwdWeite2.m_dW + s, m_cwsQForm.m_sW, &Ao, &Ua, &da);
}

CVerbLuft* CRohr::UpdateRingspaltLuft()
{
    CVerbLuft* luft = m_pVerbLuft.get();
    if (!luft) return nullptr;
    // The inner pipe's outer contour: its inner dimensions plus wall and insulation on both sides.
    const double s = 2.0 * (m_cwdDaemmDicke.m_dW + m_cwdWandInnenrohr.m_dW);
    double Ao = 0.0, Uo = 0.0;
    fnQuerschnittInnen(m_cwdDh.m_dW + s, m_cwdWeite1.m_dW + s, m_cwdWeite2.m_dW + s, m_cwsQForm.m_sW, &Ao, &Uo,
                       nullptr);
    luft->Laenge.m_dW = m_cwdL.m_dW;
    luft->Form.m_sW = m_cwsQFormSchacht.m_sW;
    luft->Rauhigkeit.m_dW = std::max(m_cwdRauhigkeitSchacht.m_dW, m_cwdRauhigkeitAussen.m_dW);
    luft->Flaeche.m_dW = m_cwdASchacht.m_dW - Ao;
    luft->Umfang.m_dW = m_cwdUSchacht.m_dW + Uo;
    // Hydraulic diameter 4 A / U of the gap; none while the shaft has no perimeter.
    luft->Durchmesser.m_dW = luft->Umfang.m_dW > 0.0 ? 4.0 * luft->Flaeche.m_dW / luft->Umfang.m_dW : 0.0;
    return luft;
}

bool CRohr::RingspaltAusgeschaltet() { return brn::AppIni().GetInt("Global", "RingSpalt", 0) != 0; }

bool CRohr::CheckRingspaltWdw()
{
    // The kind first: every save of the input asks, and only an air-flue section needs the settings.
    if (m_nArt != ART_LAS || RingspaltAusgeschaltet()) return false;
    m_Wdw.CalcWaermedurchlass(m_cwdDh.m_dW, m_cwdDh.m_dW, m_cwsQForm.m_sW, 400.0, 0.0, 0.0, 200.0, 1.0, ART_LAS);
    return m_Wdw.m_cwdWdwGesamt.m_dW <= brn::AppIni().GetDouble("WDW", "GrenzWDW", 0.65);
}

bool CRohr::GetQuerschnittDaten(double& d, double& a, double& b, int, double& dSchacht, double& aSchacht,
                                double& bSchacht, int)
{
    if (m_nStatus != STATUS_GUELTIG) return false;
    d = m_cwdDh.m_dW;
    a = m_cwdWeite1.m_dW;
    b = m_cwdWeite2.m_dW;
    if (m_nArt != ART_OHNE_SCHACHT) {
        dSchacht = m_cwdDhSchacht.m_dW;
        aSchacht = m_cwdWeite1Schacht.m_dW;
        bSchacht = m_cwdWeite2Schacht.m_dW;
    }
    return true;
}

bool CRohr::IsLas(CAufBauE* pAufbau)
{
    CAufBauE* eigener = m_pAufbau;
    if (pAufbau) m_pAufbau = pAufbau;
    const bool las = GetArt() == ART_LAS;
    m_pAufbau = eigener;
    return las;
}

void CRohr::fnVorbemessung(int nForm, double dMassenstrom, double& d, double& a, double& b, double& dFlaeche,
                           double& dUmfang)
{
    // EN 13384 first estimate: A = 0.24 · ṁ^0.7 (m², ṁ in kg/s).
    const double A = 0.24 * std::pow(dMassenstrom, 0.7);
    d = std::sqrt(A * 4.0 / kPi);

    double d1 = d, a1 = a, b1 = b;
    GetNextQuerschnitt(1, nForm, d1, b1, a1, false);
    double d2 = d, a2 = a, b2 = b;
    GetNextQuerschnitt(0, nForm, d2, b2, a2, false);
    // The nearer size; a tie goes to the larger.
    d = std::fabs(d - d2) > std::fabs(d - d1) ? d1 : d2;

    fnQuerschnittInnen(d, a, b, nForm, &dFlaeche, &dUmfang, &d);
}

double CRohr::AufsatzHoehe() { return brn::AppIni().GetDouble("Aufsatz", "Höhe", 0.5); }

void CRohr::InitAufsatz()
{
    const double h = AufsatzHoehe();
    m_cwdH.m_dW = h;
    m_cwdL.m_dW = h;
    m_cwdLaengeFrei.m_dW = h;
    m_cwdAnteilFrei.m_dW = 100.0;

    if (auto* unten = dynamic_cast<CRohr*>(m_pZweig)) {
        m_cwsQForm.m_sW = unten->m_cwsQForm.m_sW;
        m_cwdDh.m_dW = unten->m_cwdDh.m_dW;
        m_cwdWeite1.m_dW = unten->m_cwdWeite1.m_dW;
        m_cwdWeite2.m_dW = unten->m_cwdWeite2.m_dW;
        BerechneQuerschnitt();
    }

    const int klasse = m_pAufbau && m_pAufbau->Ueberdruck.m_sW ? kKlasseUeberdruck
                       : m_nArt != ART_OHNE_SCHACHT            ? kKlasseSchacht
                                                               : kKlasseStandard;
    m_cwsWandArt.m_sW = WANDART_SCHICHTEN;
    m_cwdRauhigkeit.m_nStatus = WS_VORSCHLAG;
    m_cwdWangendicke.m_nStatus = WS_VORSCHLAG;
    m_cwdWdw.m_nStatus = WS_VORSCHLAG;
    m_cwsWandArt.m_nStatus = WS_VORSCHLAG;
    m_cwsSchichten.m_sW = 1;

    double r = 0.0, rAussen = 0.0, rSchacht = 0.0;
    if (m_Wdw.SetBauartName(GetDefBauArt(klasse, false), 0, &r, &rAussen, &rSchacht, false)) {
        m_cwdRauhigkeit.m_dW = r;
        m_cwdRauhigkeitAussen.m_dW = rAussen;
        m_cwdRauhigkeitSchacht.m_dW = rSchacht;
        // The wall is as thick as the type's layer: a wall of no thickness is no input the page takes.
        if (m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW > 0.0) m_cwdWangendicke.m_dW = m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW;
    } else if (auto* unten = dynamic_cast<CRohr*>(m_pZweig)) {
        // Without a type for top pieces the chimney goes on as it is built below.
        SetzeWandWie(*unten);
    }
    m_nStatus = CheckWerte(nullptr, nullptr) ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
}

void CRohr::SchlageNeueWandVor()
{
    SCHICHT& innen = m_Wdw.m_aSchicht[0];
    if (innen.m_cwstrName.m_cs.empty()) {
        double r = 0.0, rAussen = 0.0, rSchacht = 0.0;
        if (m_Wdw.SetBauartName(GetDefBauArt(BauartNutzung(*this), false), 0, &r, &rAussen, &rSchacht, false)) {
            for (auto [w, d] : {std::pair{&m_cwdRauhigkeit, r}, std::pair{&m_cwdRauhigkeitAussen, rAussen}})
                if (w->m_nStatus != WS_EINGABE && d > 0.0) {
                    w->m_dW = d;
                    w->m_nStatus = WS_VORSCHLAG;
                }
        } else if (SetzeSchichtMaterial(m_Wdw, 0, kMaterialStahlrohr) == 0) {
            SetVorschlag(&m_cwdRauhigkeit);
        }
        m_cwsWandArt.m_sW = WANDART_SCHICHTEN;
        m_cwsWandArt.m_nStatus = WS_VORSCHLAG;
    }
    // A type that gives its layer no thickness would leave a wall of none: the layer's proposal.
    // A zero counts as typed by nobody.
    if (innen.m_cwdDicke.m_dW <= 0.0) SetVorschlag(&innen.m_cwdDicke);
    CWDouble& wange = m_cwdWangendicke;
    if (m_cwsWandArt.m_sW != WANDART_SCHICHTEN || (wange.m_nStatus == WS_EINGABE && wange.m_dW > 0.0)) return;
    WandstaerkeAusSchichten();
    if (wange.m_dMin < wange.m_dMax) wange.m_dW = std::clamp(wange.m_dW, wange.m_dMin, wange.m_dMax);
    wange.m_nStatus = WS_VORSCHLAG;
    BerechneQuerschnitt();
}

void CRohr::SetzeWandWie(const CRohr& unten)
{
    const int nArt = m_nArt;
    const bool bSchacht = unten.m_nArt != ART_OHNE_SCHACHT;
    const short nWdwStatus = unten.m_cwdWdw.m_nStatus;
    Kopiere(unten, KOPIERE_BAUART);
    m_nArt = nArt;
    if (bSchacht && nArt == ART_OHNE_SCHACHT) {
        // Out of the shaft only the inner pipe goes on, with its insulation; its resistance comes
        // from those layers.
        LeereSchacht();
        m_cwdWangendicke.m_dW = m_cwdWandInnenrohr.m_dW + (unten.HasDaemmung() ? m_cwdDaemmDicke.m_dW : 0.0);
        m_cwdWdw.m_nStatus = WS_NICHT_GESETZT;
    } else {
        m_cwdWdw.m_nStatus = nWdwStatus == WS_NICHT_GESETZT ? WS_NICHT_GESETZT : WS_VORSCHLAG;
    }
    // Proposed, as the page shows values it did not get from the planner.
    for (CWerte* w : std::initializer_list<CWerte*>{&m_cwdRauhigkeit, &m_cwdWangendicke, &m_cwsWandArt})
        w->m_nStatus = WS_VORSCHLAG;
}
