#pragma once
// The combustion-air line: a duct of given length, cross-section, roughness and single resistances
// through which the heat generators draw their air. Its calculation gives the pressure that the air
// needs to flow through it (required supply-air pressure, Pa) by the air equations of EN 13384-1.
// The installation room of kind 3 owns one; a flue section owns one for a separate air line or the
// ring gap of an air-flue system; a room of the room-air connection holds the TRGI variant.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/CAusgabeZeile.h"
#include "kernel/CISCBase.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/CZeta.h"

namespace brn {
class CArchive;
}
struct AbgasZustand;
class CAufBauE;
class CDocWertQuelle;
class CGrunddaten;

// The results of one case.
class CVerbLuftWerte {
public:
    CVerbLuftWerte();
    // The ten numbers; the junction value objects stay as constructed.
    void CopyZahlen(const CVerbLuftWerte& other);

    double dEta = 0.0;    // dynamic viscosity η, Pa s
    double dRe = 0.0;     // Reynolds number
    double dPsi = 0.0;    // friction coefficient ψ
    double dRho = 0.0;    // air density ρ, kg/m³
    double dW = 0.0;      // velocity w, m/s
    double dP = 0.0;      // required pressure P, Pa
    double dM = 0.0;      // air mass flow, kg/s
    double dV = 0.0;      // air volume flow, m³/h
    double dT = 0.0;      // air temperature used, °C
    double dPRS = 0.0;    // additional pressure of the ring gap P_RS, Pa
    CWDouble cwdP13;      // pressure of junction kind 1, Pa
    CWDouble cwdP23;      // pressure of junction kind 2, Pa
    CWDouble cwdZeta13;   // resistance of junction kind 1
    CWDouble cwdZeta23;   // resistance of junction kind 2
};

class CVerbLuft : public CISCBase {
public:
    // Limits (INI section "VerbLuft", read at every construction).
    static constexpr const char* kIniSection = "VerbLuft";
    static constexpr double kSicherheitszahl = 1.2;  // flow safety coefficient S_E of the line
    static constexpr int kBildAufstellraum = 62;     // picture of the installation room's line
    // More case records than the case counter can number are a damaged file.
    static constexpr int kFaelleMax = 0x7FFF;

    explicit CVerbLuft(CAufBauE* pAufbau = nullptr);
    CVerbLuft(const CVerbLuft& other);
    CVerbLuft& operator=(const CVerbLuft& other);
    ~CVerbLuft() override;

    // ---- Own virtual operations, in slot order ----
    virtual void Serialize(brn::CArchive& ar);
    // Status, the values, the resistance list, layout, picture and new copies of the case records.
    virtual void Copy(const CVerbLuft& other);
    // True for "CVerbLuft", also for the TRGI line.
    virtual bool IsKlasse(std::string_view klasse, int = 0, int = 0) const { return klasse == "CVerbLuft"; }

    // The dimensions of the cross-section that the form uses, moved into their range and marked as
    // proposals when they lie outside it (as the ring gap's narrow hydraulic diameter does when the
    // section gets a separate line); an empty one stays for the user. True when one moved.
    bool SetzeMasseInBereich();

    // The layout (may be null) and its base data.
    void SetAufbau(CAufBauE* pAufbau);
    CAufBauE* GetAufbau() const { return Aufbau; }
    // The document whose layout a line without layout uses; the layout's own document wins.
    void SetDokument(CDocWertQuelle* pDok) { m_pDokument = pDok; }
    CDocWertQuelle* GetDokument() const;

    // Required pressure P of the case, Pa. nFall -1 starts a fresh result list. Raises the calculation
    // exception when the line has no base data or a quantity would not be finite (area, diameter,
    // air pressure 0).
    double Berechnung(const AbgasZustand& zustand, int nLastfall, int nFall, int = 0, int = 0);
    // Friction coefficient ψ by Colebrook; dh 0 takes the value of Durchmesser.
    double CalcPsi(double Re, double r, double dh) const;
    void ResetErgebnisse();

    bool IsEqual(const CVerbLuft& other) const;
    bool IsNotEqual(const CVerbLuft& other) const { return !IsEqual(other); }

    // Area, perimeter and hydraulic diameter from the entered dimensions and the shape.
    void CalcQuerschnitt();

    // The line's rows of the input listing, numbered (nZaehler, 0, 0).
    void ListAusgabe(int nZaehler, int, CAusgabeZeilen& zeilen) const;

    // The name of a shape as the listing shows it; empty for an unknown shape.
    static std::string FormText(int nForm);

    // CISCBase
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte* pWert) override;
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return kIniSection; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;
    bool GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert, std::string& strEinheit,
                      int nFall, int nFlag) override;

    // ---- Members, in declaration order; the status is the base's m_nStatus ----
    CWDouble Laenge;            // stretched length L, m
    CWDouble Durchmesser;       // diameter (round) or hydraulic diameter D_h, m
    CWDouble Weite1;            // clear width 1, or the side of a square line, m
    CWDouble Weite2;            // clear width 2, m
    CWShort Form;               // QuerschnittForm
    CWDouble Flaeche;           // inner area A, m²
    CWDouble Umfang;            // inner perimeter, m
    CWDouble Rauhigkeit;        // mean roughness r, m
    CWDouble Zulufttemperatur;  // air temperature t_L, °C
    CWDouble Sicherheitszahl;   // flow safety coefficient S_E
    CWDouble SummeZeta;         // sum of the single resistances
    CZeta Zeta;                 // the single resistances
    CWDouble Anschlussflaeche;  // area at the line's connection, m² (set by a flue section)
    int BildNr = 0;             // picture of the line's page
    double WertB = 0.0;         // value B that the owning flue section hands on
    std::vector<std::unique_ptr<CVerbLuftWerte>> Faelle;  // one record per case
    CAufBauE* Aufbau = nullptr;
    CGrunddaten* Grunddaten = nullptr;
    int FallNr = -1;            // current case record; -1 no results

protected:
    // The layout for a calculation: the own one, else the document's.
    CAufBauE* RechenAufbau() const;
    // The document's flag of multiple occupancy (junction rows count 0 there).
    bool IstMehrfachbelegung() const;

private:
    void InitWerte();
    CVerbLuftWerte& FallSatz(int nFall);

    CDocWertQuelle* m_pDokument = nullptr;
};
