// The installation-room pages: the fixed draughts of kinds 0 and 1, the combustion-air line's page
// in the tree, the rows of multiple occupancy that stand for several heat generators, and a room
// changed on the page that reaches the calculation and the file.
#include <gtest/gtest.h>

#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "../calculation/BeispielAnlagen.h"
#include "MasterHarness.h"
#include "dialogs/elements/CDlgAufRaum.h"
#include "dialogs/elements/CDlgAufraumLine.h"
#include "dialogs/elements/CDlgAufraumMF_V2.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/CListDlg.h"
#include "ui/CParsedEdit.h"

namespace {

using brn::test::Control;
using brn::test::Taste;

void Tippe(CParsedEdit* feld, const QString& text)
{
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, text);
    Taste(feld, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

template <class T>
T* Seite(const CBrnMasterDLG& master)
{
    for (CBrnDialog* s : master.Seiten())
        if (auto* t = dynamic_cast<T*>(s)) return t;
    return nullptr;
}

class AufRaumSeite : public ::testing::Test {
protected:
    void SetUp() override { brn::ProgramState().m_decimal = "."; }
};

// Kinds 0 and 1 fix the draught at 3.0 and 4.0 Pa as a proposal, whatever an older file stored.
TEST_F(AufRaumSeite, FesteArtenZeigenIhrenFoerderdruck)
{
    struct Fall { short nArt; double dGespeichert; double dErwartet; };
    for (const Fall f : {Fall{0, 12.5, 3.0}, Fall{1, 0.0, 4.0}, Fall{0, 3.0, 3.0}}) {
        CAufRaum raum;
        raum.Art.m_sW = f.nArt;
        raum.FoerderdruckZuluft.m_dW = f.dGespeichert;
        raum.FoerderdruckZuluft.m_nStatus = WS_EINGABE;
        CDlgAufRaum seite(raum);
        ASSERT_TRUE(brn::test::ZeigeAktiv(&seite));
        auto* e = Control<CParsedEdit>(&seite, CDlgAufRaum::IDC_FOERDERDRUCK);
        EXPECT_DOUBLE_EQ(raum.FoerderdruckZuluft.m_dW, f.dErwartet) << "kind " << f.nArt;
        EXPECT_EQ(raum.FoerderdruckZuluft.m_nStatus, WS_VORSCHLAG);
        EXPECT_EQ(e->text().toStdString(), raum.FoerderdruckZuluft.GetText());
        EXPECT_TRUE(e->isReadOnly());
        EXPECT_TRUE(Control<QRadioButton>(&seite, f.nArt == 0 ? CDlgAufRaum::IDC_HEIZRAUM : CDlgAufRaum::IDC_VERBUND)
                        ->isChecked());
    }
}

// "manuelle Vorgabe" lets the user type; a later "Heizraum" puts the fixed value back.
TEST_F(AufRaumSeite, ManuelleVorgabeNimmtDieEingabe)
{
    CAufRaum raum;
    raum.Art.m_sW = CAufRaum::ART_HEIZRAUM;
    CDlgAufRaum seite(raum);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&seite));
    Control<QRadioButton>(&seite, CDlgAufRaum::IDC_MANUELL)->click();
    auto* e = Control<CParsedEdit>(&seite, CDlgAufRaum::IDC_FOERDERDRUCK);
    EXPECT_FALSE(e->isReadOnly());
    Tippe(e, "7.5");
    EXPECT_EQ(raum.Art.m_sW, CAufRaum::ART_MANUELL);
    EXPECT_DOUBLE_EQ(raum.FoerderdruckZuluft.m_dW, 7.5);
    EXPECT_EQ(raum.FoerderdruckZuluft.m_nStatus, WS_EINGABE);
    Control<QRadioButton>(&seite, CDlgAufRaum::IDC_HEIZRAUM)->click();
    EXPECT_DOUBLE_EQ(raum.FoerderdruckZuluft.m_dW, 3.0);
    EXPECT_TRUE(e->isReadOnly());
}

