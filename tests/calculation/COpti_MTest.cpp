// The measures of multiple occupancy: offers per heat generator from the pressure matrices, the
// general offers of the three pages, and what applying changes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CalculationTestUmgebung.h"
#include "calculation/CErgebnis_MF.h"
#include "calculation/COpti_M.h"
#include "database/BrennstoffTabelle.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "kernel/CRechnen.h"
#include "kernel/TestKatalog.h"

namespace {

constexpr int X = COpti::kNichtAnwendbar;
constexpr int kGas = 0, kOel = 1;  // rows of the fuel cache

class OptiM : public CalculationTest {
protected:
    void SetUp() override
    {
        CalculationTest::SetUp();
        ResetDatenbank();
        m_brennstoffe = Brennstoffe();
        Brennstoffe().rows[kGas].BRSTNR = 5;
        Brennstoffe().rows[kOel].BRSTNR = 6;
        // The liner the renovation puts in.
        m_katalog.bauart = {brn::test::EdelstahlEinsatzrohr()};
        m_katalog.Installieren();
        brn::AppIni().WriteString("SCHORN", "DefBauArt16", "Edelstahl");
        Neu({1, 2});
    }
    void TearDown() override
    {
        doc.reset();
        Brennstoffe() = m_brennstoffe;
        CalculationTest::TearDown();
    }

    // Floors from the bottom with their heat generators; every one burns gas, every piece is
    // insulated, steep enough and of the size its mass flow asks for.
    void Neu(const std::vector<int>& anzFst, int nBelegMax = CAufBauE::kBelegMin, int nBelegFst = CAufBauE::kBelegMin)
    {
        doc = std::make_unique<CBrantelDoc>();
        doc->Mehrfachbelegung = 1;
        CAufBauE& A = doc->Aufbau;
        A.SetGroesse(nBelegMax, nBelegFst);
        A.Belegungen.m_sW = static_cast<int>(anzFst.size());
        for (std::size_t r = 0; r < anzFst.size(); ++r) A.AnzFst[r].m_sW = anzFst[r];
        A.AnordnungCode.m_sW = 0x10000000;
        A.Feucht.m_sW = 1;
        A.Aufsatz.m_sW = 0;
        doc->CreateAufbauMF();
        for (auto& w : doc->WaermeListe) {
            w->Brennstoff.m_sW = kGas;
            w->M.m_dW = 0.02;  // sized diameter 0.14 m
        }
        for (auto& v : doc->VerbListe) {
            v->m_cwdWdw.m_dW = 0.5;
            v->m_cwdL.m_dW = 2.0;
            v->m_cwdH.m_dW = 1.0;
            v->m_cwdDh.m_dW = 0.14;
        }
        for (auto& s : doc->SchornListe) {
            s->m_cwdWdw.m_dW = 1.0;
            s->m_cwdRauhigkeit.m_dW = 0.001;
        }
        doc->Sauger.bDeaktiviert = 0;
        doc->SKopf.pErgebnisMF = std::make_unique<CErgebnis_MF>(nBelegMax, nBelegFst);
    }
    CErgebnis_MF& Ergebnis() { return *doc->SKopf.pErgebnisMF; }
    // The heat generator (b, p) misses its required mass flow in the state.
    void Fehler(int b, int p, int nZustand = CErgebnis_MF::kEinzelTeillast)
    {
        CErgebnis_MF::Zelle& z = Ergebnis().GetMatrix(nZustand).At(b - 1, p - 1);
        z.MassenstromRef = 0.02;
        z.Massenstrom = 0.019;
    }
    CVerb* Verb(int b, int p) const
    {
        for (auto& v : doc->VerbListe)
            if (v->GetZweigModul(MT_WAERME, b, p)) return v.get();
        return nullptr;
    }
    CWaerme* Waerme(int b, int p) const
    {
        for (auto& w : doc->WaermeListe)
            if (w->m_nBelegung == b && w->m_nPosition == p) return w.get();
        return nullptr;
    }
    COpti_M Pruefe()
    {
        COpti_M o;
        o.PruefeMassnahmen(*doc);
        return o;
    }
    // The matrix n as "b.p:value" of the three heat generators.
    static std::string Zellen(const COpti_M& o, int n)
    {
        std::string s;
        for (auto [b, p] : {std::pair{1, 1}, {2, 1}, {2, 2}})
            s += std::to_string(b) + "." + std::to_string(p) + ":" + std::to_string(o.Zelle(n, b, p)) + " ";
        return s;
    }

