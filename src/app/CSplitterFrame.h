#pragma once
// The MDI child frame of a document window: opens maximised and shares the width of the MDI
// client between the result pane and the schematic.
#include <QtCore/QPointer>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QSplitter>

class CSplitterFrame : public QMdiSubWindow {
public:
    explicit CSplitterFrame(QWidget* parent = nullptr);

    // Ideal widths of the two columns for that MDI client width: a quarter and a twelfth,
    // at least 10 each.
    struct Spalten {
        int nLinks;
        int nRechts;
    };
    static Spalten SpaltenBreiten(int nClientBreite);

    // The splitter whose columns this frame distributes (null: none).
    void SetSplitter(QSplitter* pSplitter) { m_pSplitter = pSplitter; }
    // Every document window opens maximised, whatever state the previous one had.
    void ActivateFrame();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QSplitter> m_pSplitter;  // gone with its document window
};
