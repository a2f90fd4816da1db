/*
 * Binds a value to a combo box that can trade places with a second field: a twin edit in the same
 * layout spot, or a linked field that stands elsewhere in the dialog and shows the chosen text.
 * BindWert builds the arrangement once, and the text, enable and focus methods then pick the field
 * in use. The application's focus signal is condensed into entering and leaving the combo box as a
 * whole, which drives the swap with the linked field, the width measurement and the messages to
 * the dialog. The delegate draws the items and asks the combo box for their display texts while
 * the list is open.
 */
#include "ui/CMyComboBox.h"

#include <algorithm>

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QStyle>

#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/CComboEdit.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/ErsetzeControl.h"

using namespace brn::ui;

namespace {

int g_nTwinId = 0xFFFE;

// Puts the twin beside the combo box in its layout: hidden widgets take no room, so either one
// stands in the same place.
void NebenCombo(QWidget* combo, QWidget* twin)
{
    QWidget* parent = combo->parentWidget();
    QLayout* wurzel = parent ? parent->layout() : nullptr;
    std::vector<QLayout*> offen;
    if (wurzel) offen.push_back(wurzel);
    while (!offen.empty()) {
        QLayout* l = offen.back();
        offen.pop_back();
        // indexOf sees only a layout's direct items, so nested layouts go on the stack and are
        // searched in turn.
        const int i = l->indexOf(combo);
        if (i >= 0) {
            if (auto* g = qobject_cast<QGridLayout*>(l)) {
                int r, c, rs, cs;
                g->getItemPosition(i, &r, &c, &rs, &cs);
                g->addWidget(twin, r, c, rs, cs);
            } else if (auto* b = qobject_cast<QBoxLayout*>(l)) {
                b->insertWidget(i + 1, twin);
            }
            return;
        }
        for (int k = 0; k < l->count(); ++k)
            if (QLayout* kind = l->itemAt(k)->layout()) offen.push_back(kind);
    }
    // Reached when no layout holds the combo box; the twin then copies its present position and
    // does not follow later moves.
    twin->setGeometry(combo->geometry());
}

const QWidget* DialogVon(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (IstEigenerDialog(p)) return p;
    return w->window();
}

}  // namespace

// Ids count down through all combo boxes: the first twin gets 65534, the second 65533.
int CMyComboBox::NaechsteTwinId() { return g_nTwinId--; }

CMyComboBox::CMyComboBox(QWidget* parent) : QComboBox(parent)
{
    m_pEigenesFenster = this;
    setItemDelegate(new CComboDelegate(this));
    m_fokus = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* alt, QWidget* neu) {
        // A step from the edit to the open list stays inside and counts as neither. When the
        // application loses the focus, neu is null, which counts as leaving.
        const bool bAlt = InCombo(alt), bNeu = InCombo(neu);
        if (!bAlt && bNeu) FokusErhalten(alt);
        if (bAlt && !bNeu) FokusVerloren(neu);
    });
}

CMyComboBox::~CMyComboBox() { disconnect(m_fokus); }

bool CMyComboBox::InCombo(const QWidget* w) const
{
    if (!w) return false;
    if (w == this || isAncestorOf(w)) return true;
    // The open list lives in a window of its own.
    return view() && (w == view() || w->window() == view()->window());
}

bool CMyComboBox::GehoertZumDialog(const QWidget* w) const
{
    const QWidget* dlg = DialogVon(w);
    // The second test also admits a widget of an outer dialog that contains this combo box, for
    // instance a button of the dialog around a list row.
    return dlg == DialogVon(this) || dlg->isAncestorOf(this);
}

