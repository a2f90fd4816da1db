#include "ui/ErsetzeControl.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QWidget>

#include "ui/ControlId.h"

namespace brn::ui {

QLayout* HaltendesLayout(QLayout* l, QWidget* w)
{
    if (!l) return nullptr;
    if (l->indexOf(w) >= 0) return l;
    for (int i = 0; i < l->count(); ++i)
        if (QLayout* innen = HaltendesLayout(l->itemAt(i)->layout(), w)) return innen;
    return nullptr;
}

void UebernimmGroessenRegeln(const QWidget* alt, QWidget* neu)
{
    neu->setMinimumSize(neu->minimumSize().expandedTo(alt->minimumSize()));
    neu->setMaximumSize(neu->maximumSize().boundedTo(alt->maximumSize()).expandedTo(neu->minimumSize()));
    if (neu->metaObject()->inherits(alt->metaObject())) neu->setSizePolicy(alt->sizePolicy());
}

QWidget* ErsetzeControl(QWidget* pDialog, int nId, QWidget* neu)
{
    QWidget* alt = FindControl(pDialog, nId);
    if (!alt) return nullptr;
    if (alt == neu) return neu;
    QWidget* eltern = alt->parentWidget();
    neu->setParent(eltern);
    SetControlId(neu, nId);
    neu->setFocusPolicy(alt->focusPolicy());
    neu->setEnabled(alt->isEnabled());
    neu->setToolTip(alt->toolTip());
    UebernimmGroessenRegeln(alt, neu);
    if (auto* b = qobject_cast<QAbstractButton*>(alt)) {
        if (auto* nb = qobject_cast<QAbstractButton*>(neu)) nb->setText(b->text());
    } else if (auto* t = qobject_cast<QLabel*>(alt)) {
        if (auto* nt = qobject_cast<QLabel*>(neu)) nt->setText(t->text());
    }
    // Keep the place in the child order, so the label after the control stays after it.
    neu->stackUnder(alt);
    neu->setGeometry(alt->geometry());
    if (QLayout* l = HaltendesLayout(eltern ? eltern->layout() : nullptr, alt)) delete l->replaceWidget(alt, neu);
    // Right behind the old control in the tab order, which leaves the chain with it. (Qt ignores a
    // tab order whose first widget takes no focus, as labels and group boxes do.)
    QWidget::setTabOrder(alt, neu);
    // A label's mnemonic leads to the new widget; a label without its buddy would show its "&".
    for (QLabel* l : eltern ? eltern->findChildren<QLabel*>() : QList<QLabel*>())
        if (l->buddy() == alt) l->setBuddy(neu);
    neu->setVisible(!alt->isHidden());
    delete alt;
    return neu;
}

QWidget* NaechsterText(QWidget* w)
{
    QWidget* eltern = w ? w->parentWidget() : nullptr;
    if (!eltern) return nullptr;
    const QObjectList& kinder = eltern->children();
    const auto i = kinder.indexOf(w);
    for (auto j = i + 1; i >= 0 && j < kinder.size(); ++j) {
        auto* n = qobject_cast<QWidget*>(kinder[j]);
        if (!n) continue;
        return qobject_cast<QLabel*>(n);
    }
    return nullptr;
}

}  // namespace brn::ui
