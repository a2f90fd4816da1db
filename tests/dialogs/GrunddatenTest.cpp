// The base-data page on its own copy, and end to end through the guided input.
#include <gtest/gtest.h>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>

#include "../calculation/BeispielAnlagen.h"
#include "MasterHarness.h"
#include "calculation/CErgebnis.h"
#include "dialogs/elements/CDlgGrunddaten.h"
#include "kernel/CGrunddaten.h"
#include "support/TempFolder.h"
#include "ui/CParsedEdit.h"

namespace {

using brn::test::CMasterLauf;

// Opens a sample and a base-data page on a copy of its data. Oeffne may be called several times in
// one test. The members are declared in the order they are made, so the page goes before the copy
// and the copy before the master.
class Grunddaten : public ::testing::Test {
protected:
    void Oeffne(const std::string& beispiel, bool bNebenZeileAus = false, const char* sprachKZ = "")
    {
        // One sample environment at a time: the old one closes the program's tables.
        m_seite.reset();
        m_kopie.reset();
        m_lauf.reset();
        m_lauf = std::make_unique<CMasterLauf>(beispiel);
        // Written before the page is made, because the page's temperature fields are locked or
        // open according to this entry.
        brn::AppIni().WriteString("Global", "SprachKZ", sprachKZ);
        m_kopie = std::make_unique<CGrunddaten>();
        // The page gets a copy, so what a test does on it leaves the document's base data alone.
        m_kopie->Copy(m_lauf->m_doc->Aufbau.Grunddaten);
        m_seite = std::make_unique<CDlgGrunddaten>(m_kopie.get(), m_lauf->m_doc.get(), bNebenZeileAus);
        m_seite->show();
        CMasterLauf::Verarbeite();
    }
    void TearDown() override
    {
        m_seite.reset();
        // The place search is a static hook and outlasts the test. A test's own function may refer
        // to its local variables, so it is replaced by one that returns 0, a cancelled search.
        CDlgGrunddaten::s_fnOrtSuche = [](QWidget*) { return 0L; };
    }
    QString Text(int nId) const { return dynamic_cast<QLabel*>(m_seite->GetDlgItem(nId))->text(); }
    // Asks whether the control itself was hidden, whatever the state of the window around it.
    bool Sichtbar(int nId) const { return !m_seite->GetDlgItem(nId)->isHidden(); }
    CParsedEdit* Feld(int nId) const { return dynamic_cast<CParsedEdit*>(m_seite->GetDlgItem(nId)); }

    std::unique_ptr<CMasterLauf> m_lauf;
    std::unique_ptr<CGrunddaten> m_kopie;
    std::unique_ptr<CDlgGrunddaten> m_seite;
};

TEST_F(Grunddaten, KonzentrischerRingspaltOeffnetFallZwei)
{
    Oeffne("Luft-Abgas-konzentrisch.bn1");
    // The page is expected to open on the case given by the layout's annular gap, here 2, without
    // anyone choosing it.
    ASSERT_EQ(m_lauf->m_doc->Aufbau.GetRingspaltArt(), 2);
    EXPECT_EQ(m_seite->m_nFall, 2);
    EXPECT_EQ(m_seite->FallCombo()->currentIndex(), 2);
    EXPECT_EQ(Text(1687), QString::fromUtf8("- im &Freien (L<=5m)"));
    EXPECT_EQ(Text(1689), QString::fromUtf8("- &Mündung (trocken)"));
    EXPECT_EQ(Text(1691), QString::fromUtf8("- im Ka&ltbereich (L<=5m)"));
    EXPECT_FALSE(Sichtbar(1090));
    EXPECT_FALSE(Sichtbar(1692));
    EXPECT_TRUE(Sichtbar(1693));
    EXPECT_FALSE(Sichtbar(1686));
    // The fields show the values of case 2.
    EXPECT_EQ(Feld(1077)->m_pWert, &m_kopie->m_acwdTuMuendung[2]);
}

TEST_F(Grunddaten, FallWechselBindetDieWerteDesFalls)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(m_seite->m_nFall, 0);
    EXPECT_FALSE(Sichtbar(1078));
    EXPECT_TRUE(Sichtbar(1686));
    EXPECT_EQ(Text(1687), QString::fromUtf8("- im Freien"));
    // Case 1 gets a value of its own before the switch. If both cases showed the same text, a
    // field still bound to case 0 would go unnoticed.
    m_kopie->m_acwdTuKaltLang[1].m_dW = 3.25;
    m_seite->FallCombo()->setCurrentIndex(1);
    emit m_seite->FallCombo()->activated(1);
    EXPECT_EQ(m_seite->m_nFallGezeigt, 1);
    EXPECT_TRUE(Sichtbar(1090));
    EXPECT_TRUE(Sichtbar(1078));
    EXPECT_EQ(Text(1690), QString::fromUtf8("- Mündung (L>5m u. feucht))"));
    EXPECT_EQ(Text(1688), QString::fromUtf8("(für L>5m entsprechend Temperatur Mündung)"));
    EXPECT_EQ(Feld(1090)->m_pWert, &m_kopie->m_acwdTuKaltLang[1]);
    EXPECT_EQ(Feld(1090)->text().toStdString(), m_kopie->m_acwdTuKaltLang[1].GetText());
    EXPECT_NE(m_kopie->m_acwdTuKaltLang[1].GetText(), m_kopie->m_acwdTuKaltLang[0].GetText());
    // Only the ambient fields of the shown case are bound.
    const auto& liste = m_seite->m_listWerte;
    // The entries are counted, so a value bound twice fails just as one left over from the former
    // case does.
    EXPECT_EQ(std::count(liste.begin(), liste.end(), &m_kopie->m_acwdTuKaltLang[0]), 0);
    EXPECT_EQ(std::count(liste.begin(), liste.end(), &m_kopie->m_acwdTuKaltLang[1]), 1);
}

