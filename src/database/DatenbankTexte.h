#pragma once
// String ids of the database layer's texts (src/resources/strings/datenbank.tsv).

inline constexpr int IDS_DB_KONVERTIEREN = 19500;     // table in use: close the other programs
inline constexpr int IDS_DB_KONVERT_FEHLER = 19501;   // conversion failed, table unchanged
inline constexpr int IDS_DB_OEFFNEN_FEHLER = 19502;   // table can be neither opened nor created
inline constexpr int IDS_DB_KEIN_SAUGER = 19503;      // "Keinen passenden Rauchsauger gefunden."
inline constexpr int IDS_DB_FREIE_EINGABE = 19504;    // first entry of the accessory kinds 1 and 3
inline constexpr int IDS_DB_ZUB2_ERSTER = 19505;      // 19505 .. 19509: the fixed entries of kind 2
inline constexpr int IDS_DB_ZUB2_ANZAHL = 5;
inline constexpr int IDS_DB_KATALOGE_FEHLEN = 19510;    // start: the missing or empty catalogues (%s: their lines)
inline constexpr int IDS_DB_KATALOG_BERECHNUNG = 19511; // calculation: the catalogues it lacks (%s: their lines)
inline constexpr int IDS_DB_KATALOG_FEHLT = 19512;      // line: name, content, file of a missing catalogue
inline constexpr int IDS_DB_KATALOG_LEER = 19513;       // line: name, content, file of an empty catalogue
inline constexpr int IDS_DB_ORDNER_GESPERRT = 19521;    // a table cannot be created: its folder cannot be written
inline constexpr int IDS_DB_GEMEINSAM_FEHLT = 19522;    // the shared folder of addresses and remarks cannot be reached
