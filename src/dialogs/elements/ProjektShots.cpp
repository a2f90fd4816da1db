// Shots of the project data page on the gas sample: the page alone with a filled recipient and site,
// and with the sweep's group and an answer shown.
#include <memory>

#include <QtWidgets/QPlainTextEdit>

#include "dialogs/elements/CDlgProjekt.h"
#include "document/CBrantelDoc.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

// The page owns nothing; the copy lives as long as the page.
class CProjektShot : public CDlgProjektV2 {
public:
    explicit CProjektShot(std::unique_ptr<CProjekt> kopie) : CDlgProjektV2(*kopie), m_kopie(std::move(kopie)) {}

private:
    std::unique_ptr<CProjekt> m_kopie;
};

std::unique_ptr<CProjekt> Beispiel(CShotKontext& ctx)
{
    auto p = std::make_unique<CProjekt>(ctx.Dokument().Projekt);
    p->Nummer.m_cs = "2026-117";
    p->Bearbeiter.m_cs = "Schmidt";
    p->Datum.m_cs = "13.12.2026";
    p->EName1.m_cs = "Familie Beispiel";
    p->EStrasse.m_cs = "Gartenweg 3";
    p->EPlz.m_cs = "80331";
    p->EOrt.m_cs = "München";
    p->EAnsprech.m_cs = "Frau Beispiel";
    p->ETel.m_cs = "089 123456";
    p->EFax.m_cs = "089 123457";
    p->EHandy.m_cs = "0170 1234567";
    p->EEmail.m_cs = "beispiel@example.org";
    p->SName1.m_cs = "Neubau Einfamilienhaus";
    p->SStrasse.m_cs = "Am Hang 7";
    p->SPlz.m_cs = "82152";
    p->SOrt.m_cs = "Planegg";
    return p;
}

const bool kProjekt = RegisterShot("projekt", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    auto seite = std::make_unique<CProjektShot>(Beispiel(ctx));
    seite->resize(900, 420);
    return seite;
});

const bool kProjektBsm = RegisterShot("projekt_bsm", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    auto p = Beispiel(ctx);
    p->ZustBSM = "Bezirksschornsteinfegermeister Max Muster\r\nKaminweg 2, 82152 Planegg\r\nTel. 089 998877";
    auto seite = std::make_unique<CProjektShot>(std::move(p));
    seite->resize(900, 420);
    // The group shows when the look-up library is present; here it is shown for the picture.
    seite->show();
    if (QWidget* g = seite->GetDlgItem(CDlgProjektV2::IDC_BSM_GRUPPE)) g->show();
    return seite;
});

}  // namespace
