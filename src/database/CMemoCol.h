#pragma once
// A memo (M) field of a catalogue table, bound by name; unbound when the table lacks it.
// Memos are bytes: texts are Windows-1252 in the file, pictures are binary.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/xbase/CXBaseField.h"

class CMemoCol : public brn::CXBaseField {
public:
    std::string GetMemo() const { return Memo(); }
    std::size_t GetMemoLen() const { return Memo().size(); }
    bool SetMemo(std::string_view bytes) const { return brn::CXBaseField::SetMemo(bytes); }
    // The memo as text (UTF-8 inside, Windows-1252 in the file).
    std::string GetText() const;
    bool SetText(std::string_view utf8) const;
};
