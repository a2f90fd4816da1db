#pragma once
// The project report: cover with the remark, the function check with the sketch, the element
// listings as one long table, then the room-air and fan pages. One job object per run; the
// running job lives in module state because the drawing callback only receives the document.
#include <filesystem>
#include <string>

#include "kernel/CAusgabeZeile.h"
#include "reports/LlReport.h"

class CBrantelDoc;
class CRohr;
class QWidget;

namespace brn::reports {

class CBrnPrint {
public:
    explicit CBrnPrint(QWidget* pParent = nullptr) : m_pParent(pParent) {}
    ~CBrnPrint() = default;
    CBrnPrint(const CBrnPrint&) = delete;
    CBrnPrint& operator=(const CBrnPrint&) = delete;

    // Modes: 0 and 7 export without dialog, 1 and 2 the named printer files, 3 the default printer,
    // 4 the options dialog (also any unknown mode), 5 preview, 6 the printer named in strFormat.
    // True when the run printed (the export file was written).
    bool Print(int nModus, CBrantelDoc& doc, std::string strFormat, std::string strDatei, std::string strOrdner);

    // The job with its variables and fields defined; the form path handed back. Negative when the
    // report generator cannot open a job, or while another report job runs.
    int OpenJob(std::filesystem::path& form, CBrantelDoc& doc);
    static bool SetPrinterFromName(int job, const std::filesystem::path& form, const std::string& drucker);

    static void DefineVariablen(int job, CBrantelDoc& doc);
    static void DefineFunktionsVariablen(CBrantelDoc& doc, int job);
    static void DefineNebenluftVariablen(CBrantelDoc& doc, int job);
    static void DefineWaermeVariablen(CBrantelDoc& doc, int job);
    void PrintRaumLuft(CBrantelDoc& doc, int job);
    void PrintSauger(CBrantelDoc& doc, int job);

    static std::string GetQuerschnittForm(int nForm);
    static std::string GetQuerschnittText(const CRohr& rohr);
    // "QuerVerb" and "QuerSchorn" of the document.
    static std::string QuerVerbText(const CBrantelDoc& doc);
    static std::string QuerSchornText(const CBrantelDoc& doc);

    static long NotifyCallback(int nMsg, LlNachricht& n, void* pDokument);
    static std::string ReplacePlatzhalter(const std::string& text, const CBrantelDoc& doc);
    // "EmpAnsprech" and "EmpTelFaxf" of the recipient.
    static std::string EmpAnsprech(const std::string& anrede, const std::string& name);
    static std::string EmpTelFax(const std::string& tel, const std::string& fax);
    // The greeting of the remark's "@BEGRUESSUNG@".
    static std::string Begruessung(const std::string& anrede, const std::string& name);

    // The job that runs now; -1 none. SchliesseJob closes a job of OpenJob and frees the module.
    static int LaufenderJob();
    static void SchliesseJob(int job);

    // The rows by the row rule: a new two-digit group gives a heading, other rows one line each.
    // nRaumArten: the extra tables' kinds (4 as its own flag, "Info2" kept for 2 to 4 unless
    // bInfo2Leeren); false: the main table. bVollMerken: a full page sets "RaumLuftSeite1".
    void DruckeZeilen(int job, bool bExtra, bool bInfo2Leeren);

    CAusgabeZeilen m_zeilen;
    // The preview is shown and its pages dropped; false keeps the pages (LlVorschauSeiten) unshown.
    bool m_bVorschauZeigen = true;

private:
    QWidget* m_pParent = nullptr;
    std::filesystem::path m_vorschauOrdner;
};

// The group of a line number: the digits before the first ".".
std::string ZeilenGruppe(const std::string& lineNummer);

}  // namespace brn::reports
