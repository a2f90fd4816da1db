#include "dialogs/elements/SeitenAufbau.h"

#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/CDlgKomponenten.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "dialogs/elements/PInitAnzVerb.h"
#include "dialogs/elements/PInitFSTBerech.h"
#include "dialogs/elements/PInitGruppe.h"
#include "document/CBrantelDoc.h"
#include "document/WaermeVorbelegung.h"
#include "platform/ProgramState.h"

namespace brn::dlg {

namespace {

// The occupancy kind and counts of the document when the layout's pages opened.
struct CBelegungsStand {
    int nMehrfach = 0;
    short nBelegungen = 1;
    std::vector<short> anzahl;
    bool bUebernommen = false;
    int nErgebnisGueltig = 0;  // the result's validity, which a switch of the mode takes at once

    explicit CBelegungsStand(const CBrantelDoc& doc)
        : nMehrfach(doc.Mehrfachbelegung), nBelegungen(doc.Aufbau.Belegungen.m_sW), nErgebnisGueltig(doc.ErgebnisGueltig)
    {
        for (const CWShort& w : doc.Aufbau.AnzFst) anzahl.push_back(w.m_sW);
    }
    // Whether the pages changed the occupancy kind or counts in the document at once.
    bool Geaendert(const CBrantelDoc& doc) const
    {
        const CAufBauE& a = doc.Aufbau;
        if (doc.Mehrfachbelegung != nMehrfach || a.Belegungen.m_sW != nBelegungen) return true;
        for (std::size_t r = 0; r < anzahl.size() && r < a.AnzFst.size(); ++r)
            if (a.AnzFst[r].m_sW != anzahl[r]) return true;
        return false;
    }
    // Puts them back; true when anything had changed.
    bool Zurueck(CBrantelDoc& doc) const
    {
        CAufBauE& a = doc.Aufbau;
        bool bGeaendert = doc.Mehrfachbelegung != nMehrfach || a.Belegungen.m_sW != nBelegungen;
        doc.Mehrfachbelegung = nMehrfach;
        a.Belegungen.m_sW = nBelegungen;
        for (std::size_t r = 0; r < anzahl.size() && r < a.AnzFst.size(); ++r) {
            bGeaendert = bGeaendert || a.AnzFst[r].m_sW != anzahl[r];
            a.AnzFst[r].m_sW = anzahl[r];
        }
        return bGeaendert;
    }
    // The result the layout page's switch of the mode set aside stands again: the document is as
    // it was calculated.
    void ErgebnisZurueck(CBrantelDoc& doc) const
    {
        if (nErgebnisGueltig == 0 || doc.ErgebnisGueltig != 0) return;
        doc.ErgebnisGueltig = nErgebnisGueltig;
        brn::ProgramState().m_ergebnisGueltig = true;
        doc.UpdateAllViews(0);
    }
};

// Whether the pages' copy holds another layout than the document, or changed its occupancy at once.
bool Geaendert(const CBrantelDoc& doc, const CAufBauE& kopie, const CBelegungsStand& stand)
{
    if (stand.Geaendert(doc)) return true;
    CAufBauE vergleich;
    vergleich = kopie;
    vergleich.SetDateiForm();
    vergleich.ArtUnveraendert = 1;
    return !(vergleich == doc.Aufbau);
}

}  // namespace

CSeitenEintrag AufbauSeiten()
{
    CSeitenEintrag e;
    e.erstellen = [](CISCBase& objekt, CBrantelDoc& doc, const CMaskenItem&, QWidget* pFlaeche,
                     std::vector<CBrnDialog*>& seiten) {
        auto& original = dynamic_cast<CAufBauE&>(objekt);
        auto kopie = std::make_shared<CAufBauE>();
        *kopie = original;
        kopie->SetDokument(&doc);
        kopie->SetSeitenForm();
        CAufBauE& k = *kopie;
        CBrnDialog* neu[] = {new CDlgAufbau(k, &doc),   new CPInitBeleg(k, &doc),   new PInitGruppe(k, &doc),
                             new PInitAnzVerb(k, &doc), new CDlgKomponenten(k),     new PInitFSTBerech(k, &doc)};
        for (CBrnDialog* seite : neu) {
            seite->CreateMaske(pFlaeche, {}, &doc);
            seiten.push_back(seite);
        }
        auto stand = std::make_shared<CBelegungsStand>(doc);
        auto satz = std::make_unique<CSeitenSatz>();
        satz->uebernehmen = [&doc, kopie, stand](CMaskenItem&) {
            // Pages of a valid layout looked at without a change take nothing over: the layout is
            // not rebuilt, the project stays unmodified and its result stands. A layout not yet
            // valid (a new project's, as offered) is taken over all the same: only that makes it valid.
            const int nVorher = doc.Aufbau.GetStatus();
            if (nVorher == CISCBase::STATUS_GUELTIG && !Geaendert(doc, *kopie, *stand)) {
                stand->ErgebnisZurueck(doc);
                return false;
            }
            stand->bUebernommen = true;
            // The document maps the components page's forms back only for single occupancy.
            if (kopie->Belegungen.m_sW > 1 || kopie->AnzFst[0].m_sW > 1) kopie->SetDateiForm();
            const bool bNeu = doc.TakeAufbauSeiten(*kopie);
            // Heat generators the occupancy table added start with the appliance before them, and
            // their connecting pieces with the neighbour's data, in the document: the run uses what
            // their pages show.
            if (bNeu) (void)VorbelegeNeueWaerme(doc);
            // The status is stored with the project: one that changed is a change to save.
            if (doc.Aufbau.GetStatus() != nVorher) doc.SetModifiedFlag();
            return bNeu;
        };
        satz->verwerfen = [&doc, stand] {
            if (stand->bUebernommen) return false;
            const bool bBaum = stand->Zurueck(doc);
            stand->ErgebnisZurueck(doc);
            return bBaum;
        };
        satz->geaendert = [&doc, kopie, stand](bool) { return Geaendert(doc, *kopie, *stand); };
        satz->kopie = std::move(kopie);
        return satz;
    };
    return e;
}

}  // namespace brn::dlg
