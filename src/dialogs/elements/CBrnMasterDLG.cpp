#include "dialogs/elements/CBrnMasterDLG.h"

#include <algorithm>
#include <utility>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QFontMetrics>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/CBrnDialog.h"
#include "dialogs/elements/CDlgSplittRohr.h"
#include "dialogs/elements/CDlgZusammRohr.h"
#include "dialogs/elements/MasterBildschirm.h"
#include "dialogs/elements/MasterMeldung.h"
#include "dialogs/elements/SeiteGesehen.h"
#include "document/CBrantelDoc.h"
#include "document/EingabeFehlerVon.h"
#include "kernel/CWerte.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "ui/Befehle.h"
#include "ui/CISCCtrlTab.h"
#include "ui/CISCStatic.h"
#include "ui/IZidFeld.h"
#include "ui/CPromptMessage.h"
#include "ui/CSteuerTabControl.h"
#include "ui/ControlId.h"

using namespace brn::dlg;
using brn::ui::SetControlId;

namespace {

constexpr int ROLLE_DATEN = Qt::UserRole;
constexpr int IDS_F1_HILFE = 40;  // "F1 = Hilfe"
constexpr int IDS_ANGENOMMENE_SEITEN = 10993;  // keep the input of pages left by "Weiter"? (%s the element)

// The status icons: question mark on yellow, check mark on green, white bar on blue (no entry).
QIcon StatusIcon(int nStatus)
{
    static QIcon icons[3];
    const int i = nStatus >= 0 && nStatus <= 2 ? nStatus : 0;
    if (icons[i].isNull()) {
        QPixmap pm(16, 16);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        static const QColor kFarben[3] = {QColor(255, 220, 0), QColor(0, 170, 0), QColor(0, 70, 200)};
        p.setBrush(kFarben[i]);
        p.setPen(Qt::NoPen);
        p.drawEllipse(1, 1, 14, 14);
        if (i == 0) {
            p.setPen(Qt::black);
            QFont f = p.font();
            f.setPixelSize(12);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        } else if (i == 1) {
            p.setPen(QPen(Qt::black, 2));
            p.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
        } else {
            p.fillRect(QRect(4, 7, 8, 3), Qt::white);
        }
        icons[i] = QIcon(pm);
    }
    return icons[i];
}

// The rules as a tip, one a line; a fault without words gives message 186.
QString RegelTipp(const std::vector<CEingabeFehler>& fehler)
{
    QStringList zeilen;
    for (const CEingabeFehler& f : fehler)
        if (!f.strRegel.empty()) zeilen << QString::fromStdString(f.strRegel);
    if (zeilen.isEmpty()) return QString::fromStdString(brn::LoadString(186));
    zeilen.removeDuplicates();
    return zeilen.join('\n');
}

// Why the icon: not entered yet, complete, or the rules the object breaks.
QString StatusTipp(int nStatus, const std::vector<CEingabeFehler>& fehler)
{
    switch (nStatus) {
    case CISCBase::STATUS_GUELTIG: return QString::fromStdString(brn::LoadString(brn::IDS_STATUS_GUELTIG));
    case CISCBase::STATUS_FEHLERHAFT: return RegelTipp(fehler);
    default: return QString::fromStdString(brn::LoadString(brn::IDS_STATUS_OFFEN));
    }
}

// Icon and tip of an item.
void SetzeStatus(QTreeWidgetItem* item, int nStatus, const std::vector<CEingabeFehler>& fehler)
{
    item->setIcon(0, StatusIcon(nStatus));
    item->setToolTip(0, StatusTipp(nStatus, fehler));
}

// The broken rules of a faulty object, asked without changing it (none for a complete one).
std::vector<CEingabeFehler> RegelnVon(const CISCBase* pObjekt, int nStatus)
{
    if (!pObjekt || nStatus != CISCBase::STATUS_FEHLERHAFT) return {};
    return EingabeFehlerVon(*pObjekt).value_or(std::vector<CEingabeFehler>{});
}

CISCBase* Objekt(const QTreeWidgetItem* item)
{
    return item ? static_cast<CISCBase*>(item->data(0, ROLLE_DATEN).value<void*>()) : nullptr;
}

int Daten(const QTreeWidgetItem* item) { return item ? item->data(0, ROLLE_DATEN).toInt() : 0; }

// The page items; a faulty one names the rules of its object (the pages of the object shown are
// told apart later, from what each page holds).
void FuegeKinderEin(QTreeWidgetItem* item, const CMaskenItem& b, const std::vector<CEingabeFehler>& fehler)
{
    for (const CMaskenItem& k : b.kinder) {
        auto* kind = new QTreeWidgetItem(item, QStringList(QString::fromStdString(k.csText)));
        kind->setData(0, ROLLE_DATEN, k.nDaten);
        kind->setData(0, Qt::UserRole + 1, k.nBild);
        SetzeStatus(kind, k.nBild, fehler);
        FuegeKinderEin(kind, k, fehler);
    }
}

// The item's description as the engine knows it, to let a take-over refresh it.
CMaskenItem Beschreibung(const QTreeWidgetItem* item)
{
    CMaskenItem b;
    b.csText = item->text(0).toStdString();
    b.pObjekt = Objekt(item);
    b.nBild = item->data(0, Qt::UserRole + 1).toInt();
    for (int i = 0; i < item->childCount(); ++i) {
        CMaskenItem k = Beschreibung(item->child(i));
        k.pObjekt = nullptr;
        k.nDaten = Daten(item->child(i));
        b.kinder.push_back(std::move(k));
    }
    return b;
}

QTreeWidgetItem* NaechsterGeschwister(QTreeWidgetItem* item, int nRichtung)
{
    if (!item) return nullptr;
    QTreeWidgetItem* p = item->parent();
    if (p) {
        const int i = p->indexOfChild(item) + nRichtung;
        return i >= 0 && i < p->childCount() ? p->child(i) : nullptr;
    }
    QTreeWidget* t = item->treeWidget();
    const int i = t->indexOfTopLevelItem(item) + nRichtung;
    return i >= 0 && i < t->topLevelItemCount() ? t->topLevelItem(i) : nullptr;
}

QTreeWidgetItem* TopItem(QTreeWidgetItem* item)
{
    while (item && item->parent()) item = item->parent();
    return item;
}

// Whether a field of the page (or of its rows and sub-pages) holds typed text that cannot be read;
// nothing is stored.
bool HatUnlesbaresFeld(CBrnDialog* seite)
{
    std::vector<CISCBindung*> bindungen{seite};
    for (QWidget* w : seite->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<CISCBindung*>(w)) bindungen.push_back(b);
    for (CISCBindung* b : bindungen)
        for (const CWerte* w : b->m_listWerte)
            if (IZidFeld* f = w ? EingabeFeld(b->GetDlgItem(w->m_nID)) : nullptr; f && f->IstGeaendert() && !f->PruefeSyntax())
                return true;
    return false;
}

// The first (or last) tab stop of the page that is visible and enabled, not the focus trap. The tab
// order decides, not the order the widgets were made in: typed fields take their placeholders' place
// in the tab order, so a button made before them would win otherwise. The chain is a ring through
// the window and holds every field of the page.
QWidget* ErsterTabStop(CBrnDialog* seite, bool bLetzter)
{
    QWidget* treffer = nullptr;
    for (QWidget* w = seite->nextInFocusChain(); w && w != seite; w = w->nextInFocusChain()) {
        if (!seite->isAncestorOf(w) || w == seite->m_editTabEnde || !(w->focusPolicy() & Qt::TabFocus) ||
            !w->isVisibleTo(seite) || !w->isEnabled())
            continue;
        if (!bLetzter) return w;
        treffer = w;
    }
    return treffer;
}

}  // namespace

