#include "dialogs/masterdata/BemerkungBearbeiten.h"

#include <QtGui/QTextDocument>

#include "dialogs/masterdata/CDlgBemerk.h"
#include "document/CBrantelDoc.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "ui/RtfDokument.h"

bool BearbeiteBemerkung(std::string& strRemark, QWidget* pParent)
{
    CDlgBemerk dlg(pParent);
    dlg.m_strText = strRemark;
    if (dlg.exec() != brn::IDOK) return false;
    // Compared as the editor writes it, so that a remark stored by another writer does not count
    // as changed only because its RTF is spelled differently.
    QTextDocument vorher;
    brn::ui::RtfInDokument(strRemark, vorher);
    const bool bGeaendert = dlg.m_strRtf != brn::ui::DokumentAlsRtfBytes(vorher);
    if (bGeaendert) strRemark = dlg.m_strRtf;
    return bGeaendert;
}

bool BearbeiteProjektBemerkung(CBrantelDoc& doc, QWidget* pParent)
{
    if (!BearbeiteBemerkung(doc.Bemerkung.m_cs, pParent)) return false;
    // The remark does not touch the calculation: the result stays valid.
    const int nGueltig = doc.ErgebnisGueltig;
    const bool bGueltig = brn::ProgramState().m_ergebnisGueltig;
    doc.SetModifiedFlag(true);
    doc.ErgebnisGueltig = nGueltig;
    brn::ProgramState().m_ergebnisGueltig = bGueltig;
    doc.UpdateAllViews(0);
    return true;
}
