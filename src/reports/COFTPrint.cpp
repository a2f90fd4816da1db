#include "reports/COFTPrint.h"

#include <algorithm>

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtGui/QPicture>

#include "app/navigator/NavSkizze.h"
#include "calculation/COberflTemp.h"
#include "document/CBrantelDoc.h"
#include "document/CNavigate.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CCalcExeption.h"
#include "kernel/CDocWertQuelle.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/Profile.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "reports/CBrnPrint.h"
#include "reports/CDlgFormularRand.h"
#include "reports/CLlDialoge.h"
#include "reports/FormularPfad.h"
#include "reports/WarteCursor.h"
#include "ui/CWndDiagOberFLTemo.h"
#include "ui/ShotRegistry.h"

namespace brn::reports {
namespace fs = std::filesystem;

namespace {

constexpr int IDS_DRUCKMODUL = 10091;
constexpr int IDS_FEHLER_BEI = 195;
constexpr int IDS_RESTRIKTIV = 1046;
constexpr int IDS_UNEINGESCHRAENKT = 1047;

// The running job and the check it prints; the callback finds them here.
int g_nJob = -1;
const COberflTemp* g_pPruefung = nullptr;

// The texts that are there, one blank between them; nothing when none is.
std::string Verbunden(std::initializer_list<std::string> teile)
{
    std::string text;
    for (const std::string& t : teile)
        if (!t.empty()) text += (text.empty() ? "" : " ") + t;
    return text;
}

void Bool(int job, const std::string& name, bool b) { LlDefineVariableExt(job, name, b ? "1" : "0", LL_BOOLEAN); }

const CRohr* ErsterSchorn(const CBrantelDoc& doc, bool bAufsatz)
{
    for (const auto& s : doc.SchornListe)
        if ((s->m_bAufsatz != 0) == bAufsatz) return s.get();
    return nullptr;
}

void Fehler195(int nAntwort, const char* wo, int nZeile)
{
    Messages().Show(FormatString(IDS_FEHLER_BEI, static_cast<long>(nAntwort), wo, static_cast<long>(nZeile), "OFTprint"),
                    MB_OK, MB_ICONERROR, IDOK);
}

}  // namespace

int COFTPrint::LaufenderJob() { return g_nJob; }

const COberflTemp* COFTPrint::LaufendePruefung() { return g_pPruefung; }

void COFTPrint::SchliesseJob(int job)
{
    LlJobClose(job);
    if (job == g_nJob) {
        g_nJob = -1;
        g_pPruefung = nullptr;
    }
}

// ---------------------------------------------------------------- the job

int COFTPrint::OpenJob(fs::path& form, CBrantelDoc& doc)
{
    // One report job at a time: the callbacks know only one.
    if (g_nJob >= 0 || CBrnPrint::LaufenderJob() >= 0) return LL_ERR_BAD_JOB;
    m_vorschauOrdner = fs::path(QDir::tempPath().toStdString());
    form = OftFormularPfad();
    const int nFormular = FormularArt();
    const int job = LlJobOpen(AppIni().GetInt("LuL", "Sprache", 0));
    if (job == LL_ERR_BAD_JOB || job == LL_ERR_NO_LANG) return job;
    g_nJob = job;

    LlSetOption(job, 32, 1);
    m_bild = OberflaecheBild();
    LlSetNotificationCallback(job, &COFTPrint::NotifyCallback);
    LlSetOption(job, LL_OPTION_CALLBACKMASK, 0x58000000);
    LlSetOption(job, LL_OPTION_CALLBACKPARAMETER, reinterpret_cast<long long>(&doc));
    LlPreviewSetTempPath(job, m_vorschauOrdner);
    for (int a : {115, 116}) LlViewerProhibitAction(job, a);

    DefineVariablen(job, doc);
    // Manufacturer, construction type and certificate of the first chimney section and connecting piece.
    // What is not known prints nothing: the form leaves out what is empty.
    const CRohr* s = ErsterSchorn(doc, false);
    LlDefineVariable(job, "S_Herst_1", s ? s->GetHerstellerName() : std::string());
    LlDefineVariable(job, "S_Typ_1", s ? Verbunden({s->m_cwstrBauart.m_cs, s->GetZertifikatText()}) : std::string());
    const CRohr* v = doc.VerbListe.empty() ? nullptr : doc.VerbListe.front().get();
    LlDefineVariable(job, "V_Herst_1", v ? v->GetHerstellerName() : std::string());
    LlDefineVariable(job, "V_Typ_1", v ? Verbunden({v->m_cwstrBauart.m_cs, v->GetZertifikatText()}) : std::string());
    for (const char* n : {"RaumLuft", "OberflaechenT", "RaumLuftSeite1", "Sauger"}) Bool(job, n, false);
    LlDefineVariableExtHandle(job, "BmpOFT", QVariant::fromValue(m_bild), LL_DRAWING_HBITMAP);

    LlDefineFieldStart(job);
    LlDefineField(job, "Info1", "Info1");
    LlDefineField(job, "Info2", "Info2");
    LlDefineFieldExt(job, "InfoFlag", "1", LL_NUMERIC);
    for (const char* n : {"LineNummer", "Bezeichnung", "Einheit", "Wert1", "Wert2", "Wert3", "Wert4", "Wert5"})
        LlDefineField(job, n, n);
    LlDefineFieldExt(job, "Bemerkung", "", LL_RTF);
    LlDefineField(job, "Header", "Header");

    LlDefineVariableExt(job, "FormArt", std::to_string(nFormular), LL_NUMERIC);
    LlDefineVariable(job, "FktNW", "0");
    Bool(job, "Bemerk", true);
    return job;
}

void COFTPrint::DefineVariablen(int job, CBrantelDoc& doc)
{
    const CAufBauE& a = doc.Aufbau;
    LlDefineVariableStart(job);
    CBrnPrint::DefineAnwender(job);
#ifdef BRN_PROGRAMM_VERSION
    LlDefineVariable(job, "Version", BRN_PROGRAMM_VERSION);
#else
    LlDefineVariable(job, "Version", "");
#endif
    CBrnPrint::DefineEmpfaenger(job, doc);
    LlDefineVariableExt(job, "Kopfdruck", AppIni().GetString("LuL", "Kopfdruck", "1"), LL_BOOLEAN);
    LlDefineVariableExt(job, "Absenderdruck", AppIni().GetString("LuL", "Absenderdruck", "1"), LL_BOOLEAN);
    Bool(job, "Flag_OffKam", a.Feuerstaette.m_sW == 1);
    const auto [groesse, groesseE] = CBrnPrint::WrzGroesse(doc);
    LlDefineVariable(job, "WrzGroesse", groesse);
    LlDefineVariable(job, "WrzGroesseE", groesseE);
    LlDefineVariable(job, "Anordnung", doc.GetAufbauText(1));
    LlDefineVariable(job, "Verlauf", doc.GetAufbauText(2));
    LlDefineVariableExt(job, "AnordValue", a.Anordnung.GetText(), LL_NUMERIC);
    LlDefineVariableExt(job, "VerlaufValue", a.AltAusfuehrung.GetText(), LL_NUMERIC);
    LlDefineVariableExt(job, "Sanierung", a.Sanierung.GetText(), LL_BOOLEAN);
    const int nHose = a.Hosenstueck.m_sW;
    Bool(job, "HosenSt", nHose != 0);
    LlDefineVariable(job, "HosenStOrt", nHose == 0 ? "" : nHose == 1 ? "im Verbindungsstück" : "im Schornstein");
    LlDefineVariable(job, "PrgModus", LoadString(ProgramState().m_restriktiv ? IDS_RESTRIKTIV : IDS_UNEINGESCHRAENKT));
    Bool(job, "Aufsatz", a.Aufsatz.m_sW != 0);
    std::string aHerst, aBauart, aQuer;
    if (const CRohr* s = ErsterSchorn(doc, true)) {
        aHerst = s->GetHerstellerName();
        aBauart = s->m_cwstrBauart.m_cs;
        aQuer = CBrnPrint::GetQuerschnittText(*s);
    }
    LlDefineVariable(job, "AufSatzHerst", aHerst);
    LlDefineVariable(job, "AufSatzBauart", aBauart);
    LlDefineVariable(job, "AufSatzQuerS", aQuer);
    LlDefineVariable(job, "QuerVerb", CBrnPrint::QuerVerbText(doc));
    LlDefineVariable(job, "QuerSchorn", CBrnPrint::QuerSchornText(doc));
    Bool(job, "MitSauger", doc.GetWert(DwSaugerAktiv).Int() != 0);
}

std::string COFTPrint::ReplacePlatzhalter(const std::string& text, const CBrantelDoc& doc)
{
    const CProjekt& p = doc.Projekt;
    return ErsetzePlatzhalter(text, {
                                        {"@PRJNR@", p.Nummer.m_cs},
                                        {"@ANREDE@", p.Anrede.m_cs == "-" ? std::string() : p.Anrede.m_cs},
                                        {"@ANREDENAME@", p.EAnsprech.m_cs},
                                    });
}

bool COFTPrint::Print(int nModus, CBrantelDoc& doc, const COberflTemp& oft, std::string strFormat,
                      std::string strDatei, std::string strOrdner)
{
    WarteCursor cursor;
    // The project's values show as the printed document's result says, not as the last input on
    // the check's page left the program-wide flag.
    const ErgebnisGueltigFuer gueltig(doc.ErgebnisGueltig != 0);
    const int nDesigner = AppIni().GetInt("LuL", "Designer", 0);
    const bool bVorschau = nModus == MODUS_VORSCHAU;
    const bool bExport = nModus == MODUS_EXPORT && !strFormat.empty();

    fs::path form;
    const int job = OpenJob(form, doc);
    if (job < 0) {
        cursor.Aus();
        Messages().Show(LoadString(IDS_DRUCKMODUL), MB_OK, MB_ICONERROR, IDOK);
        return false;
    }
    g_pPruefung = &oft;
    struct Schliessen {
        int job;
        ~Schliessen() { SchliesseJob(job); }
    } schliessen{job};

    LlXSetParameter(job, 1, "PDF", "PDF.Title", ProjektTitel(doc));
    if (bExport) {
        LlXSetParameter(job, 1, strFormat, "Export.File", strDatei);
        LlXSetParameter(job, 1, strFormat, "Export.Path", strOrdner);
        LlXSetParameter(job, 1, strFormat, "Export.Quiet", "1");
        LlXSetParameter(job, 1, strFormat, strFormat == "PDF" ? "PDF.FontMode" : "Picture.BitsPerPixel", "1");
    }
    if (nDesigner != 0 && LlDefineLayout(job, m_pParent, "Designer", LL_PROJECT_LIST, form) < 0)
        Messages().Show("Error by calling LlDefineLayout", MB_OK, MB_ICONWARNING, IDOK);

    const int nFlags = bVorschau ? LL_PRINT_PREVIEW : LL_PRINT_EXPORT;
    const int nStart = LlPrintStart(job, LL_PROJECT_LIST, form, nFlags);
    if (bExport) {
        LlPrintSetOptionString(job, LL_PRNOPTSTR_EXPORT, strFormat);
    } else {
        LlSetOptionString(job, LL_OPTIONSTR_EXPORTS_ALLOWED, "PRN;FILE;HTML;RTF;PDF");
        LlSetOptionString(job, LL_OPTIONSTR_DEFAULTEXPORT, "RTF");
    }
    if (nStart < 0) {
        cursor.Aus();
        if (!MeldeDruckFehler(job, nFlags, nStart)) Fehler195(nStart, "LlPrintStart", __LINE__);
        return false;
    }
    if (!DruckOptionen(job, m_pParent, doc, !bVorschau && !bExport, cursor)) return false;
    DruckeDeckblatt(job, ReplacePlatzhalter(doc.Bemerkung.m_cs, doc));
    Bool(job, "Kopfdruck", false);
    Bool(job, "Bemerk", false);
    PrintFelder(oft, job);
    const int nEnde = LlPrintEnd(job);
    bool bGedruckt = nEnde >= 0;
    if (!bGedruckt) {
        cursor.Aus();
        if (!MeldeDruckFehler(job, nFlags, nEnde)) Fehler195(nEnde, "LlPrintEnd", __LINE__);
    }

    if (bVorschau && m_bVorschauZeigen) {
        const int n = LlPreviewDisplay(job, form, m_vorschauOrdner, m_pParent);
        if (n != 0) Fehler195(n, "LlPreviewDisplay", __LINE__);
        LlPreviewDeleteFiles(job, form, m_vorschauOrdner);
    }
    LlSetPrinterToDefault(job, LL_PROJECT_LIST, form);
    // The export counts when this run wrote it: the file may be an older one kept in its place.
    if (bExport && !strDatei.empty()) bGedruckt = bGedruckt && LlExportGeschrieben(job);
    return bGedruckt;
}

void COFTPrint::PrintFelder(const COberflTemp& oft, int job)
{
    Bool(job, "OberflaechenT", true);
    Bool(job, "OberflaechentSeite1", false);
    LlPrint(job);
    m_zeilen.clear();
    int nZaehler = 0;
    oft.AddAusgabeZeilen(nZaehler, m_zeilen);
    DruckeZeilen(job, m_zeilen, true, false);
    if (LlPrintFieldsEnd(job) == LL_WRN_REPEAT_DATA) LlPrintFieldsEnd(job);
}

// ---------------------------------------------------------------- callback

long COFTPrint::NotifyCallback(int nMsg, LlNachricht& n, void* pDokument)
{
    if (nMsg == LL_CMND_HELP) return HilfeNachricht(n);
    auto* pDoc = static_cast<CBrantelDoc*>(pDokument);
    if (nMsg != LL_CMND_OBJECT || !pDoc || !n.pPainter) return 0;
    QPainter& p = *n.pPainter;
    if (!n.bVorher) {
        if (n.strName == "OFTDruck" && g_pPruefung) {
            CWndDiagOberFLTemo diagramm;
            diagramm.m_OberflTemp = *g_pPruefung;
            InGeraetepixeln(p, n.rechteck, [&](const QRect& ziel) { diagramm.DrawDiagramm(p, &ziel); });
        }
        return 0;
    }
    if (n.strName == "FunktionSkizzeMF") {
        // Each occupancy its own picture: a single-occupancy system has no multiple-occupancy sketch.
        if (pDoc->Mehrfachbelegung)
            ZeichneSkizzeMF(p, n.rechteck, *pDoc);
        else if (pDoc->Navigator)
            nav::PrintSkizze(p, n.rechteck, *pDoc->Navigator, pDoc, std::max(0, pDoc->SKopf.FindHauptErgebnis()));
        return 1;
    }
    if (n.strName == "FUSS") {
        ZeichneFuss(p, n.rechteck, *pDoc, g_nJob);
        return 1;
    }
    if (n.strName == "Watermark") {
        ZeichneWasserzeichen(p, n.rechteck);
        return 1;
    }
    return 0;
}

// ---------------------------------------------------------------- the page's buttons

bool DruckeOberflaeche(int nModus, QWidget* pSeite, CBrantelDoc& doc, const COberflTemp& oft,
                       const std::string& bemerkung, std::string strFormat, std::string strDatei, std::string strOrdner)
{
    struct Zurueck {
        CBrantelDoc& doc;
        std::string text;
        ~Zurueck() { doc.Bemerkung.m_cs = std::move(text); }
    } zurueck{doc, doc.Bemerkung.m_cs};
    doc.Bemerkung.m_cs = bemerkung;
    COFTPrint druck(pSeite);
    return druck.Print(nModus, doc, oft, std::move(strFormat), std::move(strDatei), std::move(strOrdner));
}

COberflDruckHaken RegistriereOberflDruck()
{
    COberflDruckHaken h;
    h.vorschau = [](QWidget* pSeite, CBrantelDoc& doc, const COberflTemp& oft, const std::string& bemerkung) {
        DruckeOberflaeche(COFTPrint::MODUS_VORSCHAU, pSeite, doc, oft, bemerkung);
    };
    h.drucken = [](QWidget* pSeite, CBrantelDoc& doc, const COberflTemp& oft, const std::string& bemerkung) {
        DruckeOberflaeche(COFTPrint::MODUS_OPTIONEN, pSeite, doc, oft, bemerkung);
    };
    h.formular = [](QWidget* pSeite) {
        CDlgFormularRand dlg(pSeite);
        dlg.m_strFormular = OftFormularPfad();
        dlg.exec();
    };
    return h;
}

// ---------------------------------------------------------------- shot

namespace {

const bool kVorschau = brn::ui::RegisterShot("report_oberflaeche", [](brn::ui::CShotKontext& k) {
    if (!fs::exists(OftFormularPfad()))
        AppIni().WriteString("LuL", "Formular1_OFT", (InstallFolder().parent_path() / "brn_OFT.LST").string());
    CBrantelDoc& doc = k.Dokument("Holzofen-Mauerwerk.bn1");
    if (!doc.ErgebnisGueltig) doc.OnBerechnung();
    if (doc.Projekt.Nummer.m_cs.empty()) doc.Projekt.Nummer.m_cs = "2024-017";
    COberflTemp oft = doc.OberflTemp;
    // As the surface-temperature page does: the lowest chimney section's first temperature record,
    // behind a wall of mineral wool, air gap, sand-lime brick and plaster.
    if (!oft.GetBezugsRohr() && !doc.SchornListe.empty() && COberflTemp::Kopierer())
        oft.SetBezugsRohr(COberflTemp::Kopierer()(*doc.SchornListe.front()), 0);
    if (!(oft.m_dAlphaA > 0.0)) {
        const char* namen[5] = {"Edelstahl", "Mineralwolle", "Luftschicht", "Kalksandstein", "Putz"};
        const double r[5] = {0.001, 0.3, 0.17, 0.15, 0.02};  // m²K/W
        const double d[5] = {0.001, 0.03, 0.02, 0.115, 0.015};  // m
        for (int i = 0; i < 5; ++i) {
            oft.m_Wdw.m_aSchicht[i].m_cwdWdw.m_dW = r[i];
            oft.m_Wdw.m_aSchicht[i].m_cwdDicke.m_dW = d[i];
            oft.m_Wdw.m_aSchicht[i].m_cwstrName.m_cs = namen[i];
        }
        oft.m_csText1 = namen[0];
        oft.m_dD = 0.15;
        oft.m_dAlphaA = 8.0;
        oft.m_dTu = 20.0;
        oft.m_dTe = 200.0;
    }
    try {
        oft.Berechnung();
    } catch (const CCalcExeption&) {
    }
    COFTPrint druck;
    druck.m_bVorschauZeigen = false;
    druck.Print(COFTPrint::MODUS_VORSCHAU, doc, oft);
    // The check's page is the one to look at; the cover is that of the project report.
    auto vorschau = std::make_unique<CLlVorschau>(nullptr, LlVorschauSeiten());
    vorschau->ZeigeSeite(1);
    return vorschau;
});

}  // namespace
}  // namespace brn::reports
