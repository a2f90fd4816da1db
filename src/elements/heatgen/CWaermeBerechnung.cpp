// The heat generator in a calculation pass: the flue-gas state at the spigot for one load case
// and case index, the transition to the connecting piece, the case records, the curves, and the
// pressure balance of EN 13384-2 with its secant step on the mass flow.
#include <algorithm>
#include <cmath>

#include "database/BrennstoffTabelle.h"
#include "document/CAufBauE.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CRechenLauf.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/RechenFehler.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr double kTwMax_C = 1500.0;             // the curves' flue-gas temperature is cut here
constexpr double kReduziert = 0.2;              // reduced load of the fan proof to DIN 18160
constexpr double kTwReduziertMin_C = 80.0;
constexpr double kH2OLuft = 1.1;                // water vapour of air, % by volume
constexpr double kSaugerZuschlag_Pa = 20.0;     // a burner without fan behind a fan needs this much more
constexpr double kRestToleranz_Pa = 0.1;        // the balance is met within this residual
constexpr double kSchrittStart = 1e-7;          // probing step of a new iteration, kg/s
constexpr double kMassenstromLeer = 2e-9;       // idle appliance without history, kg/s
constexpr double kLeerlaufGrenze_Pa = 5.0;      // an idle appliance with less available draught keeps its guess

constexpr unsigned short IDS_KLEIN_GROSS = 134;  // "Übergang klein -> groß"
constexpr unsigned short IDS_KONISCH = 136;      // "Übergang konisch"
constexpr unsigned short IDS_ZETA_MANUELL = 1070;

// A part-load code on a heat generator without part-load data is calculated at full load.
int LastCode(int nLastfall, bool bTeillast)
{
    // Only the two load bits are exchanged, so flags such as BF_TL3 or BF_REDUZIERT survive.
    // Applying the function to its own result changes nothing, which lets BerechnungFall hand its
    // code on to SetFallZustand, where it is applied again.
    if ((nLastfall & BF_TEILLAST) && !bTeillast) return (nLastfall & ~(BF_VOLLLAST | BF_TEILLAST)) | BF_VOLLLAST;
    return nLastfall;
}

}  // namespace

// ---------------------------------------------------------------- case records

CRechnen* CWaerme::GetDruckRechnen(int nFall) const
{
    // The index is checked against AktFall and against the list, since the two are kept
    // separately. A negative case gives null here, although BerechnungFall uses record 0 for it.
    if (nFall < 0 || nFall > AktFall || nFall >= static_cast<int>(DruckRechnen.size())) return nullptr;
    return DruckRechnen[static_cast<std::size_t>(nFall)].get();
}

CRechnen* CWaerme::GetTempRechnen(int nFall) const
{
    if (nFall < 0 || nFall > AktFall || nFall >= static_cast<int>(TempRechnen.size())) return nullptr;
    return TempRechnen[static_cast<std::size_t>(nFall)].get();
}

// Setting MassenstromVorher to zero is what marks a new iteration: SetFallZustand then takes a
// fresh start value and resets the step size and the two iteration flags, which are not touched
// here.
void CWaerme::NeuerFall()
{
    BetriebsMassenstrom.m_dW = 0.0;
    MassenstromVorher = 0.0;
    PZVorher = 0.0;
    BVorher = 0.0;
    RestHistorie.clear();
    MassenstromHistorie.clear();
}

void CWaerme::DeleteLetzterFall()
{
    if (AktFall < 0) return;
    const auto n = static_cast<std::size_t>(AktFall);
    if (n < DruckRechnen.size()) DruckRechnen.erase(DruckRechnen.begin() + static_cast<std::ptrdiff_t>(n));
    if (n < TempRechnen.size()) TempRechnen.erase(TempRechnen.begin() + static_cast<std::ptrdiff_t>(n));
    --AktFall;
    if (MitStroemSicherung()) StroemSicherung.DeleteLetzterFall();
}

// The order of the cases is not kept. With records 0 to 3 and nFall 1, record 3 moves to place 1,
// the emptied place 3 is erased and AktFall becomes 2.
void CWaerme::DeleteFall(int nFall)
{
    if (nFall < 0 || nFall > AktFall) return;
    // The last records take the place of record n.
    for (auto* a : {&DruckRechnen, &TempRechnen}) {
        const auto n = static_cast<std::size_t>(nFall);
        const auto letzter = static_cast<std::size_t>(AktFall);
        if (letzter >= a->size()) continue;
        if (n != letzter) (*a)[n] = std::move((*a)[letzter]);
        a->erase(a->begin() + static_cast<std::ptrdiff_t>(letzter));
    }
    // This stays behind the loop because both lists need the old AktFall as the index of their
    // last record.
    --AktFall;
    if (MitStroemSicherung()) StroemSicherung.DeleteFall(nFall);
}

// ---------------------------------------------------------------- curves

double CWaerme::CalcKennlinieTw(int nLast, bool bMit, double m, double mRef) const
{
    // An idle appliance uses the out-of-operation row whatever the load. For a burning one the
    // load picks the row, and setting values replace only the full-load row; any other load code
    // gives 0.
    int nZeile = CWRZKennlinie::AUSSER_BETRIEB;
    if (Betriebsart != 0) {
        if (nLast == LAST_VOLL)
            nZeile = MitEinstellwert() ? CWRZKennlinie::EINSTELLWERT : CWRZKennlinie::VOLLLAST;
        else if (nLast == LAST_TEIL)
            nZeile = CWRZKennlinie::TEILLAST;
        else
            return 0.0;
    }
    const CWRZKennlinieFaktoren& z = Kennlinien.GetZeile(nZeile);
    // A constant curve needs no reference; a curve over the load does.
    const double x = z.m_acwdYMit[1].m_dW == 0.0 && z.m_acwdYOhne[1].m_dW == 0.0
                         ? 1.0
                         : fnQuotient(m, fnBezugsMassenstrom(mRef, [this] { return GetFehlerKennung(); }),
                                      "Kennlinie Tw");
    return std::min(z.Temperatur(x, bMit), kTwMax_C);
}

