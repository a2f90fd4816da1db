/*
 * Paints the rows of a combo box list with two texts, one from the item and one read from a
 * database table during painting. The delegate takes the record number from the item's user data,
 * and LeistungsText moves the table to that record, so the information window is handed the table
 * on the same row. The window takes part only after InitWrzInfo has created it; until then the
 * rows are drawn alone.
 */
#include "ui/CComboWrzTyp.h"

#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyle>

#include "database/CDatenbank.h"
#include "database/CWaermeDBTab.h"
#include "dialogs/masterdata/CDlgWrzInfo.h"
#include "platform/Numbers.h"
#include "platform/xbase/CXBaseTable.h"

namespace {

class CWrzDelegate : public QStyledItemDelegate {
public:
    explicit CWrzDelegate(CComboWrzTyp* pCombo) : QStyledItemDelegate(pCombo), m_pCombo(pCombo) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!index.isValid() || text.isEmpty()) return;
        CWaermeDBTab* tab = m_pCombo->Tabelle();
        const long nRecord = index.data(Qt::UserRole).toLongLong();
        // This call moves the table to the item's record, so it has to come before UpdateWrzInfo
        // is given the table below.
        const std::string leistung = tab ? CComboWrzTyp::LeistungsText(*tab, nRecord) : std::string();
        const QPalette& pal = option.palette;
        const bool bAuswahl = option.state & QStyle::State_Selected;
        p->save();
        p->fillRect(option.rect, pal.color(bAuswahl ? QPalette::Highlight : QPalette::Base));
        if (bAuswahl && m_pCombo->WrzInfo()) {
            CDlgWrzInfo* info = m_pCombo->WrzInfo();
            // The row rectangle is relative to the widget being painted. When the painter works on
            // another device, such as a buffer, the list's viewport serves to map it to the
            // screen.
            const QWidget* w = p->device() == option.widget ? option.widget : m_pCombo->view()->viewport();
            const QPoint rechts = w ? w->mapToGlobal(option.rect.topRight()) : option.rect.topRight();
            const int balken = m_pCombo->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            const int rand = m_pCombo->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            // The window stands to the right of the row, clear of scroll bar and frame, with its
            // top at the lower edge of the combo box.
            info->move(rechts.x() + balken + rand, m_pCombo->mapToGlobal(QPoint(0, m_pCombo->height())).y());
            // A record that cannot be reached shows nothing rather than another record's data.
            if (leistung.empty())
                info->Leeren();
            else
                info->UpdateWrzInfo(tab);
        }
        p->setPen(pal.color(bAuswahl ? QPalette::HighlightedText : QPalette::Text));
        const QRect r = option.rect.adjusted(2, 0, -2, 0);
        p->drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
        p->drawText(r, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine, QString::fromStdString(leistung));
        p->restore();
    }

private:
    CComboWrzTyp* m_pCombo;
};

}  // namespace

CComboWrzTyp::CComboWrzTyp(QWidget* parent) : CMyComboBox(parent) { setItemDelegate(new CWrzDelegate(this)); }

// The QPointer is null once the window has been destroyed elsewhere, and deleting null does
// nothing.
CComboWrzTyp::~CComboWrzTyp() { delete m_pInfo.data(); }

CWaermeDBTab* CComboWrzTyp::Tabelle() const { return m_pTabelle ? m_pTabelle : Datenbank().m_pWAERMEDB.get(); }

std::string CComboWrzTyp::LeistungsText(CWaermeDBTab& tabelle, long nRecord)
{
    if (!tabelle.IsOpen() || tabelle.GetData()->Go(nRecord) != 0) return {};
    // With the flag set, values of 5 and 20 give "5.0 - 20.0 kW"; without it the second stands
    // alone as "20.0 kW".
    if (tabelle.m_TLFLAG.GetDouble() != 0.0)
        return brn::Format("%.1f - %.1f kW", tabelle.m_QN_TL.GetDouble(), tabelle.m_QN.GetDouble());
    return brn::Format("%.1f kW", tabelle.m_QN.GetDouble());
}

int CComboWrzTyp::InitWrzInfo()
{
    int nNeu = 0;
    if (!m_pInfo) {
        m_pInfo = new CDlgWrzInfo(this);
        m_pInfo->adjustSize();
        m_pInfo->move(mapToGlobal(QPoint(width(), 0)));
        nNeu = 1;
    }
    m_pInfo->Leeren();
    return nNeu;
}
