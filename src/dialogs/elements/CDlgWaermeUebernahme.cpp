// The heat-generator page's ways in for records of outside programs (clipboard viewer, text file)
// and its mail to the database's maintainer for a heat generator the database lacks.
#include <QtCore/QDate>
#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QMainWindow>
#include <QtWidgets/QPushButton>

#include "database/AnwenderDaten.h"
#include "database/CDatenbank.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/elements/CLuftAnschluss.h"
#include "dialogs/masterdata/CDlgWrzInfo.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "exchange/FeuerstaettenText.h"
#include "app/exchange/MailProgramm.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Folders.h"
#include "platform/Profile.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CComboWrzTyp.h"
#include "ui/ControlId.h"

#ifndef BRN_PROGRAMM_VERSION
#define BRN_PROGRAMM_VERSION "?"
#endif

namespace fs = std::filesystem;

namespace {

enum : int { IDC_HERSTELLER = 107, IDC_TYP = 108, IDC_BRENNSTOFF = 123, IDC_WRZSEARCH = 1239 };
enum : int { IDS_ANFRAGE_BETREFF = 10908, IDS_ANFRAGE_TIP = 10909 };

// A text file larger than this is no list of records.
constexpr std::size_t kMaxDatei = 16u << 20;
// Characters of a clipboard text taken as a record: one record is a few hundred, a larger text is
// something else the user copied and stays where it is.
constexpr qsizetype kMaxAblage = 64 * 1024;

fs::path Zuordnung() { return fs::path(fnProgPfad()) / "Zuordnung.dat"; }

// Calls the page when the type list's drop-down closes.
class CZuKlappen : public QObject {
public:
    CZuKlappen(CDlgWaerme* pSeite, QObject* pParent) : QObject(pParent), m_pSeite(pSeite) {}
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide) m_pSeite->OnCloseupTyp();
        return QObject::eventFilter(o, e);
    }

private:
    CDlgWaerme* m_pSeite;
};

// A query that may still hold the focus leaves the page's widget tree before it goes, so the page's
// focus handling never walks a half-destroyed child.
void Entsorge(CLuftAnschluss* dlg)
{
    if (!dlg) return;
    dlg->hide();
    dlg->setParent(nullptr);
    delete dlg;
}

struct WarteCursor {
    WarteCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WarteCursor() { QGuiApplication::restoreOverrideCursor(); }
    WarteCursor(const WarteCursor&) = delete;
    WarteCursor& operator=(const WarteCursor&) = delete;
};

}  // namespace

std::function<std::string(QWidget*)> CDlgWaerme::s_fnTextDatei = [](QWidget* pParent) {
    return QFileDialog::getOpenFileName(pParent, {}, {}, QString::fromUtf8("Text Dateien (*.txt)")).toStdString();
};
std::function<bool(CLuftAnschluss&)> CDlgWaerme::s_fnLuftAnschluss = [](CLuftAnschluss& dlg) {
    return dlg.exec() == QDialog::Accepted;
};
std::string CDlgWaerme::s_strSupportAdresse;
int CDlgWaerme::s_nMerkTab = 0;

void CDlgWaerme::TrenneHerstellerTyp(const std::string& text, std::string& hersteller, std::string& typ)
{
    brn::feuerstaette::TrenneHerstellerTyp(text, hersteller, typ, Datenbank().m_pHERSTELL.get(), Zuordnung());
}

void CDlgWaerme::ParseWertPaar(const std::string& text, CWerte& voll, CWerte& teil)
{
    brn::feuerstaette::ParseWertPaar(text, voll, teil);
}

