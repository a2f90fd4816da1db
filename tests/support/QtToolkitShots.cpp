// Shots of the dialog toolkit: a bound dialog with a faulty field (red) and the focused field (cyan),
// and a sheet of three pages.
#include <memory>

#include <QtTest/QTest>

#include "support/QtTestDialoge.h"
#include "ui/ShotRegistry.h"

namespace {

// The objects live as long as the shot program; each shot builds its own.
brn::test::CFakeWerteObjekt* NeuesObjekt()
{
    static std::vector<std::unique_ptr<brn::test::CFakeWerteObjekt>> objekte;
    objekte.push_back(std::make_unique<brn::test::CFakeWerteObjekt>());
    return objekte.back().get();
}

const bool kDialog = brn::ui::RegisterShot("toolkit_dialog", [](brn::ui::CShotKontext&) {
    brn::test::CFakeWerteObjekt* o = NeuesObjekt();
    o->m_cwdH.m_dW = 150.0;  // above the 100 m limit
    o->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    auto dlg = std::make_unique<brn::test::CTestDialog>(o, PROMPT_FENSTER);
    dlg->show();
    dlg->activateWindow();
    if (!QTest::qWaitForWindowActive(dlg.get())) return std::unique_ptr<QWidget>();
    dlg->CheckWerte();  // H red, its message in the prompt line
    dlg->Feld(brn::test::CFakeWerteObjekt::ID_L)->setFocus();
    return std::unique_ptr<QWidget>(std::move(dlg));
});

const bool kSheet = brn::ui::RegisterShot("toolkit_sheet", [](brn::ui::CShotKontext&) {
    auto sheet = std::make_unique<brn::test::CTestSheet>();
    sheet->SetActivePage(0);
    return std::unique_ptr<QWidget>(std::move(sheet));
});

}  // namespace
