#pragma once
// Page "Druckbedingung nicht erfüllt" of the measures sheet of multiple occupancy: the general
// pressure flags of the sheet's engine, and the four flags of one heat generator, picked by a click
// into the occupancy picture. The selected heat generator's flags are edited in working copies that
// go back into the engine's matrices when another one is picked and when the sheet ends with OK.
#include <array>

#include <QtCore/QRect>

#include "calculation/COpti_M.h"
#include "dialogs/elements/CBrnPropPage.h"
#include "ui/CISCBitmapButtonGroup.h"

class CAufBauE;
class CMehrStatic;

class CPgeMsn_P : public CBrnPropPage {
    Q_OBJECT
public:
    static constexpr int IDD = COpti_M::kVorlageDruck;
    static constexpr int IDC_ALLGEMEIN = 1310;
    static constexpr int IDC_WAERME = 1311;
    static constexpr int IDC_BILDPLATZ = 1390;  // placeholder of the picture area
    static constexpr int IDC_BILD = 4711;
    static constexpr int IDC_HINWEIS = 1501;

    CPgeMsn_P();
    ~CPgeMsn_P() override;

    // Writes the working copies back into the engine's matrices.
    void OnOK();
    // Makes the heat generator (Belegung, Position) the selected one, as a click on its field does.
    void Waehle(int nBelegung, int nPosition);

    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    CISCBitmapButton* KnopfAllgemein(int n) const;
    CISCBitmapButton* KnopfMatrix(int n) const;
    CMehrStatic* Bild() const { return m_pBild; }

    COpti_M* m_pOpti = nullptr;      // the sheet's engine
    CAufBauE* m_pAufbau = nullptr;   // the document's layout
    int m_nBelegung = 1;
    int m_nPosition = 1;
    std::array<int, COpti_M::kMatrizen> m_aZelle{-1, -1, -1, -1};  // flags of the selected heat generator
    QRect m_rcAuswahl;               // the selected field in the picture; empty when none

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void LadeZellen();
    void SchreibeZellen();
    void SetzeGruppenText(int nBelegung, int nPosition);
    void ZeichneBild(QWidget* pBereich);
    // The arrow keys in the picture: the next or previous heat generator.
    void WaehleNachbar(int nSchritt);

    std::array<CISCBitmapButtonGroup, COpti_M::kAllgemein> m_allgemein;
    std::array<CISCBitmapButtonGroup, COpti_M::kMatrizen> m_matrix;
    CMehrStatic* m_pBild = nullptr;
    bool m_bInitialisiert = false;
};
