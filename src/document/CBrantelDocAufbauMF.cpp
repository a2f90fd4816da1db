// The element chain of a multiple-occupancy system. Every rebuild makes the elements anew; an
// element keeps its data only through its identity: a chimney section by its number, a connecting
// piece and a heat generator by floor and position, an installation room by its heat generator's
// floor and position (a heat generator new to a room by the room's number).
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/CBrantelDoc.h"
#include "document/ElementArray.h"
#include "document/WaermeVorbelegung.h"
#include "elements/sections/RohrDach.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr int kMeldungSchornsteinHoeher = 10996;

// Cells beyond the occupancy table (a section numbered above BelegMax, a position beyond the
// 2 * BelegFst columns of a floor) have no group: they get group 0.
int Gruppe(const CAufBauE::Matrix& m, int r, int c)
{
    return m.Wert(r, c);
}

int AnzFst(const CAufBauE& A, int r)
{
    return r >= 0 && r < static_cast<int>(A.AnzFst.size()) ? A.AnzFst[static_cast<std::size_t>(r)].m_sW : 0;
}

int VerbArt(const CAufBauE& A, int r)
{
    return r >= 0 && r < static_cast<int>(A.VerbArt.size()) ? A.VerbArt[static_cast<std::size_t>(r)].m_sW : 0;
}

void SetzeVorschlag(CWDouble& w, double dWert)
{
    w.m_dW = dWert;
    w.m_nStatus = WS_VORSCHLAG;
}

// Column and section of each connecting piece of floor r, in the order in which the builder numbers
// them (BaueEtageMF): entry i holds Position Q - i. A number the collector piece skips with a start
// index other than 0 is (-1, -1).
std::vector<std::pair<int, int>> VerbStellen(const CAufBauE& A, int r, int S)
{
    std::vector<std::pair<int, int>> stellen;
    const int p = AnzFst(A, r);
    const bool bSammler = VerbArt(A, r) == 1 && p > 1;
    int j = 2 * p - 1 + (bSammler ? 1 : 0) - 1;
    for (int L = p; L >= 1; --L) {
        for (int x = S; x < Gruppe(A.AbschnitteVerb, r, j); ++x) stellen.emplace_back(j, x);
        --j;
        if (L > 1 || bSammler) {
            stellen.emplace_back(j, 0);
            if (S != 0) stellen.emplace_back(-1, -1);
            for (int x = S + 1; x < Gruppe(A.AbschnitteVerb, r, j); ++x) stellen.emplace_back(j, x);
            --j;
        }
    }
    return stellen;
}

template <class T>
T* FindeAlt(const std::vector<std::unique_ptr<T>>& alte, int nBelegung, int nPosition)
{
    for (const auto& e : alte)
        if (e->m_nBelegung == nBelegung && e->m_nPosition == nPosition)
            return e.get();
    return nullptr;
}

// Takes an old element over by kopiere(). In a copy of a document (bWeitergeben) the copy replaces
// every element's case records with the source's right after the build: the old element hands its
// records on as they are, to be rebuilt in their storage, instead of having them copied.
template <class F>
void Uebernimm(CRechnenListe& altA, CRechnenListe& altB, CRechnenListe& neuA, CRechnenListe& neuB, bool bWeitergeben,
               F kopiere)
{
    if (!bWeitergeben) {
        kopiere();
        return;
    }
    CRechnenListe a, b;
    a.swap(altA);
    b.swap(altB);
    kopiere();
    neuA.swap(a);
    neuB.swap(b);
}

}  // namespace

void CBrantelDoc::InitSchornMF(int nIndex)
{
    CSchorn& s = *SchornListe[static_cast<std::size_t>(nIndex)];
    s.m_pAufbau = &Aufbau;
    s.m_AbluftVentil.pAufbau = &Aufbau;  // the valves mix with the base data's air
    s.SetDokument(this);
    s.m_bEintritt = 0;
    s.m_bAufsatz = 0;
}

void CBrantelDoc::NeuesVerbMF(int nIndex, int r, int& nPosition)
{
    ResizeVerb(nIndex + 1);
    CVerb& v = *VerbListe[static_cast<std::size_t>(nIndex)];
    v.m_pAufbau = &Aufbau;
    v.SetDokument(this);
    v.m_bEintritt = 0;
    v.m_nBelegung = r + 1;
    v.m_nPosition = nPosition--;
    v.m_nGruppe = Gruppe(Aufbau.GruppeVerb, r, v.m_nPosition - 1);
}

void CBrantelDoc::UebernehmeSchorn(CSchorn& neu, const CSchornListe& alte)
{
    for (const auto& a : alte) {
        if (a->m_nBelegung != neu.m_nBelegung)
            continue;
        const int nGruppe = neu.m_nGruppe;
        Uebernimm(a->m_aRechnenTemp, a->m_aRechnenDruck, neu.m_aRechnenTemp, neu.m_aRechnenDruck, KopieAktiv != 0,
                  [&] { neu = *a; });
        neu.m_nGruppe = nGruppe;
        return;
    }
}

void CBrantelDoc::UebernehmeVerb(CVerb& neu, const std::vector<std::unique_ptr<CVerb>>& alte)
{
    if (CVerb* a = FindeAlt(alte, neu.m_nBelegung, neu.m_nPosition)) {
        const int nGruppe = neu.m_nGruppe;
        Uebernimm(a->m_aRechnenTemp, a->m_aRechnenDruck, neu.m_aRechnenTemp, neu.m_aRechnenDruck, KopieAktiv != 0,
                  [&] { neu = *a; });
        neu.m_nGruppe = nGruppe;
        neu.m_bEintritt = 0;
    }
}

void CBrantelDoc::UebernehmeWaerme(CWaerme& neu, const CWaermeListe& alte)
{
    if (CWaerme* a = FindeAlt(alte, neu.m_nBelegung, neu.m_nPosition)) {
        const int nGruppe = neu.m_nGruppe;
        Uebernimm(a->TempRechnen, a->DruckRechnen, neu.TempRechnen, neu.DruckRechnen, KopieAktiv != 0,
                  [&] { neu.Copy(*a); });
        neu.m_nGruppe = nGruppe;
    }
}

void CBrantelDoc::UebernehmeAufRaumMF(CAufRaum_MF& neu, const std::vector<std::unique_ptr<CAufRaum_MF>>& alte)
{
    // The room of the same heat generator first: a room that joins or leaves a group keeps what was
    // entered for it (the layout's take-over has agreed a new group's input). A heat generator new
    // to a room takes that room's data.
    const CAufRaum_MF* pAlt = nullptr;
    for (const auto& a : alte)
        if (a->Belegung == neu.Belegung && a->Position == neu.Position) {
            pAlt = a.get();
            break;
        }
    for (const auto& a : alte)
        if (!pAlt && a->RaumNr == neu.RaumNr) pAlt = a.get();
    if (!pAlt)
        return;
    neu.Art.Copy(pAlt->Art);
    neu.Exponent.Copy(pAlt->Exponent);
    neu.FoerderdruckZuluft.Copy(pAlt->FoerderdruckZuluft);
    neu.m_nStatus = pAlt->m_nStatus;
}

void CBrantelDoc::EinRaumAus(const CAufRaum_MF& quelle)
{
    AufRaum.Art.m_sW = quelle.Art.m_sW;
    AufRaum.Art.m_nStatus = quelle.Art.m_nStatus;
    AufRaum.FoerderdruckZuluft.m_dW = quelle.FoerderdruckZuluft.m_dW;
    AufRaum.FoerderdruckZuluft.m_nStatus = quelle.FoerderdruckZuluft.m_nStatus;
}

