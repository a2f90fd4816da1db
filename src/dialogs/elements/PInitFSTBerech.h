#pragma once
// "Wie sollen Feuerstätten bei der Berechnung berücksichtigt werden" (template 1549), page 5 of the
// layout: per heat generator its part in the six operating states of multiple occupancy ("Norm",
// "Aus", "-"), and the calculation without iterations.
#include <array>

#include "dialogs/elements/CAufbauAssistent.h"
#include "ui/CListDialog.h"

class CWShort;
class QCheckBox;
class QComboBox;

// A row (template 1550): the heat generator and its six operating states.
class CDlfFSTNachweis : public CListDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1550;
    static constexpr int IDC_FST = 1218;
    static constexpr int IDC_ERSTER = 1782;  // 1782 to 1787
    static constexpr int kBreite = 70;       // of each choice, so that the page's headings stand above

    CDlfFSTNachweis(CListDlg* pListe, const std::string& strLabel, const std::array<CWShort*, 6>& zellen);
    QComboBox* Auswahl(int i) const;

protected:
    void OnInitDialog() override;

private:
    std::array<CWShort*, 6> m_Zellen;
};

class PInitFSTBerech : public CAufbauAssistent {
    Q_OBJECT
public:
    static constexpr int IDD = 1549;
    static constexpr int IDC_LISTE = 1764;
    static constexpr int IDC_OHNE_ITERATION = 1783;
    static constexpr int IDC_INFO = 1784;
    static constexpr int kInfoText = 22;

    PInitFSTBerech(CAufBauE& kopie, CBrantelDoc* pDoc);
    void FuelleZeilen() override;
    QCheckBox* OhneIteration() const { return m_pOhneIteration; }

    std::string m_strInfo;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    QCheckBox* m_pOhneIteration;
};
