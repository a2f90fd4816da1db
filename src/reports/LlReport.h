#pragma once
// The report generator: jobs with variables (per page) and fields (per table line), forms of our own
// (CLlFormular), and the output to a printer, a preview held in memory, or export files (PDF, PRN,
// FILE, HTML, RTF, PICTURE_JPEG). The operations keep the report generator's names, arguments and
// answers, so the report jobs read as they always did.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QtCore/QRectF>
#include <QtCore/QVariant>
#include <QtGui/QImage>

class QPainter;
class QWidget;

namespace brn::reports {

// Answers.
constexpr int LL_ERR_BAD_JOB = -1;
constexpr int LL_ERR_NO_LANG = -101;       // the job cannot be opened
constexpr int LL_ERR_BAD_PARAMETER = -3;
constexpr int LL_ERR_NO_PRINTER = -11;     // no printer installed, or the named one is missing
constexpr int LL_ERR_PRINTING = -12;       // no page could be started (file not writable, ...)
constexpr int LL_ERR_NO_FORM = -23;        // the form cannot be read
constexpr int LL_ERR_NOT_PRINTING = -24;
constexpr int LL_ERR_USER_ABORTED = -99;
constexpr int LL_WRN_REPEAT_DATA = -998;   // page full: print the page and the line again

// Project kind, output flags.
constexpr int LL_PROJECT_LIST = 2;
constexpr int LL_PRINT_NORMAL = 0x100;
constexpr int LL_PRINT_PREVIEW = 0x200;
constexpr int LL_PRINT_EXPORT = 0x800;

// Types of variables and fields.
constexpr int LL_TEXT = 0;
constexpr int LL_RTF = 0x01000000;
constexpr int LL_BOOLEAN = 0x02000000;
constexpr int LL_NUMERIC = 0x08000000;
constexpr int LL_DRAWING_HBITMAP = 0x20000004;  // a QImage
constexpr int LL_DRAWING_HEMETA = 0x20000006;   // a QPicture

// Options.
constexpr int LL_OPTION_CALLBACKMASK = 6;
constexpr int LL_OPTION_CALLBACKPARAMETER = 7;  // the document handed to the callback
constexpr int LL_OPTIONSTR_EXPORTS_ALLOWED = 18;
constexpr int LL_OPTIONSTR_DEFAULTEXPORT = 2;
constexpr int LL_PRNOPTSTR_EXPORT = 2;
constexpr int LL_PRNOPT_COPIES = 0;
constexpr int LL_PRNOPT_PAGE = 1;
constexpr int LL_PRNCONFIG_SAVE = 1;
constexpr int LL_PRNCONFIG_LOAD = 2;

// Callback messages.
constexpr int LL_CMND_OBJECT = 20;
constexpr int LL_CMND_HELP = 30;

// Message 20: before (bVorher) and after the report generator draws the named object. The painter
// works in micrometres of the page; answer 1 before drawing means the program drew it.
// Message 30: help; nHilfe carries the context.
struct LlNachricht {
    std::string strName;
    bool bVorher = false;
    QPainter* pPainter = nullptr;
    QRectF rechteck;
    long nHilfe = 0;
};
using LlCallback = std::function<long(int nMsg, LlNachricht& n, void* pDokument)>;

// A printer of the printer configuration: its name (empty: the default printer) and device settings.
struct LlDruckerEinstellung {
    std::string strPapier = "A4";
    int nAusrichtung = 0;  // 0 portrait, 1 landscape
    int nKopien = 1;
};

// One entry of the page log: what was put on which page.
struct LlSeitenEintrag {
    int nSeite = 0;
    std::string strObjekt;
    std::string strText;
};

int LlJobOpen(int nSprache);
void LlJobClose(int job);
int LlSetOption(int job, int nOption, long long nWert);
int LlSetOptionString(int job, int nOption, const std::string& wert);
int LlSetNotificationCallback(int job, LlCallback callback);
int LlViewerProhibitAction(int job, int nAktion);

int LlDefineVariableStart(int job);
int LlDefineVariable(int job, const std::string& name, const std::string& text);
int LlDefineVariableExt(int job, const std::string& name, const std::string& text, int nTyp);
// bild holds a QImage or a QPicture; an empty one is "no handle".
int LlDefineVariableExtHandle(int job, const std::string& name, const QVariant& bild, int nTyp);
int LlDefineFieldStart(int job);
int LlDefineField(int job, const std::string& name, const std::string& text);
int LlDefineFieldExt(int job, const std::string& name, const std::string& text, int nTyp);
int LlDefineFieldExtHandle(int job, const std::string& name, const QVariant& bild, int nTyp);

// The designer: the form in a text editor. Negative when the form cannot be read.
int LlDefineLayout(int job, QWidget* pParent, const std::string& titel, int nProjekt, const std::filesystem::path& form);

// nTyp 1; format e.g. "PDF"; parameters "Export.File", "Export.Path", "Export.Quiet", "PDF.Title"
// (the document's title, also the print job's name; default the form's name), ...
int LlXSetParameter(int job, int nTyp, const std::string& format, const std::string& parameter, const std::string& wert);

int LlPrintStart(int job, int nProjekt, const std::filesystem::path& form, int nFlags, int nReserve = 0);
int LlPrintSetOption(int job, int nOption, long long nWert);
int LlPrintSetOptionString(int job, int nOption, const std::string& wert);
// The value of a print option (LL_PRNOPTSTR_EXPORT: the export format chosen); empty when unknown.
std::string LlPrintGetOptionString(int job, int nOption);
// The print and export options: target and file. Negative when cancelled.
int LlPrintOptionsDialog(int job, QWidget* pParent, const std::string& titel);
int LlPrint(int job);
int LlPrintFields(int job);
int LlPrintFieldsEnd(int job);
int LlPrintGetCurrentPage(int job);
int LlPrintEnd(int job, int nReserve = 0);
// Whether the job's last export run wrote its file(s) whole; a file that was there before is not
// counted, so an old export never passes for a new one.
bool LlExportGeschrieben(int job);

// Printer configuration: copy of the job's printer into a printer file (save) or back (load).
int LlPrintCopyPrinterConfiguration(int job, const std::filesystem::path& datei, int nRichtung);
// Writes the printer of the form (kept in a file beside it); nIndex -1.
int LlSetPrinterInPrinterFile(int job, int nProjekt, const std::filesystem::path& form, int nIndex,
                              const std::string& drucker, const LlDruckerEinstellung* pEinstellung);
int LlSetPrinterToDefault(int job, int nProjekt, const std::filesystem::path& form);

int LlPreviewSetTempPath(int job, const std::filesystem::path& ordner);
int LlPreviewDisplay(int job, const std::filesystem::path& form, const std::filesystem::path& ordner, QWidget* pParent);
int LlPreviewDeleteFiles(int job, const std::filesystem::path& form, const std::filesystem::path& ordner);

// --- Beyond the report generator's own operations ---

// Why the job's last print start, page or end failed, in words that name the form, the file or the
// printer; empty when nothing failed since the print started.
std::string LlFehlerText(int job);

// The file that holds a form's printer: the form's name with its last letter made 'P', beside the
// form, or in the writable program folder for a form of the install folder.
std::filesystem::path FormDruckerDatei(const std::filesystem::path& form);
// The printer configuration of a printer file; false when it cannot be read.
bool LeseDruckerDatei(const std::filesystem::path& datei, std::string& drucker, LlDruckerEinstellung& einstellung);
// Installed printers (tests set a list of their own; empty: the system's).
std::vector<std::string> LlDrucker();
void LlSetzeDruckerListe(std::vector<std::string> drucker, bool bEigene);
// Printers that write their pages as a PDF file "<ordner>/<name>.pdf" instead of a device: the only
// installed ones while set (the first is the system's default printer). An empty list: none at all.
void LlSetzeDateiDrucker(std::vector<std::string> drucker, const std::filesystem::path& ordner);
// The printer a job without a printer of its own prints on: the one chosen in the printer set-up
// while it is installed, else the system's default printer (empty: none known).
std::string LlStandardDrucker();
// The printer set-up's choice for this run; empty returns to the system's default printer.
void LlSetzeStandardDrucker(const std::string& drucker);

// The page log of the last job that printed (kept after it is closed, until the next print starts).
const std::vector<LlSeitenEintrag>& LlSeitenProtokoll();
// The pages of the last preview (kept until its files are deleted), for tests and shots.
const std::vector<QImage>& LlVorschauSeiten();

}  // namespace brn::reports
