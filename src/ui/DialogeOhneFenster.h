#pragma once
// A run without a window (print verbs, PRINT, hidden modes) has nobody to answer a dialog: one that
// opened there would wait for ever. The notices the program knows go to the message sink (stderr)
// in such a run; this guard catches any other modal dialog: while the program state says the run
// has no window, a modal dialog is cancelled as it opens, and its title and text go to stderr.
namespace brn::ui {

// Installs the guard on the application, once; the QApplication must exist.
void DialogeOhneFensterAbbrechen();

}  // namespace brn::ui
