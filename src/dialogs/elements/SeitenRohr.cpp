#include "dialogs/elements/SeitenRohr.h"

#include <map>
#include <memory>

#include <QtCore/QPointer>

#include "dialogs/elements/CDlgBauart.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGeomet_V.h"
#include "dialogs/elements/MasterMeldung.h"
#include "dialogs/elements/SeiteGesehen.h"
#include "dialogs/elements/SeitenWiderstaende.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CVerb.h"
#include "resources/CommandIds.h"

namespace brn::dlg {

namespace {

std::map<int, RohrSeitenBauer>& Bauer()
{
    static std::map<int, RohrSeitenBauer> b;
    return b;
}

// The title of page n: the text of the tree's sub-item with that data, else the element's.
std::string SeitenTitel(const CMaskenItem& item, int n)
{
    for (const CMaskenItem& k : item.kinder)
        if (k.nDaten == n) return k.csText;
    return item.csText;
}

// Page n of the set inside the master's page area; pages after the first carry their tree item's text.
void Platziere(CBrnDialog* seite, CBrantelDoc& doc, QWidget* pFlaeche, std::vector<CBrnDialog*>& seiten,
               const CMaskenItem& item)
{
    seite->CreateMaske(pFlaeche, {}, &doc);
    if (!seiten.empty()) seite->m_strKopf = SeitenTitel(item, static_cast<int>(seiten.size()));
    seiten.push_back(seite);
}

// A further page from its registered builder, else a placeholder with its title.
void WeitereSeite(CRohr& kopie, const CSchorn::Seite& s, CBrantelDoc& doc, const std::string& titel, QWidget* pFlaeche,
                  std::vector<CBrnDialog*>& seiten, const CMaskenItem& item)
{
    const auto it = Bauer().find(s.art);
    CBrnDialog* seite = it != Bauer().end() && it->second ? it->second(s, kopie, doc, pFlaeche) : nullptr;
    if (!seite) {
        seite = NeuePlatzhalterSeite(nullptr, titel);
        Platziere(seite, doc, pFlaeche, seiten, item);
        seite->m_strKopf = titel;
        return;
    }
    // Hosted by its builder already; the caption follows the other pages of the set.
    if (!seiten.empty()) seite->m_strKopf = SeitenTitel(item, static_cast<int>(seiten.size()));
    seiten.push_back(seite);
}

// The set's pages still alive when it takes over.
std::vector<CBrnDialog*> Lebende(const std::vector<QPointer<CBrnDialog>>& seiten)
{
    std::vector<CBrnDialog*> s;
    for (const auto& p : seiten)
        if (p) s.push_back(p);
    return s;
}

// Stores the single-resistance pages into the copy and hands it their inlet choice.
void SpeichereWiderstaende(const std::vector<QPointer<CBrnDialog>>& eigene, CRohr& kopie, const CRohr& anfang)
{
    const std::vector<CBrnDialog*> s = Lebende(eigene);
    PruefeWiderstandsSeiten(s);
    kopie.m_cwsEintrittArt.m_sW = EintrittWahl(s, kopie.m_cwsEintrittArt.m_sW);
    SetzeWiderstandsStatus(kopie, anfang);
}

// Status of a section the program changed (another arrangement or operating mode): the user is to
// review it.
constexpr int kZuPruefen = 3;

// A section to be reviewed is confirmed by its construction page, seen by the user and taken over:
// a look at its other pages leaves it to be reviewed, and a run refuses it. What the take-over
// found faulty stays so.
void BleibtZuPruefen(CRohr& original, int nVorher, const CBrnDialog* bauart, CMaskenItem& it)
{
    if (nVorher != kZuPruefen || original.m_nStatus != CISCBase::STATUS_GUELTIG || (bauart && Gesehen(*bauart)))
        return;
    original.m_nStatus = kZuPruefen;
    it.nBild = kZuPruefen;
    for (CMaskenItem& k : it.kinder)
        if (k.nDaten == 1) k.nBild = kZuPruefen;  // the geometry page's item shows the section's status
}

// The construction page of the set, when it is still there.
const CBrnDialog* Bauart(const std::vector<QPointer<CBrnDialog>>& eigene)
{
    return eigene.empty() ? nullptr : eigene.front().data();
}

// The members the group's pages stand for take their verdict, typed or not: a member the tree does
// not show is confirmed from the group's item. One to be reviewed needs the construction page seen,
// as the section itself.
void BestaetigeGruppe(CBrantelDoc& doc, const CRohr& original, const CBrnDialog* bauart)
{
    if (doc.BestaetigeGruppe(original, bauart && Gesehen(*bauart))) doc.SetModifiedFlag();
}

std::shared_ptr<std::vector<QPointer<CBrnDialog>>> Eigene(const std::vector<CBrnDialog*>& seiten, std::size_t ab)
{
    auto e = std::make_shared<std::vector<QPointer<CBrnDialog>>>();
    for (std::size_t i = ab; i < seiten.size(); ++i) e->push_back(seiten[i]);
    return e;
}

// A changed section discards the results; a status that changed alone is still saved with the project.
void Abschluss(CBrantelDoc& doc, bool bGeaendert, bool bStatus)
{
    if (bGeaendert) doc.GetWert(DwErgebnisVerwerfen);
    if (bStatus) doc.SetModifiedFlag();
}

}  // namespace

void RegistriereRohrSeite(CSchorn::Seite::Art art, RohrSeitenBauer bauer) { Bauer()[art] = std::move(bauer); }

CSeitenEintrag VerbSeiten()
{
    CSeitenEintrag e;
    e.nBefehl = ID_VERBINDUNGSSTUECK_SEITE;
    e.bMarkieren = true;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& original = dynamic_cast<CVerb&>(objekt);
        std::shared_ptr<CVerb> kopie(original.ErstelleArbeitskopie());
        // A file may hold a room zone of 0 where the run takes the rest of the section in the
        // room: the pages show what the run uses, and looking alone takes nothing over.
        kopie->FuelleRaumZone();
        auto anfang = std::make_shared<CVerb>(*kopie);
        const std::size_t nErste = seiten.size();
        Platziere(new CDlgBauart(*kopie, &doc), doc, pFlaeche, seiten, item);
        Platziere(new CDlgGeomet(*kopie), doc, pFlaeche, seiten, item);
        const CVerb::ZetaSeite z = kopie->GetZetaSeite();
        CSchorn::Seite zeta{CSchorn::Seite::ZETA, z.nVorlage, z.nMaske, z.nTitel, z.bEintritt, z.nEintrittArt};
        WeitereSeite(*kopie, zeta, doc, SeitenTitel(item, CVerb::ITEM_ZETA), pFlaeche, seiten, item);
        if (original.HatLeitungsSeite())
            WeitereSeite(*kopie, {CSchorn::Seite::VERBLUFT, 507, 193}, doc, SeitenTitel(item, CVerb::ITEM_LEITUNG),
                         pFlaeche, seiten, item);
        auto satz = std::make_unique<CSeitenSatz>();
        satz->uebernehmen = [&original, &doc, k = kopie.get(), anfang, eigene = Eigene(seiten, nErste)](CMaskenItem& it) {
            SpeichereWiderstaende(*eigene, *k, *anfang);
            // Pages left without a change take nothing over: looking never changes the calculation.
            const int nVorher = original.m_nStatus;
            if (nVorher != CISCBase::STATUS_GUELTIG || k->IsChanged(*anfang)) {
                const bool bGeaendert = original.IsChanged(*k);
                original.TakeMaskenWerte(*k, it);
                BleibtZuPruefen(original, nVorher, Bauart(*eigene), it);
                Abschluss(doc, bGeaendert, nVorher != original.m_nStatus);
            }
            BestaetigeGruppe(doc, original, Bauart(*eigene));
            return false;
        };
        satz->geaendert = [k = kopie.get(), anfang, eigene = Eigene(seiten, nErste)](bool bSeiten) {
            if (bSeiten) SpeichereWiderstaende(*eigene, *k, *anfang);
            return k->IsChanged(*anfang);
        };
        satz->kopie = kopie;
        return satz;
    };
    return e;
}

