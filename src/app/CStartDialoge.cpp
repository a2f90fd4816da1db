/*
 * Provides the windows around program start: a start window that closes by itself, a dialog that
 * turns the choice between a new and an existing project into a result code, and an about box. The
 * start window and the about box share one painting routine, which fetches the operator's data and
 * the database version at each paint. The start dialog can return only a number, so a chosen
 * recent project travels to the caller through an INI entry written before the dialog ends. At
 * static initialisation these windows and the file dialog are also registered by name as shots.
 */
#include "app/CStartDialoge.h"

#include <filesystem>

#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "app/CBrantelApp.h"
#include "app/CRecentFileList.h"
#include "database/AnwenderDaten.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "ui/ControlId.h"
#include "ui/ShotRegistry.h"

#ifndef BRN_PROGRAMM_VERSION
// Only a fallback: a build that defines the macro itself decides the version shown in the picture.
#define BRN_PROGRAMM_VERSION "6.41"
#endif

namespace fs = std::filesystem;

namespace {

constexpr int IDS_WEITERE_PROJEKTE = 10417;
// The operator's notice line.
constexpr int IDS_HINWEIS = 29904;
constexpr int kAnzeigeLaenge = 30;
// The operator's block: its first line, and the step from line to line.
constexpr int kBlockOben = 206, kZeilenAbstand = 14;

QString Text(int nId) { return QString::fromStdString(brn::LoadString(nId)); }

// A recent project as the list shows it: without its folder when it lies in the current one,
// otherwise shortened to the display length around its file name.
QString AnzeigeName(const std::string& pfad)
{
    // On Windows the 34 characters of "C:\Projekte\Kunden\Neubau\Haus.abc" become
    // "C:\...\Haus.abc", while a path of exactly 30 stays whole. The file name is never cut, so a
    // long one can still exceed the display length.
    const fs::path p(pfad);
    std::error_code ec;
    if (p.parent_path() == fs::current_path(ec)) return QString::fromStdString(p.filename().string());
    const QString voll = QString::fromStdString(pfad);
    if (voll.size() <= kAnzeigeLaenge) return voll;
    const QString name = QString::fromStdString(p.filename().string());
    const QString wurzel = QString::fromStdString(p.root_path().string());
    return wurzel + "..." + QString(fs::path::preferred_separator) + name;
}

int DbVersion()
{
    return Datenbank().GetWaermeDBVersion();
}

}  // namespace