void CBrantelDoc::CreateAufbauMF()
{
    CAufBauE& A = Aufbau;

    // 1: the old elements wait in these lists for their namesakes
    CWaermeListe alteWaerme = std::move(WaermeListe);
    std::vector<std::unique_ptr<CVerb>> alteVerb = std::move(VerbListe);
    CSchornListe alteSchorn = std::move(SchornListe);
    std::vector<std::unique_ptr<CAufRaum_MF>> alteRaeume = std::move(AufRaumListe);
    WaermeListe.clear();
    VerbListe.clear();
    SchornListe.clear();
    AufRaumListe.clear();

    // 2-3: an empty chain; the junctions are made anew
    const bool bVerbLas = A.IsAnordnung(0x10000);
    bool bLasBisher = A.IsAnordnung(0x30);
    CNavigate::DeleteAll(Navigator);
    LoeseKette();
    AbzweigListe.clear();
    ModulListe.clear();

    // The table grows to the floors and heat generators asked for (up to its limit); a floor
    // beyond its rows is not built, and the layout's check refuses it.
    int nFstMax = 0;
    for (int r = 0; r < std::min<int>(A.Belegungen.m_sW, static_cast<int>(A.AnzFst.size())); ++r)
        nFstMax = std::max(nFstMax, AnzFst(A, r));
    A.Vergroessere(std::min<int>(A.Belegungen.m_sW, CAufBauE::kBelegGrenze), std::min(nFstMax, CAufBauE::kBelegGrenze));
    FolgeBelegungstabelle();

    // 4: t sections above the top floor, the top piece among them
    const int B = std::min<int>(A.Belegungen.m_sW, A.GetBelegMax());
    int t = A.AbsSchorn.m_sW;
    if (A.Aufsatz.m_sW != 0) {
        ++t;
        SKopf.cwsDaemmArt.m_sW = 0;
    }

    // 5: the occupancy picture is drawn from the layout; the schematic holds the head only
    if (brn::AppIni().GetInt("Global", "NavigateNeu", 0) != 0)
        CNavigate::Insert(Navigator, std::make_unique<CNavKopfNeu>(&SKopf));
    else
        CNavigate::Insert(Navigator, std::make_unique<CNavKopf>(&SKopf));
    Navigator->m_bMehrfach = 1;
    Navigator->m_pBelegung = &A.AnzFst;
    brn::ProgramState().m_nAbsSchornMF = t;

    // 6: the head is the root
    RootModul = &SKopf;
    WTauscher.SetAufbau(&A);

    // 7: the sections above the top floor, top first
    auto bereiteSchorn = [&](int i) {
        InitSchornMF(i);
        SetSchornArt(bLasBisher, i);
    };
    ResizeSchorn(t + 1);
    int N = B + t;
    for (int i = 0; i < t; ++i) {
        CSchorn& s = *SchornListe[static_cast<std::size_t>(i)];
        s.m_nBelegung = N--;
        s.m_nGruppe = Gruppe(A.GruppeSchorn, s.m_nBelegung - 1, 0);
        UebernehmeSchorn(s, alteSchorn);
        bereiteSchorn(i);
        s.m_bUeberStroem = 0;
        s.m_pUeberStroem.reset();
        CModul::AddModul(RootModul, &s);
    }

    // 8: room for a section per floor and the air-transfer section
    const bool bUeberStroem = A.Ueberstroemoeffnung.m_sW != 0;
    ResizeSchorn(B + t + (bUeberStroem ? 1 : 0));

    // 9: one section and one junction per occupied floor, from the top floor down
    CModul* a = RootModul;
    int nIndex = t;
    for (int r = B - 1; r >= (bUeberStroem ? -1 : 0); --r) {
        if (r >= 0 && AnzFst(A, r) == 0)
            continue;
        CSchorn& s = *SchornListe[static_cast<std::size_t>(nIndex)];
        s.m_nBelegung = N--;
        UebernehmeSchorn(s, alteSchorn);
        bereiteSchorn(nIndex);
        // Only the section below the lowest floor carries the air-transfer opening, whatever the
        // old section of that number had.
        if (r < 0) {
            s.m_bUeberStroem = 1;
            if (!s.m_pUeberStroem)
                s.m_pUeberStroem = std::make_unique<CUeberStroem>();
            s.m_pUeberStroem->SetDokument(this);
        } else {
            s.m_bUeberStroem = 0;
            s.m_pUeberStroem.reset();
        }
        CModul::AddModul(a, &s);
        ++nIndex;
        if (r < 0)
            break;
        s.m_bEintritt = 1;
        s.m_nGruppe = Gruppe(A.GruppeSchorn, s.m_nBelegung - 1, 0);

        AbzweigListe.push_back(std::make_unique<CAbzweige>());
        CAbzweige* J = AbzweigListe.back().get();
        J->SetDokument(this);  // a junction mixes and closes its section only in multiple occupancy
        CModul::AddModul(a, J);
        a = J;
        CModul* f = BaueEtageMF(r, J, bVerbLas, alteVerb, alteWaerme, alteRaeume);
        if (f != J)
            J->SetZweig(f);
        // A floor whose branch starts at J itself may leave J open (start index not 0, or no pieces
        // in an unchecked layout); the next floor must join J's continuation, not its branch.
        J->m_bZweigZu = 1;
    }

    // 10: module list and the head's pointers
    SammleModuleUndBinde();

    // 11: sections left over by skipped floors go
    if (!SchornListe.empty()) {
        A.Grunddaten.ApplyVorgaben(SchornListe[0]->m_nArt);
        ResizeVerb(static_cast<int>(VerbListe.size()));
        ResizeWaerme(static_cast<int>(WaermeListe.size()));
        ResizeSchorn(nIndex);
        AktWaerme = std::max(0, static_cast<int>(WaermeListe.size()) - 1);
        AktVerb = std::max(0, static_cast<int>(VerbListe.size()) - 1);
        AktSchorn = std::max(0, static_cast<int>(SchornListe.size()) - 1);
    }

    // 12: one room for all when every heat generator names the same room
    const int bVorher = EinRaumFuerAlle;
    bool bAlleGleich = true;
    for (const auto& raum : AufRaumListe)
        if (raum->RaumNr != AufRaumListe.front()->RaumNr)
            bAlleGleich = false;
    EinRaumFuerAlle = bAlleGleich ? 1 : 0;
    for (auto& raum : AufRaumListe)
        raum->GemeinsamerRaum = EinRaumFuerAlle;
    if (EinRaumFuerAlle != 0 && bVorher == 0) {
        AufRaum.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
        // The grouping's take-over names the record whose data the room keeps (EinRaumAus).
        if (!AufRaumListe.empty()) EinRaumAus(*AufRaumListe.front());
    } else if (EinRaumFuerAlle == 0 && bVorher != 0) {
        // Each room keeps what the room of all held: its kind and draught, entered or proposed,
        // and the exponent of that kind. A record holds no combustion-air line: with one, the
        // rooms start as boiler rooms with the proposal and wait to be reviewed.
        const bool bLeitung = AufRaum.Art.m_sW == CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG;
        for (auto& raum : AufRaumListe) {
            if (bLeitung) {
                raum->Art.m_sW = CAufRaum_MF::ART_HEIZRAUM;
                SetzeVorschlag(raum->FoerderdruckZuluft, CAufRaum_MF::kDruckHeizraum_Pa);
                raum->m_nStatus = 3;
            } else {
                raum->Art.m_sW = AufRaum.Art.m_sW;
                raum->FoerderdruckZuluft.m_dW = AufRaum.FoerderdruckZuluft.m_dW;
                raum->FoerderdruckZuluft.m_nStatus = AufRaum.FoerderdruckZuluft.m_nStatus;
                raum->m_nStatus = AufRaum.m_nStatus;
            }
            raum->Exponent.m_dW = CAufRaum_MF::ExponentDerArt(raum->Art.m_sW);
        }
    }
    // Each heat generator names the room built for it now (a new one none yet, a kept one its old
    // group's), as the reading of the file assigns them.
    AssignAufRaeumeMF();

    // 13: the top piece is section 0; the old elements go with the lists
    for (auto& s : SchornListe)
        s->m_bAufsatz = 0;
    if (A.Aufsatz.m_sW != 0 && !SchornListe.empty()) {
        CSchorn& oben = *SchornListe.front();
        oben.m_bAufsatz = 1;
        oben.m_nHersteller = brn::AppIni().GetInt("Global", "HerstellerSysA", 0);
        oben.m_nArt = CRohr::ART_OHNE_SCHACHT;
        SetzeVorschlag(oben.m_cwdAnteilFrei, 100.0);
        SetzeVorschlag(oben.m_cwdLaengeFrei, 0.0);
        SetzeVorschlag(oben.m_cwdAnteilKalt, 0.0);
        SetzeVorschlag(oben.m_cwdLaengeKalt, 0.0);
    }
    // A new roof section starts at none in the open, which no chimney has.
    for (auto& s : SchornListe) brn::dach::SchlageDachanteilVor(*s);
    MerkeBelegungGebaut(true);
}

void CBrantelDoc::MerkeBelegungGebaut(bool bMehrfach)
{
    m_belegungGebaut.bGebaut = true;
    m_belegungGebaut.bMehrfach = bMehrfach;
    m_belegungGebaut.nBelegungen = static_cast<short>(Aufbau.Belegungen.m_sW);
    m_belegungGebaut.anzFst.clear();
    for (const CWShort& w : Aufbau.AnzFst) m_belegungGebaut.anzFst.push_back(static_cast<short>(w.m_sW));
}

void CBrantelDoc::BelegungWieGebaut()
{
    if (!m_belegungGebaut.bMehrfach) return;
    Aufbau.Belegungen.m_sW = m_belegungGebaut.nBelegungen;
    for (std::size_t r = 0; r < Aufbau.AnzFst.size(); ++r)
        Aufbau.AnzFst[r].m_sW = r < m_belegungGebaut.anzFst.size() ? m_belegungGebaut.anzFst[r] : 0;
}

