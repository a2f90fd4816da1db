#include "ui/CPromptMessage.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>

#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CISCFont.h"

namespace {

constexpr int IDS_F1_HILFE = 40;  // "F1 = Hilfe"

}  // namespace

CPromptMessage::CPromptMessage(QWidget* pParent) : QWidget(pParent), m_pParent(pParent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFont(PromptFont());
}

QFont CPromptMessage::PromptFont() const
{
    // 12 pixels on a screen 768 pixels high, growing with the screen.
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const int nHoehe = s ? s->geometry().height() : 768;
    QFont f(CISCFont::Familie("MS Arial"));
    f.setPixelSize(std::max(8, 12 * nHoehe / 768));
    f.setWeight(QFont::Normal);
    return f;
}

QSize CPromptMessage::sizeHint() const
{
    const QFontMetrics fm(font());
    return {m_pParent ? m_pParent->width() : 300, fm.height() + 6};
}

void CPromptMessage::Show(int nArt, const std::string* pText)
{
    if (pText) {
        std::string text = *pText;
        for (char& c : text)
            if (c == '\t' || c == '\r' || c == '\n') c = ' ';
        if (text != m_strText) m_strVorher = m_strText;
        m_strText = std::move(text);
    } else {
        m_strText = m_strVorher;
    }
    m_nArt = nArt;
    if (nArt == ART_FEHLER) brn::Messages().Beep();
    if (isVisible()) repaint();
}

QString CPromptMessage::text() const
{
    return QString::fromStdString(m_strText.empty() ? brn::LoadString(IDS_F1_HILFE) : m_strText);
}

void CPromptMessage::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QColor grund = m_nArt == ART_FEHLER ? QColor(255, 0, 0) : QColor(0, 0, 255);
    p.fillRect(rect(), palette().window());
    p.fillRect(rect().adjusted(1, 1, -1, -1), grund);
    p.setPen(Qt::white);
    p.setFont(font());
    const QFontMetrics fm(font());
    p.drawText(QPoint(3, 3 + fm.ascent()), text());
}
