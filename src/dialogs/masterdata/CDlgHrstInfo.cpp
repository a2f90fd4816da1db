/*
 * Shows a manufacturer's address block as selectable text and its remark in an editor, and writes
 * the remark back on OK. The caller sets the record number, and a table if it wants one, before
 * the window is first shown, because the first showEvent runs OnInitDialog, which goes to that
 * record and fills both parts. Accepting goes to the record again, stores the remark and flushes
 * the table. The window closes with OK only after the flush has succeeded.
 */
#include "dialogs/masterdata/CDlgHrstInfo.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/ControlId.h"

namespace {

constexpr int IDS_TEL = 10714;  // "Tel."
constexpr int IDS_FAX = 10715;  // "Fax"
constexpr const char* kZeile = "\n\r";

// Strips blanks at both ends, but no tabs or line ends. A text of blanks alone returns early,
// since substr would throw on a start of npos.
std::string Getrimmt(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

CDlgHrstInfo::CDlgHrstInfo(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Info über Hersteller"));
    auto* l = new QVBoxLayout(this);
    m_pAdresse = new QLabel(this);
    m_pAdresse->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_pAdresse->setMinimumWidth(320);
    brn::ui::SetControlId(m_pAdresse, IDC_ADRESSE);
    l->addWidget(m_pAdresse);
    auto* gruppe = new QGroupBox("Bemerkung", this);
    auto* gl = new QVBoxLayout(gruppe);
    m_pBemerkung = new QPlainTextEdit(gruppe);
    m_pBemerkung->setTabChangesFocus(true);
    brn::ui::SetControlId(m_pBemerkung, IDC_BEMERKUNG);
    gl->addWidget(m_pBemerkung);
    l->addWidget(gruppe, 1);
    auto* knoepfe = new QDialogButtonBox(this);
    auto* ok = knoepfe->addButton("OK", QDialogButtonBox::AcceptRole);
    brn::ui::SetControlId(ok, 1);
    ok->setDefault(true);
    auto* abbruch = knoepfe->addButton("Abbrechen", QDialogButtonBox::RejectRole);
    brn::ui::SetControlId(abbruch, 2);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CDlgHrstInfo::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CDlgHrstInfo::reject);
    l->addWidget(knoepfe);
    resize(380, 300);
}

// A table set by the caller takes precedence over the program's. If that one is closed the result
// is null, with no fallback to the other.
CHerstellerTab* CDlgHrstInfo::Tabelle() const
{
    CHerstellerTab* t = m_pTabelle ? m_pTabelle : Datenbank().m_pHERSTELL.get();
    return t && t->IsOpen() ? t : nullptr;
}

// Reads whatever record the table stands on, so the caller must have moved there first. Street,
// phone, fax, e-mail and web lines drop out when their field is empty, while the line with
// postcode and town is written in any case.
std::string CDlgHrstInfo::Adresse(const CHerstellerTab& t)
{
    const std::string name = t.m_NAME.GetStr();
    // HERSTELLER stands in as the first line when the record has no NAME.
    std::string a = name.empty() ? t.m_HERSTELLER.GetStr() : name;
    if (const std::string s = t.m_STRASSE.GetStr(); !s.empty()) a += kZeile + s;
    // The number field's text carries its decimals; an empty field stays empty.
    const std::string plz = Getrimmt(t.m_PLZ.Text()).empty() ? std::string() : brn::Format("%ld", t.m_PLZ.GetLong());
    a += kZeile + plz + " " + t.m_ORT.GetStr();
    if (const std::string s = t.m_TEL.GetStr(); !s.empty()) a += kZeile + brn::LoadString(IDS_TEL) + " " + s;
    if (const std::string s = t.m_FAX.GetStr(); !s.empty()) a += kZeile + brn::LoadString(IDS_FAX) + " " + s;
    if (const std::string s = t.m_EMAIL.GetStr(); !s.empty()) a += "\n\rEmail " + s;
    if (const std::string s = t.m_WWW.GetStr(); !s.empty()) a += kZeile + s;
    return a;
}

void CDlgHrstInfo::OnInitDialog()
{
    CHerstellerTab* t = Tabelle();
    // When the record cannot be reached, both strings keep what they held before, empty by
    // default, and the window opens all the same.
    if (t && t->GetData()->Go(m_nSatz) == brn::XB_OK) {
        m_strAdresse = Adresse(*t);
        m_strBemerkung = t->m_INFO.GetText();
    }
    // The block's line ends are "\n\r"; the label breaks at the "\n".
    m_pAdresse->setText(QString::fromStdString(m_strAdresse).remove(QChar('\r')));
    m_pBemerkung->setPlainText(QString::fromStdString(m_strBemerkung));
}

void CDlgHrstInfo::showEvent(QShowEvent* e)
{
    // The flag limits the filling to the first show. Hiding the window and showing it again would
    // otherwise replace the typed remark with the stored one.
    if (!m_bInitialisiert) {
        m_bInitialisiert = true;
        OnInitDialog();
    }
    QDialog::showEvent(e);
}

void CDlgHrstInfo::accept()
{
    constexpr int IDS_HERSTELLER_FEHLT = 39525;
    m_strBemerkung = m_pBemerkung->toPlainText().toStdString();
    CHerstellerTab* t = Tabelle();
    // The remark stays in the window whenever it cannot be stored, so nothing typed is lost.
    if (!t || t->GetData()->Go(m_nSatz) != brn::XB_OK) {
        // Tabelle() also returns null for a table that is present but closed, so the choice is
        // repeated here without the open check, to name the file in the message. Without table
        // data the path comes from the table's name.
        const CHerstellerTab* tab = m_pTabelle ? m_pTabelle : Datenbank().m_pHERSTELL.get();
        const std::string datei = tab && tab->GetData() ? tab->GetData()->DbfPath().string()
                                                        : CDatenbank::TabellenDatei(CHerstellerTab::kName).string();
        brn::Messages().Show(brn::FormatString(IDS_HERSTELLER_FEHLT, datei.c_str()), brn::MB_OK, brn::MB_ICONERROR,
                             brn::IDOK);
        return;
    }
    // The Go above has put the table back on this record, which matters because other code may
    // have moved it since the window was filled.
    t->m_INFO.SetText(m_strBemerkung);
    // A failed write is reported and leaves the window open, so OK can be tried again.
    if (t->GetData()->Flush() != 0) {
        brn::dlg::MeldeSchreibfehler(*t->GetData(), "Die Bemerkung");
        return;
    }
    QDialog::accept();
}

// A focused child that dies with the dialog would tell a page above it of the focus change while
// the dialog's children are half gone: the focus goes first.
CDlgHrstInfo::~CDlgHrstInfo()
{
    if (QWidget* f = focusWidget()) f->clearFocus();
}
