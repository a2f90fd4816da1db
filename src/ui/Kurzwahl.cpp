/*
 * Links labels and fields in both directions. SetzeKurzwahlPartner goes through the grids below a
 * widget and makes the field beside a mnemonic label its buddy; FeldBeschriftung starts at a field
 * and looks for its text, by buddy first and by position in the layout second. Buddies set by the
 * first therefore decide what the second answers.
 */
#include "ui/Kurzwahl.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayoutItem>

namespace brn::ui {

namespace {

bool HatKurzwahl(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] != '&') return true;
        ++i;  // "&&" is a plain ampersand
    }
    return false;
}

int InGitter(QGridLayout* g)
{
    int n = 0;
    for (int i = 0; i < g->count(); ++i) {
        auto* l = qobject_cast<QLabel*>(g->itemAt(i)->widget());
        if (!l || l->buddy() || !HatKurzwahl(l->text())) continue;
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        g->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
        // The first column past the label: one at column 0 spanning two columns looks at column 2,
        // not at its own second cell.
        QLayoutItem* naechstes = g->itemAtPosition(row, col + colSpan);
        QWidget* feld = naechstes ? naechstes->widget() : nullptr;
        if (!feld || feld->focusPolicy() == Qt::NoFocus) continue;
        l->setBuddy(feld);
        ++n;
    }
    return n;
}

// The text of a label or a button, empty for any other widget.
QString Beschriftung(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    return {};
}

QString OhneKurzwahl(QString text)
{
    QString s;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;  // "&x" is x, "&&" one ampersand
        s += text[i];
    }
    // Trailing blanks must go before the colon test and again after it: "&Breite : " becomes
    // "Breite :", then "Breite ", then "Breite".
    s = s.simplified();
    while (s.endsWith(':')) s.chop(1);
    return s.trimmed();
}

// The layout below l that holds w directly, with l itself first.
QLayout* LayoutMit(QLayout* l, const QWidget* w)
{
    // Items that hold a widget or a spacer have no layout, so the recursion ends here for them.
    if (!l) return nullptr;
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (item->widget() == w) return l;
        if (QLayout* innen = LayoutMit(item->layout(), w)) return innen;
    }
    return nullptr;
}

// The label before the field in its layout.
QString VorDemFeld(QLayout* l, const QWidget* feld)
{
    const int i = l->indexOf(feld);
    if (auto* form = qobject_cast<QFormLayout*>(l)) {
        if (QWidget* label = form->labelForField(const_cast<QWidget*>(feld))) return Beschriftung(label);
        return {};
    }
    if (auto* g = qobject_cast<QGridLayout*>(l)) {
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        g->getItemPosition(i, &row, &col, &rowSpan, &colSpan);
        // Goes left to the nearest cell with text; a field without text in between is passed over,
        // whereas the box case below stops at one.
        for (int c = col - 1; c >= 0; --c) {
            QLayoutItem* item = g->itemAtPosition(row, c);
            if (const QString t = item ? Beschriftung(item->widget()) : QString(); !t.trimmed().isEmpty()) return t;
        }
        return {};
    }
    for (int k = i - 1; k >= 0; --k) {
        if (const QString t = Beschriftung(l->itemAt(k)->widget()); !t.trimmed().isEmpty()) return t;
        if (l->itemAt(k)->widget()) break;  // another field stands between
    }
    return {};
}

}  // namespace

QString FeldBeschriftung(const QWidget* feld)
{
    if (!feld) return {};
    const QWidget* fenster = feld->window();
    // Searches the whole window, since a buddy label need not share the field's parent.
    for (const QLabel* l : fenster->findChildren<QLabel*>())
        if (l->buddy() == feld) return OhneKurzwahl(l->text());
    const QWidget* parent = feld->parentWidget();
    QLayout* l = parent ? LayoutMit(parent->layout(), feld) : nullptr;
    return l ? OhneKurzwahl(VorDemFeld(l, feld)) : QString();
}

int SetzeKurzwahlPartner(QWidget* w)
{
    int n = 0;
    for (QGridLayout* g : w->findChildren<QGridLayout*>()) n += InGitter(g);
    // A grid met by both passes is not counted twice, because InGitter skips labels that already
    // have a buddy.
    if (auto* g = qobject_cast<QGridLayout*>(w->layout())) n += InGitter(g);
    return n;
}

}  // namespace brn::ui
