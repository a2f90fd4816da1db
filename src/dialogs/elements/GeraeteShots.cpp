// Shots of the secondary-air device page (gas sample with its device) and the heat-exchanger page
// (wood-stove sample with an exchanger in the chimney).
#include <memory>

#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/CDlgNLV.h"
#include "dialogs/elements/CDlgWTauscher.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CNebenLuft.h"
#include "elements/fittings/CWTauscher.h"
#include "kernel/Hilfsfunktionen.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

// The page with its working copy, in a host of its own.
template <class Kopie, class Seite>
class CGeraetAllein : public QWidget {
public:
    // The page works on m_kopie, a copy of the document's device, and the zero margins let it fill
    // the host.
    CGeraetAllein(const Kopie& original, CBrantelDoc& doc) : m_kopie(original)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        m_seite = new Seite(m_kopie, &doc);
        m_seite->CreateMaske(this, {}, &doc);
        layout->addWidget(m_seite);
        resize(640, 470);
    }
    // Members are destroyed before QWidget deletes its children, so the page is deleted here by
    // hand, while the copy it was given still exists. Qt then takes it off the child list, which
    // rules out a second delete.
    ~CGeraetAllein() override { delete m_seite; }
    Kopie m_kopie;

private:
    Seite* m_seite;
};

std::unique_ptr<QWidget> Nebenluft(CShotKontext& ctx)
{
    CBrantelDoc& doc = ctx.Dokument("Gas-Nebenluft.bn1");
    return std::make_unique<CGeraetAllein<CNebenLuft, CDlgNLV>>(doc.NebenLuft, doc);
}

std::unique_ptr<QWidget> Waermetauscher(CShotKontext& ctx)
{
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    // The exchanger setting is changed on a copy of the layout, so doc.Aufbau still has its old
    // value when OnAufbauGeaendert gets the new one. A sample already at 2 skips the step.
    if (doc.Aufbau.Waermetauscher.m_sW != 2) {
        CAufBauE neu;
        neu = doc.Aufbau;
        neu.SetDokument(&doc);
        neu.Waermetauscher.m_sW = 2;
        doc.OnAufbauGeaendert(neu, 1, true);
    }
    // These values go into the document's own exchanger, before the host copies it. The inlet is
    // rectangular and takes two widths, 0.2 and 0.3; the outlet is round and takes one diameter,
    // 0.15.
    CWTauscher& w = doc.WTauscher;
    w.csHersteller.m_cs = "Muster Wärmetechnik";
    w.csTyp.m_cs = "AWT 150";
    w.csBaujahr.m_cs = "2019";
    w.cwdTwVoll.m_dW = 120.0;
    w.cwdPwVoll.m_dW = 5.0;
    w.cwsFormEin.m_sW = QUERSCHNITT_RECHTECK;
    w.cwdWeite1Ein.m_dW = 0.2;
    w.cwdWeite2Ein.m_dW = 0.3;
    w.cwsFormAus.m_sW = QUERSCHNITT_RUND;
    w.cwdDAus.m_dW = 0.15;
    w.zetaListe.m_cwsEintrittArt.m_sW = CZeta::UA_KONISCH;
    w.zetaListe.m_cwdEintrittWkl.m_dW = 45.0;
    return std::make_unique<CGeraetAllein<CWTauscher, CDlgWTauscher>>(w, doc);
}

// The constants exist for their initialisation, which registers the shots.
const bool kNlv = RegisterShot("nebenluft", Nebenluft);
const bool kWt = RegisterShot("waermetauscher", Waermetauscher);

}  // namespace
