#include "ui/CQtFortschritt.h"

#include <QtCore/QCoreApplication>

namespace {
// Events are let through at most every 20 ms: often enough for a responsive window, rarely enough
// that a calculation with thousands of element steps does not spend its time in the event loop.
constexpr qint64 kIntervallMs = 20;
}

CQtFortschritt::CQtFortschritt() = default;

bool CQtFortschritt::Poll()
{
    if (!m_uhr.isValid() || m_uhr.elapsed() >= kIntervallMs) {
        QCoreApplication::processEvents();
        m_uhr.start();
    }
    return !m_bAbbruch;
}

void CQtFortschritt::SetText(const std::string& text)
{
    m_strText = text;
    if (textGeaendert) textGeaendert(text);
    QCoreApplication::processEvents();
    m_uhr.start();
}

void CQtFortschritt::Reset()
{
    m_bAbbruch = false;
    m_bNachKandidat = false;
    m_strText.clear();
    m_uhr.invalidate();
}
