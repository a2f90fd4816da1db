#include "dialogs/elements/SeitenWaermeM.h"

#include <QtCore/QPointer>

#include "dialogs/elements/CDlgWaermeM.h"
#include "dialogs/elements/CDlgWrzKennlinien.h"
#include "document/CBrantelDoc.h"
#include "document/WaermeVorbelegung.h"
#include "elements/heatgen/CWaerme.h"

namespace brn::dlg {

std::unique_ptr<CSeitenSatz> ErstelleWaermeMSeiten(CWaerme& original, CBrantelDoc& doc, QWidget* pFlaeche,
                                                   std::vector<CBrnDialog*>& seiten)
{
    auto satz = std::make_unique<CSeitenSatz>();
    doc.SetAktWaerme(&original);
    auto kopie = std::make_shared<CWaerme>(original.Aufbau);
    kopie->Copy(original);
    kopie->SetDokument(original.GetDokument());
    bool bVorbelegt = false;
    if (original.m_nStatus == 0)
        if (const CWaerme* vor = VorgaengerWaerme(doc, original)) {
            // Its own place in the layout stays; the data come whole from the neighbour (fuel,
            // appliance kind, curves), and the page keeps them instead of presetting a new one.
            VorbelegeWaerme(*kopie, *vor);
            kopie->m_nStatus = 0;
            bVorbelegt = true;
        }
    QPointer<CDlgWrzKennlinien> kurven = new CDlgWrzKennlinien;
    kurven->m_Kennlinie.Copy(kopie->Kennlinien);
    kurven->m_Kennlinie.m_nStatus = kopie->Kennlinien.m_nStatus;
    kurven->m_nModus = kopie->KennlinieFrei.m_sW != 0 ? 1 : 0;
    kurven->m_bTeillast = kopie->Teillast.m_sW != 0;
    kurven->m_bEinstellwert = kopie->Einstellwert.m_sW != 0;
    kurven->SetWaerme(kopie.get());
    QPointer<CDlgWaermeM> seite = new CDlgWaermeM(*kopie, &doc);
    seite->m_pKennlinienSeite = kurven;
    seite->m_bVorbelegt = bVorbelegt;
    kurven->m_pMelden = seite;
    seite->CreateMaske(pFlaeche, {}, &doc);
    kurven->CreateMaske(pFlaeche, "WRZ", &doc);
    kurven->m_strKopf = seite->m_strKopf;  // the curve set carries no ids of its own
    seiten.push_back(seite);
    seiten.push_back(kurven);
    satz->kopie = kopie;
    satz->uebernehmen = [&original, &doc, kopie, seite](CMaskenItem& it) {
        if (seite) seite->PruefeEingabe();
        original.TakeMaskenWerte(*kopie, it);
        // The members the group's page stands for take its verdict, typed or not.
        if (doc.BestaetigeGruppe(original)) doc.SetModifiedFlag();
        return false;
    };
    return satz;
}

}  // namespace brn::dlg
