// Shots of the single-resistance pages (a chimney section, a connecting piece, an exhaust-air
// opening), the combustion-air line, the air-transfer opening, and the chimney head's outlet and
// insulation pages.
#include <memory>

#include <QtWidgets/QTreeWidget>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgSKopf.h"
#include "dialogs/elements/CDlgUeberStroem.h"
#include "dialogs/elements/CDlgVLuftLeitung.h"
#include "dialogs/elements/CDlgZeta.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CSKopf.h"
#include "elements/fittings/CUeberStroem.h"
#include "elements/heatgen/CVerbLuft.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CZeta.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

// The master on the object, showing the page of its item with that data (0: the object's first page).
std::unique_ptr<QWidget> Master(CShotKontext& ctx, CISCBase* (*objekt)(CBrantelDoc&), int nSeite)
{
    // Opens the sample before asking objekt for its object, since the callback picks it out of
    // this document. The master has to show the object first: AktElement below is the tree item
    // that ShowElement made current.
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    auto master = std::make_unique<CBrnMasterDLG>(nullptr, &doc, doc.Navigator.get());
    master->show();
    master->ShowElement(objekt(doc));
    // Looks among the direct children only. The loop does not stop at a match, so of several
    // children with the same data the last one ends up current; without a match the page chosen by
    // ShowElement stays.
    if (QTreeWidgetItem* element = master->AktElement())
        for (int i = 0; i < element->childCount(); ++i)
            if (element->child(i)->data(0, Qt::UserRole).toInt() == nSeite) master->Baum()->setCurrentItem(element->child(i));
    return master;
}

// A page on a value object of its own, which it keeps.
template <class Objekt, class Seite>
class CAllein : public QWidget {
public:
    // bauen gets the host's own object by reference, sets its values and returns a new page on it.
    // The host then owns that page.
    template <class Bauen>
    explicit CAllein(Bauen bauen, QSize groesse = {720, 560})
    {
        // The object is filled inside bauen before the page is constructed on it, and page members
        // set there are in place before show() below.
        m_seite = bauen(m_objekt);
        // setParent hides a widget, so the page needs its own show() further down even though the
        // host is shown later.
        m_seite->setParent(this);
        resize(groesse);
        m_seite->resize(groesse);
        m_seite->show();
    }
    // Deletes the page while m_objekt still exists. Left to QWidget's clean-up of its children,
    // the page would go only after the members, and would for a while refer to a destroyed object.
    // A deleted child leaves its parent's list, so it is not deleted twice.
    ~CAllein() override { delete m_seite; }
    Objekt m_objekt;

private:
    Seite* m_seite = nullptr;
};

// The inner lambda captures nothing and names CISCBase* as its result, so it converts to the plain
// function pointer that Master takes. The 2 is compared with the user data of the tree items, not
// with their position.
const bool kSchorn = RegisterShot("zeta_schornstein", [](CShotKontext& ctx) {
    return Master(ctx, [](CBrantelDoc& doc) -> CISCBase* { return doc.SchornListe.front().get(); }, 2);
});

// The same item data 2 as for the chimney section, here below the first connecting piece.
const bool kVerb = RegisterShot("zeta_verbindungsstueck", [](CShotKontext& ctx) {
    return Master(ctx, [](CBrantelDoc& doc) -> CISCBase* { return doc.VerbListe.front().get(); }, 2);
});

// The page works on a CZeta of its own; the document is opened through the context and its
// reference is not used.
const bool kAbluft = RegisterShot("zeta_abluftoeffnung", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument("Holzofen-Mauerwerk.bn1");
    return std::make_unique<CAllein<CZeta, CDlgZeta>>([](CZeta& z) {
        // The resistance is added before the page is made on the list. Its 193 is the number the
        // page gets as its mask below, so change both together.
        z.AddWiderstand(22, 0.0, 0, 193, 2, "");
        auto* s = new CDlgZeta(CDlgZeta::IDD, &z, z);
        s->m_nMaske = 193;
        s->m_nVariante = CDlgZeta::VARIANTE_ABLUFT;
        return s;
    });
});

