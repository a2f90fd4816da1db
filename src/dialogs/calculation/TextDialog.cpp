/*
 * Builds the widgets into a dialog the caller owns and returns the still empty text field for the
 * caller to fill. The widgets become children of that dialog and are deleted with it.
 */
#include "dialogs/calculation/TextDialog.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "ui/ControlId.h"
#include "ui/ZidUmgebung.h"

using brn::ui::SetControlId;

QPlainTextEdit* BaueTextDialog(QDialog& dlg, int nTextId, const QString& titel, int nMinHoehe, const QString& okText,
                               const QString& hilfeText, int nHilfeKontext)
{
    dlg.setWindowTitle(titel);
    auto* layout = new QVBoxLayout(&dlg);
    auto* text = new QPlainTextEdit(&dlg);
    SetControlId(text, nTextId);
    text->setReadOnly(true);
    text->setMinimumSize(440, nMinHoehe);
    layout->addWidget(text, 1);
    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(okText, &dlg);
    SetControlId(ok, brn::IDC_OK);
    ok->setDefault(true);
    auto* hilfe = new QPushButton(hilfeText, &dlg);
    SetControlId(hilfe, brn::ID_ZID_HILFE);
    // A push button in a dialog is auto-default, so with the focus on help Enter would open the
    // help; switched off, Enter stays with OK.
    hilfe->setAutoDefault(false);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(hilfe);
    knoepfe->addStretch();
    layout->addLayout(knoepfe);
    QObject::connect(ok, &QPushButton::clicked, &dlg, &QDialog::accept);
    // The context number is captured by value because the click comes after this function has
    // returned. The help hook is looked up at each click, and naming dlg as the receiver ends the
    // connection with the dialog.
    QObject::connect(hilfe, &QPushButton::clicked, &dlg, [nHilfeKontext] {
        // The application's help says itself when it cannot show the page.
        const auto& h = brn::ui::ZidUmgebung().hilfe;
        if (h)
            h(nHilfeKontext, brn::ui::HELP_CONTEXT);
        else
            brn::Messages().Show(brn::LoadString(brn::IDS_HILFE_FEHLER), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
    });
    return text;
}
