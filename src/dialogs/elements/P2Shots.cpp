// Shots of the base-data page (in the master on the wood-stove sample, and on its own on the
// concentric sample in the counterflow case), the two notices and the merge question.
#include <memory>

#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgGrunddaten.h"
#include "dialogs/elements/CDlgZusammRohr.h"
#include "dialogs/elements/DlgInfoMuendung.h"
#include "document/CBrantelDoc.h"
#include "kernel/CGrunddaten.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

const bool kMaster = RegisterShot("grunddaten_master_holzofen", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument("Holzofen-Mauerwerk.bn1");
    auto master = std::make_unique<CBrnMasterDLG>(nullptr, &doc, doc.Navigator.get());
    master->show();
    master->ShowElement(&doc.Aufbau.Grunddaten);
    return master;
});

// The page on its own owns the copy it edits.
class CGrunddatenAllein : public QWidget {
public:
    explicit CGrunddatenAllein(CBrantelDoc& doc)
    {
        m_kopie.Copy(doc.Aufbau.Grunddaten);
        m_seite = new CDlgGrunddaten(&m_kopie, &doc, false);
        m_seite->setParent(this);
        resize(620, 520);
        m_seite->resize(size());
        m_seite->show();
    }
    ~CGrunddatenAllein() override { delete m_seite; }

private:
    CGrunddaten m_kopie;
    CDlgGrunddaten* m_seite;
};

const bool kKonzentrisch = RegisterShot("grunddaten_konzentrisch_gegenstrom", [](CShotKontext& ctx) {
    return std::unique_ptr<QWidget>(new CGrunddatenAllein(ctx.Dokument("Luft-Abgas-konzentrisch.bn1")));
});

const bool kMuendung = RegisterShot("info_muendung", [](CShotKontext&) -> std::unique_ptr<QWidget> {
    auto dlg = std::make_unique<DlgInfoMuendung>();
    dlg->Initialisiere();
    return dlg;
});

const bool kDSchalen = RegisterShot("info_daemmschalen", [](CShotKontext&) -> std::unique_ptr<QWidget> {
    auto dlg = std::make_unique<CDlgInfoDSchalen>();
    dlg->m_strSection = "SCHORN";
    dlg->Initialisiere();
    return dlg;
});

const bool kZusamm = RegisterShot("zusammrohr_hosenstueck_schornstein", [](CShotKontext&) -> std::unique_ptr<QWidget> {
    auto dlg = std::make_unique<CDlgZusammRohr>();
    dlg->m_nVariante = 1;
    dlg->m_bSchornstein = 1;
    dlg->Initialisiere();
    return dlg;
});

}  // namespace