CBrnMasterDLG::CBrnMasterDLG(QWidget* pAnsicht, CBrantelDoc* pDokument, CNavigate* pNavigator)
    : CISCDialog(IDD_MASTER, pAnsicht, nullptr, PROMPT_FENSTER),
      m_pNavigator(pNavigator), m_pDokument(pDokument), m_pAnsicht(pAnsicht)
{
    AddHighlightId(IDC_RAHMEN_NAVI);
    AddHighlightId(IDC_RAHMEN_BAUM);
    // Layout changes committed here may remove a device that split a section: ask before merging.
    if (pDokument && !pDokument->ZusammenfuehrenDialog) SetzeZusammenfuehrenDialog(*pDokument, pAnsicht);
    if (pDokument && !pDokument->SplittDialog) SetzeSplittDialog(*pDokument, pAnsicht);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    auto* haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(6, 6, 6, 30);  // the prompt line runs along the bottom

    m_pKopf = new QLabel(this);
    SetControlId(m_pKopf, IDC_KOPFZEILE);
    QFont kopfFont(QStringLiteral("Arial"));
    kopfFont.setPixelSize(30);
    kopfFont.setWeight(QFont::Normal);
    m_pKopf->setFont(kopfFont);
    m_pKopf->setAutoFillBackground(true);
    m_pKopf->setContentsMargins(6, 2, 6, 2);
    haupt->addWidget(m_pKopf);

    auto* mitte = new QHBoxLayout;
    haupt->addLayout(mitte, 1);
    // A page taller or wider than the room a small screen leaves scrolls inside its area; the
    // area takes no focus of its own, so Tab and the keys stay with the page's fields.
    auto* rollen = new QScrollArea(this);
    rollen->setFrameShape(QFrame::NoFrame);
    rollen->setFocusPolicy(Qt::NoFocus);
    rollen->setWidgetResizable(true);
    m_pSeitenFlaeche = new QWidget;
    SetControlId(m_pSeitenFlaeche, IDC_SEITENFLAECHE);
    auto* flaeche = new QGridLayout(m_pSeitenFlaeche);
    flaeche->setContentsMargins(0, 0, 0, 0);
    rollen->setWidget(m_pSeitenFlaeche);
    mitte->addWidget(rollen, 1);
    // A field that gets the focus, by key, by the master or by a message, is scrolled into view.
    connect(qApp, &QApplication::focusChanged, rollen, [this, rollen](QWidget*, QWidget* neu) {
        if (neu && m_pSeitenFlaeche->isAncestorOf(neu)) brn::dlg::ZeigeGanz(*rollen, *neu);
    });

    // The navigator and the tree keep their width whatever page is shown, so an item of the tree
    // stays where the user saw it: the page takes the room that is left.
    auto* rechts = new QVBoxLayout;
    mitte->addLayout(rechts, 0);
    auto* navi = new QGroupBox(QStringLiteral("Navigieren"), this);
    SetControlId(navi, IDC_RAHMEN_NAVI);
    auto* naviLayout = new QVBoxLayout(navi);
    auto* bild = new QLabel(navi);
    SetControlId(bild, IDC_NAVIBILD);
    bild->setMinimumSize(200, 150);
    naviLayout->addWidget(bild, 1);
    auto* knoepfe = new QGridLayout;
    naviLayout->addLayout(knoepfe);
    m_pWeiter = new QPushButton(QStringLiteral("&Weiter  >"), navi);
    SetControlId(m_pWeiter, brn::IDC_OK);
    m_pZurueck = new QPushButton(QStringLiteral("<  &Zurück"), navi);
    SetControlId(m_pZurueck, brn::IDC_ZURUECK);
    auto* hilfe = new QPushButton(QStringLiteral("Hilfe"), navi);
    SetControlId(hilfe, brn::ID_ZID_HILFE);
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"), navi);
    SetControlId(abbruch, brn::IDC_ABBRECHEN);
    knoepfe->addWidget(m_pZurueck, 0, 0);
    knoepfe->addWidget(m_pWeiter, 0, 1);
    knoepfe->addWidget(hilfe, 1, 0);
    knoepfe->addWidget(abbruch, 1, 1);
    connect(m_pWeiter, &QPushButton::clicked, this, [this] { accept(); });
    connect(abbruch, &QPushButton::clicked, this, [this] { reject(); });
    rechts->addWidget(navi, 1);

    auto* baumRahmen = new QGroupBox(QStringLiteral("Datenerfassung"), this);
    SetControlId(baumRahmen, IDC_RAHMEN_BAUM);
    auto* baumLayout = new QVBoxLayout(baumRahmen);
    m_treeElemente = new QTreeWidget(baumRahmen);
    SetControlId(m_treeElemente, IDC_ELEMENTBAUM);
    m_treeElemente->setHeaderHidden(true);
    m_treeElemente->setIconSize(QSize(16, 16));
    baumLayout->addWidget(m_treeElemente);
    rechts->addWidget(baumRahmen, 1);
    connect(m_treeElemente, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* neu, QTreeWidgetItem*) { OnSelChanged(neu); });

    resize(brn::dlg::kMasterBreite, brn::dlg::kMasterHoehe);
    FillTree();
}

CBrnMasterDLG::~CBrnMasterDLG()
{
    m_bBeschaeftigt = 1;
    DestroyPages();
}

void CBrnMasterDLG::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    if (m_pNavigator && brn::AppIni().GetInt("Global", "Navigate", 1) != 0 && !m_pNaviBild) {
        m_pNaviBild = new CISCStatic(m_pNavigator, this, IDC_NAVIBILD, 0);
    }
    const bool bTips = brn::AppIni().GetInt("Global", "ToolTip", 1) != 0;
    static constexpr int kTips[4][2] = {{1, 10421}, {3, 10422}, {32773, 10423}, {2, 10424}};
    for (const auto& t : kTips)
        if (QWidget* w = GetDlgItem(t[0])) w->setToolTip(bTips ? QString::fromStdString(brn::LoadString(t[1])) : QString());
}

void CBrnMasterDLG::showEvent(QShowEvent* e)
{
    // The master is a window of its own: the main window's keys reach their commands from here too.
    brn::ui::UebernimmKurzbefehle(this);
    CISCDialog::showEvent(e);
}

void CBrnMasterDLG::PositionWindow()
{
    QWidget* p = parentWidget();
    if (!p) {
        CISCDialog::PositionWindow();
        return;
    }
    // Centred over the view, the bottom edge on the main window's bottom edge.
    const QRect ansicht(p->mapToGlobal(QPoint(0, 0)), p->size());
    QWidget* haupt = p->window();
    const QRect rahmen(haupt->mapToGlobal(QPoint(0, 0)), haupt->size());
    move(ansicht.center().x() - width() / 2, rahmen.bottom() - height());
    if (const QScreen* s = screen()) brn::dlg::PasseInBildschirm(*this, s->availableGeometry());
}

namespace brn::dlg {

void ZeigeGanz(QScrollArea& rollen, const QWidget& feld)
{
    // Not ensureWidgetVisible: for a text field that only brings its cursor into view. The right
    // end first, then the left: a field wider than the view shows where its text begins.
    const QRect r(feld.mapTo(rollen.widget(), QPoint(0, 0)), feld.size());
    rollen.ensureVisible(r.right() + 1, r.center().y(), 0, r.height() / 2 + 1);
    rollen.ensureVisible(r.left(), r.center().y(), 0, r.height() / 2 + 1);
}

void PasseInBildschirm(QWidget& master, const QRect& frei)
{
    if (!frei.isValid()) return;
    master.setProperty("brn_frei", frei);
    // The page area as large as its pages ask for, as far as the screen has room; beyond that it
    // scrolls. The rest of the master keeps what it needs.
    if (auto* rollen = master.findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly); rollen && rollen->widget()) {
        rollen->setMinimumSize(0, 0);
        if (master.layout()) master.layout()->activate();
        const QSize rest = master.minimumSizeHint() - rollen->minimumSizeHint();
        // Never less than a page's layout needs (squeezed, its rows overlap); a page whose fields
        // reach past the size it asks for gets room for them too.
        QWidget* flaeche = rollen->widget();
        // A page that has just filled its lists has its layouts still to settle.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QSize inhalt(0, 0), wunsch(0, 0), fest(0, 0);
        for (QWidget* seite : flaeche->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (seite->isVisible()) {
                const QRect r = seite->childrenRect();
                const QSize kinder(r.right() + 1, r.bottom() + 1);
                // Only a page without a layout needs a fixed least size: a laid-out page's minimum
                // reaches the area through its layout, also when it grows later.
                if (!seite->layout()) fest = fest.expandedTo(kinder);
                inhalt = inhalt.expandedTo(kinder).expandedTo(seite->minimumSizeHint());
                wunsch = wunsch.expandedTo(seite->sizeHint());
            }
        flaeche->setMinimumSize(fest);
        // The area asks for the size the page prefers: at its bare minimum every field of a page
        // is as narrow as it can be. Below that it shrinks towards the minimum, then scrolls.
        QSize bedarf = flaeche->minimumSizeHint().expandedTo(inhalt).expandedTo(wunsch);
        // A scroll bar takes room from the other direction: a page that scrolls down is given
        // the bar's width too, so it does not have to scroll sideways as well.
        const QSize platz = frei.size() - rest;
        if (bedarf.height() > platz.height()) bedarf.rwidth() += rollen->verticalScrollBar()->sizeHint().width();
        if (bedarf.width() > platz.width()) bedarf.rheight() += rollen->horizontalScrollBar()->sizeHint().height();
        rollen->setMinimumSize(std::max(0, std::min(bedarf.width(), platz.width())),
                               std::max(0, std::min(bedarf.height(), platz.height())));
        if (master.layout()) master.layout()->activate();
    }
    // Never larger than the free part of the screen, and wholly on it.
    const QSize soll = master.size().expandedTo(master.minimumSizeHint());
    master.resize(std::min(soll.width(), frei.width()), std::min(soll.height(), frei.height()));
    const int x = std::clamp(master.pos().x(), frei.left(), frei.right() + 1 - master.width());
    const int y = std::clamp(master.pos().y(), frei.top(), frei.bottom() + 1 - master.height());
    master.move(x, y);
}

}  // namespace brn::dlg

