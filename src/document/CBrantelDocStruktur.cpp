// Element arrays and the structure changes of the document that do not rebuild the chain.
#include "document/CBrantelDoc.h"
#include "document/ElementArray.h"
#include "document/GeraetLage.h"
#include "elements/heatgen/SchalterFolgen.h"

#include <cmath>
#include <string>
#include <vector>

#include "platform/StringTable.h"

void CBrantelDoc::ResizeWaerme(int nAnzahl, bool bBehalten, int nStart)
{
    // The factory hands every new element the address of this document's Aufbau, so an appliance
    // reads the layout of the document that holds it.
    ResizeListe(WaermeListe, nAnzahl, bBehalten, nStart, [this] { return std::make_unique<CWaerme>(&Aufbau); });
}

// Takes the chain apart without destroying an element: the lists keep their objects and only the
// links between them go. RootModul has to be used before it is cleared, since the chain is reached
// through it.
void CBrantelDoc::LoeseKette()
{
    if (RootModul)
        RootModul->DeleteLinks();
    // Dissolved junctions are no longer reached from the head but still hold their old links.
    for (auto& a : AbzweigListe)
        a->DeleteLinks();
    // With no root, FillElementBaum lists no modules and ExecuteCalcMF has nothing to traverse
    // until a new chain is set.
    RootModul = nullptr;
}

// Has to run while Aufbau.Ueberdruck still holds the old mode, because that mode is noted in
// DruckartGeprueft for DruckartGeaenderteWerte to compare later. Example: a page confirmed under 0
// is switched to 1 and notes 0; switched back before it is confirmed again, it still notes 0,
// which equals the mode then in force.
void CBrantelDoc::SetUeberdruckWaerme(bool bUeberdruck)
{
    const int nVorher = Aufbau.Ueberdruck.m_sW != 0 ? 1 : 0;
    for (auto& w : WaermeListe) {
        // A confirmed page was given under the mode in force; one still waiting keeps the mode it
        // was given under before an earlier switch.
        if (w->m_nStatus == CISCBase::STATUS_GUELTIG || w->DruckartGeprueft < 0) w->DruckartGeprueft = nVorher;
        // The pressure the page showed stays; the page now shows its other sign.
        w->SetPwuFlag(bUeberdruck ? 1 : 0);
        if (bUeberdruck) {
            w->Pw.m_nStatus = WS_EINGABE;
            w->Pwu.m_nStatus = WS_EINGABE;
        }
        // A page that was never checked stays so; any other has to be confirmed again under the
        // new mode.
        if (w->m_nStatus != CISCBase::STATUS_UNGEPRUEFT)
            w->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
    }
}

// The pairs hold plain pointers to the appliances in WaermeListe, so they must not be kept beyond
// a resize of that list.
std::vector<CBrantelDoc::DruckartWert> CBrantelDoc::DruckartGeaenderteWerte() const
{
    std::vector<DruckartWert> werte;
    const int nJetzt = Aufbau.Ueberdruck.m_sW != 0 ? 1 : 0;
    for (const auto& pw : WaermeListe)
        for (const CWerte* p : brn::waerme::DruckartGeaenderteWerte(*pw, nJetzt)) werte.push_back({pw.get(), p});
    return werte;
}

// An element that is not in the list makes the first appliance current, yet the return value is
// the list's size: with three appliances the result is 3 while AktWaerme is 0. Callers must test
// the result before using it as an index.
int CBrantelDoc::SetAktWaerme(const CWaerme* pElement)
{
    AktWaerme = 0;
    for (std::size_t i = 0; i < WaermeListe.size(); ++i)
        if (WaermeListe[i].get() == pElement) {
            AktWaerme = static_cast<int>(i);
            return AktWaerme;
        }
    return static_cast<int>(WaermeListe.size());
}

// A value other than 0 ends a running ExecuteCalcMF at its next check, which throws this very
// number as an int; 0 lets it go on.
void CBrantelDoc::SetAbbruch(int nWert)
{
    Abbruch = nWert;
}

