// The element chain of a single-occupancy system, built from the installation layout.
#include <cmath>

#include "document/CBrantelDoc.h"
#include "document/ElementArray.h"
#include "platform/ProgramState.h"

namespace {

// Array codes whose section kind follows from the code alone (single and multiple occupancy).
struct ArtNachCode {
    int nCode;
    int nArt;  // -1: 0 for the first section, else 1; -2: 0 for the first section, else 2
};
constexpr ArtNachCode kArtNachCode[] = {
    {0x20010130, 3}, {0x20001130, 3},
    {0x10000120, 2}, {0x20001120, 2}, {0x20003120, 2}, {0x20012120, 2},
    {0x10000110, 1}, {0x20001110, 1}, {0x20003110, 1}, {0x20012110, 1},
    {0x10000000, 0}, {0x20001000, 0}, {0x20003000, 0}, {0x20010000, 0}, {0x20012000, 0}, {0x20010230, 0},
    {0x20001230, 0},
    {0x10000210, -1}, {0x20001210, -1},
    {0x10000220, -2}, {0x20001220, -2},
};

void SetzeAufsatzZone(CWDouble& w, double dWert)
{
    w.m_dW = dWert;
    w.m_nStatus = WS_VORSCHLAG;
}

}  // namespace

void CBrantelDoc::ResizeVerb(int nAnzahl, bool bBehalten, int nStart)
{
    ResizeListe(VerbListe, nAnzahl, bBehalten, nStart, [this] { return std::make_unique<CVerb>(this); });
}

void CBrantelDoc::ResizeSchorn(int nAnzahl, bool bBehalten, int nStart)
{
    ResizeListe(SchornListe, nAnzahl, bBehalten, nStart, [] { return std::make_unique<CSchorn>(); });
}

void CBrantelDoc::SetSchornArt(bool& bLasBisher, int i)
{
    CSchorn& s = *SchornListe[i];
    const CAufBauE& A = Aufbau;
    // The top piece keeps its kind and has no air line. Multiple occupancy stores it first; there
    // the section count is not yet final while the sections are made.
    const bool bOben = Mehrfachbelegung != 0 ? i == 0 : s.m_nBelegung == static_cast<int>(SchornListe.size());
    if (A.Aufsatz.m_sW != 0 && bOben)
        return;
    if (bLasBisher) {
        s.m_nArt = CRohr::ART_LAS;
        s.CreateVerbLuft(&Aufbau);
        if (A.IsAnordnung(0x200))
            bLasBisher = false;
        return;
    }
    if (A.IsAnordnung(0x2000) || A.IsAnordnung(0x3000) || (A.IsAnordnung(0x1000) && A.AbsVerb.m_sW == -1))
        s.CreateVerbLuft(&Aufbau);
    else
        s.m_pVerbLuft.reset();  // a line the arrangement no longer has leaves nothing a run reads or a file keeps

    const int nCode = A.AnordnungCode.m_sW;
    for (const ArtNachCode& e : kArtNachCode) {
        if (e.nCode != nCode)
            continue;
        if (e.nArt >= 0) {
            s.m_nArt = e.nArt;
        } else {
            const int nSonst = e.nArt == -1 ? CRohr::ART_SCHACHT : CRohr::ART_SCHACHT_BELUEFTET;
            // Multiple occupancy decides the air-dependent codes by the section's number.
            const bool bErster = Mehrfachbelegung != 0 && (nCode == 0x10000210 || nCode == 0x10000220)
                                     ? s.m_nBelegung == 1
                                     : i == 0;
            s.m_nArt = bErster ? CRohr::ART_OHNE_SCHACHT : nSonst;
        }
        return;
    }
}

int CBrantelDoc::AddNebenluftZweig(int nIndex, std::unique_ptr<CNavigate>& knoten, CRohr* pAbschnitt)
{
    const int nOrt = Aufbau.NebenluftOrt.m_sW;
    const bool bPasst = (nIndex == 0 && (nOrt == 0 || nOrt == 3 || nOrt == 4)) ||
                        (nIndex == 1 && (nOrt == 1 || nOrt == 5)) || (nIndex == 2 && (nOrt == 2 || nOrt == 6));
    if (!bPasst || !knoten)
        return 0;
    AbzweigListe.push_back(std::make_unique<CAbzweige>());
    CModul::AddModul(RootModul, AbzweigListe.back().get());
    CNavigate::Insert(Navigator, std::make_unique<CNavAbzweige>());
    knoten->m_bFlag1 = nOrt >= 3 && nOrt <= 6 ? 1 : 0;  // beside the chimney
    knoten->m_bFlag2 = nOrt == 3 ? 1 : 0;               // at the foot, below the inlet
    CNavigate::Insert(Navigator, std::move(knoten));
    CModul::AddModul(RootModul, &NebenLuft);
    NebenLuft.pAbschnitt = pAbschnitt;
    return 1;
}