// With bBezug the result is the draught at the reference point: the stored value for a
// positive-pressure appliance, otherwise the polynomial at x = 1, which is the sum of its
// coefficients. Without bBezug, x is m over the curve's reference flow. Coefficients 10, 0, −4, 0,
// 0 at x = 0.5 give 10 − 1 = 9.
double CWaerme::CalcKennlinieFoerderdruck(int nLast, bool bBezug, double m) const
{
    if (bBezug && PwuFlag != 0) {
        if (nLast == LAST_VOLL) return MitEinstellwert() ? Pw_EW.m_dW : Pw.m_dW;
        if (nLast == LAST_TEIL) return Pw_TL.m_dW;
    }
    double b[5] = {};
    double mRef = 0.0;
    if (!GetKennlinieFoerderdruck(nLast, b, mRef)) return 0.0;
    double x = 1.0;
    if (!bBezug) {
        // Written as a negation so that a NaN also falls back to the operating mass flow, not just
        // zero or a negative value.
        if (!(m > 0.0)) m = BetriebsMassenstrom.m_dW;
        x = fnQuotient(m, fnBezugsMassenstrom(mRef, [this] { return GetFehlerKennung(); }),
                       "Kennlinie Foerderdruck");
    }
    return fnEndlich(b[0] + x * (b[1] + x * (b[2] + x * (b[3] + x * b[4]))), "Kennlinie Foerderdruck");
}

// ---------------------------------------------------------------- pass

// A failed equation names the heat generator, so the run can say which element failed.
AbgasZustand* CWaerme::Berechnung(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall,
                                  const AbgasZustand* pIn2, int nArg)
{
    try {
        return BerechnungFall(lauf, pIn, nLastfall, nFall, pIn2, nArg);
    } catch (CCalcExeption& e) {
        // The bare throw below passes on the same exception object, so the caller sees this text
        // together with whatever else the exception carries.
        e.csText = GetFehlerKennung();
        throw;
    }
}

AbgasZustand* CWaerme::Druckbilanz(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall, int nArg)
{
    try {
        return DruckbilanzFall(lauf, pIn, nLastfall, nFall, nArg);
    } catch (CCalcExeption& e) {
        e.csText = GetFehlerKennung();
        throw;
    }
}

