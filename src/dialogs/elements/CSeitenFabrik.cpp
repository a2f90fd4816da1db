/*
 * Finds the dialog pages that belong to an object. SeitenSchluessel turns the object into a text
 * key, by address for the document's own parts and by module class for the rest, and SeitenEintrag
 * looks the key up in a register. The entry's erstellen function builds the pages and returns a
 * CSeitenSatz, which in the placeholder entries holds the working copy. A key without an entry
 * leads to placeholder pages that show just a title. The register starts with the built-in
 * entries; RegistriereSeiten adds or replaces one, and SetzeSeitenZurueck restores the built-in
 * set.
 */
#include "dialogs/elements/CSeitenFabrik.h"

#include <algorithm>
#include <map>

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/CBrnDialog.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CModul.h"
#include "dialogs/elements/MasterMeldung.h"
#include "dialogs/elements/SeitenAufRaum.h"
#include "dialogs/elements/SeitenAufbau.h"
#include "dialogs/elements/SeitenGeraete.h"
#include "dialogs/elements/SeitenGrunddaten.h"
#include "dialogs/elements/SeitenProjekt.h"
#include "dialogs/elements/SeitenRohr.h"
#include "dialogs/elements/SeitenWaerme.h"
#include "dialogs/elements/SeitenWiderstaende.h"
#include "resources/CommandIds.h"

