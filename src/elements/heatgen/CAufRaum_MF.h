#pragma once
// The installation room of one heat generator of multiple occupancy: a reference supply-air
// pressure at the reference mass flow and the exponent of the supply-air law, by which the run
// scales the pressure with the mass flow of the heat generators that share the room.
#include <memory>
#include <string>
#include <vector>

#include "kernel/CISCBase.h"
#include "kernel/CMaskenItem.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"

namespace brn {
class CArchive;
}

class CAufRaum_MF : public CISCBase {
public:
    // The kinds of the room of all heat generators; a record cannot hold a combustion-air line.
    enum RaumArt { ART_HEIZRAUM = 0, ART_LUEFTUNGSVERBUND = 1, ART_MANUELL = 2 };

    static constexpr double kExponentVerbund = 1.5;
    static constexpr double kExponentHeizraum = 2.0;
    static constexpr double kDruckVerbund_Pa = 4.0;
    static constexpr double kDruckHeizraum_Pa = 3.0;

    CAufRaum_MF();
    CAufRaum_MF(const CAufRaum_MF& other) = default;
    CAufRaum_MF& operator=(const CAufRaum_MF& other);
    ~CAufRaum_MF() override = default;

    virtual void Serialize(brn::CArchive& ar);
    virtual int GetStatus() const { return m_nStatus; }

    // FoerderdruckAktuell = p_ref · (Massenstrom / MassenstromRef)^n. Raises the calculation
    // exception when the reference mass flow is 0 or the result is not finite.
    void CalcFoerderdruckZuluft();

    // The kind as the page line sets it: exponent and proposed pressure follow; a pressure the user
    // typed stays.
    void SetArt(int nArt);
    // The proposed reference pressure of the kind.
    double GetVorschlag() const;
    // The exponent n of the supply-air law of a room kind (of a record or of the room of all).
    static double ExponentDerArt(int nArt);

    void Copy(const CAufRaum_MF& other);
    bool IsEqual(const CAufRaum_MF& other) const;
    bool IsNotEqual(const CAufRaum_MF& other) const { return !IsEqual(other); }
    // Kind, exponent and supply-air pressure agree: what the records of one room share.
    bool GleicheEingabe(const CAufRaum_MF& other) const;

    // Takes the page's copies back in order, checks each record and refreshes the tree item;
    // answers whether any record differed (the caller then marks the document modified).
    static bool TakeMaskenWerte(std::vector<std::unique_ptr<CAufRaum_MF>>& liste,
                                const std::vector<std::unique_ptr<CAufRaum_MF>>& kopien, CMaskenItem& item);

    // CISCBase
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte* pWert) override;
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "AufRaum"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;

    // ---- Members, in declaration order; the status is the base's m_nStatus ----
    CWShort Art;                      // RaumArt
    CWDouble Exponent;                // exponent n of the supply-air law
    CWDouble FoerderdruckZuluft;      // reference pressure p_ref, Pa
    int Belegung = 0;                 // occupancy of the heat generator the record was made for
    int Position = 0;                 // its position
    int RaumNr = 0;                   // installation-room number; equal numbers share the room
    double MassenstromRef = 0.0;      // reference mass flows of the room's heat generators, kg/s
    double Massenstrom = 0.0;         // their mass flows of the current state, kg/s
    double FoerderdruckAktuell = 0.0; // pressure at the current mass flow, Pa
    int GemeinsamerRaum = 0;          // all heat generators share one room
};

// Resizes the records to nAnzahl: an empty array gets nAnzahl new records; fewer records delete the
// surplus from nPosition on (from nAnzahl on when nPosition is -1) unless bBehalten is set; more
// records are appended.
void SetAnzahlAufRaumMF(std::vector<std::unique_ptr<CAufRaum_MF>>& liste, int nAnzahl, int bBehalten, int nPosition);