CSeitenEintrag SchornSeiten()
{
    CSeitenEintrag e;
    e.nBefehl = brn::ID_SCHORNSTEIN;
    e.bMarkieren = true;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& original = dynamic_cast<CSchorn&>(objekt);
        std::shared_ptr<CSchorn> kopie(original.ErstelleArbeitskopie());
        // A file may hold a room zone of 0 where the run takes the rest of the section in the
        // room: the pages show what the run uses, and looking alone takes nothing over.
        kopie->FuelleRaumZone();
        auto anfang = std::make_shared<CSchorn>(*kopie);
        const std::size_t nErste = seiten.size();
        int n = 0;
        for (const CSchorn::Seite& s : original.GetSeiten(*kopie)) {
            switch (s.art) {
            case CSchorn::Seite::BAUART: Platziere(new CDlgBauart(*kopie, &doc), doc, pFlaeche, seiten, item); break;
            case CSchorn::Seite::GEOMETRIE: Platziere(new CDlgGeomet_V(*kopie), doc, pFlaeche, seiten, item); break;
            default: WeitereSeite(*kopie, s, doc, SeitenTitel(item, n), pFlaeche, seiten, item); break;
            }
            ++n;
        }
        auto satz = std::make_unique<CSeitenSatz>();
        satz->uebernehmen = [&original, &doc, k = kopie.get(), anfang, eigene = Eigene(seiten, nErste)](CMaskenItem& it) {
            SpeichereWiderstaende(*eigene, *k, *anfang);
            const int nVorher = original.m_nStatus;
            if (nVorher != CISCBase::STATUS_GUELTIG || k->IsChanged(*anfang)) {
                const bool bGeaendert = original.IsChanged(*k);
                original.TakeMaskenWerte(*k, k->m_cwsEintrittArt.m_sW, it);
                BleibtZuPruefen(original, nVorher, Bauart(*eigene), it);
                Abschluss(doc, bGeaendert, nVorher != original.m_nStatus);
            }
            BestaetigeGruppe(doc, original, Bauart(*eigene));
            return false;
        };
        satz->geaendert = [k = kopie.get(), anfang, eigene = Eigene(seiten, nErste)](bool bSeiten) {
            if (bSeiten) SpeichereWiderstaende(*eigene, *k, *anfang);
            return k->IsChanged(*anfang);
        };
        satz->kopie = kopie;
        return satz;
    };
    return e;
}

}  // namespace brn::dlg
