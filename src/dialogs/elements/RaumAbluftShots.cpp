// Shots of the installation-room pages, the exhaust-air pages and the surface-temperature dialog on
// the wood-stove sample.
#include <memory>

#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "database/CMaterialTab.h"
#include "dialogs/elements/CDlgAbgasABL.h"
#include "dialogs/elements/CDlgAbluftventil.h"
#include "dialogs/elements/CDlgAufRaum.h"
#include "dialogs/elements/CDlgAufraumMF_V2.h"
#include "dialogs/elements/CDlgOberFlTemp.h"
#include "document/CBrantelDoc.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

constexpr const char* kBeispiel = "Holzofen-Mauerwerk.bn1";

// A page with the copy it edits, in a window of its own.
template <class Kopie>
class CSeiteMitKopie : public QWidget {
public:
    // The builder is called with the copy and a null parent and returns the new page. The copy
    // sits on the heap and is owned by this window, so the reference the page receives stays valid
    // as long as the window does.
    template <class Bauer>
    CSeiteMitKopie(std::unique_ptr<Kopie> kopie, Bauer bauer, QSize groesse) : m_kopie(std::move(kopie))
    {
        auto* l = new QVBoxLayout(this);
        l->setContentsMargins(0, 0, 0, 0);
        m_seite = bauer(*m_kopie, nullptr);
        m_seite->setParent(this, Qt::Widget);  // a page, not a window of its own
        l->addWidget(m_seite);
        resize(groesse);
    }
    // The page must go before the copy it refers to. Left to Qt, it would be deleted as a child in
    // the QWidget destructor, which runs after m_kopie has already been destroyed.
    ~CSeiteMitKopie() override { delete m_seite; }

private:
    std::unique_ptr<Kopie> m_kopie;
    QWidget* m_seite;
};

std::unique_ptr<QWidget> AufRaum(CShotKontext& ctx, short nArt, double dDruck)
{
    // Kind and draught are set on a copy, so the sample's own room keeps its values for the other
    // shots.
    auto raum = std::make_unique<CAufRaum>(ctx.Dokument(kBeispiel).AufRaum);
    raum->Art.m_sW = nArt;
    raum->FoerderdruckZuluft.m_dW = dDruck;
    return std::make_unique<CSeiteMitKopie<CAufRaum>>(
        std::move(raum), [](CAufRaum& r, QWidget* p) { return new CDlgAufRaum(r, p); }, QSize(620, 320));
}

using RaumListe = std::vector<std::unique_ptr<CAufRaum_MF>>;

std::unique_ptr<QWidget> AufRaumMF(CShotKontext&)
{
    // The records are made from scratch here, so this shot needs no sample document.
    auto liste = std::make_unique<RaumListe>();
    // Three storeys; the two heat generators of the first share room group 1.
    const struct { int b, p, nr; short art; } saetze[] = {{1, 1, 1, 1}, {1, 2, 1, 1}, {2, 1, 0, 0}, {3, 1, 0, 1}};
    for (const auto& s : saetze) {
        auto r = std::make_unique<CAufRaum_MF>();
        r->Belegung = s.b;
        r->Position = s.p;
        r->RaumNr = s.nr;
        r->SetArt(s.art);
        liste->push_back(std::move(r));
    }
    // The whole list serves as the window's copy: the page gets the list and, as the record it
    // opens on, its first entry. The list must therefore not be empty.
    return std::make_unique<CSeiteMitKopie<RaumListe>>(
        std::move(liste), [](RaumListe& l, QWidget* p) { return new CDlgAufraumMF_V2(l.front().get(), l, p); },
        QSize(640, 320));
}

std::unique_ptr<QWidget> AbgasABL(CShotKontext& ctx)
{
    auto abluft = std::make_unique<CAbgasAbluft>(ctx.Dokument(kBeispiel).AbgasAbluft);
    return std::make_unique<CSeiteMitKopie<CAbgasAbluft>>(
        std::move(abluft), [](CAbgasAbluft& a, QWidget* p) { return new CDlgAbgasABL(a, p); }, QSize(520, 300));
}

std::unique_ptr<QWidget> Abluftventil(CShotKontext& ctx)
{
    auto ventile = std::make_unique<CAbluftVentil>();
    // Valve data come from the sample's first chimney section, so the sample needs at least one.
    // The second valve is then switched on in the copy alone.
    ventile->Copy(ctx.Dokument(kBeispiel).SchornListe.front()->m_AbluftVentil);
    ventile->bZweitesVentil = 1;
    return std::make_unique<CSeiteMitKopie<CAbluftVentil>>(
        std::move(ventile), [](CAbluftVentil& v, QWidget* p) { return new CDlgAbluftventil(v, p); }, QSize(520, 300));
}

// The check on the calculated sample: the first chimney section with an insulation layer.
std::unique_ptr<QWidget> OberFlTemp(CShotKontext& ctx)
{
    // Unlike the other shots this one works on the document itself: the layer name and material
    // set below are written into its OberflTemp.
    CBrantelDoc& doc = ctx.Dokument(kBeispiel);
    // The dialog is to show a calculated state, so the calculation runs first unless valid results
    // are already there.
    if (!doc.ErgebnisGueltig) doc.OnBerechnung();
    COberflTemp& o = doc.OberflTemp;
    o.m_Wdw.m_aSchicht[0].m_cwstrName.m_cs = "Schornstein (1)";
    // The insulation layer: the catalogue's mineral wool, else its first material.
    if (CMaterialTab* t = Datenbank().m_pMATERIAL.get(); t && t->IsOpen()) {
        // Zero means no material found yet. Entries with negative data carry the material number
        // with its sign turned; the others are skipped. With -12 for some material and then -7 for
        // "Mineralwolle", nMat becomes 12 and then 7.
        long nMat = 0;
        for (const ListenZeile& z : t->FillCombo(-1, 0xFFFF, false))
            if (z.data < 0 && (nMat == 0 || z.text == "Mineralwolle")) nMat = -z.data;
        // If the table is closed or holds no material, layer 1 stays as the document has it.
        if (nMat != 0) o.m_Wdw.SetSchichtWert(1, static_cast<int>(nMat), 0.05);
    }
    auto dlg = std::unique_ptr<CDlgOberFlTemp>(ErzeugeOberFlTempDialog(doc, nullptr));
    dlg->resize(1060, 640);
    return dlg;
}

// Initialising these constants at program start is what registers the shots. The four room shots
// differ in kind, 0 to 3, and in the draught that goes with it.
const bool kAufRaum = RegisterShot("aufraum", [](CShotKontext& ctx) { return AufRaum(ctx, 0, 3.0); });
const bool kAufRaumVerbund = RegisterShot("aufraum_verbund", [](CShotKontext& ctx) { return AufRaum(ctx, 1, 4.0); });
const bool kAufRaumManuell = RegisterShot("aufraum_manuell", [](CShotKontext& ctx) { return AufRaum(ctx, 2, 12.0); });
const bool kAufRaumLeitung = RegisterShot("aufraum_leitung", [](CShotKontext& ctx) { return AufRaum(ctx, 3, 0.0); });
const bool kAufRaumMF = RegisterShot("aufraum_mf", AufRaumMF);
const bool kAbgasABL = RegisterShot("abgasabl", AbgasABL);
const bool kAbluftventil = RegisterShot("abluftventil", Abluftventil);
const bool kOberFlTemp = RegisterShot("oberflaechentemperatur", OberFlTemp);

}  // namespace
