#include "app/CSplitterFrame.h"

#include <algorithm>

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QSplitter>

#include "app/CDokumentFenster.h"

CSplitterFrame::CSplitterFrame(QWidget* parent) : QMdiSubWindow(parent)
{
    // The document view learns when its window becomes the active one and when it stops being it.
    connect(this, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates alt, Qt::WindowStates neu) {
        const bool bAktiv = neu.testFlag(Qt::WindowActive);
        if (bAktiv == alt.testFlag(Qt::WindowActive)) return;
        if (auto* f = dynamic_cast<CDokumentFenster*>(widget())) f->Aktiviert(bAktiv);
    });
    // The system menu's "Close" carries the platform's close keys, Strg+W among them, which is
    // "&Wärmeerzeuger..."'s: a key with two owners is dropped as ambiguous, so Strg+W did nothing.
    // The window keeps its other close keys and "&Schließen" of "&Datei".
    if (QMenu* menu = systemMenu())
        for (QAction* a : menu->actions()) {
            QList<QKeySequence> tasten = a->shortcuts();
            if (tasten.removeAll(QKeySequence(Qt::CTRL | Qt::Key_W)) > 0) a->setShortcuts(tasten);
        }
}

CSplitterFrame::Spalten CSplitterFrame::SpaltenBreiten(int nClientBreite)
{
    return {std::max(nClientBreite / 4, 10), std::max(nClientBreite / 12, 10)};
}

void CSplitterFrame::ActivateFrame()
{
    showMaximized();
}

void CSplitterFrame::resizeEvent(QResizeEvent* event)
{
    QMdiSubWindow::resizeEvent(event);
    if (!m_pSplitter) return;
    QMdiArea* mdi = mdiArea();
    const int nBreite = mdi ? mdi->viewport()->width() : width();
    const Spalten s = SpaltenBreiten(nBreite);
    // The schematic takes what the result pane leaves, at least its ideal width.
    const int nGesamt = m_pSplitter->width();
    m_pSplitter->setSizes({s.nLinks, std::max(s.nRechts, nGesamt - s.nLinks)});
}