CModul* CBrantelDoc::BaueEtageMF(int r, CAbzweige* J, bool bVerbLas, const std::vector<std::unique_ptr<CVerb>>& alteVerb,
                                 const CWaermeListe& alteWaerme,
                                 const std::vector<std::unique_ptr<CAufRaum_MF>>& alteRaeume)
{
    const CAufBauE& A = Aufbau;
    const int p = AnzFst(A, r);
    const bool bSammler = VerbArt(A, r) == 1 && p > 1;
    const int k = 2 * p - 1 + (bSammler ? 1 : 0);
    int P = k;
    for (int j = 0; j < k; ++j)
        P += std::max(0, Gruppe(A.AbschnitteVerb, r, j) - 1);
    const int S = StartIndex;
    int j = k - 1;

    CModul* f = nullptr;  // first piece of the floor: the junction's side branch
    CModul* b = nullptr;  // where the floor's next element is linked
    CVerb* pLetztes = nullptr;
    auto neuesVerb = [&]() -> CVerb& {
        const int nIndex = static_cast<int>(VerbListe.size());
        NeuesVerbMF(nIndex, r, P);
        CVerb& v = *VerbListe.back();
        UebernehmeVerb(v, alteVerb);
        SetVerbArt(nIndex, bVerbLas);
        // A piece not yet entered has a wall to be checked and calculated with, as its page offers it.
        if (v.m_nStatus == CISCBase::STATUS_UNGEPRUEFT) v.SchlageNeueWandVor();
        return v;
    };
    auto verbinde = [&](CModul* e) {
        if (!f)
            f = b = e;
        else
            CModul::AddModul(b, e);
    };
    auto neueAbzweigung = [&] {
        AbzweigListe.push_back(std::make_unique<CAbzweige>());
        AbzweigListe.back()->SetDokument(this);
        CModul::AddModul(b, AbzweigListe.back().get());
        b = AbzweigListe.back().get();
    };

    for (int L = p; L >= 1; --L) {
        // 1-3: the piece of this heat generator's column
        for (int x = S; x < Gruppe(A.AbschnitteVerb, r, j); ++x) {
            pLetztes = &neuesVerb();
            verbinde(pLetztes);
        }
        if (!f)
            f = b = J;
        --j;

        // 4: where the next heat generator joins, a junction and its collector piece
        if (L > 1 || bSammler) {
            if (S == 0)
                neueAbzweigung();
            const int nIndex = static_cast<int>(VerbListe.size());
            ResizeVerb(nIndex + 1);
            CVerb& v = *VerbListe.back();
            v.m_pAufbau = &Aufbau;
            v.SetDokument(this);
            if (S == 0 && pLetztes)
                pLetztes->m_bEintritt = 1;
            v.m_nBelegung = r + 1;
            v.m_nPosition = P--;
            v.m_nGruppe = Gruppe(A.GruppeVerb, r, v.m_nPosition - 1);
            UebernehmeVerb(v, alteVerb);
            if (S != 0) {
                v.m_bEintritt = 1;
                --P;
            }
            SetVerbArt(nIndex, bVerbLas);
            CModul::AddModul(b, &v);
            pLetztes = &v;
            if (S != 0) {
                b = &v;
                neueAbzweigung();
            }
            for (int x = S + 1; x < Gruppe(A.AbschnitteVerb, r, j); ++x) {
                pLetztes = &neuesVerb();
                CModul::AddModul(b, pLetztes);
            }
            --j;
        }

        // 5: the heat generator with its installation room
        ResizeWaerme(static_cast<int>(WaermeListe.size()) + 1);
        CWaerme& w = *WaermeListe.back();
        w.SetAufbau(&Aufbau);
        w.SetDokument(this);
        w.m_nBelegung = r + 1;
        w.m_nPosition = L;
        w.m_nGruppe = Gruppe(A.GruppeFst, r, L - 1);
        if (A.Ueberdruck.m_sW != 0)
            w.SetPwuFlag(1);
        SetAnzahlAufRaumMF(AufRaumListe, static_cast<int>(WaermeListe.size()), 0, -1);
        CAufRaum_MF& raum = *AufRaumListe.back();
        raum.Belegung = r + 1;
        raum.Position = L;
        raum.RaumNr = Gruppe(A.GruppeRaum, r, L - 1);
        UebernehmeAufRaumMF(raum, alteRaeume);
        UebernehmeWaerme(w, alteWaerme);
        CModul::AddModul(b, &w);
    }
    return f;
}

// ---- Reactions to a changed layout ----

namespace {

void SetzeGruppeNull(CAufBauE::Matrix& m, int r, int c)
{
    if (m.Gueltig(r, c))
        m.Zelle(r, c).m_sW = 0;
}

void UebernehmeWert(CWDouble& ziel, const CWDouble& quelle)
{
    ziel.m_dW = quelle.m_dW;
    ziel.m_nStatus = quelle.m_nStatus;
}
void UebernehmeWert(CWShort& ziel, const CWShort& quelle)
{
    ziel.m_sW = quelle.m_sW;
    ziel.m_nStatus = quelle.m_nStatus;
}
void UebernehmeWert(CWString& ziel, const CWString& quelle)
{
    ziel.m_cs = quelle.m_cs;
    ziel.m_nStatus = quelle.m_nStatus;
}
void UebernehmeWert(SCHICHT& ziel, const SCHICHT& quelle)
{
    ziel = quelle;  // a layer's copy leaves its bindings
}
void UebernehmeWert(int& ziel, const int& quelle)
{
    ziel = quelle;
}

template <class T>
void PruefeErneut(std::vector<std::unique_ptr<T>>& liste)
{
    for (auto& e : liste)
        if (e->m_nStatus == CISCBase::STATUS_GUELTIG)
            e->m_nStatus = 3;
}

// The open, cold and warm stretches of two sections that become one, kept as lengths of the
// longer section.
void FuegeZonenAn(CRohr& bleibt, const CRohr& geht)
{
    struct Zone {
        CWDouble CRohr::*anteil;
        CWDouble CRohr::*laenge;
    };
    const Zone zonen[] = {{&CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei},
                          {&CRohr::m_cwdAnteilKalt, &CRohr::m_cwdLaengeKalt},
                          {&CRohr::m_cwdAnteilWarm, &CRohr::m_cwdLaengeWarm}};
    auto laenge = [](const CRohr& s, const Zone& z) {
        return s.m_bMantelLaenge != 0 ? (s.*z.laenge).m_dW : (s.*z.anteil).m_dW * s.m_cwdL.m_dW / 100.0;
    };
    const double L = bleibt.m_cwdL.m_dW + geht.m_cwdL.m_dW;
    double neu[3];
    for (std::size_t i = 0; i < 3; ++i) neu[i] = laenge(bleibt, zonen[i]) + laenge(geht, zonen[i]);
    for (std::size_t i = 0; i < 3; ++i) {
        CWDouble& a = bleibt.*zonen[i].anteil;
        CWDouble& l = bleibt.*zonen[i].laenge;
        l.m_dW = neu[i];
        a.m_dW = L > 0.0 ? neu[i] * 100.0 / L : 0.0;
        if (neu[i] > 0.0) {
            a.m_nStatus = WS_EINGABE;
            l.m_nStatus = WS_EINGABE;
        }
    }
}

template <class T, class Bedingung>
int Loesche(std::vector<std::unique_ptr<T>>& liste, Bedingung weg)
{
    const auto n = liste.size();
    std::erase_if(liste, [&](const std::unique_ptr<T>& e) { return weg(*e); });
    return static_cast<int>(n - liste.size());
}

// Moves the elements that go from the list into ziel, where they are kept unchanged; answers how
// many.
template <class T, class Bedingung>
int NimmHeraus(std::vector<std::unique_ptr<T>>& liste, Bedingung weg, std::vector<std::shared_ptr<const T>>& ziel)
{
    const auto n = liste.size();
    for (auto& e : liste)
        if (weg(*e)) ziel.push_back(std::shared_ptr<const T>(std::move(e)));
    std::erase(liste, nullptr);
    return static_cast<int>(n - liste.size());
}

// The section that took a dropped floor's stretch, changed by the planner since, gives the stretch
// back: a number he left as the join made it is the one from before the join; a length or height
// he changed keeps his change, less what the join added. The zones of the stretch go with it. A
// section he made shorter than what it took keeps what he gave. A zone he typed for the longer
// section keeps his number; answers whether one did.
bool GibStreckeZurueck(CRohr& jetzt, const CRohr& vorher, const CRohr& nachher)
{
    const auto gleich = [](const CWDouble& a, const CWDouble& b) {
        return a.m_dW == b.m_dW && a.m_nStatus == b.m_nStatus;
    };
    const double L = jetzt.m_cwdL.m_dW - (nachher.m_cwdL.m_dW - vorher.m_cwdL.m_dW);
    const double H = jetzt.m_cwdH.m_dW - (nachher.m_cwdH.m_dW - vorher.m_cwdH.m_dW);
    if (L <= 0.0 || H < 0.0)
        return false;
    struct Zone {
        CWDouble CRohr::*anteil;
        CWDouble CRohr::*laenge;
    };
    const Zone zonen[] = {{&CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei},
                          {&CRohr::m_cwdAnteilKalt, &CRohr::m_cwdLaengeKalt},
                          {&CRohr::m_cwdAnteilWarm, &CRohr::m_cwdLaengeWarm},
                          {&CRohr::m_cwdAnteilRaum, &CRohr::m_cwdLaengeRaum}};
    bool bZonenWieGefuegt = gleich(jetzt.m_cwdL, nachher.m_cwdL);
    for (const Zone& z : zonen)
        bZonenWieGefuegt = bZonenWieGefuegt && gleich(jetzt.*z.anteil, nachher.*z.anteil) &&
                           gleich(jetzt.*z.laenge, nachher.*z.laenge);
    const auto laenge = [](const CRohr& s, const Zone& z) {
        return s.m_bMantelLaenge != 0 ? (s.*z.laenge).m_dW : (s.*z.anteil).m_dW * s.m_cwdL.m_dW / 100.0;
    };
    double neu[std::size(zonen)];
    for (std::size_t i = 0; i < std::size(zonen); ++i)
        neu[i] = std::max(0.0, laenge(jetzt, zonen[i]) - (laenge(nachher, zonen[i]) - laenge(vorher, zonen[i])));
    // The zones the planner typed since the join, as he left them.
    const auto getippt = [&](const CWDouble& w, const CWDouble& n) { return w.m_nStatus == WS_EINGABE && !gleich(w, n); };
    bool seine[std::size(zonen)];
    for (std::size_t i = 0; i < std::size(zonen); ++i)
        seine[i] = getippt(jetzt.*zonen[i].anteil, nachher.*zonen[i].anteil) ||
                   getippt(jetzt.*zonen[i].laenge, nachher.*zonen[i].laenge);

    // Every entered number the planner left as the join made it is the one from before the join.
    for (auto w : CRohr::EingabeWerte())
        if (gleich(jetzt.*w, nachher.*w)) {
            (jetzt.*w).m_dW = (vorher.*w).m_dW;
            (jetzt.*w).m_nStatus = (vorher.*w).m_nStatus;
        }
    if (jetzt.m_Zeta.GleicheEingabe(nachher.m_Zeta)) jetzt.m_Zeta = vorher.m_Zeta;
    if (!gleich(jetzt.m_cwdL, vorher.m_cwdL)) jetzt.m_cwdL.m_dW = L;
    if (!gleich(jetzt.m_cwdH, vorher.m_cwdH)) jetzt.m_cwdH.m_dW = H;
    if (bZonenWieGefuegt)
        return false;
    // The planner changed the zones or the length: the zones keep his split, less the stretch. A
    // zone he typed keeps the number he typed, in the form his page shows.
    bool bGetippt = false;
    for (std::size_t i = 0; i < std::size(zonen); ++i) {
        CWDouble& a = jetzt.*zonen[i].anteil;
        CWDouble& l = jetzt.*zonen[i].laenge;
        if (seine[i]) {
            if (jetzt.m_bMantelLaenge != 0)
                a.m_dW = l.m_dW * 100.0 / L;
            else
                l.m_dW = a.m_dW * L / 100.0;
            bGetippt = true;
            continue;
        }
        l.m_dW = neu[i];
        a.m_dW = neu[i] * 100.0 / L;
    }
    if (jetzt.GetDokument()) jetzt.VerteileZonen();
    return bGetippt;
}

// The length, height and zones the join of a dropped floor's section made are the program's: they
// are shown as proposals, and a file keeps that they are.
void MarkiereStreckung(CRohr& gestreckt, const CRohr& vorher)
{
    for (CWDouble CRohr::*w : {&CRohr::m_cwdL, &CRohr::m_cwdH, &CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei,
                               &CRohr::m_cwdAnteilKalt, &CRohr::m_cwdLaengeKalt, &CRohr::m_cwdAnteilWarm,
                               &CRohr::m_cwdLaengeWarm, &CRohr::m_cwdAnteilRaum, &CRohr::m_cwdLaengeRaum})
        if ((gestreckt.*w).m_dW != (vorher.*w).m_dW) (gestreckt.*w).m_nStatus = WS_VORSCHLAG;
}

std::unique_ptr<CSchorn> KopieVon(const CSchorn& s)
{
    auto k = std::make_unique<CSchorn>();
    *k = s;
    return k;
}

// A new piece or section starts as its neighbour: the neighbour's numbers as proposals, its place
// and inlet its own, and its page still to be looked at.
void WieNachbar(CRohr& neu, const CRohr& nachbar)
{
    CRohr::Ort ort = neu.NimmOrt();
    neu.Kopiere(nachbar, CRohr::KOPIERE_ALLES);
    neu.GibOrt(std::move(ort));
    neu.NachbarAlsVorschlag(nachbar);
    neu.m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
}

// The floors the rebuild made new (no heat generator of theirs stood before it, no section of
// their number) start as the floor below them. True when floors added on top took their stretch
// from the top floor's section. nHoeher: how much higher the chimney got, where that section
// could not hold the storeys added (0 otherwise).
bool SchlageNeueEtagenVor(CBrantelDoc& doc, int nAltB, const std::vector<int>& etagenVorher,
                          const std::vector<int>& schornVorher, double& dHoeher)
{
    dHoeher = 0.0;
    const auto war = [](const std::vector<int>& v, int n) { return std::find(v.begin(), v.end(), n) != v.end(); };
    const auto finde = [](const auto& liste, int nBelegung, int nPosition) {
        for (const auto& e : liste)
            if (e->m_nBelegung == nBelegung && (nPosition < 0 || e->m_nPosition == nPosition)) return e.get();
        return static_cast<decltype(liste.front().get())>(nullptr);
    };
    // A neighbour never entered has nothing to give, unless it got its own neighbour's here.
    std::vector<const CISCBase*> gefuellt;
    const auto hatDaten = [&gefuellt](const CISCBase& e) {
        return e.m_nStatus != CISCBase::STATUS_UNGEPRUEFT ||
               std::find(gefuellt.begin(), gefuellt.end(), &e) != gefuellt.end();
    };
    const int B = std::min<int>(doc.Aufbau.Belegungen.m_sW, doc.Aufbau.GetBelegMax());
    const auto geschoss = [&doc](int n) -> CSchorn* {
        for (auto& s : doc.SchornListe)
            if (s->m_nBelegung == n && s->m_bUeberStroem == 0 && s->m_bAufsatz == 0) return s.get();
        return nullptr;
    };

    // Floors added on top enter at the building's storey height, the stretch of the floor below
    // the old top one: each takes a storey of the top floor's section, which holds the chimney up
    // to the outlet or to the sections above the floors, and the top new one what is left of it,
    // with the zones where they lie. The building gives no more height. Where that section cannot
    // hold them, the building grows by storeys, and the planner is told: the top floor's section
    // keeps a storey and the top new one the rest; the others are storeys as the one below.
    bool bGeteilt = false;
    CSchorn* T = geschoss(nAltB);
    const CSchorn* pStock = nAltB >= 2 ? geschoss(nAltB - 1) : nullptr;
    std::vector<CSchorn*> neueOben;
    for (int b = nAltB + 1; b <= B && !war(schornVorher, b); ++b)
        if (CSchorn* s = geschoss(b)) neueOben.push_back(s);
    const double hStock = pStock ? pStock->m_cwdL.m_dW : 0.0;
    const bool bStockwerke = T && pStock && hStock > 0.0 && nAltB + static_cast<int>(neueOben.size()) == B &&
                             !neueOben.empty() && hatDaten(*T) &&
                             std::all_of(neueOben.begin(), neueOben.end(), [&](const CSchorn* s) {
                                 return s->m_nArt == T->m_nArt && s->m_nStatus == CISCBase::STATUS_UNGEPRUEFT;
                             });
    if (bStockwerke) {
        double dHoeheVorher = 0.0;
        for (const auto& s : doc.SchornListe) dHoeheVorher += s->m_cwdH.m_dW;
        // A storey's zones are those of the storey below it; its inlet is one junction (a second
        // one came with the inlet of a section it joined).
        const auto stockwerk = [pStock](CSchorn& s) {
            for (CWDouble CRohr::*w : {&CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei, &CRohr::m_cwdAnteilKalt,
                                       &CRohr::m_cwdLaengeKalt, &CRohr::m_cwdAnteilWarm, &CRohr::m_cwdLaengeWarm,
                                       &CRohr::m_cwdAnteilRaum, &CRohr::m_cwdLaengeRaum})
                SetzeVorschlag(s.*w, (pStock->*w).m_dW);
            bool bErster = true;
            for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) {
                if (s.m_Zeta.m_aZeta[i].nTyp != ZT_ABZWEIG) continue;
                if (!bErster) s.m_Zeta.ClearRow(i);
                bErster = false;
            }
        };
        const double k = static_cast<double>(neueOben.size());
        if (T->m_cwdL.m_dW - k * hStock > 0.0) {
            CSchorn* unten = T;
            for (CSchorn* s : neueOben) {
                if (!unten->TeileStreckeBei(*s, hStock)) break;
                stockwerk(*unten);
                gefuellt.push_back(s);
                unten = s;
            }
        } else {
            CSchorn* pOben = neueOben.back();
            const bool bRest = T->m_cwdL.m_dW > hStock && T->TeileStreckeBei(*pOben, hStock);
            if (bRest) stockwerk(*T);
            for (CSchorn* s : neueOben) {
                if (bRest && s == pOben) continue;
                WieNachbar(*s, *pStock);
            }
            gefuellt.insert(gefuellt.end(), neueOben.begin(), neueOben.end());
        }
        if (T->m_nStatus == CISCBase::STATUS_GUELTIG) T->m_nStatus = 3;
        double dHoehe = 0.0;
        for (const auto& s : doc.SchornListe) dHoehe += s->m_cwdH.m_dW;
        dHoeher = std::max(0.0, dHoehe - dHoeheVorher);
        bGeteilt = true;
    }

