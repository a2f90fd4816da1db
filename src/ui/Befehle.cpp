#include "ui/Befehle.h"

#include <map>

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace brn::ui {
namespace {

struct CRegister {
    QPointer<QObject> besitzer;
    std::map<int, QPointer<QAction>> aktionen;
};

CRegister& Register()
{
    static CRegister r;
    if (!r.besitzer) {
        r.besitzer = new QObject(qApp);  // dies with the application
        r.aktionen.clear();
    }
    return r;
}

}  // namespace

QAction* Befehl(int nId)
{
    QPointer<QAction>& a = Register().aktionen[nId];
    if (!a) {
        a = new QAction(Register().besitzer);
        a->setData(nId);
    }
    return a;
}

bool HatBefehl(int nId)
{
    const auto& aktionen = Register().aktionen;
    const auto it = aktionen.find(nId);
    return it != aktionen.end() && it->second;
}

QObject* BefehlsRegister() { return Register().besitzer; }

void PostBefehl(int nId)
{
    QMetaObject::invokeMethod(
        Register().besitzer, [nId] { Befehl(nId)->trigger(); }, Qt::QueuedConnection);
}

void UebernimmKurzbefehle(QWidget* pFenster)
{
    if (!pFenster) return;
    const QList<QAction*> schon = pFenster->actions();
    for (const auto& [id, a] : Register().aktionen)
        if (a && !a->shortcut().isEmpty() && !schon.contains(a.data())) pFenster->addAction(a.data());
}

void ResetBefehle()
{
    CRegister& r = Register();
    for (auto& [id, a] : r.aktionen) delete a.data();
    r.aktionen.clear();
}

}  // namespace brn::ui
