#pragma once
// The look every window shares, in the program, the tests and the screenshots alike: Fusion style
// and the packaged fonts, so a layout looks the same on every machine.
class QApplication;

namespace brn::ui {

void SetDesktopStil(QApplication& app);

}  // namespace brn::ui
