/*
 * Draws combo box items whose text carries a picture reference and finds them by shown text,
 * prefix or first letter. The list and the closed field both go through the delegate's Zeichne,
 * which reads the markers "|" and "@" from the full item text but shows only the part before the
 * first ";". Zeichne also stores the text indent in the combo box, so an item without a picture
 * lines up with the picture item drawn before it. The ZidBitmap and ZidIcon functions supply the
 * pictures, and a null one is simply not drawn.
 */
#include "ui/CCustComboBox.h"

#include <QtGui/QImageReader>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QStyleOptionComboBox>
#include <QtWidgets/QStylePainter>

#include "ui/ZidUmgebung.h"

using namespace brn::ui;

namespace {

// The indents leave a gap between picture and text: 5 pixels after a bitmap 20 wide, 8 after an
// icon 32 wide.
constexpr int kOffsetBitmap = 25;
constexpr int kOffsetIcon = 40;
constexpr QSize kBitmapGroesse(20, 18);

// The owner drawing of the picture items.
class CCustDelegate : public QStyledItemDelegate {
public:
    explicit CCustDelegate(CCustComboBox* pCombo) : QStyledItemDelegate(pCombo), m_pCombo(pCombo) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (index.isValid()) Zeichne(*p, option, m_pCombo->GetItemText(index.row()), option.state & QStyle::State_Selected);
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QFontMetrics fm(option.font);
        const QString t = CCustComboBox::AnzeigeTeil(m_pCombo->GetItemText(index.row()));
        // Each item reserves the wider icon indent, whatever picture it names, plus 4 pixels of
        // margin.
        return {fm.horizontalAdvance(t) + kOffsetIcon + 4, m_pCombo->m_nItemHoeheListe};
    }

    void Zeichne(QPainter& p, const QStyleOptionViewItem& option, const QString& text, bool bAuswahl) const
    {
        p.save();
        const QPalette& pal = option.palette;
        QRect r = option.rect.translated(m_pCombo->m_nTextOffset, 0);
        QColor schrift = pal.color(QPalette::Text);
        if (bAuswahl) {
            p.fillRect(r, pal.color(QPalette::Highlight));
            schrift = pal.color(QPalette::HighlightedText);
        }
        const QRect ganz = option.rect;
        // Searching from position 1 means a marker needs text before it to name a picture; a
        // leading "@" makes a header line instead. A bar is tested first and wins over both uses
        // of "@".
        const qsizetype balken = text.indexOf('|', 1);
        const qsizetype at = text.indexOf('@', 1);
        if (balken >= 1) {
            // The number runs from the bar to the next ";": "Text;|3;x" gives 3, which IconId
            // turns into 150, so the icon resource 150 is drawn.
            const int n = text.mid(balken + 1).section(';', 0, 0).toInt();
            const QPixmap bild = ZidIcon(CCustComboBox::IconId(n));
            if (!bild.isNull()) p.drawPixmap(ganz.topLeft(), bild);
            m_pCombo->m_nTextOffset = kOffsetIcon;
        } else if (text.startsWith('@')) {
            // The green covers a highlight painted above, so a header looks the same when
            // selected. Returning here leaves m_nTextOffset as the last picture item set it.
            p.fillRect(r, QColor(0, 255, 0));
            p.setPen(Qt::black);
            p.drawText(r, Qt::AlignCenter | Qt::TextSingleLine, text.mid(1));
            p.restore();
            return;
        } else if (at >= 1) {
            // A quote after the "@" marks a picture name, anything else a number: "Text;@12;x"
            // loads bitmap 12. A quoted name takes the whole rest of the text, so nothing may
            // follow its closing quote.
            const QString rest = text.mid(at + 1);
            QPixmap bild;
            if (rest.startsWith('"')) {
                QString name = rest.mid(1);
                if (name.endsWith('"')) name.chop(1);
                bild = ZidBitmap(name);
            } else {
                bild = ZidBitmap(rest.section(';', 0, 0).toInt());
            }
            if (!bild.isNull()) p.drawPixmap(QRect(ganz.topLeft(), kBitmapGroesse), bild);
            m_pCombo->m_nTextOffset = kOffsetBitmap;
        }
        p.setPen(schrift);
        const QRect textRect(ganz.left() + m_pCombo->m_nTextOffset, ganz.top(), ganz.width() - m_pCombo->m_nTextOffset, ganz.height());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, CCustComboBox::AnzeigeTeil(text));
        p.restore();
    }

private:
    CCustComboBox* m_pCombo;
};

}  // namespace

namespace {

// A resource picture: the PNG, else the line drawing of the same name rendered at the list's size.
QPixmap Ressource(const QString& basis, QSize groesse)
{
    QPixmap bild(basis + ".png");
    if (!bild.isNull()) return bild;
    QImageReader leser(basis + ".svg", "svg");
    if (!leser.canRead()) return {};
    // The size has to be set before reading, so that the drawing is rendered at this size instead
    // of being scaled as pixels afterwards.
    leser.setScaledSize(groesse);
    return QPixmap::fromImage(leser.read());
}

}  // namespace

QPixmap ZidBitmap(int nId)
{
    // A hook that is set replaces the resource lookup entirely; its answer is returned even if it
    // is a null pixmap.
    if (const auto& laden = ZidUmgebung().bitmap) return laden(nId);
    return Ressource(QString(":/bitmaps/%1").arg(nId), kBitmapGroesse);
}

