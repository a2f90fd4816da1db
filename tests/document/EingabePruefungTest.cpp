// The input check before a run on a sample: its message names the faulty object, the field and the
// rule; a view that can opens the place itself; asking leaves the document as it was; a view that
// keeps an open page with an unreadable field stops the run, the optimisation and undo.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BeispielDokumentTest.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "document/EingabeFehlerVon.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "kernel/EingabeFehler.h"
#include "platform/StringTable.h"

namespace {

constexpr int kIdLaenge = 1036;        // "Gestreckte Länge (L)" of the geometry page
constexpr int kIdMassenstrom = 111;    // the heat generator's flue-gas mass flow at full load

// A view that opens the place of a fault itself, and that may keep its pages.
class CAnsicht : public brn::CHeadlessView {
public:
    bool CloseElementDialogs(int closeKind) override
    {
        m_closes.push_back(closeKind);
        return !m_bBehalten;
    }
    bool ZeigeEingabeFehler(const brn::EingabeFehlerOrt& ort) override
    {
        m_orte.push_back(ort);
        return m_bZeigt;
    }
    bool m_bBehalten = false;
    bool m_bZeigt = true;
    std::vector<brn::EingabeFehlerOrt> m_orte;
};

class EingabePruefung : public BeispielDokumentTest {
protected:
    // The text the element tree shows for the object.
    std::string BaumText(const CISCBase* pObjekt) const
    {
        for (const CMaskenItem& item : m_doc->FillElementBaum())
            if (item.pObjekt == pObjekt) return item.csText;
        return {};
    }
};

}  // namespace

