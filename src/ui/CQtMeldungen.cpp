#include "ui/CQtMeldungen.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtCore/QPointer>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "platform/StringTable.h"
#include "resources/StringIds.h"
#include "ui/ShotRegistry.h"

namespace {

// A message box that stays within the screen: a text too tall for it (every open element of a
// new project of many floors) scrolls in a pane, and the buttons stay reachable.
class CMeldungsBox : public QMessageBox {
public:
    CMeldungsBox(Icon icon, const QString& titel, const QString& text, QWidget* parent, const QRect& verfuegbar)
        : QMessageBox(icon, titel, text, NoButton, parent), m_verfuegbar(verfuegbar)
    {
    }

protected:
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);  // sizes the box to its text
        PasseEin();
    }

private:
    QRect Verfuegbar() const
    {
        if (m_verfuegbar.isValid()) return m_verfuegbar;
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        return s ? s->availableGeometry() : QRect();
    }
    void PasseEin()
    {
        const QRect verfuegbar = Verfuegbar();
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        auto* gitter = qobject_cast<QGridLayout*>(layout());
        if (m_bRollt || !verfuegbar.isValid() || !label || !gitter) return;
        gitter->activate();
        // The title bar counts too; before the window system has framed the box, a usual one.
        const int nRahmen = std::max(frameGeometry().height() - height(), 32);
        const int nGrenze = verfuegbar.height() - nRahmen;
        if (height() <= nGrenze) return;
        const int nIndex = gitter->indexOf(label);
        if (nIndex < 0) return;
        int nZeile = 0, nSpalte = 0, nZeilen = 1, nSpalten = 1;
        gitter->getItemPosition(nIndex, &nZeile, &nSpalte, &nZeilen, &nSpalten);
        const int nRest = height() - label->height();  // icon, margins and buttons
        const int nBreite = label->width();
        gitter->removeWidget(label);
        auto* rolle = new QScrollArea(this);
        rolle->setFrameShape(QFrame::NoFrame);
        rolle->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        rolle->setWidgetResizable(true);
        rolle->setWidget(label);
        rolle->setMinimumWidth(nBreite + rolle->verticalScrollBar()->sizeHint().width());
        rolle->setFixedHeight(std::max(nGrenze - nRest, fontMetrics().height() * 3));
        gitter->addWidget(rolle, nZeile, nSpalte, nZeilen, nSpalten);
        m_bRollt = true;
        // The box sizes itself again to what it now holds, and stands within the available area.
        QEvent anfrage(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(this, &anfrage);
        const int nHoehe = height() + nRahmen;
        if (y() < verfuegbar.top() || y() + nHoehe > verfuegbar.bottom() + 1)
            move(x(), verfuegbar.top() + std::max(0, (verfuegbar.height() - nHoehe) / 2));
    }

    QRect m_verfuegbar;
    bool m_bRollt = false;
};

}  // namespace

std::vector<std::pair<QMessageBox::StandardButton, int>> CQtMeldungen::Knoepfe(int buttons)
{
    using B = QMessageBox;
    switch (buttons & 0x0F) {
    case brn::MB_OKCANCEL: return {{B::Ok, brn::IDOK}, {B::Cancel, brn::IDCANCEL}};
    case brn::MB_ABORTRETRYIGNORE: return {{B::Abort, brn::IDABORT}, {B::Retry, brn::IDRETRY}, {B::Ignore, brn::IDIGNORE}};
    case brn::MB_YESNOCANCEL: return {{B::Yes, brn::IDYES}, {B::No, brn::IDNO}, {B::Cancel, brn::IDCANCEL}};
    case brn::MB_YESNO: return {{B::Yes, brn::IDYES}, {B::No, brn::IDNO}};
    case brn::MB_RETRYCANCEL: return {{B::Retry, brn::IDRETRY}, {B::Cancel, brn::IDCANCEL}};
    default: return {{B::Ok, brn::IDOK}};
    }
}

QMessageBox::Icon CQtMeldungen::Symbol(int icon)
{
    switch (icon & 0xF0) {
    case brn::MB_ICONERROR: return QMessageBox::Critical;
    case brn::MB_ICONQUESTION: return QMessageBox::Question;
    case brn::MB_ICONWARNING: return QMessageBox::Warning;
    case brn::MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton CQtMeldungen::Vorgabe(int buttons, int defaultAnswer)
{
    const auto knoepfe = Knoepfe(buttons);
    for (const auto& [knopf, antwort] : knoepfe)
        if (antwort == defaultAnswer) return knopf;
    return knoepfe.front().first;
}

std::unique_ptr<QMessageBox> CQtMeldungen::Box(const std::string& text, int buttons, int icon, int defaultAnswer,
                                               QWidget* parent, const QRect& verfuegbar)
{
    const auto knoepfe = Knoepfe(buttons);
    std::unique_ptr<QMessageBox> box = std::make_unique<CMeldungsBox>(
        Symbol(icon), QString::fromStdString(brn::LoadString(brn::IDS_PROGRAMMNAME)), QString::fromStdString(text),
        parent, verfuegbar);
    QMessageBox::StandardButtons alle;
    for (const auto& k : knoepfe) alle |= k.first;
    box->setStandardButtons(alle);
    box->setDefaultButton(Vorgabe(buttons, defaultAnswer));
    // Escape answers Cancel where there is one, and the only button of a single-button box.
    if (alle & QMessageBox::Cancel)
        box->setEscapeButton(QMessageBox::Cancel);
    else if (knoepfe.size() == 1)
        box->setEscapeButton(knoepfe.front().first);
    return box;
}

int CQtMeldungen::Show(const std::string& text, int buttons, int icon, int defaultAnswer)
{
    const auto knoepfe = Knoepfe(buttons);
    // Over the window that is active, which may close while the box is open and take the box with it:
    // then the box must not be deleted a second time.
    std::unique_ptr<QMessageBox> eigen = Box(text, buttons, icon, defaultAnswer, QApplication::activeWindow());
    const QPointer<QMessageBox> box(eigen.get());
    const int gewaehlt = box->exec();
    if (!box) (void)eigen.release();
    for (const auto& [knopf, antwort] : knoepfe)
        if (gewaehlt == knopf) return antwort;
    // Closed without a button (only possible where Escape has no button): the default answer.
    for (const auto& [knopf, antwort] : knoepfe)
        if (knopf == Vorgabe(buttons, defaultAnswer)) return antwort;
    return brn::IDCANCEL;
}

std::function<void()>& CQtMeldungen::Klingel()
{
    static std::function<void()> klingel;
    return klingel;
}

void CQtMeldungen::Beep()
{
    if (Klingel())
        Klingel()();
    else
        QApplication::beep();
}

namespace {
// A question with <JA> and <NEIN> in its text, as the heat-generator search asks it.
const bool kShotFrage = brn::ui::RegisterShot("meldung_ja_nein", [](brn::ui::CShotKontext&) {
    constexpr int IDS_KEINE_SUCHKRITERIEN = 10824;
    return std::unique_ptr<QWidget>(CQtMeldungen::Box(brn::LoadString(IDS_KEINE_SUCHKRITERIEN), brn::MB_YESNO,
                                                      brn::MB_ICONQUESTION, brn::IDYES, nullptr));
});
}  // namespace
