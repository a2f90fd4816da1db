#include "dialogs/masterdata/CDlgWrzDbInfo.h"

#include <filesystem>

#include <QtGui/QCloseEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "ui/ControlId.h"
#include "ui/RtfDokument.h"
#include "ui/ShotRegistry.h"

namespace {
// The notice is a few pages of text; anything larger is not it.
constexpr std::size_t kMaxBytes = 4u << 20;
// In place of a notice file that is missing or empty.
constexpr const char* kErsatzText =
    "Hinweis zur Wärmeerzeugerdatenbank\n\n"
    "Der Hinweistext der Datenbank (%1) fehlt im Programmordner.\n\n"
    "Die Angaben der Wärmeerzeugerdatenbank stammen aus Unterlagen der Hersteller oder wurden von Anwendern "
    "erfasst; die mitgelieferten Einträge sind Beispiele. Prüfen Sie jeden übernommenen Datensatz mit dem "
    "aktuellen Datenblatt der eingebauten Feuerstätte. Für die Richtigkeit der Datenbank wird keine Gewähr "
    "übernommen.\n\n"
    "Mit „Akzeptieren“ steht Ihnen die Datenbank zur Verfügung, mit „NICHT akzeptieren“ bleibt sie geschlossen.";
}  // namespace

CDlgWrzDbInfo::CDlgWrzDbInfo(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Info Wärmeerzeugerdatenbank"));
    auto* l = new QVBoxLayout(this);
    m_pText = new QTextEdit(this);
    m_pText->setReadOnly(true);
    m_pText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_pText->setMinimumSize(520, 300);
    brn::ui::SetControlId(m_pText, IDC_TEXT);
    l->addWidget(m_pText);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    const struct { int id; const char* text; int ergebnis; } k[] = {
        {IDC_AKZEPTIEREN, "Akzeptieren", brn::IDOK}, {IDC_NICHT_AKZEPTIEREN, "NICHT akzeptieren", brn::IDCANCEL}};
    for (const auto& b : k) {
        auto* p = new QPushButton(QString::fromUtf8(b.text), this);
        brn::ui::SetControlId(p, b.id);
        p->setAutoDefault(false);
        const int ergebnis = b.ergebnis;
        connect(p, &QPushButton::clicked, this, [this, ergebnis] { done(ergebnis); });
        knoepfe->addWidget(p);
    }
    knoepfe->addStretch();
    l->addLayout(knoepfe);
}

// The notice ships with the database: it lies in the install folder, which may be read-only.
std::filesystem::path CDlgWrzDbInfo::HinweisDatei() const { return brn::InstallFile(m_strDatei); }

void CDlgWrzDbInfo::OnInitDialog()
{
    m_pText->clear();
    if (const auto bytes = brn::ReadWholeFile(HinweisDatei(), kMaxBytes)) brn::ui::RtfInDokument(*bytes, *m_pText->document());
    if (m_pText->document()->toPlainText().trimmed().isEmpty())
        m_pText->setPlainText(QString::fromUtf8(kErsatzText).arg(QString::fromStdString(m_strDatei)));
    m_pText->moveCursor(QTextCursor::Start);
    if (!m_strTitel.empty()) setWindowTitle(QString::fromStdString(m_strTitel));
}

void CDlgWrzDbInfo::showEvent(QShowEvent* e)
{
    if (!m_bInitialisiert) {
        m_bInitialisiert = true;
        OnInitDialog();
    }
    QDialog::showEvent(e);
}

void CDlgWrzDbInfo::closeEvent(QCloseEvent* e) { e->ignore(); }

// A focused child that dies with the dialog would tell a page above it of the focus change while
// the dialog's children are half gone: the focus goes first.
CDlgWrzDbInfo::~CDlgWrzDbInfo()
{
    if (QWidget* f = focusWidget()) f->clearFocus();
}