    // A top section whose length the program set holds the stretch of floors taken away: that is
    // given back by storeys, not halved.
    const int nOben = schornVorher.empty() ? 0 : *std::max_element(schornVorher.begin(), schornVorher.end());
    const CSchorn* pOben = finde(doc.SchornListe, nOben, -1);
    const bool bGestreckt = pOben && pOben->m_cwdL.m_nStatus == WS_VORSCHLAG;
    // From the bottom up: a new floor above a new floor starts as that one.
    for (int b = 2; b <= B; ++b) {
        if (!war(schornVorher, b) && !bStockwerke) {
            CSchorn* s = finde(doc.SchornListe, b, -1);
            CSchorn* u = finde(doc.SchornListe, b - 1, -1);
            // A floor added on top, with no storey below to measure by, takes its stretch from the
            // top section's: the building gives no more height, and the roof stays on the top.
            const bool bOben = std::all_of(schornVorher.begin(), schornVorher.end(), [b](int n) { return n < b; });
            if (s && u && s->m_bUeberStroem == 0 && s->m_bAufsatz == 0 && s->m_nArt == u->m_nArt && hatDaten(*u)) {
                if (bOben && !bGestreckt && u->TeileStreckeMit(*s))
                    bGeteilt = true;
                else
                    WieNachbar(*s, *u);
                gefuellt.push_back(s);
            }
        }
        if (war(etagenVorher, b))
            continue;
        for (auto& v : doc.VerbListe) {
            if (v->m_nBelegung != b || (doc.Aufbau.Hosenstueck.m_sW == 1 && v->m_nPosition == 2)) continue;
            const CVerb* u = finde(doc.VerbListe, b - 1, v->m_nPosition);
            if (!u || u->m_nArt != v->m_nArt || !hatDaten(*u)) continue;
            WieNachbar(*v, *u);
            gefuellt.push_back(v.get());
        }
        for (auto& w : doc.WaermeListe) {
            if (w->m_nBelegung != b) continue;
            const CWaerme* u = finde(doc.WaermeListe, b - 1, w->m_nPosition);
            if (!u || !hatDaten(*u)) continue;
            VorbelegeWaerme(*w, *u);
            w->SetAufbau(&doc.Aufbau);
            w->SetDokument(&doc);
            w->m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
            gefuellt.push_back(w.get());
        }
    }
    return bGeteilt;
}

