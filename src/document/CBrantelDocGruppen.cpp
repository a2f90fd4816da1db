// Groups of multiple occupancy: which elements share their input, what the tree lists for them, how
// a group's page reaches its members and how a new grouping is agreed with the planner.
#include <algorithm>
#include <optional>

#include "document/CBrantelDoc.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr int kFrageGruppe = 19940;        // a grouping would join members of differing input
constexpr int kArtenTexte[] = {10951, 10952, 10953, 10954};  // "Feuerstätten" .. "Aufstellräume"

std::optional<CGruppe::Art> ArtVon(const CISCBase& e)
{
    if (dynamic_cast<const CWaerme*>(&e)) return CGruppe::WAERME;
    if (dynamic_cast<const CVerb*>(&e)) return CGruppe::VERB;
    if (dynamic_cast<const CSchorn*>(&e)) return CGruppe::SCHORN;
    if (dynamic_cast<const CAufRaum_MF*>(&e)) return CGruppe::RAUM;
    return std::nullopt;
}

int GruppeDes(const CISCBase& e)
{
    if (auto* r = dynamic_cast<const CAufRaum_MF*>(&e)) return r->RaumNr;
    if (auto* m = dynamic_cast<const CModul*>(&e)) return m->m_nGruppe;
    return 0;
}

}  // namespace

CGruppe CBrantelDoc::GruppeDerArt(CGruppe::Art art, int nGruppe, const CAufBauE* pNach) const
{
    CGruppe g;
    g.art = art;
    g.nGruppe = nGruppe;
    if (nGruppe == 0) return g;
    const auto nimm = [&](CISCBase* e, int b, int p, int nBisher, const CAufBauE::Matrix& m, int r, int c) {
        if ((pNach ? m.Wert(r, c) : nBisher) == nGruppe) g.mitglieder.push_back({e, b, p, nBisher, 0});
    };
    const CAufBauE& L = pNach ? *pNach : Aufbau;
    switch (art) {
    case CGruppe::WAERME:
        for (const auto& w : WaermeListe)
            nimm(w.get(), w->m_nBelegung, w->m_nPosition, w->m_nGruppe, L.GruppeFst, w->m_nBelegung - 1,
                 w->m_nPosition - 1);
        break;
    case CGruppe::VERB:
        for (const auto& v : VerbListe)
            nimm(v.get(), v->m_nBelegung, v->m_nPosition, v->m_nGruppe, L.GruppeVerb, v->m_nBelegung - 1,
                 v->m_nPosition - 1);
        break;
    case CGruppe::SCHORN:
        for (const auto& s : SchornListe)
            nimm(s.get(), s->m_nBelegung, 0, s->m_nGruppe, L.GruppeSchorn, s->m_nBelegung - 1, 0);
        break;
    case CGruppe::RAUM:
        for (const auto& r : AufRaumListe)
            nimm(r.get(), r->Belegung, r->Position, r->RaumNr, L.GruppeRaum, r->Belegung - 1, r->Position - 1);
        break;
    }
    std::stable_sort(g.mitglieder.begin(), g.mitglieder.end(), [](const auto& a, const auto& b) {
        return a.nBelegung != b.nBelegung ? a.nBelegung < b.nBelegung : a.nPosition < b.nPosition;
    });
    for (std::size_t i = 0; i < g.mitglieder.size(); ++i) {
        g.mitglieder[i].nWie = i;
        for (std::size_t j = 0; j < i; ++j)
            if (g.mitglieder[j].nWie == j &&
                CGruppe::GleicheEingabe(art, *g.mitglieder[i].pElement, *g.mitglieder[j].pElement)) {
                g.mitglieder[i].nWie = j;
                break;
            }
    }
    return g;
}

CGruppe CBrantelDoc::GruppeVon(const CISCBase& element) const
{
    const std::optional<CGruppe::Art> art = ArtVon(element);
    if (!art || Mehrfachbelegung == 0) return {};
    return GruppeDerArt(*art, GruppeDes(element));
}

std::vector<CISCBase*> CBrantelDoc::GruppeGleiche(const CISCBase& element) const
{
    const CGruppe g = GruppeVon(element);
    const std::size_t e = g.Index(&element);
    std::vector<CISCBase*> gleiche;
    for (std::size_t i = 0; i < g.mitglieder.size(); ++i)
        if (i != e && e < g.mitglieder.size() && g.Gleich(i, e)) gleiche.push_back(g.mitglieder[i].pElement);
    return gleiche;
}

