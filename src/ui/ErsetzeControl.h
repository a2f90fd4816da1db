#pragma once
// A dialog's placeholder control taken over by a widget of the toolkit (what subclassing a dialog
// control did): the new widget takes the placeholder's place in the layout or its geometry, its
// control id, text, tab stop and state; the placeholder goes.
#include <memory>

class QLayout;
class QWidget;

namespace brn::ui {

// Puts neu in place of the dialog's control with that id: the same parent and place among its
// siblings, place in the (nested) layout or geometry, size rules, tab order, label buddy, control
// id, a button's or label's text, tooltip, enabled and shown state; the old control is deleted.
// Answers the control now in place (neu itself when it already had the id); null when the dialog
// has no control with that id, and neu stays with the caller.
QWidget* ErsetzeControl(QWidget* pDialog, int nId, QWidget* neu);
// A new widget of kind T in that control's place; null, and nothing left over, when there is none.
template <class T>
T* ErsetzeDurchNeu(QWidget* pDialog, int nId)
{
    auto neu = std::make_unique<T>();
    if (!ErsetzeControl(pDialog, nId, neu.get())) return nullptr;
    return neu.release();
}
// The size rules a page gave the placeholder (minimum and maximum size, and the size policy when
// neu is of the placeholder's kind) go over to the widget that takes its place.
void UebernimmGroessenRegeln(const QWidget* alt, QWidget* neu);
// The layout below l, nested layouts included, that holds w; null when none does.
QLayout* HaltendesLayout(QLayout* l, QWidget* w);
// The window after w among its siblings when that is a static text (a control's label), else null.
QWidget* NaechsterText(QWidget* w);

}  // namespace brn::ui
