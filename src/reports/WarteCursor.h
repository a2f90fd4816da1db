#pragma once
// The wait cursor of a report run: shown from the start to every way out, taken away while a dialog
// of the run waits for the user.
#include <QtGui/QGuiApplication>

namespace brn::reports {

class WarteCursor {
public:
    WarteCursor() { An(); }
    ~WarteCursor() { Aus(); }
    WarteCursor(const WarteCursor&) = delete;
    WarteCursor& operator=(const WarteCursor&) = delete;
    void An()
    {
        if (!m_bAn && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            m_bAn = true;
        }
    }
    void Aus()
    {
        if (m_bAn) QGuiApplication::restoreOverrideCursor();
        m_bAn = false;
    }

private:
    bool m_bAn = false;
};

}  // namespace brn::reports