bool CBrantelDoc::BestaetigeGruppe(const CISCBase& element, bool bGesehen)
{
    constexpr int kZuPruefen = 3;
    bool bGeaendert = false;
    for (CISCBase* m : GruppeGleiche(element)) {
        if (!bGesehen && m->m_nStatus == kZuPruefen && element.m_nStatus == CISCBase::STATUS_GUELTIG) continue;
        bGeaendert = bGeaendert || m->m_nStatus != element.m_nStatus;
        CGruppe::Uebertrage(*ArtVon(element), element, *m, false);
    }
    return bGeaendert;
}

CISCBase* CBrantelDoc::GruppenVertreter(CISCBase& element)
{
    const CGruppe g = GruppeVon(element);
    const std::size_t e = g.Index(&element);
    if (e >= g.mitglieder.size()) return &element;
    // The member the chain meets first is the group's item; the others of its input are hidden.
    for (CModul* m : ModulListe)
        if (const std::size_t l = g.Index(m); l < g.mitglieder.size())
            return g.Gleich(e, l) ? m : g.mitglieder[g.mitglieder[e].nWie].pElement;
    return &element;
}

void CBrantelDoc::CopyToAlleWaerme(const CWaerme* pQuelle, const std::vector<CISCBase*>& ziele)
{
    if (!pQuelle || pQuelle->m_nGruppe == 0) return;
    for (CISCBase* z : ziele)
        if (auto* w = dynamic_cast<CWaerme*>(z); w && w->m_nGruppe == pQuelle->m_nGruppe)
            CGruppe::Uebertrage(CGruppe::WAERME, *pQuelle, *w, true);
}

void CBrantelDoc::CopyToAlleVerb(const CVerb* pQuelle, const std::vector<CISCBase*>& ziele)
{
    if (!pQuelle || pQuelle->m_nGruppe == 0) return;
    for (CISCBase* z : ziele)
        if (auto* v = dynamic_cast<CVerb*>(z); v && v->m_nGruppe == pQuelle->m_nGruppe)
            CGruppe::Uebertrage(CGruppe::VERB, *pQuelle, *v, true);
}

void CBrantelDoc::CopyToAlleSchorn(const CSchorn* pQuelle, const std::vector<CISCBase*>& ziele)
{
    if (!pQuelle || pQuelle->m_nGruppe == 0) return;
    for (CISCBase* z : ziele)
        if (auto* s = dynamic_cast<CSchorn*>(z); s && s->m_nGruppe == pQuelle->m_nGruppe)
            CGruppe::Uebertrage(CGruppe::SCHORN, *pQuelle, *s, true);
}

