#pragma once
// The heat-generator search (dialog 487 "Suche nach Feuerstätten"): criteria, the hit list of
// WAERMEDB with the record's data in the yellow panel beside it, and the choice handed back as a
// record number. It deletes records entered by hand (packed when the dialog closes) and carries the
// maintenance commands export, check and duplicate clean-up behind buttons that stay hidden.
#include <string>

#include "kernel/CWDouble.h"
#include "kernel/CWString.h"
#include "ui/CISCDialog.h"

class CBitmapButton;
class CDlgWrzInfo;
class CParsedEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CdlgWrzSuche : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 487;
    enum {
        IDC_BRENNSTOFF = 1140, IDC_HERSTELLER = 1647, IDC_QN_VON = 1138, IDC_QN_BIS = 1139, IDC_BAUJAHR = 1040,
        IDC_TYP = 1220, IDC_SUCHART = 1745, IDC_SUCHART_TEIL = 1746, IDC_BRENNWERT = 1152, IDC_SUCHEN = 1239,
        IDC_LISTE = 1395, IDC_ANZAHL = 1041, IDC_KRITERIEN = 1310, IDC_LOESCHEN = 3, IDC_CHECK = 1438,
        IDC_EXPORT = 1730, IDC_DUPLIKATE = 1778
    };
    static constexpr int kHilfeKontext = 158;

    explicit CdlgWrzSuche(QWidget* pParent = nullptr);
    ~CdlgWrzSuche() override;

    void OnSelchangeBrennstoff();
    void OnSuchen();
    void OnItemchangedListe();
    void OnDblclkListe();
    void OnLoeschen();
    void OnExport();
    void OnCheck();
    void OnDuplikate();
    void OnHilfe();
    // The record of the selected row (0 for none or a deleted one); ends with IDOK.
    void SaveAndClose() override;
    // A deletion packs the table and rebuilds its indexes before the dialog goes.
    void done(int r) override;

    QTreeWidget* Liste() const { return m_pListe; }
    CDlgWrzInfo* Info() const { return m_pInfo; }

    // Members in their given order.
    int m_nBrennstoff = 0;
    int m_bBrennwert = 0;
    long m_lSatzNr = 0;
    int m_nVorgabeBrst = -1;
    std::string m_strVorgabeHersteller;
    CWDouble m_wQnVon;
    CWDouble m_wQnBis;
    CWString m_wTyp;
    CWString m_wBaujahr;
    CWString m_wHersteller;
    int m_bGeloescht = 0;
    std::string m_strAnzahl;
    int m_nSuchart = 0;
    // The document's heat-generator kind (0 ordinary, 1 open fireplace); set by the opener.
    int m_nFeuerstaette = 0;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    void FillBrennstoffListe();
    // The table is packed once; the handed-back record keeps pointing at the chosen appliance.
    void Packe();
    void PlatziereInfo();

    QComboBox* m_pBrennstoff = nullptr;
    QComboBox* m_pHersteller = nullptr;
    QCheckBox* m_pBrennwert = nullptr;
    QButtonGroup* m_pSuchart = nullptr;
    CBitmapButton* m_pSuchen = nullptr;
    QTreeWidget* m_pListe = nullptr;
    QLineEdit* m_pAnzahl = nullptr;
    QPushButton* m_pLoeschen = nullptr;
    QPushButton* m_pHilfe = nullptr;
    CDlgWrzInfo* m_pInfo = nullptr;
    CParsedEdit* m_pEdits[4] = {};
};
