#pragma once
// Mails handed to the user's mail program through "xdg-email": subject, text, attachments and one
// recipient, always as an argument list. The mail program shows the mail; the user sends it there.
// There is no read receipt and no modal mail window: xdg-email returns once the mail program has it.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <QtCore/QString>
#include <QtCore/QStringList>

class QAction;

namespace brn::mail {

struct Mail {
    std::string betreff;
    std::string text;
    std::string empfaenger;  // one plain address; anything else opens the mail without recipient
    std::vector<std::filesystem::path> anlagen;
};

// One plain address "local@domain": no blanks or control characters, none of ? & , ; % < > " ' ( )
// [ ] \ : and no leading '-', so it cannot add recipients, headers or options.
bool IstEinfacheAdresse(std::string_view adresse);

// The program's arguments for the mail, the recipient last as "mailto:" when it is a plain address.
QStringList Argumente(const Mail& mail);

// The mail program on the search path, looked up on the first use of a run; empty when missing.
const QString& Programm();
// Forgets the answer (tests change the search path).
void VergissProgramm();

// Hands the mail over. Without the program message 61840; a program that fails message 61842.
// True when the mail program took the mail.
bool Sende(const Mail& mail);

// Takes the command out of the menus that hold it, with one separator that would otherwise stand
// beside another (or at an end); elsewhere (tool bars) it is only disabled.
void EntferneAusMenues(QAction* pAction);

}  // namespace brn::mail
