// main of every desktop test program: the QApplication that the widgets need, with the program's look.
#include <gtest/gtest.h>

#include <QtWidgets/QApplication>

#include "ui/DesktopStil.h"

namespace {

QtMessageHandler g_standard = nullptr;

// Notices of the offscreen platform that say nothing about the program under test.
void Meldungen(QtMsgType typ, const QMessageLogContext& kontext, const QString& text)
{
    if (text.contains("propagateSizeHints") || text.startsWith("QStandardPaths: XDG_RUNTIME_DIR")) return;
    g_standard(typ, kontext, text);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    g_standard = qInstallMessageHandler(Meldungen);
    QApplication app(argc, argv);
    brn::ui::SetDesktopStil(app);
    return RUN_ALL_TESTS();
}
