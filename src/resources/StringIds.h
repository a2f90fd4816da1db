#pragma once
// String ids of the desktop (texts in src/resources/strings/ui.tsv). Command ids, control ids, string
// ids and template ids are separate name spaces.
namespace brn {

inline constexpr int IDS_WEITER = 106;             // "&Weiter", a sheet's OK button
inline constexpr int IDS_PROGRAMMNAME = 128;       // "Brantel"
inline constexpr int IDS_F8_NAECHSTER = 147;       // " (F8 = nächste Falscheingabe)"
inline constexpr int IDS_ABBRECHEN = 10371;        // "Abbrechen"
inline constexpr int IDS_HILFE = 10372;            // "&Hilfe"
inline constexpr int IDS_HILFE_FEHLER = 61703;     // "Die Hilfe konnte nicht aufgerufen werden."

}  // namespace brn
