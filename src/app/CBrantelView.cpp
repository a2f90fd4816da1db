// The document view's commands: the bridge of its document, the element commands through the
// master, the own modeless dialogs, printing, the keys and "ZIDDlgCloseMessage".
#include "app/CBrantelView.h"
#include "app/CBrantelApp.h"

#include <algorithm>
#include <filesystem>

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include "app/CdlgSkizzeBar.h"
#include "app/NachRechnung.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/MasterMeldung.h"
#include "dialogs/masterdata/BemerkungBearbeiten.h"
#include "document/InfoText.h"
#include "exchange/CBefehlszeile.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "ui/Befehle.h"
#include "ui/CWndWerteInfo.h"
#include "ui/DesktopSinks.h"

namespace {

namespace fs = std::filesystem;

// Commands the view runs that the command ids do not name.
constexpr int kDrucker1 = 40039;
constexpr int kDrucker2 = 40040;
constexpr int kDruckenStandard = 40041;
constexpr int kShellDrucken = 57608;
constexpr int kAnsichtDrucken = 57607;
constexpr int kAnsichtVorschau = 57609;
constexpr int kBerechnungFertig = 1065;

// Print modes of the report job.
constexpr int kModusExport = 0;
constexpr int kModusDrucker1 = 1;
constexpr int kModusDrucker2 = 2;
constexpr int kModusStandard = 3;
constexpr int kModusOptionen = 4;
constexpr int kModusVorschau = 5;
constexpr int kModusDruckenAuf = 6;

// Messages of this view.
constexpr int kNichtVerfuegbar = 29960;
constexpr int kInfoLegende = 50;  // the information text of the legend
constexpr int kExportOhneErgebnis = 29961;

// The master's template.
constexpr int kFlagMaster = 1;

std::vector<CBrantelView*>& Ansichten()
{
    static std::vector<CBrantelView*> a;
    return a;
}

CBrantelView*& Aktive()
{
    static CBrantelView* p = nullptr;
    return p;
}

template <class Liste>
CISCBase* AktuellesElement(Liste& liste, int& nAkt)
{
    if (liste.empty()) return nullptr;
    if (nAkt < 0 || nAkt >= static_cast<int>(liste.size())) nAkt = 0;
    return liste[static_cast<std::size_t>(nAkt)].get();
}

}  // namespace

CAnsichtFabriken& CBrantelView::Fabriken()
{
    static CAnsichtFabriken f;
    return f;
}

const std::vector<CBrantelView*>& CBrantelView::AlleAnsichten() { return Ansichten(); }
CBrantelView* CBrantelView::AktiveAnsicht() { return Aktive(); }

CBrantelView::CBrantelView(CBrantelDoc& doc, QWidget* parent) : QWidget(parent), m_doc(doc)
{
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumWidth(10);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 210));
    setPalette(pal);
    m_bInfoAuto = brn::AppIni().GetInt("Global", "Info", 1);
    m_doc.SetView(this);
    m_pBruecke = &brn::ui::DesktopAnsicht();
    m_pBruecke->Anmelden(this);
    Ansichten().push_back(this);
}

CBrantelView::~CBrantelView()
{
    if (m_pTimer) m_pTimer->stop();
    m_pBruecke->Abmelden(this);
    if (m_doc.StartQuerschnittDialog) m_doc.StartQuerschnittDialog = nullptr;
    m_doc.SetView(nullptr);
    m_pDlgInfo.reset();
    m_pDlgQTab.reset();
    m_pDlgElement.reset();
    delete m_pMaster;
    m_pMaster = nullptr;
    std::erase(Ansichten(), this);
    if (Aktive() == this) Aktive() = nullptr;
}

// ---------------------------------------------------------------- bridge

void CBrantelView::PostCommand(int commandId)
{
    m_ausstehend.push_back(commandId);
    QMetaObject::invokeMethod(this, [this] { NachRechnung(this, [this] { AusstehenderBefehl(); }); },
                              Qt::QueuedConnection);
}