void CDlgWaerme::BaueUebernahmeKnoepfe(QGridLayout* pGrid)
{
    int nZeile = 0, nSpalte = 0, nZeilen = 1, nSpalten = 1;
    if (QWidget* suchen = GetDlgItem(IDC_WRZSEARCH))
        pGrid->getItemPosition(pGrid->indexOf(suchen), &nZeile, &nSpalte, &nZeilen, &nSpalten);
    auto* anfrage = new QPushButton(QString::fromUtf8("Anfrage"), this);
    brn::ui::SetControlId(anfrage, IDC_ANFRAGE);
    anfrage->setAutoDefault(false);
    anfrage->setToolTip(QString::fromStdString(brn::LoadString(IDS_ANFRAGE_TIP)));
    connect(anfrage, &QPushButton::clicked, this, &CDlgWaerme::OnAnfrageEmail);
    pGrid->addWidget(anfrage, nZeile, nSpalte + 1);

    // Created hidden, as the built-in page has them; their handlers work when shown.
    auto* viewer = new QCheckBox(QString::fromUtf8("Viewer"), this);
    brn::ui::SetControlId(viewer, IDC_VIEWER);
    connect(viewer, &QCheckBox::clicked, this, &CDlgWaerme::OnClipboardViewer);
    auto* datei = new QPushButton(QString::fromUtf8("L"), this);
    brn::ui::SetControlId(datei, IDC_TEXTDATEI);
    connect(datei, &QPushButton::clicked, this, &CDlgWaerme::OnTextUebernahme);
    auto* vonKam = new QPushButton(QString::fromUtf8("VUVUZO_"), this);
    brn::ui::SetControlId(vonKam, IDC_VONKAM);
    connect(vonKam, &QPushButton::clicked, this, &CDlgWaerme::OnVonKam);
    for (QWidget* w : std::initializer_list<QWidget*>{viewer, datei, vonKam}) {
        w->hide();
        w->setFocusPolicy(Qt::NoFocus);
    }

    if (auto* typ = qobject_cast<QComboBox*>(GetDlgItem(IDC_TYP)))
        if (QWidget* popup = typ->view()->window(); popup && popup != window())
            popup->installEventFilter(new CZuKlappen(this, this));
}

bool CDlgWaerme::UebernehmeFeuerstaette(const std::string& text)
{
    // The record arrives while another program is in front: the program comes forward.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) {
            w->raise();
            w->activateWindow();
        }

    CWaerme neu(m_Waerme.Aufbau);
    neu.SetDokument(m_Waerme.GetDokument());
    if (!brn::feuerstaette::LeseFeuerstaette(text, neu, Datenbank().m_pHERSTELL.get(), Zuordnung(),
                                             QDate::currentDate().year()))
        return false;

    // Without the viewer mode the query is made for this record only.
    CLuftAnschluss* eigene = m_pLuftAnschluss ? nullptr : new CLuftAnschluss(this);
    CLuftAnschluss* dlg = eigene ? eigene : m_pLuftAnschluss.data();
    if (s_fnLuftAnschluss && s_fnLuftAnschluss(*dlg)) {
        const int nArt = dlg->m_nArt >= 0 && dlg->m_nArt <= 2 ? dlg->m_nArt : 0;
        brn::feuerstaette::SetzeLuftAnschluss(neu, nArt, dlg->m_strDurchmesser, dlg->m_strPaar);
    }
    Entsorge(eigene);

    m_Waerme.Copy(neu);
    const std::string typ = m_Waerme.Typ.m_cs;
    ExchangeWerte(false);
    // The fuel's handling as if the user had chosen it (the lists follow the new fuel).
    if (QComboBox* brst = Liste(IDC_BRENNSTOFF)) emit brst->activated(brst->currentIndex());
    m_Waerme.Typ.m_cs = typ;
    ExchangeWerte(false);
    OnDatenUebernommen();
    if (QComboBox* c = Liste(IDC_HERSTELLER)) c->setFocus();

    m_bBestaetigen = false;
    OnWrzSave();
    m_bBestaetigen = true;
    return true;
}

