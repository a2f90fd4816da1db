#pragma once
// The list of the cross-section table: one row per calculated candidate, its columns at fixed tab
// stops; a row whose proof failed (a "-" anywhere in its text) is red, any other green.
#include <string>
#include <vector>

#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyledItemDelegate>

class CLBQtabStd : public QListWidget {
    Q_OBJECT
public:
    explicit CLBQtabStd(QWidget* pParent = nullptr);

    // Keeps the row text and adds it; answers the row's index.
    int AddZeile(const std::string& text);
    // Drops the kept rows and empties the list.
    void DeleteZeilen();

    // A failed proof marks its row with a minus sign.
    static bool IstRot(const QString& text) { return text.contains(QLatin1Char('-')); }
    // Tab stops in dialog units, from the left edge of the text.
    static constexpr int kTabStops[] = {60, 120, 180, 240, 300, 360};
    static constexpr int kZeilenHoehe = 8;  // dialog units

private:
    std::vector<std::string> m_aZeilen;
};

// Draws the rows of CLBQtabStd: red or green, inverted when selected, the text at the tab stops.
class CLBQtabStdZeile : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
};
