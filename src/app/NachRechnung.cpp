#include "app/NachRechnung.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

#include "document/CBrantelDoc.h"

namespace {
// The run lets events through every few milliseconds; asking again this often costs it nothing.
constexpr int kNachfrageMs = 50;

void Warte(QObject* pKontext, std::function<void()> aktion)
{
    QTimer::singleShot(kNachfrageMs, pKontext, [pKontext, aktion = std::move(aktion)]() mutable {
        // A dialog the run's end opened (a message, a print dialog) may still work on the document.
        if (CBrantelDoc::LaufendeRechnung() || QApplication::activeModalWidget())
            Warte(pKontext, std::move(aktion));
        else
            aktion();
    });
}

}  // namespace

void NachRechnung(QObject* pKontext, std::function<void()> aktion)
{
    if (!CBrantelDoc::LaufendeRechnung()) {
        aktion();
        return;
    }
    Warte(pKontext, std::move(aktion));
}
