/*
 * Small free functions for the layout's pages, none of which keeps state of its own. They work on
 * what the caller passes in: the counts and sketch come from the layout object, the texts from the
 * string table.
 */
#include "dialogs/elements/AufbauHilfen.h"

#include <QtGui/QPainter>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QWidget>

#include "document/CAufBauE.h"
#include "platform/StringTable.h"
#include "ui/CISCBindung.h"
#include "ui/CPromptMessage.h"

namespace brn::dlg {

int AnzahlVerbindungen(const CAufBauE& a, int b)
{
    if (b < 0 || b >= static_cast<int>(a.AnzFst.size())) return 0;
    const int n = a.AnzFst[static_cast<std::size_t>(b)].m_sW;
    if (n <= 0) return 0;
    const bool bSammler = a.VerbArt[static_cast<std::size_t>(b)].m_sW == 1;
    if (!bSammler) return 2 * n - 1;
    // With n = 3 a "Kaskade" gives 2 * 3 - 1 = 5 and a "Sammler" 2 * 3 = 6; with n = 1 both give
    // 1.
    return n >= 2 ? 2 * n : 1;
}

void TeilePrompt(CISCBindung& seite, QWidget* pSeite)
{
    // The nearest window above the page that has a prompt wins, and from then on both point to the
    // same one. A differing prompt of the page is deleted later from the event loop; without a
    // host the page keeps its own.
    for (QWidget* w = pSeite->parentWidget(); w; w = w->parentWidget())
        if (auto* host = dynamic_cast<CISCBindung*>(w); host && host->m_pPrompt) {
            if (seite.m_pPrompt && seite.m_pPrompt != host->m_pPrompt) seite.m_pPrompt->deleteLater();
            seite.m_pPrompt = host->m_pPrompt;
            return;
        }
}

void ZeichneAufbau(QPainter& p, QWidget* pBereich, CAufBauE& aufbau, int nModus)
{
    const QRect r = pBereich->rect();
    // Red sits in the lowest byte: 0x00FF8000 becomes red 0, green 128, blue 255.
    const auto farbe = [](std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
    p.fillRect(r, QColor(96, 96, 96));
    p.setClipRect(r);
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    f.setWeight(QFont::ExtraBold);
    p.setFont(f);
    for (const CAufBauE::SkizzeElement& e : aufbau.SkizzeAufbau(r.width(), r.height(), nModus)) {
        const QColor c = farbe(e.farbe);
        switch (e.art) {
        case CAufBauE::SkizzeElement::Rahmen:
            p.setPen(QPen(c, e.nStift));
            p.setBrush(Qt::NoBrush);
            // QRect counts its second corner as inside, so the - 1 makes the width x2 - x1: 10 to
            // 50 gives 40.
            p.drawRect(QRect(QPoint(e.x1, e.y1), QPoint(e.x2 - 1, e.y2 - 1)));
            break;
        case CAufBauE::SkizzeElement::Linie:
            p.setPen(QPen(c, e.nStift, Qt::SolidLine, Qt::FlatCap));
            p.drawLine(e.x1, e.y1, e.x2, e.y2);
            break;
        case CAufBauE::SkizzeElement::Kasten:
            p.setPen(QPen(c, e.nStift));
            p.setBrush(c);
            p.drawRect(QRect(QPoint(e.x1, e.y1), QPoint(e.x2 - 1, e.y2 - 1)));
            break;
        case CAufBauE::SkizzeElement::Text:
            p.setPen(c);
            // Qt places text by its baseline while y1 is the top edge, hence the added ascent.
            p.drawText(QPoint(e.x1, e.y1 + p.fontMetrics().ascent()), QString::fromStdString(e.text));
            break;
        }
    }
}

void FuelleAusStrings(QComboBox* combo, int nErster, int nLetzter)
{
    if (!combo) return;
    combo->clear();
    // With nErster above nLetzter the loop does not run and the list stays empty.
    for (int id = nErster; id <= nLetzter; ++id) {
        const QString t = QString::fromStdString(brn::LoadString(id));
        combo->addItem(t.left(t.indexOf(QLatin1Char(';')) >= 0 ? t.indexOf(QLatin1Char(';')) : t.size()));
    }
}

}  // namespace brn::dlg
