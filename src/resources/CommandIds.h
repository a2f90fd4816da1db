#pragma once
// Command ids of menus, toolbar, accelerators and the toolkit's field commands. One QAction per id
// (ui/Befehle.h). Command ids, control ids, string ids and template ids are separate name spaces.
namespace brn {

// The class library's standard commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_CLOSE = 57602;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_SEND_MAIL = 57612;
inline constexpr int ID_FILE_MRU_FILE1 = 57616;  // recent files follow in order
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;
inline constexpr int ID_HELP_INDEX = 57666;
inline constexpr int ID_HELP_USING = 57668;
inline constexpr int ID_CONTEXT_HELP = 57669;
inline constexpr int ID_HELP = 57670;
inline constexpr int ID_DEFAULT_HELP = 57671;
inline constexpr int ID_WINDOW_CASCADE = 57650;
inline constexpr int ID_WINDOW_TILE_HORZ = 57651;
inline constexpr int ID_FILE_MRU_LAST = 57631;  // 16 recent files

// Field commands of the toolkit (function keys and the fields' context menu).
inline constexpr int ID_WAERMEERZEUGER = 32771;      // "&Wärmeerzeuger..."
inline constexpr int ID_ZID_VOREINSTELLUNG = 32772;  // F2
inline constexpr int ID_ZID_HILFE = 32773;           // "&Hilfe", Shift+F1
inline constexpr int ID_ZID_VORSCHLAG = 32775;       // F3
inline constexpr int ID_ZID_EINHEIT = 32776;         // F5
inline constexpr int ID_AUFBAU = 32777;              // "&Aufbau..."
inline constexpr int ID_VOREINSTELLUNG_ANLAGE = 32778;
inline constexpr int ID_ZID_EINGABE = 32779;         // F6
inline constexpr int ID_ZID_AUSWAHL = 32781;         // F4
inline constexpr int ID_PROJEKTDATEN = 32783;        // "P&rojektdaten..."
inline constexpr int ID_VERBINDUNG = 32780;          // "&Verbindungsstück..."
inline constexpr int ID_SCHORNSTEIN = 32785;         // "&Schornstein..."

// Commands of the program.
inline constexpr int ID_LASTFALL_LISTE = 1215;       // the sketch bar's load-case list
inline constexpr int ID_GRUNDDATEN = 40001;          // "&Grunddaten..."
inline constexpr int ID_ZID_HISTORIE = 40002;        // F7
inline constexpr int ID_SCHORNSTEINKOPF = 40003;     // "Schornstein&kopf..."
inline constexpr int ID_NEBENLUFT = 40004;           // "&Nebenluftvorrichtung"
inline constexpr int ID_BERECHNUNG = 40005;          // "&Berechnung durchführen"
inline constexpr int ID_AUFSTELLRAUM = 40006;        // "Aufstell&raum..."
inline constexpr int ID_BEMERKUNGEN = 40007;         // "Bemerkungen..."
inline constexpr int ID_ANWENDER = 40008;            // "A&nwender..."
inline constexpr int ID_DRUCKEN_EXPORT = 40009;      // "&Drucken/Export..."
inline constexpr int ID_SEITENANSICHT = 40010;       // "Sei&tenansicht"
inline constexpr int ID_FORMULAR = 40011;            // "F&ormular..."
inline constexpr int ID_VERBINDUNGSSTUECK = 40013;
inline constexpr int ID_QUERSCHNITT_OPTIMIEREN = 40014;
inline constexpr int ID_VOREINSTELLUNGEN = 40015;    // "&Allgemeine Voreinstellungen..."
inline constexpr int ID_INFO = 40016;                // "&Info..."
inline constexpr int ID_ANGEBOT = 40017;             // "Angebo&t erstellen"
inline constexpr int ID_RUECKGAENGIG = 40018;        // "&Rückgängig"
inline constexpr int ID_WIEDERHERSTELLEN = 40019;    // "Wieder&herstellen"
inline constexpr int ID_INFO_AUTOMATIK = 41024;      // "I&nfo Automatik"
inline constexpr int ID_SCHORNSTEINDATENBANK = 41025;
inline constexpr int ID_LAGE_HOSENSTUECK = 41027;  // "Lage Hosenstück..."
inline constexpr int ID_MASSNAHMEN = 41028;          // "&Maßnahmen..."
inline constexpr int ID_RAUMLUFTVERBUND = 41032;
inline constexpr int ID_RAUCHSAUGER = 41033;         // "Rauchsauger..."
inline constexpr int ID_LUEFTUNGSOEFFNUNG = 41035;   // "Lüftungsöffnung..."
inline constexpr int ID_DRUCKER_DEFINIEREN = 41036;  // "D&rucker definieren..."
inline constexpr int ID_OBERFLAECHENTEMPERATUR = 41037;  // "&Oberflächentemperatur..."
inline constexpr int ID_DRUCKVERHAELTNISSE = 41043;  // "&Druckverhältnisse..."
inline constexpr int ID_SEITEN_BESTAETIGEN = 41044;  // "Unveränderte &Seiten bestätigen"
inline constexpr int ID_LEGENDE = 41536;             // "&Legende"
inline constexpr int ID_ORTE = 41537;                // "Ortsnamen, PLZ..."
inline constexpr int ID_WAERMETAUSCHER = 41538;      // "Wärmetauscher..."
inline constexpr int ID_LAGE_WAERMETAUSCHER = 41539; // "Lage Wärmetauscher..."

}  // namespace brn
