#pragma once
// Control ids on widgets: each bound control keeps the numeric id of its dialog template, so
// dialogs, stored display units and tests find it by that number.
class QWidget;

namespace brn::ui {

void SetControlId(QWidget* w, int nId);
// The control id of the widget, 0 when it has none.
int ControlId(const QWidget* w);

// Marks a widget as a dialog or page of its own: a search for a control id from an enclosing
// dialog does not look inside it (rows and pages reuse ids).
void SetEigenerDialog(QWidget* w);
bool IstEigenerDialog(const QWidget* w);

// The control with that id inside the dialog (GetDlgItem), not inside nested dialogs or pages;
// null when there is none.
QWidget* FindControl(QWidget* dialog, int nId);

}  // namespace brn::ui
