#pragma once
// What the dialog base needs of a bound control: the typed edit field and the bound combo box
// implement it. A control without it is read and written as plain window text.
#include <string>

#include <QtCore/QString>

class IZidFeld {
public:
    virtual ~IZidFeld() = default;

    // A typed edit field (syntax check, modified flag); false for a bound combo box.
    virtual bool IstEingabeFeld() const = 0;
    // The modified flag: set by typing, cleared when the program sets the text.
    virtual bool IstGeaendert() const = 0;
    // Whether the typed text can be read as the value's kind (digits, sign, decimal separator).
    virtual bool PruefeSyntax() const = 0;
    // The text-read and text-write operations.
    virtual QString FeldText() const = 0;
    virtual void SetFeldText(const QString& text) = 0;
    // Re-reads the text into the field's value and answers the value's range message, empty when
    // the value is in range.
    virtual std::string PruefeWert() = 0;
};
