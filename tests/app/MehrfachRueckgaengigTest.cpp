// "&Rückgängig" on a multiple-occupancy project, through the program as main() wires it: the state
// brought back carries the values its calculation derived (operating mass flows, draught diverters,
// areas handed on between sections, exhaust-air valves' records), so that a save before the next
// run writes what the project held before the change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <QtGui/QAction>

#include "app/ProgrammTest.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CAbluftVentil.h"
#include "elements/fittings/CNebenLuft.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "resources/CommandIds.h"

namespace fs = std::filesystem;

namespace {

std::string Inhalt(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// What the run derives and the pages, the listing and the file show until the next run.
struct Rechenstand {
    std::vector<double> betriebsMassenstrom;  // per heat generator, kg/s
    std::vector<int> gruppe;                  // its draught diverter's size group
    std::vector<double> a1, a2;               // and coefficients
    std::vector<double> aNachfolger;          // per section: area handed on from downstream, m²
    std::vector<double> ventilDruck;          // per chimney section: loss of valve 1, Pa

    static Rechenstand Von(const CBrantelDoc& doc)
    {
        Rechenstand r;
        for (const auto& w : doc.WaermeListe) {
            r.betriebsMassenstrom.push_back(w->BetriebsMassenstrom.m_dW);
            r.gruppe.push_back(w->StroemSicherung.cwsGruppe.m_sW);
            r.a1.push_back(w->StroemSicherung.cwdA1.m_dW);
            r.a2.push_back(w->StroemSicherung.cwdA2.m_dW);
        }
        for (const auto& v : doc.VerbListe) r.aNachfolger.push_back(v->m_cwdANachfolger.m_dW);
        for (const auto& s : doc.SchornListe) {
            r.aNachfolger.push_back(s->m_cwdANachfolger.m_dW);
            r.ventilDruck.push_back(s->m_AbluftVentil.GetVentilDruck(0));
        }
        return r;
    }
    bool operator==(const Rechenstand&) const = default;
};

class MehrfachRueckgaengig : public brn::test::ProgrammTest {};

}  // namespace

// The sample with exhaust-air valves and gas appliances behind draught diverters: calculated and
// saved, a chimney section made 0.5 m longer and calculated, then undone and saved again. The file
// written after the undo is the file written before the change, and opened again it holds the
// derived values of that state: each appliance's operating mass flow, its diverter of size group 0
// with the table's a1 = 400 Pa s/kg and a2 = 120000 Pa (s/kg)², the areas the sections hand on and
// the valves' losses.
TEST_F(MehrfachRueckgaengig, UndoThenSaveWritesTheRestoredState)
{
    CBrantelDoc* doc = m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_tmp.Path(), "Mehrfach-Abluft-Sauger.bn3"));
    ASSERT_NE(doc, nullptr);
    Verarbeite();
    ASSERT_NE(doc->Mehrfachbelegung, 0);
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc->ErgebnisGueltig, 1);
    Befehl(brn::ID_FILE_SAVE);
    Verarbeite();
    const fs::path datei = doc->GetPathName();
    const std::string vorherDatei = Inhalt(datei);
    ASSERT_FALSE(vorherDatei.empty());
    const Rechenstand vorher = Rechenstand::Von(*doc);
    // The state is one the run derived, not the constructor's.
    ASSERT_FALSE(vorher.betriebsMassenstrom.empty());
    for (std::size_t i = 0; i < vorher.betriebsMassenstrom.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_GT(vorher.betriebsMassenstrom[i], 0.0);
        ASSERT_EQ(vorher.gruppe[i], 0);
        ASSERT_EQ(vorher.a1[i], 400.0);
        ASSERT_EQ(vorher.a2[i], 120000.0);
    }
    for (double a : vorher.aNachfolger) ASSERT_GT(a, 0.0);
    ASSERT_TRUE(std::any_of(vorher.ventilDruck.begin(), vorher.ventilDruck.end(), [](double p) { return p != 0.0; }));

    CSchorn& s = *doc->SchornListe.back();
    s.m_cwdL.m_dW += 0.5;
    s.WertGeaendert(&s.m_cwdL);
    doc->SetModifiedFlag(true);
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc->ErgebnisGueltig, 1);
    ASSERT_NE(Rechenstand::Von(*doc), vorher) << "the longer section changes the operating mass flows";

    Befehl(brn::ID_RUECKGAENGIG);
    Verarbeite();
    EXPECT_TRUE(Rechenstand::Von(*doc) == vorher);
    Befehl(brn::ID_FILE_SAVE);
    Verarbeite();
    EXPECT_TRUE(Inhalt(datei) == vorherDatei) << "the file after the undo differs from the one before the change";

    // Opened again from a copy, without a calculation.
    const fs::path kopie = m_tmp.Path() / "wieder.bn3";
    fs::copy_file(datei, kopie);
    CBrantelDoc* wieder = m_app->OpenDocumentFile(kopie);
    ASSERT_NE(wieder, nullptr);
    ASSERT_NE(wieder, doc);
    Verarbeite();
    const Rechenstand geladen = Rechenstand::Von(*wieder);
    EXPECT_EQ(geladen.betriebsMassenstrom, vorher.betriebsMassenstrom);
    EXPECT_EQ(geladen.gruppe, vorher.gruppe);
    EXPECT_EQ(geladen.a1, vorher.a1);
    EXPECT_EQ(geladen.a2, vorher.a2);
    EXPECT_EQ(geladen.aNachfolger, vorher.aNachfolger);
    EXPECT_EQ(geladen.ventilDruck, vorher.ventilDruck);
}