void CDlgWaerme::OnClipboardViewer()
{
    QClipboard* ablage = QGuiApplication::clipboard();
    if (!m_bViewer) {
        ablage->clear();
        m_bViewer = true;
        connect(ablage, &QClipboard::dataChanged, this, &CDlgWaerme::OnDrawClipboard, Qt::UniqueConnection);
        if (!m_pLuftAnschluss) m_pLuftAnschluss = new CLuftAnschluss(this);
    } else {
        disconnect(ablage, &QClipboard::dataChanged, this, &CDlgWaerme::OnDrawClipboard);
        m_bViewer = false;
        Entsorge(m_pLuftAnschluss.data());
    }
    if (QCheckBox* b = Schalter(IDC_VIEWER)) b->setChecked(m_bViewer);
}

void CDlgWaerme::OnDrawClipboard()
{
    // A change made while a record is taken over (emptying it, another copy) waits for the next one.
    if (!m_bViewer || m_bInUebernahme) return;
    QClipboard* ablage = QGuiApplication::clipboard();
    const QString qtext = ablage->text();
    if (qtext.isEmpty() || qtext.size() > kMaxAblage) return;
    const std::string text = qtext.toStdString();
    m_bInUebernahme = true;
    const bool bUebernommen = UebernehmeFeuerstaette(text);
    // Only a record is removed: whatever else the user copies stays on the clipboard.
    if (bUebernommen) ablage->clear();
    m_bInUebernahme = false;
}

void CDlgWaerme::OnTextUebernahme()
{
    const std::string pfad = s_fnTextDatei ? s_fnTextDatei(this) : std::string();
    if (pfad.empty()) return;
    const auto bytes = brn::ReadWholeFile(pfad, kMaxDatei);
    if (!bytes) return;
    QWidget* haupt = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) haupt = w;
    const bool bSeiteSichtbar = isVisible();
    hide();
    if (haupt) haupt->hide();
    m_bInUebernahme = true;
    for (const std::string& satz : brn::feuerstaette::TeileDatei(*bytes)) UebernehmeFeuerstaette(satz);
    m_bInUebernahme = false;
    if (haupt) haupt->show();
    if (bSeiteSichtbar) show();
}

void CDlgWaerme::OnVonKam()
{
    if (QComboBox* c = Liste(IDC_BRENNSTOFF)) c->setFocus();
}

void CDlgWaerme::OnCloseupTyp()
{
    if (auto* typ = dynamic_cast<CComboWrzTyp*>(GetDlgItem(IDC_TYP)))
        if (CDlgWrzInfo* info = typ->WrzInfo()) info->hide();
    if (QWidget* w = QWidget::mouseGrabber()) w->releaseMouse();
}

void CDlgWaerme::OnTabSelected(int nIndex) { s_nMerkTab = nIndex; }

void CDlgWaerme::OnAnfrageEmail()
{
    ExchangeWerte(true);
    const std::string an = brn::AppIni().GetString(m_Waerme.GetIniSection(), "Email", s_strSupportAdresse);
    WarteCursor cursor;
    const CAnwenderDaten& a = Anwender();
    const brn::feuerstaette::Absender absender{a.strName1, a.strName2, a.strStrasse, a.strPLZOrt, a.strTel};
    const int nAnzeige = m_Waerme.VolFlag;
    const std::string block = brn::feuerstaette::AnfrageDatenblock(m_Waerme, IstMehrfach(), Feuerstaette() == 1, nAnzeige);
    const std::string programm = QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
    brn::mail::Mail mail;
    mail.betreff = brn::LoadString(IDS_ANFRAGE_BETREFF);
    mail.text = brn::feuerstaette::AnfrageText(block, absender, programm, BRN_PROGRAMM_VERSION,
                                               Datenbank().GetWaermeDBVersion());
    mail.empfaenger = an;
    brn::mail::Sende(mail);
    if (QComboBox* c = Liste(IDC_HERSTELLER)) c->setFocus();
}
