// What a planner's change leaves on screen is what the file gives back: each case a sequence of the
// planner walker shrunk to one step on its sample. The document after the step, saved and opened
// again, holds the same image, the same element tree with its statuses and the same values.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BelegungenAendern.h"
#include "BeispielDokumentTest.h"
#include "ProjektDateiHilfen.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "document/EingabeFehlerVon.h"
#include "document/WaermeVorbelegung.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CMaskenItem.h"

namespace {

// Each line of the element tree with the status its picture shows.
void Zeilen(const std::vector<CMaskenItem>& items, const std::string& vor, std::vector<std::string>& z)
{
    for (const CMaskenItem& i : items) {
        z.push_back(vor + i.csText + " [" + std::to_string(i.nBild) + "]");
        Zeilen(i.kinder, vor + "  ", z);
    }
}

std::vector<std::string> Baum(CBrantelDoc& doc)
{
    std::vector<std::string> z;
    Zeilen(doc.FillElementBaum(), "", z);
    return z;
}

class WieGelesen : public BeispielDokumentTest {
protected:
    void Oeffne(const std::string& name) { m_doc = m_umgebung->Oeffne(name); }

    // The document saved and opened again, in a document of its own.
    std::unique_ptr<CBrantelDoc> Wieder(CBrantelDoc& doc)
    {
        const std::filesystem::path p = m_ordner / ("wieder" + std::string(doc.Mehrfachbelegung ? ".bn3" : ".bn1"));
        projektdatei::SchreibDatei(p, projektdatei::Gespeichert(doc));
        auto d = std::make_unique<CBrantelDoc>();
        EXPECT_TRUE(d->OnOpenDocument(p));
        return d;
    }

    // Image and element tree of the document are those of the document saved and opened again.
    void ErwarteWieGelesen(CBrantelDoc& doc)
    {
        const auto wieder = Wieder(doc);
        EXPECT_EQ(Baum(doc), Baum(*wieder));
        const std::string a = doc.DateiAbbild(), b = wieder->DateiAbbild();
        const auto stelle = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
        EXPECT_TRUE(a == b) << "the image read differs from byte " << (stelle.first - a.begin()) << " (sizes " << a.size()
                            << ", " << b.size() << ")";
    }
};

}  // namespace

// "Überdruck" on a project with a secondary-air device: the layout page takes the device out, and
// the structure is built without it, as the file read back builds it.
TEST_F(WieGelesen, OverpressureBuildsTheStructureWithoutTheSecondaryAirDevice)
{
    Oeffne("Gas-Nebenluft.bn1");
    CBrantelDoc& doc = *m_doc;
    ASSERT_NE(doc.Aufbau.Nebenluft.m_sW, 0);
    const auto mitNebenluft = [&doc] {
        const std::vector<CMaskenItem> baum = doc.FillElementBaum();
        return std::any_of(baum.begin(), baum.end(), [&doc](const CMaskenItem& i) { return i.pObjekt == &doc.NebenLuft; });
    };
    ASSERT_TRUE(mitNebenluft());

    ASSERT_TRUE(belegung::NimmAufbau(doc, [](CAufBauE& k) { k.Ueberdruck.m_sW = 1; }));
    EXPECT_EQ(doc.Aufbau.Nebenluft.m_sW, 0);
    EXPECT_FALSE(mitNebenluft()) << "the device is gone from the structure as from the layout";
    ErwarteWieGelesen(doc);
}

// A floor added on the occupancy table (2 -> 3, the new row as the one below it, and the take-over
// of the page with its pre-fill): the new heat generator names the installation room built for it,
// as the reading of the file assigns it.
TEST_F(WieGelesen, AFloorAddedNamesTheRoomBuiltForItsHeatGenerator)
{
    Oeffne("Mehrfach-2-Geschosse.bn3");
    CBrantelDoc& doc = *m_doc;
    ASSERT_EQ(doc.Aufbau.Belegungen.m_sW, 2);
    const bool bNeu = belegung::NimmAufbau(doc, [&doc](CAufBauE& k) {
        ASSERT_TRUE(k.SetBelegungen(3));
        k.AnzFst[2].m_sW = k.AnzFst[1].m_sW;
        k.VerbArt[2].m_sW = k.VerbArt[1].m_sW;
        k.Abluft[2].m_sW = k.Abluft[1].m_sW;
        doc.GetWert(DwSetMehrfachbelegung, 3, static_cast<const std::vector<CWShort>*>(&k.AnzFst));
    });
    ASSERT_TRUE(bNeu);
    (void)VorbelegeNeueWaerme(doc);
    ASSERT_EQ(doc.WaermeListe.size(), doc.AufRaumListe.size());
    for (std::size_t i = 0; i < doc.WaermeListe.size(); ++i) {
        const CWaerme& w = *doc.WaermeListe[i];
        SCOPED_TRACE("heat generator " + std::to_string(w.m_nBelegung) + "." + std::to_string(w.m_nPosition));
        EXPECT_NE(w.RaumNr.m_sW, 0);
        EXPECT_EQ(w.RaumNr.m_sW, doc.AufRaumListe[i]->RaumNr);
    }
    ErwarteWieGelesen(doc);
}

