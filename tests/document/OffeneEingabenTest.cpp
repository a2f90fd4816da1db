// The check before a run names everything still open at once, in the order of the element tree, and
// the command "Unveränderte Seiten bestätigen" confirms what only waits for its confirmation.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BeispielDokumentTest.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "platform/StringTable.h"

namespace {

constexpr int kBefehlWaerme = 32771;
constexpr int kBefehlVerb = 32780;
constexpr const char* kEingabe = "Eingabe fehlerhaft oder unvollständig.";
const std::string kWartet = "Alle Werte dieser Seite sind eingegeben, aber noch nicht bestätigt";
const std::string kBauart = "Die Anordnung hat sich geändert: bitte die Bauart wählen";
const std::string kDruckart = "Die Betriebsart hat sich geändert (Unterdruck/Überdruck): der Druck dieser Feuerstätte";

// A view that opens the place of a fault itself.
class COeffnendeAnsicht : public brn::CHeadlessView {
public:
    bool ZeigeEingabeFehler(const brn::EingabeFehlerOrt& ort) override
    {
        m_orte.push_back(ort);
        return true;
    }
    std::vector<brn::EingabeFehlerOrt> m_orte;
};

class OffeneEingaben : public BeispielDokumentTest {
protected:
    std::string Beispiel() const override { return "Mehrfach-2-Geschosse.bn3"; }

    // The items of the element tree whose object is one of these, in the tree's order.
    std::vector<std::string> InBaumOrdnung(const std::vector<CISCBase*>& objekte) const
    {
        std::vector<std::string> namen;
        for (const CMaskenItem& item : m_doc->FillElementBaum())
            for (const CISCBase* p : objekte)
                if (item.pObjekt == p) namen.push_back(item.csText);
        return namen;
    }

    // Breaks the first and the last heat generator, the last connecting piece and the first chimney
    // section, each by a value its page would refuse; answers them as the check meets them.
    std::vector<CISCBase*> VierOffene()
    {
        CBrantelDoc& doc = *m_doc;
        EXPECT_GE(doc.WaermeListe.size(), 2u);
        EXPECT_GE(doc.VerbListe.size(), 1u);
        EXPECT_GE(doc.SchornListe.size(), 1u);
        CWaerme& w1 = *doc.WaermeListe.front();
        CWaerme& w2 = *doc.WaermeListe.back();
        CVerb& v = *doc.VerbListe.back();
        CSchorn& s = *doc.SchornListe.front();
        w1.M.m_dW = 0.0;  // no flue-gas mass flow
        w2.M.m_dW = 0.0;
        v.m_cwdL.m_dW = 0.0;  // no length
        s.m_cwdL.m_dW = 0.0;
        for (CISCBase* p : std::vector<CISCBase*>{&w1, &w2, &v, &s}) p->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
        return {&w2, &w1, &v, &s};
    }
};

std::size_t Stelle(const std::string& text, const std::string& teil)
{
    return text.find(teil);
}

}  // namespace

// One refusal: the message names every open element, in the order of the tree (the heat generators
// from the first, not from the last as the check meets them), and the command that follows opens
// the first of them.
TEST_F(OffeneEingaben, OneMessageNamesEveryOpenElementInTreeOrder)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    brn::ProgramState().m_view = nullptr;
    const std::vector<CISCBase*> offen = VierOffene();
    const std::vector<std::string> namen = InBaumOrdnung(offen);
    ASSERT_EQ(namen.size(), 4u) << "each broken object is an item of the tree";
    std::vector<std::string> pruefOrdnung;
    for (CISCBase* p : offen) pruefOrdnung.push_back(InBaumOrdnung({p}).front());
    ASSERT_NE(namen, pruefOrdnung) << "the sample tells the tree's order from the check's";

    const auto folge = doc.OnBerechnung();
    ASSERT_EQ(Texte().size(), 1u) << "one refusal";
    const std::string text = Texte().front();
    EXPECT_EQ(text.rfind(kEingabe, 0), 0u) << text;
    std::size_t nVorher = 0;
    for (const std::string& name : namen) {
        const std::size_t n = Stelle(text, name);
        ASSERT_NE(n, std::string::npos) << name << " missing in\n" << text;
        EXPECT_GT(n, nVorher) << name << " out of the tree's order in\n" << text;
        nVorher = n;
    }
    // The first of the four in the tree is the heat generator of the lowest floor, the last of the
    // list the check starts from: its page opens.
    CWaerme& unten = *doc.WaermeListe.back();
    EXPECT_EQ(namen.front(), InBaumOrdnung({&unten}).front());
    EXPECT_EQ(folge.befehle, std::vector<int>{kBefehlWaerme});
    EXPECT_EQ(doc.AktWaerme, static_cast<int>(doc.WaermeListe.size()) - 1);
    EXPECT_EQ(unten.m_nStatus, CISCBase::STATUS_FEHLERHAFT) << "the refusal changes nothing";
}

