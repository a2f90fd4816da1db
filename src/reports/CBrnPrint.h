#pragma once
// The project report: cover with the remark, the function check with the sketch, the element
// listings as one long table, then the room-air and fan pages. One job object per run; the
// running job lives in module state because the drawing callback only receives the document.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <QtGui/QImage>
#include <QtGui/QPainter>

#include "kernel/CAusgabeZeile.h"
#include "reports/LlReport.h"

class CBrantelDoc;
class CRohr;
class QWidget;

namespace brn::nav {
struct GemalterText;
}

namespace brn::reports {

class WarteCursor;

void DruckeZeilen(int job, const CAusgabeZeilen& zeilen, bool bExtra, bool bInfo2Leeren);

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
    // Whether a run puts the form's printer back to the default printer before it prints.
    static bool FormDruckerZuruecksetzen(int nModus, const std::string& strFormat);

    static void DefineVariablen(int job, CBrantelDoc& doc);
    static void DefineFunktionsVariablen(CBrantelDoc& doc, int job);
    static void DefineNebenluftVariablen(CBrantelDoc& doc, int job);
    static void DefineWaermeVariablen(CBrantelDoc& doc, int job);
    // Multiple occupancy: "Urteil_p" and "Urteil_t", the proof page's verdicts in words.
    static void DefineUrteileMF(CBrantelDoc& doc, int job);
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
    // "WrzGroesse" and "WrzGroesseE": label and value of the first heat generator's size.
    static std::pair<std::string, std::string> WrzGroesse(const CBrantelDoc& doc);
    // The user's company data ("AnwName1" ... "WWW") and the project, recipient and site texts
    // ("PrNr" ... "StoPLZOrt"); both reports define them alike.
    static void DefineAnwender(int job);
    static void DefineEmpfaenger(int job, const CBrantelDoc& doc);
    // The gas-supplier logo of the site's place and the supplier's name; the picture stays empty
    // when the place table has no logo column, the place is unknown or the file cannot be read.
    static QImage LadeGasLogo(const CBrantelDoc& doc, std::string* lieferant);
    // The watermark's picture; empty unless the images hold "WATER" (tests may set one).
    static QImage& WasserzeichenBild();

    // The job that runs now; -1 none. SchliesseJob closes a job of OpenJob and frees the module.
    static int LaufenderJob();
    static void SchliesseJob(int job);

    // The job's rows by the row rule (the free DruckeZeilen below).
    void DruckeZeilen(int job, bool bExtra, bool bInfo2Leeren) { brn::reports::DruckeZeilen(job, m_zeilen, bExtra, bInfo2Leeren); }

    CAusgabeZeilen m_zeilen;
    // The preview is shown and its pages dropped; false keeps the pages (LlVorschauSeiten) unshown.
    bool m_bVorschauZeigen = true;

private:
    QWidget* m_pParent = nullptr;
    std::filesystem::path m_vorschauOrdner;
};

// Drawing shared by both reports' callbacks: the help message (answer 1), the footer "FUSS" with
// the running job's page number, and the watermark (nothing while INI "LuL" "Wasser" is 0).
long HilfeNachricht(const LlNachricht& n);
// The footer's text: company, string 10093 with text, project number; empty parts left out.
std::string FussText(const std::string& firma, const std::string& text, const std::string& projekt);
void ZeichneFuss(QPainter& p, const QRectF& r, const CBrantelDoc& doc, int job);
void ZeichneWasserzeichen(QPainter& p, const QRectF& r);
// The multiple-occupancy sketch in the rectangle of a report page (micrometres); pTexte receives
// its texts as painted (the painter's units of the sketch, tenths of a millimetre from r's corner).
void ZeichneSkizzeMF(QPainter& p, const QRectF& r, CBrantelDoc& doc, std::vector<nav::GemalterText>* pTexte = nullptr);

// Runs f with the painter in device pixels and the rectangle mapped there, so that the diagram
// windows' fonts and pens come out in their own sizes.
template <class F>
void InGeraetepixeln(QPainter& p, const QRectF& r, F f)
{
    p.save();
    const QRect ziel = p.worldTransform().mapRect(r).toAlignedRect();
    p.resetTransform();
    f(ziel);
    p.restore();
}

// Before the first page: copies and page left to the report engine, the print options dialog when
// bDialog (false when the user cancels it; the job is ended then), then page 1.
// Says why a run failed when the report generator knows (LlFehlerText): the form, the file or the
// printer, for a printer with the export as the way out. False when it knows nothing.
bool MeldeDruckFehler(int job, int nFlags, int nAntwort);
// The project's name, the title of its reports: the file's name without its extension, else the
// project number, else "Unbenannt".
std::string ProjektTitel(const CBrantelDoc& doc);
// The export format the print options propose: the one chosen there last (INI "LuL"/"Exportformat"),
// at first "RTF".
std::string LetztesExportFormat();
// The folder an export of the document is proposed in: the project's own, or the one it would be saved in.
std::filesystem::path ExportOrdner(const CBrantelDoc& doc);
bool DruckOptionen(int job, QWidget* pParent, const CBrantelDoc& doc, bool bDialog, WarteCursor& cursor);
// The cover with the remark, over as many pages as it needs.
void DruckeDeckblatt(int job, const std::string& bemerkung);

// The group of a line number: the digits before the first ".".
std::string ZeilenGruppe(const std::string& lineNummer);

// The row rule of every report table: a new group gives a heading, other rows one line each. bExtra:
// the extra tables' kinds (2 to 4 as their own flag, "Info2" kept unless bInfo2Leeren, a full page
// sets "RaumLuftSeite1"); false: the main table, where kind 4 prints as an info row.
void DruckeZeilen(int job, const CAusgabeZeilen& zeilen, bool bExtra, bool bInfo2Leeren);

// Each placeholder once, at its first place in the text whatever its case, in the given order; then
// every carriage return becomes a blank.
std::string ErsetzePlatzhalter(const std::string& text, const std::vector<std::pair<std::string, std::string>>& ersatz);

// The file-name part of a picture name from a table (a path in it is not followed).
std::string DateiNamensteil(const std::string& name);

}  // namespace brn::reports
