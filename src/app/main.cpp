// brantel: starts the desktop program.
#include <QtWidgets/QApplication>
#include <QtWidgets/QMainWindow>

#include "platform/StringTable.h"
#include "resources/StringIds.h"
#include "ui/DesktopSinks.h"
#include "ui/DesktopStil.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    brn::ui::SetDesktopStil(app);
    brn::ui::InstallDesktopSinks();

    QMainWindow hauptfenster;
    hauptfenster.setWindowTitle(QString::fromStdString(brn::LoadString(brn::IDS_PROGRAMMNAME)));
    hauptfenster.resize(1024, 768);
    hauptfenster.show();
    return app.exec();
}
