#pragma once
// Rich text between the engine's RTF codec and QTextDocument: paragraphs become blocks, runs become
// fragments with face, size, bold, italic, underline and colour.
#include <string>
#include <string_view>

#include <QtCore/QString>

#include "platform/Rtf.h"

class QTextCharFormat;
class QTextDocument;

namespace brn::ui {

// The installed family that stands in for a face the forms and remarks name: "Arial" is drawn with
// Liberation Sans, "Courier New" with Liberation Mono (metric-compatible); others stay as they are.
QString SchriftFamilie(const std::string& schrift);

// Replaces the document's content. dEinheitenProPunkt > 0 gives sizes as pixel sizes in the units
// of a page (a report lays out in micrometres); 0 gives point sizes for the screen.
void RtfInDokument(const RtfText& text, QTextDocument& doc, double dEinheitenProPunkt = 0.0);
void RtfInDokument(std::string_view rtfOderText, QTextDocument& doc, double dEinheitenProPunkt = 0.0);

// The document's text and formats; a face put in by RtfInDokument comes back by its own name.
RtfText DokumentAlsRtf(const QTextDocument& doc);
std::string DokumentAlsRtfBytes(const QTextDocument& doc);

// The face of a character format by the name the text gives it ("Arial" drawn with its stand-in),
// for editors that change the face of a selection; empty when the format names none.
void SetzeSchrift(QTextCharFormat& f, const std::string& schrift);
std::string SchriftName(const QTextCharFormat& f);

}  // namespace brn::ui