QPixmap ZidBitmap(const QString& name) { return Ressource(QString(":/bitmaps/%1").arg(name), kBitmapGroesse); }

QPixmap ZidIcon(int nId) { return Ressource(QString(":/icons/%1").arg(nId), QSize(32, 32)); }

CCustComboBox::CCustComboBox(QWidget* parent) : CMyComboBox(parent)
{
    setItemDelegate(new CCustDelegate(this));
}

CCustComboBox::~CCustComboBox() { m_aTexte.clear(); }

int CCustComboBox::IconId(int nNummer)
{
    static constexpr int kIcons[] = {134, 147, 150, 151, 152, 153, 154, 155, 156, 363, 374, 375, 376, 377, 378};
    // Numbers 1 to 15 are positions in the table, others are resource ids themselves: 2 gives 147,
    // while 20 stays 20.
    return nNummer >= 1 && nNummer <= 15 ? kIcons[nNummer - 1] : nNummer;
}

QString CCustComboBox::AnzeigeTeil(const QString& text) { return text.section(';', 0, 0); }

int CCustComboBox::Vergleiche(const std::string& a, const std::string& b)
{
    const int n = a.compare(b);
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

int CCustComboBox::AddString(const std::string& text)
{
    m_aTexte.push_back(std::make_unique<CItemBuffer>(text));
    const QString t = QString::fromStdString(text);
    addItem(t);
    // The box counts the whole item text, not the picture drawn before the part shown: it is made
    // wide enough for both, so no layout cuts the entry.
    const int nBild = t.indexOf('|', 1) >= 1 ? kOffsetIcon : (t.indexOf('@', 1) >= 1 ? kOffsetBitmap : 0);
    const int nNoetig = nBild + fontMetrics().horizontalAdvance(AnzeigeTeil(t)) + 2;
    // Frame and arrow are measured on a trial box 400 wide: if its edit field is 370, they need
    // 30. A bitmap item with 80 pixels of text then needs 25 + 80 + 2 + 30 = 137. The minimum
    // width only grows here, so the widest entry decides.
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    opt.rect = QRect(0, 0, 400, 24);
    const int nRand = 400 - style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this).width();
    if (minimumWidth() < nNoetig + nRand) setMinimumWidth(nNoetig + nRand);
    return count() - 1;
}

int CCustComboBox::SelectPrefix(int nStart, const std::string& prefix)
{
    if (prefix.empty()) return -1;
    // The search starts behind nStart and does not wrap around, so -1 covers the whole list.
    for (int i = nStart + 1; i < count(); ++i) {
        if (GetItemText(i).toStdString().compare(0, prefix.size(), prefix) == 0) {
            setCurrentIndex(i);
            return i;
        }
    }
    return -1;
}

QString CCustComboBox::GetItemText(int nIndex) const { return nIndex >= 0 && nIndex < count() ? itemText(nIndex) : QString(); }

QString CCustComboBox::GetText() const
{
    if (ZweitesFeldGezeigt()) return CMyComboBox::GetText();
    // Without the second field the answer is the shown part, so items that differ only behind the
    // ";" read the same.
    return currentIndex() >= 0 ? AnzeigeTeil(GetItemText(currentIndex())) : QString();
}

void CCustComboBox::SetText(const QString& text)
{
    if (ZweitesFeldGezeigt()) {
        CMyComboBox::SetText(text);
        return;
    }
    // The comparison uses the shown part, the form GetText answers, and the first match wins. An
    // empty or unknown text clears the selection.
    int gefunden = -1;
    if (!text.isEmpty())
        for (int i = 0; i < count() && gefunden < 0; ++i)
            if (AnzeigeTeil(GetItemText(i)) == text) gefunden = i;
    setCurrentIndex(gefunden);
}

void CCustComboBox::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    // Keys that give no single printable character, such as the arrows, and combinations with Ctrl
    // or Alt keep the base class's handling.
    if (t.size() != 1 || !t[0].isPrint() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        CMyComboBox::keyPressEvent(e);
        return;
    }
    const QChar c = t[0].toLower();
    const int n = count();
    auto passt = [&](int i) { return GetItemText(i).toLower().startsWith(c); };
    int gefunden = -1;
    // The search runs from behind the current item to the end, then from the top, so repeating a
    // letter walks through the matches. With matches at 0, 3 and 5 and item 3 current, the letter
    // selects 5, then 0.
    for (int i = currentIndex() + 1; i < n && gefunden < 0; ++i)
        if (passt(i)) gefunden = i;
    for (int i = 0; i < n && gefunden < 0; ++i)
        if (passt(i)) gefunden = i;
    // When the current item is the only match, nothing changes and no selection change is posted.
    if (gefunden >= 0 && gefunden != currentIndex()) {
        setCurrentIndex(gefunden);
        PostSelChange();
    }
    e->accept();
}

void CCustComboBox::paintEvent(QPaintEvent*)
{
    // The selection field shows the current item as the list draws it.
    QStylePainter p(this);
    QStyleOptionComboBox opt;
    initStyleOption(&opt);
    // The style supplies only frame and arrow; text and picture are left to Zeichne below.
    opt.currentText.clear();
    opt.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, opt);
    if (currentIndex() < 0) return;
    QStyleOptionViewItem item;
    item.initFrom(this);
    item.rect = style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, this);
    // The cast relies on the delegate set in the constructor. A delegate of another type on this
    // box would make the call invalid.
    static_cast<CCustDelegate*>(itemDelegate())->Zeichne(p, item, GetItemText(currentIndex()), hasFocus());
}
