// The share of the roof section in the open, while it is the program's proposal (the whole section,
// the coldest gas), enters each condition on that condition's safe side: the temperature condition
// and the required draught with the proposal, the limit of the under-pressure with none in the open
// (the warmest gas, the most draught). The same chimney with the share typed gives the numbers to
// hold it against: typed 0 the limit, typed 100 % the rest.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "EinzelbelegungUmgebung.h"
#include "calculation/CErgebnis_MF.h"
#include "calculation/CSKopfFunktionsnachweis.h"
#include "elements/sections/RohrDach.h"
#include "kernel/CRechnen.h"
#include "platform/StringTable.h"

namespace {

namespace fs = std::filesystem;

fs::path BeispielOrdner() { return fs::path(BRN_FIXTURES) / ".." / ".." / "data" / "examples"; }

// How the share of the roof section in the open is given: left to the proposal, 0 typed, or the
// proposal's own value typed.
enum class Anteil { Vorschlag, Null, VorschlagGetippt };

// What a run gives: the margin of the limit, the verdict on it, the margin of the required
// draught and the inner wall temperature at the outlet of the judged full-load state, and the
// draught the roof section gives in the limit's state (P_H − P_E of its record there).
struct Lauf {
    double dGrenze = 0.0;
    bool bGrenzeEingehalten = false;
    double dDruck = 0.0;
    double dTiob = 0.0;
    double dDachZugGrenze = 0.0;
    double dAnteilVorher = 0.0;
    double dAnteilDanach = 0.0;
    short nStatusDanach = WS_EINGABE;
    std::string html;
};

class DachanteilGrenze : public EinzelbelegungTest {
protected:
    void SetUp() override
    {
        EinzelbelegungTest::SetUp();
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        brn::ProgramState().m_decimal = ",";
    }
    std::unique_ptr<CBrantelDoc> Oeffne(const char* datei)
    {
        const fs::path kopie = m_ordner->Path() / datei;
        fs::copy_file(BeispielOrdner() / datei, kopie, fs::copy_options::overwrite_existing);
        auto doc = std::make_unique<CBrantelDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(kopie));
        doc->SetView(&m_view);
        return doc;
    }
    static CSchorn& Dach(CBrantelDoc& doc)
    {
        for (auto& s : doc.SchornListe)
            if (brn::dach::IstDachAbschnitt(*s)) return *s;
        ADD_FAILURE() << "no roof section";
        return *doc.SchornListe.front();
    }
    // The share as the page gives it: typed (and the zones shared out as typing does), or left.
    static void GibAnteil(CBrantelDoc& doc, Anteil a)
    {
        CSchorn& s = Dach(doc);
        ASSERT_EQ(doc.Aufbau.Lage.m_sW, 0) << "the chimney stands inside the building";
        // The program's proposal of today, as F3 gives it: a sample may hold another one, or a
        // typed share.
        s.SetVorschlag(&s.m_cwdAnteilFrei);
        doc.SetModifiedFlag(true);
        ASSERT_TRUE(brn::dach::IstDachanteilVorschlag(s));
        if (a == Anteil::Vorschlag) return;
        s.m_bMantelLaenge = 0;
        if (a == Anteil::Null) s.m_cwdAnteilFrei.m_dW = 0.0;
        s.WertGeaendert(&s.m_cwdAnteilFrei);
        doc.SetModifiedFlag(true);
    }
    void Rechne(CBrantelDoc& doc)
    {
        m_meldungen.m_entries.clear();
        doc.OnBerechnung();
        // Mixed burners are asked about and answered "Ja"; nothing else is said.
        for (const auto& m : m_meldungen.m_entries)
            if (m.text != brn::LoadString(1065)) ADD_FAILURE() << m.text;
        ASSERT_EQ(doc.ErgebnisGueltig, 1);
    }
    static void Seite(CBrantelDoc& doc, Lauf& l)
    {
        CSchorn& s = Dach(doc);
        l.dAnteilDanach = s.m_cwdAnteilFrei.m_dW;
        l.nStatusDanach = s.m_cwdAnteilFrei.m_nStatus;
        doc.SKopf.WriteErgebnisHtml(l.html);
    }

