#pragma once
// "Belegungstabelle" (template 542), page 1 of the layout: the number of occupancies and, per
// occupancy, its heat generators, connecting-piece kind and exhaust air. A change of the counts
// switches the document between single and multiple occupancy at once, and the wizard's tree items
// follow.
#include "dialogs/elements/CAufbauAssistent.h"
#include "ui/CListDialog.h"

class QComboBox;

// A row of the occupancy table (template 543).
class CDlgBelegung : public CListDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 543;
    enum : int { IDC_NUMMER = 1763, IDC_ANZAHL = 1216, IDC_ART = 1217, IDC_ABLUFT = 1218 };

    // nBelegung 0-based; pSeite hears of a changed count.
    CDlgBelegung(CListDlg* pListe, QWidget* pSeite, CAufBauE& aufbau, int nBelegung, int nMaxFst, bool bAbluft);
    QComboBox* Liste(int nId) const;

protected:
    void OnInitDialog() override;

private:
    CAufBauE& m_Aufbau;
    QWidget* m_pSeite;
    int m_nBelegung;
};

class CPInitBeleg : public CAufbauAssistent {
    Q_OBJECT
public:
    static constexpr int IDD = 542;
    static constexpr int IDC_LISTE = 1762;
    static constexpr int IDC_BELEGUNGEN = 1215;

    CPInitBeleg(CAufBauE& kopie, CBrantelDoc* pDoc);

    void FuelleZeilen() override;
    // Choice in 1215: the number of occupancies.
    void OnBelegungen(int nAuswahl);
    // Single or multiple occupancy by the counts; the master's tree follows.
    void StrukturAktualisieren();
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;
    void reject() override;
    QComboBox* Belegungen() const { return m_pBelegungen; }

protected:
    void OnInitDialog() override;

private:
    void NeueZeile(int b);
    QComboBox* m_pBelegungen;
};
