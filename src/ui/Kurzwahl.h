#pragma once
// Labels with a mnemonic ("&Hersteller") show the '&' unless they have a buddy. Pages built as
// grids put each label before its field: the field in the next cell of the row becomes the buddy.
class QWidget;

namespace brn::ui {

// Gives every label below w whose text holds a mnemonic and that has no buddy the widget in the
// next column of its grid row, if that widget can take the focus. Answers how many it set.
int SetzeKurzwahlPartner(QWidget* w);

}  // namespace brn::ui