    // Holzofen-Mauerwerk: one chimney section, the roof section itself, the limit on the stove. The
// sample types its share in the open; the planner gives it back to the proposal.
    Lauf Einzel(Anteil a, double dPfMax)
    {
        Lauf l;
        auto doc = Oeffne("Holzofen-Mauerwerk.bn1");
        CWaerme& w = *doc->WaermeListe.front();
        w.MitPfMax.m_sW = 1;
        w.PfMax.m_dW = dPfMax;
        GibAnteil(*doc, a);
        l.dAnteilVorher = Dach(*doc).m_cwdAnteilFrei.m_dW;
        Rechne(*doc);
        const CSKopf& k = doc->SKopf;
        const int h = k.FindHauptErgebnis();
        const int v = k.FindErgebnis(BF_VOLLLAST | BF_TL3);
        EXPECT_GE(h, 0);
        EXPECT_GE(v, 0);
        if (h < 0 || v < 0) return l;
        const CErgebnis& haupt = *k.aErgebnisse[static_cast<std::size_t>(h)];
        const CErgebnis& variante = *k.aErgebnisse[static_cast<std::size_t>(v)];
        l.dGrenze = variante.MaxUnterdruckReserve();
        // The verdict reads the margin folded into the judged record: the same number.
        EXPECT_DOUBLE_EQ(haupt.VariantenReserve(), l.dGrenze);
        l.bGrenzeEingehalten = haupt.IsErfuellt(CErgebnis::kMaxUnterdruck);
        l.dDruck = haupt.DruckReserve();
        l.dTiob = haupt.Tiob;
        EXPECT_TRUE(Dach(*doc).GetRechnenWert(false, v, 8, l.dDachZugGrenze));
        Seite(*doc, l);
        return l;
    }

    // Mehrfach-2-Geschosse: the limit on 1.1, judged with all in operation.
    Lauf Mehrfach(Anteil a, double dPfMax)
    {
        Lauf l;
        auto doc = Oeffne("Mehrfach-2-Geschosse.bn3");
        for (auto& w : doc->WaermeListe) {
            const bool b11 = w->m_nBelegung == 1 && w->m_nPosition == 1;
            w->MitPfMax.m_sW = b11 ? 1 : 0;
            w->PfMax.m_dW = dPfMax;
        }
        GibAnteil(*doc, a);
        l.dAnteilVorher = Dach(*doc).m_cwdAnteilFrei.m_dW;
        Rechne(*doc);
        const CErgebnis_MF& e = *doc->SKopf.pErgebnisMF;
        const int sp = doc->SKopf.nSpalte[CSKopf::SP_UNTERDRUCK_VOLLLAST];
        EXPECT_GE(sp, 0);
        const CErgebnis_MF::Zelle& c = e.GetMatrix(CErgebnis_MF::kUnterdruckVolllast).At(0, 0);
        l.dGrenze = e.MaxUnterdruckReserve(c);
        l.bGrenzeEingehalten = e.IsGrenzeEingehalten(c);
        const CErgebnis_MF::Zelle& alle = e.GetMatrix(CErgebnis_MF::kAlleVolllast).At(0, 0);
        l.dDruck = alle.Druck;
        l.dTiob = Dach(*doc).GetTiob(doc->SKopf.nSpalte[CSKopf::SP_TEMPERATUR]);
        EXPECT_TRUE(Dach(*doc).GetRechnenWert(false, sp, 8, l.dDachZugGrenze));
        Seite(*doc, l);
        return l;
    }
};