// The incoming states are not used, because the flue gas starts here. The result points to the
// member Zustand, or to what the draught diverter returns, so the next pass overwrites it. Early
// returns for appliances that are shut off or not calculated leave most of the state at its
// defaults.
AbgasZustand* CWaerme::BerechnungFall(CRechenLauf& lauf, const AbgasZustand*, int nLastfall, int nFall,
                                      const AbgasZustand*, int nArg)
{
    const bool bEnde = nArg != 0;
    const int last = LastCode(nLastfall, Teillast.m_sW != 0);

    Zustand = AbgasZustand();
    Zustand.csName = "CWAERME";
    ZetaUebergang.m_dW = 0.0;
    ZetaEintrag& zeile = Zeta.m_aZeta[CZeta::ZEILE_ERWEITERUNG];
    zeile.cwdZeta.m_dW = 0.0;
    zeile.cwsAnz.m_sW = 0;
    Zeta.m_nWarnung = 0;

    // Transition to the connecting piece.
    const double a = Flaeche.m_dW;
    const double av = FlaecheVerb.m_dW;
    if (a != av) {
        // Without a pipe behind the spigot, an exit kind below UA_KEINER is replaced in Zeta
        // itself, not just for this pass, and no transition loss is calculated.
        if (Zeta.m_cwsAustrittArt.m_sW < CZeta::UA_KEINER && !Doc(DwVerbZuWrz, 0, this).Zeiger<CRohr>())
            Zeta.m_cwsAustrittArt.m_sW = CZeta::UA_KEINER;
        switch (Zeta.m_cwsAustrittArt.m_sW) {
        case CZeta::UA_SCHARF:
        case CZeta::UA_KONISCH:
            if (Zeta.m_cwsAustrittArt.m_sW == CZeta::UA_SCHARF) {
                ZetaUebergang.m_dW = Zeta.CalcZetaUebergangScharf(a, av);
                zeile.csBez.m_cs = brn::LoadString(IDS_KLEIN_GROSS);
            } else {
                ZetaUebergang.m_dW = Zeta.CalcZetaUebergangKonisch(Zeta.m_cwdAustrittWkl.m_dW, a, av);
                zeile.csBez.m_cs = brn::LoadString(IDS_KONISCH);
                zeile.cwdWkl.m_dW = Zeta.m_cwdAustrittWkl.m_dW;
                zeile.bWkl = 1;
            }
            // A calculated loss goes to ZetaUebergang and, as a suggestion, to the exit field. The
            // row keeps the zero zeta and zero count set above; the manual case fills in both.
            zeile.bVomPrg = 2;
            Zeta.m_cwdAustrittZeta.m_dW = ZetaUebergang.m_dW;
            Zeta.m_cwdAustrittZeta.m_nStatus = WS_VORSCHLAG;
            break;
        case CZeta::UA_MANUELL:
            ZetaUebergang.m_dW = Zeta.m_cwdAustrittZeta.m_dW;
            Zeta.m_cwdAustrittZeta.m_nStatus = WS_EINGABE;
            zeile.cwdZeta.m_dW = ZetaUebergang.m_dW;
            zeile.csBez.m_cs = brn::LoadString(IDS_ZETA_MANUELL);
            zeile.nTyp = ZT_ERWEITERUNG_SCHARF;
            zeile.bVomPrg = 0;
            zeile.cwsAnz.m_sW = 1;
            break;
        default: break;
        }
    }

    // Case records.
    CGrunddaten* gd = Aufbau ? &Aufbau->Grunddaten : nullptr;
    // A negative case starts over with a single record 0. A case beyond AktFall extends both
    // lists, so AktFall 1 and nFall 3 create records 2 and 3. An existing case keeps its records
    // and its iteration state, which is how repeated passes over one case build on each other.
    if (nFall < 0) {
        DruckRechnen.clear();
        TempRechnen.clear();
        AktFall = 0;
        DruckRechnen.push_back(std::make_unique<CRechnen>(gd));
        TempRechnen.push_back(std::make_unique<CRechnen>(gd));
        NeuerFall();
    } else if (nFall > AktFall) {
        AktFall = static_cast<short>(nFall);
        NeuerFall();
        while (static_cast<int>(DruckRechnen.size()) <= AktFall) DruckRechnen.push_back(std::make_unique<CRechnen>(gd));
        while (static_cast<int>(TempRechnen.size()) <= AktFall) TempRechnen.push_back(std::make_unique<CRechnen>(gd));
    }
    const int idx = nFall < 0 ? 0 : nFall;
    CRechnen& rDruck = *DruckRechnen[static_cast<std::size_t>(idx)];
    CRechnen& rTemp = *TempRechnen[static_cast<std::size_t>(idx)];

    // Throughout the pass the MB block belongs to the temperature record and the OB block to the
    // pressure record.
    Zustand.MB.dTempVerbrennLuft = Doc(DwLuftTemp, 1).Double();
    Zustand.OB.dTempVerbrennLuft = Doc(DwLuftTemp, 2).Double();

    const bool mehrfach = IstMehrfach();
    CRechnen* rGefuellt = nullptr;
    if (mehrfach) {
        Zustand.bTempBed = Doc(DwZustandMF).Int();
        if (Betriebsart == 0 && Doc(DwAbsperrDicht, 0, this).Int() != 0) {
            Zustand.bWrz_An = 0;
            rDruck.m_bWrzAn = 0;
            return &Zustand;
        }
        if (NichtBerechnet != 0) {
            Zustand.bWrz_An = Betriebsart;
            rDruck.m_bWrzAn = Betriebsart;
            Zustand.bWrz_NV = 1;
            return &Zustand;
        }
        Zustand.bWrz_NV = 0;
        // With several appliances a pass fills just one record, chosen by the condition under
        // calculation. DruckbilanzFall picks its record by the same flag, so both must see the
        // same value.
        if (Zustand.bTempBed != 0) {
            SetFallZustand(last, rTemp, Zustand.MB, true, bEnde, true);
            Zustand.pSKopf = Doc(DwSKopf).Zeiger<CSKopf>();
            rGefuellt = &rTemp;
        } else {
            SetFallZustand(last, rDruck, Zustand.OB, false, bEnde, true);
            rGefuellt = &rDruck;
        }
    } else {
        // Both calls also write the shared members of Zustand, such as dM, dPze and sKond. The
        // values of the second call, the temperature one, are those that remain, so swapping the
        // two lines could change the result.
        SetFallZustand(last, rDruck, Zustand.OB, false, false, false);
        SetFallZustand(last, rTemp, Zustand.MB, true, false, false);
        rGefuellt = &rDruck;
    }

    // Transition loss into a larger connecting piece.
    if (av > a) {
        if (mehrfach) {
            // The pressure balance accounts for it.
            rGefuellt->m_cwdPR.m_dW = 0.0;
            rGefuellt->m_cwdPE.m_dW = 0.0;
        } else {
            rDruck.CalcReibungsdruck(Laenge.m_dW, Dhw.m_dW, ZetaUebergang.m_dW);
            rDruck.CalcDruckverlust();
            // The loss is added to the draught that SetFallZustand has put into dPze, so this must
            // come after it. dFoerderDruck_notwendig stays without the loss.
            Zustand.dPze += rDruck.m_cwdPE.m_dW;
        }
    } else {
        // Records are reused between passes, so a loss left from an earlier geometry has to be
        // cleared.
        rGefuellt->m_cwdPR.m_dW = 0.0;
        rGefuellt->m_cwdPE.m_dW = 0.0;
    }

    Zustand.dAn_1 = a;
    Zustand.dA_rs_1 = 0.0;

    // Outside air of the case; case n of the base data is index n − 1.
    if (gd) {
        if (!mehrfach && (last & BF_TL3)) {
            Zustand.dAussenLuftTemp = gd->m_cwdTl3.m_dW;
            Zustand.dDichteAussenluft = gd->m_acwdDichte[2].m_dW;
        } else if (mehrfach) {
            if (Zustand.bTempBed != 0) {
                Zustand.dAussenLuftTemp = gd->m_cwdTlNeb.m_dW;
                Zustand.dDichteAussenluft = gd->m_acwdDichte[1].m_dW;
            } else {
                Zustand.dAussenLuftTemp = gd->m_dTlAktuell;
                Zustand.dDichteAussenluft = gd->m_dDichteAktuell;
            }
        } else {
            Zustand.dAussenLuftTemp = gd->m_dTlAktuell;
            // With the BF_NEBENLUFT bit the density alone changes to that of case 2, while the
            // temperature remains the current one.
            Zustand.dDichteAussenluft = (last & BF_NEBENLUFT) ? gd->m_acwdDichte[1].m_dW : gd->m_dDichteAktuell;
        }
    }

    rDruck.GetVarianteText(last, Aufbau && Aufbau->Nebenluft.m_sW != 0);

    // Gas coefficients: air flows through an idle appliance.
    const BrennstoffZeile& b = Brst();
    // This has to follow SetFallZustand, which writes the water vapour of the record into the
    // block; for an idle appliance that value is replaced here by the one for air.
    for (ZustandBlock* blk : {&Zustand.MB, &Zustand.OB}) {
        if (Betriebsart != 0) {
            blk->dCp_f0 = b.FC0;
            blk->dCp_f1 = b.FC1;
            blk->dCp_f2 = b.FC2;
            blk->dCp_f3 = b.FC3;
        } else {
            blk->dCp_f0 = blk->dCp_f1 = blk->dCp_f2 = blk->dCp_f3 = 0.0;
            blk->dH2O = kH2OLuft;
        }
    }
    Zustand.bWrz_An = Betriebsart;

    // The draught diverter behind gas appliances without fan.
    if (MitStroemSicherung() && Aufbau && Aufbau->Hosenstueck.m_sW == 0 &&
        brn::AppIni().GetInt("Wrz", "StroemSicherung", 1) != 0) {
        StroemSicherung.SetDokument(GetDokument() ? GetDokument() : Aufbau->GetDokument());
        StroemSicherung.pAufRaum = Doc(DwAufRaum).Zeiger<CAufRaum>();
        StroemSicherung.pAufbau = Aufbau;
        StroemSicherung.SetWertA(a);
        // The diverter receives the finished state and the adjusted load code, and its result
        // becomes the result of the whole pass.
        return StroemSicherung.Berechnung(lauf, &Zustand, last, nFall, nullptr, nArg);
    }
    return &Zustand;
}