namespace {

// The breeches split on one array: P the lower section (element 0), S the upper (element 1).
template <class T>
void SplitteHosenstueck(CBrantelDoc& doc, std::vector<std::unique_ptr<T>>& liste, bool bInitial, bool bImSchornstein,
                        bool bNurWennLeer)
{
    if (liste.size() < 2)
        return;
    CRohr& P = *liste[0];
    CRohr& S = *liste[1];
    // The lower section must be confirmed, as its data are copied to the upper one. With
    // bNurWennLeer, an upper section that already has input is left alone.
    if (P.m_nStatus != CISCBase::STATUS_GUELTIG || (S.m_nStatus != CISCBase::STATUS_UNGEPRUEFT && bNurWennLeer))
        return;
    const int nBefehl = bImSchornstein ? 32785 : 32780;  // "&Schornstein..." / "&Verbindungsstück..."
    int& nAkt = bImSchornstein ? doc.AktSchorn : doc.AktVerb;

    const bool bSWarFertig = S.m_nStatus == CISCBase::STATUS_GUELTIG;
    double d = S.m_cwdDh.m_dW, a = S.m_cwdWeite1.m_dW, b = S.m_cwdWeite2.m_dW;
    int nForm = S.m_cwsQForm.m_sW;
    if (bInitial && S.m_nStatus == CISCBase::STATUS_UNGEPRUEFT) {
        // a circle of half the lower section's area
        constexpr double pi = 3.14159265358979323846;
        // Half the area A gives d = sqrt(4 * (A / 2) / pi) = sqrt(2A / pi), rounded to three
        // decimals: A = 0.04 gives 0.160.
        d = std::round(std::sqrt(2.0 * P.m_cwdA.m_dW / pi) * 1000.0) / 1000.0;
        nForm = 0;
        a = b = 0.0;
    }
    // If the fitting cannot be entered, no section data are copied: the lower section becomes
    // current and the HosenLage fields record which page is concerned.
    if (!P.m_Zeta.SetHosenstueck()) {
        nAkt = 0;
        doc.HosenLageIndex = nBefehl;
        doc.HosenLageNeu = 1;
        return;
    }

    SplittRohrDaten daten;
    daten.zetaP = P.m_Zeta;
    daten.zetaS = S.m_Zeta;
    daten.dLaengeP = P.m_cwdL.m_dW;
    daten.dHoeheP = P.m_cwdH.m_dW;
    daten.dLaengeS = S.m_cwdL.m_dW;
    daten.dHoeheS = S.m_cwdH.m_dW;
    daten.dLaengeGesamt = daten.dLaengeP + daten.dLaengeS;
    daten.dHoeheGesamt = daten.dHoeheP + daten.dHoeheS;
    // Example: 6 m below and 0 m above become 3 m and 3 m. An upper section that is confirmed or
    // has a length of its own keeps its figures.
    if (bInitial && !bSWarFertig && daten.dLaengeS <= 0.0) {
        // Nobody said where the piece splits: half of the run on each side, shown as a proposal,
        // never a piece of 0 m.
        daten.dLaengeP = daten.dLaengeS = daten.dLaengeGesamt / 2.0;
        daten.dHoeheP = daten.dHoeheS = daten.dHoeheGesamt / 2.0;
        daten.bLaengenVorschlag = true;
    }
    daten.nForm = nForm;
    daten.dDh = d;
    daten.dWeite1 = a;
    daten.dWeite2 = b;
    daten.bSchornstein = bImSchornstein;
    // The dialog changes daten in place and may refuse. Without a dialog the proposal is applied
    // as it stands.
    if (doc.SplittDialog) {
        if (!doc.SplittDialog(daten))
            return;
        nForm = daten.nForm;
        d = daten.dDh;
        a = daten.dWeite1;
        b = daten.dWeite2;
    }

    // The full copy below overwrites S, so its place in the system is saved here; its own lengths
    // and resistances are already in daten.
    const int nBelegung = S.m_nBelegung, nPosition = S.m_nPosition;
    S.Kopiere(P, CRohr::KOPIERE_ALLES);
    P.m_cwdL.m_dW = daten.dLaengeP;
    P.m_cwdH.m_dW = daten.dHoeheP;
    P.m_Zeta = daten.zetaP;
    S.m_cwdL.m_dW = daten.dLaengeS;
    S.m_cwdH.m_dW = daten.dHoeheS;
    S.m_Zeta = daten.zetaS;
    S.m_nBelegung = nBelegung;
    S.m_nPosition = nPosition;
    S.m_bEintritt = 0;
    if (bInitial) {
        // Only the initial split gives the upper section its own cross-section, otherwise it keeps
        // the one copied from P. The shaft's dimensions are passed back unchanged.
        S.SetQuerschnitt(d, a, b, nForm, S.m_cwdDhSchacht.m_dW, S.m_cwdWeite1Schacht.m_dW, S.m_cwdWeite2Schacht.m_dW,
                         S.m_cwsQFormSchacht.m_sW);
        nAkt = 1;
        doc.HosenLageIndex = nBefehl;
    }
    // This status lasts only for InitEintritt; the loop below sets the final one from CheckWerte.
    if (!bSWarFertig) {
        P.m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
        P.InitEintritt();
    }
    for (CRohr* r : {&P, &S}) {
        // Saved before the length is reported, since that may replace the height and its status;
        // both are put back before the height is reported in turn.
        const short nStatusH = r->m_cwdH.m_nStatus;
        r->WertGeaendert(&r->m_cwdL);
        r->m_cwdH.m_dW = r == &P ? daten.dHoeheP : daten.dHoeheS;  // the split height holds
        r->m_cwdH.m_nStatus = nStatusH;
        r->WertGeaendert(&r->m_cwdH);
        if (daten.bLaengenVorschlag) {
            r->m_cwdL.m_nStatus = WS_VORSCHLAG;
            r->m_cwdH.m_nStatus = WS_VORSCHLAG;
        }
        // A piece left out of range (a length of 0) is refused by the run, never calculated.
        std::string fehler;
        std::vector<int> ids;
        r->m_nStatus = r->CheckWerte(&fehler, &ids) == 0 ? CISCBase::STATUS_GUELTIG : CISCBase::STATUS_FEHLERHAFT;
    }
    if (!bInitial && doc.NebenLuft.cwsGruppe.m_sW == -1) {
        doc.NebenLuft.UpdateGruppe();
        doc.NebenLuft.m_nStatus = CISCBase::STATUS_GUELTIG;
    }
    // Reached only by a completed split; every early return leaves this mark as it was.
    doc.HosenLageGeaendert = 1;
}

}  // namespace