QString CBrnMasterDLG::Kopfzeile() const { return m_pKopf->text(); }

void CBrnMasterDLG::FillTree()
{
    const unsigned char bVorher = m_bBeschaeftigt;
    m_bBeschaeftigt = 1;
    // What the user opened stays open: a tree that folds up moves the item under the mouse.
    const std::vector<QStringList> offen = Aufgeklappt();
    m_gezeigteListen.clear();  // the objects behind them may be gone
    m_treeElemente->clear();
    if (m_pDokument) {
        for (const CMaskenItem& b : m_pDokument->FillElementBaum()) {
            auto* item = new QTreeWidgetItem(m_treeElemente, QStringList(QString::fromStdString(b.csText)));
            item->setData(0, ROLLE_DATEN, QVariant::fromValue<void*>(b.pObjekt));
            item->setData(0, Qt::UserRole + 1, b.nBild);
            const std::vector<CEingabeFehler> fehler = RegelnVon(b.pObjekt, b.nBild);
            SetzeStatus(item, b.nBild, fehler);
            FuegeKinderEin(item, b, fehler);
        }
    }
    m_treeElemente->setCurrentItem(nullptr);
    KlappeAuf(offen);
    PasseBaumBreite();
    m_bBeschaeftigt = bVorher;
}

std::vector<QStringList> CBrnMasterDLG::Aufgeklappt() const
{
    std::vector<QStringList> pfade;
    std::vector<std::pair<QTreeWidgetItem*, QStringList>> offen;
    for (int i = 0; i < m_treeElemente->topLevelItemCount(); ++i)
        offen.emplace_back(m_treeElemente->topLevelItem(i), QStringList(m_treeElemente->topLevelItem(i)->text(0)));
    while (!offen.empty()) {
        auto [item, pfad] = offen.back();
        offen.pop_back();
        if (!item->isExpanded()) continue;
        pfade.push_back(pfad);
        for (int i = 0; i < item->childCount(); ++i) offen.emplace_back(item->child(i), pfad + QStringList(item->child(i)->text(0)));
    }
    return pfade;
}

void CBrnMasterDLG::KlappeAuf(const std::vector<QStringList>& pfade)
{
    for (const QStringList& pfad : pfade) {
        QTreeWidgetItem* item = nullptr;
        for (int i = 0; i < m_treeElemente->topLevelItemCount() && !item; ++i)
            if (m_treeElemente->topLevelItem(i)->text(0) == pfad.front()) item = m_treeElemente->topLevelItem(i);
        for (int k = 1; k < pfad.size() && item; ++k) {
            QTreeWidgetItem* kind = nullptr;
            for (int i = 0; i < item->childCount() && !kind; ++i)
                if (item->child(i)->text(0) == pfad[k]) kind = item->child(i);
            item = kind;
        }
        if (item) item->setExpanded(true);
    }
}

void CBrnMasterDLG::PasseBaumBreite()
{
    // Every item, also those of folded elements, with its indentation, icon and the item's margins.
    const QFontMetrics fm(m_treeElemente->font());
    int nBreite = 0;
    std::vector<std::pair<const QTreeWidgetItem*, int>> offen;
    for (int i = 0; i < m_treeElemente->topLevelItemCount(); ++i) offen.emplace_back(m_treeElemente->topLevelItem(i), 1);
    while (!offen.empty()) {
        auto [item, nTiefe] = offen.back();
        offen.pop_back();
        nBreite = std::max(nBreite, nTiefe * m_treeElemente->indentation() + m_treeElemente->iconSize().width() +
                                        fm.horizontalAdvance(item->text(0)) + 16);
        for (int i = 0; i < item->childCount(); ++i) offen.emplace_back(item->child(i), nTiefe + 1);
    }
    const int nRand = 2 * m_treeElemente->frameWidth() + m_treeElemente->verticalScrollBar()->sizeHint().width();
    m_treeElemente->setMinimumWidth(nBreite + nRand);
}

void CBrnMasterDLG::AktualisiereItem(QTreeWidgetItem* item, const CMaskenItem& b)
{
    const unsigned char bVorher = m_bBeschaeftigt;
    m_bBeschaeftigt = 1;
    item->setText(0, QString::fromStdString(b.csText));
    item->setData(0, Qt::UserRole + 1, b.nBild);
    const std::vector<CEingabeFehler> fehler = RegelnVon(Objekt(item), b.nBild);
    SetzeStatus(item, b.nBild, fehler);
    // The sub-items follow the description; the selection stays on the item itself, and what was
    // open stays open.
    QTreeWidgetItem* sel = m_treeElemente->currentItem();
    const bool bKind = sel && sel->parent() == item;
    const int nDaten = bKind ? Daten(sel) : 0;
    const bool bOffen = item->isExpanded();
    std::vector<int> offeneKinder;
    for (int i = 0; i < item->childCount(); ++i)
        if (item->child(i)->isExpanded()) offeneKinder.push_back(Daten(item->child(i)));
    if (bKind) m_treeElemente->setCurrentItem(item);
    qDeleteAll(item->takeChildren());
    FuegeKinderEin(item, b, fehler);
    for (int n : offeneKinder)
        if (QTreeWidgetItem* k = KindMitDaten(item, n)) k->setExpanded(true);
    item->setExpanded(bOffen);
    // The page item shown stays selected when it is still there.
    if (QTreeWidgetItem* wieder = bKind ? KindMitDaten(item, nDaten) : nullptr) m_treeElemente->setCurrentItem(wieder);
    PasseBaumBreite();
    m_bBeschaeftigt = bVorher;
    // The page items of the element shown say which page holds the fault.
    if (item == m_hAktElement) AktualisiereSeitenStatus();
}

void CBrnMasterDLG::Waehle(QTreeWidgetItem* item) { m_treeElemente->setCurrentItem(item); }

void CBrnMasterDLG::WaehleStill(QTreeWidgetItem* item)
{
    const unsigned char bVorher = m_bBeschaeftigt;
    m_bBeschaeftigt = 1;
    m_treeElemente->setCurrentItem(item);
    m_bBeschaeftigt = bVorher;
    if (item) m_treeElemente->scrollToItem(item);
}

QTreeWidgetItem* CBrnMasterDLG::NaechstesTopItem(QTreeWidgetItem* item, int nRichtung) const
{
    return NaechsterGeschwister(TopItem(item), nRichtung);
}

QTreeWidgetItem* CBrnMasterDLG::KindMitDaten(QTreeWidgetItem* element, int nDaten) const
{
    if (!element) return nullptr;
    for (int i = 0; i < element->childCount(); ++i)
        if (Daten(element->child(i)) == nDaten) return element->child(i);
    return nullptr;
}

void CBrnMasterDLG::PostAnAnsicht(int nMsg, long w, long l)
{
    if (m_pAnsicht) brn::ui::ZidPostAn(m_pAnsicht, nMsg, w, l);
}

void CBrnMasterDLG::DestroyPages()
{
    // Hidden first, while whole: a field that loses the focus then still has the value it shows
    // (a page's own values die with it before the dialog base hides it).
    for (CBrnDialog* seite : m_arrSeiten)
        if (seite) seite->hide();
    for (CBrnDialog* seite : m_arrSeiten) delete seite;
    m_arrSeiten.clear();
    m_pSatz.reset();  // the copy after its pages
    m_nAktSeite = 0;
    m_bAngenommen = 0;
    m_nHilfeId = 0;
}

QTreeWidgetItem* CBrnMasterDLG::SeitenItem(int nSeite) const
{
    if (nSeite <= 0 || !m_hAktElement) return m_hAktElement;
    // The item selected stands for the page when it names it (items below a page item too).
    QTreeWidgetItem* sel = m_treeElemente->currentItem();
    if (sel && sel != m_hAktElement && TopItem(sel) == m_hAktElement && Daten(sel) == nSeite) return sel;
    QTreeWidgetItem* kind = KindMitDaten(m_hAktElement, nSeite);
    return kind ? kind : m_hAktElement;
}

void CBrnMasterDLG::ZurueckZurSeite()
{
    // After the tree's own handling of the click or key that moved it.
    QPointer<CBrnMasterDLG> selbst(this);
    QMetaObject::invokeMethod(
        this,
        [selbst] {
            if (!selbst || !selbst->m_hAktElement) return;
            QTreeWidgetItem* item = selbst->SeitenItem(selbst->m_nAktSeite);
            if (selbst->m_treeElemente->currentItem() == item) return;
            selbst->WaehleStill(item);
        },
        Qt::QueuedConnection);
}

