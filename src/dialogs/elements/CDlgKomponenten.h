#pragma once
// "Komponenten Feuerungsanlage" (template 505), page 4 of the layout in single occupancy: kind of
// heat generator, connecting-piece sections, heat exchanger, breeches piece and secondary-air device
// of the layout's working copy. The lists of positions follow the sections that exist.
#include <vector>

#include "dialogs/elements/CBrnDialog.h"

class CAufBauE;
class CWShort;
class QComboBox;

class CDlgKomponenten : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 505;
    enum : int {
        IDC_FEUERSTAETTE = 1677, IDC_VERB = 1678, IDC_WTAUSCHER = 1679, IDC_HOSE = 1680, IDC_HOSE_SCHACHT = 1681,
        IDC_NEBENLUFT = 1682, IDC_NEBENLUFT_ORT = 1683, IDC_NEBENLUFT_LABEL = 1684,
    };

    explicit CDlgKomponenten(CAufBauE& kopie);

    // Rebuilds the lists of 1683, 1679 and 1680 from the copy's current values.
    void FuelleListen();
    void OnVerb();
    void OnHose();
    void OnNebenluft();
    void OnListe(int nId);
    QComboBox* Liste(int nId) const;
    void reject() override;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void showEvent(QShowEvent* e) override;

private:
    void FuelleListe(int nId, int nErster, const std::vector<int>& eintraege, CWShort& wert);
    void Zeige(int nId, bool bAn);

    CAufBauE& m_Aufbau;
};
