#pragma once
// The request of an automation partner (mode SOVRENA): one or two heat generators and the site of
// a free-standing chimney, read from a tab-separated request file. The answer lines are appended
// to that file; warnings go to a file of their own. Both files are Windows-1252.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class CAufBauE;
class CWaerme;

class CAnfrage {
public:
    CAnfrage();
    ~CAnfrage();
    CAnfrage(const CAnfrage&) = delete;
    CAnfrage& operator=(const CAnfrage&) = delete;

    // Parses the whole request text into the members; unknown keys are ignored, a later line wins.
    void ReadAnfrage(std::string_view text);
    // Fill heat generator 1 or 2 from the request and check it; the check's error text, empty when
    // the heat generator is valid.
    std::string SetWaerme1(CAufBauE* pAufbau);
    std::string SetWaerme2(CAufBauE* pAufbau);

    // The heat generator the system is built for: 2 only when its full-load mass flow is greater.
    int WahlWaerme() const { return BRST2_MassVL > BRST1_MassVL ? 2 : 1; }

    // The fuel number of a request's fuel type; -1 when heat generator 2 has no defined fuel.
    static int BrennstoffNr1(int nTypNr);
    static int BrennstoffNr2(int nTypNr, double dSchwefel);

    std::unique_ptr<CWaerme> m_pWaerme1, m_pWaerme2;

    std::string BRE_LAND;
    double ORT_HOEHE = 0.0, ORT_TUMG_MAX = 0.0, ORT_TUMG_MIN = 0.0, ORT_WIND = 0.0;
    int ORT_KUESTE = 0, CONT_TRAN = 0;
    int BRST1_TYPNR = 0;
    double BRST1_MassVL = 0.0, BRST1_MassTL = 0.0, BRST1_TWVL = 0.0, BRST1_TWTL = 0.0;
    double BRST1_dPwVL = 0.0, BRST1_dPwTL = 0.0, BRST1_ddTv = 0.0;
    int BRST2_TYPNR = 0;
    double BRST2_SG = 0.0;
    double BRST2_MassVL = 0.0, BRST2_MassTL = 0.0, BRST2_TWVL = 0.0, BRST2_TWTL = 0.0;
    double BRST2_dPwVL = 0.0, BRST2_dPwTL = 0.0, BRST2_ddTv = 0.0;
    double dHges = 0.0, dHw = 0.0, s_IR = 0.0;
    double VERB_Laenge = 0.0;
    int VERB_Daemmung = 0, VERB_Bogen = 0, VERB_Bogen45 = 0;
    double DABGAS = 0.0, V_MUEND_MIN = 0.0;

private:
    struct Last {
        double dMasse, dTw, dPw;
    };
    std::string SetWaerme(CWaerme& w, CAufBauE* pAufbau, int nBrennstoffNr, const Last& voll, const Last& teil);
};

// The warning that replaces every failure text of a request run.
inline constexpr std::string_view kKeineLoesung = "Es wurde keine rechnerische Lösung gefunden! No solution was found!";
// A request file larger than this is refused: it comes from outside.
inline constexpr std::size_t kAnfrageMaxBytes = 1u << 20;

// The request file's text up to its first zero byte; nullopt when it cannot be read, is too large
// or is empty.
std::optional<std::string> LeseAnfrageDatei(const std::filesystem::path& datei);

// The results of the calculated system that the answer reports.
struct AnfrageErgebnis {
    double dDhcalc = 0.0;  // inner diameter of the first chimney section, m
    double dDicke = 0.0;   // its wall thickness, m
    double dDha = 0.0;     // its outer diameter, m
    double dH = 0.0;       // its length, m
    double dVMuend = 0.0;  // flue-gas velocity at the outlet, m/s
};

// The answer lines (Windows-1252, CR LF): R VERB_Temp, R dDhcalc, R dDicke, R sDha, R sH, r V_MUEND
// and, when the outlet velocity is below V_MUEND_MIN, the c line.
std::string AntwortZeilen(const CAnfrage& anfrage, const AnfrageErgebnis& ergebnis);

// Appends the lines to the existing request file: the old content and the lines are written to a
// temporary file that replaces it, so a failed write leaves the request as it was. False when the
// file does not exist or cannot be replaced.
bool HaengeAntwortAn(const std::filesystem::path& datei, std::string_view zeilen, std::string* fehler = nullptr);

// The warnings file's content (Windows-1252): one "*\tWARNING\t" line per line of the text (UTF-8;
// empty lines skipped, tabs become blanks), then "i\tlieferbar\t0".
std::string MeldungenZeilen(std::string_view text);
// Writes the warnings file safely (temporary file, then rename).
bool SchreibeMeldungen(const std::filesystem::path& datei, std::string_view text, std::string* fehler = nullptr);
// A warning of the run: written to OUT (none named: nowhere) and added to *meldung, after the
// reason when OUT could not be written. False in that case: the caller would read no warning.
bool MeldeWarnung(const std::filesystem::path& out, std::string_view text, std::string* meldung);

class CBrantelDoc;

// How a request import ended.
enum class AnfrageImport {
    Berechnen,       // the system is built and the calculation posted
    OhneBerechnung,  // the request was faulty, DEBUG keeps the program open without a calculation
    Fehler,          // unreadable or faulty request: the program ends with a non-zero status
};

class CRohr;

// The answer's values of the first chimney section after the calculation.
AnfrageErgebnis AnfrageErgebnisAus(CRohr& schorn);

// After the calculation: with a met verdict the answer lines are appended to IN and the quotation
// program is started (startAngebot; a failed start is written to OUT as a warning); otherwise OUT
// receives the no-solution warning and IN stays unchanged. True when the answer was written and a
// warning it needed could be written too.
bool WriteAntwort(CBrantelDoc& doc, const CAnfrage& anfrage, const std::filesystem::path& in,
                  const std::filesystem::path& out, const std::function<bool()>& startAngebot, std::string* meldung);

// Builds a free-standing single-occupancy system from the request file IN into the document (and
// the request into anfrage). A faulty request writes the no-solution warning to OUT; *meldung
// takes the reason of a failure.
AnfrageImport ImportAnfrage(CBrantelDoc& doc, CAnfrage& anfrage, const std::filesystem::path& in,
                            const std::filesystem::path& out, bool bDebug, std::string* meldung);
