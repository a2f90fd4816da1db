#include "database/CCharCol.h"

std::string CCharCol::GetStr() const
{
    std::string text = Text();
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}
