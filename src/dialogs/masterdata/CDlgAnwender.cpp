/*
 * Edits one set of user data in ten text fields, each tied by its control id to one string member.
 * SetDaten fills the members before the dialog is shown, OnInitDialog puts them into the fields,
 * and Daten hands them back as a struct. OnWeiter reads the fields, writes the data file and
 * closes with IDOK once the write has succeeded. Beside that path, the form can be stored as a new
 * record of the user table or be filled from a record picked in CDlgMandanten. The members lag
 * behind what is typed until ExchangeWerte(true) runs.
 */
#include "dialogs/masterdata/CDlgAnwender.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/AnwenderDaten.h"
#include "database/CAnwenderTab.h"
#include "database/CDatenbank.h"
#include "dialogs/masterdata/CDlgMandanten.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using namespace brn::dlg;
using brn::ui::SetControlId;

namespace {

constexpr int IDH_ANWENDER = 23;
constexpr int IDS_ANWENDER_GESPEICHERT = 10887;
constexpr int IDS_ANWENDER_FEHLER = 10888;
constexpr int IDS_ANWENDER_DATEI_FEHLER = 39521;

}  // namespace

CDlgAnwender::CDlgAnwender(QWidget* pParent) : CISCDialog(IDD, pParent, nullptr, PROMPT_FENSTER)
{
    m_nHilfeId = IDH_ANWENDER;
    setWindowTitle(QStringLiteral("Anwenderdaten"));
    auto* haupt = new QVBoxLayout(this);
    auto* hinweis = new QLabel(QString::fromUtf8(
        "Bitte beachten Sie, dass Name 1 im Briefsichtfenster erscheint. Hierbei ist die Gesamtlänge aus Name 1, "
        "Straße und Ort maßgebend."), this);
    SetControlId(hinweis, IDC_HINWEIS);
    hinweis->setWordWrap(true);
    // A wrapped text gives the window no minimum height of its own (the fields would be squeezed):
    // its height at the fields' width is its least.
    hinweis->setMinimumHeight(hinweis->heightForWidth(320));
    haupt->addWidget(hinweis);
    auto* g = new QGridLayout;
    // The ids must match the list in DatenAustausch, which finds the fields by id. The order here
    // gives the grid rows and, since Qt follows the order of creation, the tab order.
    const std::pair<int, const char*> felder[] = {
        {IDC_NAME1, "Name &1 :"}, {IDC_NAME2, "Name &2 :"}, {IDC_NAME3, "Name &3 :"}, {IDC_STRASSE, "&Straße :"},
        {IDC_PLZORT, "&PLZ Ort :"}, {IDC_TEL, "&Tel.:"}, {IDC_FAX, "&FAX :"}, {IDC_HANDY, "&Handy :"},
        {IDC_EMAIL, "&eMail :"}, {IDC_WWW, "&Internet :"}};
    int r = 0;
    for (auto [nId, text] : felder) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        // The same 320 pixels as in the hint's heightForWidth above; change both together, or the
        // hint's least height no longer fits the width.
        e->setMinimumWidth(320);
        auto* l = new QLabel(QString::fromUtf8(text), this);
        // The buddy turns the letter after "&" into a shortcut to the field: Alt+S goes to the
        // street.
        l->setBuddy(e);
        g->addWidget(l, r, 0);
        g->addWidget(e, r++, 1);
    }
    auto* knoepfeRechts = new QVBoxLayout;
    QPushButton* hinzu = Knopf(this, IDC_HINZUFUEGEN, "Anwender hinzufügen");
    QPushButton* uebersicht = Knopf(this, IDC_UEBERSICHT, "Anwender Übersicht...");
    knoepfeRechts->addWidget(hinzu);
    knoepfeRechts->addWidget(uebersicht);
    knoepfeRechts->addStretch(1);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(g, 1);
    mitte->addLayout(knoepfeRechts);
    haupt->addLayout(mitte);
    haupt->addWidget(new QLabel(
        QString::fromUtf8("(Die Daten werden nur übernommen, wenn die Maske mit \"WEITER\" verlassen wird !)"), this));
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    QPushButton* weiter = Knopf(this, brn::IDC_OK, "&Weiter");
    QPushButton* abbruch = Knopf(this, brn::IDC_ABBRECHEN, "Abbruch");
    knoepfe->addWidget(weiter);
    knoepfe->addWidget(abbruch);
    haupt->addLayout(knoepfe);

    connect(weiter, &QPushButton::clicked, this, &CDlgAnwender::accept);
    connect(abbruch, &QPushButton::clicked, this, &CDlgAnwender::reject);
    connect(hinzu, &QPushButton::clicked, this, &CDlgAnwender::OnHinzufuegen);
    connect(uebersicht, &QPushButton::clicked, this, &CDlgAnwender::OnUebersicht);
}

// Sets the members and leaves the fields alone. On a dialog already shown, an ExchangeWerte(false)
// must follow before the user sees the new values.
void CDlgAnwender::SetDaten(const CAnwenderDaten& d)
{
    m_strName1 = d.strName1;
    m_strName2 = d.strName2;
    m_strName3 = d.strName3;
    m_strStrasse = d.strStrasse;
    m_strPLZOrt = d.strPLZOrt;
    m_strTel = d.strTel;
    m_strFax = d.strFax;
    m_strHandy = d.strHandy;
    m_strEMail = d.strEMail;
    m_strWWW = d.strWWW;
}

