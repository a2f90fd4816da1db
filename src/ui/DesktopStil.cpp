#include "ui/DesktopStil.h"

#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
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
    LadeQtUebersetzung(app);
}

bool LadeQtUebersetzung(QApplication& app)
{
    auto* uebersetzung = new QTranslator(&app);
    // The program speaks German whatever the system's language.
    if (!uebersetzung->load(QLocale(QLocale::German, QLocale::Germany), "qtbase", "_",
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete uebersetzung;
        return false;
    }
    return QApplication::installTranslator(uebersetzung);
}

}  // namespace brn::ui
