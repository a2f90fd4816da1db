/*
 * Runs the measures dialog that fits the document's occupancy on a copy of its engine and hands
 * the copy back to the document only after acceptance. The answer collects the commands that the
 * caller has to post.
 */
#include "dialogs/calculation/MassnahmenKatalog.h"

#include "calculation/COpti_E.h"
#include "calculation/COpti_M.h"
#include "dialogs/calculation/CDlgMassnahmeE.h"
#include "dialogs/calculation/CPgeMsn_P.h"
#include "dialogs/calculation/CShtMassnahme_MF.h"

bool WaehleMassnahmen(COpti_E& kopie, QWidget* pParent)
{
    CDlgMassnahmeE dlg(pParent);
    dlg.m_opti = kopie;
    if (dlg.exec() != QDialog::Accepted) return false;
    kopie = dlg.m_opti;
    return true;
}

bool WaehleMassnahmen(COpti_M& kopie, CAufBauE& aufbau, QWidget* pParent, int* pnBefehl)
{
    CShtMassnahme_MF sheet(COpti_M::kIdsTitel, pParent, 0);
    sheet.m_opti = kopie;
    sheet.SeiteP()->m_pAufbau = &aufbau;
    // Cleared before the modal run, so a cancelled sheet also reports 0.
    if (pnBefehl) *pnBefehl = 0;
    if (sheet.DoModal() != QDialog::Accepted) return false;
    kopie = sheet.m_opti;
    if (pnBefehl) *pnBefehl = sheet.GeheZuBefehl();
    return true;
}

MassnahmenAntwort ZeigeMassnahmen(CBrantelDoc& doc, QWidget* pParent)
{
    MassnahmenAntwort antwort;
    if (doc.Mehrfachbelegung != 0) {
        // The engine exists once a result text was built; without one there is nothing to offer.
        if (!doc.OptiM) return antwort;
        COpti_M kopie(*doc.OptiM);
        int nBefehl = 0;
        if (!WaehleMassnahmen(kopie, doc.Aufbau, pParent, &nBefehl)) return antwort;
        antwort.folge = doc.UebernehmeMassnahmen(kopie);
        // Evaluated before the sheet's own command is added, as that command alone does not count
        // as measures taken over.
        antwort.bUebernommen = !antwort.folge.befehle.empty();
        // A calculation the measures already start is not started twice.
        if (nBefehl != 0 && !antwort.folge.Enthaelt(nBefehl)) antwort.folge.Add(nBefehl);
        return antwort;
    }
    if (!doc.OptiE) return antwort;
    COpti_E kopie(*doc.OptiE);
    if (!WaehleMassnahmen(kopie, pParent)) return antwort;
    antwort.folge = doc.UebernehmeMassnahmen(kopie);
    antwort.bUebernommen = !antwort.folge.befehle.empty();
    return antwort;
}