    brn::test::CTestKatalog m_katalog;
    std::unique_ptr<CBrantelDoc> doc;
    BrennstoffTabelle m_brennstoffe;
};

}  // namespace

// The draught a top piece adds: its buoyancy less its friction at the flow leaving through it.
// ρ_L 1.2, ρ_o 0.9 kg/m³, ψ 0.03, D_h 0.2 m, A = π 0.1² = 0.0314159 m², S_E 1.5, H 0.5 m:
//   buoyancy (1.2 − 0.9) 9.81 · 0.5 = 1.4715 Pa;
//   at 0.05 kg/s w = 0.05 / (0.9 · 0.0314159) = 1.76839 m/s,
//   friction 1.5 · 0.03 · 0.5 / 0.2 · 0.9 · 1.76839² / 2 = 0.1125 · 1.40724 = 0.158315 Pa → 1.31319 Pa;
//   at 0.2 kg/s w = 7.07355 m/s, friction 0.1125 · 0.9 · 50.0351 / 2 = 2.53303 Pa → −1.06153 Pa.
TEST(OptiMAufsatz, TheTopPieceAddsItsBuoyancyLessItsFriction)
{
    COpti_M::AufsatzZug z;
    z.dRhoL = 1.2;
    z.dRhoO = 0.9;
    z.dPsi = 0.03;
    z.dDh = 0.2;
    z.dA = 0.0314159;
    z.dSE = 1.5;
    z.dH = 0.5;
    EXPECT_NEAR(z.Zug(0.0), 1.4715, 1e-6);
    EXPECT_NEAR(z.Zug(0.05), 1.31319, 1e-5);
    EXPECT_NEAR(z.Zug(0.2), -1.06153, 1e-5);
}

TEST_F(OptiM, SizedDiameterFollowsTheRuleForTheMassFlow)
{
    struct Fall {
        double m, d;
    };
    const Fall faelle[] = {
        // 0.02^0.7 = 0.064673, A = 0.24 * 0.064673 = 0.015521 m², d = sqrt(4 A / pi) = 0.14058 m
        {0.02, 0.14},
        // 0.1^0.7 = 0.199526, A = 0.047886 m², d = 0.24692 m
        {0.1, 0.25},
        {0.0, 0.0},
    };
    for (const Fall& f : faelle) EXPECT_DOUBLE_EQ(COpti_M::VorbemessungDurchmesser(f.m), f.d) << f.m;
}

TEST_F(OptiM, AllHeatGeneratorsPassingOfferNoPressureMeasure)
{
    // The temperature condition fails; the pressure page stays closed.
    Ergebnis().Abschnitte()[0].Tiob = 30.0;
    Ergebnis().Abschnitte()[0].Tg = 40.0;
    Verb(2, 1)->m_cwdH.m_dW = 0.0;
    Verb(2, 1)->m_cwdWdw.m_dW = 0.1;
    doc->Sauger.bDeaktiviert = 1;
    const COpti_M o = Pruefe();
    for (int n = 0; n < COpti_M::kAllgemein; ++n) EXPECT_EQ(o.Allgemein(n), X) << n;
    for (int n = 0; n < COpti_M::kMatrizen; ++n) EXPECT_EQ(Zellen(o, n), "1.1:-1 2.1:-1 2.2:-1 ") << n;
    EXPECT_EQ(o.Temperatur(COpti_M::VERBISO_T), 0);
}