void CBrantelDoc::CreateAufbau()
{
    CAufBauE& A = Aufbau;

    // 1-2: start from an empty chain and schematic
    AufRaumListe.clear();
    const bool bVerbLas = A.IsAnordnung(0x10000);
    bool bLasBisher = A.IsAnordnung(0x30);
    CNavigate::DeleteAll(Navigator);
    LoeseKette();
    ModulListe.clear();
    HosenLageGeaendert = HosenLageIndex = HosenLageNeu = 0;

    // 3: the components need a second section where they split one
    if (A.Hosenstueck.m_sW == 2 && A.HoseNachTeil1.m_sW == 0 && A.AbsSchorn.m_sW == 0)
        A.AbsSchorn.m_sW = 1;
    else if (A.Hosenstueck.m_sW == 1 && A.AbsVerb.m_sW == 0)
        A.AbsVerb.m_sW = 1;
    if (A.Nebenluft.m_sW != 0) {
        if (A.NebenluftOrt.m_sW == 5 && A.AbsSchorn.m_sW == 0) A.AbsSchorn.m_sW = 1;
        if (A.NebenluftOrt.m_sW == 1 && A.AbsVerb.m_sW == 0) A.AbsVerb.m_sW = 1;
    }
    if (A.Waermetauscher.m_sW == 2 && A.AbsSchorn.m_sW == 0) A.AbsSchorn.m_sW = 1;
    if (A.Waermetauscher.m_sW == 1 && A.AbsVerb.m_sW == 0) A.AbsVerb.m_sW = 1;

    const int n = A.AnzWrz.m_sW;
    const int s = A.AbsVerb.m_sW;
    const int c = A.AbsSchorn.m_sW + (A.Aufsatz.m_sW != 0 ? 1 : 0) + (A.IsAnordnung(0x200) ? 1 : 0);

    // 4: heat generators
    ResizeWaerme(n + 1);
    for (auto& w : WaermeListe) {
        w->SetAufbau(&A);
        w->SetDokument(this);
        if (A.Ueberdruck.m_sW != 0)
            w->SetPwuFlag(1);
        if (A.Feuerstaette.m_sW == 2) {  // "Abluftanlage"
            w->Brennstoff.m_sW = 0;
            w->VolFlag = 1;
        }
    }

    // 5: connecting pieces
    ResizeVerb(2 * n + s + 1);
    for (std::size_t j = 0; j < VerbListe.size(); ++j) {
        CVerb& v = *VerbListe[j];
        v.m_nBelegung = 1;
        v.m_nPosition = static_cast<int>(j) + 1;
        v.m_pAufbau = &A;
        v.SetDokument(this);
        SetVerbArt(static_cast<int>(j), bVerbLas);
        v.m_bEintritt = 0;
    }

    // 6: chimney sections, bottom first
    if (A.Aufsatz.m_sW != 0)
        SKopf.cwsDaemmArt.m_sW = 0;
    ResizeSchorn(c + 1);
    for (std::size_t i = 0; i < SchornListe.size(); ++i) {
        CSchorn& sc = *SchornListe[i];
        sc.m_nBelegung = static_cast<int>(i) + 1;
        sc.m_pAufbau = &A;
        sc.SetDokument(this);
        // The top piece is marked anew below; a flag left from the last layout must not hold the
        // section in the open.
        sc.m_bAufsatz = 0;
        const int nArtVorher = sc.m_nArt;
        SetSchornArt(bLasBisher, static_cast<int>(i));
        if (sc.m_nArt != nArtVorher && sc.m_nStatus != CISCBase::STATUS_UNGEPRUEFT)
            sc.m_nStatus = 3;
        sc.m_bEintritt = 0;
    }

    // 7-8: junctions and the head
    AbzweigListe.clear();
    CNavigate::Insert(Navigator, std::make_unique<CNavKopfNeu>(&SKopf));
    RootModul = &SKopf;

    // 9: the top section and the single devices
    const int t = c;
    std::vector<bool> bVerbunden(SchornListe.size(), false);
    auto verbindeSchorn = [&](int k) {
        CModul::AddModul(RootModul, SchornListe[k].get());
        bVerbunden[k] = true;
    };
    verbindeSchorn(t);
    BindeGeraete();
    WTauscher.SetAufbau(&A);
    bool bNebPlatziert = A.Nebenluft.m_sW == 0;
    std::unique_ptr<CNavigate> nebKnoten;
    if (!bNebPlatziert)
        nebKnoten = std::make_unique<CNavNebNeu>(&NebenLuft);
    auto nebenluft = [&](int nIndex, CRohr* pAbschnitt) {
        if (!bNebPlatziert && AddNebenluftZweig(nIndex, nebKnoten, pAbschnitt) == 1)
            bNebPlatziert = true;
    };

    // 10: chimney sections from the top down with what sits between them
    const bool bHoseTeil1 = A.Hosenstueck.m_sW == 2 && A.HoseNachTeil1.m_sW != 0;
    for (int k = t; k >= 0; --k) {
        CSchorn& sk = *SchornListe[k];
        CNavigate::Insert(Navigator, std::make_unique<CNavSchornNeu>(k + 1, &sk));
        sk.m_bAufsatz = 0;
        if (t >= 1 && !bNebPlatziert && k == 0 && (A.NebenluftOrt.m_sW == 3 || A.NebenluftOrt.m_sW == 4))
            verbindeSchorn(0);
        if (A.AbgasAbluftAnlage.m_sW != 0 && k == 0) {
            AbzweigListe.push_back(std::make_unique<CAbzweige>());
            CModul::AddModul(RootModul, AbzweigListe.back().get());
            CNavigate::Insert(Navigator, std::make_unique<CNavAbzweige>());
            CModul::AddModul(RootModul, &AbgasAbluft);  // closes the junction's side branch
            CNavigate::Insert(Navigator, std::make_unique<CNavAbgasABL>(&AbgasAbluft));
        }
        if (A.NebenluftOrt.m_sW > 2)
            nebenluft(k, &sk);
        if (k == 1 && A.Waermetauscher.m_sW == 2)
            CNavigate::Insert(Navigator, std::make_unique<CNavWTauscher>(&WTauscher));
        if (k == 0) {
            if (A.Waermetauscher.m_sW == 2)
                CModul::AddModul(RootModul, &WTauscher);
            if (A.Hosenstueck.m_sW == 2) {
                if (A.HoseNachTeil1.m_sW != 0 && t != 0 && !bVerbunden[0])
                    verbindeSchorn(0);
                auto hose = std::make_unique<CNavHoseNeu>(&HosenSt);
                CModul::AddModul(RootModul, &HosenSt);
                CNavigate::Insert(Navigator, std::move(hose));
            }
        }
        if (k < t && !bVerbunden[k])
            verbindeSchorn(k);
        if (k == 0) {
            if (A.AbsVerb.m_sW >= 0 && !bHoseTeil1)
                sk.m_bEintritt = 1;
            else
                sk.m_Zeta.DeleteTyp(ZT_ABZWEIG);
        }
    }

    // 11: the common connecting-piece sections from the chimney towards the heat generators
    for (int u = s; u >= 0; --u) {
        const int j = 2 * n + u;
        CVerb& v = *VerbListe[j];
        CNavigate::Insert(Navigator, std::make_unique<CNavRohrNeu>(j + 1, &v));
        if (u == 1 && A.Waermetauscher.m_sW == 1)
            CNavigate::Insert(Navigator, std::make_unique<CNavWTauscher>(&WTauscher));
        if (u == 0) {
            if (A.Waermetauscher.m_sW == 1)
                CModul::AddModul(RootModul, &WTauscher);
            if (A.Hosenstueck.m_sW == 1) {
                auto hose = std::make_unique<CNavHoseNeu>(&HosenSt);
                CModul::AddModul(RootModul, &HosenSt);
                CNavigate::Insert(Navigator, std::move(hose));
            }
        }
        CModul::AddModul(RootModul, &v);
        nebenluft(u, &v);
        if (u == 0 && n != 0)
            v.m_bEintritt = 1;
    }

    // 12: heat generators with their own and collector pieces
    int nKnoten = 1;
    int m = 0;
    for (int l = 0; l <= n; ++l) {
        if (l > 0) {
            if (l == n) {
                CNavigate::Insert(Navigator, std::make_unique<CNavRohrNeu>(NK_SAMMLER, nKnoten, nullptr));
            } else {
                CVerb& sammler = *VerbListe[m];
                CNavigate::Insert(Navigator, std::make_unique<CNavRohrNeu>(NK_SAMMLER, nKnoten, &sammler));
                CModul::AddModul(RootModul, &sammler);
                sammler.m_bEintritt = 1;
                ++m;
                ++nKnoten;
            }
        }
        if (n != 0) {
            CVerb& eigenes = *VerbListe[m];
            CNavigate::Insert(Navigator, std::make_unique<CNavRohrNeu>(nKnoten, &eigenes));
            CModul::AddModul(RootModul, &eigenes);
        }
        ++nKnoten;
        ++m;
        CNavigate::Insert(Navigator, std::make_unique<CNavWrzNeu>(l + 1, WaermeListe[l].get()));
        CModul::AddModul(RootModul, WaermeListe[l].get());
    }

    // 13-14
    SammleModuleUndBinde();
    if (!SchornListe.empty())
        A.Grunddaten.ApplyVorgaben(SchornListe[0]->m_nArt);

    // 15: the top piece
    for (auto& sc : SchornListe)
        sc->m_bAufsatz = 0;
    if (A.Aufsatz.m_sW != 0 && !SchornListe.empty()) {
        CSchorn& oben = *SchornListe.back();
        oben.m_bAufsatz = 1;
        oben.m_nHersteller = brn::AppIni().GetInt("Global", "HerstellerSysA", 0);
        SetzeAufsatzZone(oben.m_cwdAnteilFrei, 100.0);
        SetzeAufsatzZone(oben.m_cwdLaengeFrei, 0.0);
        SetzeAufsatzZone(oben.m_cwdAnteilKalt, 0.0);
        SetzeAufsatzZone(oben.m_cwdLaengeKalt, 0.0);
        SetzeAufsatzZone(oben.m_cwdAnteilWarm, 0.0);
        SetzeAufsatzZone(oben.m_cwdLaengeWarm, 0.0);
    }
    // The open zones once the sections are numbered and the top piece is known: which one leaves
    // the building through the roof follows from both.
    for (auto& sc : SchornListe)
        if (!sc->m_bAufsatz) sc->ErneuereVorschlagFrei(false);

    // 16: the junction nodes leave the links; the objects stay in the junction array
    RemoveAbzweige(RootModul);
    MerkeBelegungGebaut(false);

    // 17-18: the breeches split and its resistance row
    if (KopieAktiv != 0)
        return;
    if (A.Hosenstueck.m_sW == 1)
        EditHosenstueckLage(true, false, true);
    else if (A.Hosenstueck.m_sW == 2 && A.HoseNachTeil1.m_sW == 0)
        EditHosenstueckLage(true, true, true);
    if (A.Hosenstueck.m_sW == 1) {
        if (!VerbListe.empty())
            VerbListe[0]->m_Zeta.SetHosenstueck();
    } else if (A.Hosenstueck.m_sW == 2) {
        if (!SchornListe.empty())
            SchornListe[0]->m_Zeta.SetHosenstueck();
    } else {
        if (!VerbListe.empty())
            VerbListe[0]->m_Zeta.DeleteHosenstueck();
        if (!SchornListe.empty())
            SchornListe[0]->m_Zeta.DeleteHosenstueck();
    }
}