// The methods that delete cases use this test as well, to keep the diverter's cases in step with
// the appliance's. BerechnungFall adds two conditions of its own before it calculates the
// diverter.
bool CWaerme::MitStroemSicherung() const
{
    return Doc(DwGasOhneGeblaese).Int() != 0 && !IstMehrfach() && Aufbau && Aufbau->AbgasAbluftAnlage.m_sW == 0 &&
           Aufbau->Nebenluft.m_sW == 0;
}

// Fills one record and its state block for one load. With bMehrfach false the record takes the
// fixed values of the appliance; with bMehrfach true it takes the operating mass flow of the
// running iteration, and temperature and CO2 follow from that flow. bTemp selects the temperature
// side, and bEnde marks the final pass, in which an idle appliance carries no flow.
void CWaerme::SetFallZustand(int nLastfall, CRechnen& r, ZustandBlock& s, bool bTemp, bool bEnde, bool bMehrfach)
{
    const int last = LastCode(nLastfall, Teillast.m_sW != 0);
    const bool ew = MitEinstellwert();
    const bool an = Betriebsart != 0;
    const bool kamin = Feuerstaette() == 1;
    const bool zuluft = Aufbau && Aufbau->Zuluft.m_sW != 0;
    const int f = bTemp ? 1 : 0;

    // The start value is taken only while MassenstromVorher is zero, as NeuerFall leaves it. In
    // later passes DruckbilanzFall has already set the next flow, which must not be overwritten.
    const auto neueIteration = [&](double mStart) {
        if (MassenstromVorher != 0.0) return;
        BetriebsMassenstrom.m_dW = mStart;
        StoppFlag = 0;
        VorpunktFlag = 0;
        Schrittweite = kSchrittStart;
    };
    // The draught is kept in the record and twice in the state, because dPze is changed later in
    // the pass while the needed draught is not.
    const auto setzeZug = [&](double p) {
        r.m_dWrzZusatz = p;
        Zustand.dPze = p;
        Zustand.dFoerderDruck_notwendig = p;
    };

    // Setting values take precedence over part-load data, so part load with setting values is
    // handled here too. If the code carries neither load bit, neither branch runs and the record
    // keeps its earlier values.
    if ((last & BF_VOLLLAST) || ((last & BF_TEILLAST) && ew)) {
        // The set values as the page shows them, else full load. The setting-value column is the
        // planner's: a run reads it and never writes full load (or a fifth of it) into it.
        const double m = GetVolllastWert(M).m_dW;
        r.m_dTempWrz = r.m_dTempWrzStart = GetVolllastWert(Tw).m_dW;
        r.m_dCO2 = r.m_dCO2Start = GetVolllastWert(CO2).m_dW;
        r.m_dMassenstrom = r.m_dMassenstromStart = m;

        if (bMehrfach) {
            neueIteration(ew && an ? m : Schaetzwert);
            r.m_dMassenstrom = BetriebsMassenstrom.m_dW;
            // The document key packs the case into the upper part and the side into the lower:
            // AktFall 2 on the temperature side gives 2 · 65536 + 1 = 131073. An idle room-sealed
            // appliance passes on the air temperature instead of a curve value.
            r.m_dTempWrz = zuluft && !an
                               ? Doc(DwLuftTempWrz, AktFall * 65536 + f, this).Double()
                               : CalcKennlinieTw(LAST_VOLL, bTemp, BetriebsMassenstrom.m_dW, m);
            // CalcCO2Betrieb reads the operating mass flow, so it may be called only after a new
            // iteration has set its start value.
            r.m_dCO2 = CalcCO2Betrieb(LAST_VOLL);
        }

        const bool reduziert = IstReduziert(last);
        double zug = GetVolllastWert(Pw).m_dW;
        if (reduziert) {
            // All reduced appliances run at a fifth of the full-load flow. When Feuerstaette() is
            // not 1, temperature and draught are reduced too, but the temperature not below 80 °C:
            // 180 °C would give 36 and becomes 80, and only above 400 °C does the fifth itself
            // count.
            r.m_dMassenstrom = M.m_dW * kReduziert;
            if (!kamin) {
                r.m_dTempWrz = std::max(Tw.m_dW * kReduziert, kTwReduziertMin_C);
                r.m_dCO2 = CO2.m_dW;
                zug = Pw.m_dW * kReduziert;
            }
        }
        // The order decides: for Feuerstaette() 1 at reduced load the draught is calculated from
        // the reduced flow, even with BF_TL3 set. Otherwise BF_TL3 takes the maximum draught, also
        // in place of a reduced one, and a positive-pressure appliance enters it with a negative
        // sign.
        if (kamin && reduziert)
            setzeZug(CalcFoerderdruckKamin(r.m_dMassenstrom));
        else if (last & BF_TL3)
            setzeZug(PwuFlag != 0 ? -PfMax.m_dW : PfMax.m_dW);
        else
            setzeZug(zug);
    } else if ((last & BF_TEILLAST) && Teillast.m_sW != 0) {
        r.m_dMassenstromStart = M_TL.m_dW;
        r.m_dTempWrzStart = Tw_TL.m_dW;
        r.m_dCO2Start = CO2.m_dW;
        if (bMehrfach) {
            neueIteration(an ? M_TL.m_dW : Schaetzwert);
            r.m_dMassenstrom = BetriebsMassenstrom.m_dW;
            r.m_dTempWrz = zuluft && !an ? Doc(DwLuftTempWrz, AktFall * 65536 + f, this).Double()
                                         : CalcKennlinieTw(LAST_TEIL, bTemp, BetriebsMassenstrom.m_dW, M_TL.m_dW);
            r.m_dCO2 = CalcCO2Betrieb(LAST_TEIL);
        } else {
            r.m_dTempWrz = Tw_TL.m_dW;
            r.m_dCO2 = CO2_TL.m_dW;
            r.m_dMassenstrom = M_TL.m_dW;
        }
        if (last & BF_TL3)
            setzeZug(PwuFlag != 0 ? -PfMax_TL.m_dW : PfMax_TL.m_dW);
        else
            setzeZug(Pw_TL.m_dW);
    }

    // A burning appliance without flue gas, or with it below absolute zero, is no state to
    // calculate: CO2, efficiency or temperature were typed beyond what can exist.
    if (an) {
        fnBezugsMassenstrom(r.m_dMassenstromStart, [this] { return GetFehlerKennung(); });
        fnUeberNullpunkt(r.m_dTempWrz, [this] { return GetFehlerKennung(); });
    }

    // Gas properties of the record.
    const auto sBrst = static_cast<short>(Brennstoff.m_sW);
    const BrennstoffZeile& b = Brst();
    const double t = r.m_dTempWrz;
    r.CalcSigmaH2O(sBrst, r.m_dCO2);
    r.CalcTaupunkt();
    r.CalcTaupunktSaeure(sBrst);
    // With several appliances 0 is passed in place of the spigot temperature, so the wet or dry
    // choice does not depend on it.
    r.m_nZustand = fnNassTrocken(Aufbau && Aufbau->Feucht.m_sW != 0, bMehrfach ? 0.0 : t, r.m_cwdTp.m_dW);
    r.CalcR(sBrst, r.m_dCO2);
    r.CalcDichte(t);
    r.CalcGeschwindigkeit(r.m_dMassenstrom, Flaeche.m_dW);
    if (an)
        r.CalcCp(t, r.m_dCO2, b.FC0, b.FC1, b.FC2, b.FC3);
    else
        r.CalcCp(t, r.m_dCO2, 0.0, 0.0, 0.0, 0.0);

    // Room-sealed: the velocity in the air connection.
    if (zuluft) {
        CalcLuftFlaeche();
        r.CalcDichteLuft(s.dTempVerbrennLuft);
        const double n = r.m_cwdLuftRho.m_dW * LuftFlaeche.m_dW;
        // The velocity is the air flow over density times area: Beta 0.9, flow 0.02, density 1.2
        // and area 0.01 give 0.018 / 0.012 = 1.5. The area must be updated first, and a zero area
        // or density gives 0 instead of a division by zero.
        r.m_cwdLuftW.m_dW = n > 0.0 ? fnEndlich(Beta.m_dW * r.m_dMassenstrom / n, "Luftgeschwindigkeit") : 0.0;
    }

    // A draught typed by the user is kept; otherwise Pw is recalculated and then mirrored.
    if (kamin && Pw.m_nStatus != WS_EINGABE) {
        Pw.m_dW = CalcFoerderdruckKamin(0.0);
        SpiegleDruck(&Pw);
    }

    // Combustion air.
    if (bEnde && !an) {
        r.m_dMassenstrom = 0.0;
        Zustand.dM = 0.0;
        Zustand.MB.dAbgasmassenstrom_Kondensation = Zustand.OB.dAbgasmassenstrom_Kondensation = 0.0;
        Zustand.dAbgasMassenstrom_VerbrennLuft = 0.0;
    } else {
        const double m = r.m_dMassenstrom;
        const double mRef = r.m_dMassenstromStart;
        Zustand.dM = m;
        Zustand.MB.dAbgasmassenstrom_Kondensation = Zustand.OB.dAbgasmassenstrom_Kondensation = m;
        // Flow above the reference counts fully as air, and only the reference part is converted
        // with Beta. With mRef 0.010 and Beta 0.95, a flow of 0.012 needs 0.002 + 0.0095 = 0.0115
        // and one of 0.008 needs 0.0076. Both formulas agree at m = mRef, so the iteration sees no
        // jump.
        if (an)
            Zustand.dAbgasMassenstrom_VerbrennLuft = m >= mRef ? m - mRef + mRef * Beta.m_dW : Beta.m_dW * m;
        else
            Zustand.dAbgasMassenstrom_VerbrennLuft = m;
    }
    r.m_dMassenstromVerbrennLuft = Zustand.dAbgasMassenstrom_VerbrennLuft;

    s.dCO2 = r.m_dCO2;
    s.dTe = t;
    s.dR = r.m_cwdR.m_dW;
    s.dH2O = r.m_cwdSigmaH2O.m_dW;
    s.dCpa = r.m_cwdCp.m_dW;
    Zustand.dAbgasTempMittel = t;
    Zustand.sKond = r.m_nZustand;
    Zustand.sBrst = sBrst;
    Zustand.dTps = r.m_cwdDeltaTps.m_dW;
    // The words 257 and 0: both air-flue "ok" bytes set, no air-flue iteration.
    Zustand.bLAS_ok_P = 1;
    Zustand.bLAS_ok_T = 1;
    Zustand.bLAS = 0;
    r.m_bWrzAn = Betriebsart;
}