// A view that opens the place gets the first fault with the others behind it, each object with its
// command and its field, in the tree's order; the first one's rule is the one FindeEingabeFehler
// names. Several broken rules of one object are all listed.
TEST_F(OffeneEingaben, TheViewGetsTheFirstFaultAndTheRestInOrder)
{
    COeffnendeAnsicht ansicht;
    CBrantelDoc& doc = *m_doc;
    doc.SetView(&ansicht);
    const std::vector<CISCBase*> offen = VierOffene();
    CVerb& v = *doc.VerbListe.back();
    v.m_cwdDh.m_dW = 0.0;  // and no diameter

    const auto folge = doc.OnBerechnung();
    EXPECT_TRUE(folge.befehle.empty());
    EXPECT_TRUE(Texte().empty()) << "the view tells the user";
    ASSERT_EQ(ansicht.m_orte.size(), 1u);
    const brn::EingabeFehlerOrt& ort = ansicht.m_orte.front();
    CWaerme& unten = *doc.WaermeListe.back();  // the first of them in the tree
    const brn::EingabeFehlerOrt erwartet = doc.FindeEingabeFehler(unten, kBefehlWaerme);
    EXPECT_EQ(ort.pObjekt, &unten);
    EXPECT_EQ(ort.nControlId, erwartet.nControlId);
    EXPECT_EQ(ort.strRegel, erwartet.strRegel);

    std::vector<std::string> namen{ort.strElement};
    int nRegelnVerb = 0;
    for (const brn::EingabeFehlerOrt& w : ort.weitere) {
        EXPECT_TRUE(w.weitere.empty());
        if (namen.back() != w.strElement) namen.push_back(w.strElement);
        if (w.pObjekt == &v) {
            EXPECT_EQ(w.nBefehl, kBefehlVerb);
            ++nRegelnVerb;
        }
    }
    EXPECT_EQ(namen, InBaumOrdnung(offen));
    EXPECT_EQ(nRegelnVerb, 2) << "the piece's length and its diameter";
    EXPECT_EQ(doc.EingabeFehlerListe().size(), ort.weitere.size() + 1) << "the same list";
}

// In the external-request mode nothing opens and the check's silence stays as it was, but a
// heat generator's refusal is said in every mode: then with the whole list.
TEST_F(OffeneEingaben, TheExternalRequestHearsTheWholeListWhereItHearsAny)
{
    COeffnendeAnsicht ansicht;
    CBrantelDoc& doc = *m_doc;
    doc.SetView(&ansicht);
    brn::ProgramState().m_anfrage = true;
    std::vector<double> massenstrom;
    for (auto& w : doc.WaermeListe) massenstrom.push_back(w->M.m_dW);
    const std::vector<CISCBase*> offen = VierOffene();
    const std::vector<std::string> namen = InBaumOrdnung(offen);

    auto folge = doc.OnBerechnung();
    EXPECT_TRUE(ansicht.m_orte.empty());
    EXPECT_EQ(folge.befehle, std::vector<int>{kBefehlWaerme});
    ASSERT_EQ(Texte().size(), 1u);
    for (const std::string& name : namen) EXPECT_NE(Stelle(Texte().front(), name), std::string::npos) << name;

    // Only the sections open: silent, as a section's refusal always was here.
    m_meldungen.m_entries.clear();
    for (std::size_t i = 0; i < doc.WaermeListe.size(); ++i) {
        doc.WaermeListe[i]->M.m_dW = massenstrom[i];
        doc.WaermeListe[i]->m_nStatus = CISCBase::STATUS_GUELTIG;
    }
    CISCBase* pVerb = offen[2];
    const std::vector<std::string> abschnitte = InBaumOrdnung({pVerb, offen[3]});
    ASSERT_EQ(abschnitte.size(), 2u);
    folge = doc.OnBerechnung();
    EXPECT_EQ(folge.befehle, std::vector<int>{abschnitte.front() == InBaumOrdnung({pVerb}).front() ? kBefehlVerb : 32785});
    EXPECT_TRUE(Texte().empty());
}

