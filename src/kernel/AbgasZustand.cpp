#include "kernel/AbgasZustand.h"

#include <fstream>

#include "platform/Codepage.h"
#include "platform/Numbers.h"

namespace {

// One trace line: the label left-aligned in 35 characters, a colon, the value.
void Zeile(std::string& out, const char* label, std::string_view text)
{
    out += brn::Format("%-35s:", label);
    out += text;
    out += '\n';
}
void Zeile(std::string& out, const char* label, int wert)
{
    out += brn::Format("%-35s:%d\n", label, wert);
}
void Zeile(std::string& out, const char* label, double wert)
{
    out += brn::Format("%-35s:%f\n", label, wert);
}

void Block(std::string& out, const ZustandBlock& b)
{
    Zeile(out, "dAbgasmassenstrom_Kondensation", b.dAbgasmassenstrom_Kondensation);
    Zeile(out, "dCO2", b.dCO2);
    Zeile(out, "dCpa", b.dCpa);
    Zeile(out, "dCp_f0", b.dCp_f0);
    Zeile(out, "dCp_f1", b.dCp_f1);
    Zeile(out, "dCp_f2", b.dCp_f2);
    Zeile(out, "dCp_f3", b.dCp_f3);
    Zeile(out, "dH2O", b.dH2O);
    Zeile(out, "dR", b.dR);
    Zeile(out, "dSrad", b.dSrad);
    Zeile(out, "dTe", b.dTe);
    Zeile(out, "dTempVerbrennLuft", b.dTempVerbrennLuft);
    Zeile(out, "dWaermUeberKoeffAbgasAbluft", b.dWaermUeberKoeffAbgasAbluft);
    Zeile(out, "nHLuft", b.nHLuft);
}

}  // namespace

std::string AbgasZustand::TraceBlock(std::string_view klassenName, int lastfall, int schritt) const
{
    std::string out = "\n\n" + std::string(71, '/') + "\n";

    Zeile(out, "Object", klassenName);
    if (lastfall == 1) Zeile(out, "Mode", "Volllast");
    else if (lastfall == 2) Zeile(out, "Mode", "Teillast");
    else Zeile(out, "Mode", lastfall);
    Zeile(out, "Step", schritt);
    Zeile(out, "", "");

    Zeile(out, "bEnde", bEnde);
    Zeile(out, "bLAS", int(bLAS));
    Zeile(out, "bLAS_ok_P", int(bLAS_ok_P));
    Zeile(out, "bLAS_ok_T", int(bLAS_ok_T));
    Zeile(out, "dAbgasMassenstrom_VerbrennLuft", dAbgasMassenstrom_VerbrennLuft);
    Zeile(out, "dAbgasTempMittel", dAbgasTempMittel);
    Zeile(out, "dAn_1", dAn_1);
    Zeile(out, "dAussenLuftTemp", dAussenLuftTemp);
    Zeile(out, "dA_rs_1", dA_rs_1);
    Zeile(out, "dDichteAussenluft", dDichteAussenluft);
    Zeile(out, "dM", dM);
    Zeile(out, "dmNL", dmNL);
    Zeile(out, "dPH", dPH);
    Zeile(out, "dRho_a", dRho_a);
    Zeile(out, "sBrst", sBrst);
    Zeile(out, "sKond", sKond);

    out += "////    MB   ////\n";
    Block(out, MB);
    out += "////    OB   ////\n";
    Block(out, OB);

    out += "////    MF   ////\n";
    Zeile(out, "bFlagVorSchorn", bFlagVorSchorn);
    Zeile(out, "bTempBed", bTempBed);
    Zeile(out, "bWrz_An", bWrz_An);
    Zeile(out, "bWrz_NV", bWrz_NV);
    Zeile(out, "dA2", dA2);
    Zeile(out, "dA3", dA3);
    Zeile(out, "dAB_2", dAB_2);
    Zeile(out, "dAB_3", dAB_3);
    Zeile(out, "dGamma", dGamma);
    Zeile(out, "dM2", dM2);
    Zeile(out, "dM3", dM3);
    Zeile(out, "dMB_2", dMB_2);
    Zeile(out, "dMB_3", dMB_3);
    Zeile(out, "dRho", dRho);
    Zeile(out, "dRhoB", dRhoB);
    Zeile(out, "dTB_a", dTB_a);
    Zeile(out, "dWm", dWm);
    Zeile(out, "dWmB", dWmB);
    Zeile(out, "nArt", nArt);
    Zeile(out, "zeta.bVomPrg", zeta.bVomPrg);
    Zeile(out, "zeta.bWahlListe", zeta.bWahlListe);
    Zeile(out, "zeta.bWkl", zeta.bWkl);
    Zeile(out, "zeta.csBez.m_cs", std::string_view(zeta.csBez.m_cs));
    Zeile(out, "zeta.cwdWkl.m_dW", zeta.cwdWkl.m_dW);
    Zeile(out, "zeta.cwdZeta.m_dW", zeta.cwdZeta.m_dW);
    Zeile(out, "zeta.cwsAnz.m_sW", int(zeta.cwsAnz.m_sW));
    Zeile(out, "zeta.dOG", zeta.dOG);
    Zeile(out, "zeta.dUG", zeta.dUG);
    Zeile(out, "zeta.nTyp", int(zeta.nTyp));
    out += '\n';

    out += "////    FN   ////\n";
    Zeile(out, "dAbgasGeschw", dAbgasGeschw);
    Zeile(out, "dAbgasGeschwAustr", dAbgasGeschwAustr);
    Zeile(out, "dAlpha_a", dAlpha_a);
    Zeile(out, "dAlpha_i", dAlpha_i);
    Zeile(out, "dDurchmesser", dDurchmesser);
    Zeile(out, "dFoerderDruck_notwendig", dFoerderDruck_notwendig);
    Zeile(out, "dFoerderDruck_notwendig_Zuluft", dFoerderDruck_notwendig_Zuluft);
    Zeile(out, "dFoerderDruck_notwendig_Zuluft_Vorg", dFoerderDruck_notwendig_Zuluft_Vorg);
    Zeile(out, "dHges", dHges);
    Zeile(out, "dk", dk);
    Zeile(out, "dPz", dPz);
    Zeile(out, "dPze", dPze);
    Zeile(out, "dRauhigkeit", dRauhigkeit);
    Zeile(out, "dTempUmgebung", dTempUmgebung);
    Zeile(out, "dTov", dTov);
    Zeile(out, "dTp", dTp);
    Zeile(out, "dTps", dTps);
    Zeile(out, "dWaermDurchWiderstand", dWaermDurchWiderstand);
    Zeile(out, "dWangenDicke", dWangenDicke);
    return out;
}

bool AbgasZustand::Trace(const std::filesystem::path& datei, std::string_view klassenName, int lastfall,
                         int schritt) const
{
    // Appended, not rewritten: the trace grows block by block over a run and across runs.
    std::ofstream f(datei, std::ios::binary | std::ios::app);
    if (!f) return false;
    f << brn::Utf8ToCp1252(TraceBlock(klassenName, lastfall, schritt));
    f.flush();
    return bool(f);
}
