/*
 * Exports the report and a project copy into a fresh temporary folder and passes them to the mail
 * program. OnEmailSenden checks for a mail program first, so nothing is written without one. Each
 * folder is entered in the list behind Ordner(), which LoescheAnlagen works through when the
 * application quits.
 */
#include "app/exchange/EmailSenden.h"

#include <stdlib.h>

#include <vector>

#include <QtCore/QCoreApplication>
#include <QtGui/QAction>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

#include "document/CBrantelDoc.h"
#include "app/exchange/MailProgramm.h"
#include "platform/Archive.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "reports/CBrnPrint.h"

namespace fs = std::filesystem;

namespace {

enum : int { IDS_PROJEKT_MITSENDEN = 10892 };

std::vector<fs::path>& Ordner()
{
    static std::vector<fs::path> ordner;
    return ordner;
}

// Ties the wait cursor to a scope, so that the early returns of OnEmailSenden restore it too.
struct WarteCursor {
    WarteCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WarteCursor() { QGuiApplication::restoreOverrideCursor(); }
    WarteCursor(const WarteCursor&) = delete;
    WarteCursor& operator=(const WarteCursor&) = delete;
};

// The project in its own file format, written without touching the document's path or state.
bool SchreibeProjektKopie(CBrantelDoc& doc, const fs::path& datei)
{
    // Serialize works on the live document, so ExportFaellig is put back to its earlier value
    // whatever the writing does to it.
    const int nExportVorher = doc.ExportFaellig;
    brn::CArchive ar(datei.string(), CBrantelDoc::DATEI_VERSION);
    doc.Serialize(ar);
    doc.ExportFaellig = nExportVorher;
    const auto& bytes = ar.Bytes();
    return brn::WriteFileAtomic(datei, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace

namespace brn::mail {

fs::path NeuerAnlagenOrdner()
{
    std::string muster;
    try {
        muster = (brn::UserFolder("mail") / "m-XXXXXX").string();
    } catch (const fs::filesystem_error&) {
        return {};
    }
    // mkdtemp replaces the X characters in place, so it needs the writable buffer, and muster
    // afterwards holds the real folder name.
    if (!::mkdtemp(muster.data())) return {};
    // Connects for the first folder only, so the test must come before the entry is added. After
    // LoescheAnlagen has emptied the list a second connection can arise; its extra call then finds
    // an empty list.
    if (Ordner().empty() && QCoreApplication::instance())
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [] { LoescheAnlagen(); });
    Ordner().emplace_back(muster);
    return muster;
}

void LoescheAnlagen()
{
    std::error_code ec;
    // With the error_code a folder that cannot be removed does not keep the others from being
    // deleted.
    for (const fs::path& o : Ordner()) fs::remove_all(o, ec);
    Ordner().clear();
}

}  // namespace brn::mail

void OnEmailSenden(CBrantelDoc& doc, const std::string& titel, QWidget* pParent)
{
    WarteCursor cursor;
    const std::string format = brn::AppIni().GetString("eMail", "Format", "PDF");
    const char* endung = doc.Mehrfachbelegung != 0 ? ".BN3" : ".BN1";
    if (brn::mail::Programm().isEmpty()) {
        brn::mail::Sende({});  // says that there is no mail program
        return;
    }
    const fs::path ordner = brn::mail::NeuerAnlagenOrdner();
    if (ordner.empty()) {
        brn::Messages().Show(brn::LoadString(61842), brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
        return;
    }
    // Only the last extension is cut: "Haus.Nord.BN1" gives "Haus.Nord" and, with format PDF, the
    // report "Haus.Nord.PDF". A title without a dot is used whole.
    const auto punkt = titel.rfind('.');
    const std::string name = punkt == std::string::npos ? titel : titel.substr(0, punkt);
    const fs::path projekt = ordner / (name + endung);
    const std::string bericht = name + "." + format;

    // Written before the question is asked; if the user declines, the copy is not attached and
    // stays in the folder until the clean-up.
    SchreibeProjektKopie(doc, projekt);
    // A failed export is not told here: the report job says what went wrong.
    brn::reports::CBrnPrint druck(pParent);
    druck.Print(7, doc, format, bericht, ordner.string());

    brn::mail::Mail mail;
    mail.anlagen.push_back(ordner / bericht);
    if (brn::Messages().Show(brn::LoadString(IDS_PROJEKT_MITSENDEN), brn::MB_YESNO, brn::MB_ICONQUESTION, brn::IDNO) ==
        brn::IDYES)
        mail.anlagen.push_back(projekt);
    mail.empfaenger = doc.Projekt.EEmail.m_cs;
    brn::mail::Sende(mail);
}

void OnUpdateEmailSenden(const CBrantelDoc& doc, QAction* pAction)
{
    if (brn::mail::Programm().isEmpty()) {
        // Repeated updates do no harm: once the action is out of the menus, the call only disables
        // it again.
        brn::mail::EntferneAusMenues(pAction);
        return;
    }
    pAction->setEnabled(doc.ErgebnisGueltig != 0);
}
