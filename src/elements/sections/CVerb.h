#pragma once
// The connecting piece between a heat generator and the chimney; in a positive-pressure system the
// horizontal section of the flue-gas line. One per heat generator; in multiple occupancy the pieces
// are told apart by occupancy and position, and with a breeches piece at the connecting pieces
// position 1 lies before and position 2 after it. Adds no data to the flue section.
#include <memory>
#include <string>
#include <vector>

#include "document/CAufBauE.h"
#include "elements/sections/CRohr.h"

class CBrantelDoc;

class CVerb : public CRohr {
public:
    // Limits and defaults of INI section "VERB", read once per run by the first piece built.
    struct Grenzen {
        double dLmin = 0.01, dLmax = 40.0;
        double dHmin = -40.0, dHmax = 40.0;
        double dDhmin = 0.05, dDhmax = 2.0;
        double dWdwmax = 10.0;
        double dWamin = 0.0001, dWamax = 1.0;
        double dRmin = 0.0005, dRmax = 0.005;
        double dRVor = -1.0;  // -1: not read yet
        // Remembered display units of the controls 1036, 1039, 1196, 1043, 1044, 1051, 1047, 1088,
        // 1198 and 1089, in that order.
        unsigned short aEinheit[10] = {};
    };
    static const Grenzen& GetGrenzen() { return s_grenzen; }
    // Reads the limits and the remembered units (done by the first piece of the run).
    static void LeseGrenzen();
    // The next piece built reads the INI section again (tests, changed settings).
    static void ResetGrenzen() { s_grenzen = Grenzen{}; }

    // Tree item data of the pages.
    enum SeitenItem { ITEM_GEOMETRIE = 1, ITEM_ZETA = 2, ITEM_LEITUNG = 3 };

    // What the single-resistance page of the piece is opened with (the desktop builds it).
    struct ZetaSeite {
        int nTitel = 0;          // string id of the title
        int nVorlage = 0;        // page template
        int nMaske = 0;          // use mask of the catalogue rows
        int bEintritt = 0;       // the inlet rows are offered
        short nEintrittArt = 0;  // inlet fitting
        bool bKlappe = false;    // the damper inputs are offered
        double dWrzZeta = 0.0;   // zeta of the heat generator's transition to the piece
        const char* pszIniSektion = "VERB";
    };

    // The document decides the lower limit of H (no falling piece in multiple occupancy).
    explicit CVerb(CDocWertQuelle* pDokument = nullptr);
    CVerb(const CVerb& other);
    CVerb& operator=(const CVerb& other);
    ~CVerb() override = default;

    // ---- CModul ----
    ModulKlasse GetKlasse() const override { return ModulKlasse::Verb; }
    int GetStatus() override { return m_nStatus; }
    int GetTypKennung() override { return m_nPosition == 1 ? 6 : 2; }
    double GetAnschlussFlaeche() override { return m_cwdA.m_dW; }
    std::string GetText() override;
    void InsertMaskenItems(CMaskenItem& item) override;

    // ---- CRohr ----
    void SetMassnahmeDaemmung() override;
    bool IsBauartLasZulaessig() override;
    bool IsBauartZulaessig() override;
    std::string GetBezeichnung() override;
    BauartFilter GetBauartFilter(int bSchacht, long nHersteller, long nHersteller2) override;

    // ---- Pages ----
    // The working copy the pages edit: this piece becomes the document's current one; the copy is
    // the piece as Vorbelegt() gives it.
    std::unique_ptr<CVerb> ErstelleArbeitskopie();
    // A copy of this piece as its pages start. A piece not yet entered takes the heat generator's
    // outlet, a valid neighbour of its kind whole and the diameter proposal; the numbers it takes
    // so are the program's, proposals until the planner types them. *pbNachbar tells whether a
    // neighbour's data came in.
    std::unique_ptr<CVerb> Vorbelegt(bool* pbNachbar = nullptr);
    // How the single-resistance page is opened on the working copy (the copy is the page's owner).
    ZetaSeite GetZetaSeite();
    // True when the combustion-air line page is offered (and its tree item shown).
    bool HatLeitungsSeite() const;
    // Takes the confirmed working copy over and refreshes the tree item and its children.
    void TakeMaskenWerte(const CVerb& kopie, CMaskenItem& item);

    // ---- Measures ----
    void SetMindestHoehe();
    int SetVorbemessung();
    void SetAbgasklappeThermisch();

    // ---- CISCBase ----
    void SetVorschlag(CWerte* pWert) override;
    void Voreinstellung() override {}
    int WertGeaendert(CWerte* pWert) override;
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "VERB"; }
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;
    bool GetListZeile(int* pnKontext, std::string& strBezeichnung, std::string& strWert, std::string& strEinheit,
                      int nFall, int nFlag) override;

private:
    void InitWerte();
    CBrantelDoc* Dokument() const;
    bool IsMehrfachDokument() const;
    int Hosenstueck() const { return m_pAufbau ? m_pAufbau->Hosenstueck.m_sW : 0; }
    bool IsUeberdruck() const { return m_pAufbau && m_pAufbau->Ueberdruck.m_sW != 0; }
    bool IsFeucht() const { return m_pAufbau && m_pAufbau->Feucht.m_sW != 0; }
    // The neighbouring connecting piece whose data a new piece takes over; null when there is none.
    CVerb* FindeNachbar();

    static Grenzen s_grenzen;
};