// Setting values exclude the reduced load, since they already describe the operating point to be
// calculated.
bool CWaerme::IstReduziert(int nLast) const
{
    return (nLast & BF_REDUZIERT) && CheckBrennstoffNr() && !MitEinstellwert();
}

double CWaerme::GetVolllastUeberdruck(int nLastfall) const
{
    // Follows the same rule as the draught in SetFallZustand: a fifth at reduced load, except when
    // Feuerstaette() is 1. The two places must stay alike.
    if (IstReduziert(LastCode(nLastfall, Teillast.m_sW != 0)) && Feuerstaette() != 1) return Pwu.m_dW * kReduziert;
    return GetVolllastWert(Pwu).m_dW;
}

double CWaerme::CalcCO2Betrieb(int nLast) const
{
    if (Betriebsart == 0) return 0.0;
    double mRef = 0.0, co2Ref = 0.0;
    if (nLast == LAST_VOLL) {
        mRef = GetVolllastWert(M).m_dW;
        co2Ref = GetVolllastWert(CO2).m_dW;
    } else if (nLast == LAST_TEIL) {
        mRef = M_TL.m_dW;
        co2Ref = CO2_TL.m_dW;
    } else {
        return 0.0;
    }
    const int zeile = Brennstoff.m_sW;
    // For these fuel rows and appliance types the CO2 does not vary with the flow, and the
    // reference value is returned as it is.
    if ((zeile == 0 || zeile >= 10) && (Geraeteart.m_sW == 0 || Geraeteart.m_sW == 1)) return co2Ref;
    // More mass flow at the same output means more excess air: σ(CO2) = 1 / ((x − 1) f_m2/f_m1 + x / σ_ref).
    const BrennstoffZeile& b = Brst();
    const double x = fnQuotient(BetriebsMassenstrom.m_dW, mRef, "CO2 Betrieb");
    // At x = 1 the first term vanishes and the reference CO2 comes back. With x = 1.2, a factor
    // ratio of 0.1 and a reference of 10, n is 0.02 + 0.12 = 0.14 and the CO2 falls to about 7.1.
    const double n = (x - 1.0) * fnQuotient(b.FM2, b.FM1, "CO2 Betrieb") + fnQuotient(x, co2Ref, "CO2 Betrieb");
    return fnQuotient(1.0, n, "CO2 Betrieb");
}

