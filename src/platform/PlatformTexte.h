#pragma once
// String ids of the platform layer's texts (src/resources/strings/platform.tsv).

inline constexpr int IDS_INI_NICHT_LESBAR = 19900;    // a setting written would not read back
inline constexpr int IDS_XB_SAETZE_FEHLEN = 19901;    // table header announces more records than the file holds
inline constexpr int IDS_XB_MEMO_AUSSERHALB = 19902;  // memo pointers beyond the memo file
inline constexpr int IDS_INI_NICHT_GESPEICHERT = 19903;  // settings not stored: the file and the reason
// The reasons.
inline constexpr int IDS_INI_DATEI_NUR_LESBAR = 19904;
inline constexpr int IDS_INI_ORDNER_NUR_LESBAR = 19905;
inline constexpr int IDS_INI_GESPERRT = 19906;
inline constexpr int IDS_INI_DATEI_UNLESBAR = 19907;
inline constexpr int IDS_INI_ORDNER_FEHLT = 19908;
inline constexpr int IDS_INI_WERT_UNLESBAR = 19909;
