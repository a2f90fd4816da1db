// The document's reaction to a committed layout of single occupancy: sections the removed
// components had split are offered for joining, removed sections go, the structure is rebuilt.
#include <algorithm>

#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "document/ElementArray.h"
#include "elements/sections/RohrDach.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr int kBefehlGrunddaten = 40001; // "&Grunddaten..."

// Component kinds that split a section, as the join question shows them.
constexpr int kNebenluft = 0, kHose = 1, kWTauscher = 2;

}  // namespace

void CBrantelDoc::MarkiereRohre(int nStatus)
{
    for (auto& s : SchornListe)
        if (s->m_nStatus != CISCBase::STATUS_UNGEPRUEFT) s->m_nStatus = nStatus;
    for (auto& v : VerbListe)
        if (v->m_nStatus != CISCBase::STATUS_UNGEPRUEFT) v->m_nStatus = nStatus;
}

bool CBrantelDoc::VerbindeAbschnitte(int nArt, bool bSchornstein, int& nAnzahl)
{
    if (bSchornstein) {
        if (SchornListe.size() < 2) return false;
        if (!ZusammenfuehrenRohr(nArt, 1, *SchornListe[1], *SchornListe[0], nAnzahl, AktSchorn)) return false;
        LoeseKette();
        DeleteObjekte(SchornListe, 1, 1);
    } else {
        if (VerbListe.size() < 2) return false;
        if (!ZusammenfuehrenRohr(nArt, 1, *VerbListe[1], *VerbListe[0], nAnzahl, AktVerb)) return false;
        LoeseKette();
        DeleteObjekte(VerbListe, 1, 1);
    }
    return true;
}

void CBrantelDoc::TeileAbschnitt(bool bSchornstein, int& nAnzahl)
{
    // The sections of the structure as it stands: the chimney's first, or the first common piece
    // behind the heat generators' own pieces.
    const std::size_t i = bSchornstein ? 0 : 2 * static_cast<std::size_t>(std::max(Aufbau.AnzWrz.m_sW, 0));
    if (bSchornstein) {
        if (SchornListe.size() <= i) return;
        LoeseKette();
        SchornListe.insert(SchornListe.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::make_unique<CSchorn>());
        CSchorn& nach = *SchornListe[i + 1];
        nach.m_pAufbau = &Aufbau;
        nach.SetDokument(this);
        TeileRohr(*SchornListe[i], nach);
    } else {
        if (VerbListe.size() <= i) return;
        LoeseKette();
        VerbListe.insert(VerbListe.begin() + static_cast<std::ptrdiff_t>(i) + 1, std::make_unique<CVerb>(this));
        CVerb& nach = *VerbListe[i + 1];
        nach.m_pAufbau = &Aufbau;
        TeileRohr(*VerbListe[i], nach);
    }
    ++nAnzahl;
}