bool CBrnMasterDLG::SpeichereSeiten(int nSeite)
{
    const int nAnzahl = static_cast<int>(m_arrSeiten.size());
    for (int i = 0; i < nAnzahl; ++i) {
        if (nSeite >= 0 && i != nSeite) continue;
        CBrnDialog* seite = m_arrSeiten[static_cast<std::size_t>(i)];
        if (seite->SpeichereWerte()) continue;
        // The page with the field that cannot be read comes to the front (enabled again, should a
        // Tab walk have left it); nothing goes further.
        if (i != m_nAktSeite && m_nAktSeite < nAnzahl) m_arrSeiten[static_cast<std::size_t>(m_nAktSeite)]->hide();
        m_nAktSeite = i;
        ZeigeSeite(i, false);
        if (!isVisible()) show();
        ZurueckZurSeite();
        seite->ZeigeSyntaxFehler();
        return false;
    }
    return true;
}

void CBrnMasterDLG::AktualisiereSeitenStatus(bool bElement)
{
    if (!m_hAktElement) return;
    // The broken rules of every object the pages edit, each placed on the page that shows its field.
    const int nAnzahl = static_cast<int>(m_arrSeiten.size());
    std::vector<std::vector<CEingabeFehler>> aufSeite(static_cast<std::size_t>(nAnzahl));
    std::vector<const CISCBase*> gefragt;
    bool bAlleVerortet = true;
    for (CBrnDialog* s : m_arrSeiten) {
        const CISCBase* pObjekt = s->m_pWerteObjekt;
        if (!pObjekt || std::find(gefragt.begin(), gefragt.end(), pObjekt) != gefragt.end()) continue;
        gefragt.push_back(pObjekt);
        const auto fehler = EingabeFehlerVon(*pObjekt);
        if (!fehler) {
            bAlleVerortet = false;
            continue;
        }
        for (const CEingabeFehler& f : *fehler) {
            bool bVerortet = false;
            for (int i = 0; i < nAnzahl && !bVerortet; ++i)
                if (m_arrSeiten[static_cast<std::size_t>(i)]->HatFeld(f.nControlId)) {
                    aufSeite[static_cast<std::size_t>(i)].push_back(f);
                    bVerortet = true;
                }
            if (!bVerortet) bAlleVerortet = false;
        }
    }
    // A page item shows the stop sign for a rule broken on its page; when every rule has its page,
    // the others are complete. The element's own item keeps the object's status.
    for (int i = 1; i < nAnzahl; ++i) {
        QTreeWidgetItem* item = KindMitDaten(m_hAktElement, i);
        if (!item) continue;
        const auto& eigene = aufSeite[static_cast<std::size_t>(i)];
        if (!eigene.empty())
            SetzeStatus(item, CISCBase::STATUS_FEHLERHAFT, eigene);
        else if (bAlleVerortet && item->data(0, Qt::UserRole + 1).toInt() == CISCBase::STATUS_FEHLERHAFT)
            SetzeStatus(item, CISCBase::STATUS_GUELTIG, {});
    }
    if (!bElement) return;
    // The element's item stands for page 0 and for the element as a whole: it says so as soon as a
    // page used holds a broken rule, not only once the element is left.
    std::vector<CEingabeFehler> alle;
    for (const auto& f : aufSeite) alle.insert(alle.end(), f.begin(), f.end());
    const int nGespeichert = m_hAktElement->data(0, Qt::UserRole + 1).toInt();
    if (!alle.empty())
        SetzeStatus(m_hAktElement, CISCBase::STATUS_FEHLERHAFT, alle);
    else if (bAlleVerortet && nGespeichert == CISCBase::STATUS_FEHLERHAFT)
        SetzeStatus(m_hAktElement, CISCBase::STATUS_GUELTIG, {});
    else
        SetzeStatus(m_hAktElement, nGespeichert, RegelnVon(Objekt(m_hAktElement), nGespeichert));
}

std::vector<CEingabeFehler> CBrnMasterDLG::FehlerAufSeite(int nSeite) const
{
    std::vector<CEingabeFehler> liste;
    if (nSeite < 0 || nSeite >= static_cast<int>(m_arrSeiten.size())) return liste;
    CBrnDialog* seite = m_arrSeiten[static_cast<std::size_t>(nSeite)];
    // The page's object first, then those of its rows and sub-pages, each asked once.
    std::vector<const CISCBase*> objekte;
    if (seite->m_pWerteObjekt) objekte.push_back(seite->m_pWerteObjekt);
    for (QWidget* w : seite->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<CISCBindung*>(w); b && b->m_pWerteObjekt && w->isVisibleTo(seite) &&
                                                    std::find(objekte.begin(), objekte.end(), b->m_pWerteObjekt) == objekte.end())
            objekte.push_back(b->m_pWerteObjekt);
    for (const CISCBase* pObjekt : objekte) {
        const auto fehler = EingabeFehlerVon(*pObjekt);
        if (!fehler) continue;
        for (const CEingabeFehler& f : *fehler) {
            const bool bHier = f.nControlId != 0 && seite->HatFeld(f.nControlId);
            // A rule without a field of the page's own object belongs to it; one whose field another
            // page shows belongs there.
            const bool bOhneFeld = pObjekt == seite->m_pWerteObjekt && (f.nControlId == 0 || SeiteMitFeld(f.nControlId, nullptr) < 0);
            if (bHier || bOhneFeld) liste.push_back(f);
        }
    }
    return liste;
}

void CBrnMasterDLG::AktualisiereAndereItems()
{
    if (!m_pDokument) return;
    for (const CMaskenItem& b : m_pDokument->FillElementBaum())
        if (QTreeWidgetItem* item = FindElementItem(b.pObjekt); item && item != m_hAktElement) AktualisiereItem(item, b);
    GleicheBaumAb();
}

void CBrnMasterDLG::GleicheBaumAb()
{
    if (!m_pDokument) return;
    const std::vector<CMaskenItem> baum = m_pDokument->FillElementBaum();
    bool bGleich = static_cast<int>(baum.size()) == m_treeElemente->topLevelItemCount();
    for (int i = 0; bGleich && i < m_treeElemente->topLevelItemCount(); ++i)
        bGleich = Objekt(m_treeElemente->topLevelItem(i)) == baum[static_cast<std::size_t>(i)].pObjekt;
    if (bGleich) return;
    CISCBase* pAkt = m_hAktElement ? Objekt(m_hAktElement) : nullptr;
    FillTree();
    m_hAktElement = pAkt ? FindElementItem(pAkt) : nullptr;
    if (!m_hAktElement) return;
    const unsigned char bVorher = m_bBeschaeftigt;
    m_bBeschaeftigt = 1;
    m_hAktElement->setExpanded(true);
    m_bBeschaeftigt = bVorher;
    WaehleStill(SeitenItem(m_nAktSeite));
    AktualisiereSeitenStatus(true);
}

bool CBrnMasterDLG::CommitPages()
{
    if (!m_hAktElement || !m_pSatz) return false;
    const unsigned char bVorher = m_bBeschaeftigt;
    m_bBeschaeftigt = 1;
    for (CBrnDialog* seite : m_arrSeiten) seite->ExchangeWerte(true);
    CMaskenItem item = Beschreibung(m_hAktElement);
    const bool bNeu = m_pSatz->uebernehmen && m_pSatz->uebernehmen(item);
    if (!bNeu) AktualisiereItem(m_hAktElement, item);
    m_bBeschaeftigt = bVorher;
    return bNeu;
}

void CBrnMasterDLG::SetzeMarke(QTreeWidgetItem* item, int nMarke)
{
    auto* modul = dynamic_cast<CModul*>(Objekt(item));
    if (!modul || !m_pNavigator || !m_pDokument) return;
    if (!SeitenEintrag(SeitenSchluessel(*modul, *m_pDokument)).bMarkieren) return;
    if (m_pDokument->Mehrfachbelegung)
        m_pNavigator->SetSelection(modul->GetModulTyp(), modul->m_nBelegung, modul->m_nPosition, nMarke);
    else
        m_pNavigator->SetMark(modul->GetModulTyp(), modul->m_nPosition != 0 ? modul->m_nPosition : modul->m_nBelegung,
                              nMarke);
    if (m_pNaviBild) m_pNaviBild->update();
}