// "Verbrennungsluftleitung" clears the draught and lists the line's page under the room; another
// kind takes the page out again.
TEST(AufRaumMaster, LeitungErscheintUndVerschwindetImBaum)
{
    brn::ProgramState().m_decimal = ".";
    brn::test::CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    doc.AufRaum.Art.m_sW = CAufRaum::ART_HEIZRAUM;
    brn::test::ZeigeAktiv(lauf.m_master.get());
    lauf.m_master->ShowElement(&doc.AufRaum);
    brn::test::CMasterLauf::Verarbeite();
    CDlgAufRaum* seite = Seite<CDlgAufRaum>(*lauf.m_master);
    ASSERT_NE(seite, nullptr);
    ASSERT_NE(lauf.m_master->AktElement(), nullptr);
    EXPECT_EQ(lauf.m_master->AktElement()->childCount(), 0);

    Control<QRadioButton>(seite, CDlgAufRaum::IDC_LEITUNG)->click();
    brn::test::CMasterLauf::Verarbeite();
    CAufRaum& kopie = seite->m_Raum;
    EXPECT_DOUBLE_EQ(kopie.FoerderdruckZuluft.m_dW, 0.0);
    EXPECT_EQ(kopie.FoerderdruckZuluft.m_nStatus, WS_NICHT_GESETZT);
    EXPECT_FALSE(Control<CParsedEdit>(seite, CDlgAufRaum::IDC_FOERDERDRUCK)->isVisible());
    ASSERT_EQ(lauf.m_master->AktElement()->childCount(), 1);
    EXPECT_EQ(lauf.m_master->AktElement()->child(0)->text(0), QStringLiteral("Verbrennungsluftleitung"));

    Control<QRadioButton>(seite, CDlgAufRaum::IDC_VERBUND)->click();
    brn::test::CMasterLauf::Verarbeite();
    EXPECT_EQ(lauf.m_master->AktElement()->childCount(), 0);
    EXPECT_DOUBLE_EQ(kopie.FoerderdruckZuluft.m_dW, 4.0);
}

// ---- Multiple occupancy ----

class AufRaumMFSeite : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ".";
        // Two heat generators of occupancy 1 share room group 4; occupancy 2 has a room of its own.
        const struct { int b, p, nr; } saetze[] = {{1, 1, 4}, {1, 2, 4}, {2, 1, 0}};
        for (const auto& s : saetze) {
            auto r = std::make_unique<CAufRaum_MF>();
            r->Belegung = s.b;
            r->Position = s.p;
            r->RaumNr = s.nr;
            r->SetArt(CAufRaum_MF::ART_LUEFTUNGSVERBUND);
            m_kopien.push_back(std::move(r));
        }
        m_seite = std::make_unique<CDlgAufraumMF_V2>(m_kopien[2].get(), m_kopien);
        m_seite->resize(700, 360);
        ASSERT_TRUE(brn::test::ZeigeAktiv(m_seite.get()));
        QCoreApplication::processEvents();
    }
    std::vector<std::unique_ptr<CAufRaum_MF>> m_kopien;
    std::unique_ptr<CDlgAufraumMF_V2> m_seite;
};

TEST_F(AufRaumMFSeite, EineZeileProRaumDieAlleSeineSaetzeAendert)
{
    CListDlg* liste = m_seite->Liste();
    ASSERT_EQ(liste->GetCount(), 2);
    // Sorted by number: room 2 first, then the shared room 4.
    CDlgAufraumLine* z0 = m_seite->Zeile(1);
    CDlgAufraumLine* z1 = m_seite->Zeile(0);
    EXPECT_EQ(Control<QLineEdit>(z0, CDlgAufraumLine::IDC_NUMMER)->text(), QStringLiteral("4"));
    EXPECT_EQ(Control<QLineEdit>(z1, CDlgAufraumLine::IDC_NUMMER)->text(), QStringLiteral("2"));
    EXPECT_EQ(z0->GetSortText(), "004");

    // A typed draught reaches both heat generators of room 4, not the third one.
    Tippe(Control<CParsedEdit>(z0, CDlgAufraumLine::IDC_FOERDERDRUCK), "6.5");
    EXPECT_DOUBLE_EQ(m_kopien[0]->FoerderdruckZuluft.m_dW, 6.5);
    EXPECT_DOUBLE_EQ(m_kopien[1]->FoerderdruckZuluft.m_dW, 6.5);
    EXPECT_EQ(m_kopien[1]->FoerderdruckZuluft.m_nStatus, WS_EINGABE);
    EXPECT_DOUBLE_EQ(m_kopien[2]->FoerderdruckZuluft.m_dW, 4.0);

    // "Heizraum": exponent 2.0 for both, the typed draught stays.
    auto* art = Control<QComboBox>(z0, CDlgAufraumLine::IDC_ART);
    art->setCurrentIndex(CAufRaum_MF::ART_HEIZRAUM);
    emit art->activated(CAufRaum_MF::ART_HEIZRAUM);
    for (int i : {0, 1}) {
        EXPECT_EQ(m_kopien[static_cast<std::size_t>(i)]->Art.m_sW, CAufRaum_MF::ART_HEIZRAUM);
        EXPECT_DOUBLE_EQ(m_kopien[static_cast<std::size_t>(i)]->Exponent.m_dW, 2.0);
        EXPECT_DOUBLE_EQ(m_kopien[static_cast<std::size_t>(i)]->FoerderdruckZuluft.m_dW, 6.5);
    }
    // The other room with its proposal: "Heizraum" brings 3.0 Pa.
    auto* art1 = Control<QComboBox>(z1, CDlgAufraumLine::IDC_ART);
    art1->setCurrentIndex(CAufRaum_MF::ART_HEIZRAUM);
    emit art1->activated(CAufRaum_MF::ART_HEIZRAUM);
    EXPECT_DOUBLE_EQ(m_kopien[2]->FoerderdruckZuluft.m_dW, 3.0);
    EXPECT_DOUBLE_EQ(m_kopien[2]->Exponent.m_dW, 2.0);
}

