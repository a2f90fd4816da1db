#pragma once
// Progress of long work on the desktop: each poll lets the event loop run, so windows repaint and a
// cancel button or "stop after this candidate" can be pressed while the calculation goes on.
// The status window that shows the text and offers the buttons attaches through the hooks.
#include <functional>
#include <string>

#include <QtCore/QElapsedTimer>

#include "platform/Interfaces.h"

class CQtFortschritt : public brn::IProgress {
public:
    CQtFortschritt();

    bool Poll() override;
    void SetText(const std::string& text) override;
    bool StopAfterCandidate() const override { return m_bNachKandidat; }

    // The buttons of the status window.
    void Abbrechen() { m_bAbbruch = true; }
    void NachKandidatStoppen() { m_bNachKandidat = true; }
    // A new run starts without the requests of the last one.
    void Reset();

    bool Abgebrochen() const { return m_bAbbruch; }
    const std::string& Text() const { return m_strText; }
    // Called with every new text (the status window).
    std::function<void(const std::string&)> textGeaendert;

private:
    bool m_bAbbruch = false;
    bool m_bNachKandidat = false;
    std::string m_strText;
    QElapsedTimer m_uhr;
};