void CBrantelDoc::SammleModuleUndBinde()
{
    ModulListe.clear();
    RootModul->CollectModule(ModulListe);
    ModulPos = 0;
    HosenSt.pAufbau = &Aufbau;
    SKopf.pAufbau = &Aufbau;
    SKopf.pAufRaum = &AufRaum;
    SKopf.SetDokument(this);
}

void CBrantelDoc::SetVerbArt(int nIndex, bool bVerbLas)
{
    CVerb& v = *VerbListe[nIndex];
    if (bVerbLas) {
        v.m_nArt = CRohr::ART_LAS;
        v.CreateVerbLuft(&Aufbau);
        return;
    }
    const bool bLeitung = Aufbau.IsAnordnung(0x1000) || Aufbau.IsAnordnung(0x3000);
    if (v.m_nArt != CRohr::ART_LAS && bLeitung)
        v.CreateVerbLuft(&Aufbau);
    if (v.m_nArt == CRohr::ART_LAS) {
        v.m_nArt = CRohr::ART_OHNE_SCHACHT;
        if (v.m_nStatus != CISCBase::STATUS_UNGEPRUEFT)
            v.m_nStatus = 3;
    }
    if (!bLeitung)
        v.m_pVerbLuft.reset();  // as for the chimney: nothing of a line taken out stays
}
