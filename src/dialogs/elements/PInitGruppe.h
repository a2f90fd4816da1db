#pragma once
// "Gruppierungen" (template 362), page 2 of the layout: which heat generators, connecting pieces,
// chimney sections or installation rooms are calculated as a group, one row each.
#include "dialogs/elements/CAufbauAssistent.h"

class QComboBox;

class PInitGruppe : public CAufbauAssistent {
    Q_OBJECT
public:
    static constexpr int IDD = 362;
    static constexpr int IDC_LISTE = 1764;
    static constexpr int IDC_AUSWAHL = 1215;
    enum Auswahl { FEUERSTAETTEN = 0, VERBINDUNGSSTUECKE = 1, SCHORNSTEINABSCHNITTE = 2, AUFSTELLRAEUME = 3 };

    PInitGruppe(CAufBauE& kopie, CBrantelDoc* pDoc);

    void FuelleZeilen() override;
    void OnAuswahl(int n);
    void reject() override;
    QComboBox* AuswahlListe() const { return m_pAuswahl; }
    int m_nAuswahl = FEUERSTAETTEN;

protected:
    void OnInitDialog() override;

private:
    QComboBox* m_pAuswahl;
};
