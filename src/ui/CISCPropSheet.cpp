/*
 * Hosts the pages in a stack and keeps a separate tab bar in step with it. A change by the user,
 * by SetActivePage or by OK first asks the current page through OnKillActive; Zeige then does the
 * switch without asking. The stack's index is the truth about the active page, as the tab bar may
 * run ahead of it for a moment. m_bWechsel marks tab changes made by the sheet itself, so that the
 * currentChanged handler ignores them. Enter ends the sheet through OnOK, unless another button
 * has the focus or the m_bedienung mode drops it.
 */
#include "ui/CISCPropSheet.h"

#include <QtCore/QMetaObject>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QVBoxLayout>

#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "ui/CISCPropertyPage.h"
#include "ui/ControlId.h"
#include "ui/ZidUmgebung.h"

namespace {

QString Text(int nId) { return QString::fromStdString(brn::LoadString(nId)); }

}  // namespace

CISCPropSheet::CISCPropSheet(int nTitelId, QWidget* pParent, int nErsteSeite)
    : QDialog(pParent), m_nLetzteSeite(nErsteSeite)
{
    if (nTitelId != 0) setWindowTitle(Text(nTitelId));
    m_pTabs = new QTabBar(this);
    m_pTabs->setDrawBase(true);
    m_pTabs->setExpanding(false);
    m_pStapel = new QStackedWidget(this);
    m_pStapel->setFrameShape(QFrame::StyledPanel);

    m_pOK = new QPushButton(Text(brn::IDS_WEITER), this);
    m_pAbbrechen = new QPushButton(Text(brn::IDS_ABBRECHEN), this);
    m_pUebernehmen = new QPushButton(this);
    m_pUebernehmen->hide();  // the sheet has no Apply
    m_pHilfe = new QPushButton(Text(brn::IDS_HILFE), this);
    brn::ui::SetControlId(m_pOK, brn::IDC_OK);
    brn::ui::SetControlId(m_pAbbrechen, brn::IDC_ABBRECHEN);
    brn::ui::SetControlId(m_pUebernehmen, brn::IDC_UEBERNEHMEN);
    brn::ui::SetControlId(m_pHilfe, brn::IDC_HILFE);
    // Push buttons in a QDialog are auto-default and would claim Enter; switched off, they leave
    // the decision to keyPressEvent.
    for (QPushButton* b : {m_pOK, m_pAbbrechen, m_pHilfe}) b->setAutoDefault(false);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    for (QPushButton* b : {m_pOK, m_pAbbrechen, m_pUebernehmen, m_pHilfe}) knoepfe->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(m_pTabs);
    layout->addWidget(m_pStapel, 1);
    layout->addSpacing(8);
    layout->addLayout(knoepfe);

    connect(m_pOK, &QPushButton::clicked, this, &CISCPropSheet::OnOK);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pHilfe, &QPushButton::clicked, this, [this] {
        // The application's help says itself when it cannot show the page.
        const auto& hilfe = brn::ui::ZidUmgebung().hilfe;
        if (hilfe)
            hilfe(m_nHilfeId, brn::ui::HELP_CONTEXT);
        else
            brn::Messages().Show(brn::LoadString(brn::IDS_HILFE_FEHLER), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
    });
    // The tab bar has already moved when it tells; a page that refuses is put back at once.
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int nNeu) {
        // The signal also comes from setCurrentIndex and addTab, and with -1 when no tab is left;
        // neither is a request to change the page.
        if (m_bWechsel || nNeu < 0) return;
        // The stack still shows the old page here, which gives the index to go back to.
        const int nAlt = m_pStapel->currentIndex();
        if (nAlt == nNeu) return;
        if (!SetActivePage(nNeu)) {
            m_bWechsel = true;
            m_pTabs->setCurrentIndex(nAlt);
            m_bWechsel = false;
        }
    });
    // A filter on the sheet itself sees its key presses before keyPressEvent does.
    installEventFilter(this);
}

