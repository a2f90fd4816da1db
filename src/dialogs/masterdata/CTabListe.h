#pragma once
// A list box whose rows carry tabs: the text after each tab starts at the next tab stop, every
// multiple of the one stop given in dialog units (a quarter of the font's average character width).
// Sorted lists keep their rows in text order as they are added.
#include <string>

#include <QtWidgets/QListWidget>
#include <QtWidgets/QStyledItemDelegate>

class CTabListe : public QListWidget {
    Q_OBJECT
public:
    CTabListe(int nTabStopDlu, bool bSortiert, QWidget* pParent = nullptr);

    // Adds a row (at its text position in a sorted list); answers its index.
    int AddString(const QString& text);
    // Adds a row; a list that cannot take it says so (89) and answers false.
    bool HinzuOderMelde(const std::string& text);
    // The row with exactly that text, -1 when none.
    int FindStringExact(const QString& text) const;
    // The selected row, -1 when none.
    int GetCurSel() const;
    void SetCurSel(int nIndex);
    QString GetText(int nIndex) const;

    // Pixels of the tab stop for the widget's font.
    int TabStopPixel() const;

signals:
    // A double click on a row.
    void zeileDoppelklick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    int m_nTabStopDlu;
    bool m_bSortiert;
};

// Draws a row of CTabListe with its text at the tab stops.
class CTabListeZeile : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit CTabListeZeile(CTabListe* pListe) : QStyledItemDelegate(pListe), m_pListe(pListe) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override;

private:
    CTabListe* m_pListe;
};