void CBrantelView::AusstehenderBefehl()
{
    if (m_ausstehend.empty()) return;  // already run
    const int nId = m_ausstehend.front();
    m_ausstehend.pop_front();
    if (!OnCommand(nId) && m_weiter) m_weiter(nId);
}

void CBrantelView::FuehreAusstehendeAus()
{
    // Each command may post more; they run in turn.
    for (int n = 0; n < 1000 && !m_ausstehend.empty(); ++n) {
        const int nId = m_ausstehend.front();
        m_ausstehend.pop_front();
        if (!OnCommand(nId) && m_weiter) m_weiter(nId);
    }
}

void CBrantelView::UpdateAllViews(int hint)
{
    OnUpdate(hint);
    if (m_andereAnsichten) m_andereAnsichten(hint);
}

bool CBrantelView::CloseElementDialogs(int closeKind)
{
    // The document asks with wparam 0 before it discards, else 1. Its calculation names the close
    // code alone (1, take over): that is the request to hand back and close.
    if (closeKind > 0) return OnDlgClose(closeKind, brn::dlg::CLOSE_UEBERNEHMEN) != brn::ui::ZID_SEITE_BLEIBT;
    return OnDlgClose(closeKind == brn::dlg::CLOSE_VERWERFEN ? 0 : 1, closeKind) != brn::ui::ZID_SEITE_BLEIBT;
}

bool CBrantelView::ZeigeEingabeFehler(const brn::EingabeFehlerOrt& ort)
{
    if (!ort.pObjekt) return false;
    CreateMaster();
    return m_pMaster->ZeigeEingabeFehler(ort);
}

void CBrantelView::Folge(const CBrantelDoc::Folgebefehle& folge)
{
    for (int nBefehl : folge.befehle) PostCommand(nBefehl);
}

long CBrantelView::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    // The panels and the schematic change the document; while a calculation runs they wait for
    // its end. Its stop request does not.
    const bool bAendert = msg.nMsg == WM_NAVIGATE || msg.nMsg == WM_PANEL_SCHLIESSEN ||
                          msg.nMsg == WM_QUERSCHNITT_WAHL || msg.nMsg == WM_MASSNAHMEN;
    if (bAendert && CBrantelDoc::LaufendeRechnung()) {
        NachRechnung(this, [this, msg] { OnZidMsg(msg); });
        return 1;
    }
    switch (msg.nMsg) {
    case brn::ui::ZID_DLG_CLOSE_MESSAGE:
        // The program's bridge sends the request alone; dialogs send their result and a template id.
        if (std::holds_alternative<std::monostate>(msg.l)) {
            if (!CloseElementDialogs(static_cast<int>(msg.WZahl()))) return brn::ui::ZID_SEITE_BLEIBT;
            return m_pMaster ? 1 : 0;
        }
        return OnDlgClose(msg.WZahl(), msg.Zahl(msg.l));
    case brn::dlg::WM_COMMAND: PostCommand(static_cast<int>(msg.WZahl())); return 1;
    case WM_NAVIGATE: return OnNavigate(msg.WZahl(), msg.Zahl(msg.l));
    case WM_PANEL_SCHLIESSEN: OnPanelSchliessen(msg.WZahl()); return 1;
    case WM_QUERSCHNITT_WAHL: OnQuerschnittWahl(msg.WZahl(), msg.Zahl(msg.l)); return 1;
    case WM_MASSNAHMEN: OnMassnahmen(); return 1;
    case WM_STOP_MF: return OnStopMF();
    default: return 0;
    }
}

// ---------------------------------------------------------------- life

void CBrantelView::OnInitialUpdate()
{
    if (!m_pTimer) {
        m_pTimer = new QTimer(this);
        connect(m_pTimer, &QTimer::timeout, this, [this] { OnTimer(); });
        m_pTimer->start(500);
    }
    CreateMaster();
    if (Fabriken().dokumentHaken) Fabriken().dokumentHaken(*this);
    if (Fabriken().startQuerschnitt)
        m_doc.StartQuerschnittDialog = [this](const CBrantelDoc::StartQuerschnittWahl& w) {
            return Fabriken().startQuerschnitt(*this, w);
        };
    UpdateMenus();
}

