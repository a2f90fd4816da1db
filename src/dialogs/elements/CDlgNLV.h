#pragma once
// The page of the secondary-air device (template 157): maker and type from the accessory catalogue
// or free, the device group to DIN 4795 with its characteristic and curve, the secondary air's
// inlet temperature and humidity, and the place in the flue path. A place between two sections
// brings the position page ("Lage") that divides them.
#include <QtCore/QPointer>

#include "dialogs/elements/CBrnDialog.h"

class CBrantelDoc;
class CDlgSplittRohr;
class CMyComboBox;
class CNebenLuft;
class CWndDiagKennlinie_NLV;
class QComboBox;

class CDlgNLV : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 157;
    enum : int {
        IDC_HERSTELLER = 1215, IDC_TYP = 1216, IDC_BEREICH = 1291, IDC_EMPFEHLUNG = 1290, IDC_GRUPPE = 1100,
        IDC_A0 = 1101, IDC_A1 = 1102, IDC_A2 = 1103, IDC_TLEIN = 1104, IDC_FEUCHTE = 1105, IDC_ORT = 1217,
        IDC_DIAGRAMM = 1544, IDC_GRUPPE_HERSTELLER = 1292, IDC_GRUPPE_KENNWERTE = 1293, IDC_GRUPPE_ORT = 1294,
    };
    static constexpr int GRUPPE_EINGABE = 6;

    // kopie: the page's working copy; pDoc: its document (layout, sections).
    CDlgNLV(CNebenLuft& kopie, CBrantelDoc* pDoc, QWidget* pParent = nullptr);

    void OnSelchangeHersteller();
    void OnSelchangeTyp();
    void OnSelchangeGruppe();
    void OnSelchangeOrt();
    // The group's range of use against the chosen catalogue type (message 10695).
    void PruefeBereich();

    void InsertTreeItems(CMaskenItem& item) override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;
    void SaveAndClose() override;
    void reject() override;

    // Stores and checks the page; the result (1 valid, 2 faulty) becomes the copy's status.
    int Pruefe();
    // The position page into the two sections at the chosen place; answers whether a section
    // changed. Nothing without a position page in use.
    bool UebernehmeLage();

    CMyComboBox* Hersteller() const;
    CMyComboBox* Typ() const;
    QComboBox* Ort() const;
    CWndDiagKennlinie_NLV* Diagramm() const { return m_pDiagramm; }

    CNebenLuft& m_NebenLuft;
    CBrantelDoc* m_pDoc;
    QPointer<CDlgSplittRohr> m_pLage;  // the position page, set by the element
    bool m_bLageAktiv = false;
    int m_nOrt = -1;        // the chosen place
    int m_nOrtIndex = -1;   // its index in the position list
    int m_nMeldungen = 0;   // range warnings shown (10695)

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    void FuelleOrte();
    void ZeigeBereich();
    void ZeichneKurve();
    void AnMaster(int nMsg, long w);

    CWndDiagKennlinie_NLV* m_pDiagramm = nullptr;
};