TEST(EingabeFehlerMeldung, ListsTheFurtherFaultsSharingWhatTheyShare)
{
    const auto ort = [](const char* element, const char* regel) {
        brn::EingabeFehlerOrt o;
        o.strElement = element;
        o.strRegel = regel;
        return o;
    };
    brn::EingabeFehlerOrt erster = ort("Feuerstätte (1.1)", "Abgasmassenstrom fehlt");
    erster.weitere = {ort("Feuerstätte (1.1)", "Temperatur fehlt"), ort("Verbindungsstück 1.1", "Länge fehlt"),
                      ort("Verbindungsstück 1.1", "Höhe fehlt"), ort("Abschnitt 1", "Bauart wählen"),
                      ort("Abschnitt 2", "Bauart wählen"), ort("Abschnitt 3", "Bauart wählen")};
    EXPECT_EQ(CBrantelDoc::EingabeFehlerMeldung(erster, "Abgaswerte", "Abgasmassenstrom"),
              std::string(kEingabe) +
                  "\nFeuerstätte (1.1), Seite „Abgaswerte“, Feld „Abgasmassenstrom“:\nAbgasmassenstrom fehlt"
                  "\n\nEbenso noch offen:"
                  "\nFeuerstätte (1.1):\nTemperatur fehlt"
                  "\nVerbindungsstück 1.1:\nLänge fehlt\nHöhe fehlt"
                  "\nAbschnitt 1, Abschnitt 2, Abschnitt 3:\nBauart wählen");

    // Floors alternate between a page to confirm and a construction type to choose: each rule is
    // read once, with the elements it names in the tree's order; an element's own faults stay together.
    erster = ort("Feuerstätte (1.1)", "bestätigen");
    erster.weitere = {ort("Verbindungsstück (1.1)", "Bauart wählen"), ort("Feuerstätte (2.1)", "bestätigen"),
                      ort("Verbindungsstück (2.1)", "Bauart wählen"), ort("Feuerstätte (3.1)", "bestätigen"),
                      ort("Verbindungsstück (3.1)", "Länge fehlt"), ort("Verbindungsstück (3.1)", "Bauart wählen")};
    EXPECT_EQ(CBrantelDoc::EingabeFehlerMeldung(erster, {}, {}),
              std::string(kEingabe) +
                  "\nFeuerstätte (1.1):\nbestätigen"
                  "\n\nEbenso noch offen:"
                  "\nVerbindungsstück (1.1), Verbindungsstück (2.1):\nBauart wählen"
                  "\nFeuerstätte (2.1), Feuerstätte (3.1):\nbestätigen"
                  "\nVerbindungsstück (3.1):\nLänge fehlt\nBauart wählen");
}

// ---- "Unveränderte Seiten bestätigen"

class SeitenBestaetigen : public BeispielDokumentTest {
protected:
    std::string Beispiel() const override { return "Mehrfach-2-Geschosse.bn3"; }

    // Switches the operating mode (1 overpressure, 0 draught) as the layout page does it: the heat
    // generators wait for their confirmation, the sections for the planner's construction type.
    void Schalte(int nUeberdruck)
    {
        CAufBauE neu;
        neu = m_doc->Aufbau;
        ASSERT_NE(neu.Ueberdruck.m_sW, nUeberdruck);
        neu.Ueberdruck.m_sW = nUeberdruck;
        if (m_doc->Mehrfachbelegung != 0)
            m_doc->OnAufbauGeaendertMF(neu, 1);
        else
            m_doc->OnAufbauGeaendert(neu, 1, true);
        ASSERT_EQ(m_doc->Aufbau.Ueberdruck.m_sW, nUeberdruck);
    }
    // The text of the object's item in the element tree.
    std::string InBaumText(const CISCBase* p) const
    {
        for (const CMaskenItem& item : m_doc->FillElementBaum())
            if (item.pObjekt == p) return item.csText;
        return {};
    }
    std::vector<CRohr*> Abschnitte() const
    {
        std::vector<CRohr*> r;
        for (auto& v : m_doc->VerbListe) r.push_back(v.get());
        for (auto& s : m_doc->SchornListe) r.push_back(s.get());
        return r;
    }
    // The heat generators' pressures as their pages show them: the values a switch gave a new meaning.
    std::vector<const CWerte*> GeaenderteWerte() const
    {
        std::vector<const CWerte*> werte;
        for (const CBrantelDoc::DruckartWert& w : m_doc->DruckartGeaenderteWerte()) werte.push_back(w.pWert);
        return werte;
    }
};