void CBrantelView::CreateMaster()
{
    if (m_pMaster) return;
    (void)kFlagMaster;
    m_pMaster = new CBrnMasterDLG(this, &m_doc, m_doc.Navigator.get());
    m_pMaster->hide();
}

void CBrantelView::UpdateMenus()
{
    static bool bErledigt = false;
    if (bErledigt) return;
    auto* rahmen = qobject_cast<QMainWindow*>(window());
    if (!rahmen || !rahmen->menuBar()) return;
    bErledigt = true;
    const QList<QAction*> leiste = rahmen->menuBar()->actions();
    auto menu = [&](int i) -> QMenu* { return i < leiste.size() ? leiste[i]->menu() : nullptr; };
    if (brn::AppIni().GetInt("GLOBAL", "ZEP", 0) != 0)
        if (QMenu* m = menu(1); m && !m->actions().contains(brn::ui::Befehl(brn::ID_ANGEBOT))) {
            m->addSeparator();
            m->addAction(brn::ui::Befehl(brn::ID_ANGEBOT));
        }
    // "&Schornsteindatenbank..." stays in "&Voreinstellung": it went only where a maximised child's
    // system menu stood before the menu bar, which the window system here never puts there.
}

void CBrantelView::OnActivateView(bool bAktiv)
{
    brn::CProgramState& ps = brn::ProgramState();
    if (!bAktiv) {
        if (Ansichten().size() == 1)
            if (CdlgSkizzeBar* bar = SkizzeBar()) {
                bar->ResetContent();
                bar->EnableControls(false);
            }
        releaseMouse();
        if (Aktive() == this) Aktive() = nullptr;
        return;
    }
    Aktive() = this;
    UpdateSkizzeBar();
    ps.m_ergebnisGueltig = m_doc.ErgebnisGueltig != 0;
    if (Datenbank().m_pBRST) Datenbank().m_pBRST->LoadBrennstoffe(m_doc.Aufbau.Feuerstaette.m_sW);
    UpdateMenus();
    HideOtherViews();
    if (m_pDlgInfo) m_pDlgInfo->Fenster()->show();
    if (m_pDlgQTab) m_pDlgQTab->Fenster()->show();
    if (m_pDlgElement) m_pDlgElement->Fenster()->show();
    if (m_pMaster && m_pMaster->AktElement()) m_pMaster->show();
}

void CBrantelView::CloseElementDialog()
{
    if (!m_pDlgElement) return;
    std::unique_ptr<IElementDialog> dlg = std::move(m_pDlgElement);
    m_nDlgId = 0;
    dlg.reset();
    NimmFokus();
}

void CBrantelView::NimmFokus()
{
    // A late message for a window the user has left (a master closing after another project was
    // opened) must not bring that window back to the front.
    if (!Aktive() || Aktive() == this) setFocus();
}

void CBrantelView::HidePanels()
{
    if (m_pDlgInfo) m_pDlgInfo->Fenster()->hide();
    if (m_pDlgQTab) m_pDlgQTab->Fenster()->hide();
    if (m_pDlgElement) m_pDlgElement->Fenster()->hide();
    if (m_pMaster) m_pMaster->hide();
    brn::nav::HidePopup(m_werteInfo);
}

void CBrantelView::HideOtherViews()
{
    for (CBrantelView* v : Ansichten())
        if (v != this) v->HidePanels();
}

// ---------------------------------------------------------------- update

