#include "dialogs/masterdata/StammdatenAuswahl.h"

#include "app/CBrantelApp.h"
#include "app/CMainFrame.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgVLuftLeitung.h"
#include "dialogs/masterdata/CDlgInnenAus.h"
#include "dialogs/masterdata/CDlgRauhAus.h"
#include "dialogs/masterdata/CDlgSchornDB.h"
#include "platform/Interfaces.h"

namespace brn::stamm {

namespace {

// The main window, parent of the dialogs that menu commands open on the stack: it outlives them,
// where the window active at the time (the start screen closes itself after some seconds) may not.
QWidget* Hauptfenster()
{
    CBrantelApp* app = CBrantelApp::Get();
    return app ? static_cast<QWidget*>(&app->Rahmen()) : nullptr;
}

}  // namespace

InnenWahl InnenmassAuswahl(QWidget* pParent, int nForm, int bSchacht, int nSysNr)
{
    CDlgInnenAus dlg(pParent);
    dlg.m_nForm = nForm;
    dlg.m_bSchacht = bSchacht;
    dlg.m_nSysNr = nSysNr > 0 ? nSysNr : 0;
    InnenWahl w;
    w.bGewaehlt = dlg.exec() == brn::IDOK;
    w.d1 = dlg.m_dWert1;
    w.d2 = dlg.m_dWert2;
    w.bDateiGeschrieben = dlg.m_bDateiGeschrieben;
    return w;
}

std::optional<double> RauhigkeitAuswahl(QWidget* pParent)
{
    CDlgRauhAus dlg(pParent);
    if (dlg.exec() != brn::IDOK) return std::nullopt;
    return dlg.m_dRauhigkeit;
}

void SchornsteinDatenbank(QWidget* pParent)
{
    CDlgSchornDB dlg(pParent);
    dlg.exec();
}

void SetzeStammdatenAuswahl(CAppDialoge& dialoge)
{
    // On the stack: the main window or the page that opens them is their parent.
    dialoge.schornsteinDB = [] { SchornsteinDatenbank(Hauptfenster()); };
    CDlgGeomet::s_fnInnenAuswahl = [](QWidget* pSeite, int nForm, int bSchacht,
                                      int nSystem) -> std::optional<CDlgGeomet::CInnenAuswahl> {
        const InnenWahl w = InnenmassAuswahl(pSeite, nForm, bSchacht, nSystem);
        if (!w.bGewaehlt && !w.bDateiGeschrieben) return std::nullopt;
        return CDlgGeomet::CInnenAuswahl{w.d1, w.d2, w.bDateiGeschrieben, w.bGewaehlt};
    };
    CDlgVLuftLeitung::s_fnRauhAuswahl = [](QWidget* pSeite) { return RauhigkeitAuswahl(pSeite); };
}

}  // namespace brn::stamm
