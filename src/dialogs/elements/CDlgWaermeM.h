#pragma once
// The heat-generator page of a multiple-occupancy system: the single-occupancy page with the kind
// of appliance in place of the description, coupled to the heat generator's characteristic curves
// and to the curves page that follows it in the master.
#include <string>
#include <vector>

#include "dialogs/elements/CDlgWaerme.h"

class CDlgWaermeM : public CDlgWaerme {
    Q_OBJECT
public:
    static constexpr int IDC_ART = 1215;
    static constexpr int IDC_LBL_ART = 1610;
    static constexpr int IDC_TAUSCH = 1240;
    static constexpr int ID_VOREINSTELLUNG_AUFBAU = 5;

    CDlgWaermeM(CWaerme& kopie, CBrantelDoc* pDoc, QWidget* pParent = nullptr);

    // The string ids of the appliance kinds of a fuel number, in list order; empty above 16.
    static std::vector<int> ArtListe(int nBrstNr);
    // The curve kind of EN 13384-2 of a fuel number and appliance kind; -2 when it stays as it is.
    static int KennlinienArtVon(int nBrstNr, int nGeraeteart);

    // 1 curves per EN 13384-2, 2 free curves, anything else: a coefficient was edited on the
    // curves page, whose curve set the working copy takes.
    virtual void SetKennlinienModus(int nModus);
    void FillArtListe();
    // The kind's entry shows "*" while the kind is the program's proposal.
    void MarkiereArt();
    void AbgleichKennlinie();
    void OnSelchangeArt();
    void OnSelchangeBrennstoff();
    void OnWrzTausch();
    // The answer of the outside draught program in "zid_transfer.ini", section "WRZ", for the
    // hand-over key; true when it was taken over.
    bool LeseZugprogramm(const std::string& strDatei, const std::string& strSchluessel);
    // Button 1583 (hidden on this page): the heat generator goes to the outside draught program
    // and its answer comes back onto the page.
    static constexpr int IDC_ZUGPROGRAMM = 1583;
    void OnZugprogramm();

    void AktualisiereKennlinie() override;
    void OnDatenUebernommen() override;
    void PruefeEingabe() override;
    void OnVorschlagDone(CWerte* pWert) override;
    void OnChildNotify(long wParam, QWidget* pKind) override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    // The curves page of the same heat generator (set by its creator); it sends its notices here.
    CBrnDialog* m_pKennlinienSeite = nullptr;
    // Appliance kind in the high 16 bits, fuel number in the low 16 bits.
    int m_nKennlinienSchluessel = 0;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    int BrstNr() const;
    bool Ueberdruck() const;
    void SetzeSchluessel();
    // Temperatures and draughts of the page into the preset curves.
    void KennlinieAusWerten();
    void SetNormModus(int nModus);
    void Kennlinie();
    int m_nVorherArt = -1;
    bool m_bNurAnzeigen = false;  // while a stored heat generator is loaded
};
