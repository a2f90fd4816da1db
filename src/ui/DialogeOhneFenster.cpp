/*
 * An event filter on the application object sees a modal dialog's Show event before the dialog
 * does. If the program state has no window, it prints title and text to stderr and queues a reject
 * for the event loop.
 */
#include "ui/DialogeOhneFenster.h"

#include <cstdio>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QDialog>
#include <QtWidgets/QMessageBox>

#include "platform/ProgramState.h"

namespace brn::ui {
namespace {

class CDialogWache : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pObjekt, QEvent* e) override
    {
        if (e->type() != QEvent::Show || !ProgramState().m_ohneFenster) return false;
        auto* dlg = qobject_cast<QDialog*>(pObjekt);
        if (!dlg || !dlg->isModal()) return false;
        QString text = dlg->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(dlg)) text += (text.isEmpty() ? "" : ": ") + box->text();
        std::fprintf(stderr, "brantel: %s (cancelled: no window to answer it)\n", text.toLocal8Bit().constData());
        // After the show: the dialog's own loop takes the cancel.
        QTimer::singleShot(0, dlg, [d = QPointer<QDialog>(dlg)] {
            if (d) d->reject();
        });
        // False lets the Show go on to the dialog, so its loop starts and can take the queued
        // reject.
        return false;
    }
};

}  // namespace

void DialogeOhneFensterAbbrechen()
{
    // Goes null when the application deletes its child, so a later call installs a new guard.
    static QPointer<CDialogWache> wache;
    if (!wache) {
        wache = new CDialogWache(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(wache);
    }
}

}  // namespace brn::ui
