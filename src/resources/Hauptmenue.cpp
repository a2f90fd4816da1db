#include "resources/Hauptmenue.h"

#include "resources/CommandIds.h"

namespace brn {

namespace {

constexpr MenuZeile kHauptmenue[] = {
    {0, 0, "&Datei"},
    {1, ID_FILE_NEW, "&Neu\tStrg+N"},
    {1, ID_FILE_OPEN, "Ö&ffnen...\tStrg+O"},
    {1, ID_FILE_CLOSE, "S&chließen"},
    {1, ID_FILE_SAVE, "&Speichern\tStrg+S"},
    {1, ID_FILE_SAVE_AS, "Speichern &unter..."},
    {1, 0, ""},
    {1, ID_DRUCKEN_EXPORT, "&Drucken/Export...\tStrg+P"},
    {1, ID_SEITENANSICHT, "Sei&tenansicht"},
    {1, ID_FILE_PRINT_SETUP, "Drucker&einrichtung"},
    {1, 0, ""},
    {1, ID_FILE_SEND_MAIL, "&Email senden..."},
    {1, 0, ""},
    {1, ID_FILE_MRU_FILE1, "Zuletzt geöffnete Datei"},
    {1, 0, ""},
    {1, ID_APP_EXIT, "&Beenden"},

    {0, 0, "&Bearbeiten"},
    {1, ID_RUECKGAENGIG, "&Rückgängig\tStrg+Z"},
    {1, ID_WIEDERHERSTELLEN, "Wieder&herstellen\tStrg+Y"},
    {1, 0, ""},
    {1, ID_PROJEKTDATEN, "P&rojektdaten...\tStrg+R"},
    {1, ID_AUFBAU, "&Aufbau...\tStrg+A"},
    {1, ID_GRUNDDATEN, "&Grunddaten...\tStrg+G"},
    {1, ID_AUFSTELLRAUM, "Aufstell&raum...\tStrg+M"},
    {1, ID_WAERMEERZEUGER, "&Wärmeerzeuger...\tStrg+W"},
    {1, ID_VERBINDUNG, "&Verbindungsstück...\tStrg+I"},
    {1, ID_SCHORNSTEIN, "&Schornstein...\tStrg+T"},
    {1, ID_SCHORNSTEINKOPF, "Schornstein&kopf...\tStrg+K"},
    {1, ID_NEBENLUFT, "&Nebenluftvorrichtung\tStrg+L"},
    {1, ID_RAUCHSAUGER, "Rauchsauger..."},
    {1, ID_WAERMETAUSCHER, "Wärmetauscher..."},
    {1, ID_LUEFTUNGSOEFFNUNG, "Lüftungsöffnung..."},
    {1, ID_BEMERKUNGEN, "Bemerkungen...\tStrg+B"},
    {1, 0, ""},
    {1, ID_ANGEBOT, "Angebo&t erstellen"},

    {0, 0, "&Berechnung"},
    {1, ID_BERECHNUNG, "&Berechnung durchführen\tStrg+E"},
    {1, ID_SEITEN_BESTAETIGEN, "Unveränderte &Seiten bestätigen\tStrg+U"},
    {1, ID_QUERSCHNITT_OPTIMIEREN, "&Querschnitt optimieren"},
    {1, ID_DRUCKVERHAELTNISSE, "&Druckverhältnisse..."},
    {1, ID_LAGE_HOSENSTUECK, "Lage Hosenstück..."},
    {1, ID_OBERFLAECHENTEMPERATUR, "&Oberflächentemperatur..."},
    {1, 0, ""},
    {1, ID_MASSNAHMEN, "&Maßnahmen..."},
    {1, ID_INFO, "&Info..."},
    {1, ID_LEGENDE, "&Legende"},
    {1, ID_INFO_AUTOMATIK, "I&nfo Automatik"},

    {0, 0, "&Voreinstellung"},
    {1, ID_VOREINSTELLUNGEN, "&Allgemeine Voreinstellungen..."},
    {1, ID_ANWENDER, "A&nwender..."},
    {1, ID_ORTE, "Ortsnamen, PLZ..."},
    {1, ID_FORMULAR, "F&ormular..."},
    {1, ID_DRUCKER_DEFINIEREN, "D&rucker definieren..."},
    {1, ID_SCHORNSTEINDATENBANK, "&Schornsteindatenbank..."},

    {0, 0, "&Fenster"},
    {1, ID_WINDOW_CASCADE, "Ü&berlappend"},
    {1, ID_WINDOW_TILE_HORZ, "&Nebeneinander"},

    {0, 0, "&?"},
    {1, ID_HELP_INDEX, "&Index"},
    {1, ID_HELP_USING, "&Hilfe verwenden"},
    {1, 0, ""},
    {1, ID_APP_ABOUT, "Inf&o über Brantel..."},
};

}  // namespace

std::span<const MenuZeile> Hauptmenue() { return kHauptmenue; }

}  // namespace brn