void CBrantelView::OnUpdate(int nHint)
{
    update();
    if (nHint == 2) {
        if (m_pMaster) m_pMaster->RebuildTree();
        nHint = 0;
    }
    brn::ProgramState().m_ergebnisGueltig = m_doc.ErgebnisGueltig != 0;
    UpdateSkizzeBar();
    if (m_doc.ErgebnisGueltig) {
        if (m_doc.Mehrfachbelegung)
            FillQTabMF(nHint);
        else
            FillQTab(nHint);
    }
    // "I&nfo Automatik" shows the information of every valid result the update brings, a
    // calculation's or the one an undo or redo restores; an open panel is renewed, and closed when
    // the result no longer stands.
    if (m_pDlgInfo || (m_bInfoAuto && brn::ProgramState().m_ergebnisGueltig))
        OnInfo(true);
    else if (!m_pDlgQTab)
        NimmFokus();
    m_doc.CheckUeberdruckMF();
    // The pop-up is made afresh from the new values.
    if (m_werteInfo.pInfo) {
        delete m_werteInfo.pInfo;
        m_werteInfo = brn::nav::CPopupHalter{};
    }
}

// ---------------------------------------------------------------- commands

void CBrantelView::ZeigeElement(CISCBase* pElement)
{
    if (!pElement) return;
    CreateMaster();
    m_pMaster->ShowElement(pElement);
}

bool CBrantelView::OnCommand(int nId)
{
    CBrantelDoc& d = m_doc;
    const bool bMF = d.Mehrfachbelegung != 0;
    // The saves take the pages over themselves, on every path that saves.
    if (nId == brn::ID_DRUCKEN_EXPORT && !UebernimmSeitenVorAblage()) return true;
    switch (nId) {
    // ---- elements
    case brn::ID_AUFBAU: ZeigeElement(&d.Aufbau); return true;
    case brn::ID_GRUNDDATEN: ZeigeElement(&d.Aufbau.Grunddaten); return true;
    case brn::ID_AUFSTELLRAUM:
        if (!bMF || d.EinRaumFuerAlle)
            ZeigeElement(&d.AufRaum);
        else if (!d.AufRaumListe.empty())
            ZeigeElement(d.AufRaumListe.front().get());
        return true;
    case brn::ID_PROJEKTDATEN: ZeigeElement(&d.Projekt); return true;
    case brn::ID_BEMERKUNGEN: BearbeiteProjektBemerkung(d, this); return true;
    case brn::ID_WAERMEERZEUGER: ZeigeElement(AktuellesElement(d.WaermeListe, d.AktWaerme)); return true;
    case brn::ID_VERBINDUNG:
        if (d.Aufbau.AbsVerb.m_sW != -1) ZeigeElement(AktuellesElement(d.VerbListe, d.AktVerb));
        return true;
    case brn::ID_SCHORNSTEIN: ZeigeElement(AktuellesElement(d.SchornListe, d.AktSchorn)); return true;
    case brn::ID_SCHORNSTEINKOPF: ZeigeElement(&d.SKopf); return true;
    case brn::ID_NEBENLUFT: ZeigeElement(&d.NebenLuft); return true;
    case brn::ID_WAERMETAUSCHER: ZeigeElement(&d.WTauscher); return true;
    case brn::ID_LUEFTUNGSOEFFNUNG: ZeigeElement(&d.AbgasAbluft); return true;
    // ---- own dialogs
    case brn::ID_RAUCHSAUGER: OnElementDialog(nId, IDD_SAUGER); return true;
    case brn::ID_OBERFLAECHENTEMPERATUR: OnElementDialog(nId, IDD_OBERFLTEMP); return true;
    // ---- calculation
    case brn::ID_BERECHNUNG:
        // The run reads the settings file as it is now, also when another program changed it.
        if (CBrantelApp* app = CBrantelApp::Get()) {
            app->PruefeEinstellungsDatei(&d);
            // And the catalogues as a master-data edit left them; this project's run reads them.
            app->PruefeStammdaten(&d);
        }
        Folge(d.OnBerechnung());
        return true;
    case brn::ID_LAGE_HOSENSTUECK: Folge(d.OnLageHosenstueck()); return true;
    case brn::ID_SEITEN_BESTAETIGEN:
        // The tree of the guided input shows each element as the command left it.
        if (d.OnSeitenBestaetigen() > 0 && m_pMaster) brn::ui::ZidSendAn(m_pMaster, brn::dlg::WM_MASTER_STATUS, 0L);
        return true;
    case brn::ID_QUERSCHNITT_OPTIMIEREN: Folge(d.OnQuerschnittOptimieren()); return true;
    case brn::ID_LEGENDE:
        if (Fabriken().legende)
            Fabriken().legende(*this, GetInfoText(kInfoLegende, InfoTextAusDatenbank));
        else
            NichtVerfuegbar("Legende");
        return true;
    case brn::ID_DRUCKVERHAELTNISSE:
        if (Fabriken().druckverhaeltnisse)
            Fabriken().druckverhaeltnisse(*this);
        else
            NichtVerfuegbar("Druckverhältnisse");
        return true;
    // ---- printing
    case brn::ID_DRUCKEN_EXPORT:
        if (m_kommandoDruck.bAktiv)
            OnKommandoExport();
        else
            Drucken(kModusOptionen);
        return true;
    case brn::ID_SEITENANSICHT: Drucken(kModusVorschau); return true;
    case kDrucker1: Drucken(kModusDrucker1); return true;
    case kDrucker2: Drucken(kModusDrucker2); return true;
    case kDruckenStandard: Drucken(kModusStandard); return true;
    case kShellDrucken: OnShellDrucken(); return true;
    case brn::ID_DRUCKER_DEFINIEREN:
        if (Fabriken().druckerDefinieren)
            Fabriken().druckerDefinieren(*this);
        else
            NichtVerfuegbar("Drucker definieren");
        return true;
    case kAnsichtDrucken:
    case kAnsichtVorschau: return true;  // no menu item uses them
    case kBerechnungFertig:
        if (Fabriken().berechnungFertig) Fabriken().berechnungFertig(*this);
        return true;
    // ---- results
    case brn::ID_INFO: OnInfo(); return true;
    case brn::ID_MASSNAHMEN: OnMassnahmen(); return true;
    case brn::ID_INFO_AUTOMATIK:
        m_bInfoAuto = m_bInfoAuto ? 0 : 1;
        brn::AppIni().WriteInt("Global", "Info", m_bInfoAuto);
        return true;
    default: return false;
    }
}

