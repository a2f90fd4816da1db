/*
 * Asks for the short code under which a remark is to be stored and checks whether BEMERKUN already
 * has it. If the code is taken, the user decides whether that record may be overwritten. The
 * answer goes to the caller as m_strMatchCode and m_lErsetzen, where 0 stands for a new record;
 * nothing is written to the table here.
 */
#include "dialogs/masterdata/CDlgMatchCode.h"

#include <algorithm>

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CBemerkungTab.h"
#include "database/CDatenbank.h"
#include "dialogs/masterdata/StammdatenHilfen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using namespace brn::dlg;

namespace {

constexpr int IDS_UEBERSCHREIBEN = 10915;

// The edit's lower-case style: letters arrive in lower case, typed or pasted.
class CKleinschrift : public QLineEdit {
public:
    explicit CKleinschrift(QWidget* pParent) : QLineEdit(pParent)
    {
        // textEdited reports only the user's changes, so the setText below does not call this
        // again. It does move the cursor to the end, hence the saved position: "aBc" with the
        // cursor at 2 becomes "abc" with the cursor still at 2. The minimum covers texts whose
        // length changes in lower case.
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            const QString klein = text.toLower();
            if (klein == text) return;
            const int nPos = cursorPosition();
            setText(klein);
            setCursorPosition(std::min(nPos, static_cast<int>(klein.size())));
        });
    }
};

// Lets a stored code padded with blanks match the typed one. A field of blanks alone gives an
// empty string.
std::string OhneRandLeer(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

CDlgMatchCode::CDlgMatchCode(QWidget* pParent) : QDialog(pParent)
{
    brn::ui::SetEigenerDialog(this);
    setWindowTitle(QStringLiteral("Matchcode"));
    auto* haupt = new QVBoxLayout(this);
    auto* erklaerung = new QLabel(QString::fromUtf8(
        "Geben Sie hier bitte einen Matchcode ein. Dieser Matchcode erleichtert es Ihnen anschließend den "
        "Bemerkungstext leichter zu finden."), this);
    erklaerung->setWordWrap(true);
    haupt->addWidget(erklaerung);
    auto* zeile = new QHBoxLayout;
    m_pEdit = new CKleinschrift(this);
    brn::ui::SetControlId(m_pEdit, IDC_MATCHCODE);
    m_pEdit->setMaxLength(20);
    m_pEdit->setMinimumWidth(200);
    zeile->addWidget(m_pEdit, 1);
    QPushButton* weiter = Knopf(this, brn::IDC_OK, "&Weiter");
    weiter->setDefault(true);
    zeile->addWidget(weiter);
    haupt->addLayout(zeile);
    connect(weiter, &QPushButton::clicked, this, &CDlgMatchCode::OnOK);
    setMinimumWidth(380);
}

void CDlgMatchCode::OnOK()
{
    m_strMatchCode = S(m_pEdit->text().left(20));
    // Reset on each press, so no record number from an earlier run stays behind when the code is
    // now a new one.
    m_lErsetzen = 0;
    CBemerkungTab* t = Datenbank().m_pBEMERKUN.get();
    brn::CXBaseTable* d = t ? t->GetData() : nullptr;
    if (d) {
        for (long n = 1; n <= d->RecCount(); ++n) {
            // The comparison is exact, including case, and unreadable records are passed over. The
            // search moves the table's current record, so the caller should go by m_lErsetzen and
            // not by the table's position.
            if (d->Go(n) != 0 || OhneRandLeer(t->m_MATCH.Text()) != m_strMatchCode) continue;
            if (brn::Messages().Show(brn::LoadString(IDS_UEBERSCHREIBEN), brn::MB_YESNO, brn::MB_ICONQUESTION,
                                     brn::IDNO) != brn::IDYES) {
                // Anything but yes keeps the dialog open for another code, with m_lErsetzen still
                // 0.
                m_pEdit->setFocus();
                return;
            }
            m_lErsetzen = n;
            // The first record with the code is the one replaced; later ones are not looked at.
            break;
        }
    }
    done(brn::IDOK);
}

void CDlgMatchCode::reject() { done(brn::IDCANCEL); }
