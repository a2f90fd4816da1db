#include "ui/Kurzwahl.h"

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
        QLayoutItem* naechstes = g->itemAtPosition(row, col + colSpan);
        QWidget* feld = naechstes ? naechstes->widget() : nullptr;
        if (!feld || feld->focusPolicy() == Qt::NoFocus) continue;
        l->setBuddy(feld);
        ++n;
    }
    return n;
}

}  // namespace

int SetzeKurzwahlPartner(QWidget* w)
{
    int n = 0;
    for (QGridLayout* g : w->findChildren<QGridLayout*>()) n += InGitter(g);
    if (auto* g = qobject_cast<QGridLayout*>(w->layout())) n += InGitter(g);
    return n;
}

}  // namespace brn::ui
