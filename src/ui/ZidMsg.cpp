#include "ui/ZidMsg.h"

#include <utility>

#include <QtCore/QMetaObject>

namespace brn::ui {
namespace {

QWidget* NaechsterEmpfaenger(QWidget* von)
{
    for (QWidget* w = von ? von->parentWidget() : nullptr; w; w = w->parentWidget())
        if (dynamic_cast<IZidEmpfaenger*>(w)) return w;
    return nullptr;
}

void Einreihen(QWidget* an, ZidNachricht msg)
{
    if (!an) return;
    // The receiver is the context of the queued call: Qt drops the call when it is destroyed first.
    QMetaObject::invokeMethod(
        an,
        [an, msg = std::move(msg)] {
            if (auto* e = dynamic_cast<IZidEmpfaenger*>(an)) e->OnZidMsg(msg);
        },
        Qt::QueuedConnection);
}

}  // namespace

long ZidSendAn(QWidget* an, int nMsg, ZidParam w, ZidParam l)
{
    auto* e = dynamic_cast<IZidEmpfaenger*>(an);
    return e ? e->OnZidMsg(ZidNachricht{nMsg, std::move(w), std::move(l)}) : 0;
}

long ZidSend(QWidget* von, int nMsg, ZidParam w, ZidParam l)
{
    return ZidSendAn(NaechsterEmpfaenger(von), nMsg, std::move(w), std::move(l));
}

void ZidPost(QWidget* von, int nMsg, ZidParam w, ZidParam l)
{
    Einreihen(NaechsterEmpfaenger(von), ZidNachricht{nMsg, std::move(w), std::move(l)});
}

void ZidPostAn(QWidget* an, int nMsg, ZidParam w, ZidParam l)
{
    Einreihen(an, ZidNachricht{nMsg, std::move(w), std::move(l)});
}

}  // namespace brn::ui
