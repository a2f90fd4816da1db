#include "app/CStandardToolBar.h"

#include <algorithm>

#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QStyle>
#include <QtWidgets/QToolButton>

#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "ui/Befehle.h"

namespace {

constexpr int kErsteBeschriftung = 10399;
constexpr const char* kUndefiniert = "undefiniert";

// Our images: the toolkit's standard pictures where one fits the command.
QIcon Bild(int nId)
{
    QStyle* s = QApplication::style();
    switch (nId) {
    case brn::ID_FILE_NEW: return s->standardIcon(QStyle::SP_FileIcon);
    case brn::ID_FILE_OPEN: return s->standardIcon(QStyle::SP_DialogOpenButton);
    case brn::ID_FILE_SAVE: return s->standardIcon(QStyle::SP_DialogSaveButton);
    case brn::ID_BERECHNUNG: return s->standardIcon(QStyle::SP_MediaPlay);
    case brn::ID_QUERSCHNITT_OPTIMIEREN: return s->standardIcon(QStyle::SP_BrowserReload);
    case brn::ID_AUFSTELLRAUM: return s->standardIcon(QStyle::SP_DirHomeIcon);
    case brn::ID_GRUNDDATEN: return s->standardIcon(QStyle::SP_FileDialogDetailedView);
    case brn::ID_AUFBAU: return s->standardIcon(QStyle::SP_FileDialogListView);
    case brn::ID_PROJEKTDATEN: return s->standardIcon(QStyle::SP_FileDialogInfoView);
    case brn::ID_BEMERKUNGEN: return s->standardIcon(QStyle::SP_FileDialogContentsView);
    case brn::ID_NEBENLUFT: return s->standardIcon(QStyle::SP_ArrowRight);
    case brn::ID_SCHORNSTEINKOPF: return s->standardIcon(QStyle::SP_ArrowUp);
    case CStandardToolBar::ID_DRUCKEN_MENUE: return s->standardIcon(QStyle::SP_DriveFDIcon);
    case brn::ID_RUECKGAENGIG: return s->standardIcon(QStyle::SP_ArrowBack);
    case brn::ID_WIEDERHERSTELLEN: return s->standardIcon(QStyle::SP_ArrowForward);
    case brn::ID_FILE_SEND_MAIL: return s->standardIcon(QStyle::SP_MessageBoxInformation);
    case brn::ID_CONTEXT_HELP: return s->standardIcon(QStyle::SP_DialogHelpButton);
    case brn::ID_ANGEBOT: return s->standardIcon(QStyle::SP_FileDialogNewFolder);
    default: return {};
    }
}

void NachDemBefehl(QToolButton* pKnopf)
{
    // A command that opened a dialog (the calculation's, the optimisation's) kept the mouse's leaving
    // from the button: it would stay drawn raised, as if pressed, until the mouse came back.
    if (!pKnopf) return;
    pKnopf->setDown(false);
    if (!pKnopf->rect().contains(pKnopf->mapFromGlobal(QCursor::pos()))) pKnopf->setAttribute(Qt::WA_UnderMouse, false);
    pKnopf->update();
}

}  // namespace

const int CStandardToolBar::s_anBefehle[kSlots] = {
    brn::ID_FILE_NEW, brn::ID_FILE_OPEN, brn::ID_FILE_SAVE, kSeparator,
    brn::ID_BERECHNUNG, brn::ID_QUERSCHNITT_OPTIMIEREN, kSeparator,
    brn::ID_AUFSTELLRAUM, brn::ID_GRUNDDATEN, brn::ID_AUFBAU, kSeparator,
    brn::ID_PROJEKTDATEN, brn::ID_BEMERKUNGEN, kSeparator,
    brn::ID_NEBENLUFT, brn::ID_SCHORNSTEINKOPF, kSeparator,
    ID_DRUCKEN_MENUE, kSeparator,
    brn::ID_RUECKGAENGIG, brn::ID_WIEDERHERSTELLEN, kSeparator,
    brn::ID_FILE_SEND_MAIL, brn::ID_CONTEXT_HELP, brn::ID_ANGEBOT};

CStandardToolBar::CStandardToolBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName("StandardToolBar");
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(30, 20));
}

int CStandardToolBar::KnopfBreite(int nClientBreite, int nKnoepfe, int nSlots)
{
    if (nKnoepfe <= 0) return 0;
    return nClientBreite / nKnoepfe + nKnoepfe - nSlots;
}

