#include "kernel/RechenEinstellungen.h"

#include "platform/ProgramState.h"

RechenEinstellungen RechenEinstellungen::Aktuell()
{
    const brn::CProgramState& ps = brn::ProgramState();
    const brn::CProfile& ini = ps.m_ini;
    RechenEinstellungen e;
    // The ring-gap method the runs use is the program's; before any section read it, the file's.
    e.bRingspaltDetail = ps.m_nRSVariante >= 0 ? ps.m_nRSVariante != 0 : ini.GetInt("Global", "RSVariante", 1) != 0;
    e.bRingspaltAus = ini.GetInt("Global", "RingSpalt", 0) != 0;
    e.bHoseAutomatisch = ini.GetInt("ZETAVorEin", "Hose", 1) != 0;
    e.bStroemSicherung = ini.GetInt("Wrz", "StroemSicherung", 1) != 0;
    e.bDin18160 = ini.GetInt("Sauger", "DIN18160", 0) != 0;
    e.bPwuModus = ini.GetInt("WRZ", "PwuModus", 0) != 0;
    e.bDinKorrektur = ini.GetInt("Global", "DinKorrektur", 1) != 0;
    e.bWdwLuft = ini.GetInt("Material", "WDWLuft", 0) != 0;
    e.bEN13384A3 = ps.m_en13384A3;
    return e;
}
