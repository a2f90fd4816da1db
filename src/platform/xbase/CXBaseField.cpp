#include "platform/xbase/CXBaseField.h"

namespace brn {

bool CXBaseField::Bind(CXBaseTable* table, std::string_view name)
{
    Unbind();
    if (!table || !table->IsOpen()) return false;
    const int index = table->FieldIndex(name);
    if (index < 0) return false;
    m_table = table;
    m_index = index;
    return true;
}

const XBaseFieldInfo* CXBaseField::Info() const
{
    return IsBound() && m_table->IsOpen() ? &m_table->Field(m_index) : nullptr;
}

std::string CXBaseField::Text() const { return IsBound() ? m_table->Text(m_index) : std::string(); }
double CXBaseField::Double() const { return IsBound() ? m_table->Double(m_index) : 0.0; }
long CXBaseField::Long() const { return IsBound() ? m_table->Long(m_index) : 0; }
bool CXBaseField::Bool() const { return IsBound() && m_table->Bool(m_index); }
std::string CXBaseField::Memo() const { return IsBound() ? m_table->Memo(m_index) : std::string(); }

bool CXBaseField::SetText(std::string_view utf8) const { return IsBound() && m_table->SetText(m_index, utf8); }
bool CXBaseField::SetDouble(double value) const { return IsBound() && m_table->SetDouble(m_index, value); }
bool CXBaseField::SetLong(long value) const { return IsBound() && m_table->SetLong(m_index, value); }
bool CXBaseField::SetBool(bool value) const { return IsBound() && m_table->SetBool(m_index, value); }
bool CXBaseField::SetMemo(std::string_view bytes) const { return IsBound() && m_table->SetMemo(m_index, bytes); }

}  // namespace brn
