#pragma once
// A character (C) field of a catalogue table, bound by name; unbound when the table lacks it.
#include <string>

#include "platform/xbase/CXBaseField.h"

class CCharCol : public brn::CXBaseField {
public:
    // The field's text with trailing blanks removed (UTF-8).
    std::string GetStr() const;
    // Padded with blanks or cut to the field length by the table.
    bool SetStr(const std::string& text) const { return SetText(text); }
    // Text fields that hold numbers (the fan coefficients) are read as numbers too.
    double GetDouble() const { return Double(); }
};
