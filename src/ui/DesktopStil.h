#pragma once
// The look every window shares, in the program, the tests and the screenshots alike: Fusion style,
// the packaged fonts, so a layout looks the same on every machine, and German in Qt's own dialogs
// and buttons (file dialog, "Ja"/"Nein" of the message boxes, the file list's dates and types).
class QApplication;
class QIcon;

namespace brn::ui {

void SetDesktopStil(QApplication& app);
// The program's emblem, the icon of its windows.
QIcon ProgrammSymbol();
// Qt's German translation ("qtbase_de" of the system's Qt translations); false when it is not
// installed, and Qt's own texts stay English.
bool LadeQtUebersetzung(QApplication& app);

}  // namespace brn::ui