// The five-floor sample: the top chimney section 0.5 m longer, calculated and undone; then 1 m
// longer and calculated. The state undone does not come back over the new one: "Wiederherstellen"
// is disabled and does nothing, the save writes the new length, and the project opened again holds
// it. Undo still goes back to the sample as shipped.
TEST_F(MehrfachRueckgaengig, ACalculatedChangeAfterAnUndoIsNotThrownAway)
{
    CBrantelDoc* doc = m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_tmp.Path(), "Mehrfach-5-Geschosse.bn3"));
    ASSERT_NE(doc, nullptr);
    Verarbeite();
    ASSERT_NE(doc->Mehrfachbelegung, 0);
    // The command's state as the menu shows it when it opens.
    const auto aktiv = [&](int nBefehl) {
        QAction* a = brn::ui::Befehl(nBefehl);
        Rahmen().UpdateCommand(nBefehl, a);
        return a->isEnabled();
    };
    // An undo or redo builds the structure anew: the section is looked up after each.
    const auto oben = [&]() -> CSchorn& { return *doc->SchornListe.back(); };
    const double dGeliefert = oben().m_cwdL.m_dW;
    const auto verlaengere = [&](double dUm) {
        CSchorn& s = oben();
        s.m_cwdL.m_dW = dGeliefert + dUm;
        s.WertGeaendert(&s.m_cwdL);
        doc->SetModifiedFlag(true);
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        ASSERT_EQ(doc->ErgebnisGueltig, 1);
    };
    verlaengere(0.5);
    ASSERT_TRUE(aktiv(brn::ID_RUECKGAENGIG));
    Befehl(brn::ID_RUECKGAENGIG);
    Verarbeite();
    ASSERT_EQ(oben().m_cwdL.m_dW, dGeliefert);
    ASSERT_TRUE(aktiv(brn::ID_WIEDERHERSTELLEN));

    verlaengere(1.0);
    EXPECT_FALSE(aktiv(brn::ID_WIEDERHERSTELLEN));
    Befehl(brn::ID_WIEDERHERSTELLEN);
    Verarbeite();
    EXPECT_EQ(oben().m_cwdL.m_dW, dGeliefert + 1.0);
    Befehl(brn::ID_FILE_SAVE);
    Verarbeite();
    ASSERT_FALSE(doc->IsModified());
    const fs::path kopie = m_tmp.Path() / "wieder.bn3";
    fs::copy_file(doc->GetPathName(), kopie);

    ASSERT_TRUE(aktiv(brn::ID_RUECKGAENGIG));
    Befehl(brn::ID_RUECKGAENGIG);
    Verarbeite();
    EXPECT_EQ(oben().m_cwdL.m_dW, dGeliefert);

    CBrantelDoc* wieder = m_app->OpenDocumentFile(kopie);
    ASSERT_NE(wieder, nullptr);
    ASSERT_NE(wieder, doc);
    Verarbeite();
    EXPECT_EQ(wieder->SchornListe.back()->m_cwdL.m_dW, dGeliefert + 1.0);
}