// ---------------------------------------------------------------- pressure balance

double CWaerme::SaugerZuschlag() const { return IsOhneGeblaese() ? kSaugerZuschlag_Pa : 0.0; }

// Returns the residual P_Z − B and gives the available draught in pa. With w 10, pv 3, P_S 5, u 4
// and P_Z 25, B is 22, pa is 13 and the residual is 3. P_S is read from the incoming state z,
// while B is written to Zustand, so a second call with another w replaces the first balance and
// does not add to it.
double CWaerme::Bilanz(CRechnen& r, const AbgasZustand& z, double w, double pv, double u, double& pa)
{
    // B = W + P_V + P_S + u; the appliance has P_A = P_Z − (P_V + P_S + u) available.
    const double pz = z.dPz;
    const double ps = z.dPze;
    const double b = w + pv + ps + u;
    pa = pz - (pv + ps + u);
    // Behind a fan the flow is held, not balanced on the curve: the record keeps what is left.
    if (MitSauger != 0) r.m_dAnschluss = pa;
    Zustand.dPze = b;
    Zustand.dFoerderDruck_notwendig_Zuluft = u;
    r.m_dDruck1 = b;
    r.m_dDruck2 = pz;
    r.m_dDruck3 = u;
    return pz - b;
}

// Each call does one step of the iteration and returns. A cleared bEnde asks for another pass, in
// which BerechnungFall recalculates the gas state with the new BetriebsMassenstrom. When the
// appliance is settled, only the lowest bit of the incoming bEnde is kept, so an earlier element
// that is not finished still prevents the end. A missing input state or record gives null.
AbgasZustand* CWaerme::DruckbilanzFall(CRechenLauf& lauf, const AbgasZustand* pIn, int nLastfall, int nFall, int nArg)
{
    if (!pIn) return nullptr;
    const bool an = Betriebsart != 0;
    // Behind a running fan an idle appliance's air is drawn by the fan's pressure as well.
    AbgasZustand mitSauger;
    const AbgasZustand* pZ = pIn;
    if (MitSauger != 0 && !an && lauf.m_dSaugerDruck != 0.0) {
        // The fan pressure is added to a copy, so neither the caller's state nor the state passed
        // on contains it.
        mitSauger = *pIn;
        mitSauger.dPz += lauf.m_dSaugerDruck;
        pZ = &mitSauger;
    }
    const AbgasZustand& z = *pZ;
    const bool bEnde = nArg != 0;
    const int nPwuModus = lauf.PwuModus();
    const int last = LastCode(nLastfall, Teillast.m_sW != 0);
    // Reduced load has no curve of its own and uses the full-load one.
    const int kurve = (last & BF_REDUZIERT) ? LAST_VOLL : ((last & BF_TEILLAST) ? LAST_TEIL : LAST_VOLL);

    CRechnen* pr = z.bTempBed != 0 ? GetTempRechnen(nFall) : GetDruckRechnen(nFall);
    if (!pr) return nullptr;
    CRechnen& r = *pr;
    // The counter is zero only on the first balance of a record, so the histories cover the passes
    // of one case.
    if (r.m_nZaehler == 0) {
        RestHistorie.clear();
        MassenstromHistorie.clear();
    }
    ++r.m_nZaehler;
    r.m_bMarke = 0;
    Zustand = *pIn;
    Zustand.csName = "CWAERME";

    // A closed tight damper lets no flow through, so there is nothing to balance and the appliance
    // counts as settled.
    if (!an && Doc(DwAbsperrDicht, 0, this).Int() != 0) {
        Zustand.bEnde &= 1;
        return &Zustand;
    }

    // a. Curve draught at the operating mass flow and at the reference point.
    const double w0 = CalcKennlinieFoerderdruck(kurve, false, BetriebsMassenstrom.m_dW);
    const double y = CalcKennlinieFoerderdruck(kurve, true, 0.0);
    double w = w0;
    r.m_dWrzZusatz = w;
    r.m_dWrzZusatz2 = y;
    // A negative reference draught means the appliance pushes. In this mode that pressure is left
    // out of the first balance and step g decides how much of it is used; w0 keeps the curve value
    // for that.
    if (nPwuModus == 0 && an && y < 0.0) w = 0.0;

    // b. Supply-air pressure of the installation room, or carried in the state when room-sealed.
    const bool zuluft = Aufbau && Aufbau->Zuluft.m_sW != 0;
    double u = 0.0;
    if (zuluft) {
        u = z.dFoerderDruck_notwendig_Zuluft;
    } else if (Raum) {
        u = Raum->FoerderdruckAktuell;
    }

    // c. Behind a fan an appliance in operation runs at its own flow, which the fan holds; a burner
    // without fan needs more draught there. An idle one still follows its curve.
    if (MitSauger != 0 && an) {
        w += SaugerZuschlag();
        // The flag satisfies the convergence test below whatever the residual is, so the secant
        // step never alters the flow.
        StoppFlag = 1;
    }

    // d. Coming from a junction branch: the combining-junction loss.
    if (z.nArt == 2) {
        r.m_cwdP3.m_dW = 0.0;
        r.m_cwdP4.m_dW = 0.0;
        double zeta = 0.0;
        if (z.zeta.nTyp == ZT_ABZWEIG) {
            zeta = CZeta::ZetaAbzweig(z.dA2, z.dA3, r.m_dMassenstrom, z.dM3, z.dGamma);
        } else {
            // The row is copied because the incoming state is const and the calculation writes its
            // result into the row. An empty row is not recalculated and supplies the zeta it
            // already holds.
            ZetaEintrag zeile = z.zeta;
            if (zeile.nTyp != ZT_LEER) CZeta::BerechneZeile(zeile);
            zeta = zeile.cwdZeta.m_dW;
        }
        r.m_cwdZusatz3.m_dW = zeta;
        // Zeta times the dynamic pressure: density 0.8, zeta 1.5 and velocity 2 give 0.8 · 1.5 ·
        // 0.5 · 4 = 2.4 Pa.
        r.m_cwdP3.m_dW = fnEndlich(z.dRho * zeta * 0.5 * z.dWm * z.dWm, "Abzweigverlust");
    }

    // e. Transition into a larger connecting piece, then the total loss P_V.
    if (FlaecheVerb.m_dW > Flaeche.m_dW) {
        r.CalcReibungsdruck(Laenge.m_dW, Dhw.m_dW, ZetaUebergang.m_dW);
        r.CalcGeschwDruck(z.dRho, z.dWm);
    }
    // Called with or without a larger connecting piece, because the junction loss from step d can
    // be present alone.
    r.CalcDruckverlust();
    const double pv = r.m_cwdPE.m_dW;

    // f. Balance.
    double pa = 0.0;
    double rest = Bilanz(r, z, w, pv, u, pa);
    bool bNichtKonvergiert = false;

    // g. Positive-pressure appliance.
    if (an && PwuFlag != 0) {
        // The further pressure term of the state at the junction (air-transfer opening).
        const double zusatz = z.dFoerderDruck_notwendig_Zuluft_Vorg;
        if (Aufbau && Aufbau->Ueberstroemoeffnung.m_sW != 0) {
            const double i = z.dPze + zusatz;
            // The test asks whether the pressure needed at the junction exceeds what the appliance
            // can deliver. With y = −50 and i = 30 the sum is 20 and the balance counts as met;
            // with i = 60 it is −10, and the flow is balanced on the real curve value w0.
            if (-i - y < 0.0 || nPwuModus != 0) {
                rest = Bilanz(r, z, w0, pv, u, pa);
            } else {
                r.m_dDruck1 = z.dPz;
                rest = 0.0;
                r.m_dWrzZusatz = z.dPz - (z.dPze + u);
                r.m_dDruck3 -= zusatz;
            }
        } else if (rest - y < 0.0) {
            // With y = −50, a residual of −60 is more than the appliance can push against, so the
            // curve value is used and the flow has to change.
            rest = Bilanz(r, z, w0, pv, u, pa);
            bNichtKonvergiert = true;
        } else if (nPwuModus == 0) {
            // Within its pressure limit the appliance delivers just what is missing. For a
            // residual of −20 the record's draught becomes −20 and m_dDruck1 drops by 20 to P_Z,
            // so the history below also records a zero residual.
            r.m_dWrzZusatz = rest;
            r.m_dDruck1 += rest;
            rest = 0.0;
        }
    }

    // h. History.
    RestHistorie.push_back(z.dPz - r.m_dDruck1);
    // Both histories grow together: the index that SelectBesteIteration returns is used to read
    // the mass flow.
    MassenstromHistorie.push_back(r.m_dMassenstrom);

    // i. Converged?
    bool konvergiert = std::fabs(fnRunden(rest, 100.0)) <= kRestToleranz_Pa || StoppFlag != 0;
    // On the final pass a remaining shortfall marks the case as failed, and the flow of the record
    // is then set to zero at the end.
    if (bEnde && fnRunden(z.dPz - r.m_dDruck1, 100.0) < 0.0) bNichtKonvergiert = true;

    if (!konvergiert && !bEnde) {
        const double pz = z.dPz;
        const double bNeu = r.m_dDruck1;
        // A secant needs two points. The first call stores flow, P_Z and B as the older point and
        // shifts the flow by the small step; the next call has the second point.
        if (VorpunktFlag == 0) {
            // Probing step of a new iteration.
            double m = r.m_dMassenstrom + Schrittweite;
            if (m < 0.0) m = r.m_dMassenstrom - Schrittweite;
            r.m_dMassenstrom = m;
            MassenstromVorher = BetriebsMassenstrom.m_dW;
            BetriebsMassenstrom.m_dW = m;
            PZVorher = pz;
            BVorher = bNeu;
            VorpunktFlag = 1;
            Zustand.bEnde = 0;
            return &Zustand;
        }

        // Secant step, shared among the heat generators of one preset curve.
        double d = 1.0;
        if (Kennlinien.GetArt() == 0) {
            const int anzahl = Doc(DwAnzahlWrz).Int();
            const bool ueberstroem = Aufbau && Aufbau->Ueberstroemoeffnung.m_sW != 0;
            // All appliances react to the same pressure, so each takes only its share of the
            // correction: with four of them the step is a quarter, or a third if one is run singly
            // with an air-transfer opening. The divisor never goes below 1.
            d = ueberstroem && Einzeln != 0 ? anzahl - 1 : anzahl;
            if (d < 1.0) d = 1.0;
        }
        const double m = r.m_dMassenstrom;
        const double mp = MassenstromVorher;
        double mNeu = 0.0;
        // Equal flows would make the slope a division by zero, so another small step is taken.
        if (m == mp) {
            mNeu = m + Schrittweite;
            if (mNeu < 0.0) mNeu = m - Schrittweite;
        } else {
            const double steigung = ((pz - bNeu) - (PZVorher - BVorher)) / (m - mp);
            // The step starts from the older point. A residual of 4 at 0.010 and 2 at 0.012 gives
            // a slope of −1000 and a new flow of 0.014, or 0.012 when d is 2. A zero or infinite
            // slope yields NaN on purpose, which the plausibility check below catches.
            mNeu = steigung != 0.0 && std::isfinite(steigung) ? mp - (PZVorher - BVorher) / steigung / d
                                                              : std::nan("");
        }

        // Plausibility: an implausible step is replaced by the solution of the draught curve.
        const double mRef = GetMassenstrom(last);
        if (an) {
            // The third condition sets a lower limit of one eleventh of the reference flow. With
            // mRef 0.011, flows below 0.001 or above 0.11 are rejected.
            const bool unplausibel = !std::isfinite(mNeu) || mNeu < 0.0 || std::fabs(mNeu - mRef) / 10.0 > mNeu ||
                                     mNeu > 10.0 * mRef;
            if (unplausibel) {
                double mLoes = m;
                if (SolveKennlinieFoerderdruck(kurve, pa, mLoes)) {
                    mNeu = mLoes;
                } else {
                    // Without a solution of the curve the flow grows by a tenth per pass, and
                    // beyond a hundred times the reference it starts again just above the
                    // reference.
                    mNeu = 1.1 * m;
                    if (mNeu > 100.0 * mRef) mNeu = 1.1 * mRef;
                }
            }
        } else {
            // An idle appliance has no lower limit except zero, because its air flow may become
            // very small.
            const bool unplausibel = !std::isfinite(mNeu) || mNeu < 0.0 || mNeu > 10.0 * mRef;
            if (unplausibel) {
                double mLoes = std::isfinite(mNeu) ? mNeu : m;
                const bool ok = SolveKennlinieFoerderdruck(kurve, pa, mLoes);
                if (ok) mNeu = mLoes;
                // If the curve has no solution but the available draught is at most 5 Pa, a
                // finite, non-negative guess is kept. Otherwise the iteration goes back, and
                // clearing VorpunktFlag makes it begin with a new probing step.
                if ((!ok && std::fabs(pa) > kLeerlaufGrenze_Pa) || mNeu < 0.0 || !std::isfinite(mNeu)) {
                    // Back to the best guess so far; the run restarts the case.
                    const int beste = SelectBesteIteration(false);
                    const double mBest =
                        beste >= 0 ? MassenstromHistorie[static_cast<std::size_t>(beste)] : kMassenstromLeer;
                    r.m_dMassenstrom = mBest;
                    Schrittweite = kSchrittStart;
                    r.m_bMarke = 1;
                    BetriebsMassenstrom.m_dW = mBest;
                    PZVorher = pz;
                    BVorher = bNeu;
                    VorpunktFlag = 0;
                    Zustand.bEnde = 0;
                    return &Zustand;
                }
            }
        }
        r.m_dMassenstrom = mNeu;
        // The old operating flow must be saved before it is overwritten; it becomes the older
        // point of the next secant.
        MassenstromVorher = BetriebsMassenstrom.m_dW;
        BetriebsMassenstrom.m_dW = mNeu;
        PZVorher = pz;
        BVorher = bNeu;
        Zustand.bEnde = 0;
        return &Zustand;
    }

    MassenstromVorher = r.m_dMassenstrom;
    PZVorher = z.dPz;
    BVorher = r.m_dDruck1;
    // If a later pass no longer balances, the iteration begins again with a probing step from the
    // flow found here.
    VorpunktFlag = 0;
    if (bEnde && bNichtKonvergiert) r.m_dMassenstrom = 0.0;
    Zustand.bEnde &= 1;
    return &Zustand;
}