bool CBrantelView::OnUpdateCommand(int nId, QAction* pAction)
{
    const CBrantelDoc& d = m_doc;
    // This view's document, whichever window is the active one.
    const bool bGueltig = d.ErgebnisGueltig != 0;
    const bool bEF = d.Mehrfachbelegung == 0;
    switch (nId) {
    case brn::ID_DRUCKEN_EXPORT:
    case brn::ID_SEITENANSICHT:
    case brn::ID_DRUCKER_DEFINIEREN:
    case brn::ID_OBERFLAECHENTEMPERATUR: pAction->setEnabled(bGueltig); return true;
    case brn::ID_INFO:
    case brn::ID_MASSNAHMEN:
        // The information text renews the measures; asked only while the result is valid.
        pAction->setEnabled(bGueltig && !m_doc.GetErgebnisInfo().empty());
        return true;
    case brn::ID_INFO_AUTOMATIK:
        pAction->setEnabled(true);
        pAction->setCheckable(true);
        pAction->setChecked(m_bInfoAuto != 0);
        return true;
    case kDrucker1: pAction->setEnabled(!brn::AppIni().GetString("LuL", "Drucker1", "").empty()); return true;
    case kDrucker2: pAction->setEnabled(!brn::AppIni().GetString("LuL", "Drucker2", "").empty()); return true;
    case brn::ID_VERBINDUNG: pAction->setEnabled(!d.VerbListe.empty()); return true;
    case brn::ID_NEBENLUFT: pAction->setEnabled(d.Aufbau.Nebenluft.m_sW != 0 && bEF); return true;
    case brn::ID_AUFSTELLRAUM: pAction->setEnabled(d.Aufbau.Zuluft.m_sW == 0); return true;
    case brn::ID_WAERMETAUSCHER: pAction->setEnabled(d.Aufbau.Waermetauscher.m_sW != 0); return true;
    case brn::ID_LUEFTUNGSOEFFNUNG: pAction->setEnabled(d.Aufbau.AbgasAbluftAnlage.m_sW != 0 && bEF); return true;
    case brn::ID_AUFBAU:
    case brn::ID_GRUNDDATEN:
    case brn::ID_PROJEKTDATEN:
    case brn::ID_BEMERKUNGEN:
    case brn::ID_WAERMEERZEUGER:
    case brn::ID_SCHORNSTEIN:
    case brn::ID_SCHORNSTEINKOPF:
    case brn::ID_BERECHNUNG:
    case brn::ID_QUERSCHNITT_OPTIMIEREN:
    case brn::ID_SEITEN_BESTAETIGEN:
    case kDruckenStandard: pAction->setEnabled(true); return true;
    case brn::ID_DRUCKVERHAELTNISSE: pAction->setEnabled(!bEF && bGueltig); return true;
    case brn::ID_RAUCHSAUGER: pAction->setEnabled(d.KannRauchsauger()); return true;
    case brn::ID_LEGENDE: pAction->setEnabled(true); return true;
    case brn::ID_LAGE_HOSENSTUECK: pAction->setEnabled(d.KannLageHosenstueck()); return true;
    default: return false;
    }
}

