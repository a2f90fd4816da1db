/*
 * Keeps ids and dialog marks as dynamic properties on the widgets themselves, so no separate table
 * has to follow their lifetime, and finds a widget by walking down the tree.
 */
#include "ui/ControlId.h"

#include <QtWidgets/QWidget>

namespace brn::ui {
namespace {

constexpr const char* kIdProperty = "brnControlId";
constexpr const char* kDialogProperty = "brnEigenerDialog";

QWidget* Suche(QWidget* parent, int nId)
{
    const auto kinder = parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The whole level is checked before going deeper, so a nearer match wins. A marked child can
    // itself be found here; only its inside is skipped.
    for (QWidget* k : kinder)
        if (ControlId(k) == nId) return k;
    for (QWidget* k : kinder) {
        if (IstEigenerDialog(k)) continue;
        if (QWidget* w = Suche(k, nId)) return w;
    }
    return nullptr;
}

}  // namespace

void SetControlId(QWidget* w, int nId) { w->setProperty(kIdProperty, nId); }

int ControlId(const QWidget* w)
{
    const QVariant v = w ? w->property(kIdProperty) : QVariant();
    return v.isValid() ? v.toInt() : 0;
}

void SetEigenerDialog(QWidget* w) { w->setProperty(kDialogProperty, true); }

bool IstEigenerDialog(const QWidget* w) { return w && w->property(kDialogProperty).toBool(); }

QWidget* FindControl(QWidget* dialog, int nId)
{
    // Widgets without an id also report 0, so searching for 0 would return the first of them.
    if (!dialog || nId == 0) return nullptr;
    return Suche(dialog, nId);
}

}  // namespace brn::ui