// Sections the count adds above the floors, where nobody gave them a length, take their stretch
// from the section below them, the roof section so far: the chimney keeps the height the building
// gives. Above the top floor's section the new one starts where that floor's storey ends, or where
// the roof's zones (cold and open) begin if lower, and takes what lies above; otherwise the two
// share the stretch below the roof. The roof's proposal goes with the roof.
void TeileStreckeUeberGeschossen(CBrantelDoc& doc, int B, const std::vector<int>& schornVorher)
{
    std::vector<CSchorn*> liste;
    for (auto& s : doc.SchornListe)
        if (s->m_bUeberStroem == 0 && s->m_bAufsatz == 0) liste.push_back(s.get());
    std::stable_sort(liste.begin(), liste.end(),
                     [](const CSchorn* a, const CSchorn* b) { return a->m_nBelegung < b->m_nBelegung; });
    const auto nummer = [&liste](int n) -> const CSchorn* {
        for (const CSchorn* s : liste)
            if (s->m_nBelegung == n) return s;
        return nullptr;
    };
    std::vector<const CSchorn*> gefuellt;
    for (std::size_t i = 1; i < liste.size(); ++i) {
        CSchorn& s = *liste[i];
        CSchorn& u = *liste[i - 1];
        if (s.m_nBelegung <= B || s.m_nStatus != CISCBase::STATUS_UNGEPRUEFT ||
            std::find(schornVorher.begin(), schornVorher.end(), s.m_nBelegung) != schornVorher.end())
            continue;
        if (u.m_nStatus == CISCBase::STATUS_UNGEPRUEFT && std::find(gefuellt.begin(), gefuellt.end(), &u) == gefuellt.end())
            continue;
        const CSchorn* pStock = u.m_nBelegung == B ? nummer(B - 1) : nullptr;
        const double L = u.m_cwdL.m_dW, dUnterDach = u.LaengeUnterDach();
        double dUnten = pStock ? pStock->m_cwdL.m_dW : 0.0;
        if (dUnterDach > 0.0 && dUnterDach < L) dUnten = dUnten > 0.0 ? std::min(dUnten, dUnterDach) : dUnterDach;
        const bool bGeteilt = dUnten > 0.0 && dUnten < L ? u.TeileStreckeBei(s, dUnten) : u.TeileStreckeMit(s);
        if (bGeteilt) gefuellt.push_back(&s);
    }
}

// The chimney had to grow for the floors added on top: the planner is told by how much, and
// what it is now, in the unit the sections' pages show heights in.
void MeldeHoeherenSchornstein(const CBrantelDoc& doc, int nAltB, double dHoeher)
{
    if (doc.SchornListe.empty()) return;
    double dHoehe = 0.0;
    for (const auto& s : doc.SchornListe) dHoehe += s->m_cwdH.m_dW;
    const auto text = [&doc](double d) {
        CWDouble w = doc.SchornListe.front()->m_cwdH;
        w.m_dW = d;
        w.m_nStatus = WS_EINGABE;  // no mark of a proposal in the text
        return w.GetText() + " " + w.GetEinheitText();
    };
    brn::Messages().Show(brn::FormatString(kMeldungSchornsteinHoeher, nAltB, text(dHoeher).c_str(), text(dHoehe).c_str()),
                         brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
}

// The matrices of the occupancy table with a row per floor.
constexpr CAufBauE::Matrix CAufBauE::*kZeilenMatrizen[] = {
    &CAufBauE::GruppeFst,        &CAufBauE::ReserveMatrix,    &CAufBauE::GruppeVerb,    &CAufBauE::GruppeSchorn,
    &CAufBauE::GruppeRaum,       &CAufBauE::AbschnitteVerb,   &CAufBauE::NwAlleVolllast, &CAufBauE::NwAlleTeillast,
    &CAufBauE::NwEinzelVolllast, &CAufBauE::NwEinzelTeillast, &CAufBauE::NwTemperatur,  &CAufBauE::NwUnterdruck};

// Row r of the occupancy table: AnzFst, VerbArt and Abluft, then the row of each matrix.
std::vector<std::vector<short>> ZeileVon(const CAufBauE& A, int r)
{
    const auto wert = [r](const std::vector<CWShort>& v) -> short {
        return r >= 0 && r < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(r)].m_sW : 0;
    };
    std::vector<std::vector<short>> zeile = {{wert(A.AnzFst), wert(A.VerbArt), wert(A.Abluft)}};
    for (auto m : kZeilenMatrizen) {
        std::vector<short> z;
        for (int c = 0; c < (A.*m).Spalten(); ++c) z.push_back(static_cast<short>((A.*m).Wert(r, c)));
        zeile.push_back(std::move(z));
    }
    return zeile;
}

}  // namespace

std::vector<int> CBrantelDoc::ZurueckZeilenMF(CAufBauE& neu) const
{
    const CAufBauE& A = Aufbau;
    std::vector<int> etagen;
    for (const auto& pWeg : m_wegEtagen) {
        const WegEtage& weg = *pWeg;
        const int r = weg.nBelegung - 1;
        if (weg.nBelegung <= A.Belegungen.m_sW || weg.nBelegung > neu.Belegungen.m_sW ||
            r >= static_cast<int>(neu.AnzFst.size()))
            continue;
        const auto i = static_cast<std::size_t>(r);
        const std::vector<short>& werte = weg.zeile.front();
        // The row as the occupancy page adds a floor (one heat generator, or the row of the floor
        // below), or with the counts the floor had: it comes back with its elements. What the
        // planner set in this visit stays his.
        const std::vector<std::vector<short>> jetzt = ZeileVon(A, r), seite = ZeileVon(neu, r);
        const bool bWieUnten = r > 0 && seite.front() == ZeileVon(neu, r - 1).front();
        const bool bNeueZeile = (neu.AnzFst[i].m_sW == 1 && neu.VerbArt[i].m_sW == 0) || bWieUnten;
        if (!bNeueZeile && (neu.AnzFst[i].m_sW != werte[0] || neu.VerbArt[i].m_sW != werte[1]))
            continue;
        neu.AnzFst[i].m_sW = werte[0];
        neu.VerbArt[i].m_sW = werte[1];
        if (bWieUnten || seite.front()[2] == jetzt.front()[2]) neu.Abluft[i].m_sW = werte[2];
        for (std::size_t k = 0; k < std::size(kZeilenMatrizen); ++k) {
            CAufBauE::Matrix& m = neu.*kZeilenMatrizen[k];
            if (seite[k + 1] != jetzt[k + 1]) continue;
            for (int c = 0; c < m.Spalten() && c < static_cast<int>(weg.zeile[k + 1].size()); ++c)
                m.Zelle(r, c).m_sW = weg.zeile[k + 1][static_cast<std::size_t>(c)];
        }
        etagen.push_back(weg.nBelegung);
    }
    return etagen;
}

std::vector<const CISCBase*> CBrantelDoc::ZurueckEtagenMF(const std::vector<int>& etagen, const CAufBauE& neu)
{
    const int nAltB = Aufbau.Belegungen.m_sW, nNeuB = neu.Belegungen.m_sW;
    std::vector<const CISCBase*> nachsehen;
    // From the bottom up: a floor dropped together with the one above it took that one's stretch.
    std::stable_sort(m_wegEtagen.begin(), m_wegEtagen.end(),
                     [](const auto& a, const auto& b) { return a->nBelegung < b->nBelegung; });
    // The kept floors are shared with the undo states: what comes back is a copy for this document.
    for (auto it = m_wegEtagen.begin(); it != m_wegEtagen.end();) {
        const WegEtage& weg = **it;
        if (weg.nBelegung <= nAltB || weg.nBelegung > nNeuB) {
            ++it;
            continue;
        }
        const auto nummer = [](int n) { return [n](const std::unique_ptr<CSchorn>& s) { return s->m_nBelegung == n; }; };
        const auto unten = std::find_if(SchornListe.begin(), SchornListe.end(), nummer(weg.nUnten));
        // The section that took the stretch gives back what it took: as the join left it, it is the
        // section from before; changed since, it keeps the planner's change.
        if (weg.pSchorn && std::none_of(SchornListe.begin(), SchornListe.end(), nummer(weg.nBelegung))) {
            if (unten != SchornListe.end() && weg.pUntenVorher && weg.pUntenNachher) {
                CSchorn& u = **unten;
                if (u.GleicheEingabe(*weg.pUntenNachher)) {
                    u = *weg.pUntenVorher;
                    BindeAbschnitt(u);
                } else {
                    const bool bGetippt = GibStreckeZurueck(u, *weg.pUntenVorher, *weg.pUntenNachher);
                    std::string fehler;
                    std::vector<int> ids;
                    if (u.m_nStatus == CISCBase::STATUS_GUELTIG && u.CheckWerte(&fehler, &ids) != 0)
                        u.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
                    // A zone he typed for the longer section stays his, and he looks at it again.
                    if (bGetippt) {
                        if (u.m_nStatus == CISCBase::STATUS_GUELTIG) u.m_nStatus = 3;
                        nachsehen.push_back(&u);
                    }
                }
            }
            auto s = KopieVon(*weg.pSchorn);
            BindeAbschnitt(*s);
            SchornListe.push_back(std::move(s));
        }
        if (std::find(etagen.begin(), etagen.end(), weg.nBelegung) != etagen.end()) {
            for (const auto& e : weg.waerme) {
                auto w = std::make_unique<CWaerme>(&Aufbau);
                w->Copy(*e);
                w->SetAufbau(&Aufbau);
                w->SetDokument(this);
                WaermeListe.push_back(std::move(w));
            }
            for (const auto& e : weg.verb) {
                auto v = std::make_unique<CVerb>(this);
                *v = *e;
                BindeAbschnitt(*v);
                VerbListe.push_back(std::move(v));
            }
            for (const auto& r : weg.raeume) AufRaumListe.push_back(std::make_unique<CAufRaum_MF>(*r));
        }
        it = m_wegEtagen.erase(it);
    }
    // The floors come back as they were confirmed when they left, and the rest of the system as it
    // stands: what the return leaves as it was waits for no confirmation.
    return nachsehen;
}

