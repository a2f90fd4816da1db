/*
 * Draws fan curves, the plant characteristic, the operating point and a legend that adapts to the
 * size of its text. Each drawing first takes the limits from the fan table and sets the axes from
 * them, then draws the curves and last the legend. Legende works out the legend's places without
 * painting, and DrawLegende paints what it returns. Legende uses the mapping and limits left by
 * the last drawing, so it must run after one.
 */
#include "ui/CWndDiagSauger.h"

#include <algorithm>
#include <string>
#include <vector>

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include "database/CDatenbank.h"
#include "database/CSaugerTab.h"
#include "ui/CISCFont.h"

CWndDiagSauger::CWndDiagSauger(QWidget* parent) : CISCDiagramm(parent) { SetzeAchsenSauger(*this); }

CSaugerTab* CWndDiagSauger::Tabelle() const { return m_pTab ? m_pTab : Datenbank().m_pSAUGER.get(); }

void CWndDiagSauger::DrawToDC(QPainter& p, const QRect* pZiel)
{
    Abbilden(p, pZiel);
    CSaugerTab* tab = Tabelle();
    m_Daten.BerechneGrenzen(tab);
    m_Daten.SetzeAchsen(*this);
    DrawAchsen(p);

    // The other fans come first, so that the selected curve and the plant characteristic lie on
    // top where they cross.
    for (const DiagKurve& k : m_Daten.UebrigeKurven(tab)) DrawKurve(p, k, QColor(0, 0, 255), 2);
    DrawKurve(p, m_Daten.GewaehlteKurve(), QColor(0, 128, 0), 3);
    DrawKurve(p, m_Daten.Anlagenkennlinie(), QColor(255, 0, 0), 3);
    if (m_Daten.MitArbeitspunkt()) {
        const double x = m_Daten.dVolumen / 1000.0, y = m_Daten.dDruck;
        // The radii grow with the axis limits, so the marker keeps its share of the diagram: dXMax
        // 5000 gives rx 0.05 and 10000 gives 0.1, dYMax 550 gives ry 10.
        const double rx = m_Daten.dXMax * 0.05 / 5000.0, ry = m_Daten.dYMax * 10.0 / 550.0;
        p.save();
        p.setPen(QPen(QColor(255, 0, 0), 1));
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(QRect(Pixel(x - rx, y + ry), Pixel(x + rx, y - ry)));
        p.restore();
    }
    DrawLegende(p);
}

CWndDiagSauger::LegendeAufbau CWndDiagSauger::Legende(QPaintDevice* pGeraet) const
{
    const SaugerDiagrammDaten& d = m_Daten;
    auto at = [&](double px, double qy) { return Pixel(d.LegendeX(px), d.LegendeY(qy)); };
    LegendeAufbau a;
    CISCFont f;
    // If the font cannot be made, the default font stays; measuring and drawing both use
    // a.schrift, so they agree either way. The metrics are taken for the target device, as text
    // widths differ between screen and printer.
    if (f.CreateDeviceFont(pGeraet, "Arial", 80, 0, 0, 0, false)) a.schrift = f;
    const QFontMetrics fm(a.schrift, pGeraet);

    // The rows at their places in the diagram; a small diagram or a large font moves them apart,
    // and the box grows to hold the longest text.
    const int rand = std::max(3, fm.averageCharWidth() / 2);
    // The mapping decides which corner is upper left, so the rectangle is normalized before its
    // edges are compared.
    QRect box = QRect(at(2.8, 540), at(4.9, 280)).normalized();
    a.nSymbolVon = std::max(at(2.85, 0).x(), box.left() + rand);
    a.nSymbolBis = std::max(at(3.1, 0).x(), a.nSymbolVon + 2 * fm.averageCharWidth());
    const int nEintragX = std::max(at(3.12, 0).x(), a.nSymbolBis + rand);
    const int nWertX = std::max(at(2.9, 0).x(), box.left() + rand);
    const struct { double qy; const char* text; } eintraege[] = {
        {535, "Anlagencharakterristik"}, {505, "Gewählter Rauchsauger"}, {475, "Übrige Rauchsauger"}, {445, "Arbeitspunkt"}};
    auto zeile = [&](int x, double qy, const QString& text) {
        int y = at(0, qy).y();
        // A row keeps its planned place unless the one above reaches into it: if that starts at
        // 100 and is 20 high, its bottom is 119, and a row planned at 112 moves to 120.
        if (!a.texte.empty()) y = std::max(y, a.texte.back().bottom() + 1);
        a.texte.emplace_back(x, y, fm.horizontalAdvance(text) + 2, fm.height());
        a.zeilen.push_back(text);
        box.setRight(std::max(box.right(), a.texte.back().right() + rand));
        box.setBottom(std::max(box.bottom(), a.texte.back().bottom() + rand));
    };
    for (const auto& e : eintraege) zeile(nEintragX, e.qy, QString::fromUtf8(e.text));
    const std::vector<std::string> werte = d.LegendeWerte();
    const double werteY[] = {415, 385, 355, 325};
    // There are places for four values; further ones are not listed.
    for (std::size_t i = 0; i < werte.size() && i < 4; ++i) zeile(nWertX, werteY[i], QString::fromStdString(werte[i]));
    // A widened box stays inside the diagram: it moves left, as far as the Y axis.
    const int nRechts = at(5.0, 0).x() - rand, nLinks = at(0, 0).x() + rand;
    // The shift is the overhang on the right, limited by the room on the left. With box edges 300
    // and 520 and nRechts 500, nLinks 200 gives a shift of 20, but nLinks 290 only 10. A box that
    // fits gives a negative number and stays put.
    const int nVersatz = std::max(0, std::min(box.right() - nRechts, box.left() - nLinks));
    a.rahmen = box.translated(-nVersatz, 0);
    // Texts and symbols take the same shift as the box, otherwise they would lose their places in
    // it.
    for (QRect& r : a.texte) r.translate(-nVersatz, 0);
    a.nSymbolVon -= nVersatz;
    a.nSymbolBis -= nVersatz;
    return a;
}

void CWndDiagSauger::DrawLegende(QPainter& p) const
{
    const LegendeAufbau a = Legende(p.device());
    p.save();
    p.setFont(a.schrift);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(a.rahmen);
    // The symbols sit on their text's row, wherever that row went.
    auto linie = [&](std::size_t i, const QColor& c, int w) {
        p.save();
        p.setPen(QPen(c, w));
        const int y = a.texte[i].center().y();
        p.drawLine(QPoint(a.nSymbolVon, y), QPoint(a.nSymbolBis, y));
        p.restore();
    };
    // The indices follow the order of eintraege in Legende; reordering the entries there means
    // changing them here, and the 3 of the marker below.
    linie(0, QColor(255, 0, 0), 3);
    linie(1, QColor(0, 128, 0), 3);
    linie(2, QColor(0, 0, 255), 1);
    p.save();
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.setBrush(QColor(255, 0, 0));
    // A quarter of the smaller measure keeps the dot inside its row: a symbol 30 wide on a row 16
    // high gives radius 4.
    const int r = std::max(2, std::min(a.nSymbolBis - a.nSymbolVon, a.texte[3].height()) / 4);
    p.drawEllipse(QPoint((a.nSymbolVon + a.nSymbolBis) / 2, a.texte[3].center().y()), r, r);
    p.restore();
    for (std::size_t i = 0; i < a.zeilen.size(); ++i) p.drawText(a.texte[i], Qt::AlignLeft | Qt::AlignTop, a.zeilen[i]);
    p.restore();
}
