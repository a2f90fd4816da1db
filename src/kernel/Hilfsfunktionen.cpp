#include "kernel/Hilfsfunktionen.h"

#include <cmath>
#include <filesystem>

#include "kernel/Kreiszahl.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"

namespace {

using brn::kPi;

std::string OhneTrenner(std::string path)
{
    if (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

void Setze(double* out, double value)
{
    if (out) *out = value;
}

}  // namespace

double fnVorzeichen(double x)
{
    if (x < 0.0) return -1.0;
    if (x > 0.0) return 1.0;
    return 0.0;
}

double fnKelvin(double t) { return t + 273.15; }

double fnAtof(std::string_view s) { return brn::Atof(s); }

std::string fnZahlFormat(double x, int width, int maxDecimals)
{
    const std::string full = brn::Format("%f", x);
    int decimals = 0;
    if (const std::size_t point = full.find('.'); point != std::string::npos) {
        const std::size_t last = full.find_last_not_of('0');
        if (last != std::string::npos && last > point) decimals = static_cast<int>(last - point);
    }
    if (maxDecimals > 0 && decimals > maxDecimals) decimals = maxDecimals;
    return width != 0 ? brn::Format("%*.*f", width, decimals, x) : brn::Format("%.*f", decimals, x);
}

std::string fnMaskAnfuehrung(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c == '"') c = '\'';
    return out;
}

std::string fnProgPfad() { return OhneTrenner(brn::WritableProgramFolder().string()); }

std::string fnDBPfad(const char* part)
{
    brn::CProgramState& state = brn::ProgramState();
    // Read once per run, but from the INI file the program chose: a call before the choice (or
    // after a test chose another file) does not fix the folder of an INI file that was never read.
    if (!state.m_dbBasisPfad || state.m_dbBasisIni != brn::AppIni().Path()) {
        state.m_dbBasisIni = brn::AppIni().Path();
        const std::string pfad = brn::AppIni().GetString("Datenbank", "Pfad", "");
        state.m_dbBasisPfad = OhneTrenner(pfad.empty() ? brn::KatalogOrdner().string() : brn::ImProgrammOrdner(pfad).string());
    }
    const std::string key = part ? std::string("Pfad_") + part : std::string("Pfad");
    const std::string pfad = brn::AppIni().GetString("Datenbank", key, "");
    return pfad.empty() ? *state.m_dbBasisPfad : OhneTrenner(brn::ImProgrammOrdner(pfad).string());
}

std::string fnDBDatei(const std::string& file, const char* part)
{
    if (brn::AppIni().GetInt("Global", "WithDBPfad", 1) == 0) return file;
    return fnDBPfad(part) + "/" + file;
}

std::string fnAddBackslash(const std::string& path)
{
    return !path.empty() && path.back() == '/' ? std::string() : std::string("/");
}

void fnQuerschnitt(double d, double a, double b, double s, int shape, double* area, double* perimeter, double* dh,
                   double* outerPerimeter, double* outerDh)
{
    const double s2 = 2.0 * s;
    switch (shape) {
    case QUERSCHNITT_RUND:
        Setze(area, d * d * kPi * 0.25);
        Setze(perimeter, d * kPi);
        Setze(dh, d);
        Setze(outerPerimeter, (d + s2) * kPi);
        Setze(outerDh, d + s2);
        break;
    case QUERSCHNITT_QUADRAT:
        Setze(area, a * a);
        Setze(perimeter, 4.0 * a);
        Setze(dh, a);
        Setze(outerPerimeter, 4.0 * (a + s2));
        Setze(outerDh, a + s2);
        break;
    case QUERSCHNITT_RECHTECK: {
        if (a == 0.0 || b == 0.0) return;
        const double A = a * b;
        const double U = 2.0 * (a + b);
        const double Ua = 2.0 * ((a + s2) + (b + s2));
        Setze(area, A);
        Setze(perimeter, U);
        Setze(dh, 4.0 * A / U);
        Setze(outerPerimeter, Ua);
        Setze(outerDh, 4.0 * (a + s2) * (b + s2) / Ua);
        break;
    }
    case QUERSCHNITT_OVAL: {
        if (a == 0.0 || b == 0.0) return;
        const double A = a * b * kPi * 0.25;
        const double U = (a + b) * kPi * 0.5;
        const double Ua = ((a + s2) + (b + s2)) * kPi * 0.5;
        Setze(area, A);
        Setze(perimeter, U);
        Setze(dh, 4.0 * A / U);
        Setze(outerPerimeter, Ua);
        Setze(outerDh, 4.0 * (a + s2) * (b + s2) * kPi * 0.25 / Ua);
        break;
    }
    default:
        break;
    }
}

void fnQuerschnittInnen(double d, double a, double b, int shape, double* area, double* perimeter, double* dh)
{
    fnQuerschnitt(d, a, b, 0.0, shape, area, perimeter, dh, nullptr, nullptr);
}

std::string fnQuerschnittName(int shape)
{
    switch (shape) {
    case QUERSCHNITT_RUND: return "RUND";
    case QUERSCHNITT_QUADRAT: return "QUADRAT";
    case QUERSCHNITT_RECHTECK: return "RECHTECK";
    case QUERSCHNITT_OVAL: return "OVAL";
    default: return {};  // not the name of whatever section was written before
    }
}