void CBrantelDoc::OnAufbauGeaendert(CAufBauE& neu, int nArt, bool bLeise)
{
    if (nArt == 3 || nArt == -1) {
        brn::Messages().Show(brn::LoadString(57683), brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
        return;
    }
    if (nArt != 1)
        return;
    CAufBauE& alt = Aufbau;
    // A structure built for multiple occupancy is rebuilt even when the occupancy page has switched
    // the layout to single occupancy already.
    if (!(neu == alt) || m_belegungGebaut.bMehrfach) {
        if (!bLeise) {
            // Open element pages hand their values back and close before the structure changes.
            if (brn::IViewBridge* v = View()) v->CloseElementDialogs(-1);
            UpdateAllViews(0);
        }
        // From several floors down to one: the chimney keeps its height to the outlet.
        if (m_belegungGebaut.bMehrfach)
            MehrfachZuEinfach(neu);
        if (neu.Ueberdruck.m_sW != alt.Ueberdruck.m_sW) {
            SetUeberdruckWaerme(neu.Ueberdruck.m_sW != 0);
            MarkiereRohre(CISCBase::STATUS_FEHLERHAFT);
        }
        AufbauAktion = 0;
        if (neu.Zuluft.m_sW != alt.Zuluft.m_sW)
            AufbauAktion = neu.Zuluft.m_sW != 0 ? 2 : 1;

        const bool bLasAlt = alt.IsAnordnung(0x10000), bLasNeu = neu.IsAnordnung(0x10000);
        if (bLasAlt && !bLasNeu) {
            for (auto& v : VerbListe) {
                v->m_Wdw.m_nSystemSchichten = 0;  // no chosen construction type
                if (v->m_nStatus != CISCBase::STATUS_UNGEPRUEFT) v->m_nStatus = 3;
                // the concentric outer pipe's two layers (air gap and outer wall)
                v->m_Wdw.m_aSchicht[3] = SCHICHT();
                v->m_Wdw.m_aSchicht[4] = SCHICHT();
            }
        } else if (!bLasAlt && bLasNeu) {
            for (auto& v : VerbListe)
                if (v->m_nStatus != CISCBase::STATUS_UNGEPRUEFT) v->m_nStatus = 3;
        }

        if (neu.Feuerstaette.m_sW != alt.Feuerstaette.m_sW && !WaermeListe.empty()) {
            CWaerme neuer(&neu);
            WaermeListe[0]->Copy(neuer);
            WaermeListe[0]->SetAufbau(&Aufbau);
            if (CBrstTab* brst = Datenbank().m_pBRST.get()) brst->LoadBrennstoffe(neu.Feuerstaette.m_sW);
        }

        // A join lowers the new layout's own section counts.
        int& nAbsVerb = neu.AbsVerb.m_sW;
        int& nAbsSchorn = neu.AbsSchorn.m_sW;
        // secondary-air device removed or moved away from its place
        const int nOrtAlt = alt.NebenluftOrt.m_sW, nOrtNeu = neu.NebenluftOrt.m_sW;
        const bool bNebWeg = alt.Nebenluft.m_sW != 0 && neu.Nebenluft.m_sW == 0;
        const bool bNebVerschoben = alt.Nebenluft.m_sW != 0 && neu.Nebenluft.m_sW != 0 && nOrtAlt != nOrtNeu;
        if (bNebWeg || bNebVerschoben) {
            if (nOrtAlt == 1 && ((bNebWeg && nAbsVerb >= 0) || (bNebVerschoben && (nOrtNeu == 0 || nOrtNeu > 2))))
                VerbindeAbschnitte(kNebenluft, false, nAbsVerb);
            else if (nOrtAlt == 5 && (bNebWeg || nOrtNeu < 5))
                VerbindeAbschnitte(kNebenluft, true, nAbsSchorn);
        }
        // breeches piece
        if (neu.Hosenstueck.m_sW != alt.Hosenstueck.m_sW) {
            if (alt.Hosenstueck.m_sW == 1 && nAbsVerb >= 0)
                VerbindeAbschnitte(kHose, false, nAbsVerb);
            else if (alt.Hosenstueck.m_sW == 2 && alt.HoseNachTeil1.m_sW == 0)
                VerbindeAbschnitte(kHose, true, nAbsSchorn);
        } else if (neu.Hosenstueck.m_sW == 2 && neu.HoseNachTeil1.m_sW != alt.HoseNachTeil1.m_sW &&
                   SchornListe.size() >= 2) {
            VerbindeAbschnitte(kHose, true, nAbsSchorn);
        }
        // heat exchanger
        if (neu.Waermetauscher.m_sW != alt.Waermetauscher.m_sW) {
            if (alt.Waermetauscher.m_sW == 1 && nAbsVerb >= 0)
                VerbindeAbschnitte(kWTauscher, false, nAbsVerb);
            else if (alt.Waermetauscher.m_sW == 2 && nAbsSchorn >= 0)
                VerbindeAbschnitte(kWTauscher, true, nAbsSchorn);
            // Placed where the layout has a single section: the exchanger divides that section.
            if (neu.Waermetauscher.m_sW == 1 && nAbsVerb == 0)
                TeileAbschnitt(false, nAbsVerb);
            else if (neu.Waermetauscher.m_sW == 2 && nAbsSchorn == 0)
                TeileAbschnitt(true, nAbsSchorn);
        }
        // the top piece and the topmost sections that are no longer wanted
        if (alt.Aufsatz.m_sW != 0 && neu.Aufsatz.m_sW != alt.Aufsatz.m_sW) {
            LoeseKette();
            for (int i = static_cast<int>(SchornListe.size()) - 1; i >= 0; --i)
                if (SchornListe[i]->m_bAufsatz != 0) {
                    DeleteObjekte(SchornListe, i, 1);
                    break;
                }
        }
        if (nAbsSchorn < alt.AbsSchorn.m_sW) {
            LoeseKette();
            for (int w = 0; w < alt.AbsSchorn.m_sW - nAbsSchorn; ++w) {
                const int nNummer = alt.AbsSchorn.m_sW + 1 - w;
                for (std::size_t i = 0; i < SchornListe.size(); ++i)
                    if (SchornListe[i]->m_nBelegung == nNummer) {
                        DeleteObjekte(SchornListe, static_cast<int>(i), 1);
                        break;
                    }
            }
        }

        // A switch into a shaft or out of one keeps the flue entered: not the renovation, which
        // would make the shaft the flue. Noted after the removals, for the sections the rebuild keeps.
        const std::vector<SchornArtVorher> arten = MerkeSchornArten();
        const bool bHinaus = alt.Lage.m_sW == 0 && neu.Lage.m_sW != 0;
        // Sections the planner's count adds above those that stand (a top piece aside, which keeps
        // its place at the top).
        const bool bNeueOben = !m_belegungGebaut.bMehrfach && alt.Aufsatz.m_sW == 0 && neu.Aufsatz.m_sW == 0;
        const std::size_t nSchornVorher = SchornListe.size();
        const std::size_t nSchornGezaehlt =
            static_cast<std::size_t>(std::max(0, neu.AbsSchorn.m_sW + 1 + (neu.IsAnordnung(0x200) ? 1 : 0)));
        Aufbau = neu;
        SetModifiedFlag();
        CreateAufbau();
        WechsleSchornAnordnung(arten, false);
        if (bHinaus)
            for (auto& s : SchornListe) s->ErneuereVorschlagFrei(true);
        // Each takes its stretch from the one below it: the building gives no more height.
        const std::size_t nBis = bNeueOben ? std::min(nSchornGezaehlt, SchornListe.size()) : 0;
        for (std::size_t i = std::max<std::size_t>(nSchornVorher, 1); i < nBis; ++i)
            SchornListe[i - 1]->TeileStreckeMit(*SchornListe[i]);
        // A new top section is the one that leaves the building now.
        for (auto& s : SchornListe) brn::dach::SchlageDachanteilVor(*s);
    }
    Aufbau.SetGrunddatenVorgaben();
    if (!bLeise) {
        if (HosenLageIndex != 0) {
            PostViewMessage(HosenLageIndex);
            HosenLageIndex = 0;
        } else {
            PostViewMessage(kBefehlGrunddaten);
        }
    }
}

bool CBrantelDoc::TakeAufbauSeiten(CAufBauE& kopie)
{
    if (&kopie == &Aufbau && Aufbau.GetStatus() != CISCBase::STATUS_UNGEPRUEFT)
        return false;
    // The occupancy kind the copy asks for.
    const bool bMehrfach = kopie.Belegungen.m_sW > 1 || (!kopie.AnzFst.empty() && kopie.AnzFst[0].m_sW > 1);
    kopie.ArtUnveraendert = 1;
    if (bMehrfach != (Mehrfachbelegung != 0))
        kopie.ArtUnveraendert = 0;
    if (bMehrfach)
        GetWert(DwSetMehrfachbelegung, kopie.Belegungen.m_sW, static_cast<const std::vector<CWShort>*>(&kopie.AnzFst));
    else
        GetWert(DwSetEinfachbelegung);
    if (!bMehrfach) {
        // back from the page forms of the components page
        if (kopie.AbsVerb.m_sW == 3)
            kopie.AbsVerb.m_sW = -1;
        if (kopie.Hosenstueck.m_sW == 3) {
            kopie.Hosenstueck.m_sW = 2;
            kopie.HoseNachTeil1.m_sW = 1;
        } else {
            kopie.HoseNachTeil1.m_sW = 0;
        }
    }
    // Overpressure has no secondary-air device: it leaves the layout before the rebuild, so the
    // structure is built without it and the sections it split are joined, as a reading builds them.
    if (kopie.Ueberdruck.m_sW != 0)
        kopie.Nebenluft.m_sW = 0;
    if (Mehrfachbelegung != 0)
        OnAufbauGeaendertMF(kopie, 1);
    else
        OnAufbauGeaendert(kopie, 1, true);
    // A section the rebuild proposed anew (its share in the open after a move out) may no longer
    // pass its check: it waits, as the file read back would have it wait.
    MarkiereAusserBereich();
    std::string fehler;
    std::vector<int> ids;
    Aufbau.m_nStatus = Aufbau.CheckWerte(&fehler, &ids) != 0 ? CISCBase::STATUS_FEHLERHAFT : CISCBase::STATUS_GUELTIG;
    return true;
}
