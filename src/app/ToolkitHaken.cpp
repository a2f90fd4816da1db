/*
 * Fills the hooks once and leaves the work to later calls: each time a schematic is drawn, its
 * document is searched anew and bMehrfach picks one of two painters.
 */
#include "app/ToolkitHaken.h"

#include <QtGui/QPainter>

#include "app/navigator/NavSkizze.h"
#include "dialogs/calculation/RechenDialoge.h"
#include "document/CBrantelDoc.h"
#include "document/CNavigate.h"
#include "kernel/CModul.h"
#include "ui/CDlgEinheit.h"
#include "ui/CISCStatic.h"
#include "ui/ZidUmgebung.h"

CBrantelDoc* DokumentDesSchemas(CNavigate& root)
{
    // The schematic keeps no document of its own; its elements do.
    for (CNavigate* n = &root; n; n = n->m_pNext.get()) {
        if (auto* pModul = dynamic_cast<CModul*>(n->m_pElement))
            if (auto* pDoc = dynamic_cast<CBrantelDoc*>(pModul->GetDokument())) return pDoc;
        // Depth first: the node's own element, then its children, then the next sibling. The first
        // document found wins.
        if (n->m_pKind)
            if (CBrantelDoc* pDoc = DokumentDesSchemas(*n->m_pKind)) return pDoc;
    }
    return nullptr;
}

void SetzeToolkitHaken()
{
    brn::ui::ZidUmgebung().einheitWaehlen = WaehleEinheit;
    brn::rechnen::SetzeFehlerListe();
    CISCStatic::SchemaZeichner() = [](QPainter& p, CNavigate& schema, const QRect& client, bool bMehrfach) {
        CBrantelDoc* pDoc = DokumentDesSchemas(schema);
        p.save();
        // The painters get only a size and draw from (0,0); with a panel at (10,20) that point
        // lands on (10,20).
        p.translate(client.topLeft());
        if (bMehrfach)
            brn::nav::DrawMF(p, client.size(), schema, pDoc, -1, true);
        else
            brn::nav::Draw(p, client.size(), schema, pDoc, 0, true);
        p.restore();
    };
}
