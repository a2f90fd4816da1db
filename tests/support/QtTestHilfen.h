#pragma once
// Helpers of the desktop tests: keys as the user types them, controls by id, answers to modal dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QtCore/Qt>

class QAbstractSpinBox;
class QString;
class QPoint;
class QWidget;

namespace brn::test {

// Press and release, as a user does: the function keys act on release.
void Taste(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier);

// Types over the content of the edit field with that id and leaves it with Tab, as a user does;
// fails the test when the field cannot be typed into.
void Tippe(QWidget* dialog, int nId, const QString& text);

// Picks the entry of the list with that id that starts with text, as a user does by keyboard: the
// list focused, Home, Down to the entry; fails the test when the list has no such entry.
void Waehle(QWidget* dialog, int nId, const QString& text);

// The appliance of that type from the shipped catalogue, through the search button of the
// heat-generator page and its dialog's "Über&nehmen"; false when the search does not list it (the
// dialog is then cancelled).
[[nodiscard]] bool FeuerstaetteAusDemKatalog(QWidget* seite, const QString& typ);

// Lets the event loop run n short rounds: posted messages, timers and repaints are handled.
void Verarbeite(int n = 20);

// Shows the window as the active one, as the user finds the program after its start; false when
// it never became active.
bool ZeigeAktiv(QWidget& fenster);

// The middle of an up-down control's up (bAuf) or down arrow, for a mouse click.
QPoint Pfeil(QAbstractSpinBox* k, bool bAuf);

// The control with that id inside the dialog (not inside nested dialogs); fails the test when
// there is none or it is of another type.
QWidget* Control(QWidget* dialog, int nId);
template <class T>
T* Control(QWidget* dialog, int nId)
{
    QWidget* w = Control(dialog, nId);
    T* t = dynamic_cast<T*>(w);
    if (w && !t) ADD_FAILURE() << "control " << nId << " is of another type";
    return t;
}

// The ids of the controls Tab (or Shift+Tab) reaches from the focus widget, n presses, each key
// sent to the widget that has the focus as the window system sends it; 0 for a widget without id.
std::vector<int> TabFolge(int n, bool bZurueck = false);

// Tab from the focus widget round its window until the focus is back where it started: the ids
// reached, the start last (at most nMax presses).
std::vector<int> TabRunde(int nMax = 200);

// The first pair in ids (controls of the dialog, in the order Tab reaches them) that goes against the
// reading order: the second above the first, or on the first's row (within 10 px) to its left;
// empty when there is none.
std::string GegenLeserichtung(QWidget* dialog, const std::vector<int>& ids);

// Shows the window and waits until it is active, so focus and keys behave as for a user.
bool ZeigeAktiv(QWidget* w);

// Answers the next modal dialog or message box that opens (within five seconds) by calling antwort
// with it. The returned flag turns true once the answer was given.
std::shared_ptr<bool> BeantworteNaechstenDialog(std::function<void(QWidget* modal)> antwort);
// The same, ending a QDialog with the result code, or pressing the message box's button of that
// standard-button value.
std::shared_ptr<bool> BeantworteNaechstenDialog(int ergebnis);

}  // namespace brn::test
