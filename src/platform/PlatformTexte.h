#pragma once
// String ids of the platform layer's texts (src/resources/strings/platform.tsv).

inline constexpr int IDS_INI_NICHT_LESBAR = 19900;    // a setting written would not read back
inline constexpr int IDS_XB_SAETZE_FEHLEN = 19901;    // table header announces more records than the file holds
inline constexpr int IDS_XB_MEMO_AUSSERHALB = 19902;  // memo pointers beyond the memo file
