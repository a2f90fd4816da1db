#include "app/CFunkView.h"

#include <string>

#include <QtCore/QFile>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QSplitter>

#include "document/CBrantelDoc.h"

CFunkView::CFunkView(CBrantelDoc& doc, QWidget* parent) : QTextBrowser(parent), m_doc(doc)
{
    setOpenLinks(false);
    setMouseTracking(true);
    setMinimumWidth(10);
    // Captions break between words only; a narrow pane scrolls instead of splitting a word.
    setWordWrapMode(QTextOption::WordWrap);
    m_skelett = Skelett();
    OnUpdate();
}

QString CFunkView::Skelett()
{
    QFile datei(":/html/536.html");
    if (!datei.open(QIODevice::ReadOnly)) return QStringLiteral("<html><body><div></div></body></html>");
    return QString::fromUtf8(datei.readAll());
}

QString CFunkView::SeiteMitErgebnis(const QString& seite, const QString& ergebnis)
{
    const qsizetype nKoerper = seite.indexOf("<body", 0, Qt::CaseInsensitive);
    const qsizetype nAb = nKoerper < 0 ? 0 : nKoerper;
    qsizetype nSchnitt = seite.indexOf("<table", nAb, Qt::CaseInsensitive);
    if (nSchnitt < 0) nSchnitt = seite.indexOf("</div>", nAb, Qt::CaseInsensitive);
    if (nSchnitt < 0) return seite;
    // The rest after the block (end of body and page) stays.
    const qsizetype nEnde = seite.lastIndexOf("</div>", -1, Qt::CaseInsensitive);
    const QString rest = nEnde >= nSchnitt ? seite.mid(nEnde + 6) : QString();
    return seite.left(nSchnitt) + ergebnis + "</div>" + rest;
}

void CFunkView::OnUpdate()
{
    std::string html;
    m_doc.SKopf.WriteErgebnisHtml(html);
    // Always from the skeleton: a result without a table would otherwise pile up before the cut.
    m_seite = SeiteMitErgebnis(m_skelett, QString::fromUtf8(html));
    setHtml(m_seite);
}

void CFunkView::mouseMoveEvent(QMouseEvent* event)
{
    // Moving over the pane after a click into it hands the focus back to the schematic.
    if (hasFocus() || viewport()->hasFocus()) {
        if (auto* splitter = qobject_cast<QSplitter*>(parentWidget()); splitter && splitter->count() > 1) {
            splitter->widget(1)->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QTextBrowser::mouseMoveEvent(event);
}