class SeitenBestaetigenBeispiel : public SeitenBestaetigen, public ::testing::WithParamInterface<const char*> {
protected:
    std::string Beispiel() const override { return GetParam(); }
};

// From draught to overpressure, the draught each heat generator was given becomes the overpressure it
// delivers (the natural-draught boilers of the two floors would show "Überdruck 0 Pa"): the pressure
// changed its meaning, so nothing only waits. The command confirms nothing and names the heat
// generators with that reason, the sections with their construction type. Once the planner has
// looked at every page, the system calculates.
TEST_P(SeitenBestaetigenBeispiel, ASwitchToOverpressureLeavesTheHeatGeneratorsWaiting)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    brn::ProgramState().m_view = nullptr;
    Schalte(1);
    ASSERT_FALSE(doc.WaermeListe.empty());
    std::vector<const CWerte*> erwartet;
    for (auto& w : doc.WaermeListe) {
        ASSERT_EQ(w->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
        ASSERT_EQ(w->PwuFlag, 1) << "the page shows the overpressure";
        erwartet.push_back(&w->Pwu);
        if (w->Teillast.m_sW != 0) erwartet.push_back(&w->Pwu_TL);
        if (w->Einstellwert.m_sW != 0) erwartet.push_back(&w->Pwu_EW);
        if (w->MitPfMax.m_sW != 0) erwartet.push_back(&w->PfMax);
        if (w->MitPfMax.m_sW != 0 && w->Teillast.m_sW != 0) erwartet.push_back(&w->PfMax_TL);
    }
    EXPECT_EQ(GeaenderteWerte(), erwartet);
    for (CRohr* r : Abschnitte()) ASSERT_NE(r->m_nStatus, CISCBase::STATUS_GUELTIG);
    doc.SetModifiedFlag(false);
    m_meldungen.m_entries.clear();
    const std::size_t nSchritte = doc.UndoRedo.UndoStack.size();

    EXPECT_EQ(doc.OnSeitenBestaetigen(), 0);
    for (auto& w : doc.WaermeListe) EXPECT_EQ(w->m_nStatus, CISCBase::STATUS_FEHLERHAFT) << InBaumText(w.get());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.UndoRedo.UndoStack.size(), nSchritte) << "a step for nothing";
    ASSERT_EQ(Texte().size(), 1u);
    const std::string text = Texte().front();
    EXPECT_EQ(text.rfind("Keine Seite wartet nur auf ihre Bestätigung.", 0), 0u) << text;
    EXPECT_NE(Stelle(text, kDruckart), std::string::npos) << text;
    EXPECT_NE(Stelle(text, kBauart), std::string::npos) << text;
    for (auto& w : doc.WaermeListe) EXPECT_NE(Stelle(text, InBaumText(w.get())), std::string::npos) << text;

    // The refusal opens a heat generator's page on its pressure.
    for (const brn::EingabeFehlerOrt& o : doc.EingabeFehlerListe())
        if (dynamic_cast<CWaerme*>(o.pObjekt)) {
            EXPECT_EQ(o.nControlId, static_cast<CWaerme*>(o.pObjekt)->Pwu.m_nID) << o.strElement;
            EXPECT_EQ(o.strRegel.rfind(kDruckart, 0), 0u) << o.strRegel;
        }

    // The planner has looked at every page and confirmed it with "Weiter".
    for (auto& w : doc.WaermeListe) w->m_nStatus = CISCBase::STATUS_GUELTIG;
    for (CRohr* r : Abschnitte()) r->m_nStatus = CISCBase::STATUS_GUELTIG;
    EXPECT_TRUE(GeaenderteWerte().empty());
    m_meldungen.m_entries.clear();
    doc.OnBerechnung();
    EXPECT_EQ(doc.ErgebnisGueltig, 1) << (Texte().empty() ? "" : Texte().front());
    EXPECT_TRUE(doc.EingabeFehlerListe().empty());
}