void CBrantelDoc::EditHosenstueckLage(bool bInitial, bool bImSchornstein, bool bNurWennLeer)
{
    if (bImSchornstein)
        SplitteHosenstueck(*this, SchornListe, bInitial, bImSchornstein, bNurWennLeer);
    else
        SplitteHosenstueck(*this, VerbListe, bInitial, bImSchornstein, bNurWennLeer);
}

// Merges geht into bleibt, but does not remove geht from its list. nAnzahl and nMarke change only
// on success, so after false the caller must keep both sections.
bool CBrantelDoc::ZusammenfuehrenRohr(int nArt, [[maybe_unused]] int nNummer, CRohr& geht, CRohr& bleibt, int& nAnzahl, int& nMarke)
{
    if (nAnzahl < 1)
        return false;
    // The question names where the device was: in the chimney or in the connecting piece.
    if (ZusammenfuehrenDialog && !ZusammenfuehrenDialog(nArt, dynamic_cast<const CSchorn*>(&geht) != nullptr))
        return false;
    // VerlaengereRohr restores only the state it was given, which already lacks the ZT_HOSE entry
    // deleted below; this earlier copy brings that entry back too.
    const CZeta sicherung = bleibt.m_Zeta;
    if (nArt == 1)
        bleibt.m_Zeta.DeleteEintrag(ZT_HOSE, 1);
    if (!VerlaengereRohr(bleibt, geht)) {
        bleibt.m_Zeta = sicherung;
        return false;
    }
    --nAnzahl;
    nMarke = 0;
    return true;
}

// The resistances go first because only they can fail: on false, lengths and heights are
// untouched. True means merged, not valid, as a sum out of range leaves bleibt marked faulty.
bool CBrantelDoc::VerlaengereRohr(CRohr& bleibt, const CRohr& geht)
{
    const CZeta sicherung = bleibt.m_Zeta;
    if (!bleibt.m_Zeta.AddEintraege(geht.m_Zeta)) {
        bleibt.m_Zeta = sicherung;
        return false;
    }
    bleibt.m_cwdL.m_dW += geht.m_cwdL.m_dW;
    bleibt.m_cwdH.m_dW += geht.m_cwdH.m_dW;
    bleibt.LaengeGesetzt();
    bleibt.WertGeaendert(&bleibt.m_cwdH);
    std::string fehler;
    std::vector<int> ids;
    bleibt.m_nStatus = bleibt.CheckWerte(&fehler, &ids) == 0 ? CISCBase::STATUS_GUELTIG : CISCBase::STATUS_FEHLERHAFT;
    return true;
}

void CBrantelDoc::TeileRohr(CRohr& vor, CRohr& nach)
{
    // Computed before anything else, while vor still has its full length and height.
    const GeraetLage lage = TeilungsVorschlag(vor);
    const int nBelegung = nach.m_nBelegung, nPosition = nach.m_nPosition;
    nach.Kopiere(vor, CRohr::KOPIERE_ALLES);
    nach.m_nBelegung = nBelegung;
    nach.m_nPosition = nPosition;
    nach.m_bEintritt = 0;
    nach.m_Zeta.Copy(lage.zetaNach);
    const auto setze = [](CRohr& r, double l, double h) {
        const short nStatusH = r.m_cwdH.m_nStatus;
        r.m_cwdL.m_dW = l;
        r.LaengeGesetzt();
        // A length change may propose the height: the halved height holds, as it was given.
        r.m_cwdH.m_dW = h;
        r.m_cwdH.m_nStatus = nStatusH;
        std::string fehler;
        std::vector<int> ids;
        r.m_nStatus = r.CheckWerte(&fehler, &ids) == 0 ? CISCBase::STATUS_GUELTIG : CISCBase::STATUS_FEHLERHAFT;
    };
    setze(vor, lage.l1, lage.h1);
    setze(nach, lage.l2, lage.h2);
}

