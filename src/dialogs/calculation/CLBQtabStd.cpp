/*
 * Fills and paints the rows of the candidate list. The row's text carries its meaning:
 * CLBQtabStdZeile derives the colour from it and spreads its tab-separated columns over kTabStops.
 * paint() and sizeHint() work with the same stops and the item's font, so the measured width suits
 * the drawn text.
 */
#include "dialogs/calculation/CLBQtabStd.h"

#include <algorithm>

#include <QtGui/QPainter>
#include <QtGui/QTextOption>

namespace {

// Dialog units as the dialog font measures them: a quarter of the average character width across,
// an eighth of the character height down.
qreal DluX(const QFontMetrics& fm, int n) { return n * fm.averageCharWidth() / 4.0; }
// Multiplies before dividing so that less is cut off: 8 units at a height of 15 give 8 * 15 / 8 =
// 15, while 15 / 8 taken first would end at 8.
int DluY(const QFontMetrics& fm, int n) { return n * fm.height() / 8; }

}  // namespace

CLBQtabStd::CLBQtabStd(QWidget* pParent) : QListWidget(pParent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setItemDelegate(new CLBQtabStdZeile(this));
}

int CLBQtabStd::AddZeile(const std::string& text)
{
    // The kept text and the item share one index, so DeleteZeilen() has to clear both.
    m_aZeilen.push_back(text);
    auto* item = new QListWidgetItem(QString::fromStdString(text));
    item->setData(Qt::UserRole, item->text());
    addItem(item);
    return count() - 1;
}

void CLBQtabStd::DeleteZeilen()
{
    m_aZeilen.clear();
    clear();
}

void CLBQtabStdZeile::paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const bool bRot = CLBQtabStd::IstRot(text);
    QColor grund, schrift, rahmen;
    if (opt.state & QStyle::State_Selected) {
        grund = Qt::white;
        schrift = bRot ? QColor(128, 0, 0) : QColor(0, 128, 0);
        rahmen = Qt::black;
    } else {
        grund = bRot ? QColor(255, 0, 0) : QColor(0, 255, 0);
        schrift = bRot ? QColor(Qt::white) : QColor(Qt::black);
        rahmen = grund;
    }
    p->save();
    p->fillRect(opt.rect, grund);
    p->setPen(rahmen);
    // drawRect() with a one-pixel pen reaches one pixel past the rectangle and would spill into
    // the next row.
    p->drawRect(opt.rect.adjusted(0, 0, -1, -1));
    p->setPen(schrift);
    p->setFont(opt.font);
    const QFontMetrics fm(opt.font);
    QTextOption o(Qt::AlignLeft | Qt::AlignVCenter);
    o.setWrapMode(QTextOption::NoWrap);
    QList<qreal> tabs;
    for (int t : CLBQtabStd::kTabStops) tabs.append(DluX(fm, t));
    o.setTabArray(tabs);
    p->drawText(QRectF(opt.rect).adjusted(2, 0, -2, 0), text, o);
    p->restore();
}

QSize CLBQtabStdZeile::sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const
{
    // The text laid out at the tab stops: each tab moves to the next stop beyond the text so far.
    const QFontMetrics fm(opt.font);
    const QStringList teile = index.data(Qt::DisplayRole).toString().split(QLatin1Char('\t'));
    qreal x = 0.0;
    for (qsizetype i = 0; i < teile.size(); ++i) {
        x += fm.horizontalAdvance(teile[i]);
        if (i + 1 == teile.size()) break;
        qreal stop = x + fm.averageCharWidth();  // beyond the last stop: one character on
        // At an average width of 8 the stops lie at 120, 240 and so on: text ending at 50 moves to
        // 120, text ending exactly at 120 moves to 240.
        for (int t : CLBQtabStd::kTabStops)
            if (DluX(fm, t) > x) {
                stop = DluX(fm, t);
                break;
            }
        x = stop;
    }
    // The 6 covers paint()'s two margins of 2 and the fraction lost in the cast.
    return {static_cast<int>(x) + 6, std::max(DluY(fm, CLBQtabStd::kZeilenHoehe), fm.height()) + 2};
}