// Without a view that opens the place, the message names the object and the rule (the field by the
// rule's own words) and the object's command follows.
TEST_F(EingabePruefung, TheMessageNamesTheObjectAndTheRule)
{
    struct Fall {
        const char* name;
        int nBefehl;
        int nId;
        const char* regel;
    };
    const Fall faelle[] = {
        {"chimney length missing", 32785, kIdLaenge, "gestreckte Länge: 0.01 <= L <= 200.0 m"},
        {"heat generator without flue-gas mass flow", 32771, kIdMassenstrom, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        CBrantelDoc& doc = *m_doc;
        doc.SetView(nullptr);
        brn::ProgramState().m_view = nullptr;
        CISCBase* pObjekt = nullptr;
        if (f.nBefehl == 32785) {
            CSchorn& s = *doc.SchornListe.front();
            s.m_cwdL.m_dW = 0.0;
            s.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
            pObjekt = &s;
        } else {
            CWaerme& w = *doc.WaermeListe.front();
            w.M.m_dW = 0.0;
            w.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
            pObjekt = &w;
        }
        const brn::EingabeFehlerOrt ort = doc.FindeEingabeFehler(*pObjekt, f.nBefehl);
        EXPECT_EQ(ort.pObjekt, pObjekt);
        EXPECT_EQ(ort.nControlId, f.nId);
        if (f.regel) EXPECT_EQ(ort.strRegel, f.regel);
        EXPECT_FALSE(ort.strRegel.empty());
        ASSERT_FALSE(BaumText(pObjekt).empty());
        EXPECT_EQ(ort.strElement, BaumText(pObjekt));

        const auto folge = doc.OnBerechnung();
        EXPECT_EQ(folge.befehle, std::vector<int>{f.nBefehl});
        EXPECT_EQ(Texte(), std::vector<std::string>{"Eingabe fehlerhaft oder unvollständig.\n" + BaumText(pObjekt) +
                                                    ":\n" + ort.strRegel});
        TearDown();
    }
    SetUp();
}

// A section whose values all pass but that is not confirmed names what the user must give: its
// construction type, with the reason. The wood stove's masonry chimney renovated with a liner and
// then switched back to "ohne Schacht" is the masonry chimney again, which the program cannot know
// to be the one built.
TEST_F(EingabePruefung, AnUnconfirmedSectionNamesItsConstructionType)
{
    CBrantelDoc& doc = *m_doc;
    ASSERT_EQ(doc.SchornListe.front()->m_nStatus, CISCBase::STATUS_GUELTIG);
    ASSERT_EQ(doc.SchornListe.front()->GetArt(), CRohr::ART_OHNE_SCHACHT);
    CAufBauE neu;
    neu = doc.Aufbau;
    neu.AnordnungCode.m_sW = 0x10000120;  // "im Schacht", "hinterlüftet"
    doc.OnAufbauGeaendert(neu, 1, true);
    CSchorn& s = *doc.SchornListe.front();
    ASSERT_EQ(s.GetArt(), CRohr::ART_SCHACHT_BELUEFTET);
    ASSERT_EQ(s.m_nStatus, 3);
    s.m_cwdDh.m_dW = 0.12;  // the liner the user entered and confirmed
    s.m_cwdRauhigkeit.m_dW = 0.001;
    s.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.002;
    s.m_nStatus = CISCBase::STATUS_GUELTIG;

    CAufBauE ohne;
    ohne = doc.Aufbau;
    ohne.AnordnungCode.m_sW = 0x10000000;  // "ohne Schacht"
    doc.OnAufbauGeaendert(ohne, 1, true);
    CSchorn& t = *doc.SchornListe.front();
    ASSERT_EQ(t.GetArt(), CRohr::ART_OHNE_SCHACHT);
    ASSERT_EQ(t.m_nStatus, 3);
    const auto regeln = EingabeFehlerVon(t);
    ASSERT_TRUE(regeln.has_value());
    ASSERT_TRUE(regeln->empty()) << regeln->front().strRegel;

    struct Fall {
        int nStatus;
        int nRegel;
    };
    for (const Fall f : {Fall{3, 19863}, Fall{CISCBase::STATUS_FEHLERHAFT, 19863}, Fall{CISCBase::STATUS_UNGEPRUEFT, 19851}}) {
        SCOPED_TRACE(f.nStatus);
        t.m_nStatus = f.nStatus;
        const brn::EingabeFehlerOrt ort = doc.FindeEingabeFehler(t, 32785);
        EXPECT_EQ(ort.nControlId, 1083);  // "Typ/Bezeichnung" of the first layer
        EXPECT_EQ(ort.strRegel, brn::LoadString(f.nRegel));
    }
    EXPECT_FALSE(brn::LoadString(19863).empty());
}

// The operating mode switched: the heat generator's values all pass (its pressure is 0 Pa, which
// the page accepts under either sign), but the number was given for the other mode, where it meant
// another thing (a draught needed, or the overpressure the appliance delivers). The refusal says
// so on the pressure's field instead of calling a complete page faulty. Switched back, the number
// means what it meant: the page only waits to be confirmed, and says that. A page never looked at
// says that.
TEST_F(EingabePruefung, AHeatGeneratorToConfirmAfterAModeChangeSaysSo)
{
    CBrantelDoc& doc = *m_doc;
    ASSERT_FALSE(doc.WaermeListe.empty());
    CWaerme& w = *doc.WaermeListe.front();
    ASSERT_EQ(w.m_nStatus, CISCBase::STATUS_GUELTIG);
    // A pressure of 0 Pa holds under either sign: nothing on the page is left to mend.
    w.Pw.m_dW = 0.0;
    w.Pwu.m_dW = 0.0;
    const int nVorher = doc.Aufbau.Ueberdruck.m_sW != 0 ? 1 : 0;
    const auto schalte = [&doc](int nUeberdruck) {
        CAufBauE neu;
        neu = doc.Aufbau;
        neu.Ueberdruck.m_sW = nUeberdruck;
        doc.OnAufbauGeaendert(neu, 1, true);
    };
    schalte(1 - nVorher);
    CWaerme& nachher = *doc.WaermeListe.front();
    ASSERT_NE(nachher.m_nStatus, CISCBase::STATUS_GUELTIG);
    const auto regeln = EingabeFehlerVon(nachher);
    ASSERT_TRUE(regeln.has_value());
    ASSERT_TRUE(regeln->empty()) << regeln->front().strRegel;

    brn::EingabeFehlerOrt ort = doc.FindeEingabeFehler(nachher, 32771);
    EXPECT_EQ(ort.strRegel, brn::LoadString(19869));
    EXPECT_NE(ort.strRegel.find("Unterdruck/Überdruck"), std::string::npos) << ort.strRegel;
    EXPECT_EQ(ort.nControlId, nachher.Pw.m_nID) << "the page opens on the pressure";

    schalte(nVorher);
    CWaerme& zurueck = *doc.WaermeListe.front();
    ASSERT_NE(zurueck.m_nStatus, CISCBase::STATUS_GUELTIG);
    ort = doc.FindeEingabeFehler(zurueck, 32771);
    EXPECT_EQ(ort.strRegel, brn::LoadString(19864));
    EXPECT_NE(ort.strRegel.find("noch nicht bestätigt"), std::string::npos) << ort.strRegel;
    zurueck.m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
    EXPECT_EQ(doc.FindeEingabeFehler(zurueck, 32771).strRegel, brn::LoadString(19851));
}

// Asking for the rules runs the check on a copy: the faulty section keeps its parts' statuses and
// values, the document is not marked modified.
TEST_F(EingabePruefung, AskingLeavesTheDocumentAsItWas)
{
    CBrantelDoc& doc = *m_doc;
    CSchorn& s = *doc.SchornListe.front();
    s.m_cwdL.m_dW = 0.0;
    s.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    s.m_Zeta.m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
    s.m_cwdH.m_dW = 1.23456789;  // more places than the check keeps
    const CSchorn vorher(s);
    doc.SetModifiedFlag(false);

    const auto fehler = EingabeFehlerVon(s);
    ASSERT_TRUE(fehler.has_value());
    ASSERT_FALSE(fehler->empty());
    EXPECT_EQ(fehler->front().nControlId, kIdLaenge);
    (void)doc.FindeEingabeFehler(s, 32785);
    EXPECT_FALSE(s.IsChanged(vorher));
    EXPECT_EQ(s.m_Zeta.m_nStatus, CISCBase::STATUS_UNGEPRUEFT);
    EXPECT_EQ(s.m_cwdH.m_dW, 1.23456789);
    EXPECT_FALSE(doc.IsModified());
}

// A view that opens the place takes the fault: no message from the check and no command for the
// caller. In the external-request mode nothing opens.
TEST_F(EingabePruefung, AViewThatOpensThePlaceTakesTheFault)
{
    CAnsicht ansicht;
    CBrantelDoc& doc = *m_doc;
    doc.SetView(&ansicht);
    CSchorn& s = *doc.SchornListe.front();
    s.m_cwdL.m_dW = 0.0;
    s.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    auto folge = doc.OnBerechnung();
    EXPECT_TRUE(folge.befehle.empty());
    EXPECT_TRUE(Texte().empty());
    ASSERT_EQ(ansicht.m_orte.size(), 1u);
    EXPECT_EQ(ansicht.m_orte[0].pObjekt, &s);
    EXPECT_EQ(ansicht.m_orte[0].nBefehl, 32785);
    EXPECT_EQ(ansicht.m_orte[0].nControlId, kIdLaenge);

    brn::ProgramState().m_anfrage = true;
    folge = doc.OnBerechnung();
    EXPECT_EQ(folge.befehle, std::vector<int>{32785});
    EXPECT_EQ(ansicht.m_orte.size(), 1u);
    EXPECT_TRUE(Texte().empty());
}

// A view that keeps an open page (a field it cannot read) stops the run before the check, the
// optimisation and undo: nothing is checked, calculated or restored.
TEST_F(EingabePruefung, AKeptPageStopsTheRunTheOptimisationAndUndo)
{
    CAnsicht ansicht;
    CBrantelDoc& doc = *m_doc;
    doc.SetView(&ansicht);
    doc.OnBerechnung();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    const double dVorher = doc.WaermeListe.front()->Qn.m_dW;
    doc.WaermeListe.front()->Qn.m_dW = dVorher + 1.0;
    doc.OnBerechnung();
    ASSERT_TRUE(doc.CanUndo());
    const std::size_t nErgebnisse = doc.ErgebnisListe.size();

    ansicht.m_bBehalten = true;
    doc.SchornListe.front()->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    auto folge = doc.OnBerechnung();
    EXPECT_TRUE(folge.befehle.empty());
    EXPECT_TRUE(ansicht.m_orte.empty());  // not checked
    EXPECT_TRUE(Texte().empty());
    EXPECT_EQ(doc.ErgebnisGueltig, 1);
    doc.SchornListe.front()->m_nStatus = CISCBase::STATUS_GUELTIG;

    folge = doc.OnQuerschnittOptimieren();
    EXPECT_TRUE(folge.befehle.empty());
    EXPECT_EQ(doc.AutoOptimierung, 0);
    EXPECT_EQ(doc.ErgebnisListe.size(), nErgebnisse);

    doc.OnEditUndo();
    EXPECT_EQ(doc.WaermeListe.front()->Qn.m_dW, dVorher + 1.0);
    EXPECT_TRUE(doc.CanUndo());
    EXPECT_EQ(ansicht.m_closes.back(), -3);
}

TEST(EingabeFehlerMeldung, NamesWhatIsKnown)
{
    brn::EingabeFehlerOrt ort;
    ort.strElement = "Abgasanlage senkrecht (1)";
    ort.strRegel = "gestreckte Länge: 0.0 <= L <= 200.0 m";
    const std::string k = "Eingabe fehlerhaft oder unvollständig.";
    EXPECT_EQ(CBrantelDoc::EingabeFehlerMeldung(ort, "Geometrie", "Gestreckte Länge (L)"),
              k + "\nAbgasanlage senkrecht (1), Seite „Geometrie“, Feld „Gestreckte Länge (L)“:\n" + ort.strRegel);
    EXPECT_EQ(CBrantelDoc::EingabeFehlerMeldung(ort, "", "Gestreckte Länge (L)"),
              k + "\nAbgasanlage senkrecht (1), Feld „Gestreckte Länge (L)“:\n" + ort.strRegel);
    EXPECT_EQ(CBrantelDoc::EingabeFehlerMeldung(ort, "", ""), k + "\nAbgasanlage senkrecht (1):\n" + ort.strRegel);
    ort.strRegel.clear();
    EXPECT_EQ(CBrantelDoc::EingabeFehlerMeldung(ort, "Geometrie", ""), k + "\nAbgasanlage senkrecht (1), Seite „Geometrie“");
    ort.strElement.clear();
    EXPECT_EQ(CBrantelDoc::EingabeFehlerMeldung(ort, "", ""), k);
}
