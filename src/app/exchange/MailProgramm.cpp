/*
 * Starts the external mail command with a mail's contents as arguments and reports failures to the
 * user. Sende asks Programm for the cached path, builds the list with Argumente and waits a
 * limited time; a slower process is watched by a signal handler that outlives the call.
 * EntferneAusMenues serves the case that no mail program exists.
 */
#include "app/exchange/MailProgramm.h"

#include <optional>

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>

#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace brn::mail {

namespace {

enum : int { IDS_KEIN_MAILSYSTEM = 61840, IDS_SENDEN_FEHLER = 61842 };

// A mail program that has not ended by then keeps running on its own; its failure is still told.
constexpr int kWarteMs = 20000;

// The optional tells "not yet looked up" from "looked up and missing", which is an empty string,
// so a failed search is not repeated either.
std::optional<QString>& Gefunden()
{
    static std::optional<QString> pfad;
    return pfad;
}

void Meldung(int nString) { Messages().Show(LoadString(nString), MB_OK, MB_ICONERROR, IDOK); }

}  // namespace

bool IstEinfacheAdresse(std::string_view a)
{
    if (a.empty() || a.front() == '-') return false;
    const auto at = a.find('@');
    // Refuses a missing, leading, trailing or second '@'.
    if (at == 0 || at == std::string_view::npos || at + 1 == a.size() || a.find('@', at + 1) != std::string_view::npos)
        return false;
    for (const char c : a) {
        // Compared as unsigned, so UTF-8 bytes above 0x7F pass; as signed values they would count
        // as below 0x20.
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7F) return false;
        if (std::string_view("?&,;%<>\"'()[]\\:").find(c) != std::string_view::npos) return false;
    }
    return true;
}

QStringList Argumente(const Mail& mail)
{
    QStringList a{"--utf8"};
    if (!mail.betreff.empty()) a << "--subject" << QString::fromStdString(mail.betreff);
    if (!mail.text.empty()) a << "--body" << QString::fromStdString(mail.text);
    for (const auto& datei : mail.anlagen) a << "--attach" << QString::fromStdString(datei.string());
    // Trimmed before the test, so blanks around an address do not cost the recipient; blanks
    // inside it still do.
    const QString an = QString::fromStdString(mail.empfaenger).trimmed();
    if (IstEinfacheAdresse(an.toStdString())) a << "mailto:" + an;
    return a;
}

const QString& Programm()
{
    auto& p = Gefunden();
    if (!p) p = QStandardPaths::findExecutable("xdg-email");
    return *p;
}

void VergissProgramm() { Gefunden().reset(); }

bool Sende(const Mail& mail)
{
    const QString programm = Programm();
    if (programm.isEmpty()) {
        Meldung(IDS_KEIN_MAILSYSTEM);
        return false;
    }
    // On the heap because the process may outlive this call; every path that sees its end deletes
    // it.
    auto* p = new QProcess(QCoreApplication::instance());
    // Output goes to this program's own channels, so no pipe has to be read.
    p->setProcessChannelMode(QProcess::ForwardedChannels);
    p->start(programm, Argumente(mail));
    if (!p->waitForStarted()) {
        delete p;
        Meldung(IDS_SENDEN_FEHLER);
        return false;
    }
    if (p->waitForFinished(kWarteMs)) {
        const bool bOk = p->exitStatus() == QProcess::NormalExit && p->exitCode() == 0;
        delete p;
        if (!bOk) Meldung(IDS_SENDEN_FEHLER);
        return bOk;
    }
    // True is returned before the result is known, so this handler reports a late failure.
    // deleteLater is needed because p is still sending the signal.
    QObject::connect(p, &QProcess::finished, p, [p](int nCode, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || nCode != 0) Meldung(IDS_SENDEN_FEHLER);
        p->deleteLater();
    });
    return true;
}

void EntferneAusMenues(QAction* pAction)
{
    pAction->setEnabled(false);
    for (QObject* o : pAction->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(o);
        if (!menu) continue;
        // The neighbours are taken before the removal, while the action's index still exists.
        const QList<QAction*> liste = menu->actions();
        const qsizetype i = liste.indexOf(pAction);
        QAction* vor = i > 0 ? liste[i - 1] : nullptr;
        QAction* nach = i + 1 < liste.size() ? liste[i + 1] : nullptr;
        menu->removeAction(pAction);
        const bool bVorFrei = !vor || vor->isSeparator();
        const bool bNachFrei = !nach || nach->isSeparator();
        // A separator goes only if both sides are a separator or a menu end. Between two
        // separators the front one is removed; at the start of the menu it is the one behind. With
        // a command on either side, both stay.
        if (!bVorFrei || !bNachFrei) continue;
        if (vor)
            menu->removeAction(vor);
        else if (nach)
            menu->removeAction(nach);
    }
}

}  // namespace brn::mail