bool CBrantelView::BefehlAngeboten(int nId)
{
    QAction probe;
    probe.setEnabled(true);
    if (m_updateWeiter)
        m_updateWeiter(nId, &probe);
    else
        OnUpdateCommand(nId, &probe);
    return probe.isEnabled();
}

bool CBrantelView::UebernimmSeitenVorAblage()
{
    // Saving and printing take over what the open pages hold first, as the calculation does; a page
    // that keeps a field it cannot read stays open with it, and nothing is saved or printed. The fan
    // page stays open as it is: its fan is a proposal until the user confirms it.
    std::unique_ptr<IElementDialog> sauger;
    if (m_nDlgId == IDD_SAUGER) sauger = std::move(m_pDlgElement);
    const bool bOk = CloseElementDialogs(1);
    if (sauger && !m_pDlgElement) m_pDlgElement = std::move(sauger);
    return bOk;
}

void CBrantelView::NichtVerfuegbar(const char* was)
{
    brn::Messages().Show(brn::FormatString(kNichtVerfuegbar, was), brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
}

// ---------------------------------------------------------------- own dialogs

void CBrantelView::AnwendenElementDialog(int nCode, bool bAussen)
{
    if (!m_pDlgElement) return;
    Folge(m_pDlgElement->Anwenden(m_doc, nCode, bAussen));
}

void CBrantelView::OnElementDialog(int nBefehl, int nDlgId)
{
    m_nNextCmd = nBefehl;
    if (m_pDlgElement) {
        AnwendenElementDialog(1, true);
        CloseElementDialog();
    }
    if (!Fabriken().elementDialog) {
        NichtVerfuegbar(nDlgId == IDD_SAUGER ? "Rauchsauger" : "Oberflächentemperatur");
        return;
    }
    m_pDlgElement = Fabriken().elementDialog(*this, nDlgId);
    if (!m_pDlgElement) return;
    m_nDlgId = nDlgId;
    // The page is a window of its own beside the master: the main window's keys reach their
    // commands from it as well.
    brn::ui::UebernimmKurzbefehle(m_pDlgElement->Fenster());
    m_pDlgElement->Fenster()->show();
}

long CBrantelView::OnDlgClose(long wParam, long lParam)
{
    using namespace brn::dlg;
    if (!m_pMaster) return 0;
    switch (lParam) {
    case CLOSE_VERWERFEN: brn::ui::ZidPostAn(m_pMaster, WM_MASTER_SCHLIESSEN, 2L); break;
    case CLOSE_WIEDER_OEFFNEN: {
        // A master that held nothing answers no command: the own dialog's command stays.
        const int nBefehl = m_pMaster->CloseAndGetCommand();
        if (nBefehl == KEINE_UEBERNAHME) return brn::ui::ZID_SEITE_BLEIBT;
        if (nBefehl != 0) {
            m_nNextCmd = nBefehl;
            PostCommand(nBefehl);
        }
        break;
    }
    case -2:
    case CLOSE_UEBERNEHMEN:
        if (m_pMaster->CloseAndGetCommand() == KEINE_UEBERNAHME) return brn::ui::ZID_SEITE_BLEIBT;
        break;
    default: break;  // a template id: the master is not touched
    }
    if (!m_pDlgElement) return 0;
    const int nCode = static_cast<int>(wParam);
    switch (lParam) {
    case CLOSE_VERWERFEN:
        AnwendenElementDialog(2, true);
        CloseElementDialog();
        break;
    case CLOSE_WIEDER_OEFFNEN:
        m_pDlgElement->CloseWithoutNotify();
        // An undo or redo takes over only what the planner entered: a proposal the page was
        // opened with would be a step of its own, and the undo would stop on it.
        if (!m_pDlgElement->IsUnveraendert()) AnwendenElementDialog(nCode, true);
        CloseElementDialog();
        if (m_nNextCmd != 0) PostCommand(m_nNextCmd);
        break;
    case -2:
        m_pDlgElement->CloseWithoutNotify();
        AnwendenElementDialog(nCode, true);
        break;
    case CLOSE_UEBERNEHMEN:
        m_pDlgElement->CloseWithoutNotify();
        AnwendenElementDialog(nCode, true);
        CloseElementDialog();
        break;
    default: {
        // The page's navigation bar chose an element: its input opens once the page has gone.
        const auto [nArt, nIndex] = nCode == 1 ? m_pDlgElement->GeheZu() : std::pair<long, long>{0, 0};
        AnwendenElementDialog(nCode, false);
        CloseElementDialog();
        if (nArt != 0) OnNavigate(nArt, nIndex);
        break;
    }
    }
    return 1;
}

// ---------------------------------------------------------------- printing

bool CBrantelView::Drucken(int nModus, const std::string& drucker)
{
    if (!Fabriken().drucken) {
        NichtVerfuegbar("Drucken");
        return false;
    }
    // A result that could not be proved is proved now, or goes out as none.
    (void)m_doc.PruefeErgebnisVorAusgabe();
    // The printer of the print-to mode travels where the format goes otherwise.
    return Fabriken().drucken(*this, nModus, drucker, {}, {});
}

int CBrantelView::OnShellDrucken(const std::string& drucker)
{
    // The shell prints a project that has not been calculated: the calculation runs to its end first.
    if (!m_doc.PruefeErgebnisVorAusgabe()) OnCommand(brn::ID_BERECHNUNG);
    const bool bGedruckt = drucker.empty() ? Drucken(kModusStandard) : Drucken(kModusDruckenAuf, drucker);
    if (!bGedruckt) return ENDE_FEHLER;
    // Printed, but what came out is the page without a verdict: the caller must not take it for one.
    return m_doc.ErgebnisGueltig ? ENDE_ERFOLG : ENDE_OHNE_ERGEBNIS;
}

void CBrantelView::Beenden(int nStatus)
{
    if (Fabriken().beenden)
        Fabriken().beenden(nStatus);
    else
        QCoreApplication::exit(nStatus);
}

void CBrantelView::OnKommandoExport()
{
    // A bare file name has no folder to split off: it is written in the working folder.
    const fs::path ziel = brn::VollerPfad(m_kommandoDruck.strDatei);
    // The target is replaced only by a finished export, and never when it is a project.
    if (const std::string fehler = DruckZielFehler(ziel, m_doc.GetPathName()); !fehler.empty()) {
        brn::Messages().Show(fehler, brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
        Beenden(ENDE_FEHLER);
        return;
    }
    // As the print verbs do: without a valid result, or with one the settings in force change or
    // that cannot be proved, the project is calculated, and what the run gives is exported.
    if (!m_doc.PruefeErgebnisVorAusgabe()) OnCommand(brn::ID_BERECHNUNG);
    if (!m_doc.ErgebnisGueltig) {
        // Nothing may look like an export of a project that has no result.
        brn::Messages().Show(brn::FormatString(kExportOhneErgebnis, m_kommandoDruck.strDatei.c_str()), brn::MB_OK,
                             brn::MB_ICONERROR, brn::IDOK);
        Beenden(ENDE_OHNE_ERGEBNIS);
        return;
    }
    const std::string ordner = ziel.parent_path().string();
    m_kommandoDruck.strDatei = ziel.filename().string();
    const bool bGedruckt =
        Fabriken().drucken &&
        Fabriken().drucken(*this, kModusExport, m_kommandoDruck.strFormat, m_kommandoDruck.strDatei, ordner);
    if (!Fabriken().drucken) NichtVerfuegbar("Drucken");
    Beenden(bGedruckt ? ENDE_ERFOLG : ENDE_FEHLER);
}

// ---------------------------------------------------------------- keys

void CBrantelView::keyPressEvent(QKeyEvent* e)
{
    // Ctrl and Alt belong to the accelerators and the menus; the keypad and function keys to nobody here.
    if (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier)) return QWidget::keyPressEvent(e);
    const CBrantelDoc& d = m_doc;
    int nBefehl = 0;
    switch (e->key()) {
    case Qt::Key_A: nBefehl = brn::ID_AUFBAU; break;
    case Qt::Key_B: nBefehl = brn::ID_BEMERKUNGEN; break;
    case Qt::Key_E:
    case Qt::Key_Q:
        nBefehl = brn::ProgramState().m_ergebnisGueltig ? brn::ID_QUERSCHNITT_OPTIMIEREN : brn::ID_BERECHNUNG;
        break;
    case Qt::Key_G: nBefehl = brn::ID_GRUNDDATEN; break;
    case Qt::Key_I: nBefehl = brn::ID_VERBINDUNG; break;
    case Qt::Key_K: nBefehl = brn::ID_SCHORNSTEINKOPF; break;
    case Qt::Key_L:
        if (d.Aufbau.Nebenluft.m_sW != 0 && d.Mehrfachbelegung == 0) nBefehl = brn::ID_NEBENLUFT;
        break;
    case Qt::Key_M:
        if (!d.Aufbau.IsAnordnung(0x30) && !d.Aufbau.IsAnordnung(0x10000)) nBefehl = brn::ID_AUFSTELLRAUM;
        break;
    case Qt::Key_N: nBefehl = brn::ID_FILE_NEW; break;
    case Qt::Key_O: nBefehl = brn::ID_FILE_OPEN; break;
    case Qt::Key_S: nBefehl = brn::ID_FILE_SAVE; break;
    case Qt::Key_P: nBefehl = brn::ID_DRUCKEN_EXPORT; break;
    case Qt::Key_R: nBefehl = brn::ID_PROJEKTDATEN; break;
    case Qt::Key_T: nBefehl = brn::ID_SCHORNSTEIN; break;
    case Qt::Key_U: nBefehl = brn::ID_SEITENANSICHT; break;
    case Qt::Key_W: nBefehl = brn::ID_WAERMEERZEUGER; break;
    case Qt::Key_Y: nBefehl = brn::ID_WIEDERHERSTELLEN; break;
    case Qt::Key_Z: nBefehl = brn::ID_RUECKGAENGIG; break;
    default: break;
    }
    // A key does what its menu entry does: nothing while the menu greys it.
    if (nBefehl == 0 || !BefehlAngeboten(nBefehl)) return QWidget::keyPressEvent(e);
    // New, open and save take the same queue and reach the frame through m_weiter.
    PostCommand(nBefehl);
    e->accept();
}