namespace brn::start {

QString VersionsZeile(const QString& version, int nDbVersion, const char* pszDatum)
{
    // pszDatum as "Mmm dd yyyy", the month in the compiler's English.
    static const char* const kEnglisch[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const kDeutsch[] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                           "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    // The compiler pads a one-digit day with a second space; without simplified() the split would
    // yield an empty day and push the year out of place. "May  5 2015" with version 6.41 and
    // database 7 gives "( V. 6.41 / 7  vom 5. Mai 2015 )".
    const QString datum = QString::fromLatin1(pszDatum).simplified();
    const QStringList teile = datum.split(' ');
    // value() gives an empty string for a missing part, so a malformed date leaves gaps in the
    // line instead of reading past the list. A month not in the English table stays as it came.
    QString monat = teile.value(0);
    const QString tag = teile.value(1), jahr = teile.value(2);
    for (int i = 0; i < 12; ++i)
        if (monat == QLatin1String(kEnglisch[i])) monat = QString::fromUtf8(kDeutsch[i]);
    return QString("( V. %1 / %2  vom %3. %4 %5 )").arg(version).arg(nDbVersion).arg(tag, monat, jahr);
}

// Blank fields are left out, so the block closes up and has zero to five lines. The about box uses
// the same count to place its link, so painting and link position must both go through this
// function.
QStringList BetreiberZeilen(const CAnwenderDaten& anwender)
{
    QStringList zeilen;
    for (const std::string* s : {&anwender.strName1, &anwender.strName2, &anwender.strName3, &anwender.strStrasse,
                                 &anwender.strPLZOrt})
        if (const QString t = QString::fromStdString(*s).trimmed(); !t.isEmpty()) zeilen << t;
    return zeilen;
}

QString BetreiberLink(const CAnwenderDaten& anwender) { return QString::fromStdString(anwender.strWWW).trimmed(); }

// All positions are fixed pixels for a window 560 wide; only the left edge of the last two lines
// is the caller's choice.
void MaleBild(QPainter& p, int nVersionLinks)
{
    p.setBackgroundMode(Qt::TransparentMode);
    p.setPen(Qt::black);
    // The emblem (218 x 88): a chimney on a roof line, drawn rather than stored.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(120, 20, 218, 88), QColor(230, 230, 230));
    p.setPen(QPen(QColor(90, 90, 90), 2));
    p.drawLine(130, 100, 229, 40);
    p.drawLine(229, 40, 328, 100);
    p.fillRect(QRect(250, 30, 26, 58), QColor(160, 60, 40));
    p.fillRect(QRect(245, 24, 36, 8), QColor(90, 90, 90));
    p.setPen(QPen(QColor(150, 150, 150), 3));
    // Qt counts arc angles in sixteenths of a degree: the smoke starts at 200 degrees and spans
    // 140.
    p.drawArc(QRect(258, 6, 30, 20), 200 * 16, 140 * 16);
    // Brings back the black pen and the plain render hints, which the text below relies on.
    p.restore();
    QFont titel("Sans Serif");
    titel.setPixelSize(24);
    titel.setItalic(true);
    p.setFont(titel);
    p.drawText(QPoint(180, 120 + 24), Text(brn::IDS_PROGRAMMNAME));
    QFont klein("Sans Serif");
    klein.setPixelSize(12);
    p.setFont(klein);
    // drawText takes the baseline, while y here means the top of the line; adding the pixel size
    // of 12 converts one into the other.
    const auto zeile = [&](int x, int y, const QString& t) { p.drawText(QPoint(x, y + 12), t); };
    zeile(85, 150, QString::fromUtf8("Programm zur Bestimmung von Schornsteinquerschnitten nach"));
    zeile(140, 164, QString::fromUtf8("EN13384 Teil 1 und EN 13384 Teil 2"));
    zeile(55, 178, QString::fromUtf8("(Version unter Berücksichtigung der Vorgaben nach DIN EN 13384-1-2015-06)"));
    // The operator of this installation, as the user data name it.
    int y = kBlockOben;
    for (const QString& t : BetreiberZeilen(Anwender())) {
        zeile(170, y, t);
        y += kZeilenAbstand;
    }
    zeile(nVersionLinks, 318, Text(IDS_HINWEIS));
    // __DATE__ is the day this source file was compiled, so a build that does not recompile it
    // keeps showing the earlier date.
    zeile(nVersionLinks, 332, VersionsZeile(BRN_PROGRAMM_VERSION, DbVersion(), __DATE__));
}

QString LinkZiel(const QString& text)
{
    return text.startsWith("http://") ? text : "http://" + text;
}

}  // namespace brn::start

// ---------------------------------------------------------------- start window

CDlgEroeffnen::CDlgEroeffnen(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::WindowStaysOnTopHint)
{
    setFixedSize(560, 360);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
    // One tick per second; OnTimer counts m_nCountdown down and closes the window when it reaches
    // zero.
    m_nTimer = startTimer(1000);
    // Filtering on the application rather than on one widget lets this window notice dialogs
    // opened anywhere in the program. closeEvent takes the filter out again.
    qApp->installEventFilter(this);
}

void CDlgEroeffnen::OnTimer()
{
    if (--m_nCountdown > 0) return;
    // The timer is stopped before closing, so no further tick can call close() again while the
    // window waits for its deletion.
    if (m_nTimer) killTimer(m_nTimer);
    m_nTimer = 0;
    close();
}

void CDlgEroeffnen::timerEvent(QTimerEvent* e)
{
    if (e->timerId() == m_nTimer) OnTimer();
}

// Every way of closing, by countdown, click or an opening dialog, ends here, so the filter's
// removal and the deletion through Gehe need no handling elsewhere.
void CDlgEroeffnen::closeEvent(QCloseEvent* e)
{
    qApp->removeEventFilter(this);
    QWidget::closeEvent(e);
    Gehe();
}

bool CDlgEroeffnen::eventFilter(QObject* o, QEvent* e)
{
    // This window stays on top and would cover a modal dialog, so it gives way as soon as one is
    // shown. Returning false lets the event go on to the dialog.
    if (e->type() == QEvent::Show && o != this && o->isWidgetType()) {
        const auto* w = static_cast<QWidget*>(o);
        if (w->isWindow() && w->isModal() && isVisible()) close();
    }
    return false;
}

// A dialog opened while the start window was the active one has it as its parent and may live on
// the opener's stack: the start window goes only after such dialogs have gone.
void CDlgEroeffnen::Gehe()
{
    const QList<QDialog*> kinder = findChildren<QDialog*>(Qt::FindDirectChildrenOnly);
    if (kinder.isEmpty()) {
        deleteLater();
        return;
    }
    // Queued, because destroyed is emitted while the dialog is still being torn down and may still
    // be listed as a child. With two dialogs open, the end of the first runs Gehe again, which
    // finds the second and goes on waiting.
    for (QDialog* d : kinder) connect(d, &QObject::destroyed, this, &CDlgEroeffnen::Gehe, Qt::QueuedConnection);
}

void CDlgEroeffnen::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) close();
}

