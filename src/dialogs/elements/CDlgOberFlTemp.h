#pragma once
// "Überprüfung Oberflächentemperatur" (template 453): the outer surface temperature of the flue-gas
// system at one section. Layer 1 is a connecting piece or chimney section of the system, layers 2
// to 5 insulation and wall from the material table or typed in; "&Ermitteln" calculates the
// temperature at the outermost layer and shows its curve over the inlet temperature on the tab
// "Verlauf" (CDlgDiagOberFlTemp, template 454). Works on a copy of the document's check, which the
// view hands to the document when the dialog closes.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "calculation/COberflTemp.h"
#include "dialogs/elements/CBrnDialog.h"

class CMyComboBox;
class CParsedEdit;
class CRohr;
class CWndDiagOberFLTemo;
class QLineEdit;
class QTabWidget;

// The tab "Verlauf": the diagram of the surface temperature over the inlet temperature.
class CDlgDiagOberFlTemp : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 454;
    static constexpr int IDC_DIAGRAMM = 1544;

    explicit CDlgDiagOberFlTemp(QWidget* pParent = nullptr);
    CWndDiagOberFLTemo* Diagramm() const { return m_pDiagramm; }

protected:
    void OnInitDialog() override;

private:
    CWndDiagOberFLTemo* m_pDiagramm;
};

class CDlgOberFlTemp : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 453;
    static constexpr int ANZ_SCHICHTEN = CWdw::ANZ_SCHICHTEN;
    enum : int {
        IDC_NAME = 1083, IDC_DICKE = 1088, IDC_WERT = 1093, IDC_EH_DICKE = 1103, IDC_LBL_WERT = 1243,
        IDC_KOPF_WDW = 1248, IDC_KOPF_LAMBDA = 1249, IDC_ERGEBNIS = 1098, IDC_ERMITTELN = 1099,
        IDC_DRUCKEN = 1632, IDC_BEMERKUNG = 1633, IDC_VORSCHAU = 1634, IDC_FORMULAR = 1635,
        IDC_BILD = 1641, IDC_TABSEITEN = 1603,
    };
    // Print modes of the surface-temperature report.
    static constexpr int DRUCK_DRUCKER = -1, DRUCK_VORSCHAU = 5;

    // ---- Hooks of the report and master-data subsystems (empty: the buttons do nothing) ----
    // The surface-temperature report (COFTPrint::Print) for the dialog's window: print mode
    // DRUCK_DRUCKER or DRUCK_VORSCHAU, the document and the dialog's current copy. While it runs the
    // document's remarks are those of the check; they are restored afterwards, also when it throws.
    static std::function<void(QWidget* pFenster, int nModus, CBrantelDoc& doc, const COberflTemp& oberfl)> s_fnDrucken;
    // The page margins of the report form (CDlgFormularRand), the form file named by INI "LuL"
    // "Formular1_OFT".
    static std::function<void(QWidget* pFenster, const std::string& strFormular)> s_fnFormular;
    // The remarks editor (CDlgBemerk) on the check's remarks; the edited text on OK, else nothing.
    static std::function<std::optional<std::string>(QWidget* pFenster, const std::string& strText)> s_fnBemerkung;

    // oberfl: the document's check, copied into the dialog.
    CDlgOberFlTemp(CBrantelDoc& doc, const COberflTemp& oberfl, QWidget* pParent = nullptr);

    // Handlers (also called by tests).
    void OnAbschnitt();
    void OnSchicht(int i);
    void OnErmitteln();
    void OnDrucken(int nModus);
    void OnBemerkung();
    void OnFormular();
    void SaveAndClose() override;
    void reject() override;
    int ExchangeWerte(bool bSpeichern) override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    CMyComboBox* Name(int i) const;
    CParsedEdit* Edit(int nId) const;
    CDlgDiagOberFlTemp* DiagrammSeite() const { return m_pDiagSeite; }
    // The document's sections as layer 1's list shows them: connecting pieces, then chimney sections.
    std::vector<CRohr*> Abschnitte() const;

    COberflTemp m_OberflTemp;   // the working copy; its wall is the bound object
    std::string m_strErgebnis;  // the surface temperature as shown, empty until calculated
    CBrantelDoc& m_Doc;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Label and binding of the λ/R edit follow the layer's mode.
    void BindeWert(int i);
    void Freigabe(int i, bool bAn);
    void Verwerfen();
    void FuelleAbschnitte();
    void Schliessen(int nErgebnis);
    SCHICHT& Schicht(int i) { return m_OberflTemp.m_Wdw.m_aSchicht[i]; }

    QTabWidget* m_pTabs = nullptr;
    CDlgDiagOberFlTemp* m_pDiagSeite = nullptr;
};

// The dialog of the view's command "&Oberflächentemperatur..." on a copy of the document's check.
CDlgOberFlTemp* ErzeugeOberFlTempDialog(CBrantelDoc& doc, QWidget* pParent);
