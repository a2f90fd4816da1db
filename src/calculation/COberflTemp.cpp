#include "calculation/COberflTemp.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "elements/sections/CRohr.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CRechnen.h"
#include "kernel/CWDouble.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"
#include "platform/StringTable.h"

namespace {

// String ids of the listing.
constexpr int IDS_AUFBAU = 10682;
constexpr int IDS_BEZUG = 10683;
constexpr int IDS_SCHICHTENAUFBAU = 10176;
constexpr int IDS_WLZ = 10177;
constexpr int IDS_WDW = 10178;
constexpr int IDS_DICKE = 10355;
constexpr int IDS_EINTRITTSTEMPERATUR = 10685;
constexpr int IDS_UMGEBUNGSTEMPERATUR = 10686;
constexpr int IDS_ALPHA_INNEN = 10120;
constexpr int IDS_ALPHA_AUSSEN = 10121;
constexpr int IDS_OBERFLAECHENTEMPERATUR = 10687;
constexpr int IDS_LEGENDE = 10688;

constexpr const char* kEinheitGradC = "°C";
constexpr const char* kEinheitAlpha = "W/(m²K)";

using brn::SerializeDouble;
using brn::SerializeInt;

// A layer name as the listing shows it: up to its first tab, without trailing blanks.
std::string SchichtName(const std::string& text)
{
    std::string name = text.substr(0, text.find('\t'));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The compact listing text of a value without unit.
std::string KurzText(double x)
{
    CWDouble w;
    w.m_dW = x;
    return w.GetKurzTextBasis();
}

}  // namespace

COberflTemp::RohrKopierer& COberflTemp::Kopierer()
{
    // The reference section keeps its kind in the copy.
    static RohrKopierer kopierer = [](const CRohr& r) -> std::unique_ptr<CRohr> {
        if (const auto* s = dynamic_cast<const CSchorn*>(&r)) return std::make_unique<CSchorn>(*s);
        if (const auto* v = dynamic_cast<const CVerb*>(&r)) return std::make_unique<CVerb>(*v);
        throw std::logic_error("COberflTemp: reference section of an unknown kind");
    };
    return kopierer;
}

COberflTemp::COberflTemp() = default;

COberflTemp::~COberflTemp() = default;

COberflTemp::COberflTemp(const COberflTemp& other) : COberflTemp()
{
    *this = other;
}

COberflTemp& COberflTemp::operator=(const COberflTemp& other)
{
    if (this == &other) return *this;
    m_dAlphaA = other.m_dAlphaA;
    m_dAlphaI = other.m_dAlphaI;
    m_dR1 = other.m_dR1;
    m_dR23 = other.m_dR23;
    m_dR45 = other.m_dR45;
    m_dTu = other.m_dTu;
    m_dTe = other.m_dTe;
    m_dTs = other.m_dTs;
    m_bSchorn = other.m_bSchorn;
    m_nPosition = other.m_nPosition;
    m_nNummer = other.m_nNummer;
    m_dD = other.m_dD;
    m_dDa = other.m_dDa;
    m_nForm = other.m_nForm;
    m_dK = other.m_dK;
    m_dTiw = other.m_dTiw;
    m_csText1 = other.m_csText1;
    m_csText2 = other.m_csText2;

    m_pRohr.reset();
    if (other.m_pRohr) {
        const RohrKopierer& kopierer = Kopierer();
        if (!kopierer) throw std::logic_error("COberflTemp: no copy of flue sections registered");
        m_pRohr = kopierer(*other.m_pRohr);
    }
    m_Wdw.Copy(other.m_Wdw);
    return *this;
}

bool COberflTemp::operator==(const COberflTemp& o) const
{
    return m_dAlphaA == o.m_dAlphaA && m_dAlphaI == o.m_dAlphaI && m_dR1 == o.m_dR1 && m_dR23 == o.m_dR23 &&
           m_dR45 == o.m_dR45 && m_dTu == o.m_dTu && m_dTe == o.m_dTe && m_dTs == o.m_dTs &&
           m_bSchorn == o.m_bSchorn && m_nPosition == o.m_nPosition && m_nNummer == o.m_nNummer &&
           m_dD == o.m_dD && m_dDa == o.m_dDa && m_nForm == o.m_nForm && m_dK == o.m_dK && m_dTiw == o.m_dTiw &&
           m_csText1 == o.m_csText1 && m_csText2 == o.m_csText2 && m_Wdw.IsEqual(o.m_Wdw);
}

void COberflTemp::Serialize(brn::CArchive& ar)
{
    for (double* d : {&m_dAlphaA, &m_dAlphaI, &m_dR1, &m_dR23, &m_dR45, &m_dTu, &m_dTe, &m_dTs})
        SerializeDouble(ar, *d);
    SerializeInt(ar, m_bSchorn);
    SerializeInt(ar, m_nPosition);
    SerializeInt(ar, m_nNummer);
    SerializeDouble(ar, m_dD);
    SerializeDouble(ar, m_dDa);
    SerializeInt(ar, m_nForm);
    SerializeDouble(ar, m_dK);
    SerializeDouble(ar, m_dTiw);
    if (ar.IsStoring()) {
        ar << m_csText1 << m_csText2;
    } else {
        ar >> m_csText1 >> m_csText2;
        // A loaded check has no reference section until the dialog picks one.
        m_pRohr.reset();
        m_nFall = 0;
    }
    m_Wdw.Serialize(ar);
}

void COberflTemp::SetBezugsRohr(std::unique_ptr<CRohr> pRohr, int nFall)
{
    m_pRohr = std::move(pRohr);
    m_nFall = nFall;
}

double COberflTemp::CalcOberflaechenTemp(double dTe, double dTu, double dAlphaI, double dAlphaA, double dR1,
                                         double dR23, double dR45)
{
    auto fehler = [&](double nenner) {
        CCalcExeption e;
        e.dWert1 = dAlphaI;
        e.dWert2 = dAlphaA;
        e.dWert3 = nenner;
        e.csText = "COberflTemp";
        return e;
    };
    if (!(dAlphaI > 0.0) || !(dAlphaA > 0.0)) throw fehler(0.0);
    const double nenner = 1.0 / dAlphaI + dR1 + dR23 + dR45 + 1.0 / dAlphaA;
    if (!(nenner > 0.0) || !std::isfinite(nenner)) throw fehler(nenner);
    const double ts = dTu + (dTe - dTu) * (dR45 + 1.0 / dAlphaA) / nenner;
    if (!std::isfinite(ts)) throw fehler(nenner);
    return ts;
}

bool COberflTemp::Berechnung()
{
    if (!m_pRohr) return false;
    // The dialog only sets indexes of existing records; a stale index must not read past the list.
    CRechnenListe& saetze = m_pRohr->m_aRechnenTemp;
    if (m_nFall < 0 || static_cast<std::size_t>(m_nFall) >= saetze.size() || !saetze[m_nFall]) return false;
    CRechnen& rec = *saetze[m_nFall];

    // The section's wall stays as it is: only the gas side is wanted of it.
    m_pRohr->fnRechnenWandTemp(m_dTe, true, rec);
    const double k = rec.m_cwdK.m_dW;
    const double tiw = rec.m_cwdTiwE.m_dW;
    const double alphaI = rec.m_cwdAlphaI.m_dW;

    m_Wdw.CalcWdwMitTemperaturen(m_dD, m_dTe, m_dTu, 0, alphaI, m_dAlphaA);
    const SCHICHT* s = m_Wdw.m_aSchicht;
    const double r1 = s[0].m_cwdWdw.m_dW;
    const double r23 = s[1].m_cwdWdw.m_dW + s[2].m_cwdWdw.m_dW;
    const double r45 = s[3].m_cwdWdw.m_dW + s[4].m_cwdWdw.m_dW;
    const double ts = CalcOberflaechenTemp(m_dTe, m_dTu, alphaI, m_dAlphaA, r1, r23, r45);

    m_dK = k;
    m_dTiw = tiw;
    m_dAlphaI = alphaI;
    m_dR1 = r1;
    m_dR23 = r23;
    m_dR45 = r45;
    m_dTs = fnRunden(ts, 1.0);
    return true;
}

void COberflTemp::AddAusgabeZeilen(int& nZaehler, CAusgabeZeilen& zeilen) const
{
    const int n = ++nZaehler;
    auto zeile = [&](int nArt, int nText) {
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, n, 0, 0, nArt);
        z->Bezeichnung = brn::LoadString(nText);
        return z;
    };
    auto wertZeile = [&](int nText, double dWert, const char* pszEinheit) {
        CAusgabeZeile* z = zeile(CAusgabeZeile::ZEILE_WERTE, nText);
        z->Wert1 = KurzText(dWert);
        z->Einheit = pszEinheit;
    };

