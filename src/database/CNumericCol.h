#pragma once
// A numeric (N or F) field of a catalogue table, bound by name; unbound when the table lacks it.
#include "platform/xbase/CXBaseField.h"

class CNumericCol : public brn::CXBaseField {
public:
    double GetDouble() const { return Double(); }
    // The leading integer digits, as the field's text gives them.
    int GetInt() const { return static_cast<int>(Long()); }
    long GetLong() const { return Long(); }
    bool SetDouble(double value) const { return brn::CXBaseField::SetDouble(value); }
    bool SetInt(long value) const { return SetLong(value); }
};
