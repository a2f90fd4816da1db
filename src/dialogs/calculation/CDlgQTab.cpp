/*
 * Shows the calculated candidates of an optimisation and reports what the user does with them.
 * With a parent the panel does not end itself: selecting a row posts WM_ERGEBNIS_AUSWAHL with the
 * row number, and both closing buttons post WM_ERGEBNIS_SCHLIESSEN with IDD, told apart by
 * m_bAbgebrochen. Without a parent, closing ends the modal run through done(). The start
 * cross-section must be set before OnInitDialog, which turns it into the caption below the list.
 */
#include "dialogs/calculation/CDlgQTab.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/calculation/CLBQtabStd.h"
#include "dialogs/calculation/ErgebnisMeldungen.h"
#include "platform/Interfaces.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/CTextControl.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace {

// String ids of the old cross-section's caption, one per shape; AlterQuerschnittText() uses them
// as format strings.
constexpr int kTextRund = 1300;
constexpr int kTextQuadratisch = 1310;
constexpr int kTextRechteckig = 1320;
constexpr int kTextOval = 1330;

QPushButton* Knopf(const char* text, int nId, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromUtf8(text), parent);
    SetControlId(b, nId);
    // Push buttons in a dialog are auto-default, so Enter pressed in the list could trigger one;
    // this switches that off.
    b->setAutoDefault(false);
    return b;
}

}  // namespace

CDlgQTab::CDlgQTab(QWidget* pParent) : CBrnDialog(IDD, pParent, nullptr, PROMPT_KEINE), m_pEltern(pParent)
{
    setWindowTitle(QString::fromUtf8("Querschnittstabelle"));
    m_nHilfeId = brn::rechnen::IDH_QTAB;
    auto* layout = new QVBoxLayout(this);

    auto* hinweis = new QLabel(QString::fromUtf8("Für den hier ausgewählten Querschnitt wird der Funktionsnachweis "
                                                 "angezeigt.\nWerte siehe Funktionsnachweis !"),
                               this);
    SetControlId(hinweis, IDC_HINWEIS);
    hinweis->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    layout->addWidget(hinweis);

    m_pListe = new CLBQtabStd(this);
    SetControlId(m_pListe, IDC_LISTE);
    QFont normal = m_pListe->font();
    normal.setBold(false);
    m_pListe->setFont(normal);
    m_pListe->setMinimumSize(560, 200);
    layout->addWidget(m_pListe, 1);
    connect(m_pListe, &QListWidget::itemSelectionChanged, this, &CDlgQTab::OnSelChange);

    m_pLegende = new QLabel(QString::fromUtf8("'+' : Funktionsnachweis erfüllt 'VL' : Vollast, 'TL' : Teillast\n"
                                              "'-' : Funktionsnachweis nicht erfüllt"),
                            this);
    SetControlId(m_pLegende, IDC_LEGENDE);
    m_pLegende->setWordWrap(true);
    layout->addWidget(m_pLegende);

    // Blue on light grey, as the old cross-section stands apart from the candidates.
    m_pAlt = new CTextControl(this);
    SetControlId(m_pAlt, IDC_ALTER_QUERSCHNITT);
    m_pAlt->m_crText = QColor(0, 0, 255);
    m_pAlt->m_crGrund = QColor(192, 192, 192);
    m_pAlt->setMinimumHeight(m_pAlt->fontMetrics().height());
    layout->addWidget(m_pAlt);

    auto* knoepfe = new QHBoxLayout;
    QPushButton* ok = Knopf("Schließen", brn::IDC_OK, this);
    QPushButton* abbruch = Knopf("Abbruch", brn::IDC_ABBRECHEN, this);
    knoepfe->addWidget(ok);
    knoepfe->addWidget(abbruch);
    knoepfe->addStretch();
    knoepfe->addWidget(Knopf("Hilfe", brn::ID_ZID_HILFE, this));
    layout->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &CDlgQTab::SaveAndClose);
    connect(abbruch, &QPushButton::clicked, this, &CDlgQTab::reject);
}

std::string CDlgQTab::AlterQuerschnittText(int nForm, double dD, double dA, double dB)
{
    // Form 0 with zero dimensions is the starting state of the members and stands for no old
    // cross-section. Forms 1 to 3 give a caption even when the dimensions are 0.
    if (nForm == 0 && dD == 0.0 && dA == 0.0 && dB == 0.0) return {};
    switch (nForm) {
    case 0: return brn::FormatString(kTextRund, dD);
    // The square is described by dD alone; dA and dB count for forms 2 and 3.
    case 1: return brn::FormatString(kTextQuadratisch, dD);
    case 2: return brn::FormatString(kTextRechteckig, dA, dB);
    case 3: return brn::FormatString(kTextOval, dA, dB);
    default: return {};
    }
}

void CDlgQTab::SetLegende(const std::string& text) { m_pLegende->setText(QString::fromStdString(text)); }

void CDlgQTab::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    // The caption is formed once, here; changing m_nForm or the dimensions later does not alter
    // it.
    m_pAlt->setText(QString::fromStdString(AlterQuerschnittText(m_nForm, m_dD, m_dA, m_dB)));
}

void CDlgQTab::SaveAndClose()
{
    if (m_pEltern)
        brn::ui::ZidPostAn(m_pEltern, brn::rechnen::WM_ERGEBNIS_SCHLIESSEN, static_cast<long>(IDD));
    else
        done(brn::IDOK);
}

void CDlgQTab::reject()
{
    // Set before the message is posted, so the view finds it when it handles the close. The
    // message itself is the same as the one from SaveAndClose().
    m_bAbgebrochen = 1;
    if (m_pEltern)
        brn::ui::ZidPostAn(m_pEltern, brn::rechnen::WM_ERGEBNIS_SCHLIESSEN, static_cast<long>(IDD));
    else
        done(brn::IDCANCEL);
}

void CDlgQTab::OnSelChange()
{
    const auto gewaehlt = m_pListe->selectedItems();
    // Without a parent there is nobody to tell, and front() below needs a non-empty selection.
    if (!m_pEltern || gewaehlt.isEmpty()) return;
    const int nZeile = m_pListe->row(gewaehlt.front());
    brn::ui::ZidPostAn(m_pEltern, brn::rechnen::WM_ERGEBNIS_AUSWAHL, static_cast<long>(nZeile));
}
