#pragma once
// The values of one calculation run that every element step sees: the load case and the step
// number that the drivers set before each pass, the progress window that the EN 13384-2 walks poll,
// the calculation trace and the shared state of the EN 13384-2 pressure pass. The driver owns it for
// the length of its run.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

struct AbgasZustand;
namespace brn {
class IProgress;
}

class CRechenLauf {
public:
    CRechenLauf();
    ~CRechenLauf();
    CRechenLauf(const CRechenLauf&) = delete;
    CRechenLauf& operator=(const CRechenLauf&) = delete;
    CRechenLauf(CRechenLauf&&) noexcept;
    CRechenLauf& operator=(CRechenLauf&&) noexcept;

    // A run as the program starts it: the progress window of the program state, the trace switch
    // INI "Global"/"DumpCalc" (1 = on) and "DumpCalc.Txt" in the per-user temporary folder. The INI
    // values the steps ask for again and again ("WRZ"/"PwuModus", "Global"/"DinKorrektur") are read
    // here once; the latter goes to the program state while the run lives (unless an outer run
    // holds it already).
    static CRechenLauf AusProgramm();

    // INI "WRZ"/"PwuModus": as the run read it at its start, else from the file.
    int PwuModus() const;

    // Tells runs apart: what an element works out once per run (geometry that no pass changes)
    // is kept with the number of the run it belongs to. Never 0.
    std::uint64_t Nummer() const { return m_nNummer; }

    int m_nLastfallCode = 0;        // LastfallCode: 1 full load, 2 part load, 8 secondary air, ...
    int m_nSchritt = -1;            // step number (case index); -1 starts a run
    // What a running fan adds to the draught at every inlet in the pass, Pa: the idle appliances'
    // air follows it. 0 without a fan.
    double m_dSaugerDruck = 0.0;
    // A fan not yet chosen: what the run assumes it adds in every state, Pa.
    double m_dSaugerFlach = 0.0;

    brn::IProgress* m_pProgress = nullptr;  // none: nothing to poll

    bool m_bDumpCalc = false;               // append a trace block after each element step
    std::filesystem::path m_dumpDatei;      // the trace file
    bool m_bDumpFehler = false;             // the trace could not be written; no further attempts

    // One message-pump step of the EN 13384-2 walks: asks the progress window and answers false once
    // a cancel has been requested (then and for the rest of the run).
    bool Poll();
    bool IsAbbruch() const { return m_bAbbruch; }

    // The state that the pressure pass hands on for an element that contributes nothing; created
    // on first use, lives as long as the run.
    AbgasZustand& SammelZustand();

private:
    // Clears the program state's run values when the run that set them ends.
    class IniHalter {
    public:
        IniHalter() = default;
        IniHalter(IniHalter&& o) noexcept : m_bHaelt(std::exchange(o.m_bHaelt, false)) {}
        IniHalter& operator=(IniHalter&& o) noexcept;
        ~IniHalter() { Loese(); }
        void Halte();

    private:
        void Loese() noexcept;
        bool m_bHaelt = false;
    };

    std::uint64_t m_nNummer = 0;
    std::optional<int> m_nPwuModus;
    IniHalter m_iniHalter;
    bool m_bAbbruch = false;
    std::unique_ptr<AbgasZustand> m_pSammelZustand;
};
