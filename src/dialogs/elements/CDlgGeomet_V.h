#pragma once
// The geometry page of a chimney section (template 506): the section geometry page with the offset
// group. Any two of angle, horizontal offset, inclined length and height of the inclined part give
// the others; the offset corrects L or H and writes its bend into the resistance lists.
#include "dialogs/elements/CDlgGeomet.h"

class QAbstractButton;

class CDlgGeomet_V : public CDlgGeomet {
    Q_OBJECT
public:
    static constexpr int IDD = 506;
    enum : int {
        IDC_GRUPPE_VERSATZ = 1513,
        IDC_MODUS_KEIN = 1500, IDC_MODUS_HOEHE = 1501, IDC_MODUS_LAENGE = 1502,
        IDC_MIT_WINKEL = 1503, IDC_MIT_V = 1504, IDC_MIT_L = 1505, IDC_MIT_H = 1506,
        IDC_ERMITTELN = 1507, IDC_INFO = 1508,
        IDC_WINKEL = 1218, IDC_V = 1219, IDC_VL = 1220, IDC_VH = 1221,
    };
    // The ids of the two resistance pages the master reloads after a computation.
    static constexpr long IDD_ZETA = 442, IDD_ZETA_EINTRITT = 445;

    explicit CDlgGeomet_V(CRohr& kopie);

    // Radio buttons of the offset mode (also once at initialisation).
    void OnModus();
    // Check box of α (0), v (1), l (2) or h (3).
    void OnSchalter(int nIndex);
    // "&Ermitteln".
    void OnErmitteln();
    void OnInfo();

    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    int Bild1() const override;
    int Bild2() const override;

private:
    void SetzeFelderFrei();
    void SetzeInfo();
    // Back to "kein Versatz" from the previous mode.
    void ZuruecksetzenVersatz(int nVorher);
    // The master's resistance pages load the lists again after the offset changed them.
    void LadeZetaSeiten();
    CWDouble* Feld(int nIndex) const;
};
