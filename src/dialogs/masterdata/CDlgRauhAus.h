#pragma once
// "Auswahl mittlere Rauhigkeit Innenschale" (template 139): the mean roughness values of inner-shell
// materials, the rows of SONST with the key "RAUH". Adding a material and marking a proposal act
// only where a dialog template shows their buttons (they are created hidden).
#include "dialogs/elements/CBrnDialog.h"

class CSonstTab;
class CTabListe;

class CDlgRauhAus : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 139;
    enum : int { IDC_LISTE = 1160, IDC_HINZU = 1161, IDC_VORSCHLAG = 1162, IDC_HINWEIS = 1170, IDC_KOPF = 1171 };

    // pSonst: the table of keyed lists; null takes the program's.
    explicit CDlgRauhAus(QWidget* pParent = nullptr, CSonstTab* pSonst = nullptr);

    void OnHinzufuegen();
    void OnAlsVorschlag();
    void SaveAndClose() override;
    CTabListe* Liste() const { return m_pListe; }

    double m_dRauhigkeit = 0.0;  // the chosen roughness, m
    int m_nVorschlag = -1;       // the entry marked as proposal, -1 none
    double m_dVorschlag = 0.0;

protected:
    void OnInitDialog() override;

private:
    bool Hinzu(const std::string& text);

    CSonstTab* m_pSonst;
    CTabListe* m_pListe = nullptr;
};