// nModus has two special values: MODUS_NUR_LISTE keeps the combo box alone and locks the toggle,
// MODUS_LISTE_UND_EINGABE adds the twin. Any other value is taken as the id of the control that
// the linked field replaces. The result is false without a value or without a control to replace,
// but the mode members are set even then.
bool CMyComboBox::BindWert(CWerte* pWert, QWidget* pDialog, int nModus, bool bMitListe, int nHinweisId,
                           unsigned short nTasten, bool bEigenerStil)
{
    m_nModus = nModus;
    if (nModus == MODUS_NUR_LISTE) m_bNoToggle = 1;
    m_bListeGezeigt = bMitListe ? 1 : 0;
    if (!pWert) return false;
    // The items and the kind of a combo box standing in the dialog come along.
    if (auto* alt = qobject_cast<QComboBox*>(FindControl(pDialog, pWert->m_nID)); alt && alt != this) {
        setEditable(alt->isEditable());
        for (int i = 0; i < alt->count(); ++i) addItem(alt->itemText(i), alt->itemData(i));
        // Must follow the loop, since an index without its item would select nothing.
        setCurrentIndex(alt->currentIndex());
    }
    if (!ErsetzeControl(pDialog, pWert->m_nID, this)) return false;
    m_pWert = pWert;
    m_pEigenesFenster = this;
    if (m_nItemHoehe != -1)
        setMinimumHeight(m_nItemHoehe + 2 * style()->pixelMetric(QStyle::PM_ComboBoxFrameWidth, nullptr, this));
    const bool bAn = isEnabled();

    if (isEditable()) {
        // The free text of the combo box: a typed text field whose keys and hints act for the combo box.
        m_strWert.m_nID = 0;
        m_strWert.m_nHelpID = pWert->m_nHelpID;
        m_strWert.m_nPromptID = pWert->m_nPromptID;
        m_strWert.m_nTasten = pWert->m_nTasten;
        m_strWert.m_nEingabeArt = EA_TEXT;
        m_pEdit = new CParsedEdit(this);
        setLineEdit(m_pEdit);
        m_pEdit->m_pWert = &m_strWert;
        m_pEdit->m_pEigenesFenster = this;
        m_pEdit->setEnabled(bAn);
    }

    if (nModus == MODUS_LISTE_UND_EINGABE) {
        m_nTwinId = NaechsteTwinId();
        auto* twin = new CParsedEdit(parentWidget());
        SetControlId(twin, m_nTwinId);
        // A twin that F6 offers for free entry must take typing; otherwise it only shows a name.
        const bool bFrei = (nTasten & WT_EINGABE) != 0;
        const EditStil stil = bEigenerStil ? GetEditStyle() : EditStil{!bFrei, true, true};
        twin->setReadOnly(stil.bNurLesen);
        twin->setFocusPolicy(stil.bTabStop ? Qt::StrongFocus : Qt::ClickFocus);
        twin->setFrame(stil.bRahmen || !bEigenerStil);
        if (parentWidget()) twin->setFont(parentWidget()->font());
        twin->setEnabled(bAn);
        // The explicit hide is needed: a layout shows a newly added child of a visible parent
        // unless it was hidden on purpose, and both fields would then stand in one place.
        twin->hide();
        NebenCombo(this, twin);
        QWidget::setTabOrder(this, twin);
        // An editable combo box has already given its inner edit this same m_strWert, so these
        // lines change the data behind both edits. Below, m_pEdit moves on to the twin.
        m_strWert.m_nID = pWert->m_nID;
        m_strWert.m_nHelpID = pWert->m_nHelpID;
        m_strWert.m_nPromptID = static_cast<unsigned short>(nHinweisId);
        m_strWert.m_nTasten = nTasten;
        m_strWert.m_nEingabeArt = EA_TEXT;
        twin->m_pWert = &m_strWert;
        twin->m_pEigenesFenster = twin;
        twin->m_pTwin = this;
        m_pTwin = twin;
        m_pEdit = twin;
        if (!bMitListe) {
            twin->show();
            hide();
        }
    } else if (nModus != MODUS_NUR_LISTE) {
        auto* verknuepft = new CComboEdit(this, pWert);
        if (!ErsetzeControl(pDialog, nModus, verknuepft)) {
            // The combo box itself is bound by now, so the result stays true; it just works
            // without a linked field.
            delete verknuepft;
            return true;
        }
        m_pVerknuepft = verknuepft;
        hide();
        verknuepft->show();
        verknuepft->setEnabled(bAn);
    }
    return true;
}

QString CMyComboBox::GetText() const
{
    if (ZweitesFeldGezeigt()) {
        if (m_pTwin && m_pEdit) return m_pEdit->text();
        if (m_pVerknuepft) return m_pVerknuepft->text();
    }
    return currentText();
}

void CMyComboBox::SetText(const QString& text)
{
    // Text that is not an item, compared with case, leaves the selection as it was and shows only
    // in the second field or the edit line. A combo box with neither ignores it.
    const int i = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) SetCurSel(i);
    if (m_pTwin && m_pEdit)
        m_pEdit->setText(text);
    else if (m_pVerknuepft)
        m_pVerknuepft->setText(text);
    else if (isEditable())
        setEditText(text);
}

QString CMyComboBox::GetItemText(int nIndex) const { return itemText(nIndex); }

int CMyComboBox::AddString(int nStringId)
{
    addItem(QString::fromStdString(brn::LoadString(nStringId)));
    return count() - 1;
}

void CMyComboBox::ResetContent()
{
    clear();
    // Has the list width measured again at the next focus; items added after that do not widen it
    // until the next reset.
    m_bBreiteOffen = 1;
}