// A pressure typed on the heat generator's page as a unit's conversion leaves it, beyond the six
// places the check holds (0.136 mbar = 13.6 Pa): the check rounds the value it weighs, and its
// mirror (draught and overpressure) follows as the reading of the file makes it follow. The value
// reads back bit for bit, and a result does not lose its input on the way.
TEST_F(WieGelesen, APressureTypedBeyondSixPlacesReadsBackBitForBit)
{
    struct Fall {
        const char* beispiel;
        bool bUeberdruck;  // the page shows the overpressure, typed there
    };
    for (const Fall& f : {Fall{"Holzofen-Mauerwerk.bn1", false}, Fall{"Gas-Brennwert-Ueberdruck.bn1", true}}) {
        SCOPED_TRACE(f.beispiel);
        Oeffne(f.beispiel);
        CBrantelDoc& doc = *m_doc;
        CWaerme& w = *doc.WaermeListe.front();
        ASSERT_EQ(w.PwuFlag != 0, f.bUeberdruck);
        // The page's working copy, its check on "Weiter", and the take-over.
        CWaerme seite(w.Aufbau);
        seite.Copy(w);
        seite.SetDokument(&doc);
        CWDouble& getippt = f.bUeberdruck ? seite.Pwu : seite.Pw;
        getippt.m_dW = 136 * 0.1;  // 13.600000000000001
        getippt.m_nStatus = WS_EINGABE;
        seite.WertGeaendert(&getippt);
        EXPECT_EQ(seite.CheckWerte(nullptr, nullptr), 0);
        CMaskenItem item;
        w.TakeMaskenWerte(seite, item);
        EXPECT_EQ(f.bUeberdruck ? w.Pwu.m_dW : w.Pw.m_dW, 13.6) << "held at six places";
        EXPECT_EQ(w.Pwu.m_dW, -w.Pw.m_dW);
        ErwarteWieGelesen(doc);
    }
}

// Out of the building: the top floor's section proposes its share in the open anew (all that is
// not cold), which with its own warm share passes 100 %. The take-over judges it by the rule the
// opening of a file judges by: it waits for its page, and every element shown valid passes.
TEST_F(WieGelesen, AMoveOutOfTheBuildingLeavesNoSectionValidThatItsCheckRefuses)
{
    Oeffne("Mehrfach-12-Geschosse.bn3");
    CBrantelDoc& doc = *m_doc;
    ASSERT_EQ(doc.Aufbau.Lage.m_sW, 0);
    const auto abschnitt12 = [&doc]() -> CSchorn* {
        for (const auto& s : doc.SchornListe)
            if (s->m_nBelegung == 12) return s.get();
        return nullptr;
    };
    ASSERT_NE(abschnitt12(), nullptr);
    ASSERT_EQ(abschnitt12()->m_nStatus, CISCBase::STATUS_GUELTIG);

    ASSERT_TRUE(belegung::NimmAufbau(doc, [](CAufBauE& k) { k.Lage.m_sW = 2; }));
    CSchorn* oben = abschnitt12();  // the rebuild's
    ASSERT_NE(oben, nullptr);
    // 43.1 % cold and 33.8 % warm, as typed; the open zone proposed as the rest above the cold one.
    EXPECT_GT(oben->m_cwdAnteilKalt.m_dW + oben->m_cwdAnteilFrei.m_dW + oben->m_cwdAnteilWarm.m_dW, 100.0);
    EXPECT_EQ(oben->m_nStatus, CISCBase::STATUS_FEHLERHAFT) << "the zones' sum is refused";
    for (const CMaskenItem& item : doc.FillElementBaum()) {
        if (item.pObjekt && item.pObjekt->m_nStatus == CISCBase::STATUS_GUELTIG) {
            EXPECT_TRUE(EingabeSteht(*item.pObjekt)) << item.csText;
        }
    }
    ErwarteWieGelesen(doc);
}

// A connecting piece's cold share typed on its page and taken over with "Weiter": the take-over
// gives the piece the verdict of its check, and the opening of the file gives the same; within
// 0-100 % it is valid, beyond it waits in both.
TEST_F(WieGelesen, AShareTakenOverOnTheConnectingPieceIsJudgedAsTheOpeningJudgesIt)
{
    struct Fall {
        double dAnteil;
        int nStatus;
    };
    for (const Fall& f : {Fall{75.0, CISCBase::STATUS_GUELTIG}, Fall{150.0, CISCBase::STATUS_FEHLERHAFT}}) {
        SCOPED_TRACE("cold share " + std::to_string(f.dAnteil));
        Oeffne("Gas-Brennwert-Ueberdruck.bn1");
        CBrantelDoc& doc = *m_doc;
        ASSERT_FALSE(doc.VerbListe.empty());
        CVerb& v = *doc.VerbListe.front();
        ASSERT_EQ(v.m_nStatus, CISCBase::STATUS_GUELTIG);
        ASSERT_EQ(v.m_bMantelLaenge, 0) << "the zones as shares";
        CVerb seite(v);
        seite.m_cwdAnteilKalt.m_dW = f.dAnteil;
        seite.m_cwdAnteilKalt.m_nStatus = WS_EINGABE;
        seite.WertGeaendert(&seite.m_cwdAnteilKalt);
        CMaskenItem item;
        v.TakeMaskenWerte(seite, item);
        EXPECT_EQ(v.m_nStatus, f.nStatus);
        EXPECT_EQ(EingabeSteht(v), f.nStatus == CISCBase::STATUS_GUELTIG);
        const auto wieder = Wieder(doc);
        EXPECT_EQ(wieder->VerbListe.front()->m_nStatus, f.nStatus);
        ErwarteWieGelesen(doc);
    }
}