// Switched there and back, every pressure means what it meant when it was given: the heat generators
// only wait and are confirmed at once; the sections keep their question and are named as what
// remains.
TEST_P(SeitenBestaetigenBeispiel, ASwitchThereAndBackConfirmsWhatOnlyWaits)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    brn::ProgramState().m_view = nullptr;
    Schalte(1);
    Schalte(0);
    EXPECT_TRUE(GeaenderteWerte().empty());
    for (auto& w : doc.WaermeListe) ASSERT_EQ(w->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    doc.SetModifiedFlag(false);
    m_meldungen.m_entries.clear();

    EXPECT_EQ(doc.OnSeitenBestaetigen(), static_cast<int>(doc.WaermeListe.size()));
    for (auto& w : doc.WaermeListe) EXPECT_EQ(w->m_nStatus, CISCBase::STATUS_GUELTIG);
    for (CRohr* r : Abschnitte()) EXPECT_NE(r->m_nStatus, CISCBase::STATUS_GUELTIG) << r->GetText();
    EXPECT_TRUE(doc.IsModified());
    ASSERT_EQ(Texte().size(), 1u);
    const std::string text = Texte().front();
    EXPECT_EQ(text.rfind("Bestätigt", 0), 0u) << text;
    EXPECT_NE(Stelle(text, kBauart), std::string::npos) << text;
    EXPECT_EQ(Stelle(text, kWartet), std::string::npos) << text;
    EXPECT_EQ(Stelle(text, kDruckart), std::string::npos) << text;
    for (CRohr* r : Abschnitte()) EXPECT_NE(Stelle(text, InBaumText(r)), std::string::npos) << InBaumText(r);

    // What remains is what the check refuses: the sections, nothing that only waits.
    const std::vector<brn::EingabeFehlerOrt> rest = doc.EingabeFehlerListe();
    EXPECT_EQ(rest.size(), Abschnitte().size());
    for (const brn::EingabeFehlerOrt& o : rest) EXPECT_NE(dynamic_cast<CRohr*>(o.pObjekt), nullptr) << o.strElement;

    for (CRohr* r : Abschnitte()) r->m_nStatus = CISCBase::STATUS_GUELTIG;
    m_meldungen.m_entries.clear();
    doc.OnBerechnung();
    EXPECT_EQ(doc.ErgebnisGueltig, 1) << (Texte().empty() ? "" : Texte().front());
}

INSTANTIATE_TEST_SUITE_P(Beispiele, SeitenBestaetigenBeispiel,
                         ::testing::Values("Mehrfach-2-Geschosse.bn3", "Gas-Nebenluft.bn1"));

class SeitenBestaetigenUeberdruck : public SeitenBestaetigen {
protected:
    std::string Beispiel() const override { return "Gas-Brennwert-Ueberdruck.bn1"; }
};