QStringList CStandardToolBar::DruckerTexte()
{
    QStringList texte;
    for (const char* key : {"Drucker1", "Drucker2"}) {
        const std::string name = brn::AppIni().GetString("LuL", key, "");
        texte << (name.empty() ? QString::fromUtf8(kUndefiniert) : QString::fromStdString(name));
    }
    return texte;
}

int CStandardToolBar::KnopfAnzahl() const
{
    return static_cast<int>(std::count_if(s_anBefehle, s_anBefehle + m_nSlots, [](int n) { return n != kSeparator; }));
}

int CStandardToolBar::FindCommand(int nId) const
{
    for (int i = 0; i < m_nSlots; ++i)
        if (s_anBefehle[i] == nId && nId != kSeparator) return i;
    return -1;
}

QToolButton* CStandardToolBar::Knopf(int nSlot) const
{
    return nSlot >= 0 && nSlot < m_knoepfe.size() ? m_knoepfe[nSlot] : nullptr;
}

void CStandardToolBar::CreateEx(int nBildschirmBreite)
{
    clear();
    m_knoepfe.clear();
    m_nSlots = brn::AppIni().GetInt("ZEP", "ZEP", 0) != 0 ? kSlots : kSlots - 1;
    const int nBreite = KnopfBreite(nBildschirmBreite, KnopfAnzahl(), m_nSlots);
    int nText = kErsteBeschriftung;
    for (int i = 0; i < m_nSlots; ++i) {
        const int nId = s_anBefehle[i];
        if (nId == kSeparator) {
            addSeparator();
            m_knoepfe.push_back(nullptr);
            continue;
        }
        // Own buttons: the menu keeps its texts on the shared action.
        QAction* befehl = brn::ui::Befehl(nId);
        auto* knopf = new QToolButton(this);
        knopf->setText(QString::fromStdString(brn::LoadString(nText++)));
        knopf->setIcon(Bild(nId));
        knopf->setIconSize(QSize(30, 20));
        knopf->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        knopf->setAutoRaise(true);
        if (nId == ID_DRUCKEN_MENUE) {
            knopf->setPopupMode(QToolButton::MenuButtonPopup);
            knopf->setMenu(DruckerMenue());
        }
        // Captions are not cut: a narrow screen widens the button to its text, and a bar that is
        // short of room does not squeeze a button below it.
        const int nTextBreite = knopf->sizeHint().width();
        knopf->setMinimumWidth(std::max(std::min(nBreite, 50), nTextBreite));
        knopf->setMaximumWidth(std::max(nBreite, nTextBreite));
        knopf->setProperty("befehl", nId);
        connect(knopf, &QToolButton::clicked, this,
                [this, nId, befehl = QPointer<QAction>(befehl), knopf = QPointer<QToolButton>(knopf)] {
                    // The shared action may still carry the state a menu gave it for another
                    // project: the button's command takes the state of the moment, as a key does.
                    if (befehl && m_fnUpdate) m_fnUpdate(nId, befehl);
                    if (befehl) befehl->trigger();
                    NachDemBefehl(knopf);
                });
        knopf->setToolTip(befehl->text().remove('&'));
        addWidget(knopf);
        m_knoepfe.push_back(knopf);
    }
}

void CStandardToolBar::AktualisiereKnoepfe(const std::function<void(int, QAction*)>& update)
{
    m_fnUpdate = update;
    if (!m_pProbe) m_pProbe = new QAction(this);
    for (int i = 0; i < m_knoepfe.size(); ++i) {
        if (!m_knoepfe[i]) continue;
        m_pProbe->setEnabled(true);
        update(s_anBefehle[i], m_pProbe);
        m_knoepfe[i]->setEnabled(m_pProbe->isEnabled());
    }
}

QMenu* CStandardToolBar::DruckerMenue()
{
    auto* menu = new QMenu(this);
    const int anIds[2] = {ID_DRUCKER1, ID_DRUCKER2};
    for (int id : anIds) {
        auto* eintrag = menu->addAction(QString::fromUtf8(kUndefiniert));
        // The chosen printer goes as its command to whoever handles it (the view).
        connect(eintrag, &QAction::triggered, this, [id] { brn::ui::Befehl(id)->trigger(); });
    }
    // Renamed each time it opens: the printers may have been defined meanwhile.
    connect(menu, &QMenu::aboutToShow, menu, [menu] {
        const QStringList texte = DruckerTexte();
        for (int i = 0; i < 2; ++i) menu->actions()[i]->setText(texte[i]);
    });
    return menu;
}