// A limit's margin shrinks as the draught grows: with none in the open the gas is warmest. The
// proposal's limit is the one of the same chimney with 0 typed, to the hundredth shown; its
// required draught and temperature condition are those of the same share typed.
void PruefeBeideSeiten(const Lauf& vorschlag, const Lauf& null, const Lauf& ganz)
{
    EXPECT_LT(null.dGrenze, ganz.dGrenze) << "none in the open leaves the least margin";
    EXPECT_GT(null.dDachZugGrenze, ganz.dDachZugGrenze) << "none in the open draws more";

    EXPECT_NEAR(vorschlag.dGrenze, null.dGrenze, 0.005);
    EXPECT_EQ(vorschlag.bGrenzeEingehalten, null.bGrenzeEingehalten);
    EXPECT_NEAR(vorschlag.dDachZugGrenze, null.dDachZugGrenze, 1e-9);

    EXPECT_NEAR(vorschlag.dDruck, ganz.dDruck, 0.005);
    EXPECT_NEAR(vorschlag.dTiob, ganz.dTiob, 0.05);
    EXPECT_GT(null.dTiob, ganz.dTiob) << "the proposal is the cold side of the temperature condition";

    // The proposal stays a proposal after the run, and the page says how its limit was judged.
    EXPECT_EQ(vorschlag.nStatusDanach, WS_VORSCHLAG);
    EXPECT_DOUBLE_EQ(vorschlag.dAnteilDanach, vorschlag.dAnteilVorher);
    EXPECT_EQ(ganz.nStatusDanach, WS_EINGABE);
    const std::string satz = brn::LoadString(GrenzeOhneFreienTextId());
    EXPECT_NE(vorschlag.html.find(satz), std::string::npos);
    EXPECT_EQ(null.html.find(satz), std::string::npos);
    EXPECT_EQ(ganz.html.find(satz), std::string::npos);
}

}  // namespace

TEST_F(DachanteilGrenze, SingleOccupancyJudgesTheLimitWithNoneOfTheProposedShareInTheOpen)
{
    const double dPfMax = 37.0;
    const Lauf vorschlag = Einzel(Anteil::Vorschlag, dPfMax);
    const Lauf null = Einzel(Anteil::Null, dPfMax);
    const Lauf ganz = Einzel(Anteil::VorschlagGetippt, dPfMax);
    PruefeBeideSeiten(vorschlag, null, ganz);

    // A limit between the two margins: the proposal fails it as the chimney with 0 typed does,
    // where the proposal judged in the open would have passed it.
    const double dZwischen = dPfMax - (null.dGrenze + ganz.dGrenze) / 2.0;
    const Lauf knapp = Einzel(Anteil::Vorschlag, dZwischen);
    const Lauf knappGanz = Einzel(Anteil::VorschlagGetippt, dZwischen);
    EXPECT_FALSE(knapp.bGrenzeEingehalten);
    EXPECT_TRUE(knappGanz.bGrenzeEingehalten);
}

TEST_F(DachanteilGrenze, MultipleOccupancyJudgesTheLimitWithNoneOfTheProposedShareInTheOpen)
{
    // 24.78 Pa on 1.1: passed by 0.03 Pa with the proposal judged in the open, failed by 0.03 Pa
    // with 0 typed.
    const double dPfMax = 24.78;
    const Lauf vorschlag = Mehrfach(Anteil::Vorschlag, dPfMax);
    const Lauf null = Mehrfach(Anteil::Null, dPfMax);
    const Lauf ganz = Mehrfach(Anteil::VorschlagGetippt, dPfMax);
    PruefeBeideSeiten(vorschlag, null, ganz);
    EXPECT_DOUBLE_EQ(vorschlag.dAnteilVorher, 64.0);  // 100 % beside the roof's 36 % cold zone
    EXPECT_NEAR(ganz.dGrenze, 0.03, 0.015);
    EXPECT_TRUE(ganz.bGrenzeEingehalten);
    EXPECT_NEAR(null.dGrenze, -0.03, 0.015);
    EXPECT_FALSE(vorschlag.bGrenzeEingehalten);
}