TEST_F(OptiM, EachPressureStateCountsAndFailingOffersTheGeneralMeasures)
{
    // A fan of the catalogue taken over, with its curve.
    const auto mitKennlinie = [this] {
        doc->Sauger.csTyp.m_cs = "Muster Abgasventilator (AV 150)";
        doc->Sauger.cwdD.m_dW = 120.0;
        doc->Sauger.cwdVolMax.m_dW = 600.0;
    };
    for (int z : {CErgebnis_MF::kAlleVolllast, CErgebnis_MF::kEinzelVolllast, CErgebnis_MF::kAlleTeillast,
                  CErgebnis_MF::kEinzelTeillast}) {
        SCOPED_TRACE(z);
        Neu({1, 2});
        Fehler(2, 2, z);
        mitKennlinie();
        COpti_M o = Pruefe();
        for (int n : {COpti_M::OPTIM_P, COpti_M::SANA_P, COpti_M::BAUWECH_P, COpti_M::AUFS_P})
            EXPECT_EQ(o.Allgemein(n), 0) << n;
        EXPECT_EQ(o.Allgemein(COpti_M::SAUGER_P), X);  // the fan is active with its curve
        // A fan whose type was cleared has no curve: it can be chosen again.
        doc->Sauger.csTyp.m_cs.clear();
        EXPECT_EQ(Pruefe().Allgemein(COpti_M::SAUGER_P), 0);
    }
    // Draught below the pressure of the combustion-air supply fails as well.
    Neu({1, 2});
    Ergebnis().GetMatrix(CErgebnis_MF::kAlleVolllast).At(0, 0).Zuluft = 1.0;
    doc->Aufbau.Aufsatz.m_sW = 1;
    doc->Sauger.bDeaktiviert = 1;
    const COpti_M o = Pruefe();
    EXPECT_EQ(o.Allgemein(COpti_M::OPTIM_P), 0);
    EXPECT_EQ(o.Allgemein(COpti_M::AUFS_P), X);
    EXPECT_EQ(o.Allgemein(COpti_M::SAUGER_P), 0);
    // A cell of the maximum under-pressure states that keeps its limit offers nothing.
    Neu({1, 2});
    Fehler(1, 1, CErgebnis_MF::kUnterdruckVolllast);
    EXPECT_EQ(Pruefe().Allgemein(COpti_M::OPTIM_P), X);
    // One whose draught (12 Pa) exceeds its limit (10 Pa) fails the pressure verdict: another
    // cross-section may mend it; a fan with its curve is not offered again, one without is.
    for (int z : {CErgebnis_MF::kUnterdruckVolllast, CErgebnis_MF::kUnterdruckTeillast}) {
        SCOPED_TRACE(z);
        Neu({1, 2});
        mitKennlinie();
        CErgebnis_MF::Zelle& c = Ergebnis().GetMatrix(z).At(1, 1);
        c.MassenstromRef = c.Massenstrom = 0.02;
        c.DruckNotwendig = 10.0;
        c.Druck = 12.0;
        COpti_M o = Pruefe();
        EXPECT_EQ(o.Allgemein(COpti_M::OPTIM_P), 0);
        EXPECT_EQ(o.Allgemein(COpti_M::SAUGER_P), X);
        for (int n : {COpti_M::SANA_P, COpti_M::BAUWECH_P, COpti_M::AUFS_P}) EXPECT_EQ(o.Allgemein(n), X) << n;
        doc->Sauger.csTyp.m_cs.clear();
        EXPECT_EQ(Pruefe().Allgemein(COpti_M::SAUGER_P), 0);
    }
}

TEST_F(OptiM, PieceMeasuresAreOfferedForTheFailingHeatGenerator)
{
    struct Fall {
        const char* name;
        std::function<void(CVerb&)> setze;
        int nMatrix;
        int erwartet;
    };
    const Fall faelle[] = {
        {"insulated", [](CVerb&) {}, COpti_M::VERBISO_, X},
        {"poorly insulated", [](CVerb& v) { v.m_cwdWdw.m_dW = 0.119; }, COpti_M::VERBISO_, 0},
        {"insulation at the limit", [](CVerb& v) { v.m_cwdWdw.m_dW = 0.12; }, COpti_M::VERBISO_, X},
        // H / L = 1.0 / 2.5 = 0.4
        {"flat", [](CVerb& v) { v.m_cwdL.m_dW = 2.5; }, COpti_M::VHOEH_, 0},
        // H / L = 1.25 / 2.5 = 0.5
        {"steep enough", [](CVerb& v) { v.m_cwdL.m_dW = 2.5; v.m_cwdH.m_dW = 1.25; }, COpti_M::VHOEH_, X},
        // sized 0.14 m: |0.14 - 0.17| = 0.03 > 0.02
        {"too wide", [](CVerb& v) { v.m_cwdDh.m_dW = 0.17; }, COpti_M::VQUERAN_, 0},
        // |0.14 - 0.11| = 0.03
        {"too narrow", [](CVerb& v) { v.m_cwdDh.m_dW = 0.11; }, COpti_M::VQUERAN_, 0},
        // |0.14 - 0.15| = 0.01
        {"near the sized diameter", [](CVerb& v) { v.m_cwdDh.m_dW = 0.15; }, COpti_M::VQUERAN_, X},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neu({1, 2});
        for (auto& v : doc->VerbListe) f.setze(*v);  // every piece alike: only the failing one counts
        Fehler(2, 1);
        const COpti_M o = Pruefe();
        const std::string c = std::to_string(f.erwartet);
        EXPECT_EQ(Zellen(o, f.nMatrix), "1.1:-1 2.1:" + c + " 2.2:-1 ");
    }
}

