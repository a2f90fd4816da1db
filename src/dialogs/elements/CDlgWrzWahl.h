#pragma once
// "Feuerstätte tauschen": the other heat generators of a multiple-occupancy system, to take the
// data of one over into the page or to swap the data of the current one with it.
#include <memory>
#include <string>
#include <vector>

#include "dialogs/elements/CBrnDialog.h"

class CDocWertQuelle;
class CWaerme;
class QListWidget;

class CDlgWrzWahl : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 354;
    static constexpr int IDC_LISTE = 1395, IDC_UEBERNAHME = 1614, IDC_TAUSCHEN = 1437;

    struct Zeile {
        std::string strText;
        int nIndex = 0;  // into the document's heat generators
    };
    // Every heat generator but the one at the current one's occupancy and position, in array order;
    // nAktuell takes the current one's index (-1 when it is not in the array).
    static std::vector<Zeile> FillListe(const std::vector<std::unique_ptr<CWaerme>>& liste, const CWaerme& aktuell,
                                        int& nAktuell);
    // S takes the current heat generator's data (the page's working copy, with unsaved edits), the
    // document's current one takes S's; each keeps its occupancy and position. Answers the document's
    // current heat generator, whose data the page then copies.
    static CWaerme* Tausche(std::vector<std::unique_ptr<CWaerme>>& liste, const CWaerme& kopie, int nAktuell, int nS);

    CDlgWrzWahl(std::vector<std::unique_ptr<CWaerme>>& liste, CWaerme* pAktuell, QWidget* pParent = nullptr);
    QListWidget* Liste() const;

    void OnUebernahme();
    void OnTauschen();

    CWaerme* m_pAktuell;  // after OK: the heat generator whose data the caller copies
    int m_nAktuell = -1;
    // Told after a swap that its heat generators changed (the file needs saving).
    CDocWertQuelle* m_pDoc = nullptr;

protected:
    void OnInitDialog() override;

private:
    std::vector<std::unique_ptr<CWaerme>>& m_liste;
};