// ---------------------------------------------------------------- element operations

bool CWaerme::SetQuerschnitt(double d, double a, double b, int form, double dSchacht, double, double, int)
{
    // The spigot dimensions must be set before UpdateGeometrie derives from them.
    Dhw.m_dW = d;
    QForm.m_sW = form;
    L1.m_dW = a;
    L2.m_dW = b;
    UpdateGeometrie();
    Dha.m_dW = dSchacht;
    return true;
}

// The parameters work in both directions: they bring in the exit values and leave with the entry
// values, so the incoming ones must be stored first.
void CWaerme::UebergabeWerte(int& nArt, double& dWert1, double& dWert2)
{
    Zeta.m_cwsAustrittArt.m_sW = nArt;
    Zeta.m_cwdAustrittZeta.m_dW = dWert1;
    Zeta.m_cwdAustrittWkl.m_dW = dWert2;
    nArt = Zeta.m_cwsEintrittArt.m_sW;
    dWert1 = Zeta.m_cwdEintrittZeta.m_dW;
    dWert2 = Zeta.m_cwdEintrittWkl.m_dW;
}

void CWaerme::GetLuftAnschlussWerte(double& dMassenstrom, double& dFlaeche, double& dLuftFlaeche, double& dLuftWert,
                                    bool bTemp)
{
    const CRechnen* r = bTemp ? GetTempRechnen(AktFall) : GetDruckRechnen(AktFall);
    const double m = r ? r->m_dMassenstrom : 0.0;
    dMassenstrom = m;
    dFlaeche = Flaeche.m_dW;
    CalcLuftFlaeche();
    dLuftFlaeche = LuftFlaeche.m_dW;
    // Without Konz there is no separate air connection, so both air flow and air area are reported
    // as 0. A missing record counts as zero flow.
    dLuftWert = Konz.m_sW != 0 ? Beta.m_dW * m : 0.0;
    if (Konz.m_sW == 0) dLuftFlaeche = 0.0;
}

