#include "ui/CWndDiagSauger.h"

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

    for (const DiagKurve& k : m_Daten.UebrigeKurven(tab)) DrawKurve(p, k, QColor(0, 0, 255), 2);
    DrawKurve(p, m_Daten.GewaehlteKurve(), QColor(0, 128, 0), 3);
    DrawKurve(p, m_Daten.Anlagenkennlinie(), QColor(255, 0, 0), 3);
    if (m_Daten.MitArbeitspunkt()) {
        const double x = m_Daten.dVolumen / 1000.0, y = m_Daten.dDruck;
        const double rx = m_Daten.dXMax * 0.05 / 5000.0, ry = m_Daten.dYMax * 10.0 / 550.0;
        p.save();
        p.setPen(QPen(QColor(255, 0, 0), 1));
        p.setBrush(QColor(255, 0, 0));
        p.drawEllipse(QRect(Pixel(x - rx, y + ry), Pixel(x + rx, y - ry)));
        p.restore();
    }
    DrawLegende(p);
}

void CWndDiagSauger::DrawLegende(QPainter& p) const
{
    const SaugerDiagrammDaten& d = m_Daten;
    auto at = [&](double px, double qy) { return Pixel(d.LegendeX(px), d.LegendeY(qy)); };
    p.save();
    CISCFont f;
    if (f.CreateDeviceFont(p.device(), "Arial", 80, 0, 0, 0, false)) p.setFont(f);
    p.setBackgroundMode(Qt::OpaqueMode);
    p.setBackground(Qt::white);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRect(at(2.8, 540), at(4.9, 280)));
    const QFontMetrics fm(p.font(), p.device());
    auto text = [&](double px, double qy, const QString& s) {
        const QPoint o = at(px, qy);
        p.drawText(QRect(o, QSize(fm.horizontalAdvance(s) + 2, fm.height())), Qt::AlignLeft | Qt::AlignTop, s);
    };
    auto linie = [&](double qy, const QColor& c, int w) {
        p.save();
        p.setPen(QPen(c, w));
        p.drawLine(at(2.85, qy), at(3.1, qy));
        p.restore();
    };
    linie(520, QColor(255, 0, 0), 3);
    text(3.12, 535, "Anlagencharakterristik");
    linie(490, QColor(0, 128, 0), 3);
    text(3.12, 505, "Gewählter Rauchsauger");
    linie(460, QColor(0, 0, 255), 1);
    text(3.12, 475, "Übrige Rauchsauger");
    p.save();
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.setBrush(QColor(255, 0, 0));
    p.drawEllipse(QRect(at(3.0, 440), at(3.1, 420)));
    p.restore();
    text(3.12, 445, "Arbeitspunkt");
    const std::vector<std::string> werte = d.LegendeWerte();
    const double zeilen[] = {415, 385, 355, 325};
    for (std::size_t i = 0; i < werte.size() && i < 4; ++i) text(2.9, zeilen[i], QString::fromStdString(werte[i]));
    p.restore();
}