int CMyComboBox::SelectString(int nStart, const QString& text)
{
    const int n = count();
    int gefunden = -1;
    // The search begins after the start item and wraps, as the system's combo box searches.
    for (int k = 1; k <= n && gefunden < 0; ++k) {
        // With four items and nStart 2 the order is 3, 0, 1, 2; a negative nStart gives 0, 1, 2,
        // 3. An empty list never enters the loop, so there is no division by zero.
        const int i = ((nStart < 0 ? -1 : nStart) + k) % n;
        if (itemText(i).startsWith(text, Qt::CaseInsensitive)) gefunden = i;
    }
    if (gefunden >= 0) setCurrentIndex(gefunden);
    // Without a match the selection stays, but the linked field is emptied.
    if (m_pVerknuepft) m_pVerknuepft->setText(gefunden >= 0 ? itemText(gefunden) : QString());
    return gefunden;
}

void CMyComboBox::SetCurSel(int nIndex)
{
    setCurrentIndex(nIndex);
    if (m_pVerknuepft) m_pVerknuepft->setText(nIndex >= 0 ? itemText(nIndex) : QString());
}

void CMyComboBox::EnableWindow(bool bAn)
{
    setEnabled(bAn);
    if (m_pTwin) m_pTwin->setEnabled(bAn);
    if (m_pVerknuepft) m_pVerknuepft->setEnabled(bAn);
}

void CMyComboBox::SetFocus()
{
    // isHidden asks whether the field itself was put away, not whether it is on screen, so the
    // choice is also right before the dialog is shown.
    if (isHidden() && m_pTwin)
        m_pTwin->setFocus();
    else if (isHidden() && m_pVerknuepft)
        m_pVerknuepft->setFocus();
    else
        setFocus();
}

void CMyComboBox::SetToggleLock(bool bAn)
{
    m_bNoToggle = bAn ? 1 : 0;
    // Each of the two fields has a lock flag of its own, and they must agree. The cast goes across
    // from the widget to its CDlgItem part.
    if (auto* twin = dynamic_cast<CDlgItem*>(m_pTwin.data())) twin->m_bNoToggle = m_bNoToggle;
}

int CMyComboBox::SetReadOnly(bool bNurLesen)
{
    // Acts only while the twin stands in for the combo box; otherwise nothing changes and the
    // result is 0.
    if (!isHidden() || !m_pTwin || !m_pEdit) return 0;
    return m_pEdit->SetReadOnly(bNurLesen);
}

void CMyComboBox::ShowList(bool bNoToggle)
{
    SetToggleLock(bNoToggle);
    if (m_pTwin && !m_pTwin->isHidden()) {
        show();
        m_pTwin->hide();
        m_bListeGezeigt = 1;
    }
}

void CMyComboBox::ShowEdit(bool bNoToggle)
{
    SetToggleLock(bNoToggle);
    if (m_pTwin && !isHidden()) {
        m_pTwin->show();
        hide();
        m_bListeGezeigt = 0;
    }
}

void CMyComboBox::ShowTwin()
{
    CDlgItem::ShowTwin();
    if (m_pTwin && !m_bNoToggle) m_bListeGezeigt = 0;
}

QString CMyComboBox::AnzeigeText(int nIndex)
{
    m_strAnzeige.clear();
    // The receiver puts its text into m_strAnzeige and returns nonzero. clear() leaves a null
    // string, so an empty but non-null text still counts as an answer.
    if (ZidSend(this, WM_ZID_ANZEIGETEXT, static_cast<long>(nIndex), QPointer<QWidget>(this)) != 0 && !m_strAnzeige.isNull())
        return m_strAnzeige;
    return itemText(nIndex);
}

void CMyComboBox::MesseBreite()
{
    if (!m_bBreiteOffen || count() == 0) return;
    const QFontMetrics fm(view() ? view()->font() : font());
    int breite = 0;
    for (int i = 0; i < count(); ++i) breite = std::max(breite, fm.horizontalAdvance(AnzeigeText(i)));
    const int rand = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int balken = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A widest text of 100 with a frame of 1 and a scroll bar of 17 gives 100 + 2 + 17 = 119.
    view()->setMinimumWidth(breite + 2 * rand + balken);
    m_bBreiteOffen = 0;
}

// ---- Focus ----

void CMyComboBox::FokusErhalten(QWidget* alt)
{
    SendPrompt(nullptr);
    if (m_pVerknuepft) {
        m_pVerknuepft->hide();
        show();
    }
    // Coming from the cancel button is not reported. The answer is kept as the flag, so a 0 ends
    // these messages until the flag is set again.
    if (alt && GehoertZumDialog(alt) && ControlId(alt) != brn::IDC_ABBRECHEN && m_bComboBetretenMelden)
        m_bComboBetretenMelden = ZidSend(this, WM_ZID_COMBOBETRETEN, 0L, QPointer<QWidget>(alt)) != 0 ? 1 : 0;
    MesseBreite();
}