void CBrnMasterDLG::ZeigeSeite(int nIndex, bool bFokus)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_arrSeiten.size())) return;
    CBrnDialog* seite = m_arrSeiten[nIndex];
    seite->setEnabled(true);
    seite->show();
    // A wider or taller page widens the master as far as the screen allows.
    if (isVisible()) {
        const QRect frei = property("brn_frei").toRect();
        if (frei.isValid())
            brn::dlg::PasseInBildschirm(*this, frei);
        else if (const QScreen* s = screen())
            brn::dlg::PasseInBildschirm(*this, s->availableGeometry());
    }
    m_nHilfeId = seite->m_nHilfeId;  // "Hilfe" helps with the page shown
    // A page with an item of its own and no caption of its own (none, or its element's) is headed
    // by its item: each page says which it is.
    QString kopf = QString::fromStdString(seite->m_strKopf);
    if (nIndex > 0 && (kopf.isEmpty() || seite->m_strKopf == m_arrSeiten.front()->m_strKopf))
        if (QTreeWidgetItem* eigenes = KindMitDaten(m_hAktElement, nIndex); eigenes && !eigenes->text(0).isEmpty())
            kopf = eigenes->text(0);
    m_pKopf->setText(kopf);
    const CBrnDialog* erste = m_arrSeiten.front();
    QPalette pal = m_pKopf->palette();
    pal.setColor(QPalette::Window, erste->m_clrKopf);
    pal.setColor(QPalette::WindowText, erste->m_clrKopfText);
    m_pKopf->setPalette(pal);
    // The tree marks the page shown, whichever way it came; inside the tree's own selection change
    // once that is done.
    if (m_bInAuswahl) {
        ZurueckZurSeite();
    } else if (QTreeWidgetItem* item = SeitenItem(m_nAktSeite); item && item != m_treeElemente->currentItem()) {
        WaehleStill(item);
    }
    if (bFokus && !m_bFokusGepostet) {
        m_bFokusGepostet = 1;
        brn::ui::ZidPostAn(this, WM_MASTER_FOKUS);
    }
}

void CBrnMasterDLG::OnSelChanged(QTreeWidgetItem* neu)
{
    const unsigned char bVorher = m_bInAuswahl;
    m_bInAuswahl = 1;
    WaehleAus(neu);
    m_bInAuswahl = bVorher;
}

void CBrnMasterDLG::WaehleAus(QTreeWidgetItem* neu)
{
    if (m_bBeschaeftigt) return;
    if (m_bAuswahlIgnorieren) {
        m_bAuswahlIgnorieren = 0;
        return;
    }
    if (!neu) return;
    if (neu->parent() && TopItem(neu) != m_hAktElement) {
        // A page item of another object: that object becomes current first, so the page shown is
        // its own. Its page 0 is passed on the way: the focus (and any fault list) follows the
        // page the item names, once.
        const unsigned char bKeinFokus = m_bKeinFokus;
        m_bKeinFokus = 1;
        m_strZielElement = TopItem(neu)->text(0);
        m_nZielSeite = Daten(neu);
        WaehleAus(TopItem(neu));
        m_bKeinFokus = bKeinFokus;
        if (m_hAktElement != TopItem(neu)) return;  // the take-over rebuilt the tree
    }
    const int nAnzahl = static_cast<int>(m_arrSeiten.size());
    if (neu->parent()) {  // a page of the current element
        const int nZiel = Daten(neu);
        if (nZiel < 0 || nZiel >= nAnzahl) {  // an item without a page: the page shown stays
            ZurueckZurSeite();
            return;
        }
        if (m_nAktSeite < nAnzahl) {
            // A field that cannot be read keeps its page: the values after it would stay unstored.
            if (!SpeichereSeiten(m_nAktSeite)) return;
            m_arrSeiten[m_nAktSeite]->hide();
            if (nZiel != m_nAktSeite) MerkeAngenommen();
        }
        m_nAktSeite = nZiel;
        ZeigeSeite(m_nAktSeite, !m_bKeinFokus);
        AktualisiereSeitenStatus(true);
        return;
    }
    // What this move names: the item, or the page item of it that the call above was made for.
    if (m_strZielElement.isEmpty()) {
        m_strZielElement = neu->text(0);
        m_nZielSeite = 0;
    }
    const QString strZiel = std::exchange(m_strZielElement, QString());
    const int nZielSeite = std::exchange(m_nZielSeite, 0);
    // Another object: its pages are stored and taken over first, unless a field cannot be read.
    if (neu != m_hAktElement && m_hAktElement && !SpeichereSeiten(-1)) return;
    m_pZurueck->setEnabled(NaechsterGeschwister(neu, -1) != nullptr);
    if (m_nAktSeite < nAnzahl) m_arrSeiten[m_nAktSeite]->hide();
    if (neu != m_hAktElement) {
        if (m_hAktElement) {
            m_pWeiter->setFocus();
            if (CommitPages()) {
                // The take-over rebuilt the structure: every item is stale. Reset, and open what the
                // click, key or command named in the tree filled anew ("Weiter" names the next
                // object, "Zurück" the one before). Only when that is gone does the view open the
                // next logical object.
                DestroyPages();
                m_hAktElement = nullptr;
                m_pZeigeElement = nullptr;
                m_bAuswahlIgnorieren = 0;
                const int nBefehl = m_nResult == brn::IDC_OK ? brn::ID_GRUNDDATEN : brn::ID_PROJEKTDATEN;
                QPointer<CBrnMasterDLG> selbst(this);
                QMetaObject::invokeMethod(
                    this,
                    [selbst, strZiel, nZielSeite, nBefehl] {
                        if (!selbst) return;
                        selbst->RebuildTree();
                        if (!selbst->WaehleNachUmbau(strZiel, nZielSeite)) selbst->PostAnAnsicht(WM_COMMAND, nBefehl);
                    },
                    Qt::QueuedConnection);
                return;
            }
            SetzeMarke(m_hAktElement, 0);
            // After the tree's own handling of the selection: the take-over may have split a group.
            QPointer<CBrnMasterDLG> selbst(this);
            QMetaObject::invokeMethod(this, [selbst] { if (selbst) selbst->GleicheBaumAb(); }, Qt::QueuedConnection);
        }
        m_hAktElement = neu;
        m_pZeigeElement = nullptr;
        neu->setExpanded(true);
        DestroyPages();
        // A note the new pages ask first (the makers' data notice) stands over them: the header
        // names the element already, not the one left.
        m_pKopf->setText(neu->text(0));
        if (CISCBase* obj = Objekt(neu); obj && m_pDokument) {
            const CMaskenItem b = Beschreibung(neu);
            m_pSatz = SeitenEintrag(SeitenSchluessel(*obj, *m_pDokument))
                          .erstellen(*obj, *m_pDokument, b, m_pSeitenFlaeche, m_arrSeiten);
        }
        auto* flaeche = static_cast<QGridLayout*>(m_pSeitenFlaeche->layout());
        for (CBrnDialog* seite : m_arrSeiten) {
            seite->m_pMeldeFenster = this;
            seite->hide();
            flaeche->addWidget(seite, 0, 0);
        }
        SetzeMarke(neu, 1);
        update();
        m_bPruefen = 1;
        AktualisiereSeitenStatus();
    }
    m_nAktSeite = 0;
    ZeigeSeite(0, !m_bKeinFokus);
}

int CBrnMasterDLG::FindFirstInvalidPage()
{
    if (!m_bPruefen) return -1;
    m_bPruefen = 0;
    for (std::size_t i = 0; i < m_arrSeiten.size(); ++i)
        if (!m_arrSeiten[i]->CheckWerte()) return static_cast<int>(i);
    return -1;
}

void CBrnMasterDLG::FokusAufErstesFeld(CBrnDialog* seite)
{
    if (QWidget* w = ErsterTabStop(seite, false))
        w->setFocus(Qt::TabFocusReason);
    else
        seite->FocusFirstField();
}

void CBrnMasterDLG::OnFokus()
{
    m_bFokusGepostet = 0;
    // A fault list already open (its modal loop runs posted messages) is not opened a second time.
    if (m_bImFokus) return;
    if (m_hAktElement && m_treeElemente->currentItem() == m_hAktElement) {
        const int n = FindFirstInvalidPage();
        if (n > 0) {
            if (QTreeWidgetItem* kind = KindMitDaten(m_hAktElement, n)) {
                Waehle(kind);
                return;
            }
        }
    }
    if (m_nAktSeite >= static_cast<int>(m_arrSeiten.size())) return;
    CBrnDialog* seite = m_arrSeiten[m_nAktSeite];
    MarkiereGesehen(*seite);
    if (seite->CheckWerte()) {
        FokusAufErstesFeld(seite);
        return;
    }
    // A page left with faults: the check has put the focus on the first with its message. Several
    // are listed all at once, the first time they are met; then the first has the focus again, and
    // the keys come back here. Shown again unchanged, the page keeps to the message by the field.
    if (seite->m_listFehler.size() <= 1) return;
    std::string& gezeigt = m_gezeigteListen[{Objekt(m_hAktElement), m_nAktSeite}];
    if (gezeigt == seite->m_strFehler) return;
    gezeigt = seite->m_strFehler;
    QPointer<CBrnMasterDLG> selbst(this);
    m_bImFokus = 1;
    const bool bGezeigt = brn::ui::ZidSendAn(seite, brn::ui::WM_ZID_ZEIGEFEHLER) != 0;
    if (!selbst) return;
    m_bImFokus = 0;
    if (bGezeigt && isVisible()) activateWindow();
}

