#pragma once
// The page "Einzelwiderstände" (template 442, or 445 with an inlet row): up to four fittings with
// count, designation, angle and zeta, the silencer, the transition at the section inlet and the flue
// damper of one single-resistance list. The creator sets the configuration after construction and
// before the page is first shown. CDlgVLuftLeitung adds the geometry of a combustion-air line.
#include <array>
#include <string>
#include <vector>

#include "dialogs/elements/CBrnDialog.h"

class CCustComboBox;
class CMyComboBox;
class CParsedEdit;
class CRohr;
class CZeta;
struct ZetaEintrag;

class CDlgZeta : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 442;
    static constexpr int IDD_EINTRITT = 445;
    // Variants that show the fittings only.
    static constexpr int VARIANTE_LEITUNG = 233;
    static constexpr int VARIANTE_ABLUFT = 10611;
    // Groups, in the order of the page.
    enum : int {
        IDC_GRUPPE_WIDERSTAENDE = 1135, IDC_GRUPPE_EINTRITT = 1136, IDC_GRUPPE_SCHALL = 1137,
        IDC_GRUPPE_UEBERGANG = 1138, IDC_GRUPPE_KLAPPE = 1139, IDC_KLAPPE_TEXT = 1219,
    };

    // nVorlage 442 or 445 (445: the first row is the inlet row); pObjekt the bound object (the list
    // itself, or the combustion-air line that owns it).
    CDlgZeta(int nVorlage, CISCBase* pObjekt, CZeta& zeta, QWidget* pParent = nullptr);

    // Configuration (set by the creator before the page is shown).
    int m_nMaske = 1;           // use mask of the catalogue entries offered
    int m_nVariante = 0;        // 233 and 10611 hide silencer, transition and damper
    double m_dMaxWinkel = -1.0; // largest fitting angle of the construction type, -1 none
    int m_bSchorn = 0;          // a chimney page: the inlet row takes every inlet entry
    int m_bKlappe = 0;          // the damper is offered
    int m_bEintritt = 0;        // row 1 is the inlet fitting
    CRohr* m_pRohr = nullptr;   // the section of the list, not owned; may be null
    int m_nEintrittWahl = -1;   // index of the chosen inlet designation

    std::vector<std::string> m_aStrZeta;          // entries of the ordinary rows
    std::vector<std::string> m_aStrZetaEintritt;  // entries of the inlet row

    // Stores and validates: the list's status becomes 1 (valid) or 2 (errors).
    void Apply() override;
    void SaveAndClose() override;
    void reject() override;
    int ExchangeWerte(bool bSpeichern) override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    // Handlers (also called by tests).
    void OnZeileGewaehlt(int nZeile);
    void OnUebergang();
    void OnSchallHersteller();
    void OnSchallBez();
    void OnKlappe();
    void OnKlappeBez();

    CZeta& Zeta() const { return m_Zeta; }
    CParsedEdit* Edit(int nId) const;
    CMyComboBox* Liste(int nId) const;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void showEvent(QShowEvent* e) override;

    // The layout of the rows and groups, into the page's main layout (CDlgVLuftLeitung puts its
    // geometry before it).
    void BaueZeilen(class QBoxLayout* haupt);
    bool OhneZusatz() const { return m_nVariante == VARIANTE_LEITUNG || m_nVariante == VARIANTE_ABLUFT; }
    void Zeige(int nId, bool bAn);

private:
    ZetaEintrag& Zeile(int i) const;
    CCustComboBox* Bez(int i) const;
    void FuelleBezeichnungen();
    void AnzahlRegel(int i);
    void ListeUmschalten(int i);
    void Winkelsichtbarkeit();
    void SchallAnzeige();
    void SetzeZustandZeilen();
    // Which row a value or control id belongs to; -1 none.
    int ZeileVon(const CWerte* pWert, long nId, int nBasis) const;

    CZeta& m_Zeta;
    bool m_bStart = false;  // the initialisation runs (proposals are not set)
    bool m_bFuellt = false;
    // Per row: designation, angle and zeta remembered as disabled by the count rule.
    std::array<std::array<int, 3>, 4> m_bGesperrt{};
};
