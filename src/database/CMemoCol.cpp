#include "database/CMemoCol.h"

#include "platform/Codepage.h"

std::string CMemoCol::GetText() const
{
    return brn::FileTextToUtf8(Memo());
}

bool CMemoCol::SetText(std::string_view utf8) const
{
    return brn::CXBaseField::SetMemo(brn::Utf8ToCp1252(utf8));
}