// Returns the smallest positive value, or 9999 if there is none; zero and negative values do not
// count. The last section is left out of the first loop: 45, 38 and 30 give 38.
double CBrantelDoc::GetMinAbschnittWert(int nFall) const
{
    constexpr double kKeiner = 9999.0;
    double dMin = kKeiner;
    auto nimm = [&](double t) {
        if (t > 0.0 && t < dMin) dMin = t;
    };
    // Written as i + 1 because size() - 1 would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < SchornListe.size(); ++i)
        if (const CRechnen* r = SchornListe[i]->GetRechnenSatz(true, nFall))
            nimm(r->m_cwdTiob.m_dW);
    const int nDaemm = SKopf.cwsDaemmArt.m_sW;
    // For these two kinds of insulation the wall value counts as well, here with the last section
    // included.
    if (nDaemm == CSKopf::DAEMM_FREI || nDaemm == CSKopf::DAEMM_FREI_KALT)
        for (const auto& s : SchornListe)
            if (const CRechnen* r = s->GetRechnenSatz(true, nFall))
                nimm(r->m_cwdTiobWand.m_dW);
    return dMin;
}

// Rebuilds ModulListe from the chain, then lists project, layout, base data, room and modules in
// that order. Without a chain the modules are simply absent.
std::vector<CMaskenItem> CBrantelDoc::FillElementBaum()
{
    ModulListe.clear();
    if (RootModul)
        RootModul->CollectModule(ModulListe);

    std::vector<CMaskenItem> baum;
    auto eintrag = [&](const std::string& text, CISCBase* pObjekt, int nStatus) -> CMaskenItem& {
        CMaskenItem item;
        item.csText = text;
        item.pObjekt = pObjekt;
        item.nBild = nStatus;
        baum.push_back(std::move(item));
        // The reference is valid only until the next entry, as push_back may move the vector's
        // items.
        return baum.back();
    };
    eintrag(brn::LoadString(10725), &Projekt, Projekt.m_nStatus);  // "Projektdaten"
    Aufbau.InsertMaskenItems(eintrag(brn::LoadString(10058), &Aufbau, Aufbau.GetStatus()));
    eintrag(brn::LoadString(10095), &Aufbau.Grunddaten, Aufbau.Grunddaten.m_nStatus);
    if (Aufbau.Zuluft.m_sW == 0) {
        if (Mehrfachbelegung == 0 || EinRaumFuerAlle != 0) {
            CMaskenItem& raum = eintrag(brn::LoadString(10404), &AufRaum, AufRaum.GetStatus());  // "Aufstellraum"
            if (AufRaum.Art.m_sW == CAufRaum::ART_VERBRENNUNGSLUFTLEITUNG)
                AufRaum.InsertMaskenItems(raum);
        } else if (!AufRaumListe.empty()) {
            eintrag(brn::LoadString(10404), AufRaumListe.front().get(), AufRaumListe.front()->GetStatus());
        }
    }
    for (CModul* m : ModulListe) {
        CMaskenItem& item = eintrag(m->GetText(), m, m->GetStatus());
        m->InsertMaskenItems(item);
        const CGruppe g = m->m_nGruppe != 0 ? GruppeVon(*m) : CGruppe{};
        const std::size_t l = g.Index(m);
        // A module without a group gets an empty one and leaves here with its own status.
        if (l >= g.mitglieder.size()) continue;
        // The item stands for every member of its input: one not confirmed shows there.
        const auto status = [&g](std::size_t k) {
            // The first member with the same input that is not valid decides; later ones no longer
            // change the result.
            int n = CISCBase::STATUS_GUELTIG;
            for (std::size_t i = 0; i < g.mitglieder.size(); ++i)
                if (g.Gleich(i, k) && n == CISCBase::STATUS_GUELTIG)
                    n = dynamic_cast<CModul&>(*g.mitglieder[i].pElement).GetStatus();
            return n;
        };
        // Must come before the loop, whose new entries can invalidate item.
        item.nBild = status(l);
        // A member whose input differs is no hidden twin: it shows its own pages.
        for (std::size_t k = 0; k < g.mitglieder.size(); ++k) {
            // Each differing input gets one entry, from the member whose nWie is its own index.
            // With members 0 and 1 alike and 2 different, the item of member 0 is followed by one
            // for 2.
            if (g.mitglieder[k].nWie != k || g.Gleich(k, l)) continue;
            auto& anders = dynamic_cast<CModul&>(*g.mitglieder[k].pElement);
            anders.InsertMaskenItems(eintrag(anders.GetText(), &anders, status(k)));
        }
    }
    return baum;
}