// The flap's choice is set in the object before the page is made, while m_bKlappe is switched on
// in the page before CAllein shows it.
const bool kKlappe = RegisterShot("zeta_abgasklappe", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument("Holzofen-Mauerwerk.bn1");
    return std::make_unique<CAllein<CZeta, CDlgZeta>>([](CZeta& z) {
        z.m_cwsKlappe.m_sW = 2;
        auto* s = new CDlgZeta(CDlgZeta::IDD, &z, z);
        s->m_nMaske = 9;
        s->m_nVariante = 180;
        s->m_bKlappe = 1;
        return s;
    });
});

const bool kLeitung = RegisterShot("verbrennungsluftleitung", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument("Holzofen-Mauerwerk.bn1");
    return std::make_unique<CAllein<CVerbLuft, CDlgVLuftLeitung>>(
        [](CVerbLuft& l) {
            // Form 2 comes with two widths, 0.15 and 0.2; the connecting-piece shot below uses
            // form 0 with a single diameter.
            l.Form.m_sW = 2;
            l.Laenge.m_dW = 4.5;
            l.Weite1.m_dW = 0.15;
            l.Weite2.m_dW = 0.2;
            l.BildNr = 64;
            return new CDlgVLuftLeitung(l);
        },
        QSize(720, 620));
});

const bool kLeitungVerb = RegisterShot("verbrennungsluftleitung_verbindungsstueck", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument("Holzofen-Mauerwerk.bn1");
    return std::make_unique<CAllein<CVerbLuft, CDlgVLuftLeitung>>(
        [](CVerbLuft& l) {
            // Form 0 is described by Durchmesser alone, so the two widths keep their defaults.
            l.Form.m_sW = 0;
            l.Laenge.m_dW = 1.2;
            l.Durchmesser.m_dW = 0.125;
            l.BildNr = 63;
            return new CDlgVLuftLeitung(l);
        },
        QSize(720, 620));
});

const bool kUeberStroem = RegisterShot("ueberstroemoeffnung", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument("Holzofen-Mauerwerk.bn1");
    return std::make_unique<CAllein<CUeberStroem, CDlgUeberStroem>>(
        [](CUeberStroem& o) {
            // For form 2 the first of the two sizes, 0.2, goes into cwdDurchmesser and the second,
            // 0.3, into cwdWeite2.
            o.cwsForm.m_sW = 2;
            o.cwdDurchmesser.m_dW = 0.2;
            o.cwdWeite2.m_dW = 0.3;
            o.cwdZetaUe.m_dW = 1.5;
            return new CDlgUeberStroem(o);
        },
        QSize(480, 240));
});

// SKopf is a member of the document and not a list entry, hence its address. Item data 0 asks for
// the first page.
const bool kMuendung = RegisterShot("muendung_holzofen", [](CShotKontext& ctx) {
    return Master(ctx, [](CBrantelDoc& doc) -> CISCBase* { return &doc.SKopf; }, 0);
});

const bool kDaemmung = RegisterShot("kopf_daemmung_schichten", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument("Holzofen-Mauerwerk.bn1");
    return std::make_unique<CAllein<CSKopf, CDlgSKopf>>([](CSKopf& k) {
        // The free insulation is shown with its layer list on and just the first layer filled,
        // 0.05 thick; the other layers keep the defaults of CSKopf.
        k.cwsDaemmArt.m_sW = CSKopf::DAEMM_FREI;
        k.bWdwSchichten = 1;
        k.wdw.m_aSchicht[0].m_cwstrName.m_cs = "Mineralwolle";
        k.wdw.m_aSchicht[0].m_cwdDicke.m_dW = 0.05;
        return new CDlgSKopf(k);
    });
});

const bool kDaemmungKalt = RegisterShot("kopf_daemmung_kaltbereich", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    ctx.Dokument("Holzofen-Mauerwerk.bn1");
    return std::make_unique<CAllein<CSKopf, CDlgSKopf>>([](CSKopf& k) {
        // Sets the kind of insulation alone, so the page shows the default values that belong to
        // it.
        k.cwsDaemmArt.m_sW = CSKopf::DAEMM_FREI_KALT;
        return new CDlgSKopf(k);
    });
});


}  // namespace