TEST_F(OptiM, FailingGasApplianceOffersTheDamperToEveryGasApplianceWithoutOne)
{
    struct Fall {
        const char* name;
        int nBrennstoffFehler;  // fuel of the failing heat generator 2.1
        int nKlappe11;          // damper kind at the piece of 1.1
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"gas fails", kGas, 0, "1.1:0 2.1:0 2.2:0 "},
        {"damper present", kGas, 1, "1.1:-1 2.1:0 2.2:0 "},
        {"oil fails", kOel, 0, "1.1:-1 2.1:-1 2.2:-1 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neu({1, 2});
        Waerme(2, 1)->Brennstoff.m_sW = f.nBrennstoffFehler;
        Verb(1, 1)->m_Zeta.m_cwsKlappe.m_sW = f.nKlappe11;
        Fehler(2, 1);
        EXPECT_EQ(Zellen(Pruefe(), COpti_M::AKLAP_), f.erwartet);
    }
    // An oil appliance passing beside a failing gas appliance gets no damper.
    Neu({1, 2});
    Waerme(1, 1)->Brennstoff.m_sW = kOel;
    Fehler(2, 2);
    EXPECT_EQ(Zellen(Pruefe(), COpti_M::AKLAP_), "1.1:-1 2.1:0 2.2:0 ");
}

TEST_F(OptiM, TemperatureAndVelocityPages)
{
    Ergebnis().Abschnitte()[1].Tiob = 39.9;
    Ergebnis().Abschnitte()[1].Tg = 40.0;
    doc->Aufbau.Feucht.m_sW = 0;
    Verb(1, 1)->m_cwdWdw.m_dW = 0.1;
    doc->SchornListe[0]->m_cwdLaengeFrei.m_dW = 1.0;
    COpti_M o = Pruefe();
    EXPECT_EQ(o.Temperatur(COpti_M::SCHORNFUA_T), 0);
    EXPECT_EQ(o.Temperatur(COpti_M::VERBISO_T), 0);
    EXPECT_EQ(o.Temperatur(COpti_M::KALTFREI_T), 0);
    EXPECT_EQ(o.Temperatur(COpti_M::BAUWECH_T), 0);  // no shaft
    EXPECT_EQ(o.Temperatur(COpti_M::SANA_T), 0);
    for (int n = 0; n < COpti_M::kGeschwindigkeit; ++n) EXPECT_EQ(o.Geschwindigkeit(n), X);

    // A concentric piece is not insulated by this measure; the lower section outdoors does not count.
    Neu({1, 2});
    Ergebnis().Abschnitte()[0].Tiob = 10.0;
    Ergebnis().Abschnitte()[0].Tg = 40.0;
    Verb(1, 1)->m_cwdWdw.m_dW = 0.1;
    Verb(1, 1)->m_nArt = CRohr::ART_LAS;
    doc->SchornListe[1]->m_cwdLaengeFrei.m_dW = 1.0;
    doc->Aufbau.AnordnungCode.m_sW = 0x10000010;
    doc->SchornListe[0]->m_cwdWdw.m_dW = 0.7;
    o = Pruefe();
    for (int n = 0; n < COpti_M::kTemperatur; ++n) EXPECT_EQ(o.Temperatur(n), X) << n;

    // Velocity below the minimum.
    Neu({1, 2});
    Ergebnis().Abschnitte()[2].Wm = 0.4;
    Ergebnis().Abschnitte()[2].Wmin = 0.5;
    doc->Sauger.bDeaktiviert = 1;
    doc->SchornListe[0]->m_cwdRauhigkeit.m_dW = 0.002;
    o = Pruefe();
    for (int n = 0; n < COpti_M::kGeschwindigkeit; ++n) EXPECT_EQ(o.Geschwindigkeit(n), 0) << n;
    for (int n = 0; n < COpti_M::kTemperatur; ++n) EXPECT_EQ(o.Temperatur(n), X) << n;
}