// Selecting a row binds the record that row edits, not the record at the row's index: row 0 is the
// third record, row 1 the first of the shared room.
// "manuelle Vorgabe" picked in a row leaves no proposal to calculate with: the draught shown (4 Pa of
// the ventilation network) becomes the planner's value for every record of the room, unmarked, and
// the field takes the focus for his number, as on the page of single occupancy.
TEST_F(AufRaumMFSeite, ManuelleVorgabeMachtDenFoerderdruckZurEingabe)
{
    CDlgAufraumLine* z0 = m_seite->Zeile(1);  // room 4
    auto* art = Control<QComboBox>(z0, CDlgAufraumLine::IDC_ART);
    art->setCurrentIndex(CAufRaum_MF::ART_MANUELL);
    emit art->activated(CAufRaum_MF::ART_MANUELL);
    QCoreApplication::processEvents();
    auto* feld = Control<CParsedEdit>(z0, CDlgAufraumLine::IDC_FOERDERDRUCK);
    for (int i : {0, 1}) {
        const CAufRaum_MF& r = *m_kopien[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.Art.m_sW, CAufRaum_MF::ART_MANUELL);
        EXPECT_EQ(r.FoerderdruckZuluft.m_nStatus, WS_EINGABE);
    }
    EXPECT_EQ(feld->text(), QStringLiteral("4"));
    EXPECT_EQ(QApplication::focusWidget(), feld);
    EXPECT_EQ(m_kopien[2]->FoerderdruckZuluft.m_nStatus, WS_VORSCHLAG);  // the other room stays
}

TEST_F(AufRaumMFSeite, AuswahlBindetDenSatzDerZeile)
{
    m_seite->Liste()->SetCurSel(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_seite->m_pAuswahl, m_kopien[0].get());
    EXPECT_EQ(m_seite->m_pWerteObjekt, m_kopien[0].get());
    m_seite->Liste()->SetCurSel(0);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_seite->m_pWerteObjekt, m_kopien[2].get());
}

// ---- End to end ----

