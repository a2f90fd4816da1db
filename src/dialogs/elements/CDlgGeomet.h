#pragma once
// The "Geometrie" page of a flue section (template 485): stretched length and effective height, the
// four jacket zones, and the cross-sections of the inner pipe and of the shaft with their table
// steps. Works on the section's working copy; the section takes the copy back on commit.
#include <functional>
#include <optional>

#include "dialogs/elements/CBrnDialog.h"

class CParsedEdit;
class CRohr;
class CWDouble;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;

class CDlgGeomet : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 485;

    // Control ids of the page's own controls (the bound fields carry their values' ids).
    enum : int {
        IDC_GRUPPE_HOEHE = 1310, IDC_GRUPPE_ZONEN = 1311, IDC_GRUPPE_ROHR = 1312, IDC_GRUPPE_SCHACHT = 1454,
        IDC_QFORM = 1073, IDC_QFORM_SCHACHT = 1074, IDC_SCHACHTEINGABE = 1480,
        IDC_LBL_DH = 1481, IDC_LBL_WEITE2 = 1482, IDC_LBL_DH_SCHACHT = 1483, IDC_LBL_WEITE2_SCHACHT = 1484,
        IDC_LBL_FREI = 1485, IDC_LBL_RAUM = 1486, IDC_LBL_HGES = 1487, IDC_EH_HGES = 1488,
        IDC_LBL_UEBERSCHACHT = 1489, IDC_LBL_QFORM_SCHACHT = 1490,
        IDC_BILD1 = 1641, IDC_BILD2 = 1642, IDC_SPIN_DH = 1052,
    };
    // Field ids of the section's values.
    enum : int {
        IDC_L = 1036, IDC_H = 1037, IDC_HGES = 1038, IDC_DH = 1039, IDC_WEITE2 = 1186, IDC_KALT = 1043,
        IDC_FREI = 1045, IDC_WARM = 4712, IDC_RAUM = 1716, IDC_UEBERSCHACHT = 1047, IDC_DH_SCHACHT = 1051,
        IDC_WEITE2_SCHACHT = 1046,
    };

    // The answer of the dimension selection: first and second dimension (m), whether the selection
    // wrote the table of standard inner dimensions, and whether a dimension was chosen (a selection
    // cancelled after writing the table answers false here, and the table is still reloaded).
    struct CInnenAuswahl {
        double d1 = 0.0, d2 = 0.0;
        bool bTabelleGeaendert = false;
        bool bGewaehlt = true;
    };
    // The dimension selection over the page (form, shaft flag, system number or -1); none when
    // cancelled. Comes with the master-data dialogs; until then, and in tests, whatever is set here
    // answers.
    static std::function<std::optional<CInnenAuswahl>(QWidget* pSeite, int nForm, int bSchacht, int nSystem)>
        s_fnInnenAuswahl;

    explicit CDlgGeomet(CRohr& kopie, int nVorlage = IDD);

    // Selection change of the inner-pipe form: layout, then the system form check.
    void OnInnenForm();
    void OnSchachtForm();
    void OnSchachtEingabe();

    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;
    // Notes a diameter the user typed: the proposal never replaces it.
    int ExchangeWerte(bool bSpeichern) override;
    void OnVorschlagDone(CWerte* pWert) override;

    CParsedEdit* Edit(int nId) const;
    QComboBox* Liste(int nId) const;
    QCheckBox* Schalter(int nId) const;

    CRohr& m_Rohr;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    // Every time the page becomes visible: the proposal diameter and the shaft group.
    void OnSeiteGezeigt();
    // The inner-pipe (false) or shaft (true) dimension fields by the form.
    void QuerschnittLayout(bool bSchacht);
    void SystemFormCheck();
    // Binds the zone fields to the percent or length set by the section's flag.
    void ZonenBinden();
    long MantelUmschalten(CWerte* pWert);
    long Auswahl(CWerte* pWert);
    long Spin(long nRichtung, CWerte* pWert);
    void Zeige(int nId, bool bAn);
    void Beschrifte(int nId, int nString);
    // The focus to the shaft form, or to the inner-pipe form of a single-wall section.
    void FokusAufForm();
    int Art() const;
    // The pictures of the two picture areas.
    virtual int Bild1() const;
    virtual int Bild2() const;

    QBoxLayout* m_pLinks = nullptr;  // the left column; the offset page inserts its group after the heights
    bool m_bRaumZone = true;         // zone 4 is shown
    int m_nFormGeladen[2] = {-1, -1};  // the form lists' indexes as last loaded or stored
    bool m_bDhGesetzt = false;  // the user typed, chose or stepped the inner-pipe diameter on this page
};