// The sheet shows a page for a condition only where the result fails it, and names the page for
// whether it fails: the pressure and temperature verdicts of the proof page, the velocity where a
// section stays below its minimum. Page P, the sheet's first page with the heat-generator picker,
// stays, and without a pressure failure says the pressure condition is met.
TEST_F(OptiM, PagesFollowTheConditionsThatFail)
{
    struct Fall {
        const char* name;
        std::function<void()> aendere;
        std::vector<bool> verletzt;  // P, T, W
        std::vector<int> seiten;
        std::vector<std::string> titel;
    };
    const Fall faelle[] = {
        {"nothing fails", [] {}, {false, false, false}, {0}, {"Druckbedingung erfüllt"}},
        {"a flow short of its need", [this] { Fehler(2, 2); }, {true, false, false}, {0},
         {"Druckbedingung nicht erfüllt"}},
        {"the temperature", [this] {
             Ergebnis().Abschnitte()[1].Tiob = 39.9;
             Ergebnis().Abschnitte()[1].Tg = 40.0;
         }, {false, true, false}, {0, 1}, {"Druckbedingung erfüllt", "Temperaturbedingung nicht erfüllt"}},
        {"the velocity", [this] {
             Ergebnis().Abschnitte()[2].Wm = 0.4;
             Ergebnis().Abschnitte()[2].Wmin = 0.5;
         }, {false, false, true}, {0, 2}, {"Druckbedingung erfüllt", "min. Abgasgeschwindigkeit nicht erfüllt"}},
        {"pressure and temperature", [this] {
             Fehler(1, 1, CErgebnis_MF::kAlleVolllast);
             Ergebnis().Abschnitte()[0].Tiob = 10.0;
             Ergebnis().Abschnitte()[0].Tg = 40.0;
         }, {true, true, false}, {0, 1}, {"Druckbedingung nicht erfüllt", "Temperaturbedingung nicht erfüllt"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neu({1, 2});
        f.aendere();
        const COpti_M o = Pruefe();
        std::vector<bool> verletzt;
        for (int n = 0; n < COpti_M::kSeiten; ++n) verletzt.push_back(o.IsVerletzt(n));
        EXPECT_EQ(verletzt, f.verletzt);
        EXPECT_EQ(o.Seiten(), f.seiten);
        std::vector<std::string> titel;
        for (int n : o.Seiten()) titel.push_back(COpti_M::SeitenTitel(n, o.IsVerletzt(n)));
        EXPECT_EQ(titel, f.titel);
        // A copy for the sheet keeps the verdicts; a choice made on it is what differs.
        COpti_M kopie;
        kopie = o;
        EXPECT_EQ(kopie.Seiten(), f.seiten);
    }
    // A page offering a measure is shown whatever its verdict says (an engine filled by hand).
    COpti_M o;
    o.Geschwindigkeit(COpti_M::OPTIM_W) = COpti::kAngeboten;
    EXPECT_EQ(o.Seiten(), (std::vector<int>{0, 2}));
}

TEST_F(OptiM, ApplyingAnySetResetsTheConnectingPieceGroups)
{
    CAufBauE& A = doc->Aufbau;
    A.GruppeVerb.Zelle(0, 0).m_sW = 2;
    A.GruppeVerb.Zelle(1, 0).m_sW = 2;
    A.GruppeVerb.Zelle(1, 1).m_sW = 3;
    doc->CreateAufbauMF();
    ASSERT_EQ(Verb(2, 1)->m_nGruppe, 2);
    COpti_M o = Pruefe();
    o.FuehreMassnahmenAus();
    for (auto [b, p] : {std::pair{1, 1}, {2, 1}, {2, 2}}) {
        EXPECT_EQ(A.GruppeVerb.Zelle(b - 1, p - 1).m_sW, 0) << b << "." << p;
        EXPECT_EQ(Verb(b, p)->m_nGruppe, 0) << b << "." << p;
    }
}

TEST_F(OptiM, ChosenPieceMeasuresChangeOnlyTheirPiece)
{
    Verb(2, 1)->m_cwdL.m_dW = 2.5;
    Verb(2, 2)->m_cwdL.m_dW = 2.5;
    Verb(2, 2)->m_cwdDh.m_dW = 0.2;
    Waerme(2, 2)->M.m_dW = 0.1;
    Fehler(2, 1);
    Fehler(2, 2);
    COpti_M o = Pruefe();
    ASSERT_EQ(o.Zelle(COpti_M::VHOEH_, 2, 1), 0);
    o.Zellen(COpti_M::VHOEH_).At(1, 0) = COpti::kGewaehlt;
    o.Zellen(COpti_M::VQUERAN_).At(1, 1) = COpti::kGewaehlt;
    o.FuehreMassnahmenAus();
    // H = 0.5 L = 0.5 * 2.5 = 1.25 m
    EXPECT_DOUBLE_EQ(Verb(2, 1)->m_cwdH.m_dW, 1.25);
    EXPECT_DOUBLE_EQ(Verb(2, 2)->m_cwdH.m_dW, 1.0);
    // The piece of 2.2 is sized round for its 0.1 kg/s: A = 0.24 * 0.1^0.7 = 0.047886 m²,
    // d = sqrt(4 A / pi) = 0.246923 m (no size table to snap to); the one of 2.1 keeps its 0.14 m.
    EXPECT_EQ(Verb(2, 2)->m_cwsQForm.m_sW, 0);
    EXPECT_NEAR(Verb(2, 2)->m_cwdDh.m_dW, 0.246923, 1e-6);
    EXPECT_EQ(Verb(2, 1)->m_cwdDh.m_dW, 0.14);
}

TEST_F(OptiM, MatricesFollowTheDocumentsOccupancyTable)
{
    // Seven floors and six positions: more than the program's default table of five.
    Neu({1, 1, 1, 1, 1, 1, 6}, 7, 6);
    Fehler(7, 6);
    const COpti_M o = Pruefe();
    EXPECT_EQ(o.Zellen(COpti_M::AKLAP_).Zeilen(), 7);
    EXPECT_EQ(o.Zellen(COpti_M::AKLAP_).Spalten(), 6);
    EXPECT_EQ(o.Zelle(COpti_M::AKLAP_, 7, 6), 0);
    EXPECT_EQ(o.Zelle(COpti_M::AKLAP_, 7, 5), 0);
    EXPECT_EQ(o.Allgemein(COpti_M::OPTIM_P), 0);

    // A copy takes the size; comparison sees every cell.
    COpti_M kopie;
    kopie = o;
    EXPECT_EQ(kopie, o);
    EXPECT_EQ(kopie.GetDokument(), doc.get());
    kopie.Zellen(COpti_M::AKLAP_).At(6, 5) = COpti::kGewaehlt;
    EXPECT_NE(kopie, o);
    kopie.Zuruecksetzen();
    EXPECT_EQ(kopie.Zelle(COpti_M::AKLAP_, 7, 6), X);
    EXPECT_EQ(kopie.Allgemein(COpti_M::OPTIM_P), X);
}

TEST_F(OptiM, ResultTextRenewsTheEngineOfTheOccupancyKind)
{
    Fehler(1, 1);
    doc->GetErgebnisInfo([](int) { return std::string(); });
    ASSERT_TRUE(doc->OptiM);
    EXPECT_FALSE(doc->OptiE);
    EXPECT_EQ(doc->OptiM->GetDokument(), doc.get());
    EXPECT_EQ(doc->OptiM->Allgemein(COpti_M::OPTIM_P), 0);
}

TEST_F(OptiM, RenovationSizesTheLinerForAllHeatGeneratorsTogether)
{
    doc->Aufbau.Variante.m_cs = "V1";
    for (auto& s : doc->SchornListe) {
        s->m_cwsQForm.m_sW = 0;
        s->m_cwdDh.m_dW = 0.3;
        s->m_nStatus = CISCBase::STATUS_GUELTIG;
    }
    Fehler(1, 1);
    COpti_M o = Pruefe();
    ASSERT_EQ(o.Allgemein(COpti_M::SANA_P), 0);
    o.Allgemein(COpti_M::SANA_P) = COpti::kGewaehlt;
    o.FuehreMassnahmenAus();

    EXPECT_EQ(doc->Aufbau.AnordnungCode.m_sW, 0x10000110);
    EXPECT_EQ(doc->Aufbau.Variante.m_cs, "");
    // Three heat generators of 0.02 kg/s: m = 0.06 kg/s, 0.06^0.7 = 0.139542,
    // A = 0.24 * 0.139542 = 0.033490 m², d = sqrt(4 A / pi) = 0.206497 m (no size table to snap to).
    ASSERT_EQ(doc->SchornListe.size(), 2u);
    for (const auto& s : doc->SchornListe) {
        EXPECT_NEAR(s->m_cwdDh.m_dW, 0.206497, 1e-6);
        EXPECT_EQ(s->m_cwdDhSchacht.m_dW, 0.3);
        EXPECT_EQ(s->m_nArt, CRohr::ART_SCHACHT);
    }
}

TEST_F(OptiM, TopPieceMeasureAddsTheTopPiece)
{
    brn::AppIni().WriteString("Aufsatz", "Höhe", "0.8");
    Fehler(2, 2);
    COpti_M o = Pruefe();
    ASSERT_EQ(o.Allgemein(COpti_M::AUFS_P), 0);
    o.Allgemein(COpti_M::AUFS_P) = COpti::kGewaehlt;
    o.FuehreMassnahmenAus();
    EXPECT_EQ(doc->Aufbau.Aufsatz.m_sW, 1);
    ASSERT_FALSE(doc->SchornListe.empty());
    const CSchorn& oben = *doc->SchornListe.front();
    EXPECT_EQ(oben.m_bAufsatz, 1);
    EXPECT_EQ(oben.m_cwdL.m_dW, 0.8);
    EXPECT_EQ(oben.m_cwdH.m_dW, 0.8);
}

TEST_F(OptiM, SheetChoiceChangesTheDocumentAndStartsTheCalculation)
{
    struct Fall {
        const char* name;
        std::function<void(COpti_M&)> waehle;
        std::vector<int> befehle;
    };
    const Fall faelle[] = {
        {"unchanged", [](COpti_M&) {}, {}},
        {"optimisation of the pressure page", [](COpti_M& o) { o.Allgemein(COpti_M::OPTIM_P) = COpti::kGewaehlt; },
         {40014}},
        {"optimisation of the velocity page",
         [](COpti_M& o) { o.Geschwindigkeit(COpti_M::OPTIM_W) = COpti::kGewaehlt; }, {40014}},
        {"a piece measure", [](COpti_M& o) { o.Zellen(COpti_M::VHOEH_).At(1, 0) = COpti::kGewaehlt; }, {40005}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Neu({1, 2});
        Verb(2, 1)->m_cwdL.m_dW = 2.5;
        Fehler(2, 1);
        doc->ErgebnisGueltig = 1;
        doc->OptiM = std::make_unique<COpti_M>(doc->Aufbau);
        doc->OptiM->PruefeMassnahmen(*doc);
        COpti_M kopie;
        kopie = *doc->OptiM;
        f.waehle(kopie);
        const auto folge = doc->UebernehmeMassnahmen(kopie);
        EXPECT_EQ(folge.befehle, f.befehle);
        EXPECT_EQ(doc->ErgebnisGueltig, f.befehle.empty() ? 1 : 0);
        // H = 0.5 L = 1.25 m only where the height measure was chosen.
        EXPECT_DOUBLE_EQ(Verb(2, 1)->m_cwdH.m_dW, f.befehle == std::vector<int>{40005} ? 1.25 : 1.0);
    }
}