void CDlgEroeffnen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    brn::start::MaleBild(p, 70);
}

// ---------------------------------------------------------------- start dialog

CDlgOpen::CDlgOpen(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Text(brn::IDS_PROGRAMMNAME));
    auto* l = new QVBoxLayout(this);
    auto* box = new QGroupBox(QString::fromUtf8("Neue Abgasanlage berechnen"), this);
    auto* bl = new QVBoxLayout(box);
    m_pGruppe = new QButtonGroup(this);
    // nWahl is the id in the button group, which Wahl() returns and accept() tests; nId is the
    // control id given to the widget.
    const struct {
        int nWahl, nId;
        const char* text;
    } radios[] = {{0, IDC_NEU, "&Einfach- oder Mehrfachbelegung"},
                  {1, IDC_QUENDRA, "&Quendra (Querschnittsabschätzung)"},
                  {2, IDC_PROJEKT, "Bestehendes &Projekt öffnen"}};
    for (const auto& r : radios) {
        auto* knopf = new QRadioButton(QString::fromUtf8(r.text), box);
        brn::ui::SetControlId(knopf, r.nId);
        m_pGruppe->addButton(knopf, r.nWahl);
        bl->addWidget(knopf);
        // The diagnosis program is not offered.
        if (r.nWahl == 1) knopf->hide();
        connect(knopf, &QRadioButton::clicked, this, &CDlgOpen::OnRadio);
    }
    m_pListe = new QListWidget(this);
    brn::ui::SetControlId(m_pListe, IDC_LISTE);
    bl->addWidget(m_pListe);
    l->addWidget(box);

    CRecentFileList liste(16);
    liste.ReadList();
    m_dateien = liste.Dateien();
    // Row 0 is the entry for other projects, so row n stands for m_dateien[n - 1]. accept()
    // depends on this offset and on the rows keeping the order of m_dateien.
    m_pListe->addItem(Text(IDS_WEITERE_PROJEKTE));
    for (const std::string& d : m_dateien) {
        m_pListe->addItem(AnzeigeName(d));
        m_pListe->item(m_pListe->count() - 1)->setToolTip(QString::fromStdString(d));
    }
    m_pListe->setCurrentRow(0);
    connect(m_pListe, &QListWidget::itemDoubleClicked, this, [this] { accept(); });

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto* weiter = new QPushButton(QString::fromUtf8("&Weiter"), this);
    brn::ui::SetControlId(weiter, brn::IDC_OK);
    weiter->setDefault(true);
    auto* abbruch = new QPushButton(QString::fromUtf8("Abbruch"), this);
    brn::ui::SetControlId(abbruch, brn::IDC_ABBRECHEN);
    connect(weiter, &QPushButton::clicked, this, &CDlgOpen::accept);
    // Ends with 2, the same result accept() gives for a choice it cannot use.
    connect(abbruch, &QPushButton::clicked, this, [this] { done(2); });
    knoepfe->addWidget(weiter);
    knoepfe->addWidget(abbruch);
    l->addLayout(knoepfe);
    // Has to come after the list is created, because OnRadio switches the list on or off.
    SetWahl(2);
    // A key event goes to the focused control, so each child needs the filter for F1 to work
    // everywhere. Widgets created after this loop would not have it.
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool CDlgOpen::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyRelease) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Ignoring auto-repeat opens the help once, however long the key is held. The release is
        // consumed even without an application object; otherwise it could travel up to a parent
        // widget that carries the same filter and be handled twice.
        if (k->key() == Qt::Key_F1 && !k->isAutoRepeat() && k->modifiers() == Qt::NoModifier) {
            if (CBrantelApp* app = CBrantelApp::Get()) app->WinHelp(IDH_START);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

CDlgOpen::~CDlgOpen() = default;

// Gives -1 when no button is checked.
int CDlgOpen::Wahl() const { return m_pGruppe->checkedId(); }

void CDlgOpen::SetWahl(int nWahl)
{
    if (QAbstractButton* b = m_pGruppe->button(nWahl)) b->setChecked(true);
    // setChecked does not emit clicked, so the list's state has to be updated here by hand.
    OnRadio();
}

void CDlgOpen::OnRadio()
{
    m_pListe->setEnabled(Wahl() == 2);
}

// Reached by the "Weiter" button and by a double click on a row. Choice 0 ends with IDC_NEU,
// choice 2 on row 0 with IDC_PROJEKT, and choice 2 on a recent file with START_LETZTES_PROJEKT.
// Choice 1, or a list without a current row (-1), falls through to 2.
void CDlgOpen::accept()
{
    const int nWahl = Wahl();
    const int nZeile = m_pListe->currentRow();
    if (nWahl == 0) {
        done(IDC_NEU);
    } else if (nWahl == 2 && nZeile == 0) {
        done(IDC_PROJEKT);
    } else if (nWahl == 2 && nZeile > 0 && static_cast<std::size_t>(nZeile - 1) < m_dateien.size()) {
        // Written before done(), so the path is already in place when the caller sees the result.
        // Row 3, for example, stores m_dateien[2].
        brn::AppIni().WriteString("Global", "LstPrj", m_dateien[static_cast<std::size_t>(nZeile - 1)]);
        done(CBrantelApp::START_LETZTES_PROJEKT);
    } else {
        done(2);
    }
}

// ---------------------------------------------------------------- about box

CHomePage::CHomePage(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(pal);
    // The label sits in no layout, so it has to take its size from the text itself, and only after
    // the font is set.
    adjustSize();
}

void CHomePage::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) return;
    const QString ziel = brn::start::LinkZiel(text());
    CBrantelApp* app = CBrantelApp::Get();
    // A handler set in the application's m_dialoge takes the place of the desktop's browser;
    // without one, or without an application object, Qt opens the address.
    if (app && app->m_dialoge.urlOeffnen)
        app->m_dialoge.urlOeffnen(ziel.toStdString());
    else
        QDesktopServices::openUrl(QUrl(ziel));
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Text(brn::IDS_PROGRAMMNAME));
    // 40 higher than the start window, which leaves room for the button below the last painted
    // line at 332.
    setFixedSize(560, 400);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    // The operator's web address below the block; none configured, no link.
    const QString link = brn::start::BetreiberLink(Anwender());
    m_pHomePage = new CHomePage(link, this);
    // Takes the position just after the painted operator lines: three lines stand at 206, 220 and
    // 234, so the link goes to 248. Even five lines put it at 276, above the notice at 318.
    m_pHomePage->move(170, kBlockOben + kZeilenAbstand * static_cast<int>(brn::start::BetreiberZeilen(Anwender()).size()));
    m_pHomePage->setVisible(!link.isEmpty());
    auto* weiter = new QPushButton(QString::fromUtf8("&Weiter"), this);
    brn::ui::SetControlId(weiter, brn::IDC_OK);
    weiter->adjustSize();
    // Centred and 8 pixels above the bottom edge; the button's final size must be known first,
    // hence adjustSize before it.
    weiter->move((width() - weiter->width()) / 2, height() - weiter->height() - 8);
    connect(weiter, &QPushButton::clicked, this, &QDialog::accept);
}

