#include "ui/DesktopStil.h"

#include <QtGui/QFont>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyleFactory>

namespace brn::ui {

void SetDesktopStil(QApplication& app)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Liberation Sans is metric-compatible with the Arial the dialogs were laid out for.
    QFont font("Liberation Sans", 9);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
}

}  // namespace brn::ui
