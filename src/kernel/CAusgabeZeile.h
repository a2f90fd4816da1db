#pragma once
// One row of the result and input listings, as the reports read it: label, up to five values, the
// unit, the row number "%02d.%d.%d" (listing group, Belegung, Position) and the row kind.
#include <memory>
#include <string>
#include <vector>

class CAusgabeZeile {
public:
    // How the report lays the row out.
    enum Art {
        ZEILE_WERTE = 0,      // label, unit and the five values
        ZEILE_INFO = 1,       // label and value 1
        ZEILE_UEBERSCHRIFT = 2,
        ZEILE_HINWEIS = 3,    // a whole sentence, such as the verdict of a proof
        ZEILE_LEER = 4,       // spacer ahead of a group of rows
    };

    CAusgabeZeile() = default;
    virtual ~CAusgabeZeile() = default;

    // Value column 1 to 5.
    std::string& Wert(int nSpalte);
    const std::string& Wert(int nSpalte) const;

    std::string Bezeichnung;
    std::string Wert1, Wert2, Wert3, Wert4, Wert5;
    std::string Einheit;
    std::string LineNummer;
    int InfoFlag = ZEILE_WERTE;
};

// A listing; the vector owns its rows.
using CAusgabeZeilen = std::vector<std::unique_ptr<CAusgabeZeile>>;

// Appends a row numbered "%02d.%d.%d" of the three numbers, with the given kind; the caller fills it.
// The pointer stays valid while the row is in the listing.
CAusgabeZeile* AddAusgabeZeile(CAusgabeZeilen& zeilen, int nLaufNummer, int nNummer1, int nNummer2, int nArt);

// Writes the value "%.4f" into value column *pnSpalte + 1 while *pnSpalte is 0 to 4, and advances the
// counter in every case.
void AddSpaltenWert(int* pnSpalte, CAusgabeZeile* pZeile, double dWert);
