#pragma once
// The program-wide settings a calculation run reads (the general presets and the settings file): a
// result stands only under the settings it was made with.

struct RechenEinstellungen {
    bool bRingspaltDetail = true;     // "Global"/"RSVariante": the ring gap's detailed method
    bool bRingspaltAus = false;       // "Global"/"RingSpalt": the ring gaps left out of every run
    bool bHoseAutomatisch = true;     // "ZETAVorEin"/"Hose": the breeches piece's resistance set automatically
    bool bStroemSicherung = true;     // "Wrz"/"StroemSicherung"
    bool bDin18160 = false;           // "Sauger"/"DIN18160"
    bool bPwuModus = false;           // "WRZ"/"PwuModus"
    bool bDinKorrektur = true;        // "Global"/"DinKorrektur"
    bool bWdwLuft = false;            // "Material"/"WDWLuft"
    bool bEN13384A3 = false;          // the 2012 revision

    // The settings in force now.
    static RechenEinstellungen Aktuell();
    bool operator==(const RechenEinstellungen&) const = default;
};