// The condensing boiler of the positive-pressure sample delivers 60 Pa at its outlet (P_W = -60 Pa;
// P_ZE = -60 + 1.2 (1.45826 + 0.84621) - 0.43651 + 3 = -54.67 Pa, Gas-Brennwert-Ueberdruck.rechnung.md).
// Switched to draught, its page keeps showing "Überdruck 60", which a negative-pressure run would
// count as a draught of -60 Pa: the page waits, the command leaves it, and the run is refused until
// the planner has confirmed it.
TEST_F(SeitenBestaetigenUeberdruck, ASwitchToDraughtLeavesTheOverpressureWaiting)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    brn::ProgramState().m_view = nullptr;
    ASSERT_EQ(doc.WaermeListe.size(), 1u);
    ASSERT_EQ(doc.WaermeListe.front()->PwuFlag, 1);
    ASSERT_DOUBLE_EQ(doc.WaermeListe.front()->Pwu.m_dW, 60.0);
    EXPECT_TRUE(GeaenderteWerte().empty()) << "nothing switched yet";
    Schalte(0);
    CWaerme& w = *doc.WaermeListe.front();
    EXPECT_EQ(w.PwuFlag, 1) << "an overpressure stays shown as one";
    EXPECT_DOUBLE_EQ(w.Pwu.m_dW, 60.0);
    EXPECT_DOUBLE_EQ(w.Pw.m_dW, -60.0);
    ASSERT_EQ(w.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    const std::vector<CBrantelDoc::DruckartWert> werte = doc.DruckartGeaenderteWerte();
    ASSERT_FALSE(werte.empty());
    EXPECT_EQ(werte.front().pWaerme, &w);
    EXPECT_EQ(werte.front().pWert, &w.Pwu);
    m_meldungen.m_entries.clear();

    EXPECT_EQ(doc.OnSeitenBestaetigen(), 0);
    EXPECT_EQ(w.m_nStatus, CISCBase::STATUS_FEHLERHAFT) << "\"Feuerstätte\" was confirmed";
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_NE(Stelle(Texte().front(), InBaumText(&w)), std::string::npos) << Texte().front();
    EXPECT_NE(Stelle(Texte().front(), kDruckart), std::string::npos) << Texte().front();

    // The sections confirmed on their pages: the run is still refused, on the boiler's pressure.
    for (CRohr* r : Abschnitte()) r->m_nStatus = CISCBase::STATUS_GUELTIG;
    m_meldungen.m_entries.clear();
    doc.OnBerechnung();
    EXPECT_EQ(doc.ErgebnisGueltig, 0) << "the run counted the 60 Pa as a draught";
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_NE(Stelle(Texte().front(), kDruckart), std::string::npos) << Texte().front();
    const brn::EingabeFehlerOrt ort = doc.FindeEingabeFehler(w, kBefehlWaerme);
    EXPECT_EQ(ort.nControlId, w.Pwu.m_nID);

    // Back to overpressure before anyone looked: the 60 Pa mean what they meant, and only wait.
    Schalte(1);
    EXPECT_TRUE(GeaenderteWerte().empty());
    m_meldungen.m_entries.clear();
    EXPECT_EQ(doc.OnSeitenBestaetigen(), 1);
    EXPECT_EQ(doc.WaermeListe.front()->m_nStatus, CISCBase::STATUS_GUELTIG);
}

