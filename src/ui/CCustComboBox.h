#pragma once
// The owner-drawn bound combo box with pictures: each item may name a bitmap or an icon in its text
// and is drawn with it, or is a green header line; keeps the item texts itself and selects by the
// first letter typed.
#include <memory>
#include <string>
#include <vector>

#include <QtGui/QPixmap>

#include "ui/CMyComboBox.h"

// The full text of one list item.
class CItemBuffer {
public:
    explicit CItemBuffer(std::string text) : m_str(std::move(text)) {}
    std::string m_str;
};

class CCustComboBox : public CMyComboBox {
    Q_OBJECT
public:
    explicit CCustComboBox(QWidget* parent = nullptr);
    ~CCustComboBox() override;

    // Keeps a copy of the text and adds an item for it; answers the item's index.
    int AddString(const std::string& text);
    // Selects the first item after nStart whose text begins with the prefix (case-sensitive);
    // answers its index, -1 for an empty prefix or none.
    int SelectPrefix(int nStart, const std::string& prefix);

    QString GetText() const override;
    void SetText(const QString& text) override;
    QString GetItemText(int nIndex) const override;

    // The item's text as shown: up to the first ";".
    static QString AnzeigeTeil(const QString& text);
    // Byte-wise comparison of two item texts: -1, 0 or 1.
    static int Vergleiche(const std::string& a, const std::string& b);
    // The icon resource of a vertical-bar picture number.
    static int IconId(int nNummer);

    int m_nItemHoeheListe = 32;  // item height of the list
    std::vector<std::unique_ptr<CItemBuffer>> m_aTexte;
    mutable int m_nTextOffset = 0;  // width of the picture drawn last, kept for the next items

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// The pictures of the toolkit's lists: bitmaps through the toolkit's bitmap hook, icons from the
// resources; a null pixmap when there is none.
QPixmap ZidBitmap(int nId);
QPixmap ZidBitmap(const QString& name);
QPixmap ZidIcon(int nId);
