// Rich text between the codec and QTextDocument.
#include <gtest/gtest.h>

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>

#include "support/RtfTestLauf.h"
#include "ui/RtfDokument.h"

using brn::RtfLauf;
using brn::RtfText;
using brn::test::Lauf;

TEST(RtfDokument, RoundTripThroughTheDocument)
{
    RtfText t;
    RtfLauf a = Lauf("Projekt ", "Arial", 24);
    a.bFett = true;
    RtfLauf b = Lauf("Geb\xC3\xA4ude \xE2\x82\xAC", "Courier New", 17);
    b.bKursiv = true;
    b.bUnterstrichen = true;
    b.bFarbe = true;
    b.farbe = 0xC00010;
    RtfLauf c = Lauf("ohne Format\xE2\x80\xA8zweite Zeile\tTab");
    t.absaetze = {{{a, b}}, {}, {{c}}};

    QTextDocument doc;
    brn::ui::RtfInDokument(brn::SchreibeRtf(t), doc);
    ASSERT_EQ(doc.blockCount(), 3);
    // Drawn with the metric-compatible families, written back under the names the text gave.
    const QTextCharFormat f = doc.begin().begin().fragment().charFormat();
    EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Liberation Sans"});
    EXPECT_DOUBLE_EQ(f.fontPointSize(), 12.0);
    EXPECT_EQ(doc.begin().text(), QString::fromUtf8("Projekt Geb\xC3\xA4ude \xE2\x82\xAC"));
    EXPECT_EQ(brn::ui::DokumentAlsRtf(doc), t);
    EXPECT_EQ(brn::LeseRtf(brn::ui::DokumentAlsRtfBytes(doc)), t);

    // Sizes in page units for a report: the size in half points survives.
    QTextDocument seite;
    brn::ui::RtfInDokument(t, seite, 352.78);
    EXPECT_EQ(seite.begin().begin().fragment().charFormat().property(QTextFormat::FontPixelSize).toInt(), 4233);
    EXPECT_EQ(brn::ui::DokumentAlsRtf(seite), t);
}

TEST(RtfDokument, BlockSeparatorsInsideARunStayInTheirParagraph)
{
    // Each of these would start a block of the document; inside a run they are characters.
    RtfText t;
    t.absaetze = {{{Lauf("a\rb\xE2\x80\xA9" "c\nd\xEF\xB7\x90" "e\xEF\xB7\x91" "f\r\ng", "Arial", 20), Lauf("\r")}}};
    QTextDocument doc;
    brn::ui::RtfInDokument(t, doc);
    EXPECT_EQ(doc.blockCount(), 1);
    EXPECT_EQ(brn::ui::DokumentAlsRtf(doc), t);
}

TEST(RtfDokument, AnEditedDocumentWritesWhatItShows)
{
    QTextDocument doc;
    brn::ui::RtfInDokument(std::string_view("Zeile 1\nZeile 2"), doc);  // plain text
    EXPECT_EQ(doc.blockCount(), 2);
    QTextCursor c(doc.begin());
    c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat fett;
    fett.setFontWeight(QFont::Bold);
    fett.setFontFamilies(QStringList{"DejaVu Serif"});
    c.mergeCharFormat(fett);
    const RtfText t = brn::ui::DokumentAlsRtf(doc);
    ASSERT_EQ(t.absaetze.size(), 2u);
    ASSERT_EQ(t.absaetze[0].laeufe.size(), 1u);
    EXPECT_TRUE(t.absaetze[0].laeufe[0].bFett);
    EXPECT_EQ(t.absaetze[0].laeufe[0].schrift, "DejaVu Serif");
    EXPECT_EQ(brn::RtfZuText(t), "Zeile 1\nZeile 2");
}