void CAboutDlg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    brn::start::MaleBild(p, 20);
}

namespace {
// The constants exist only so that the registration runs at static initialisation. No QApplication
// exists then, so the widgets are built inside the callbacks.
const bool kShotStart = brn::ui::RegisterShot("start_fenster", [](brn::ui::CShotKontext&) {
    auto w = std::make_unique<CDlgEroeffnen>();
    // The returned unique_ptr owns the window, so Qt must not delete it on closing as well.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    return std::unique_ptr<QWidget>(std::move(w));
});
const bool kShotOpen = brn::ui::RegisterShot("start_dialog", [](brn::ui::CShotKontext&) {
    return std::unique_ptr<QWidget>(std::make_unique<CDlgOpen>());
});
const bool kShotAbout = brn::ui::RegisterShot("about_box", [](brn::ui::CShotKontext&) {
    return std::unique_ptr<QWidget>(std::make_unique<CAboutDlg>());
});
}  // namespace

namespace {
// The file dialog of "Öffnen" in the folder of an opened sample, with Qt's German texts.
const bool kShotDateiOeffnen = brn::ui::RegisterShot("datei_oeffnen", [](brn::ui::CShotKontext& k) {
    const fs::path ordner = fs::path(k.Dokument().GetPathName()).parent_path();
    std::unique_ptr<QFileDialog> dlg = CBrantelApp::OeffnenDialog(nullptr, ordner);
    // A native dialog is drawn by the platform and not from Qt widgets, so the size set below and
    // Qt's own texts need the widget version.
    dlg->setOption(QFileDialog::DontUseNativeDialog);
    dlg->resize(720, 420);
    return std::unique_ptr<QWidget>(std::move(dlg));
});
}  // namespace