// A room never entered (as a new project has it: kind 0, 0 Pa) walked through unchanged stores the
// 3.0 Pa its page showed, and the calculation adds them to the required draught.
TEST(AufRaumEndeZuEnde, NieEingegebenerHeizraumSpeichertDieGezeigtenDreiPascal)
{
    brn::ProgramState().m_decimal = ".";
    brn::test::CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    const CAufRaum neu;
    doc.AufRaum.Art.m_sW = neu.Art.m_sW;
    doc.AufRaum.FoerderdruckZuluft.m_dW = neu.FoerderdruckZuluft.m_dW;
    doc.AufRaum.FoerderdruckZuluft.m_nStatus = neu.FoerderdruckZuluft.m_nStatus;
    doc.AufRaum.m_nStatus = neu.m_nStatus;
    ASSERT_EQ(doc.AufRaum.Art.m_sW, CAufRaum::ART_HEIZRAUM);
    ASSERT_EQ(doc.AufRaum.FoerderdruckZuluft.m_dW, 0.0);
    ASSERT_EQ(doc.AufRaum.m_nStatus, CISCBase::STATUS_UNGEPRUEFT);

    lauf.Zeige();
    lauf.GeheAllesDurch();
    ASSERT_TRUE(lauf.m_ansicht.HatBefehl(brn::ID_BERECHNUNG));
    EXPECT_DOUBLE_EQ(doc.AufRaum.FoerderdruckZuluft.m_dW, 3.0);
    EXPECT_EQ(doc.AufRaum.FoerderdruckZuluft.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(doc.AufRaum.m_nStatus, CISCBase::STATUS_GUELTIG);
    lauf.Rechne();
    ASSERT_TRUE(doc.ErgebnisGueltig);
    ASSERT_EQ(doc.SKopf.aErgebnisse.size(), 1u);
    const CErgebnis& e = *doc.SKopf.aErgebnisse.front();
    EXPECT_DOUBLE_EQ(e.PzeZuluft, 3.0);

    // The same result as the room holding its 3.0 Pa from the start.
    brn::test::CBeispielUmgebung umgebung;
    auto direkt = umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    direkt->SetView(&lauf.m_view);
    direkt->AufRaum.FoerderdruckZuluft.m_dW = 3.0;
    direkt->OnBerechnung();
    ASSERT_TRUE(direkt->ErgebnisGueltig);
    EXPECT_DOUBLE_EQ(e.Pze, direkt->SKopf.aErgebnisse.front()->Pze);
    EXPECT_EQ(beispiel::Kennwerte(doc), beispiel::Kennwerte(*direkt));
}

// The room switched to "manuelle Vorgabe" with 10 Pa reaches the calculation as the same change made
// on the room, and comes back from the saved file onto the page.
TEST(AufRaumEndeZuEnde, ManuelleVorgabeBisZurBerechnungUndDatei)
{
    brn::ProgramState().m_decimal = ",";
    brn::test::CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    lauf.Rechne();
    const std::string vorher = beispiel::Kennwerte(doc);
    ASSERT_NE(doc.AufRaum.Art.m_sW, CAufRaum::ART_MANUELL);

    brn::test::ZeigeAktiv(lauf.m_master.get());
    lauf.m_master->ShowElement(&doc.AufRaum);
    brn::test::CMasterLauf::Verarbeite();
    CDlgAufRaum* seite = Seite<CDlgAufRaum>(*lauf.m_master);
    ASSERT_NE(seite, nullptr);
    Control<QRadioButton>(seite, CDlgAufRaum::IDC_MANUELL)->click();
    Tippe(Control<CParsedEdit>(seite, CDlgAufRaum::IDC_FOERDERDRUCK), "10");
    lauf.m_master->ShowElement(&doc.Projekt);
    brn::test::CMasterLauf::Verarbeite();
    EXPECT_EQ(doc.AufRaum.Art.m_sW, CAufRaum::ART_MANUELL);
    EXPECT_DOUBLE_EQ(doc.AufRaum.FoerderdruckZuluft.m_dW, 10.0);
    EXPECT_EQ(doc.AufRaum.m_nStatus, CISCBase::STATUS_GUELTIG);
    lauf.Rechne();
    const std::string nachher = beispiel::Kennwerte(doc);
    EXPECT_NE(nachher, vorher);

    brn::test::CBeispielUmgebung umgebung;
    auto direkt = umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
    direkt->SetView(&lauf.m_view);
    direkt->AufRaum.Art.m_sW = CAufRaum::ART_MANUELL;
    direkt->AufRaum.FoerderdruckZuluft.m_dW = 10.0;
    direkt->AufRaum.FoerderdruckZuluft.m_nStatus = WS_EINGABE;
    direkt->OnBerechnung();
    EXPECT_EQ(nachher, beispiel::Kennwerte(*direkt));

    // Into a folder of its own: a document opened in a test has no path of its own.

    const brn::test::TempFolder ablage;

    const auto datei = ablage / "raum.bn1";
    ASSERT_TRUE(doc.OnSaveDocument(datei));
    auto wieder = std::make_unique<CBrantelDoc>();
    ASSERT_TRUE(wieder->OnOpenDocument(datei));
    wieder->SetView(&lauf.m_view);
    {
        CBrnMasterDLG master(&lauf.m_ansicht, wieder.get(), wieder->Navigator.get());
        master.show();
        master.ShowElement(&wieder->AufRaum);
        brn::test::CMasterLauf::Verarbeite();
        CDlgAufRaum* s2 = Seite<CDlgAufRaum>(master);
        ASSERT_NE(s2, nullptr);
        EXPECT_TRUE(Control<QRadioButton>(s2, CDlgAufRaum::IDC_MANUELL)->isChecked());
        EXPECT_DOUBLE_EQ(wieder->AufRaum.FoerderdruckZuluft.m_dW, 10.0);
        EXPECT_EQ(Control<CParsedEdit>(s2, CDlgAufRaum::IDC_FOERDERDRUCK)->text().toStdString(),
                  wieder->AufRaum.FoerderdruckZuluft.GetText());
        master.reject();
        brn::test::CMasterLauf::Verarbeite();
    }
}

}  // namespace