// The reason the boiler's page waits is the project's: saved and opened again, and restored from
// the crash copy, the 60 Pa given under overpressure still wait after the switch to draught, and the
// command that confirms unchanged pages leaves them.
TEST_F(SeitenBestaetigenUeberdruck, TheSwitchThatLeftAPageWaitingTravelsWithTheFileAndTheCrashCopy)
{
    m_doc->SetView(nullptr);
    brn::ProgramState().m_view = nullptr;
    brn::ProgramState().m_userFolder = m_ordner / "benutzer";
    Schalte(0);
    ASSERT_EQ(m_doc->WaermeListe.front()->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    const std::filesystem::path datei = m_ordner / "Geschaltet.bn1";
    ASSERT_TRUE(m_doc->OnSaveDocument(datei));
    ASSERT_TRUE(m_doc->SaveTempCalc());

    for (const bool bKopie : {false, true}) {
        SCOPED_TRACE(bKopie ? "crash copy" : "file");
        auto wieder = std::make_unique<CBrantelDoc>();
        wieder->SetView(nullptr);
        ASSERT_TRUE(bKopie ? wieder->LoadTempCalc() : wieder->OnOpenDocument(datei));
        CWaerme& w = *wieder->WaermeListe.front();
        ASSERT_EQ(w.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
        const std::vector<CBrantelDoc::DruckartWert> werte = wieder->DruckartGeaenderteWerte();
        ASSERT_FALSE(werte.empty());
        EXPECT_EQ(werte.front().pWert, &w.Pwu);
        m_meldungen.m_entries.clear();
        EXPECT_EQ(wieder->OnSeitenBestaetigen(), 0);
        EXPECT_EQ(w.m_nStatus, CISCBase::STATUS_FEHLERHAFT) << "\"Feuerstätte\" was confirmed";
        ASSERT_EQ(Texte().size(), 1u);
        EXPECT_NE(Stelle(Texte().front(), kDruckart), std::string::npos) << Texte().front();
    }
}

// One undo step takes the confirmations back, and only them: the switches stay.
TEST_F(SeitenBestaetigen, IsOneUndoStep)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    doc.OnBerechnung();  // the calculated state undo knows
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    Schalte(1);
    Schalte(0);
    ASSERT_GT(doc.OnSeitenBestaetigen(), 0);
    ASSERT_EQ(doc.WaermeListe.front()->m_nStatus, CISCBase::STATUS_GUELTIG);
    ASSERT_TRUE(doc.CanUndo());

    doc.OnEditUndo();
    EXPECT_EQ(doc.WaermeListe.front()->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    EXPECT_NE(doc.SchornListe.front()->m_nStatus, CISCBase::STATUS_GUELTIG) << "the switches are a step of their own";
    EXPECT_TRUE(GeaenderteWerte().empty()) << "undo keeps the mode each pressure was given under";
    doc.OnEditRedo();
    EXPECT_EQ(doc.WaermeListe.front()->m_nStatus, CISCBase::STATUS_GUELTIG);
    doc.OnEditUndo();
    doc.OnEditUndo();
    EXPECT_EQ(doc.Aufbau.Ueberdruck.m_sW, 0);
    EXPECT_EQ(doc.SchornListe.front()->m_nStatus, CISCBase::STATUS_GUELTIG);
}

// A switch undone keeps what it noted: back on the switched state, the pressures wait again.
TEST_F(SeitenBestaetigen, UndoAndRedoKeepWhatASwitchChanged)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    doc.OnBerechnung();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    Schalte(1);
    const std::size_t nWerte = GeaenderteWerte().size();
    ASSERT_GT(nWerte, 0u);
    doc.OnBerechnung();  // refused: the switch becomes a step
    ASSERT_TRUE(doc.CanUndo());
    doc.OnEditUndo();
    EXPECT_EQ(doc.Aufbau.Ueberdruck.m_sW, 0);
    EXPECT_TRUE(GeaenderteWerte().empty());
    ASSERT_TRUE(doc.CanRedo());
    doc.OnEditRedo();
    EXPECT_EQ(doc.Aufbau.Ueberdruck.m_sW, 1);
    EXPECT_EQ(GeaenderteWerte().size(), nWerte);
    m_meldungen.m_entries.clear();
    EXPECT_EQ(doc.OnSeitenBestaetigen(), 0);
}

// With nothing that only waits, the command says so, changes nothing and names what is open.
TEST_F(SeitenBestaetigen, SaysSoWhenNothingWaits)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    doc.SetModifiedFlag(false);
    EXPECT_EQ(doc.OnSeitenBestaetigen(), 0);
    EXPECT_EQ(Texte(), std::vector<std::string>{"Keine Seite wartet nur auf ihre Bestätigung."});
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.CanUndo());

    m_meldungen.m_entries.clear();
    CSchorn& s = *doc.SchornListe.front();
    s.m_nStatus = CISCBase::STATUS_UNGEPRUEFT;  // never entered: the planner's
    doc.WaermeListe.front()->M.m_dW = 0.0;      // a value that fails
    doc.WaermeListe.front()->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    EXPECT_EQ(doc.OnSeitenBestaetigen(), 0);
    EXPECT_EQ(s.m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
    EXPECT_EQ(doc.WaermeListe.front()->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    ASSERT_EQ(Texte().size(), 1u);
    EXPECT_NE(Stelle(Texte().front(), InBaumText(&s)), std::string::npos) << Texte().front();
    EXPECT_NE(Stelle(Texte().front(), "Noch offen"), std::string::npos) << Texte().front();
    EXPECT_FALSE(doc.IsModified());
}

// While a run is in progress the command is refused with a beep and touches nothing.
TEST_F(OffeneEingaben, ConfirmingIsRefusedWhileARunIsInProgress)
{
    CBrantelDoc& doc = *m_doc;
    doc.SetView(nullptr);
    CWaerme& w = *doc.WaermeListe.front();
    int nAntwort = -1;
    CBrantelDoc::MehrfachLauf() = [&](CBrantelDoc& d) {
        w.m_nStatus = CISCBase::STATUS_FEHLERHAFT;  // would only wait
        nAntwort = d.OnSeitenBestaetigen();
    };
    doc.OnBerechnung();
    CBrantelDoc::MehrfachLauf() = nullptr;
    EXPECT_EQ(nAntwort, 0);
    EXPECT_EQ(m_meldungen.m_beeps, 1);
    EXPECT_EQ(w.m_nStatus, CISCBase::STATUS_FEHLERHAFT);
}
