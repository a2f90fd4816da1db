/*
 * Keeps a list of tabbed rows and draws them in columns through its own item delegate. AddString
 * finds the row position by a linear walk, so a sorted list stays ordered only for rows added
 * through it. Painting and measuring both ask TabStopPixel for the stop and advance by the same
 * rule; a change to one walk must be made in the other, or the hinted width no longer fits the
 * drawn text.
 */
#include "dialogs/masterdata/CTabListe.h"

#include <algorithm>
#include <new>

#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

CTabListe::CTabListe(int nTabStopDlu, bool bSortiert, QWidget* pParent)
    : QListWidget(pParent), m_nTabStopDlu(nTabStopDlu), m_bSortiert(bSortiert)
{
    setItemDelegate(new CTabListeZeile(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int CTabListe::AddString(const QString& text)
{
    int pos = count();
    if (m_bSortiert) {
        // The list box's order: text without regard to case.
        pos = 0;
        while (pos < count() && QString::compare(item(pos)->text(), text, Qt::CaseInsensitive) <= 0) ++pos;
    }
    // Equal texts are passed over, so a new row lands behind its equals: "b" added to "A", "B",
    // "c" gets index 2.
    insertItem(pos, text);
    return pos;
}

bool CTabListe::HinzuOderMelde(const std::string& text)
{
    constexpr int IDS_LISTE_VOLL = 89;
    try {
        AddString(QString::fromStdString(text));
        return true;
    } catch (const std::bad_alloc&) {
        brn::Messages().Show(brn::LoadString(IDS_LISTE_VOLL), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
        return false;
    }
}

int CTabListe::FindStringExact(const QString& text) const
{
    for (int i = 0; i < count(); ++i)
        if (item(i)->text() == text) return i;
    return -1;
}

int CTabListe::GetCurSel() const
{
    const QListWidgetItem* i = currentItem();
    // Qt can keep a current item that is not selected; that counts as no selection here.
    return i && i->isSelected() ? row(i) : -1;
}

void CTabListe::SetCurSel(int nIndex)
{
    if (nIndex < 0 || nIndex >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(nIndex);
}

QString CTabListe::GetText(int nIndex) const
{
    const QListWidgetItem* i = item(nIndex);
    return i ? i->text() : QString();
}

int CTabListe::TabStopPixel() const
{
    // With an average width of 7 and a stop of 50 units this gives 350 / 4 = 87 pixels. The floor
    // of 1 keeps the divisions by the stop from dividing by zero.
    return std::max(1, fontMetrics().averageCharWidth() * m_nTabStopDlu / 4);
}

void CTabListe::mouseDoubleClickEvent(QMouseEvent* e)
{
    QListWidget::mouseDoubleClickEvent(e);
    if (itemAt(e->position().toPoint())) emit zeileDoppelklick();
}

void CTabListeZeile::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    QStyleOptionViewItem o(opt);
    initStyleOption(&o, index);
    const QString text = o.text;
    // With the text emptied the style paints just background, selection and focus; the pieces
    // follow by hand.
    o.text.clear();
    const QWidget* w = o.widget;
    QStyle* stil = w ? w->style() : QApplication::style();
    stil->drawControl(QStyle::CE_ItemViewItem, &o, p, w);

    const QRect r = stil->subElementRect(QStyle::SE_ItemViewItemText, &o, w);
    const int stop = m_pListe->TabStopPixel();
    const QPalette::ColorRole rolle = (o.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    p->save();
    p->setPen(o.palette.color(rolle));
    p->setFont(o.font);
    int x = 0;
    const QStringList teile = text.split(QLatin1Char('\t'));
    for (int i = 0; i < teile.size(); ++i) {
        // A tab moves on even from an exact stop: with 87 pixels, x = 60 goes to 87 and x = 87 to
        // 174.
        if (i > 0) x = (x / stop + 1) * stop;
        const QRect feld(r.left() + x, r.top(), std::max(0, r.width() - x), r.height());
        p->drawText(feld, Qt::AlignLeft | Qt::AlignVCenter, teile[i]);
        x += o.fontMetrics.horizontalAdvance(teile[i]);
    }
    p->restore();
}

QSize CTabListeZeile::sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    QStyleOptionViewItem o(opt);
    initStyleOption(&o, index);
    QSize s = QStyledItemDelegate::sizeHint(opt, index);
    // The width the text takes at its tab stops, not with the tabs as blanks.
    const int stop = m_pListe->TabStopPixel();
    int x = 0;
    const QStringList teile = o.text.split(QLatin1Char('\t'));
    for (int i = 0; i < teile.size(); ++i) {
        if (i > 0) x = (x / stop + 1) * stop;
        x += o.fontMetrics.horizontalAdvance(teile[i]);
    }
    s.setWidth(x + 8);
    return s;
}
