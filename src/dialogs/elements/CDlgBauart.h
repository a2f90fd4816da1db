#pragma once
// The "Aufbau" page of a flue section (template 484 with inner pipe and shaft, 489 single wall):
// manufacturer and construction type, or the materials of up to five wall layers with thickness and
// λ or 1/D, the resulting wall thickness and thermal resistance, the roughness values and the
// designations. Works on the section's working copy.
#include <optional>
#include <string>

#include "dialogs/elements/CBrnDialog.h"
#include "kernel/CWString.h"

class CBrantelDoc;
class CMyComboBox;
class CParsedEdit;
class CRohr;
class SCHICHT;
class QLabel;

class CDlgBauart : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD_MEHRWANDIG = 484, IDD_EINWANDIG = 489;
    enum : int {
        IDC_HERSTELLER = 1215, IDC_HERSTELLER_SCHACHT = 1651, IDC_LBL_HERSTELLER_SCHACHT = 1652,
        IDC_NAME = 1083, IDC_DICKE = 1088, IDC_WERT = 1093, IDC_EH_DICKE = 1103, IDC_LBL_WERT = 1243,
        IDC_ZEILE = 1249,  // the row labels "&1" to "&5"
        IDC_WDW = 1061, IDC_WANGE = 1196, IDC_RAUH = 1044, IDC_RAUH_AUSSEN = 1159, IDC_RAUH_SCHACHT = 1058,
        IDC_LBL_RAUH_AUSSEN = 1160, IDC_LBL_RAUH_SCHACHT = 1161, IDC_KLASSI = 1743, IDC_KENNZ = 1046,
        IDC_GRUPPE_ROHR = 1310, IDC_GRUPPE_DAEMM = 1311, IDC_GRUPPE_LUFT = 1312, IDC_GRUPPE_SCHACHT = 1454,
        IDC_GRUPPE_ERGEBNIS = 1480, IDC_INFO = 1711, IDC_BILD1 = 1641, IDC_BILD2 = 1642,
        IDC_LEGENDE_WDW = 1248, IDC_LEGENDE_LAMBDA = 1649, IDC_LEGENDE_ZEICHEN_WDW = 1648,
        IDC_LEGENDE_ZEICHEN_LAMBDA = 1650,
    };
    static constexpr int ANZ = 5;

    CDlgBauart(CRohr& kopie, CBrantelDoc* pDoc);

    void OnHersteller();
    void OnHerstellerSchacht();
    void WaehleHersteller(bool bSchacht);
    // Selection change of the name list of row r (0 to 4).
    void OnName(int r);
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;
    int ExchangeWerte(bool bSpeichern) override;
    // The open type list's text of item nIndex with the system's classification, "name { KLNORM -
    // KLASSI }"; none for materials, headings and tables without the classification.
    std::optional<std::string> LangerText(int nIndex) const;

    CMyComboBox* Liste(int nId) const;
    CParsedEdit* Edit(int nId) const;

    CRohr& m_Rohr;
    CBrantelDoc* m_pDoc;
    CWString m_strHersteller;         // own values, never stored in the section
    CWString m_strHerstellerSchacht;
    bool m_bSchachtVerborgen = false;  // the coupling update hid the shaft's lists

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* e) override;

private:
    SCHICHT& Schicht(int r) const;
    void FillHersteller(bool bSchacht);
    void FillTypListe(bool bSchacht);
    void FillMaterial(int r, int nFlags);
    // Handling of a row after a selection change or from other steps.
    void Schichtbehandlung(int r);
    void Schichtmodus(int r);
    void WaehleEintrag(int r);
    void LambdaAnzeige(int r);
    void Kopplung();
    void DefaultBauart();
    // The row-1 entry of the chimney system the layout names (its maker chosen first); -1 when the
    // section is no chimney section, the layout names none or the list does not offer it.
    int SystemDesAufbaus();
    void Wandstaerke();
    // The entry of the list that equals the text exactly, -1 none.
    int SucheGenau(CMyComboBox* c, const std::string& text) const;
    long Voreinstellung(const brn::ui::ZidNachricht& msg);
    long Eingabe(const brn::ui::ZidNachricht& msg);
    void Zeige(int nId, bool bAn);

    bool m_bInit = false;       // the initialisation runs
    int m_nStatusVorher = 0;    // the section's status when the initialisation began
};
