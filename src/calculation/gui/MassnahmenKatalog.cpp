#include "calculation/gui/MassnahmenKatalog.h"

#include "calculation/COpti_E.h"
#include "calculation/COpti_M.h"
#include "calculation/gui/CDlgMassnahmeE.h"
#include "calculation/gui/CPgeMsn_P.h"
#include "calculation/gui/CShtMassnahme_MF.h"

MassnahmenAntwort ZeigeMassnahmen(CBrantelDoc& doc, QWidget* pParent)
{
    MassnahmenAntwort antwort;
    if (doc.Mehrfachbelegung != 0) {
        // The engine exists once a result text was built; without one there is nothing to offer.
        if (!doc.OptiM) return antwort;
        CShtMassnahme_MF sheet(COpti_M::kIdsTitel, pParent, 0);
        sheet.m_opti = *doc.OptiM;
        sheet.SeiteP()->m_pAufbau = &doc.Aufbau;
        if (sheet.DoModal() != QDialog::Accepted) return antwort;
        antwort.folge = doc.UebernehmeMassnahmen(sheet.m_opti);
        antwort.bUebernommen = !antwort.folge.befehle.empty();
        // A calculation the measures already start is not started twice.
        if (const int nBefehl = sheet.GeheZuBefehl(); nBefehl != 0 && !antwort.folge.Enthaelt(nBefehl))
            antwort.folge.Add(nBefehl);
        return antwort;
    }
    if (!doc.OptiE) return antwort;
    CDlgMassnahmeE dlg(pParent);
    dlg.m_opti = *doc.OptiE;
    if (dlg.exec() != QDialog::Accepted) return antwort;
    antwort.folge = doc.UebernehmeMassnahmen(dlg.m_opti);
    antwort.bUebernommen = !antwort.folge.befehle.empty();
    return antwort;
}
