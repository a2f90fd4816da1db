#pragma once
// Installs the desktop's message sink, progress and view bridge in the program state.
class CQtAnsichtBruecke;
class CQtFortschritt;
class CQtMeldungen;

namespace brn::ui {

void InstallDesktopSinks();
CQtMeldungen& DesktopMeldungen();
CQtFortschritt& DesktopFortschritt();
CQtAnsichtBruecke& DesktopAnsicht();

}  // namespace brn::ui
