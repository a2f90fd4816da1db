// Shots of the heat-generator database dialogs, over a few sample records added to the copies of
// the catalogues that the shots program opens.
#include <memory>

#include <QtWidgets/QTextEdit>
#include <QtWidgets/QTreeWidget>

#include "database/CDatenbank.h"
#include "dialogs/masterdata/CDlgHrstInfo.h"
#include "dialogs/masterdata/CDlgWDBEntscheid.h"
#include "dialogs/masterdata/CDlgWrzDbInfo.h"
#include "dialogs/masterdata/CDlgWrzInfo.h"
#include "dialogs/masterdata/CdlgWrzSuche.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "ui/ShotRegistry.h"

namespace {

struct Beispiel {
    const char* hersteller;
    const char* typ;
    int brst;
    double qn, qnTl, eta, co2, m, tw, pw;
    bool hand, pwu;
};

constexpr Beispiel kBeispiele[] = {
    {"Muster Wärmetechnik", "Therm 24 C", 0, 24.0, 8.5, 94.5, 9.2, 0.0106, 68.0, 0.0, false, true},
    {"Muster Wärmetechnik", "Therm 11", 0, 11.0, 0.0, 93.8, 9.0, 0.0050, 72.0, 0.0, false, false},
    {"Muster Wärmetechnik", "Therm 18 Hand", 0, 18.0, 6.0, 94.0, 9.1, 0.0081, 65.0, 0.0, true, false},
    {"Muster Wärmetechnik", "Deluxe 30", 0, 30.0, 10.0, 95.1, 9.4, 0.0131, 60.0, 0.0, false, true},
    {"Beispiel Kessel", "Ölmeister 25", 6, 25.0, 0.0, 92.0, 13.0, 0.0111, 160.0, 5.0, false, false},
};

long SatzVon(const char* typ);

// The program's tables with the sample records; their records by type.
void Fuelle(brn::ui::CShotKontext& ctx)
{
    ctx.Dokument();
    CWaermeDBTab* w = Datenbank().m_pWAERMEDB.get();
    CHerstellerTab* h = Datenbank().m_pHERSTELL.get();
    if (!w || !w->IsOpen() || !h || !h->IsOpen() || SatzVon("Therm 24 C") > 0) return;
    for (const char* name : {"Muster Wärmetechnik", "Beispiel Kessel"}) {
        h->GetData()->AppendBlank();
        h->m_HERSTELLER.SetStr(name);
        h->m_NAME.SetStr(std::string(name) + " GmbH");
        h->m_STRASSE.SetStr("Musterstraße 5");
        h->m_PLZ.SetInt(12345);
        h->m_ORT.SetStr("Musterstadt");
        h->m_TEL.SetStr("01234 5678-9");
        h->m_EMAIL.SetStr("info@beispiel.example");
        h->m_WWW.SetStr("www.beispiel.example");
        h->m_INFO.SetText("Beispielhersteller dieses Programms.");
        h->m_VONWAS.SetInt(1);
        h->m_BRST.SetStr("00;06;");
    }
    h->GetData()->Reindex();
    long nr = 5001;
    for (const Beispiel& b : kBeispiele) {
        w->GetData()->AppendBlank();
        w->m_HERSTELLER.SetStr(b.hersteller);
        w->m_TYP.SetStr(b.typ);
        w->m_TYPSOUND.SetStr(CDatenbank::GetSoundex(b.typ));
        w->m_BAUJAHR.SetStr("2006");
        w->m_BRST.SetInt(b.brst);
        w->m_QN.SetDouble(b.qn);
        w->m_ETA.SetDouble(b.eta);
        w->m_CO2.SetDouble(b.co2);
        w->m_M.SetDouble(b.m);
        w->m_TW.SetDouble(b.tw);
        w->m_PW.SetDouble(b.pw);
        w->m_PWUFLAG.SetInt(b.pwu ? 1 : 0);
        w->m_PWU.SetDouble(b.pwu ? 80.0 : 0.0);
        w->m_TLFLAG.SetInt(b.qnTl > 0.0 ? 1 : 0);
        if (b.qnTl > 0.0) {
            w->m_QN_TL.SetDouble(b.qnTl);
            w->m_ETA_TL.SetDouble(b.eta + 1.0);
            w->m_CO2_TL.SetDouble(b.co2 - 0.6);
            w->m_M_TL.SetDouble(b.m * b.qnTl / b.qn);
            w->m_TW_TL.SetDouble(b.tw - 20.0);
            w->m_PWU_TL.SetDouble(b.pwu ? 30.0 : 0.0);
        }
        w->m_DHW.SetDouble(0.08);
        w->m_DHA.SetDouble(b.pwu ? 0.125 : 0.0);
        w->m_HAND.SetBool(b.hand);
        w->m_WRZNR.SetInt(nr++);
    }
    w->GetData()->Reindex();
}

long SatzVon(const char* typ)
{
    CWaermeDBTab* w = Datenbank().m_pWAERMEDB.get();
    for (long r = 1; w && r <= w->GetData()->RecCount(); ++r) {
        w->GetData()->Go(r);
        if (w->m_TYP.GetStr() == typ) return r;
    }
    return 0;
}

// The search of a new gas project over the heat generators shipped with the program.
const bool kSuche = brn::ui::RegisterShot("dialog_487_wrzsuche", [](brn::ui::CShotKontext& ctx) {
    ctx.Dokument();
    CBrantelDoc neu;
    neu.OnNewDocument();
    // The dialog and its panel side by side.
    auto box = std::make_unique<QWidget>();
    auto* dlg = new CdlgWrzSuche(box.get());
    dlg->setWindowFlags(Qt::Widget);
    dlg->m_nVorgabeBrst = neu.WaermeListe.empty() ? 0 : neu.WaermeListe.front()->GetBrennstoffZeile().BRSTNR;
    dlg->m_nFeuerstaette = neu.Aufbau.Feuerstaette.m_sW;
    dlg->move(0, 0);
    dlg->resize(dlg->sizeHint());
    box->resize(dlg->size());
    box->show();
    dlg->OnSuchen();
    QTreeWidget* liste = dlg->Liste();
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
        if (liste->topLevelItem(i)->text(1) == "Kondensa 24 K") liste->setCurrentItem(liste->topLevelItem(i));
    CDlgWrzInfo* info = dlg->Info();
    info->setParent(box.get(), Qt::Widget);
    info->adjustSize();
    // Level with the list's top, beside the dialog: the panel is a window of its own, on top of nothing.
    const QPoint ecke(dlg->x() + dlg->width(), liste->mapTo(dlg, QPoint(0, 0)).y() + dlg->y());
    info->move(ecke);
    info->show();
    box->resize(std::max(dlg->width(), ecke.x() + info->width()), dlg->height());
    return box;
});

const bool kInfo = brn::ui::RegisterShot("dialog_131_wrzinfo", [](brn::ui::CShotKontext& ctx) {
    Fuelle(ctx);
    auto info = std::make_unique<CDlgWrzInfo>();
    info->setWindowFlags(Qt::Widget);
    if (const long n = SatzVon("Therm 18 Hand"); n > 0) {
        Datenbank().m_pWAERMEDB->GetData()->Go(n);
        info->UpdateWrzInfo();
    }
    return std::unique_ptr<QWidget>(std::move(info));
});

const bool kHinweis = brn::ui::RegisterShot("dialog_551_wrzdbinfo", [](brn::ui::CShotKontext&) {
    // The shots program lies one folder below the program, whose folder holds the shipped notice.
    const std::filesystem::path vorher = brn::ProgramState().m_installFolder;
    brn::ProgramState().m_installFolder = brn::InstallFolder().parent_path();
    auto dlg = std::make_unique<CDlgWrzDbInfo>();
    dlg->setWindowFlags(Qt::Widget);
    dlg->show();  // reads the notice
    brn::ProgramState().m_installFolder = vorher;
    return std::unique_ptr<QWidget>(std::move(dlg));
});

const bool kEntscheid = brn::ui::RegisterShot("dialog_196_wdbentscheid", [](brn::ui::CShotKontext&) {
    auto dlg = std::make_unique<CDlgWDBEntscheid>();
    return std::unique_ptr<QWidget>(std::move(dlg));
});

const bool kHersteller = brn::ui::RegisterShot("dialog_486_hrstinfo", [](brn::ui::CShotKontext& ctx) {
    Fuelle(ctx);
    auto dlg = std::make_unique<CDlgHrstInfo>();
    CHerstellerTab* h = Datenbank().m_pHERSTELL.get();
    for (long r = 1; h && r <= h->GetData()->RecCount(); ++r) {
        h->GetData()->Go(r);
        if (h->m_HERSTELLER.GetStr() == "Muster Wärmetechnik") dlg->m_nSatz = r;
    }
    return std::unique_ptr<QWidget>(std::move(dlg));
});

}  // namespace