TEST_F(Grunddaten, OrtsauswahlSetztDieHoeheAlsVorschlag)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    const double vorher = m_kopie->m_cwdGeoHoehe.m_dW;
    const short status = m_kopie->m_cwdGeoHoehe.m_nStatus;
    // The rows build on each other: the first two must leave altitude and status as they were, so
    // the row that changes them comes last.
    struct { long nSatz; double dGeoH; double erwartet; short nStatus; } faelle[] = {
        {0, 312.0, vorher, status},       // search cancelled
        {7, -99.0, vorher, status},       // place without altitude
        {8, 312.0, 312.0, WS_VORSCHLAG},  // a place with altitude
    };
    const auto lesen = CDlgGrunddaten::s_fnOrtLesen;
    for (const auto& f : faelle) {
        CDlgGrunddaten::s_fnOrtSuche = [&](QWidget*) { return f.nSatz; };
        CDlgGrunddaten::s_fnOrtLesen = [&](long) { return CDlgGrunddaten::COrt{f.dGeoH, {}}; };
        // The message counts as handled, with 1, even when the search is cancelled or the place
        // has no altitude.
        EXPECT_EQ(m_seite->OnZidMsg({brn::ui::WM_ZID_AUSWAHL, 0L, &m_kopie->m_cwdGeoHoehe}), 1);
        EXPECT_EQ(m_kopie->m_cwdGeoHoehe.m_dW, f.erwartet) << f.nSatz;
        EXPECT_EQ(m_kopie->m_cwdGeoHoehe.m_nStatus, f.nStatus) << f.nSatz;
    }
    EXPECT_EQ(Feld(1064)->text().toStdString(), m_kopie->m_cwdGeoHoehe.GetText());
    // F4 on another field is not the place search.
    EXPECT_EQ(m_seite->OnZidMsg({brn::ui::WM_ZID_AUSWAHL, 0L, &m_kopie->m_cwdSE}), 0);
    // The reading hook is static too, and TearDown resets only the search, so the test puts it
    // back itself.
    CDlgGrunddaten::s_fnOrtLesen = lesen;
}

TEST_F(Grunddaten, OhneSprachkennungSindDieTemperaturenSchreibgeschuetzt)
{
    for (const char* kz : {"", "D"}) {
        Oeffne("Holzofen-Mauerwerk.bn1", false, kz);
        const bool nurLesen = *kz == '\0';
        for (int id : {1072, 1074, 1069, 1077, 1092, 1078, 1079, 1090, 1080, 1085})
            EXPECT_EQ(Feld(id)->isReadOnly(), nurLesen) << id << " '" << kz << "'";
        // These two fields can be edited with either entry; the lock concerns the temperatures
        // only.
        EXPECT_FALSE(Feld(1064)->isReadOnly());
        EXPECT_FALSE(Feld(1068)->isReadOnly());
        m_seite.reset();
    }
}

TEST_F(Grunddaten, MehrfachbelegungBenenntBeideAussenluftzeilen)
{
    // The page is asked to leave out the second outdoor-air row. The multiple-connection sample
    // shows it all the same, with a label of its own for each row, while the single one below
    // hides it.
    Oeffne("Mehrfach-2-Geschosse.bn3", true);
    EXPECT_EQ(Text(1088), QString::fromUtf8("- für Temperaturbedingung"));
    EXPECT_EQ(Text(1431), QString::fromUtf8("- für Druckbedingung"));
    EXPECT_TRUE(Sichtbar(1074));
    m_seite.reset();
    Oeffne("Holzofen-Mauerwerk.bn1", true);
    EXPECT_FALSE(Sichtbar(1074));
    EXPECT_FALSE(Sichtbar(1075));
    EXPECT_FALSE(Sichtbar(1088));
}

