// Shots of the device position page on the two sections of the wood-stove sample's chimney: the
// secondary-air device and heat-exchanger pages, and the breeches-piece dialog.
#include <memory>

#include "dialogs/elements/CDlgSplittRohr.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

// A page in a host of its own; the breeches piece is its own window.
class CSplittAllein : public QWidget {
public:
    CSplittAllein(CBrantelDoc& doc, int nModus)
    {
        const bool bHose = nModus == CDlgSplittRohr::MODUS_HOSE;
        m_seite = new CDlgSplittRohr(nModus, bHose ? nullptr : this);
        SplittRohrDaten d;
        const CRohr& vor = *doc.VerbListe.front();
        const CRohr& nach = *doc.SchornListe.front();
        d.zetaP = vor.m_Zeta;
        // Two bends and a cleaning opening to move, should the sample carry none.
        if (d.zetaP.m_aZeta[1].cwsAnz.m_sW == 0) {
            d.zetaP.m_aZeta[1].cwsAnz.m_sW = 2;
            d.zetaP.m_aZeta[1].csBez.m_cs = "Bogen";
            d.zetaP.m_aZeta[1].bWkl = 1;
            d.zetaP.m_aZeta[1].cwdWkl.m_dW = 90.0;
            d.zetaP.m_aZeta[2].cwsAnz.m_sW = 1;
            d.zetaP.m_aZeta[2].csBez.m_cs = "Reinigungsöffnung";
        }
        d.zetaS = nach.m_Zeta;
        d.dLaengeP = vor.m_cwdL.m_dW;
        d.dHoeheP = vor.m_cwdH.m_dW;
        d.dLaengeS = nach.m_cwdL.m_dW;
        d.dHoeheS = nach.m_cwdH.m_dW;
        d.dLaengeGesamt = d.dLaengeP + d.dLaengeS;
        d.dHoeheGesamt = d.dHoeheP + d.dHoeheS;
        d.nForm = bHose ? 2 : nach.m_cwsQForm.m_sW;
        d.dDh = nach.m_cwdDh.m_dW;
        d.dWeite1 = 0.18;
        d.dWeite2 = 0.24;
        m_seite->Uebernimm(d);
        m_seite->setParent(this, Qt::Widget);
        resize(720, 420);
        m_seite->resize(size());
        m_seite->show();
    }
    ~CSplittAllein() override { delete m_seite; }

private:
    CDlgSplittRohr* m_seite;
};

std::unique_ptr<QWidget> Splitt(CShotKontext& ctx, int nModus)
{
    return std::make_unique<CSplittAllein>(ctx.Dokument("Holzofen-Mauerwerk.bn1"), nModus);
}

const bool kNebenluft = RegisterShot("lage_nebenluft", [](CShotKontext& ctx) { return Splitt(ctx, 0); });
const bool kHose = RegisterShot("lage_hosenstueck", [](CShotKontext& ctx) { return Splitt(ctx, 1); });
const bool kWaermetauscher = RegisterShot("lage_waermetauscher", [](CShotKontext& ctx) { return Splitt(ctx, 2); });

}  // namespace
