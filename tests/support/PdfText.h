#pragma once
// The text of an exported PDF as a reader copies it: pdftotext with its layout.
#include <filesystem>
#include <string>

#include <QtCore/QProcess>

namespace brn::test {

// Empty when the tool does not answer.
inline std::string PdfText(const std::filesystem::path& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString(pdf.string()), "-"});
    if (!p.waitForFinished(30000)) return {};
    return p.readAllStandardOutput().toStdString();
}

}  // namespace brn::test
