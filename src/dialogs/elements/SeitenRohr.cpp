#include "dialogs/elements/SeitenRohr.h"

#include <map>
#include <memory>

#include <QtCore/QPointer>

#include "dialogs/elements/CDlgBauart.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGeomet_V.h"
#include "dialogs/elements/MasterMeldung.h"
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

void Platziere(CBrnDialog* seite, CBrantelDoc& doc, QWidget* pFlaeche, std::vector<CBrnDialog*>& seiten)
{
    seite->CreateMaske(pFlaeche, {}, &doc);
    seiten.push_back(seite);
}

// A further page from its registered builder, else a placeholder with its title.
void WeitereSeite(CRohr& kopie, const CSchorn::Seite& s, CBrantelDoc& doc, const std::string& titel, QWidget* pFlaeche,
                  std::vector<CBrnDialog*>& seiten)
{
    const auto it = Bauer().find(s.art);
    CBrnDialog* seite = it != Bauer().end() && it->second ? it->second(kopie, s, doc) : nullptr;
    if (!seite) {
        seite = NeuePlatzhalterSeite(nullptr, titel);
        Platziere(seite, doc, pFlaeche, seiten);
        seite->m_strKopf = titel;
        return;
    }
    Platziere(seite, doc, pFlaeche, seiten);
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
        Platziere(new CDlgBauart(*kopie, &doc), doc, pFlaeche, seiten);
        Platziere(new CDlgGeomet(*kopie), doc, pFlaeche, seiten);
        const CVerb::ZetaSeite z = kopie->GetZetaSeite();
        CSchorn::Seite zeta{CSchorn::Seite::ZETA, z.nVorlage, z.nMaske, z.nTitel, z.bEintritt, z.nEintrittArt};
        WeitereSeite(*kopie, zeta, doc, SeitenTitel(item, CVerb::ITEM_ZETA), pFlaeche, seiten);
        if (original.HatLeitungsSeite())
            WeitereSeite(*kopie, {CSchorn::Seite::VERBLUFT, 507, 193}, doc, SeitenTitel(item, CVerb::ITEM_LEITUNG),
                         pFlaeche, seiten);
        auto satz = std::make_unique<CSeitenSatz>();
        satz->uebernehmen = [&original, &doc, k = kopie.get()](CMaskenItem& it) {
            const bool bGeaendert = original.IsChanged(*k);
            original.TakeMaskenWerte(*k, it);
            if (bGeaendert) doc.GetWert(DwErgebnisVerwerfen);
            return false;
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
        int n = 0;
        for (const CSchorn::Seite& s : original.GetSeiten(*kopie)) {
            switch (s.art) {
            case CSchorn::Seite::BAUART: Platziere(new CDlgBauart(*kopie, &doc), doc, pFlaeche, seiten); break;
            case CSchorn::Seite::GEOMETRIE: Platziere(new CDlgGeomet_V(*kopie), doc, pFlaeche, seiten); break;
            default: WeitereSeite(*kopie, s, doc, SeitenTitel(item, n), pFlaeche, seiten); break;
            }
            ++n;
        }
        auto satz = std::make_unique<CSeitenSatz>();
        satz->uebernehmen = [&original, &doc, k = kopie.get()](CMaskenItem& it) {
            const bool bGeaendert = original.IsChanged(*k);
            original.TakeMaskenWerte(*k, k->m_cwsEintrittArt.m_sW, it);
            if (bGeaendert) doc.GetWert(DwErgebnisVerwerfen);
            return false;
        };
        satz->kopie = kopie;
        return satz;
    };
    return e;
}

}  // namespace brn::dlg