namespace {

// A section's inlet is one junction: a second one came with the inlet of a section it joined.
void EinAbzweig(CRohr& s)
{
    bool bErster = true;
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i) {
        if (s.m_Zeta.m_aZeta[i].nTyp != ZT_ABZWEIG) continue;
        if (!bErster) s.m_Zeta.ClearRow(i);
        bErster = false;
    }
}

// Length and height of a section the program divides: its proposals.
void SetzeStrecke(CRohr& s, double L, double H)
{
    SetzeVorschlag(s.m_cwdL, L);
    SetzeVorschlag(s.m_cwdH, H);
}

// A storey's zones are those of the storey below it.
void ZonenWie(CRohr& s, const CRohr& unten)
{
    for (CWDouble CRohr::*w : {&CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei, &CRohr::m_cwdAnteilKalt,
                               &CRohr::m_cwdLaengeKalt, &CRohr::m_cwdAnteilWarm, &CRohr::m_cwdLaengeWarm,
                               &CRohr::m_cwdAnteilRaum, &CRohr::m_cwdLaengeRaum})
        SetzeVorschlag(s.*w, (unten.*w).m_dW);
}

// A stretch of length L with dFrei m in the open and dKalt m in the cold area at its top; the rest
// is warm, or in the installation room.
void ZonenOben(CRohr& s, double dFrei, double dKalt)
{
    const double L = s.m_cwdL.m_dW;
    dFrei = std::min(dFrei, L);
    dKalt = std::min(dKalt, L - dFrei);
    SetzeVorschlag(s.m_cwdLaengeFrei, dFrei);
    SetzeVorschlag(s.m_cwdAnteilFrei, dFrei * 100.0 / L);
    SetzeVorschlag(s.m_cwdLaengeKalt, dKalt);
    SetzeVorschlag(s.m_cwdAnteilKalt, dKalt * 100.0 / L);
    s.m_cwdAnteilWarm.m_nStatus = s.m_cwdLaengeWarm.m_nStatus = WS_VORSCHLAG;
    s.m_cwdAnteilRaum.m_dW = s.m_cwdLaengeRaum.m_dW = 0.0;
    s.m_cwdAnteilWarm.m_dW = s.m_cwdLaengeWarm.m_dW = 0.0;
    if (s.GetDokument()) s.VerteileZonen();
}

// The length of one of a section's zones, whether it holds them as shares or as lengths.
double ZonenLaenge(const CRohr& s, CWDouble CRohr::*anteil, CWDouble CRohr::*laenge)
{
    return s.m_bMantelLaenge != 0 ? (s.*laenge).m_dW : (s.*anteil).m_dW * s.m_cwdL.m_dW / 100.0;
}

}  // namespace

void CBrantelDoc::TeileStreckeOhneWegEtagen(int nAltB, int nNeuB, const std::vector<int>& schornVorher)
{
    const int k = nNeuB - nAltB;
    if (k <= 0 || nAltB < 1) return;
    const auto finde = [this](int n) -> CSchorn* {
        for (auto& s : SchornListe)
            if (s->m_nBelegung == n && s->m_bUeberStroem == 0 && s->m_bAufsatz == 0) return s.get();
        return nullptr;
    };
    // Only sections new to the rebuild: a floor that brought its own section has its stretch back.
    std::vector<CSchorn*> neue;
    for (int b = nAltB + 1; b <= nNeuB; ++b) {
        CSchorn* s = finde(b);
        if (!s || std::find(schornVorher.begin(), schornVorher.end(), b) != schornVorher.end()) return;
        neue.push_back(s);
    }
    // A length the planner typed is his building: the floors are added to it.
    CSchorn* T = finde(nAltB);
    if (!T || T->m_cwdL.m_nStatus != WS_VORSCHLAG) return;
    const CSchorn* unten = finde(nAltB - 1);
    const double lT = T->m_cwdL.m_dW, hT = T->m_cwdH.m_dW;
    const double lStock = unten ? unten->m_cwdL.m_dW : lT / (k + 1);
    const double hStock = unten ? unten->m_cwdH.m_dW : hT / (k + 1);
    const double lOben = lT - k * lStock, hOben = hT - k * hStock;
    // Too short for the storeys: nothing of the stretch to give back. What the top floor gets lies
    // in the range of its page.
    const auto imBereich = [](CWDouble w, double d) {
        w.m_dW = d;
        return w.CheckWert().empty();
    };
    if (lStock <= 0.0 || lOben <= 0.0 || hOben <= 0.0 || hOben > lOben || !imBereich(neue.back()->m_cwdL, lOben) ||
        !imBereich(neue.back()->m_cwdH, hOben))
        return;
    const double dFrei = ZonenLaenge(*T, &CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei);
    const double dKalt = ZonenLaenge(*T, &CRohr::m_cwdAnteilKalt, &CRohr::m_cwdLaengeKalt);

    // The storeys: the section that took the stretch and every added floor but the top one.
    std::vector<CSchorn*> stockwerke = {T};
    stockwerke.insert(stockwerke.end(), neue.begin(), neue.end() - 1);
    for (CSchorn* s : stockwerke) {
        SetzeStrecke(*s, lStock, hStock);
        if (unten)
            ZonenWie(*s, *unten);
        else
            ZonenOben(*s, 0.0, 0.0);
    }
    CSchorn& oben = *neue.back();
    SetzeStrecke(oben, lOben, hOben);
    ZonenOben(oben, dFrei, dKalt);
    for (CSchorn* s : stockwerke) EinAbzweig(*s);
    EinAbzweig(oben);
    if (T->m_nStatus == CISCBase::STATUS_GUELTIG) T->m_nStatus = 3;
}

void CBrantelDoc::KopiereZuWegEtagen(const CSchorn& quelle, int nKopierMaske)
{
    for (auto& pWeg : m_wegEtagen) {
        if (!pWeg->pSchorn || pWeg->pSchorn->m_bAufsatz) continue;
        auto weg = std::make_shared<WegEtage>(*pWeg);
        auto s = KopieVon(*weg->pSchorn);
        s->Kopiere(quelle, nKopierMaske);
        weg->pSchorn = std::move(s);
        pWeg = std::move(weg);
    }
}

void CBrantelDoc::HaengeRohrAn(CRohr& bleibt, const CRohr& geht)
{
    FuegeZonenAn(bleibt, geht);
    if (!VerlaengereRohr(bleibt, geht)) {
        // The resistances do not all fit: length and height are kept, the section is to be
        // looked at again.
        bleibt.m_cwdL.m_dW += geht.m_cwdL.m_dW;
        bleibt.m_cwdH.m_dW += geht.m_cwdH.m_dW;
        bleibt.m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    }
    bleibt.VerteileZonen();
}

void CBrantelDoc::FolgeAbschnitteVerb(const CAufBauE& neu)
{
    const CAufBauE& A = Aufbau;
    const int nEtagen = std::min<int>(A.Belegungen.m_sW, neu.Belegungen.m_sW);
    for (int r = 0; r < nEtagen; ++r) {
        if (AnzFst(A, r) == 0 || AnzFst(A, r) != AnzFst(neu, r) || VerbArt(A, r) != VerbArt(neu, r))
            continue;
        const std::vector<std::pair<int, int>> alt = VerbStellen(A, r, StartIndex);
        const std::vector<std::pair<int, int>> jetzt = VerbStellen(neu, r, StartIndex);
        if (alt == jetzt)
            continue;
        const int b = r + 1;
        const auto stelle = [&](const CVerb& v) {
            const int i = static_cast<int>(alt.size()) - v.m_nPosition;
            return i >= 0 && i < static_cast<int>(alt.size()) ? alt[static_cast<std::size_t>(i)]
                                                               : std::pair<int, int>(-1, -1);
        };
        const auto stueck = [&](std::pair<int, int> s) -> CVerb* {
            if (s.first < 0)
                return nullptr;
            for (auto& v : VerbListe)
                if (v->m_nBelegung == b && stelle(*v) == s)
                    return v.get();
            return nullptr;
        };
        // Sections that go, nearest the chimney first: each joins the last one its piece keeps.
        for (const std::pair<int, int>& s : alt) {
            if (s.first < 0 || std::find(jetzt.begin(), jetzt.end(), s) != jetzt.end())
                continue;
            CVerb* geht = stueck(s);
            CVerb* bleibt = stueck({s.first, std::max(1, Gruppe(neu.AbschnitteVerb, r, s.first)) - 1});
            if (!geht)
                continue;
            LoeseKette();
            if (bleibt && bleibt != geht)
                HaengeRohrAn(*bleibt, *geht);
            std::erase_if(VerbListe, [&](const std::unique_ptr<CVerb>& v) { return v.get() == geht; });
        }
        // Each remaining piece takes the position its place has in the new numbering.
        std::vector<std::pair<CVerb*, int>> neuePositionen;
        for (auto& v : VerbListe) {
            if (v->m_nBelegung != b)
                continue;
            const auto it = std::find(jetzt.begin(), jetzt.end(), stelle(*v));
            if (it != jetzt.end())
                neuePositionen.emplace_back(v.get(), static_cast<int>(jetzt.end() - it));
        }
        for (const auto& [v, nPosition] : neuePositionen)
            v->m_nPosition = nPosition;
    }
}