// The struct is filled by position, so this order must follow the order of its members. The values
// are those of the last exchange, not what stands in the fields now.
CAnwenderDaten CDlgAnwender::Daten() const
{
    return {m_strName1, m_strName2, m_strName3, m_strStrasse, m_strPLZOrt,
            m_strTel,   m_strFax,   m_strHandy, m_strEMail,   m_strWWW};
}

void CDlgAnwender::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    ExchangeWerte(false);
    // Name 1 can be edited while the entry is 0, which is also the default for a missing one; with
    // 1, for example, it is greyed. A greyed field still takes part in the exchange, so its text
    // is saved too.
    if (QWidget* name1 = GetDlgItem(IDC_NAME1)) name1->setEnabled(brn::AppIni().GetInt("Global", "Anwender", 0) == 0);
}

// Moves the values between fields and members: true reads the fields, false shows the members. It
// checks no content, so empty fields are accepted and the result is true in either direction.
bool CDlgAnwender::DatenAustausch(bool bSpeichern)
{
    const std::pair<int, std::string*> felder[] = {
        {IDC_NAME1, &m_strName1}, {IDC_NAME2, &m_strName2}, {IDC_NAME3, &m_strName3}, {IDC_STRASSE, &m_strStrasse},
        {IDC_PLZORT, &m_strPLZOrt}, {IDC_TEL, &m_strTel}, {IDC_FAX, &m_strFax}, {IDC_HANDY, &m_strHandy},
        {IDC_EMAIL, &m_strEMail}, {IDC_WWW, &m_strWWW}};
    for (auto [nId, text] : felder) {
        auto* e = qobject_cast<QLineEdit*>(GetDlgItem(nId));
        // Without its field a member keeps its value instead of being emptied.
        if (!e) continue;
        if (bSpeichern)
            *text = S(e->text());
        else
            e->setText(Q(*text));
    }
    return true;
}

void CDlgAnwender::OnWeiter()
{
    // Must come before Daten(), which builds its struct from the members.
    ExchangeWerte(true);
    const std::filesystem::path datei = m_pfadDatei.empty() ? AnwenderDatei() : m_pfadDatei;
    if (!SchreibeAnwenderDatei(datei, Daten())) {
        // Leaving with OK would make the user believe the data were kept.
        brn::Messages().Show(brn::FormatString(IDS_ANWENDER_DATEI_FEHLER, datei.string().c_str()), brn::MB_OK,
                             brn::MB_ICONWARNING, brn::IDOK);
        return;
    }
    done(brn::IDOK);
}

// Adds the shown data as a further record on each call; it does not look for an equal one already
// there. The dialog stays open and the data file is not touched.
void CDlgAnwender::OnHinzufuegen()
{
    ExchangeWerte(true);
    CAnwenderTab* t = Datenbank().m_pBRNANWENDER.get();
    // The order of the tests matters: the table may be missing, and the append must succeed before
    // the setters below run, as they fill the current record, which is then the new one.
    if (!t || !t->GetData() || t->GetData()->AppendBlank() != 0) {
        // Without a word the user would take the data for stored.
        Meldung(IDS_ANWENDER_FEHLER, brn::MB_ICONWARNING);
        return;
    }
    t->m_NAME1.SetStr(m_strName1);
    t->m_NAME2.SetStr(m_strName2);
    t->m_NAME3.SetStr(m_strName3);
    t->m_STRASSE.SetStr(m_strStrasse);
    t->m_PLZORT.SetStr(m_strPLZOrt);
    t->m_TEL.SetStr(m_strTel);
    t->m_FAX.SetStr(m_strFax);
    t->m_HANDY.SetStr(m_strHandy);
    t->m_EMAIL.SetStr(m_strEMail);
    t->m_WWW.SetStr(m_strWWW);
    // Success is reported only after the flush, since the append alone does not show that the
    // field values were written.
    if (t->GetData()->Flush() != 0)
        Meldung(IDS_ANWENDER_FEHLER, brn::MB_ICONWARNING);
    else
        Meldung(IDS_ANWENDER_GESPEICHERT, brn::MB_ICONNONE);
}

void CDlgAnwender::OnUebersicht()
{
    CDlgMandanten dlg(this);
    // On a cancelled list the form keeps what was typed.
    if (dlg.exec() != brn::IDOK) return;
    CAnwenderTab* t = Datenbank().m_pBRNANWENDER.get();
    // The setup for reading: Go makes the chosen record current, and the getters below read from
    // it. If it fails, members and fields stay as they are.
    if (!t || !t->GetData() || t->GetData()->Go(dlg.m_lSatzNr) != 0) return;
    m_strName1 = t->m_NAME1.GetStr();
    m_strName2 = t->m_NAME2.GetStr();
    m_strName3 = t->m_NAME3.GetStr();  // empty when an older table lacks the field
    m_strStrasse = t->m_STRASSE.GetStr();
    m_strPLZOrt = t->m_PLZORT.GetStr();
    m_strTel = t->m_TEL.GetStr();
    m_strFax = t->m_FAX.GetStr();
    m_strHandy = t->m_HANDY.GetStr();
    m_strEMail = t->m_EMAIL.GetStr();
    m_strWWW = t->m_WWW.GetStr();
    // Replaces what was typed with the record's values. They reach the data file only through
    // OnWeiter.
    ExchangeWerte(false);
}

// Closes without reading the fields or writing the file. A record added by OnHinzufuegen stays in
// the table.
void CDlgAnwender::reject() { done(brn::IDCANCEL); }