void CBrnMasterDLG::ZeigePruefFehler()
{
    if (m_nAktSeite >= static_cast<int>(m_arrSeiten.size())) return;
    CBrnDialog* seite = m_arrSeiten[static_cast<std::size_t>(m_nAktSeite)];
    if (!seite->isVisible()) return;
    // The page's values as typed; a field that cannot be read has said so already.
    if (!seite->SpeichereWerte()) return;
    // The page and its rows mark what their own check finds (or clear the marks of mended fields).
    (void)seite->ValidateWerte();
    for (QWidget* w : seite->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<CISCBindung*>(w); b && b->m_pWerteObjekt && w->isVisibleTo(seite)) (void)b->ValidateWerte();
    const std::vector<CEingabeFehler> fehler = FehlerAufSeite(m_nAktSeite);
    AktualisiereSeitenStatus(true);
    if (fehler.empty()) {
        // Nothing wrong: Enter stored the page, which stays (a value derived from the one typed
        // shows at once). A page Enter refused before is mended now: its message goes, and Enter
        // goes on as "Weiter" does.
        if (!seite->property("brn_verweigert").toBool()) return;
        seite->setProperty("brn_verweigert", false);
        if (m_pPrompt) {
            const std::string hinweis = brn::LoadString(IDS_F1_HILFE);
            m_pPrompt->Show(CPromptMessage::ART_HINWEIS, &hinweis);
        }
        m_nResult = brn::IDC_OK;
        SaveAndClose();
        return;
    }
    seite->setProperty("brn_verweigert", true);
    // The first broken rule by its field, red and focused, the rule beside it in the prompt line;
    // a rule without a field of the page in the prompt line alone.
    const auto mitFeld = std::find_if(fehler.begin(), fehler.end(),
                                      [seite](const CEingabeFehler& f) { return f.nControlId != 0 && seite->HatFeld(f.nControlId); });
    const CEingabeFehler& f = mitFeld != fehler.end() ? *mitFeld : fehler.front();
    const std::string regel = f.strRegel.empty() ? brn::LoadString(186) : f.strRegel;
    if (CISCBindung* b = mitFeld != fehler.end() ? seite->FeldBindung(f.nControlId) : nullptr) {
        b->ZeigeFeldFehler(f.nControlId, regel);
    } else if (m_pPrompt) {
        m_pPrompt->Show(CPromptMessage::ART_FEHLER, &regel);  // with the error's beep
    }
}

void CBrnMasterDLG::SaveAndClose()
{
    QTreeWidgetItem* sel = m_treeElemente->currentItem();
    // "Weiter" and "Zurück" leave the page shown: a field it cannot read keeps it.
    if (!SpeichereSeiten(m_nAktSeite)) return;
    if (m_nResult == brn::IDC_ZURUECK) {
        if (!sel) return;
        if (!sel->parent()) {
            QTreeWidgetItem* vor = NaechsterGeschwister(sel, -1);
            if (!vor) return;
            Waehle(vor);
            if (vor->childCount() > 0) Waehle(vor->child(vor->childCount() - 1));
            return;
        }
        QTreeWidgetItem* ziel = sel->childCount() > 0 ? sel->child(0) : NaechsterGeschwister(sel, -1);
        Waehle(ziel ? ziel : m_hAktElement);
        return;
    }
    QTreeWidgetItem* ziel = nullptr;
    if (sel) ziel = sel->childCount() > 0 ? sel->child(0) : NaechsterGeschwister(sel, 1);
    if (!ziel && m_hAktElement) ziel = NaechstesTopItem(m_hAktElement, 1);
    if (ziel) {
        Waehle(ziel);
        return;
    }
    // The last page: the run takes every page over, and stops at a field none can read.
    if (!SpeichereSeiten(-1)) return;
    PostAnAnsicht(WM_COMMAND, brn::ID_BERECHNUNG);
    Verstecke();
}

void CBrnMasterDLG::reject() { Abbrechen(); }

void CBrnMasterDLG::MerkeAngenommen()
{
    // A page left for another of the element's pages while its input differs: that input was
    // accepted. Asked of the copy alone: storing pages here would overwrite what the document
    // put into the copy since (a bend an offset added).
    if (!m_bAngenommen && m_pSatz && m_pSatz->geaendert && m_pSatz->geaendert(false)) m_bAngenommen = 1;
}

