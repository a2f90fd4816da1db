#pragma once
// Labels that the dialogs draw in the Symbol font ("(a)" for alpha, "l" for lambda): the Latin
// letters are shown as the Greek ones the font puts in their place.
#include <QtCore/QString>

namespace brn::dlg {

inline QString SymbolText(const QString& text)
{
    static const QString latein = QStringLiteral("abgdezhqiklmnxoprstuwyDLW");
    static const QString griechisch = QString::fromUtf8("αβγδεζηθικλμνξοπρστυωψΔΛΩ");
    QString t = text;
    for (QChar& c : t)
        if (const int i = latein.indexOf(c); i >= 0) c = griechisch[i];
    return t;
}

}  // namespace brn::dlg
