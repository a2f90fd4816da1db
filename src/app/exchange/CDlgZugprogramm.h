#pragma once
// The hand-over to the outside draught program "haprof5.exe" for one heat generator: its code, the
// text exchanged through "brantel.hap", the start and the wait for the program's end. The dialog
// itself is never shown: only the rule set "WKO Fachregeln" (mode 1) is used.
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <QtWidgets/QDialog>

class CDlgZugprogramm : public QDialog {
public:
    static constexpr int IDD = 433;
    // "brantel.hap" is read up to this size; a larger file is not taken over.
    static constexpr std::size_t kMaxHapText = 1u << 20;

    explicit CDlgZugprogramm(QWidget* pParent = nullptr);
    ~CDlgZugprogramm() override;

    // Writes "brantel.hap", builds the code for mode 1, starts the program and, after its end,
    // reads "brantel.hap" back into the hand-over text.
    void OnWkoFachregeln();
    // The code "<occupancy><position><mode><stamp>"; a previous code keeps its digits and stamp.
    void BildeCode(int nModus);
    // Starts the program and waits for its end; user input waits meanwhile, windows repaint.
    void StarteZugprogramm();

    // The folder of the program and of its files.
    static std::filesystem::path ProgrammOrdner();
    static std::filesystem::path DateiOrdner();

    std::string m_strCode;
    std::string m_strText;
    int m_nBelegung = 0;
    int m_nPosition = 0;
    int m_nModus = 1;
    // 1 the program ran and ended, 2 it could not be started.
    int m_nAntwort = 1;

    // The local time of the stamp; nothing when it cannot be read (tests fix it).
    static std::function<std::optional<std::tm>()> s_fnJetzt;
};