void CMyComboBox::FokusVerloren(QWidget* neu)
{
    if (m_pVerknuepft) {
        // The text goes over before the swap, so the linked field appears with the current choice.
        m_pVerknuepft->setText(currentText());
        hide();
        m_pVerknuepft->show();
    }
    // Going to the cancel button sends no message, so cancelling does not set off the dialog's
    // reaction to leaving the field.
    if (neu && GehoertZumDialog(neu) && ControlId(neu) != brn::IDC_ABBRECHEN && m_bComboVerlassenMelden)
        m_bComboVerlassenMelden =
            ZidSend(this, WM_ZID_COMBOVERLASSEN, static_cast<long>(ControlId(this)), QPointer<QWidget>(neu)) != 0 ? 1 : 0;
}

// ---- Keys, menu, commands ----

bool CMyComboBox::event(QEvent* e)
{
    return NimmtShortcut(e) || QComboBox::event(e);
}

void CMyComboBox::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Shift) s_bShift = true;
    if (e->key() == Qt::Key_Delete && m_bEntfLoescht) {
        setCurrentIndex(-1);
        // setCurrentIndex does not emit activated, which Qt keeps for choices by the user, so the
        // change is announced separately.
        PostSelChange();
        return;
    }
    QComboBox::keyPressEvent(e);
}

void CMyComboBox::keyReleaseEvent(QKeyEvent* e)
{
    // The combo box hands its key-up to the inner edit, whose keys act for the combo box as well:
    // the function keys would act twice, so they stay here.
    const bool bFunktion = e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F35;
    if (!(bFunktion && lineEdit())) QComboBox::keyReleaseEvent(e);
    if (!e->isAutoRepeat()) OnKeyUp(e->key(), e->modifiers());
}

void CMyComboBox::mouseReleaseEvent(QMouseEvent* e)
{
    QComboBox::mouseReleaseEvent(e);
    if (e->button() == Qt::RightButton && m_pWert && m_pWert->m_nTasten != 0) ContextMenu(e->pos(), false);
}

// The menu opens from mouseReleaseEvent; accepting the event here keeps it from travelling up to
// the parent.
void CMyComboBox::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

void CMyComboBox::PostSelChange()
{
    QPointer<CMyComboBox> selbst(this);
    // The index is read on delivery, so after several quick changes each signal carries the latest
    // choice.
    QMetaObject::invokeMethod(
        this, [selbst] { if (selbst) emit selbst->activated(selbst->currentIndex()); }, Qt::QueuedConnection);
}

bool CMyComboBox::OnCommand(int nBefehl)
{
    // F4 and the history have no command handler in the combo box: F7 acts through its key only.
    switch (nBefehl) {
    case brn::ID_ZID_VOREINSTELLUNG: DoAction(WT_VOREINSTELLUNG, nullptr); return true;
    case brn::ID_ZID_VORSCHLAG: DoAction(WT_VORSCHLAG, nullptr); return true;
    case brn::ID_ZID_EINHEIT: DoAction(WT_EINHEIT, nullptr); return true;
    case brn::ID_ZID_EINGABE: DoAction(WT_EINGABE, nullptr); return true;
    case brn::ID_ZID_HILFE: DoAction(WT_HILFE, nullptr); return true;
    default: return false;
    }
}

long CMyComboBox::OnZidMsg(const ZidNachricht&)
{
    // The inner edit's messages stop here, as they reached the combo box's window; its question
    // whether it may skip its check is answered with 0.
    return 0;
}

// ---- Owner drawing ----

CComboDelegate::CComboDelegate(CMyComboBox* pCombo) : QStyledItemDelegate(pCombo), m_pCombo(pCombo) {}

void CComboDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid()) return;
    QString text = index.data(Qt::DisplayRole).toString();
    if (m_pCombo->view() && m_pCombo->view()->isVisible()) text = m_pCombo->AnzeigeText(index.row());
    p->save();
    const QRect r = option.rect;
    // A leading @ marks a heading: "@Abc" is drawn as a centred "Abc" in blue on green, without a
    // highlight even when selected.
    if (text.startsWith('@')) {
        p->fillRect(r, QColor(0, 255, 0));
        p->setPen(QColor(0, 0, 255));
        p->drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text.mid(1));
    } else {
        const bool bAuswahl = option.state & QStyle::State_Selected;
        const QPalette& pal = option.palette;
        if (bAuswahl) p->fillRect(r, pal.color(QPalette::Highlight));
        p->setPen(pal.color(bAuswahl ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(r.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    p->restore();
}

QSize CComboDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QFontMetrics fm(option.font);
    // The 4 covers the indent of 2 used in paint and the same on the right. The item's own text is
    // measured here; differing display texts are allowed for in MesseBreite.
    return {fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 4, fm.height()};
}