namespace brn::dlg {

namespace {

// The template id of the placeholder page.
constexpr int IDD_PLATZHALTER = 0;

class CPlatzhalterSeite : public CBrnDialog {
public:
    CPlatzhalterSeite(CISCBase* pObjekt, const std::string& titel)
        : CBrnDialog(IDD_PLATZHALTER, nullptr, pObjekt, PROMPT_KEINE)
    {
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(QString::fromStdString(titel), this);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        layout->addWidget(label);
        layout->addStretch(1);
    }
};

// The names serve as register keys, so a name changed here has to change in EingebauteEintraege
// too, or the kind falls back to the placeholder. Without a default label the compiler can warn
// about a new enumerator that has no case.
const char* KlassenName(ModulKlasse k)
{
    switch (k) {
    case ModulKlasse::Abzweige: return "Abzweige";
    case ModulKlasse::Waerme: return "Waerme";
    case ModulKlasse::NebenLuft: return "NebenLuft";
    case ModulKlasse::AbgasAbluft: return "AbgasAbluft";
    case ModulKlasse::Schorn: return "Schorn";
    case ModulKlasse::Verb: return "Verb";
    case ModulKlasse::SKopf: return "SKopf";
    case ModulKlasse::WTauscher: return "WTauscher";
    case ModulKlasse::Sauger: return "Sauger";
    case ModulKlasse::HosenSt: return "HosenSt";
    case ModulKlasse::UeberStroem: return "UeberStroem";
    case ModulKlasse::Andere: break;
    }
    return "Andere";
}

// Placeholder entry with the copy the kind's engine makes for its pages; nothing is taken back.
template <class Kopie>
CSeitenEintrag PlatzhalterMitKopie(int nBefehl, bool bMarkieren, Kopie machen, std::function<int(CISCBase&, void*)> nSeiten = {})
{
    CSeitenEintrag e;
    e.nBefehl = nBefehl;
    e.bMarkieren = bMarkieren;
    e.erstellen = [machen, nSeiten](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                                    std::vector<CBrnDialog*>& seiten) {
        auto satz = std::make_unique<CSeitenSatz>();
        // The copy comes first because nSeiten may derive the number of pages from it. The
        // returned set holds it, so it lives at least as long as the set.
        satz->kopie = machen(objekt);
        const int n = nSeiten ? nSeiten(objekt, satz->kopie.get()) : 1;
        ErstellePlatzhalter(objekt, doc, item, pFlaeche, seiten, n);
        satz->uebernehmen = [](CMaskenItem&) { return false; };
        return satz;
    };
    return e;
}

CSeitenEintrag Platzhalter(int nBefehl, bool bMarkieren)
{
    // The copy is an empty pointer here, and without nSeiten one page is the minimum.
    return PlatzhalterMitKopie(nBefehl, bMarkieren, [](CISCBase&) { return std::shared_ptr<void>(); });
}

// On first use this runs inside the initialiser of the static map in Register(). Nothing called
// from here may therefore use Register(), RegistriereSeiten or SeitenEintrag, since entering that
// initialisation again is undefined.
std::map<std::string, CSeitenEintrag> EingebauteEintraege()
{
    std::map<std::string, CSeitenEintrag> m;
    m["Projekt"] = ProjektEintrag();
    m["AufBauE"] = AufbauSeiten();  // layout and structure wizard
    m["Grunddaten"] = GrunddatenEintrag();
    m["Waerme"] = WaermeSeiten();
    // Flue sections: construction-type and geometry pages on a working copy.
    m["Verb"] = VerbSeiten();
    m["Schorn"] = SchornSeiten();
    // Secondary-air device and heat exchanger: the device's page and its position page.
    m["NebenLuft"] = NebenLuftSeiten();
    m["WTauscher"] = WTauscherSeiten();
    // Installation rooms, exhaust-air opening and the chimney sections' exhaust-air valves.
    m["AufRaum"] = AufRaumSeiten();
    m["AufRaum_MF"] = AufRaumMFSeiten();
    m["AbgasAbluft"] = AbgasAbluftSeiten();
    RegistriereAbluftventilSeite();
    // Single resistances, combustion-air line and air-transfer opening go to the section entries;
    // outlet and head insulation.
    RegistriereWiderstandsSeiten();
    m["SKopf"] = SKopfSeiten();
    return m;
}

std::map<std::string, CSeitenEintrag>& Register()
{
    // Built at the first call, so the register is ready even for a caller that runs during static
    // initialisation.
    static std::map<std::string, CSeitenEintrag> r = EingebauteEintraege();
    return r;
}

}  // namespace

std::string SeitenSchluessel(const CISCBase& objekt, const CBrantelDoc& doc)
{
    // These parts are recognised by address, so a copy of one is not found here and goes on to the
    // class check. That is also how a room in AufRaumListe gets another key than doc.AufRaum.
    if (&objekt == &doc.Projekt) return "Projekt";
    if (&objekt == &doc.Aufbau) return "AufBauE";
    if (&objekt == &doc.Aufbau.Grunddaten) return "Grunddaten";
    if (&objekt == &doc.AufRaum) return "AufRaum";
    for (const auto& r : doc.AufRaumListe)
        if (r.get() == &objekt) return "AufRaum_MF";
    // An object that is no CModul ends as "Andere", which has no built-in entry and so gets the
    // placeholder.
    if (const auto* m = dynamic_cast<const CModul*>(&objekt)) return KlassenName(m->GetKlasse());
    return "Andere";
}

void RegistriereSeiten(const std::string& schluessel, CSeitenEintrag eintrag)
{
    // An existing entry is overwritten in place, so a reference obtained earlier from
    // SeitenEintrag for this key sees the new content.
    Register()[schluessel] = std::move(eintrag);
}

const CSeitenEintrag& SeitenEintrag(const std::string& schluessel)
{
    // Static, because the function returns a reference that has to outlive the call.
    static const CSeitenEintrag kPlatzhalter = Platzhalter(0, false);
    const auto it = Register().find(schluessel);
    return it != Register().end() ? it->second : kPlatzhalter;
}

// Replaces the whole map: entries registered since then are lost, and references from
// SeitenEintrag to map entries must not be used afterwards.
void SetzeSeitenZurueck() { Register() = EingebauteEintraege(); }

CBrnDialog* NeuePlatzhalterSeite(CISCBase* pObjekt, const std::string& titel)
{
    return new CPlatzhalterSeite(pObjekt, titel);
}

void ErstellePlatzhalter(CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem& item, QWidget* pFlaeche,
                         std::vector<CBrnDialog*>& seiten, int nMindestens)
{
    // At least one page, and enough for the highest nDaten among the children. Children with 0 and
    // 3 and a minimum of 1 give four pages; pages 1 and 2 have no child and keep the item's own
    // title.
    int n = std::max(1, nMindestens);
    for (const CMaskenItem& k : item.kinder) n = std::max(n, k.nDaten + 1);
    for (int i = 0; i < n; ++i) {
        std::string titel = item.csText;
        // If several children have the same number, the text of the last one wins.
        for (const CMaskenItem& k : item.kinder)
            if (k.nDaten == i) titel = k.csText;
        CBrnDialog* seite = NeuePlatzhalterSeite(nullptr, titel);
        seite->CreateMaske(pFlaeche, {}, &doc);
        seite->m_strKopf = titel;
        // Appended in ascending order, so within this call the page for nDaten i is the i-th one
        // added; pages already in the vector stay in front.
        seiten.push_back(seite);
    }
}

}  // namespace brn::dlg
