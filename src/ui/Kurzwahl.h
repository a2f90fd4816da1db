#pragma once
// Labels with a mnemonic ("&Hersteller") show the '&' unless they have a buddy. Pages built as
// grids put each label before its field: the field in the next cell of the row becomes the buddy.
class QString;
class QWidget;

namespace brn::ui {

// Gives every label below w whose text holds a mnemonic and that has no buddy the widget in the
// next column of its grid row, if that widget can take the focus. Answers how many it set.
int SetzeKurzwahlPartner(QWidget* w);

// The text that names a field: the label whose buddy it is, else the label (or check box) before it
// in its grid row, form row or box; without the mnemonic's '&' and a closing colon. Empty when none.
QString FeldBeschriftung(const QWidget* feld);

}  // namespace brn::ui
