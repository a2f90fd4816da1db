#pragma once
// The message sink of the desktop: a message box per message, the default answer on the default
// button, QApplication::beep for beeps.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QtWidgets/QMessageBox>

#include "platform/Interfaces.h"

class CQtMeldungen : public brn::IMessageSink {
public:
    int Show(const std::string& text, int buttons, int icon, int defaultAnswer) override;
    void Beep() override;
    // Where a beep goes: the system's bell, unless a test has put a counter in its place.
    static std::function<void()>& Klingel();

    // The box's buttons for MsgButtons, each with the answer it gives, in the box's order.
    static std::vector<std::pair<QMessageBox::StandardButton, int>> Knoepfe(int buttons);
    static QMessageBox::Icon Symbol(int icon);
    // The button that is default: the one of defaultAnswer when the box has it, else the first.
    static QMessageBox::StandardButton Vorgabe(int buttons, int defaultAnswer);
    // The box Show runs: the program's name as its title, Qt's (German) buttons. A text taller than
    // the screen's available area (verfuegbar; the box's screen's when not given) scrolls inside a
    // box that fits it, its buttons on the screen.
    static std::unique_ptr<QMessageBox> Box(const std::string& text, int buttons, int icon, int defaultAnswer,
                                            QWidget* parent, const QRect& verfuegbar = {});
};
