/*
 * Compares the primary screen's width; without a screen the answer is false.
 */
#include "ui/DiagrammSchirm.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>

bool SchmalerBildschirm()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s && s->geometry().width() < 1024;
}