std::vector<std::string> CBrantelDoc::RestriktivAenderungen() const
{
    std::vector<std::string> zeilen = Aufbau.Grunddaten.VorgabeAenderungen();
    if (Kondensation != 0)
        zeilen.push_back("Kondensationswärme berücksichtigen: ja → nein");
    if (Gaskonstante != 0)
        zeilen.push_back("Gaskonstante zwischen trockenem und feuchtem Bereich interpolieren: ja → nein");
    if (Mehrfachbelegung == 0)
        return zeilen;
    // A piece in several sections becomes one piece of the whole length and height.
    const CAufBauE& A = Aufbau;
    for (int r = 0; r < std::min<int>(A.Belegungen.m_sW, A.AbschnitteVerb.Zeilen()); ++r) {
        const std::vector<std::pair<int, int>> stellen = VerbStellen(A, r, StartIndex);
        for (int j = 0; j < A.AbschnitteVerb.Spalten(); ++j) {
            const int n = Gruppe(A.AbschnitteVerb, r, j);
            if (n <= 1)
                continue;
            const CVerb* pErstes = nullptr;
            double L = 0.0, H = 0.0;
            for (const auto& v : VerbListe) {
                const int i = static_cast<int>(stellen.size()) - v->m_nPosition;
                if (v->m_nBelegung == r + 1 && i >= 0 && i < static_cast<int>(stellen.size()) &&
                    stellen[static_cast<std::size_t>(i)].first == j) {
                    L += v->m_cwdL.m_dW;
                    H += v->m_cwdH.m_dW;
                    if (!pErstes) pErstes = v.get();
                }
            }
            if (!pErstes)
                continue;
            // Shown in the units the piece's page shows.
            CWDouble l = pErstes->m_cwdL, h = pErstes->m_cwdH;
            l.m_dW = L;
            h.m_dW = H;
            l.m_nStatus = h.m_nStatus = WS_EINGABE;  // no mark of a proposal in the text
            zeilen.push_back(brn::Format("Verbindungsstück %d.%d: %d Abschnitte → 1 Abschnitt (L = %s %s, H = %s %s)",
                                         r + 1, j + 1, n, l.GetText().c_str(), l.GetEinheitText().c_str(),
                                         h.GetText().c_str(), h.GetEinheitText().c_str()));
        }
    }
    return zeilen;
}

void CBrantelDoc::EntferneSchornMF(CAufBauE& neu)
{
    const CAufBauE& A = Aufbau;
    LoeseKette();

    bool bSchornGeaendert = false, bWaermeGeloescht = false, bVerbGeloescht = false;
    const int nAltAbs = A.AbsSchorn.m_sW, nNeuAbs = neu.AbsSchorn.m_sW;
    const int nAltB = A.Belegungen.m_sW, nNeuB = neu.Belegungen.m_sW;
    // Numbers of the structure as it stands: the sections above the floors follow the top floor.
    for (int w = 0; w < nAltAbs - nNeuAbs; ++w) {
        const int nNummer = nAltAbs + nAltB - w;
        SetzeGruppeNull(neu.GruppeSchorn, nNummer - 1, 0);
        if (Loesche(SchornListe, [&](const CSchorn& s) { return s.m_nBelegung == nNummer; }) > 0)
            bSchornGeaendert = true;
    }
    if (nNeuAbs > nAltAbs)
        bSchornGeaendert = true;

    // Dropped floors from the top down. The chimney stays as high as it was: the section of a
    // dropped floor joins the section below it, which then reaches where the dropped one ended.
    // What a floor takes with it is kept for the floor to come back.
    for (int d = nAltB; d > nNeuB; --d) {
        WegEtage weg;
        weg.nBelegung = d;
        weg.zeile = ZeileVon(A, d - 1);
        auto geht = std::find_if(SchornListe.begin(), SchornListe.end(),
                                 [&](const auto& s) { return s->m_nBelegung == d; });
        if (geht != SchornListe.end()) {
            CSchorn* pUnten = nullptr;
            for (auto& s : SchornListe)
                if (s->m_nBelegung < d && s->m_nBelegung > 0 && s->m_bUeberStroem == 0 &&
                    (!pUnten || s->m_nBelegung > pUnten->m_nBelegung))
                    pUnten = s.get();
            weg.pSchorn = KopieVon(**geht);
            if (pUnten) {
                weg.nUnten = pUnten->m_nBelegung;
                weg.pUntenVorher = KopieVon(*pUnten);
                HaengeRohrAn(*pUnten, **geht);
                MarkiereStreckung(*pUnten, *weg.pUntenVorher);
                weg.pUntenNachher = KopieVon(*pUnten);
            }
            SchornListe.erase(geht);
            SetzeGruppeNull(neu.GruppeSchorn, d - 1, 0);
            bSchornGeaendert = true;
        }
        for (auto& w : WaermeListe)
            if (w->m_nBelegung == d)
                SetzeGruppeNull(neu.GruppeFst, d - 1, w->m_nPosition - 1);
        for (auto& v : VerbListe)
            if (v->m_nBelegung == d)
                SetzeGruppeNull(neu.GruppeVerb, d - 1, v->m_nPosition - 1);
        bWaermeGeloescht |= NimmHeraus(WaermeListe, [&](const CWaerme& w) { return w.m_nBelegung == d; }, weg.waerme) > 0;
        bVerbGeloescht |= NimmHeraus(VerbListe, [&](const CVerb& v) { return v.m_nBelegung == d; }, weg.verb) > 0;
        for (const auto& r : AufRaumListe)
            if (r->Belegung == d) weg.raeume.push_back(std::make_unique<CAufRaum_MF>(*r));
        std::erase_if(m_wegEtagen, [d](const std::shared_ptr<const WegEtage>& e) { return e->nBelegung == d; });
        m_wegEtagen.push_back(std::make_shared<const WegEtage>(std::move(weg)));
    }
    const bool bMehrBelegungen = nNeuB > nAltB;
    if (bMehrBelegungen)
        bSchornGeaendert = true;
    // The sections above the floors keep their data when floors come or go: the rebuild finds
    // them by their numbers under the new top floor.
    if (nNeuB != nAltB)
        for (auto& s : SchornListe)
            if (s->m_nBelegung > nAltB)
                s->m_nBelegung += nNeuB - nAltB;

    if (bSchornGeaendert)
        PruefeErneut(SchornListe);
    if (bWaermeGeloescht || bMehrBelegungen)
        PruefeErneut(WaermeListe);
    if (bVerbGeloescht || bMehrBelegungen)
        PruefeErneut(VerbListe);
}

void CBrantelDoc::MehrfachZuEinfach(CAufBauE& neu)
{
    // The occupancy page has switched the layout's counts already; the structure still has the
    // floors it was built with, and the change is made from those.
    BelegungWieGebaut();
    EntferneWaermeMF(neu);
    EntferneSchornMF(neu);
    // Single occupancy numbers the sections from the bottom and has no air-transfer section;
    // its pieces count from the heat generator, as the positions of a floor do.
    std::erase_if(SchornListe, [](const std::unique_ptr<CSchorn>& s) { return s->m_bUeberStroem != 0; });
    const auto nachNummer = [](const auto& a, const auto& b) { return a->m_nBelegung < b->m_nBelegung; };
    const auto nachPosition = [](const auto& a, const auto& b) { return a->m_nPosition < b->m_nPosition; };
    std::stable_sort(SchornListe.begin(), SchornListe.end(), nachNummer);
    std::stable_sort(WaermeListe.begin(), WaermeListe.end(), nachPosition);
    std::stable_sort(VerbListe.begin(), VerbListe.end(), nachPosition);
    constexpr int kAbsVerbMax = 2;  // the components page offers up to three sections
    const int nAbs = std::min(static_cast<int>(VerbListe.size()) - 1, kAbsVerbMax);
    if (neu.AbsVerb.m_sW >= 0 && nAbs > neu.AbsVerb.m_sW)
        neu.AbsVerb.m_sW = nAbs;
    // Single occupancy numbers its sections otherwise: no floor comes back from there.
    m_wegEtagen.clear();
}

void CBrantelDoc::EntferneWaermeMF(CAufBauE& neu)
{
    const CAufBauE& A = Aufbau;
    const int nEtagen = std::min<int>(A.Belegungen.m_sW, neu.Belegungen.m_sW);
    int nSchwelle = -1;  // position from which the pieces of a reduced floor go
    for (int r = 0; r < nEtagen; ++r) {
        const int nNeu = AnzFst(neu, r);
        if (nNeu >= AnzFst(A, r))
            continue;
        const int b = r + 1;
        for (auto& w : WaermeListe) {
            if (w->m_nBelegung != b || w->m_nPosition <= nNeu)
                continue;
            if (nSchwelle < 0) {
                // The piece that leads to the first removed heat generator, found while the chain
                // still links it; the elements are deleted only after the chain is dissolved.
                nSchwelle = 99;
                for (auto& v : VerbListe)
                    if (v->m_pZweig == w.get()) {
                        nSchwelle = v->m_nPosition;
                        break;
                    }
                LoeseKette();
            }
            SetzeGruppeNull(neu.GruppeFst, r, w->m_nPosition - 1);
        }
        Loesche(WaermeListe, [&](const CWaerme& w) { return w.m_nBelegung == b && w.m_nPosition > nNeu; });
        for (auto& v : VerbListe)
            if (v->m_nBelegung == b && v->m_nPosition >= nSchwelle)
                SetzeGruppeNull(neu.GruppeVerb, r, v->m_nPosition - 1);
        Loesche(VerbListe, [&](const CVerb& v) { return v.m_nBelegung == b && v.m_nPosition >= nSchwelle; });
    }
}

