#pragma once
// The fixed fields of the elements' project-file parts: ints and flags as 4 bytes, shorts as 2,
// doubles as 8, each in both directions.
#include <cstdint>

#include "platform/Archive.h"

namespace brn {

inline void ArchivInt(CArchive& ar, int& n)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::int32_t>(n);
    } else {
        std::int32_t v;
        ar >> v;
        n = v;
    }
}

// A short kept in 4 bytes: sign-extended on storing, the low 16 bits kept on loading.
inline void ArchivShortAlsInt(CArchive& ar, short& n)
{
    int v = n;
    ArchivInt(ar, v);
    if (ar.IsLoading()) n = static_cast<short>(static_cast<std::uint16_t>(v & 0xFFFF));
}

inline void ArchivShort(CArchive& ar, short& n)
{
    if (ar.IsStoring()) {
        ar << static_cast<std::int16_t>(n);
    } else {
        std::int16_t v;
        ar >> v;
        n = v;
    }
}

inline void ArchivDouble(CArchive& ar, double& d)
{
    if (ar.IsStoring())
        ar << d;
    else
        ar >> d;
}

}  // namespace brn
