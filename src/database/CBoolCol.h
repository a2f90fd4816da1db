#pragma once
// A logical (L) field of a catalogue table, bound by name; unbound when the table lacks it.
#include "platform/xbase/CXBaseField.h"

class CBoolCol : public brn::CXBaseField {
public:
    // True when the field's first character is the letter T.
    bool GetBool() const { return Bool(); }
    bool SetBool(bool value) const { return brn::CXBaseField::SetBool(value); }
};
