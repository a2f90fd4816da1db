#pragma once
// A handle on one field of an open table, bound by the field's name. A field the table lacks
// leaves the handle unbound: it then reads blank (empty text, 0, false) and refuses writes.
#include <string>
#include <string_view>

#include "platform/xbase/CXBaseTable.h"

namespace brn {

class CXBaseField {
public:
    CXBaseField() = default;

    // Binds to the field of that name (without regard to case); false, and unbound, when the
    // table is not open or has no such field.
    bool Bind(CXBaseTable* table, std::string_view name);
    void Unbind() { m_table = nullptr; m_index = -1; }
    bool IsBound() const { return m_table != nullptr && m_index >= 0; }
    CXBaseTable* Table() const { return m_table; }
    int Index() const { return m_index; }
    // Name, type, length and decimals; null when unbound.
    const XBaseFieldInfo* Info() const;

    // Values of the table's current record.
    std::string Text() const;    // UTF-8, blanks kept
    double Double() const;
    long Long() const;
    bool Bool() const;
    std::string Memo() const;    // bytes

    bool SetText(std::string_view utf8) const;
    bool SetDouble(double value) const;
    bool SetLong(long value) const;
    bool SetBool(bool value) const;
    bool SetMemo(std::string_view bytes) const;

protected:
    CXBaseTable* m_table = nullptr;
    int m_index = -1;
};

}  // namespace brn
