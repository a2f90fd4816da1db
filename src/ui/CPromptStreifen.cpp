#include "ui/CPromptStreifen.h"

#include "platform/ProgramState.h"

CPromptStreifen::CPromptStreifen(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(true);
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    setMargin(2);
    setTextFormat(Qt::PlainText);
}

void CPromptStreifen::Zeige(const QString& text, int nArt)
{
    m_nArt = nArt;
    QString t = text;
    t.replace('\t', ' ');
    setText(t.trimmed());
    QPalette p = palette();
    p.setColor(QPalette::Window, nArt == ART_FEHLER ? QColor(255, 0, 0) : QColor(0, 0, 255));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    if (nArt == ART_FEHLER) brn::Messages().Beep();
}