void CWaerme::SammleAnschluss(double& dWert, int& nGruppe, int nFall)
{
    // The mass flow of the case and the group it belongs to.
    const CRechnen* r = GetDruckRechnen(nFall);
    dWert = r ? r->m_dMassenstrom : 0.0;
    nGruppe = m_nGruppe;
}

bool CWaerme::GetAnschluss(double& d, double& a, double& b, double& dLuft, double& d2, double& d3) const
{
    // On an invalid element the output values are left untouched, so the caller has to check the
    // result before using them.
    if (m_nStatus != STATUS_GUELTIG) return false;
    d = Dhw.m_dW;
    a = L1.m_dW;
    b = L2.m_dW;
    dLuft = Dha.m_dW;
    d2 = 0.0;
    d3 = 0.0;
    return true;
}

bool CWaerme::GetQuerschnittDaten(double* dh, double* w1, double* w2, int, double* dhSchacht, double* w1Schacht,
                                  double* w2Schacht, int) const
{
    if (m_nStatus != STATUS_GUELTIG) return false;
    // Each target may be null if the caller does not need that value. The shaft has only a
    // hydraulic diameter here, so its side lengths are reported as 0.
    if (dh) *dh = Dhw.m_dW;
    if (w1) *w1 = L1.m_dW;
    if (w2) *w2 = L2.m_dW;
    if (dhSchacht) *dhSchacht = Dha.m_dW;
    if (w1Schacht) *w1Schacht = 0.0;
    if (w2Schacht) *w2Schacht = 0.0;
    return true;
}