    zeile(CAusgabeZeile::ZEILE_WERTE, IDS_AUFBAU);
    zeile(CAusgabeZeile::ZEILE_INFO, IDS_BEZUG)->Wert1 = m_Wdw.m_aSchicht[0].m_cwstrName.m_cs;

    CAusgabeZeile* kopf = zeile(CAusgabeZeile::ZEILE_WERTE, IDS_SCHICHTENAUFBAU);
    kopf->Wert1 = brn::LoadString(IDS_WLZ);
    kopf->Wert2 = brn::LoadString(IDS_WDW);
    kopf->Wert3 = brn::LoadString(IDS_DICKE) + " [" + m_Wdw.m_aSchicht[0].m_cwdDicke.GetEinheitText() + "]";

    for (int i = 0; i < CWdw::ANZ_SCHICHTEN; ++i) {
        const SCHICHT& s = m_Wdw.m_aSchicht[i];
        if (s.m_cwdDicke.m_dW == 0.0) continue;
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, n, 0, 0, CAusgabeZeile::ZEILE_WERTE);
        if (i == 0)
            z->Bezeichnung = m_csText1 + " (1)";
        else
            z->Bezeichnung = SchichtName(s.m_cwstrName.m_cs) + (i <= 2 ? " (2)" : " (3)");
        // The values the calculation used, whatever their input state: a conductivity that the
        // material's table gives at the layer's temperature counts as not entered, and its text
        // would follow the program-wide result flag instead of this check.
        if (s.m_bWlzGegeben && s.m_cwdLambda.m_dW > 0.0) z->Wert1 = KurzText(s.m_cwdLambda.m_dW);
        z->Wert2 = KurzText(s.m_cwdWdw.m_dW);
        z->Wert3 = s.m_cwdDicke.GetKurzText();
    }

    wertZeile(IDS_EINTRITTSTEMPERATUR, fnRunden(m_dTe, 1.0), kEinheitGradC);
    wertZeile(IDS_UMGEBUNGSTEMPERATUR, fnRunden(m_dTu, 1.0), kEinheitGradC);
    wertZeile(IDS_ALPHA_INNEN, fnRunden(m_dAlphaI, 10.0), kEinheitAlpha);
    wertZeile(IDS_ALPHA_AUSSEN, fnRunden(m_dAlphaA, 10.0), kEinheitAlpha);
    wertZeile(IDS_OBERFLAECHENTEMPERATUR, fnRunden(m_dTs, 1.0), kEinheitGradC);
    zeile(CAusgabeZeile::ZEILE_WERTE, IDS_LEGENDE);
    AddAusgabeZeile(zeilen, n, 0, 0, CAusgabeZeile::ZEILE_WERTE)->Bezeichnung = "  ";
}

std::vector<COberflTemp::DiagrammPunkt> COberflTemp::DiagrammKurve() const
{
    std::vector<DiagrammPunkt> kurve;
    if (!m_pRohr) return kurve;
    COberflTemp kopie(*this);
    // The curve must pass through the operating point: the copy reads the same case record.
    kopie.m_nFall = m_nFall;
    const int nSchritte = static_cast<int>(std::lround((kDiagrammTeBis - kDiagrammTeVon) / kDiagrammTeSchritt));
    for (int i = 0; i <= nSchritte; ++i) {
        kopie.m_dTe = kDiagrammTeVon + i * kDiagrammTeSchritt;
        if (!kopie.Berechnung()) break;
        kurve.push_back({kopie.m_dTe, kopie.m_dTs});
    }
    return kurve;
}