TEST_F(Grunddaten, F2AusserhalbDerHoeheSchreibtNichts)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    // A marker that is no number: if F2 on another field wrote the altitude's default, the marker
    // would be gone.
    brn::AppIni().WriteString("Grunddaten", "GeoHoehe", "unberuehrt");
    EXPECT_EQ(m_seite->OnZidMsg({brn::ui::WM_ZID_VOREINSTELLUNG, 0L, &m_kopie->m_cwdSE}), 0);
    EXPECT_EQ(brn::AppIni().GetString("Grunddaten", "GeoHoehe", ""), "unberuehrt");
    m_kopie->m_cwdGeoHoehe.m_dW = 640.0;
    // Puts the 640 into the field, so that the page and its value agree when F2 comes.
    m_seite->ExchangeWerte(false);
    EXPECT_EQ(m_seite->OnZidMsg({brn::ui::WM_ZID_VOREINSTELLUNG, 0L, &m_kopie->m_cwdGeoHoehe}), 1);
    EXPECT_EQ(std::stod(brn::AppIni().GetString("Grunddaten", "GeoHoehe", "")), 640.0);
    // Once stored as the default, the altitude counts as the program's proposal and no longer as
    // typed.
    EXPECT_EQ(m_kopie->m_cwdGeoHoehe.m_nStatus, WS_VORSCHLAG);
}

// End to end: the altitude typed on the page, taken over, calculated, saved and reopened.
TEST(GrunddatenEndeZuEnde, HoeheAendernRechnenSpeichernOeffnen)
{
    brn::test::TempFolder ordner;
    const std::filesystem::path datei = ordner.Path() / "Holzofen-Mauerwerk.bn1";
    double pzVorher = 0.0, pzDirekt = 0.0;
    {
        // The reference run without any page: the altitude is set on the element and marked as
        // typed. The block ends before the next sample is opened, since an old environment closes
        // the program's tables.
        CMasterLauf direkt("Holzofen-Mauerwerk.bn1");
        direkt.Rechne();
        ASSERT_TRUE(direkt.m_doc->ErgebnisGueltig);
        pzVorher = direkt.m_doc->SKopf.aErgebnisse.front()->Pz;
        CGrunddaten& g = direkt.m_doc->Aufbau.Grunddaten;
        g.m_cwdGeoHoehe.m_dW = 800.0;
        g.m_cwdGeoHoehe.m_nStatus = WS_EINGABE;
        direkt.Rechne();
        ASSERT_TRUE(direkt.m_doc->ErgebnisGueltig);
        pzDirekt = direkt.m_doc->SKopf.aErgebnisse.front()->Pz;
    }
    ASSERT_NE(pzVorher, pzDirekt);  // thinner air at 800 m gives less draught
    {
        CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
        lauf.Zeige();
        lauf.m_master->ShowElement(&lauf.m_doc->Aufbau.Grunddaten);
        CMasterLauf::Verarbeite();
        auto* seite = dynamic_cast<CDlgGrunddaten*>(lauf.m_master->Seiten().front());
        ASSERT_NE(seite, nullptr);
        auto* feld = dynamic_cast<CParsedEdit*>(seite->GetDlgItem(1064));
        feld->setFocus();
        // The old altitude is selected so that the typed digits replace it and are not added to
        // it.
        feld->selectAll();
        QTest::keyClicks(feld, "800");
        lauf.GeheAllesDurch();
        // Going through all elements must end with the calculation on offer before the altitude is
        // checked in the document.
        ASSERT_TRUE(lauf.m_ansicht.HatBefehl(brn::ID_BERECHNUNG));
        EXPECT_EQ(lauf.m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 800.0);
        lauf.Rechne();
        ASSERT_TRUE(lauf.m_doc->ErgebnisGueltig);
        EXPECT_DOUBLE_EQ(lauf.m_doc->SKopf.aErgebnisse.front()->Pz, pzDirekt);
        ASSERT_TRUE(lauf.m_doc->OnSaveDocument(datei));
    }
    // This run only provides the sample environment; the document under test is read from the
    // saved file.
    CMasterLauf wieder("Holzofen-Mauerwerk.bn1");
    auto doc = std::make_unique<CBrantelDoc>();
    ASSERT_TRUE(doc->OnOpenDocument(datei));
    EXPECT_EQ(doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 800.0);
    CGrunddaten kopie;
    kopie.Copy(doc->Aufbau.Grunddaten);
    CDlgGrunddaten seite(&kopie, doc.get(), false);
    seite.show();
    CMasterLauf::Verarbeite();
    EXPECT_EQ(dynamic_cast<CParsedEdit*>(seite.GetDlgItem(1064))->text().toStdString(),
              doc->Aufbau.Grunddaten.m_cwdGeoHoehe.GetText());
    EXPECT_NE(doc->Aufbau.Grunddaten.m_cwdGeoHoehe.GetText().find("800"), std::string::npos);
}

}  // namespace
