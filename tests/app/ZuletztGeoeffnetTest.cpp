// The recent files of the file menu, through the program as main() wires it: a project opened by a
// name relative to the working folder (as the shell's print verb hands it over) enters the list by
// its absolute path, so that the next run, started from anywhere, can open it from the menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "app/CDokumentFenster.h"
#include "app/ProgrammTest.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "support/TempFolder.h"

namespace fs = std::filesystem;

namespace {

using brn::test::ImOrdner;

using ZuletztGeoeffnet = brn::test::ProgrammTest;

TEST_F(ZuletztGeoeffnet, ARelativeNameEntersTheListByItsAbsolutePathAndOpensFromElsewhere)
{
    const fs::path start = m_tmp.Path() / "start";
    const fs::path anderswo = m_tmp.Path() / "anderswo";
    fs::create_directories(start / "projekte");
    fs::create_directories(anderswo);
    brn::test::KopiereBeispiel(start / "projekte", "Holzofen-Mauerwerk.bn1");
    const fs::path absolut = fs::weakly_canonical(start / "projekte" / "Holzofen-Mauerwerk.bn1");
    {
        ImOrdner im(start);
        ASSERT_NE(m_app->OpenDocumentFile("projekte/../projekte/Holzofen-Mauerwerk.bn1"), nullptr);
    }
    Verarbeite();
    ASSERT_FALSE(m_app->m_recentFiles.Dateien().empty());
    EXPECT_EQ(fs::path(m_app->m_recentFiles.Dateien().front()), absolut);
    // As the settings keep it for the next run.
    EXPECT_EQ(fs::path(brn::AppIni().GetString("Recent File List", "File1", "")), absolut);

    // The same file by another name moves up instead of doubling.
    m_app->m_recentFiles.Add(absolut.string());
    EXPECT_EQ(m_app->m_recentFiles.Dateien().size(), 1u);

    // From another working folder the menu entry opens it.
    for (QMdiSubWindow* w : Rahmen().MdiArea()->subWindowList()) {
        if (auto* f = dynamic_cast<CDokumentFenster*>(w->widget())) f->Dokument().SetModifiedFlag(false);
        w->close();
    }
    Verarbeite();
    ASSERT_TRUE(Rahmen().MdiArea()->subWindowList().isEmpty());
    ImOrdner im(anderswo);
    Rahmen().UpdateCommand(brn::ID_FILE_MRU_FILE1, brn::ui::Befehl(brn::ID_FILE_MRU_FILE1));  // as the menu opens
    Befehl(brn::ID_FILE_MRU_FILE1);
    Verarbeite();
    CDokumentFenster* f = Rahmen().AktivesFenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(fs::path(f->Dokument().GetPathName()).filename(), "Holzofen-Mauerwerk.bn1");
    EXPECT_EQ(fs::path(m_app->m_recentFiles.Dateien().front()), absolut);
}

}  // namespace
