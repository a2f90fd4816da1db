#include "ui/CSteuerTabControl.h"

#include <QtCore/QTimer>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>

#include "ui/ZidMsg.h"

namespace {

// The widget that had the focus before the current one: a focus-in event does not name it.
QPointer<QWidget> g_vorher;
QPointer<QWidget> g_jetzt;

void VerfolgeFokus()
{
    static bool bVerbunden = false;
    if (bVerbunden) return;
    bVerbunden = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* alt, QWidget* neu) {
        g_vorher = alt;
        g_jetzt = neu;
    });
}

// The first field Tab reaches on the page, also one inside a group box; never the trap.
QWidget* ErstesFeld(const QWidget* trap)
{
    QWidget* seite = trap->parentWidget();
    if (!seite) return nullptr;
    for (QWidget* w = seite->nextInFocusChain(); w && w != seite; w = w->nextInFocusChain())
        if (w != trap && seite->isAncestorOf(w) && w->isVisibleTo(seite) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus))
            return w;
    return nullptr;
}

}  // namespace

CSteuerTabControl::CSteuerTabControl(QWidget* pSeite, unsigned char nModus) : QLineEdit(pSeite), m_nModus(nModus)
{
    VerfolgeFokus();
    setFixedSize(0, 0);
    setFrame(false);
    setFocusPolicy(Qt::TabFocus);
}

QList<QWidget*> CSteuerTabControl::TabStops() const
{
    QList<QWidget*> stops;
    QWidget* seite = parentWidget();
    if (!seite) return stops;
    // In tab order: a typed field stands where its placeholder stood, which the child order forgets.
    for (QWidget* w = seite->nextInFocusChain(); w && w != seite; w = w->nextInFocusChain())
        if (w != this && w->parentWidget() == seite && w->isVisibleTo(seite) && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) && !stops.contains(w))
            stops.push_back(w);
    return stops;
}

void CSteuerTabControl::showEvent(QShowEvent* e)
{
    QLineEdit::showEvent(e);
    QWidget* erster = ErstesFeld(this);
    if (erster == m_pErster) return;
    if (m_pErster) m_pErster->removeEventFilter(this);
    m_pErster = erster;
    if (erster) erster->installEventFilter(this);
}

bool CSteuerTabControl::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_pErster && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool bZurueck = k->key() == Qt::Key_Backtab ||
                              (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier));
        if (bZurueck && !(k->modifiers() & Qt::ControlModifier)) {
            setFocus(Qt::BacktabFocusReason);
            return true;
        }
    }
    return QLineEdit::eventFilter(o, e);
}

void CSteuerTabControl::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    QWidget* seite = parentWidget();
    if (!seite) return;
    const QList<QWidget*> stops = TabStops();
    QWidget* erster = ErstesFeld(this);
    // The focus change to the trap is reported after this event: the last one reported came before.
    QWidget* vorher = g_jetzt == this ? g_vorher.data() : g_jetzt.data();
    const bool bErstesKind = !seite->children().isEmpty() && seite->children().front() == this;
    auto geben = [](QWidget* w) {
        if (w) QTimer::singleShot(0, w, [w] { w->setFocus(Qt::TabFocusReason); });
    };
    if (!vorher || vorher == seite) {
        geben(erster);
        return;
    }
    const bool bAufSeite = seite->isAncestorOf(vorher);
    if (!bAufSeite && bErstesKind) {
        geben(erster);
        return;
    }
    // The origin: the page's control that holds the previous focus window.
    QWidget* herkunft = vorher;
    while (herkunft && herkunft->parentWidget() != seite) herkunft = herkunft->parentWidget();
    const bool bZurueck = e->reason() == Qt::BacktabFocusReason ||
                          (QGuiApplication::keyboardModifiers() & Qt::ShiftModifier);
    if (!herkunft) {
        // The window's tab order runs through a tab control's sub-page: Shift+Tab from the control
        // after the tab control arrives here first. It enters the sub-page at its last field.
        if (bZurueck && m_nModus == 0 && !stops.isEmpty()) {
            QWidget* letzter = stops.back();
            QTimer::singleShot(0, letzter, [letzter] { letzter->setFocus(Qt::BacktabFocusReason); });
        }
        return;
    }
    const QPointer<QWidget> selbst(this);
    if (stops.size() == 1) {
        brn::ui::ZidPost(seite, bZurueck ? brn::ui::WM_ZID_SEITEZURUECK : brn::ui::WM_ZID_SEITEVOR, 0L, selbst);
        return;
    }
    const bool bVomErsten = vorher == erster || herkunft == erster;
    if (m_nModus == 1) {
        brn::ui::ZidPost(seite, bVomErsten ? brn::ui::WM_ZID_SEITEZURUECK : brn::ui::WM_ZID_SEITEVOR, 0L, selbst);
        return;
    }
    // Mode 0: on through the host dialog's tab order, past the page.
    QTimer::singleShot(0, this, [this, bVomErsten, erster] {
        if (bVomErsten) {
            if (erster) erster->setFocus(Qt::BacktabFocusReason);
            focusPreviousChild();
        } else {
            focusNextChild();
        }
    });
}
