#pragma once
// The surface-temperature report: cover with the remark, then the check's sketch, diagram and rows on
// the form "brn_OFT.LST". The surface-temperature page calls it with its own copy of the check and
// its own remark; the running job and the check live in module state for the drawing callback.
#include <filesystem>
#include <functional>
#include <string>

#include <QtGui/QImage>

#include "kernel/CAusgabeZeile.h"
#include "reports/LlReport.h"

class CBrantelDoc;
class COberflTemp;
class QWidget;

namespace brn::reports {

class COFTPrint {
public:
    static constexpr int MODUS_OPTIONEN = -1;  // print or export through the options dialog
    static constexpr int MODUS_EXPORT = 0;     // export to the given file without a dialog
    static constexpr int MODUS_VORSCHAU = 5;

    explicit COFTPrint(QWidget* pParent = nullptr) : m_pParent(pParent) {}
    COFTPrint(const COFTPrint&) = delete;
    COFTPrint& operator=(const COFTPrint&) = delete;

    // Mode 5 the preview, 0 the export to strDatei in strOrdner as strFormat, any other the options
    // dialog. True when the run printed (in mode 0: the file was written).
    bool Print(int nModus, CBrantelDoc& doc, const COberflTemp& oft, std::string strFormat = {},
               std::string strDatei = {}, std::string strOrdner = {});

    // The job with its variables and fields, the form path handed back; negative when the report
    // generator cannot open one or another report job runs.
    int OpenJob(std::filesystem::path& form, CBrantelDoc& doc);
    static void DefineVariablen(int job, CBrantelDoc& doc);
    void PrintFelder(const COberflTemp& oft, int job);
    static std::string ReplacePlatzhalter(const std::string& text, const CBrantelDoc& doc);
    static long NotifyCallback(int nMsg, LlNachricht& n, void* pDokument);

    // The running job (-1 none) and the check it prints.
    static int LaufenderJob();
    static const COberflTemp* LaufendePruefung();
    static void SchliesseJob(int job);

    CAusgabeZeilen m_zeilen;
    // The preview is shown and its pages dropped; false keeps the pages (LlVorschauSeiten) unshown.
    bool m_bVorschauZeigen = true;

private:
    QWidget* m_pParent = nullptr;
    QImage m_bild;  // "OBERFLAECHE"
    std::filesystem::path m_vorschauOrdner;
};

// The sketch "OBERFLAECHE": a flue shaft beside a wall, parts numbered as on the surface-temperature
// page (1 flue system, 2 insulation, 3 wall, 4 the checked surface) and the flue-gas temperature
// marked; 583 by 423 pixels in 16 colours.
QImage OberflaecheBild();

// What the surface-temperature page's buttons call: preview (1634) and print (1632) with the page's
// check and remark, which stands in for the document's remark during the run; the margins of the
// report's form (1635).
struct COberflDruckHaken {
    std::function<void(QWidget* pSeite, CBrantelDoc& doc, const COberflTemp& oft, const std::string& bemerkung)>
        vorschau, drucken;
    std::function<void(QWidget* pSeite)> formular;
};
COberflDruckHaken RegistriereOberflDruck();

// One run with the page's remark in place of the document's; the document's remark comes back
// whatever happens.
bool DruckeOberflaeche(int nModus, QWidget* pSeite, CBrantelDoc& doc, const COberflTemp& oft,
                       const std::string& bemerkung, std::string strFormat = {}, std::string strDatei = {},
                       std::string strOrdner = {});

}  // namespace brn::reports