void CBrantelDoc::OnAufbauGeaendertMF(const CAufBauE& neuVorlage, int nArt)
{
    if (nArt != 1)
        return;
    CAufBauE& A = Aufbau;
    // The occupancy page has switched the layout's counts already; the structure still has the
    // floors it was built with, and the change is made from those.
    BelegungWieGebaut();
    if (neuVorlage == A && A.GetStatus() != CISCBase::STATUS_UNGEPRUEFT && m_belegungGebaut.bMehrfach) {
        A.SetGrunddatenVorgaben();
        return;
    }
    // The removals reset group cells of the new layout; work on a copy of it.
    CAufBauE neu;
    neu = neuVorlage;
    NeuAufgebaut = 1;
    const std::vector<int> zurueck = ZurueckZeilenMF(neu);

    // A switch of the operating mode reaches every heat generator in both directions, as in single
    // occupancy: the rebuild takes the old heat generators over, flag included. A change under
    // overpressure marks everything for review as before.
    if (neu.Ueberdruck.m_sW != A.Ueberdruck.m_sW || (neu.Ueberdruck.m_sW != 0 && A.Ueberdruck.m_sW != 0)) {
        SetUeberdruckWaerme(neu.Ueberdruck.m_sW != 0);
        MarkiereRohre(CISCBase::STATUS_FEHLERHAFT);
    }

    const bool bLasAlt = A.IsAnordnung(0x10000), bLasNeu = neu.IsAnordnung(0x10000);
    if (bLasAlt != bLasNeu) {
        for (auto& v : VerbListe) {
            if (v->m_nStatus != CISCBase::STATUS_GUELTIG)
                continue;
            v->m_nStatus = 3;
            if (bLasAlt) {
                // no concentric piece any more: the outer pipe's layers and the chosen system go
                v->m_Wdw.m_nSystemSchichten = 0;
                v->m_Wdw.m_aSchicht[3] = SCHICHT();
                v->m_Wdw.m_aSchicht[4] = SCHICHT();
            }
        }
    }

    // The statuses as the planner left them: floors that all come back whole leave the system as
    // it was confirmed, and nothing waits for review after the return.
    std::vector<std::pair<CISCBase*, int>> statusVorher;
    const auto merke = [&statusVorher](auto& liste) {
        for (auto& e : liste) statusVorher.emplace_back(e.get(), e->m_nStatus);
    };
    merke(SchornListe);
    merke(VerbListe);
    merke(WaermeListe);
    const std::size_t nElementeVorher = statusVorher.size();

    EntferneWaermeMF(neu);  // finds the pieces by the chain, before anything dissolves it
    FolgeAbschnitteVerb(neu);
    EntferneSchornMF(neu);
    const std::size_t nBleiben = SchornListe.size() + VerbListe.size() + WaermeListe.size();
    const std::vector<const CISCBase*> nachsehen = ZurueckEtagenMF(zurueck, neu);
    bool bGanzZurueck = neu.Belegungen.m_sW > A.Belegungen.m_sW && neu.AbsSchorn.m_sW == A.AbsSchorn.m_sW &&
                        nBleiben == nElementeVorher;
    for (int b = A.Belegungen.m_sW + 1; bGanzZurueck && b <= neu.Belegungen.m_sW; ++b)
        bGanzZurueck = std::find(zurueck.begin(), zurueck.end(), b) != zurueck.end() &&
                       std::any_of(SchornListe.begin(), SchornListe.end(),
                                   [b](const std::unique_ptr<CSchorn>& s) { return s->m_nBelegung == b; });
    if (bGanzZurueck)
        for (const auto& [pElement, nStatus] : statusVorher)
            if (nStatus == CISCBase::STATUS_GUELTIG && pElement->m_nStatus == 3 &&
                std::find(nachsehen.begin(), nachsehen.end(), pElement) == nachsehen.end())
                pElement->m_nStatus = CISCBase::STATUS_GUELTIG;
    // The top piece is section 0, unless the sections above the floors took it already (more
    // floors and fewer sections above in one change).
    if (A.Aufsatz.m_sW != 0 && neu.Aufsatz.m_sW != A.Aufsatz.m_sW && !SchornListe.empty() &&
        SchornListe.front()->m_bAufsatz != 0)
        DeleteObjekte(SchornListe, 0, 1);

    // A switch into a shaft or out of one keeps the flue entered: not the renovation, which
    // would make the shaft the flue. The kinds are noted under the numbers the removals left,
    // which are the numbers the rebuild finds the sections by.
    const std::vector<SchornArtVorher> arten = MerkeSchornArten();
    // A grouping that would join members of differing input is agreed with the planner first.
    const std::vector<GruppenAngleich> angleich = StimmeGruppenAb(neu);

    const bool bLageNeu = neu.Lage.m_sW != A.Lage.m_sW, bHinaus = A.Lage.m_sW == 0 && neu.Lage.m_sW != 0;
    // What stands before the rebuild: a floor without any of it is new.
    std::vector<int> etagenVorher, schornVorher;
    for (const auto& w : WaermeListe) etagenVorher.push_back(w->m_nBelegung);
    for (const auto& s : SchornListe) schornVorher.push_back(s->m_nBelegung);
    const int nAltB = A.Belegungen.m_sW;
    A = neu;
    SetModifiedFlag(true);
    CreateAufbauMF();
    WechsleSchornAnordnung(arten, true);
    // The open zone follows the position, the top piece keeps its own.
    if (bLageNeu)
        for (auto& s : SchornListe)
            if (!s->m_bAufsatz) s->ErneuereVorschlagFrei(bHinaus);
    // Sections added above the floors, then new floors, start as their neighbours stand after the
    // change.
    TeileStreckeUeberGeschossen(*this, std::min<int>(A.Belegungen.m_sW, A.GetBelegMax()), schornVorher);
    double dHoeher = 0.0;
    if (!SchlageNeueEtagenVor(*this, nAltB, etagenVorher, schornVorher, dHoeher))
        TeileStreckeOhneWegEtagen(nAltB, A.Belegungen.m_sW, schornVorher);
    // The roof's proposal follows the roof.
    for (auto& s : SchornListe) brn::dach::SchlageDachanteilVor(*s);
    if (dHoeher > 0.0) MeldeHoeherenSchornstein(*this, nAltB, dHoeher);
    GleicheGruppenAn(angleich);
    A.SetGrunddatenVorgaben();
}

std::vector<CBrantelDoc::SchornArtVorher> CBrantelDoc::MerkeSchornArten() const
{
    std::vector<SchornArtVorher> arten;
    for (const auto& s : SchornListe) arten.push_back({s.get(), s->m_nBelegung, s->m_nArt});
    return arten;
}

void CBrantelDoc::WechsleSchornAnordnung(const std::vector<SchornArtVorher>& vorher, bool bNachNummer)
{
    for (auto& s : SchornListe)
        for (const SchornArtVorher& v : vorher)
            if (bNachNummer ? v.nNummer == s->m_nBelegung : v.pSchorn == s.get()) {
                s->WechsleAnordnung(v.nArt);
                break;
            }
}

void CBrantelDoc::SetSchornSanierung(int nRichtung, int nErster)
{
    for (std::size_t i = static_cast<std::size_t>(std::max(nErster, 0)); i < SchornListe.size(); ++i) {
        CSchorn& s = *SchornListe[i];
        if (s.m_nStatus != CISCBase::STATUS_GUELTIG)
            continue;
        const bool bSchacht = s.GetArt() != CRohr::ART_OHNE_SCHACHT;
        if (nRichtung == 1 && bSchacht)
            continue;
        if (nRichtung == 0 && !bSchacht)
            continue;
        // The pipe's data and the shaft's, in pairs: pipe first. Values only: each field keeps its
        // own control id and limits.
        auto tausche = [&](auto& rohr, auto& schacht, bool bZumSchacht) {
            if (bZumSchacht)
                UebernehmeWert(schacht, rohr);
            else
                UebernehmeWert(rohr, schacht);
        };
        const bool bZumSchacht = nRichtung == 1;
        tausche(s.m_Wdw.m_aSchicht[0], s.m_Wdw.m_aSchicht[4], bZumSchacht);
        tausche(s.m_cwstrBauart, s.m_cwstrBauartSchacht, bZumSchacht);
        tausche(s.m_cwsQForm, s.m_cwsQFormSchacht, bZumSchacht);
        tausche(s.m_cwdDh, s.m_cwdDhSchacht, bZumSchacht);
        tausche(s.m_cwdA, s.m_cwdASchacht, bZumSchacht);
        tausche(s.m_cwdU, s.m_cwdUSchacht, bZumSchacht);
        tausche(s.m_cwdWeite1, s.m_cwdWeite1Schacht, bZumSchacht);
        tausche(s.m_cwdWeite2, s.m_cwdWeite2Schacht, bZumSchacht);
        tausche(s.m_cwdRauhigkeit, s.m_cwdRauhigkeitSchacht, bZumSchacht);
        tausche(s.m_cwdWangendicke, s.m_cwdWandSchacht, bZumSchacht);
        tausche(s.m_cwsWandArt, s.m_cwsWandArtSchacht, bZumSchacht);
        tausche(s.m_cwdWdw, s.m_cwdWdwSchacht, bZumSchacht);
        tausche(s.m_bAuswahlRohr, s.m_bAuswahlSchacht, bZumSchacht);
        tausche(s.m_nAuswahlRohr, s.m_nAuswahlSchacht, bZumSchacht);

        // then the side that was given away is emptied
        if (bZumSchacht) {
            s.m_Wdw.m_aSchicht[0] = SCHICHT();
            s.m_cwstrBauart.m_cs.clear();
            s.m_cwsQForm.m_sW = 0;
            for (CWDouble* w : {&s.m_cwdDh, &s.m_cwdA, &s.m_cwdU, &s.m_cwdWeite1, &s.m_cwdWeite2, &s.m_cwdWdw,
                                &s.m_cwdSummeZeta})
                w->m_dW = 0.0;
            s.m_cwsWandArt.m_sW = 0;
            SetzeVorschlag(s.m_cwdRauhigkeit, 0.0);
            SetzeVorschlag(s.m_cwdWangendicke, 0.0);
            s.m_bAuswahlRohr = 1;
            s.m_nAuswahlRohr = -1;
        } else {
            s.LeereSchacht();
        }
        s.m_nStatus = 3;
    }
}
