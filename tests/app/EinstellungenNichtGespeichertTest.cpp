// "Allgemeine Voreinstellungen…" with the settings file in a folder that cannot be written: the
// dialog's choice is not stored, and the planner is told so once, with the file and the reason.
// The choice holds while the program runs: the runs use it and the dialog shows it again.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include "app/CDlgVoreinstellung.h"
#include "app/ProgrammTest.h"
#include "kernel/RechenEinstellungen.h"
#include "platform/Profile.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/NurLesbarerOrdner.h"
#include "support/QtTestHilfen.h"

namespace {

namespace fs = std::filesystem;

class EinstellungenNichtGespeichert : public brn::test::ProgrammTest {
protected:
    // The settings file in a writable program folder of its own, which the test makes read-only.
    void VorDemStart() override
    {
        m_ordner = m_tmp.Path() / "einstellungen";
        fs::create_directories(m_ordner);
        fs::copy_file(brn::AppIni().Path(), m_ordner / brn::AppIni().Path().filename());
        brn::ProgramState().m_writableFolder = m_ordner;
    }
    // The presets from the menu; "Strömungssicherung berücksichtigen" clicked when bUmschalten,
    // then "Weiter". *pbGezeigt: the box was ticked when the dialog opened.
    void Voreinstellungen(bool bUmschalten, bool* pbGezeigt)
    {
        auto fertig = brn::test::BeantworteNaechstenDialog([bUmschalten, pbGezeigt](QWidget* modal) {
            auto* dlg = dynamic_cast<CDlgVoreinstellung*>(modal);
            ASSERT_NE(dlg, nullptr);
            *pbGezeigt = dlg->m_pStroemSicherung->isChecked();
            if (bUmschalten) QTest::mouseClick(dlg->m_pStroemSicherung, Qt::LeftButton);
            QTest::mouseClick(brn::test::Control<QPushButton>(dlg, brn::IDC_OK), Qt::LeftButton);
        });
        Befehl(brn::ID_VOREINSTELLUNGEN);
        Verarbeite();
        ASSERT_TRUE(*fertig);
    }

    fs::path m_ordner;
};

}  // namespace

TEST_F(EinstellungenNichtGespeichert, PresetsInAReadOnlyFolderSayItOnceAndHoldWhileTheProgramRuns)
{
    const fs::path datei = brn::AppIni().Path();
    ASSERT_EQ(datei.parent_path(), m_ordner);
    const bool bVorher = RechenEinstellungen::Aktuell().bStroemSicherung;
    const std::string inhalt = m_tmp.Read("einstellungen/" + datei.filename().string());
    brn::test::NurLesbarerOrdner nurLesbar(m_ordner);
    if (!nurLesbar.Gelungen()) GTEST_SKIP() << "no read-only folder can be made here";
    m_meldungen.m_entries.clear();

    bool bGezeigt = false;
    Voreinstellungen(true, &bGezeigt);
    if (HasFatalFailure()) return;
    EXPECT_EQ(bGezeigt, bVorher);
    // Eleven settings written, one message: the file and why.
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    const std::string& text = m_meldungen.m_entries[0].text;
    EXPECT_NE(text.find("nicht in " + datei.string() + " gespeichert"), std::string::npos) << text;
    EXPECT_NE(text.find("der Ordner " + m_ordner.string() + " ist schreibgeschützt"), std::string::npos) << text;
    EXPECT_EQ(m_meldungen.m_entries[0].icon, brn::MB_ICONWARNING);
    EXPECT_EQ(m_tmp.Read("einstellungen/" + datei.filename().string()), inhalt);

    // The choice holds: the runs take it, and the dialog shows it again; OK without a change
    // writes nothing and says nothing.
    EXPECT_EQ(RechenEinstellungen::Aktuell().bStroemSicherung, !bVorher);
    Voreinstellungen(false, &bGezeigt);
    if (HasFatalFailure()) return;
    EXPECT_EQ(bGezeigt, !bVorher);
    EXPECT_EQ(m_meldungen.m_entries.size(), 1u);

    // Writable again, the next choice is stored.
    nurLesbar.Aufheben();
    Voreinstellungen(true, &bGezeigt);
    if (HasFatalFailure()) return;
    EXPECT_EQ(m_meldungen.m_entries.size(), 1u);
    EXPECT_EQ(brn::CProfile(datei).GetInt("Wrz", "StroemSicherung", -1), bVorher ? 1 : 0);
    EXPECT_EQ(RechenEinstellungen::Aktuell().bStroemSicherung, bVorher);
}
