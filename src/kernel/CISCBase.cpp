#include "kernel/CISCBase.h"

#include "platform/Numbers.h"
#include "platform/ProgramState.h"

bool CISCBase::GetListZeile(int*, std::string&, std::string&, std::string&, int, int) { return false; }

std::string CISCBase::GetFehlerText(unsigned short) { return {}; }

unsigned short CISCBase::ReadEinheit(unsigned short nControlId, std::string_view vorgabe) const
{
    const std::string text = brn::AppIni().GetString(GetIniSection(), brn::Format("0x%04X", nControlId), vorgabe);
    const int nEinheit = brn::Atoi(text);
    // A number no unit key can have counts as no number.
    return nEinheit < 0 || nEinheit > 0xFFFF ? 0 : static_cast<unsigned short>(nEinheit);
}

bool CISCBase::WriteEinheit(unsigned short nControlId, unsigned short nEinheit)
{
    return brn::AppIni().WriteString(GetIniSection(), brn::Format("0x%04X", nControlId),
                                     brn::Format("%d # 0x%04X", nEinheit, nEinheit));
}
