#pragma once
// The base-data page (template 153): the site's altitude, the two safety constants, the outside-air
// temperatures and the ambient temperatures of one of the three ventilation cases. Works on the copy
// of the base data that its factory entry made; the base data take the copy back on commit.
#include <functional>
#include <optional>

#include "dialogs/elements/CBrnDialog.h"

class CBrantelDoc;
class CGrunddaten;
class CWDouble;
class QComboBox;
class QLabel;

class CDlgGrunddaten : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 153;
    static constexpr int IDC_FALL = 1685;

    // A place of the PLZORT table: its altitude (-99 none) and, when the table has JPG, its ID.
    struct COrt {
        double dGeoH = -99.0;
        std::optional<long> nId;
    };
    // The place search in choice mode: the chosen PLZORT record number, 0 or less for none.
    static std::function<long(QWidget* pSeite)> s_fnOrtSuche;
    // Reads a PLZORT record (tests replace it); the default reads the program's table.
    static std::function<std::optional<COrt>(long)> s_fnOrtLesen;

    // bNebenZeileAus: the layout's arrangement is 2; in single occupancy the secondary-air row goes.
    CDlgGrunddaten(CGrunddaten* pKopie, CBrantelDoc* pDoc, bool bNebenZeileAus);

    void OnSelchangeFall();
    // F4 on the altitude; 1 when handled.
    long OnOrtAuswahl();
    void SetFallTexte();
    void SaveAndClose() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    QComboBox* FallCombo() const { return m_pFall; }
    int m_nFall = 0;           // the selected ventilation case
    int m_nFallGezeigt = 0;    // the case whose values are bound
    bool m_bNebenZeileAus = false;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // The seven ambient values of a case, in field order.
    std::array<CWDouble*, 7> Umgebung(int nFall) const;
    long OnVoreinstellungHoehe(CWerte* pWert);
    void SetzeText(int nId, int nStringId);
    void Zeige(int nId, bool bAn);

    CGrunddaten* m_pDaten;
    CBrantelDoc* m_pDoc;
    QComboBox* m_pFall = nullptr;
};
