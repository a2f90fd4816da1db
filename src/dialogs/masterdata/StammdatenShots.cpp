// Shots of the place table and its search, the address book with its two searches and the user data
// with the stored users, on the sample's catalogues with a few addresses and users added.
#include <memory>

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>

#include "database/AnwenderDaten.h"
#include "database/CDatenbank.h"
#include "dialogs/masterdata/CDlgAdr.h"
#include "dialogs/masterdata/CDlgAdrSuche.h"
#include "dialogs/masterdata/CDlgAdrSucheV2.h"
#include "dialogs/masterdata/CDlgAdrV2.h"
#include "dialogs/masterdata/CDlgAnwender.h"
#include "dialogs/masterdata/CDlgMandanten.h"
#include "dialogs/masterdata/CDlgOrte.h"
#include "dialogs/masterdata/CDlgOrteSearch.h"
#include "ui/ShotRegistry.h"

namespace {

using brn::ui::CShotKontext;
using brn::ui::RegisterShot;

// The sample's catalogues, with addresses and stored users added once.
void Beispieldaten(CShotKontext& ctx)
{
    ctx.Dokument();
    CDatenbank& db = Datenbank();
    if (CAdresseTab* a = db.m_pADRESSE.get(); a && a->GetData() && a->GetData()->RecCount() == 0) {
        const struct {
            const char *match, *name1, *name2, *strasse, *plz, *ort, *tel, *ansprech;
        } adressen[] = {
            {"beispiel", "Familie Beispiel", "", "Gartenweg 3", "80331", "München", "089 123456", "Frau Beispiel"},
            {"", "Bauamt Musterstadt", "Abteilung Hochbau", "Rathausplatz 1", "10115", "Berlin", "030 9876", "Herr Meier"},
            {"kamin", "Kaminbau Kessler GmbH", "Schornsteintechnik", "Industriestraße 12", "50667", "Köln", "0221 55 66", ""},
        };
        for (const auto& x : adressen) {
            a->GetData()->AppendBlank();
            a->m_MATCH.SetStr(x.match);
            a->m_NAME1.SetStr(x.name1);
            a->m_NAME2.SetStr(x.name2);
            a->m_NAME1_SOUN.SetStr(CDatenbank::GetSoundex(x.name1));
            a->m_STRASSE.SetStr(x.strasse);
            a->m_PLZ.SetStr(x.plz);
            a->m_ORT.SetStr(x.ort);
            a->m_LAND.SetStr("D");
            a->m_TELEFON.SetStr(x.tel);
            a->m_ANSPRECH.SetStr(x.ansprech);
        }
        a->GetData()->Flush();
    }
    if (CAnwenderTab* u = db.m_pBRNANWENDER.get(); u && u->GetData() && u->GetData()->RecCount() == 0) {
        for (const char* name : {"Muster Schornsteintechnik GmbH", "Planungsbüro Beispiel"}) {
            u->GetData()->AppendBlank();
            u->m_NAME1.SetStr(name);
            u->m_NAME2.SetStr("Abgasanlagen und Planung");
            u->m_STRASSE.SetStr("Hauptstraße 1");
            u->m_PLZORT.SetStr("12345 Musterstadt");
        }
        u->GetData()->Flush();
    }
}

const bool kOrte = RegisterShot("orte", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    Beispieldaten(ctx);
    return std::make_unique<CDlgOrte>();
});

const bool kOrteSuche = RegisterShot("orte_suche", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    Beispieldaten(ctx);
    auto dlg = std::make_unique<CDlgOrteSearch>();
    dlg->findChild<QLineEdit*>()->setText(QStringLiteral("B"));
    if (dlg->Liste()->count() > 0) dlg->Liste()->setCurrentRow(0);
    return dlg;
});

const bool kAdressen = RegisterShot("adressen", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    Beispieldaten(ctx);
    return std::make_unique<CDlgAdr>();
});

const bool kAdressenV2 = RegisterShot("adressen_v2", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    Beispieldaten(ctx);
    return std::make_unique<CDlgAdrV2>();
});

const bool kAdressSuche = RegisterShot("adressen_suche", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    Beispieldaten(ctx);
    auto dlg = std::make_unique<CDlgAdrSuche>();
    dlg->findChild<QLineEdit*>()->setText(QStringLiteral("Beispiel"));
    dlg->OnSuchen();
    return dlg;
});

const bool kMatchcode = RegisterShot("adressen_matchcode", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    Beispieldaten(ctx);
    return std::make_unique<CDlgAdrSucheV2>();
});

const bool kAnwender = RegisterShot("anwender", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    Beispieldaten(ctx);
    auto dlg = std::make_unique<CDlgAnwender>();
    CAnwenderDaten d;
    d.strName1 = "Muster Schornsteintechnik GmbH";
    d.strName2 = "Abgasanlagen und Planung";
    d.strStrasse = "Hauptstraße 1";
    d.strPLZOrt = "12345 Musterstadt";
    d.strTel = "01234 5678";
    d.strEMail = "info@example.org";
    d.strWWW = "www.example.org";
    dlg->SetDaten(d);
    return dlg;
});

const bool kMandanten = RegisterShot("anwender_uebersicht", [](CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    Beispieldaten(ctx);
    return std::make_unique<CDlgMandanten>();
});

}  // namespace
