#include "ui/DesktopStil.h"

#include <algorithm>

#include <QtCore/QDateTime>
#include <QtCore/QIdentityProxyModel>
#include <QtCore/QLibraryInfo>
#include <QtCore/QLocale>
#include <QtCore/QTranslator>
#include <QtGui/QFileSystemModel>
#include <QtGui/QFont>
#include <QtGui/QIcon>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QListView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSplitter>
#include <QtWidgets/QStyleFactory>
#include <QtWidgets/QTreeView>

namespace brn::ui {

namespace {

// Qt's file list writes sizes and dates in the system's locale, which on a machine without German
// settings reads "14 Dec 2026"; the program's list writes them in its own German.
class DeutscheDateiListe : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() >= kGroesse && index.column() <= kGeaendert)
            if (const auto* quelle = qobject_cast<const QFileSystemModel*>(sourceModel())) {
                const QFileInfo info = quelle->fileInfo(mapToSource(index));
                const QLocale deutsch;
                if (index.column() == kGeaendert) return deutsch.toString(info.lastModified(), QLocale::ShortFormat);
                // The system knows no type for the program's own projects and would say "unbekannt".
                if (index.column() == kTyp) {
                    const QString endung = info.suffix().toLower();
                    if (info.isFile() && (endung == "bn1" || endung == "bn3")) return QStringLiteral("Brantel-Projekt");
                } else if (!info.isDir()) {
                    return deutsch.formattedDataSize(info.size());
                }
            }
        return QIdentityProxyModel::data(index, role);
    }

private:
    static constexpr int kGroesse = 1, kTyp = 2, kGeaendert = 3;
};

// Every file dialog of the program gets the German list before it first shows, also the ones that
// Qt's static functions build.
class DateiDialogeDeutsch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* dlg = qobject_cast<QFileDialog*>(o); dlg && !dlg->proxyModel()) {
                dlg->setProxyModel(new DeutscheDateiListe(dlg));
                SpaltenNachInhalt(*dlg);
            }
        return false;
    }

private:
    // Size, type and date columns as wide as their texts, and the places list as wide as its
    // names: Qt's defaults cut "Verzeichnis" and "Computer".
    static void SpaltenNachInhalt(QFileDialog& dlg)
    {
        if (auto* liste = dlg.findChild<QTreeView*>(QStringLiteral("treeView")))
            for (int spalte = 1; spalte < 4; ++spalte)
                liste->header()->setSectionResizeMode(spalte, QHeaderView::ResizeToContents);
        auto* orte = dlg.findChild<QListView*>(QStringLiteral("sidebar"));
        auto* teiler = dlg.findChild<QSplitter*>(QStringLiteral("splitter"));
        if (!orte || !teiler || teiler->count() != 2) return;
        const int noetig = orte->sizeHintForColumn(0) + 2 * orte->frameWidth() + orte->verticalScrollBar()->sizeHint().width();
        QList<int> teile = teiler->sizes();
        if (teile.size() == 2 && teile[0] < noetig) {
            teile[1] = std::max(0, teile[1] - (noetig - teile[0]));
            teile[0] = noetig;
            teiler->setSizes(teile);
        }
    }
};

}  // namespace

void SetDesktopStil(QApplication& app)
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // Liberation Sans is metric-compatible with the Arial the dialogs were laid out for.
    QFont font("Liberation Sans", 9);
    font.setStyleHint(QFont::SansSerif);
    app.setFont(font);
    // Dates, sizes and file types in Qt's own widgets are German whatever the system's language.
    // The decimal separator of the value fields stays the system's (the program state's).
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    app.installEventFilter(new DateiDialogeDeutsch(&app));
    LadeQtUebersetzung(app);
    // The program's emblem in every window's title bar, the document windows' too.
    QApplication::setWindowIcon(ProgrammSymbol());
}

QIcon ProgrammSymbol() { return QIcon(QStringLiteral(":/icons/128.svg")); }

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