void CBrnMasterDLG::Abbrechen()
{
    // Pages of the element left by "Weiter" were accepted: what they hold is not dropped unasked.
    // Input only typed on the page shown goes without a word, as the button's tip says.
    const bool bFragen = m_bAngenommen && m_hAktElement && m_pSatz && isVisible() && m_pSatz->geaendert(true);
    if (bFragen) {
        const std::string frage = brn::FormatString(IDS_ANGENOMMENE_SEITEN, m_hAktElement->text(0).toStdString().c_str());
        QPointer<CBrnMasterDLG> selbst(this);
        QPointer<QWidget> fokus = QApplication::focusWidget();
        const int nAntwort = brn::Messages().Show(frage, brn::MB_YESNOCANCEL, brn::MB_ICONQUESTION, brn::IDYES);
        if (!selbst || !isVisible()) return;
        if (nAntwort == brn::IDYES) {
            // Taken over as on leaving the element; a field that cannot be read keeps its page.
            (void)CloseAndGetCommand();
            return;
        }
        if (nAntwort != brn::IDNO) {
            activateWindow();
            if (fokus && isAncestorOf(fokus)) fokus->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    OnSchliessen(2);
}

void CBrnMasterDLG::Verstecke()
{
    // The keys go back to the document's window. No window manager is bound to hand them on, and
    // the next command key (Ctrl+Z after Ctrl+E on a page) would reach no window at all.
    const bool bHieltTasten = isActiveWindow();
    hide();
    if (bHieltTasten && m_pAnsicht) {
        m_pAnsicht->activateWindow();
        m_pAnsicht->setFocus(Qt::OtherFocusReason);
    }
}

void CBrnMasterDLG::OnNextPage(long wParam)
{
    const int nAnzahl = static_cast<int>(m_arrSeiten.size());
    if (nAnzahl == 0) return;
    // A field that cannot be read keeps its page: its own check has brought the focus back to it
    // with its message, once.
    if (m_nAktSeite < nAnzahl && HatUnlesbaresFeld(m_arrSeiten[m_nAktSeite])) return;
    if (m_nAktSeite < nAnzahl) m_arrSeiten[m_nAktSeite]->hide();
    QTreeWidgetItem* sel = m_treeElemente->currentItem();
    int nNext = wParam != 0 ? 0 : m_nAktSeite + 1;
    if (sel && sel->childCount() == 0) {
        QTreeWidgetItem* folgt = sel->parent() ? NaechsterGeschwister(sel, 1) : nullptr;
        nNext = folgt ? Daten(folgt) : nAnzahl;
    }
    if (nNext < nAnzahl) {
        if (nNext != m_nAktSeite) MerkeAngenommen();
        m_nAktSeite = nNext;  // the page left is stored when the element is left
        ZeigeSeite(nNext, false);
        MarkiereGesehen(*m_arrSeiten[nNext]);
        FokusAufErstesFeld(m_arrSeiten[nNext]);
        return;
    }
    // The page left takes no keys while the element is left; showing it again enables it.
    if (m_nAktSeite < nAnzahl) m_arrSeiten[m_nAktSeite]->setEnabled(false);
    QTreeWidgetItem* naechstes = NaechstesTopItem(m_hAktElement, 1);
    if (naechstes) {
        m_nResult = brn::IDC_OK;
        Waehle(naechstes);
    } else {
        PostAnAnsicht(WM_COMMAND, brn::ID_BERECHNUNG);
    }
}

void CBrnMasterDLG::OnPrevPage()
{
    const int nAnzahl = static_cast<int>(m_arrSeiten.size());
    if (m_nAktSeite < nAnzahl && HatUnlesbaresFeld(m_arrSeiten[m_nAktSeite])) return;
    m_bKeinFokus = 1;
    if (m_nAktSeite < nAnzahl) m_arrSeiten[m_nAktSeite]->hide();
    const int nIndex = m_nAktSeite - 1;
    if (nIndex < 0) {
        QTreeWidgetItem* vor = NaechstesTopItem(m_hAktElement, -1);
        if (!vor) {
            // Nothing before the first page of the first object: page 0 stays.
            m_nAktSeite = 0;
            ZeigeSeite(0, false);
            m_bKeinFokus = 0;
            if (nAnzahl > 0) m_arrSeiten[0]->FocusFirstField();
            return;
        }
        m_nResult = brn::IDC_ZURUECK;
        Waehle(vor);
        if (vor->childCount() > 0) Waehle(vor->child(vor->childCount() - 1));
    } else {
        if (m_hAktElement) m_hAktElement->setExpanded(true);
        MerkeAngenommen();
        m_nAktSeite = nIndex;
        ZeigeSeite(nIndex, false);
        m_arrSeiten[nIndex]->FocusFirstField();
    }
    if (m_nAktSeite < static_cast<int>(m_arrSeiten.size())) {
        CBrnDialog* seite = m_arrSeiten[m_nAktSeite];
        MarkiereGesehen(*seite);
        if (QWidget* w = ErsterTabStop(seite, true))
            w->setFocus(Qt::BacktabFocusReason);
        else
            seite->FocusFirstField();
    }
    m_bKeinFokus = 0;
}

void CBrnMasterDLG::OnNextElement()
{
    QTreeWidgetItem* ziel = NaechstesTopItem(m_treeElemente->currentItem(), 1);
    m_nResult = brn::IDC_OK;
    if (ziel) {
        Waehle(ziel);
        return;
    }
    if (!SpeichereSeiten(-1)) return;
    PostAnAnsicht(WM_COMMAND, brn::ID_BERECHNUNG);
    Verstecke();
}

QTreeWidgetItem* CBrnMasterDLG::FindElementItem(CISCBase* pObjekt) const
{
    if (!pObjekt) return nullptr;
    for (int i = 0; i < m_treeElemente->topLevelItemCount(); ++i)
        if (Objekt(m_treeElemente->topLevelItem(i)) == pObjekt) return m_treeElemente->topLevelItem(i);
    // A member of a group is listed by the member that holds its input: that item's pages confirm it.
    CISCBase* pVertreter = m_pDokument ? m_pDokument->GruppenVertreter(*pObjekt) : pObjekt;
    if (pVertreter == pObjekt) return nullptr;
    for (int i = 0; i < m_treeElemente->topLevelItemCount(); ++i)
        if (Objekt(m_treeElemente->topLevelItem(i)) == pVertreter) return m_treeElemente->topLevelItem(i);
    return nullptr;
}

bool CBrnMasterDLG::WaehleNachUmbau(const QString& strElement, int nSeite)
{
    QTreeWidgetItem* element = nullptr;
    for (int i = 0; i < m_treeElemente->topLevelItemCount() && !element; ++i)
        if (m_treeElemente->topLevelItem(i)->text(0) == strElement) element = m_treeElemente->topLevelItem(i);
    if (!element) return false;
    show();
    Waehle(element);
    // The element's pages may insert their own items: the page item is looked for once they are made.
    if (QTreeWidgetItem* seite = nSeite > 0 && m_hAktElement == element ? KindMitDaten(element, nSeite) : nullptr)
        Waehle(seite);
    return true;
}

void CBrnMasterDLG::ShowElement(CISCBase* pObjekt)
{
    QTreeWidgetItem* item = FindElementItem(pObjekt);
    if (!item) return;
    m_pZeigeElement = pObjekt;
    // Shown before the page is made: the master's prompt line then exists, and the page shows its
    // hints there instead of in a second line of its own.
    show();
    Waehle(item);
}

void CBrnMasterDLG::OnGeheZu(long nArt, long lParam)
{
    if (!m_pDokument) return;
    CBrantelDoc& doc = *m_pDokument;
    const bool bMF = doc.Mehrfachbelegung != 0;
    const int nB = static_cast<int>(lParam & 0xFFFF);
    const int nP = static_cast<int>((lParam >> 16) & 0xFFFF);
    // The index by ids (multiple occupancy) or the index itself; -1 when it names nothing.
    auto index = [&](const auto& liste, bool bMitPosition, int& nAkt) -> int {
        int n = -1;
        if (bMF) {
            n = 0;
            for (std::size_t i = 0; i < liste.size(); ++i)
                if (liste[i]->m_nBelegung == nB && (!bMitPosition || liste[i]->m_nPosition == nP)) {
                    n = static_cast<int>(i);
                    break;
                }
        } else if (lParam >= 0 && lParam < static_cast<long>(liste.size())) {
            n = static_cast<int>(lParam);
        }
        if (n >= 0) nAkt = n;
        return n;
    };
    CISCBase* obj = nullptr;
    switch (nArt) {
    case 2: if (const int i = index(doc.WaermeListe, true, doc.AktWaerme); i >= 0 && i < static_cast<int>(doc.WaermeListe.size())) obj = doc.WaermeListe[i].get(); break;
    case 3: obj = &doc.NebenLuft; break;
    case 4: if (const int i = index(doc.SchornListe, false, doc.AktSchorn); i >= 0 && i < static_cast<int>(doc.SchornListe.size())) obj = doc.SchornListe[i].get(); break;
    case 5:
    case 6: if (const int i = index(doc.VerbListe, true, doc.AktVerb); i >= 0 && i < static_cast<int>(doc.VerbListe.size())) obj = doc.VerbListe[i].get(); break;
    case 7: obj = &doc.SKopf; break;
    case 8: obj = &doc.WTauscher; break;
    case 9: obj = &doc.AbgasAbluft; break;
    default: break;
    }
    QTreeWidgetItem* item = FindElementItem(obj);
    if (item)
        Waehle(item);
    else
        m_treeElemente->setCurrentItem(nullptr);
}

long CBrnMasterDLG::OnSchliessen(long wParam)
{
    if (wParam != 2) return 1;
    // Pages that changed the document at once (the occupancy kind) put it back.
    const bool bBaum = m_pSatz && m_pSatz->verwerfen && m_pSatz->verwerfen();
    DestroyPages();  // the element keeps its values; only the working copy goes
    if (bBaum) FillTree();
    m_hAktElement = nullptr;
    WaehleStill(nullptr);
    m_bAuswahlIgnorieren = 0;
    if (m_pDokument) m_pNavigator = m_pDokument->Navigator.get();
    if (m_pNavigator) m_pNavigator->ClearMarks();
    if (m_pNaviBild) {
        m_pNaviBild->m_pSchema = m_pNavigator;
        m_pNaviBild->update();
    }
    m_pKopf->clear();
    setResult(2);
    Verstecke();
    PostAnAnsicht(WM_MASTER_SCHLIESSEN, 2);
    return 1;
}

void CBrnMasterDLG::RebuildTree()
{
    DestroyPages();
    m_hAktElement = nullptr;
    m_pZeigeElement = nullptr;
    m_bAuswahlIgnorieren = 0;
    m_bKeinFokus = 0;
    m_bBeschaeftigt = 1;
    FillTree();
    m_bBeschaeftigt = 0;
    m_pKopf->clear();
    if (m_pDokument) m_pNavigator = m_pDokument->Navigator.get();
    if (m_pNaviBild) {
        m_pNaviBild->m_pSchema = m_pNavigator;
        m_pNaviBild->update();
    }
}

int CBrnMasterDLG::GetPageCommand() const
{
    if (m_arrSeiten.empty() || !m_hAktElement || !m_pDokument) return 0;
    CISCBase* obj = Objekt(m_hAktElement);
    return obj ? SeitenEintrag(SeitenSchluessel(*obj, *m_pDokument)).nBefehl : 0;
}

int CBrnMasterDLG::CloseAndGetCommand()
{
    if (!m_hAktElement) return 0;
    const int nBefehl = GetPageCommand();
    if (!SpeichereSeiten(-1)) {
        raise();
        activateWindow();
        return KEINE_UEBERNAHME;
    }
    m_pWeiter->setFocus();
    const bool bNeu = CommitPages();
    if (bNeu) RebuildTree();
    OnSchliessen(2);
    return nBefehl;
}

bool CBrnMasterDLG::ZeigeEingabeFehler(const brn::EingabeFehlerOrt& ort)
{
    QTreeWidgetItem* item = FindElementItem(ort.pObjekt);
    if (!item) return false;
    // The object's pages without the jump to its first invalid page: the fault decides the page.
    m_bKeinFokus = 1;
    ShowElement(ort.pObjekt);
    m_bKeinFokus = 0;
    if (m_hAktElement != item || m_arrSeiten.empty()) return false;
    m_bPruefen = 0;
    // The page that shows the field (itself, in a list row or on a sub-page), else the first page
    // whose object is faulty.
    CISCBindung* bindung = nullptr;
    int nSeite = SeiteMitFeld(ort.nControlId, &bindung);
    for (std::size_t i = 0; i < m_arrSeiten.size() && nSeite < 0; ++i)
        if (m_arrSeiten[i]->m_pWerteObjekt && m_arrSeiten[i]->m_pWerteObjekt->m_nStatus == CISCBase::STATUS_FEHLERHAFT)
            nSeite = static_cast<int>(i);
    if (nSeite < 0) nSeite = 0;
    (void)ZeigeSeiteMit(nSeite, bindung);
    CBrnDialog* seite = m_arrSeiten[static_cast<std::size_t>(m_nAktSeite)];
    raise();
    activateWindow();
    // The page's own faults turn red; the named field gets the focus and the rule.
    (void)seite->CheckWerte();
    if (bindung) bindung->ZeigeFeldFehler(ort.nControlId, ort.strRegel);
    QTreeWidgetItem* seitenItem = SeitenItem(m_nAktSeite);
    const std::string strSeite =
        seitenItem && seitenItem != m_hAktElement ? seitenItem->text(0).toStdString() : seite->m_strKopf;
    const std::string strFeld = bindung ? seite->FeldName(ort.nControlId) : std::string();
    QPointer<QWidget> fokus = bindung ? bindung->GetDlgItem(ort.nControlId) : QApplication::focusWidget();
    brn::Messages().Show(CBrantelDoc::EingabeFehlerMeldung(ort, strSeite, strFeld), brn::MB_OK, brn::MB_ICONNONE,
                         brn::IDOK);
    // The message box had the focus: back to the field, also once the window is active again.
    if (fokus && isVisible()) {
        activateWindow();
        fokus->setFocus(Qt::OtherFocusReason);
        QMetaObject::invokeMethod(
            this,
            [fokus, selbst = QPointer<CBrnMasterDLG>(this)] {
                if (!fokus || !selbst || !selbst->isVisible()) return;
                selbst->activateWindow();
                fokus->setFocus(Qt::OtherFocusReason);
            },
            Qt::QueuedConnection);
    }
    return true;
}

int CBrnMasterDLG::SeiteMitFeld(int nControlId, CISCBindung** ppBindung) const
{
    for (std::size_t i = 0; i < m_arrSeiten.size(); ++i)
        if (CISCBindung* b = m_arrSeiten[i]->FeldBindung(nControlId)) {
            if (ppBindung) *ppBindung = b;
            return static_cast<int>(i);
        }
    return -1;
}

bool CBrnMasterDLG::ZeigeSeiteMit(int nSeite, CISCBindung* bindung)
{
    if (nSeite != m_nAktSeite) {
        // The page left keeps what was typed there; a field that cannot be read keeps its page.
        if (!SpeichereSeiten(m_nAktSeite)) return false;
        // The field decides where the focus goes, not the page's first faulty one.
        m_bKeinFokus = 1;
        QTreeWidgetItem* ziel = nSeite == 0 ? m_hAktElement : KindMitDaten(m_hAktElement, nSeite);
        if (ziel && ziel != m_treeElemente->currentItem()) {
            Waehle(ziel);
        } else {
            m_arrSeiten[static_cast<std::size_t>(m_nAktSeite)]->hide();
            MerkeAngenommen();
            m_nAktSeite = nSeite;
            ZeigeSeite(nSeite, false);
        }
        m_bKeinFokus = 0;
    }
    CBrnDialog* seite = m_arrSeiten[static_cast<std::size_t>(m_nAktSeite)];
    MarkiereGesehen(*seite);  // the field it shows gets the focus
    // A field on a sub-page: its tab first.
    if (auto* unter = dynamic_cast<CBrnDialog*>(bindung); unter && unter != seite && seite->m_tabSeiten)
        for (int t = 0; t < seite->m_tabSeiten->count(); ++t)
            if (seite->m_tabSeiten->Seite(t) == unter) {
                seite->m_tabSeiten->setCurrentIndex(t);
                seite->OnTabSelChange();
            }
    return true;
}

bool CBrnMasterDLG::ZeigeFehlerfeld(int nControlId, const std::vector<int>& listFehler)
{
    if (!m_hAktElement || m_arrSeiten.empty()) return false;
    CISCBindung* bindung = nullptr;
    const int nSeite = SeiteMitFeld(nControlId, &bindung);
    if (nSeite < 0 || !bindung) return false;
    if (!ZeigeSeiteMit(nSeite, bindung)) return false;
    // The fields corrected on the way no longer mark their pages in the tree.
    AktualisiereSeitenStatus();
    return bindung->SetzeFehlerWegFort(listFehler, nControlId);
}

int CBrnMasterDLG::OnDlgCloseCode(long nCode)
{
    switch (nCode) {
    case CLOSE_UEBERNEHMEN:
    case -2:
    case CLOSE_WIEDER_OEFFNEN: return CloseAndGetCommand();
    case CLOSE_VERWERFEN: brn::ui::ZidPostAn(this, WM_MASTER_SCHLIESSEN, 2L); return 0;
    default: return 0;
    }
}

long CBrnMasterDLG::OnEintrag(long nDaten)
{
    if (!m_hAktElement) return 0;
    const int n = nDaten == 0 ? 1 : static_cast<int>(nDaten);
    if (KindMitDaten(m_hAktElement, n)) {
        m_hAktElement->setExpanded(true);
        return 0;
    }
    if (m_nAktSeite < static_cast<int>(m_arrSeiten.size())) {
        CMaskenItem b = Beschreibung(m_hAktElement);
        m_arrSeiten[m_nAktSeite]->InsertTreeItems(b);
        AktualisiereItem(m_hAktElement, b);
    }
    m_hAktElement->setExpanded(true);
    return 1;
}

long CBrnMasterDLG::OnEintragLoeschen(long nDaten)
{
    if (QTreeWidgetItem* kind = KindMitDaten(m_hAktElement, static_cast<int>(nDaten))) {
        const unsigned char bVorher = m_bBeschaeftigt;
        m_bBeschaeftigt = 1;
        delete kind;
        m_bBeschaeftigt = bVorher;
    }
    return 1;
}

long CBrnMasterDLG::OnZetaLaden(long nRichtung, long nVorlage)
{
    if (nVorlage != 442 && nVorlage != 445) return 0;
    long n = 0;
    for (CBrnDialog* seite : m_arrSeiten)
        if (seite->property("brn_zetaseite").toBool()) {
            seite->ExchangeWerte(nRichtung != 0);
            n = 1;
        }
    return n;
}

long CBrnMasterDLG::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    switch (msg.nMsg) {
    case brn::ui::WM_ZID_GEHEZU: OnGeheZu(msg.WZahl(), msg.Zahl(msg.l)); return 1;
    case WM_MASTER_SCHLIESSEN:
        // A page's own cancel names the page; the program's request to discard names nothing.
        if (msg.WZahl() == 2 && !std::holds_alternative<std::monostate>(msg.l)) {
            Abbrechen();
            return 1;
        }
        return OnSchliessen(msg.WZahl());
    case brn::ui::WM_ZID_SEITEVOR: OnNextPage(msg.WZahl()); return 1;
    case brn::ui::WM_ZID_SEITEZURUECK: OnPrevPage(); return 1;
    case WM_MASTER_FOKUS: OnFokus(); return 1;
    case WM_MASTER_EINTRAG: return OnEintrag(msg.WZahl());
    case WM_MASTER_EINTRAGLOESCHEN: return OnEintragLoeschen(msg.WZahl());
    case brn::ui::WM_ZID_STRGENTER: OnNextElement(); return 1;
    case WM_MASTER_ZETALADEN: return OnZetaLaden(msg.WZahl(), msg.Zahl(msg.l));
    case WM_MASTER_STATUS: AktualisiereAndereItems(); return 1;
    case brn::ui::ZID_DLG_CLOSE_MESSAGE:
        // Escape on a page cancels the master. Enter on the page shown (1 stored, 2 its own check
        // failed): the master judges the page, says why it stays or goes on. The notice of a page
        // left since (one stored while its element was taken over) has no effect.
        if (msg.WZahl() == 2 && msg.Zahl(msg.l) == CLOSE_SEITE_ABBRUCH) {
            Abbrechen();
            return 1;
        }
        if ((msg.WZahl() == brn::IDOK || msg.WZahl() == CISCBase::STATUS_FEHLERHAFT) &&
            m_nAktSeite < static_cast<int>(m_arrSeiten.size())) {
            CBrnDialog* seite = m_arrSeiten[static_cast<std::size_t>(m_nAktSeite)];
            if (seite->m_nMeldungenOffen > 0) {
                --seite->m_nMeldungenOffen;
                ZeigePruefFehler();
            }
        }
        return 0;
    default: return CISCDialog::OnZidMsg(msg);
    }
}

void CBrnMasterDLG::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton) m_ptZiehen = e->position().toPoint();
    CISCDialog::mousePressEvent(e);
}

void CBrnMasterDLG::mouseMoveEvent(QMouseEvent* e)
{
    if ((e->buttons() & Qt::LeftButton) && m_ptZiehen != QPoint(-1, -1))
        move(pos() + e->position().toPoint() - m_ptZiehen);
    CISCDialog::mouseMoveEvent(e);
}