std::vector<CBrantelDoc::GruppenAngleich> CBrantelDoc::StimmeGruppenAb(CAufBauE& neu)
{
    std::vector<GruppenAngleich> angleich;
    for (CGruppe::Art art : CGruppe::kArten) {
        // Rooms that are one room for all show none of their records: the rebuild settles them.
        if (art == CGruppe::RAUM && EinRaumFuerAlle != 0) continue;
        CAufBauE::Matrix& m = art == CGruppe::WAERME ? neu.GruppeFst
                              : art == CGruppe::VERB ? neu.GruppeVerb
                              : art == CGruppe::SCHORN ? neu.GruppeSchorn
                                                       : neu.GruppeRaum;
        std::vector<int> nummern;
        for (const CWShort& z : m.Zellen())
            if (z.m_sW != 0 && std::find(nummern.begin(), nummern.end(), z.m_sW) == nummern.end())
                nummern.push_back(z.m_sW);
        std::sort(nummern.begin(), nummern.end());
        for (int n : nummern) {
            const CGruppe g = GruppeDerArt(art, n, &neu);
            std::vector<std::size_t> neue;
            std::optional<std::size_t> quelle;
            for (std::size_t i = 0; i < g.mitglieder.size(); ++i) {
                if (g.mitglieder[i].nGruppeBisher != n)
                    neue.push_back(i);
                else if (!quelle)
                    quelle = i;  // the group keeps the input it has
            }
            // Places of the group the rebuild makes anew (floors or heat generators added): their
            // elements were never entered and take the group's input.
            std::vector<std::pair<int, int>> neueOrte;
            const int nSpalten = art == CGruppe::SCHORN ? 1 : m.Spalten();
            for (int r = 0; r < m.Zeilen(); ++r)
                for (int c = 0; c < nSpalten; ++c)
                    if (m.Wert(r, c) == n &&
                        std::none_of(g.mitglieder.begin(), g.mitglieder.end(), [&](const CGruppe::Mitglied& mi) {
                            return mi.nBelegung == r + 1 && (art == CGruppe::SCHORN || mi.nPosition == c + 1);
                        }))
                        neueOrte.emplace_back(r + 1, art == CGruppe::SCHORN ? 0 : c + 1);
            if (neue.empty()) {
                if (quelle && !neueOrte.empty())
                    angleich.push_back({art, g.mitglieder[*quelle].nBelegung, g.mitglieder[*quelle].nPosition, neueOrte});
                continue;
            }
            // A new group holds the input of its first member that was entered.
            if (!quelle)
                for (std::size_t i : neue)
                    if (!quelle && g.mitglieder[i].pElement->m_nStatus != CISCBase::STATUS_UNGEPRUEFT) quelle = i;
            if (!quelle) quelle = neue.front();
            // What was never entered takes the group's input without a question.
            std::vector<std::size_t> gefragt;
            for (std::size_t i : neue)
                if (i != *quelle && g.mitglieder[i].pElement->m_nStatus != CISCBase::STATUS_UNGEPRUEFT)
                    gefragt.push_back(i);
            const std::vector<std::string> zeilen = gefragt.empty() ? std::vector<std::string>{}
                                                                    : g.Unterschiede(*quelle, gefragt);
            bool bBilden = true;
            if (!zeilen.empty()) {
                std::vector<std::string> namen;
                for (std::size_t i = 0; i < g.mitglieder.size(); ++i) namen.push_back(g.Name(i));
                std::string liste;
                for (const std::string& z : zeilen) liste += (liste.empty() ? "" : "\n") + z;
                const std::string art_text = brn::LoadString(kArtenTexte[art]);
                const std::string text = brn::FormatString(kFrageGruppe, art_text.c_str(), Aufzaehlung(namen).c_str(),
                                                           n, liste.c_str(), g.Kurzname(*quelle).c_str());
                bBilden = brn::Messages().Show(text, brn::MB_YESNO, brn::MB_ICONQUESTION, brn::IDNO) == brn::IDYES;
            }
            GruppenAngleich a{art, g.mitglieder[*quelle].nBelegung, g.mitglieder[*quelle].nPosition, {}};
            if (!bBilden) {
                // Not made: the joining members stay in the groups they had; the group, where it
                // was one, keeps its input.
                for (std::size_t i : neue) {
                    const CGruppe::Mitglied& mi = g.mitglieder[i];
                    const int r = mi.nBelegung - 1, c = art == CGruppe::SCHORN ? 0 : mi.nPosition - 1;
                    if (m.Gueltig(r, c)) m.Zelle(r, c).m_sW = static_cast<short>(mi.nGruppeBisher);
                }
                if (g.mitglieder[*quelle].nGruppeBisher != n) continue;
            } else {
                for (std::size_t i : neue)
                    if (i != *quelle && !g.Gleich(i, *quelle))
                        a.ziele.emplace_back(g.mitglieder[i].nBelegung, g.mitglieder[i].nPosition);
            }
            a.ziele.insert(a.ziele.end(), neueOrte.begin(), neueOrte.end());
            if (!a.ziele.empty()) angleich.push_back(std::move(a));
        }
    }
    return angleich;
}

void CBrantelDoc::GleicheGruppenAn(const std::vector<GruppenAngleich>& angleich)
{
    const auto finde = [this](CGruppe::Art art, int b, int p) -> CISCBase* {
        const auto passt = [&](const auto& liste) -> CISCBase* {
            for (const auto& e : liste)
                if (e->m_nBelegung == b && (art == CGruppe::SCHORN || e->m_nPosition == p)) return e.get();
            return nullptr;
        };
        switch (art) {
        case CGruppe::WAERME: return passt(WaermeListe);
        case CGruppe::VERB: return passt(VerbListe);
        case CGruppe::SCHORN: return passt(SchornListe);
        case CGruppe::RAUM:
            for (const auto& r : AufRaumListe)
                if (r->Belegung == b && r->Position == p) return r.get();
            return nullptr;
        }
        return nullptr;
    };
    for (const GruppenAngleich& a : angleich) {
        const CISCBase* quelle = finde(a.art, a.nBelegung, a.nPosition);
        if (!quelle) continue;
        for (const auto& [b, p] : a.ziele)
            if (CISCBase* ziel = finde(a.art, b, p)) CGruppe::Uebertrage(a.art, *quelle, *ziel, true);
        // Grouped into one room for all: that room holds the data the question named.
        if (a.art == CGruppe::RAUM && EinRaumFuerAlle != 0) EinRaumAus(static_cast<const CAufRaum_MF&>(*quelle));
    }
}
