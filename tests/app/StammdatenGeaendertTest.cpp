// A thickness changed in the chimney database while a project calculated with that construction
// type is open: the project's result is proved again when the dialog closes, and the next
// calculation leaves the project changed.
#include <gtest/gtest.h>

#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QPushButton>

#include "app/CDokumentFenster.h"
#include "app/ProgrammTest.h"
#include "calculation/CErgebnis.h"
#include "dialogs/masterdata/CDlgSchornDB.h"
#include "document/CBrantelDoc.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"

namespace {

using brn::test::ProgrammTest;

class StammdatenGeaendert : public ProgrammTest {
protected:
    void VorDemStart() override
    {
        brn::ProgramState().m_decimal = ".";
        brn::AppIni().WriteInt("Global", "Chef", 1);  // the chimney database is the chief's
    }
};

TEST_F(StammdatenGeaendert, AThicknessSavedInTheChimneyDatabaseVoidsTheResultMadeWithTheOldOne)
{
    CBrantelDoc& doc = OeffneKopie("Holzofen-Mauerwerk.bn1");
    // The chimney's wall is the catalogue's solid brick (type 104, 0.115 m), as its page chooses it.
    CSchorn& s = *doc.SchornListe.at(0);
    ASSERT_TRUE(s.m_Wdw.SetBauartNr(104, 0, &s.m_cwdRauhigkeit.m_dW, &s.m_cwdRauhigkeitAussen.m_dW,
                                    &s.m_cwdRauhigkeitSchacht.m_dW, false));
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    const double tiobDuenn = doc.SKopf.aErgebnisse.at(0)->Tiob;
    ASSERT_TRUE(doc.OnSaveDocument(doc.GetPathName()));
    Verarbeite();
    CDokumentFenster* fenster = Rahmen().AktivesFenster();
    ASSERT_NE(fenster, nullptr);
    EXPECT_FALSE(fenster->isWindowModified());

    // The dialog as the chief uses it: type 104 by its number, another thickness, saved, done.
    auto erledigt = brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
        auto* dlg = qobject_cast<CDlgSchornDB*>(modal);
        ASSERT_NE(dlg, nullptr) << "not the chimney database";
        brn::test::Tippe(dlg, CDlgSchornDB::IDC_GEHEZU, "104");
        QTest::mouseClick(brn::test::Control<QPushButton>(dlg, CDlgSchornDB::IDC_GO), Qt::LeftButton);
        ASSERT_NEAR(dlg->m_cwdW1.m_dW, 0.115, 1e-9) << "not type 104";
        brn::test::Tippe(dlg, CDlgSchornDB::IDC_W1, "0.24");
        QTest::mouseClick(brn::test::Control<QPushButton>(dlg, CDlgSchornDB::IDC_SPEICHERN), Qt::LeftButton);
        QTest::mouseClick(brn::test::Control<QPushButton>(dlg, brn::IDC_OK), Qt::LeftButton);
    });
    m_meldungen.m_entries.clear();
    Befehl(brn::ID_SCHORNSTEINDATENBANK);
    Verarbeite();
    ASSERT_TRUE(*erledigt);

    // Shown, printed or exported, the thin wall's result would pass for the one of the thick wall.
    EXPECT_EQ(doc.ErgebnisGueltig, 0);
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_NE(m_meldungen.m_entries[0].text.find("Stammdaten wurden geändert"), std::string::npos)
        << m_meldungen.m_entries[0].text;
    EXPECT_NE(m_meldungen.m_entries[0].text.find("Holzofen-Mauerwerk"), std::string::npos);

    // The thicker wall keeps the flue warmer; the file holds the thin wall's result.
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(doc.ErgebnisGueltig, 1);
    EXPECT_GT(doc.SKopf.aErgebnisse.at(0)->Tiob, tiobDuenn + 1.0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(fenster->isWindowModified());
}

}  // namespace
