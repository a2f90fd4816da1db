/*
 * Opens the calculation's dialogs modally, each on the stack with its input set before exec, and
 * fills two hooks through which the document and the toolkit open dialogs themselves.
 */
#include "dialogs/calculation/RechenDialoge.h"

#include <QtCore/QPointer>

#include "dialogs/calculation/CDlgDruckVerH.h"
#include "dialogs/calculation/CDlgInternaRTF.h"
#include "dialogs/calculation/CDlgLegende.h"
#include "dialogs/calculation/CZeigFehler.h"
#include "dialogs/elements/DlgInfoMuendung.h"
#include "document/CBrantelDoc.h"
#include "ui/ZidUmgebung.h"

namespace brn::rechnen {

namespace {
constexpr int kBefehlBerechnung = 40005;
}

void ZeigeLegende(QWidget* pParent, const std::string& text)
{
    CDlgLegende dlg(pParent);
    dlg.m_strText = text;
    dlg.exec();
}

void ZeigeFehler(QWidget* pParent, const std::string& text)
{
    CZeigFehler dlg(pParent);
    dlg.m_strText = text;
    dlg.exec();
}

bool OnDruckverhaeltnisse(CBrantelDoc& doc, QWidget* pParent)
{
    CDlgDruckVerH dlg(pParent);
    dlg.m_pDoc = &doc;
    // Cancelling, or accepting without a change, posts no calculation and returns false.
    if (dlg.exec() != QDialog::Accepted || !dlg.m_bGeaendert) return false;
    doc.SetModifiedFlag(true);
    doc.PostViewMessage(kBefehlBerechnung);
    return true;
}

void ZeigeInterneWerte(CBrantelDoc& doc, QWidget* pParent)
{
    CDlgInternaRTF dlg(pParent);
    dlg.SetQuelle(doc.WriteErgebnisRtf());
    dlg.exec();
}

void SetzeRechenDialoge(CBrantelDoc& doc, QWidget* pAnsicht)
{
    // The hook stays in the document and may outlive the view. QPointer becomes null when the
    // widget is destroyed, so the notice then opens without a parent.
    QPointer<QWidget> eltern(pAnsicht);
    doc.LasHinweisDialog = [eltern](const std::string& titel, const std::string& text) {
        DlgInfoMuendung dlg(eltern);
        dlg.m_strSection = "GLOBAL";
        dlg.m_strKey = "LASInfo";
        dlg.m_strTitel = titel;
        dlg.m_strText = text;
        dlg.exec();
    };
}

void SetzeFehlerListe()
{
    // Captures nothing, so the hook depends on no document or view; the parent comes with each
    // call.
    brn::ui::ZidUmgebung().zeigeFehler = [](QWidget* pParent, const std::string& text) { ZeigeFehler(pParent, text); };
}

}  // namespace brn::rechnen
