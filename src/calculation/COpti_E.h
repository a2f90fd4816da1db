#pragma once
// The measures engine of single occupancy (EN 13384-1): twelve measures, five for a failed
// pressure condition and seven for a failed temperature condition. The document owns one,
// renewed with every result text; the catalogue dialog edits a copy.
#include <array>
#include <string>

#include "calculation/COpti.h"

class CErgebnis;

class COpti_E : public COpti {
public:
    // The flags in storage order; copy and comparison follow it.
    enum Massnahme {
        OPTIM_ = 0,       // optimise the cross-section
        EINTRITT_ = 1,    // shape the inlet with a transition piece
        SANA_DRUCK = 2,   // renovation (pressure group)
        ZULUFT_ = 3,      // combustion-air line
        SAUGER_ = 4,      // flue-gas fan
        SCHORNFUA_ = 5,   // wet operation
        VERBISO_ = 6,     // insulate the connecting piece
        KALTFREI_ = 7,    // insulate the chimney head outdoors and in the cold area
        BAUWECH_ = 8,     // another construction type, or an insulated inner pipe
        NEBVOR_ = 9,      // secondary-air device
        KOND_ = 10,       // take the condensation heat into account
        SANA_TEMP = 11,   // renovation (temperature group)
    };
    static constexpr int kAnzahl = 12;

    // What the catalogue dialog shows for one flag: its bitmap button, control and label.
    struct Eintrag {
        const char* pszButton;  // bitmap resource name; the suffixes U, D and X give the three pictures
        int nControl;
        const char* pszText;
        bool bDruck;  // pressure group box, else temperature
    };
    static const std::array<Eintrag, kAnzahl>& Eintraege();

    // Control ids of the dialog (template 375) and its two group boxes.
    static constexpr int kVorlage = 375;
    static constexpr int kHilfe = 238;
    static constexpr int kGruppeDruck = 1310;
    static constexpr int kGruppeTemperatur = 1311;

    COpti_E();
    COpti_E(const COpti_E&) = default;
    COpti_E& operator=(const COpti_E&) = default;
    // Compares the flags only.
    bool operator==(const COpti_E& other) const { return m_aFlag == other.m_aFlag; }
    bool operator!=(const COpti_E& other) const { return !(*this == other); }

    void Zuruecksetzen()
    {
        m_aFlag.fill(kNichtAnwendbar);
        m_bFeuchtUnbekannt = false;
    }
    // The label of measure n as the catalogue shows it, with what it requires of this system.
    std::string Text(int n) const;

    int& Flag(int n) { return m_aFlag.at(static_cast<std::size_t>(n)); }
    int Flag(int n) const { return m_aFlag.at(static_cast<std::size_t>(n)); }
    bool IsGewaehlt(int n) const { return Flag(n) == kGewaehlt; }

    // COpti
    void PruefeMassnahmen(CBrantelDoc& doc) override;
    void FuehreMassnahmenAus() override;

    // The tests on one result record.
    void PruefeDruckbedingung(const CErgebnis& e);
    void PruefeTemperaturbedingung(const CErgebnis& e);
    // The chosen measures of each group.
    void MassnahmenDruck();
    void MassnahmenTemperatur();

    // The measures that change the document, in the order they are applied: first the pressure
    // group, then the temperature group. OPTIM_ and SAUGER_ are not among them: they act through
    // the calculation that follows.
    static const std::array<int, 10>& Reihenfolge();
    // Applies measure n, chosen or not; nothing without a document.
    void FuehreAus(int n);

private:
    // Offers measure n.
    void Biete(int n) { Flag(n) = kAngeboten; }
    // The inlet becomes a transition piece: the last connecting piece is split.
    void TeileEintritt();
    void SetNebenluft();

    std::array<int, kAnzahl> m_aFlag{};
};
