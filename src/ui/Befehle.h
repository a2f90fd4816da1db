#pragma once
// One QAction per command id: menus, toolbar, keys and the toolkit's commands share it. The actions
// live as long as the program; the application gives them texts, keys and handlers.
class QAction;
class QObject;
class QWidget;

namespace brn::ui {

// The action of the command id, made on first use.
QAction* Befehl(int nId);
// Whether an action exists for the id.
bool HatBefehl(int nId);
// The object that owns every action (context of queued commands).
QObject* BefehlsRegister();
// Triggers the command from the event queue, after the current handler has returned.
void PostBefehl(int nId);
// Removes every action (tests).
void ResetBefehle();
// Makes the keys of every command that has one work while the window (a window of its own beside
// the main window, such as the guided input) is active, as they do in the main window. Commands
// made later are added by the next call. A field that takes a key for itself (the editing keys)
// keeps it.
void UebernimmKurzbefehle(QWidget* pFenster);

}  // namespace brn::ui
