/*
 * Carries rich text into a QTextDocument and back. On the way in, Format turns a run's attributes
 * into a character format and a cursor inserts the text block by block; on the way out, Lauf
 * rebuilds a run from each fragment and neighbours of equal format are joined. User properties on
 * the formats hold what the document itself would lose, so the two directions must agree on them.
 */
#include "ui/RtfDokument.h"

#include <cmath>

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

namespace brn::ui {
namespace {

// The face as the text named it, and its size in half points (kept for pixel-sized reports).
constexpr int kEigSchrift = QTextFormat::UserProperty + 1;
constexpr int kEigHalbpunkte = QTextFormat::UserProperty + 2;
// A character the document would take for the end of a block (line feed, carriage return,
// paragraph separator, frame marks) stands in the block as a line break with this property
// holding the character, so the text comes back as it went in.
constexpr int kEigZeichen = QTextFormat::UserProperty + 3;

bool TrenntBloecke(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

QTextCharFormat Format(const RtfLauf& l, double dEinheitenProPunkt)
{
    QTextCharFormat f;
    if (!l.schrift.empty()) {
        f.setFontFamilies(QStringList{SchriftFamilie(l.schrift)});
        f.setProperty(kEigSchrift, QString::fromStdString(l.schrift));
    }
    if (l.nHalbpunkte > 0) {
        f.setProperty(kEigHalbpunkte, l.nHalbpunkte);
        // Half points are halved first: 24 at 352.8 units per point give 12 · 352.8, rounded to
        // 4234 pixels. The lower bound of 1 keeps a tiny scale from rounding the size to zero.
        if (dEinheitenProPunkt > 0.0)
            f.setProperty(QTextFormat::FontPixelSize, std::max(1, int(std::lround(l.nHalbpunkte / 2.0 * dEinheitenProPunkt))));
        else
            f.setFontPointSize(l.nHalbpunkte / 2.0);
    }
    if (l.bFett) f.setFontWeight(QFont::Bold);
    if (l.bKursiv) f.setFontItalic(true);
    if (l.bUnterstrichen) f.setFontUnderline(true);
    // The top byte is alpha, set to opaque here and masked off again in Lauf.
    if (l.bFarbe) f.setForeground(QColor(QRgb(0xFF000000u | l.farbe)));
    return f;
}

RtfLauf Lauf(const QTextFragment& frag)
{
    const QTextCharFormat f = frag.charFormat();
    RtfLauf l;
    QString text = frag.text();
    // One character can stand for the whole fragment, because differing property values split
    // fragments: "\r\n" comes back from two, "\n\n" from one. A line separator without the
    // property stays as it is.
    if (f.hasProperty(kEigZeichen)) text.replace(QChar::LineSeparator, QChar(f.intProperty(kEigZeichen)));
    l.text = text.toStdString();
    const QStringList familien = f.fontFamilies().toStringList();
    if (!familien.isEmpty()) {
        const std::string eigen = f.property(kEigSchrift).toString().toStdString();
        // The stored name counts only while it still maps to the family in use. "Arial" over
        // Liberation Sans comes back as "Arial"; if the family was changed without the property,
        // the new family wins.
        l.schrift = !eigen.empty() && SchriftFamilie(eigen) == familien.front() ? eigen : familien.front().toStdString();
    }
    // A point size goes before the stored half points, so a size changed in an editor is the one
    // written: 10.5 points give 21. Pixel-sized text has no point size and falls back on the
    // stored value.
    if (f.hasProperty(QTextFormat::FontPointSize) && f.fontPointSize() > 0)
        l.nHalbpunkte = int(std::lround(f.fontPointSize() * 2));
    else if (f.hasProperty(kEigHalbpunkte))
        l.nHalbpunkte = f.property(kEigHalbpunkte).toInt();
    l.bFett = f.fontWeight() >= QFont::Bold;
    l.bKursiv = f.fontItalic();
    l.bUnterstrichen = f.fontUnderline();
    if (f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush) {
        l.bFarbe = true;
        l.farbe = f.foreground().color().rgb() & 0xFFFFFFu;
    }
    return l;
}

}  // namespace

QString SchriftFamilie(const std::string& schrift)
{
    if (schrift == "Arial") return QStringLiteral("Liberation Sans");
    if (schrift == "Courier New") return QStringLiteral("Liberation Mono");
    return QString::fromStdString(schrift);
}

void RtfInDokument(const RtfText& text, QTextDocument& doc, double dEinheitenProPunkt)
{
    doc.clear();
    QTextCursor c(&doc);
    for (std::size_t a = 0; a < text.absaetze.size(); ++a) {
        // A cleared document already has one empty block, which takes the first paragraph. The
        // empty formats keep the previous paragraph's from carrying over.
        if (a > 0) c.insertBlock(QTextBlockFormat(), QTextCharFormat());
        for (const RtfLauf& l : text.absaetze[a].laeufe) {
            // A tab or line break stays one character of the block; a block separator inside a run
            // becomes a line break that remembers it.
            const QString s = QString::fromStdString(l.text);
            const QTextCharFormat f = Format(l, dEinheitenProPunkt);
            // Marks the first character not yet inserted: "ab\ncd" goes in as "ab", a line
            // separator remembering 10, and "cd".
            qsizetype start = 0;
            for (qsizetype i = 0; i < s.size(); ++i) {
                if (!TrenntBloecke(s[i])) continue;
                if (i > start) c.insertText(s.mid(start, i - start), f);
                QTextCharFormat zeichen = f;
                zeichen.setProperty(kEigZeichen, int(s[i].unicode()));
                c.insertText(QString(QChar::LineSeparator), zeichen);
                start = i + 1;
            }
            if (start < s.size()) c.insertText(s.mid(start), f);
        }
    }
}

void RtfInDokument(std::string_view rtfOderText, QTextDocument& doc, double dEinheitenProPunkt)
{
    RtfInDokument(LeseRtf(rtfOderText), doc, dEinheitenProPunkt);
}

RtfText DokumentAlsRtf(const QTextDocument& doc)
{
    RtfText t;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        RtfAbsatz a;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!frag.isValid() || frag.text().isEmpty()) continue;
            RtfLauf l = Lauf(frag);
            // Joins again what the insertion split at a block separator, as long as the formats
            // compare equal.
            if (!a.laeufe.empty() && a.laeufe.back().GleichesFormat(l)) a.laeufe.back().text += l.text;
            else a.laeufe.push_back(std::move(l));
        }
        // A block without fragments still gives a paragraph, so blank lines survive.
        t.absaetze.push_back(std::move(a));
    }
    return t;
}

std::string DokumentAlsRtfBytes(const QTextDocument& doc) { return SchreibeRtf(DokumentAlsRtf(doc)); }

void SetzeSchrift(QTextCharFormat& f, const std::string& schrift)
{
    f.setFontFamilies(QStringList{SchriftFamilie(schrift)});
    f.setProperty(kEigSchrift, QString::fromStdString(schrift));
}

std::string SchriftName(const QTextCharFormat& f)
{
    const QStringList familien = f.fontFamilies().toStringList();
    if (familien.isEmpty()) return {};
    const std::string eigen = f.property(kEigSchrift).toString().toStdString();
    return !eigen.empty() && SchriftFamilie(eigen) == familien.front() ? eigen : familien.front().toStdString();
}

}  // namespace brn::ui
