#pragma once
// A dialog's placeholder control taken over by a widget of the toolkit (what subclassing a dialog
// control did): the new widget takes the placeholder's place in the layout or its geometry, its
// control id, text, tab stop and state; the placeholder goes.
class QLayout;
class QWidget;

namespace brn::ui {

// The new widget in place of the control with that id; null (and neu deleted) when there is none.
QWidget* ErsetzeControl(QWidget* pDialog, int nId, QWidget* neu);
// The size rules a page gave the placeholder (minimum and maximum size, and the size policy when
// neu is of the placeholder's kind) go over to the widget that takes its place.
void UebernimmGroessenRegeln(const QWidget* alt, QWidget* neu);
// The layout below l, nested layouts included, that holds w; null when none does.
QLayout* HaltendesLayout(QLayout* l, QWidget* w);
// The window after w among its siblings when that is a static text (a control's label), else null.
QWidget* NaechsterText(QWidget* w);

}  // namespace brn::ui
