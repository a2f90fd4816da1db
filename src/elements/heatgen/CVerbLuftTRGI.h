#pragma once
// The combustion-air line of a room of the room-air connection: besides the line's own values it
// sizes the minimum free cross-section, by the TRGI '96 rule or by a pressure-loss method, proposes
// dimensions for it, and calculates the air volume flow that the given line delivers with the
// available supply-air pressure.
#include <optional>

#include "elements/heatgen/CVerbLuft.h"

class CVerbLuftTRGI : public CVerbLuft {
public:
    static constexpr double kBasisQuerschnitt_cm2 = 150.0;   // TRGI base cross-section up to 50 kW
    static constexpr double kBasisLeistung_kW = 50.0;
    static constexpr double kZetaMin = 2.0;                   // smallest resistance sum of the pressure-loss method
    static constexpr int kSeitenverhaeltnisse = 10;           // 1 : 1.1 to 1 : 2.0

    explicit CVerbLuftTRGI(CAufBauE* pAufbau = nullptr);
    CVerbLuftTRGI(const CVerbLuftTRGI& other);
    CVerbLuftTRGI& operator=(const CVerbLuftTRGI& other);

    void Serialize(brn::CArchive& ar) override;
    // The line part and the TRGI members.
    virtual void CopyTRGI(const CVerbLuftTRGI& other);

    // Minimum cross-section by the pressure-loss method. False (a message, MinQuerschnitt unchanged)
    // when no layout is known or the available pressure is not above 0.
    bool CalcMinQuerschnitt();
    // Minimum cross-section by the TRGI method (the pressure-loss method when "TrgiZvshk" is 0).
    bool CalcMinQuerschnittTRGI();
    // Air volume flow of the given line with the available pressure. False when the line's check
    // fails, no base data are known or the line's resistance is not positive; the flow then stays.
    bool CalcLuftvolumenstrom();
    // Proposed dimensions of the chosen shape from MinQuerschnitt.
    void CalcAbmessungen();

    // TRGI base cross-section for the nominal output, cm².
    static double BasisQuerschnitt(double dNennleistung_kW);
    // Side ratio k of the index 0..9 (1.1 to 2.0); 0 for another index.
    static double SeitenFaktor(int nIndex);
    // INI "Luftverbund"/"TrgiZvshk".
    static bool IstTrgiZvshk();

    // CISCBase
    void SetVorschlag(CWerte* pWert) override;
    int WertGeaendert(CWerte* pWert) override;
    std::string GetIniSection() const override { return "VerbLuftTRGI"; }

    // ---- Members, in declaration order ----
    CWDouble Luftvolumenstrom;      // air volume flow of the line, m³/h
    double VolumenstromBedarf = 0.0;  // required combustion-air volume flow, m³/h
    double Nennleistung = 0.0;      // nominal output for the TRGI base cross-section, kW
    CWDouble Foerderdruck;          // available supply-air pressure Δp, Pa
    int MinQuerschnittBerechnen = 0;
    int MethodeTRGI = 1;            // 1 TRGI method, 0 pressure-loss method
    CWDouble MinQuerschnitt;        // minimum free cross-section, m²
    int FormVorgabe = 0;            // shape of the proposal: 0 round, 1 square, 2 rectangular
    CWDouble DurchmesserVorgabe;    // proposed diameter or side 1, m
    CWDouble WeiteVorgabe;          // proposed side 2, m
    int Seitenverhaeltnis = 0;      // index of the side ratio
    CWDouble LaengeAequivalent;     // TRGI: equivalent length, m; pressure-loss method: resistance sum

private:
    void InitTRGIWerte();
    // Minimum cross-section by the chosen method.
    void NeuBemessen();
    // The outside air pressure of the layout's first air condition, Pa, worked out from its base data
    // whether or not a run has set them; nullopt (and a message) without a layout. Throws the
    // calculation error of base data that give none.
    std::optional<double> RechenLuftdruck();
    // Runs a calculation step; a calculation error becomes a message and the answer false.
    template <class F>
    bool Sicher(F schritt);
    // The resistance sum, or the equivalent length, of the first four rows.
    double SummeWiderstaende() const;
    double AequivalenteLaenge() const;
};
