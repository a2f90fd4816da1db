#pragma once
// What the dialog toolkit takes from the rest of the desktop: the application's help, the main
// window's status bar, the unit selection and the error list dialog, the corner bitmaps. The
// application fills the hooks at start; a hook left empty gives the documented fallback.
#include <functional>
#include <string>

#include <QtCore/QPointer>
#include <QtGui/QPixmap>
#include <QtWidgets/QStatusBar>

class QWidget;
class CWerte;

namespace brn::ui {

// The help commands of the class library.
inline constexpr int HELP_CONTEXT = 0x0001;

struct CZidUmgebung {
    // The application's help operation (context, command); false when the help could not be shown,
    // which it has then told the user itself. Empty: no help, which the caller reports (61703).
    std::function<bool(int nKontext, int nBefehl)> hilfe;
    // The main window's status bar: its message area is the first pane (prompt mode 2).
    QPointer<QStatusBar> statusleiste;
    // The unit selection dialog for the value: answers the dialog's result code (1 = OK) and sets
    // the chosen unit key. Empty: cancelled.
    std::function<int(QWidget* parent, const CWerte& wert, unsigned short& nEinheit)> einheitWaehlen;
    // The error list dialog with the joined error texts. Empty: a warning through the message sink.
    std::function<void(QWidget* parent, const std::string& text)> zeigeFehler;
    // The bitmap of a resource id (corner bitmaps). Empty: ":/bitmaps/<id>.png".
    std::function<QPixmap(int nId)> bitmap;
};

CZidUmgebung& ZidUmgebung();

}  // namespace brn::ui
