// The heat generator and the heat-generator database WAERMEDB: take-over of a record, the lookup
// by manufacturer, type, fuel and output, and the hand-over section "Feuerstätte-1" of outside
// programs.
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "database/BrennstoffTabelle.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "database/CWaermeDBTab.h"
#include "document/CAufBauE.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr unsigned short IDS_NICHT_GEFUNDEN = 19655;
constexpr unsigned short IDS_MEHRFACH = 19656;
constexpr unsigned short IDS_KATALOG_BRENNSTOFF = 19671;
constexpr const char* kAbschnitt = "Feuerstätte-1";
// The query compared the output as "%f": equal at six decimals.
constexpr double kQnToleranz = 5e-7;

std::string OhneEndLeer(std::string s)
{
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string Gross(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

bool CWaerme::ReadWaermeDB(CWaermeDBTab& t)
{
    if (!Aufbau) Aufbau = Doc(DwAufbau).Zeiger<CAufBauE>();

    const auto zahl = [](CWDouble& w, const CNumericCol& c) { w.m_dW = c.GetDouble(); };
    const auto mitStatus = [](CWDouble& w, const CNumericCol& c, const CNumericCol& f) {
        w.m_dW = c.GetDouble();
        w.m_nStatus = static_cast<short>(f.GetInt());
    };

    Brennstoff.m_sW = CBrstTab::FindBrennstoff(t.m_BRST.GetInt());
    zahl(Qn, t.m_QN);
    mitStatus(Qf, t.m_QF, t.m_QF_F);
    mitStatus(Eta, t.m_ETA, t.m_ETA_F);
    mitStatus(CO2, t.m_CO2, t.m_CO2_F);
    mitStatus(M, t.m_M, t.m_M_F);
    zahl(Tw, t.m_TW);
    mitStatus(Pw, t.m_PW, t.m_PW_F);
    zahl(Pwu, t.m_PWU);
    WrzNr = t.m_WRZNR.GetInt();
    Teillast.m_sW = t.m_TLFLAG.GetInt();
    zahl(Qn_TL, t.m_QN_TL);
    mitStatus(Qf_TL, t.m_QF_TL, t.m_QF_F_TL);
    mitStatus(Eta_TL, t.m_ETA_TL, t.m_ETA_F_TL);
    mitStatus(CO2_TL, t.m_CO2_TL, t.m_CO2_F_TL);
    mitStatus(M_TL, t.m_M_TL, t.m_M_F_TL);
    zahl(Tw_TL, t.m_TW_TL);
    mitStatus(Pw_TL, t.m_PW_TL, t.m_PW_F_TL);
    zahl(Pwu_TL, t.m_PWU_TL);
    QForm.m_sW = t.m_QFORM.GetInt();
    zahl(Dhw, t.m_DHW);
    zahl(L1, t.m_L1);
    zahl(L2, t.m_L2);
    Dha.m_dW = t.m_DHA.IsBound() ? t.m_DHA.GetDouble() : 0.0;
    zahl(FeuBr, t.m_FEU_BR);
    zahl(FeuH, t.m_FEU_H);
    FeuFlaeche.m_dW = FeuBr.m_dW * FeuH.m_dW;
    Hersteller.m_cs = t.m_HERSTELLER.GetStr();
    Typ.m_cs = t.m_TYP.GetStr();
    Baujahr.m_cs = t.m_BAUJAHR.GetStr();
    VolFlag = t.m_VOLFLAG.GetInt();
    O2Flag = t.m_VOLO2.GetInt();
    PwuFlag = t.m_PWUFLAG.GetInt();
    zahl(Beta, t.m_BETA);
    Konz.m_sW = t.m_KONZ.GetInt();
    CENR.m_cs = t.m_CENR.GetStr();
    const double pfmax = t.m_PFMAX.IsBound() ? t.m_PFMAX.GetDouble() : 0.0;
    PfMax.m_dW = PfMax_TL.m_dW = pfmax;
    MitPfMax.m_sW = pfmax != 0.0 ? 1 : 0;
    Normkessel.m_sW = 0;

    if (Feuerstaette() == 1) {
        Beta.m_nStatus = WS_VORSCHLAG;
        Beta.m_dW = CalcBeta();
    } else {
        Beta.m_nStatus = WS_EINGABE;
    }

    // A record may hold the overpressure alone (PW 0): the calculation uses Pw, the page shows Pwu.
    GleicheDruckAb();

    UpdateGeometrie();
    return Flaeche.m_dW > 0.0;
}

namespace {

// −0 would show as "-0" on the page.
double Gegen(double d) { return d == 0.0 ? 0.0 : -d; }

// Draught and overpressure of full load, part load and setting value.
std::array<std::pair<CWDouble*, CWDouble*>, 3> DruckPaare(CWaerme& w)
{
    return {{{&w.Pw, &w.Pwu}, {&w.Pw_TL, &w.Pwu_TL}, {&w.Pw_EW, &w.Pwu_EW}}};
}

}  // namespace

bool CWaerme::GleicheDruckAb()
{
    bool bPwNeu = false;
    for (auto [pw, pwu] : DruckPaare(*this)) {
        if (PwuFlag != 0) {
            const double d = Gegen(pwu->m_dW);
            if (pw->m_dW == d) continue;
            // Every calculation works the setting value out afresh from full and part load.
            if (pw != &Pw_EW) bPwNeu = true;
            pw->m_dW = d;
        } else {
            pwu->m_dW = Gegen(pw->m_dW);
        }
    }
    return bPwNeu;
}

void CWaerme::SpiegleDruck(const CWerte* p)
{
    for (auto [pw, pwu] : DruckPaare(*this)) {
        if (p == pw) pwu->m_dW = Gegen(pw->m_dW);
        if (p == pwu) pw->m_dW = Gegen(pwu->m_dW);
    }
}

namespace {

// Calls lies on the first record of catalogue number nr, found by the number's index (the checks
// run before every calculation); false when there is none. The table keeps its tag and record.
template <class Lies>
bool BeimKatalogSatz(CWaermeDBTab& tab, double nr, Lies&& lies)
{
    brn::CXBaseTable& t = *tab.GetData();
    const bool bEof = t.Eof();
    const long nVorher = t.RecNo();
    bool bGefunden = false;
    {
        CTabelle::TagWahl tag(t, tab.m_tagKEY_WRZNR);
        for (int rc = t.SeekDouble(nr); rc == brn::XB_OK && !bGefunden; rc = t.SeekNextDouble(nr))
            if (!t.Deleted()) {
                lies();
                bGefunden = true;
            }
    }
    if (!bEof) {
        t.Go(nVorher);
    } else if (t.RecCount() > 0) {
        // It stood at the end of file: back there (one skip past the last record number).
        CTabelle::TagWahl tag(t, -1);
        t.Go(t.RecCount());
        t.Skip(1);
    }
    return bGefunden;
}

// The pressures of the catalogue record the heat generator was taken from, as the take-over of the
// record gives them (the row the page shows, the values and the record's marks); false when it
// came from no record or the table does not hold it. The table keeps its position.
bool DruckAusKatalog(CWaerme& w)
{
    CWaermeDBTab* tab = Datenbank().m_pWAERMEDB.get();
    if (w.WrzNr == 0 || w.InDatenbank == 0 || !tab || !tab->IsOpen() || tab->m_tagKEY_WRZNR < 0) return false;
    const auto setze = [](CWDouble& pw, CWDouble& pwu, const CNumericCol& p, const CNumericCol& pu,
                          const CNumericCol& f) {
        pw.m_dW = p.GetDouble();
        pwu.m_dW = pu.GetDouble();
        pw.m_nStatus = pwu.m_nStatus = static_cast<short>(f.GetInt());
    };
    const bool bGefunden = BeimKatalogSatz(*tab, w.WrzNr, [&] {
        setze(w.Pw, w.Pwu, tab->m_PW, tab->m_PWU, tab->m_PW_F);
        setze(w.Pw_TL, w.Pwu_TL, tab->m_PW_TL, tab->m_PWU_TL, tab->m_PW_F_TL);
        w.PwuFlag = tab->m_PWUFLAG.GetInt() != 0 ? 1 : 0;
    });
    if (bGefunden) w.GleicheDruckAb();
    return bGefunden;
}

}  // namespace

void CWaerme::SetPwuFlag(int nFlag)
{
    GleicheDruckAb();
    if (nFlag == 0 && PwuFlag != 0) {
        // Back to draught, an appliance of the catalogue shows its pressure as a new project shows
        // it. Any other keeps showing an overpressure it has as one: as a draught it would be a
        // negative number, which the draught's field refuses though nobody typed it.
        if (DruckAusKatalog(*this)) return;
        if (Pwu.m_dW > 0.0) return;
    }
    PwuFlag = nFlag != 0 ? 1 : 0;
}

std::string CWaerme::JahrVierstellig(const std::string& jahr)
{
    if (jahr.size() > 3) return jahr;
    return (brn::Atoi(jahr) < 50 ? "20" : "19") + jahr;
}

bool CWaerme::FindWaermeDB(CWaermeDBTab* pTab)
{
    CWaermeDBTab* tab = pTab ? pTab : Datenbank().m_pWAERMEDB.get();
    const std::string hersteller = OhneEndLeer(Hersteller.m_cs);
    const std::string typ = OhneEndLeer(Typ.m_cs);
    const std::string jahr = JahrVierstellig(Baujahr.m_cs);
    const int nr = BrstNr();
    const double qn = Qn.m_dW;

    brn::CXBaseRelation* rel = tab && tab->IsOpen() ? tab->GetRelation() : nullptr;
    bool gefunden = false;
    if (rel) {
        // A typed predicate: texts compare as values, so quotes in a name cannot change the query.
        tab->SetQuery([tab, hersteller, typ, nr, qn](const brn::CXBaseTable&) {
            return tab->m_HERSTELLER.GetStr() == hersteller && tab->m_TYP.GetStr() == typ &&
                   tab->m_BRST.GetDouble() == static_cast<double>(nr) &&
                   std::fabs(tab->m_QN.GetDouble() - qn) < kQnToleranz;
        });
        gefunden = rel->Top() == 0;
    }

    if (!gefunden) {
        brn::Messages().Show(brn::FormatString(IDS_NICHT_GEFUNDEN, hersteller.c_str(), typ.c_str(), jahr.c_str(), " "),
                             brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
        InDatenbank = 0;
        m_nStatus = STATUS_FEHLERHAFT;
        return false;
    }

    ReadWaermeDB(*tab);
    InDatenbank = 1;
    // Duplicates matter only when the first record is not of the heat generator's year.
    if (tab->m_BAUJAHR.GetStr() != jahr && rel->Count() > 1)
        brn::Messages().Show(brn::FormatString(IDS_MEHRFACH, hersteller.c_str(), typ.c_str(), jahr.c_str(), " "),
                             brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
    CheckWerte(nullptr, nullptr);
    return true;
}

void CWaerme::SetKenndaten(const CWaerme& other, CWaermeDBTab* pTab)
{
    Hersteller.m_cs = other.Hersteller.m_cs;
    Typ.m_cs = other.Typ.m_cs;
    Brennstoff.m_sW = other.Brennstoff.m_sW;
    Baujahr.m_cs = other.Baujahr.m_cs;
    Qn.m_dW = other.Qn.m_dW;
    FindWaermeDB(pTab);
}

std::optional<int> CWaerme::KatalogBrennstoffNr(CWaermeDBTab* pTab) const
{
    CWaermeDBTab* tab = pTab ? pTab : Datenbank().m_pWAERMEDB.get();
    if (WrzNr == 0 || !tab || !tab->IsOpen()) return std::nullopt;
    std::optional<int> nr;
    BeimKatalogSatz(*tab, WrzNr, [&] { nr = tab->m_BRST.GetInt(); });
    return nr;
}

std::string CWaerme::KatalogBrennstoffFehler(CWaermeDBTab* pTab) const
{
    const std::optional<int> nr = KatalogBrennstoffNr(pTab);
    if (!nr) return {};
    const std::optional<int> zeile = CBrstTab::FindBrennstoffZeile(*nr);
    if (!zeile) return {};
    const BrennstoffZeile& katalog = Brennstoffe().rows[static_cast<std::size_t>(*zeile)];
    if (katalog.GRUPPE == Gruppe()) return {};
    const std::string name = const_cast<CWaerme*>(this)->GetText();
    const std::string typ = OhneEndLeer(Hersteller.m_cs) + " " + OhneEndLeer(Typ.m_cs);
    return brn::FormatString(IDS_KATALOG_BRENNSTOFF, name.c_str(), typ.c_str(),
                             brn::LoadString(katalog.RESID).c_str(), brn::LoadString(Brst().RESID).c_str());
}

int CWaerme::BrennstoffNrAusText(const std::string& brennstoff, const std::string& brennerArt)
{
    const bool ohneGeblaese = brennerArt == "ohne Gebläse";
    if (brennstoff == "Erdgas" || brennstoff == "Stadtgas") return ohneGeblaese ? 1 : 0;
    if (brennstoff == "Flüssiggas/-Luftgemisch") return ohneGeblaese ? 5 : 4;
    if (brennstoff == "Heizöl") return 6;
    if (brennstoff == "Holz") return 11;
    if (Gross(brennstoff).find("PELLET") != std::string::npos) return 13;
    return 0;
}

void CWaerme::ReadFeuerstaette(const std::string& datei, CWaermeDBTab* pTab)
{
    {
        // Back to a new heat generator of the same layout; its place in the structure stays.
        const CWaerme neu(Aufbau);
        CopyDaten(neu);
    }
    const std::filesystem::path pfad(datei);
    Hersteller.m_cs = brn::ReadIniString(pfad, kAbschnitt, "Hersteller", "");
    Typ.m_cs = brn::ReadIniString(pfad, kAbschnitt, "Typ", "");
    Baujahr.m_cs = brn::ReadIniString(pfad, kAbschnitt, "Baujahr", "");
    Qn.m_dW = brn::ReadIniDouble(pfad, kAbschnitt, "QN", 0.0);
    if (Qn.m_dW == 0.0) Qn.m_dW = brn::ReadIniDouble(pfad, kAbschnitt, "QNMAX", 0.0);
    Qn_TL.m_dW = brn::ReadIniDouble(pfad, kAbschnitt, "QNMIN", 0.0);

    const std::string brennerArt = brn::ReadIniString(pfad, kAbschnitt, "BrennerArt", "");
    const std::string brennstoff = brn::ReadIniString(pfad, kAbschnitt, "Brennstoff", "");
    Brennstoff.m_sW = CBrstTab::FindBrennstoff(BrennstoffNrAusText(brennstoff, brennerArt));

    FindWaermeDB(pTab);
    CheckWerte(nullptr, nullptr);
}