void CISCPropSheet::AddPage(CISCPropertyPage* pSeite)
{
    m_seiten.push_back(pSeite);
    m_pStapel->addWidget(pSeite);
    // The first tab added becomes current and signals it; the flag keeps that from counting as a
    // page change.
    m_bWechsel = true;
    m_pTabs->addTab(pSeite->TitelId() != 0 ? Text(pSeite->TitelId()) : pSeite->windowTitle());
    m_bWechsel = false;
    // The page joined the tab order at its end: the buttons follow the pages' fields again.
    QWidget* letzter = nullptr;
    for (QWidget* w = pSeite->nextInFocusChain(); w && w != pSeite && pSeite->isAncestorOf(w); w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) letzter = w;
    // Without a field that takes Tab on the page, letzter is null and the buttons are just chained
    // to one another.
    QWidget* vorher = letzter;
    for (QPushButton* b : {m_pOK, m_pAbbrechen, m_pUebernehmen, m_pHilfe}) {
        if (vorher) QWidget::setTabOrder(vorher, b);
        vorher = b;
    }
}

CISCPropertyPage* CISCPropSheet::GetPage(int nIndex) const
{
    // Null for an index out of range, including the -1 of an empty stack; SetActivePage and
    // DoModal use this as their validity test.
    return nIndex >= 0 && nIndex < GetPageCount() ? m_seiten[static_cast<std::size_t>(nIndex)] : nullptr;
}

int CISCPropSheet::GetActiveIndex() const { return m_pStapel->currentIndex(); }

CISCPropertyPage* CISCPropSheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

void CISCPropSheet::Zeige(int nIndex)
{
    // Tab bar and stack move first, then OnSetActive loads the page on its first visit. The focus
    // comes last because the loading may enable or hide controls.
    m_bWechsel = true;
    m_pTabs->setCurrentIndex(nIndex);
    m_bWechsel = false;
    m_pStapel->setCurrentIndex(nIndex);
    if (CISCPropertyPage* s = GetPage(nIndex)) {
        s->OnSetActive();
        // The first control of the page in tab order takes the focus.
        for (QWidget* w = s->nextInFocusChain(); w && w != s && s->isAncestorOf(w); w = w->nextInFocusChain()) {
            // isVisibleTo instead of isVisible: DoModal comes here before the sheet is on screen,
            // when isVisible would be false for every control.
            if (w->isEnabled() && w->isVisibleTo(s) && (w->focusPolicy() & Qt::TabFocus)) {
                w->setFocus(Qt::TabFocusReason);
                break;
            }
        }
    }
}

bool CISCPropSheet::SetActivePage(int nIndex)
{
    if (!GetPage(nIndex)) return false;
    CISCPropertyPage* alt = GetActivePage();
    // The old page is asked only while the sheet is visible. Before that, a start page can be
    // chosen without storing fields; choosing the active page again does not ask either.
    if (alt && alt != GetPage(nIndex) && isVisible() && !alt->OnKillActive()) return false;
    Zeige(nIndex);
    return true;
}

int CISCPropSheet::DoModal()
{
    // A remembered index that no longer fits falls back to the first page: 5 with three pages
    // gives 0. The page is loaded before exec shows the window.
    const int nStart = GetPage(m_nLetzteSeite) ? m_nLetzteSeite : 0;
    Zeige(nStart);
    return exec();
}

void CISCPropSheet::OnOK()
{
    // Set before the page is asked, so a refused OK also records the page, which then stays
    // active.
    m_nLetzteSeite = GetActiveIndex();
    CISCPropertyPage* s = GetActivePage();
    if (s && !s->OnKillActive()) return;
    accept();
}

void CISCPropSheet::PostOK()
{
    // Queued, so the sheet closes only after the page's own event handler has returned.
    QMetaObject::invokeMethod(this, &CISCPropSheet::OnOK, Qt::QueuedConnection);
}

void CISCPropSheet::keyPressEvent(QKeyEvent* e)
{
    // Enter that no page took ends the sheet through its OK command; the default button plays no part.
    // A focused button of the sheet acts for itself: Enter on "Abbrechen" cancels.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The OK button is missing from the loop because OnOK below is its action anyway.
        QWidget* fokus = QApplication::focusWidget();
        for (QPushButton* b : {m_pAbbrechen, m_pUebernehmen, m_pHilfe}) {
            if (fokus == b) {
                b->click();
                return;
            }
        }
        OnOK();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool CISCPropSheet::eventFilter(QObject* o, QEvent* e)
{
    // In this mode an Enter that reaches the sheet is dropped unless one of its buttons has the
    // focus; otherwise it would run OnOK from a field.
    if (e->type() == QEvent::KeyPress && brn::ProgramState().m_bedienung) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            QWidget* fokus = QApplication::focusWidget();
            const bool bKnopf = fokus == m_pOK || fokus == m_pAbbrechen || fokus == m_pUebernehmen || fokus == m_pHilfe;
            if (!bKnopf) return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
