/*
 * Builds two modal notices with fixed German texts and a check box whose state is kept in the
 * application INI file. Each exec() first runs Initialisiere(), which reads that state into
 * m_nCheck and the box, and then enters the modal loop. The section name, and for the first notice
 * also key, caption and text, are public members read at that moment, so a caller sets them before
 * exec(). Neither class decides whether it is shown.
 */
#include "dialogs/elements/DlgInfoMuendung.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/ProgramState.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace {

// Connecting to the virtual QDialog::accept still reaches an override, which is how a click on OK
// gets to CDlgInfoDSchalen::accept() and its INI write. The stretches on both sides keep the
// button centred.
QPushButton* OkKnopf(QDialog* dlg, QVBoxLayout* layout)
{
    auto* ok = new QPushButton("OK", dlg);
    SetControlId(ok, brn::IDC_OK);
    QObject::connect(ok, &QPushButton::clicked, dlg, &QDialog::accept);
    auto* zeile = new QHBoxLayout;
    zeile->addStretch();
    zeile->addWidget(ok);
    zeile->addStretch();
    layout->addLayout(zeile);
    return ok;
}

}  // namespace

DlgInfoMuendung::DlgInfoMuendung(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Information Mündung"));
    auto* layout = new QVBoxLayout(this);
    m_pText = new QLabel(QString::fromUtf8(
                             "Sehr geehrter Anwender,\n\nneu in der EN13384 ist die Berücksichtigung des Winddrucks an "
                             "der Mündung der Abgasanlage. Damit der Winddruck ermittelt werden kann, müssen die "
                             "Eingaben in der entsprechenden Eingabemaske vorgenommen werden."),
                         this);
    SetControlId(m_pText, IDC_TEXT);
    m_pText->setWordWrap(true);
    m_pText->setStyleSheet("color: rgb(0, 0, 255);");
    m_pText->setMinimumWidth(360);
    layout->addWidget(m_pText);
    m_pBox = new QCheckBox(QString::fromUtf8("Information zukünftig nicht mehr automatisch anzeigen."), this);
    SetControlId(m_pBox, IDC_NICHT_MEHR);
    layout->addWidget(m_pBox);
    // clicked comes from the user only, not from setChecked(), so Initialisiere() can set the box
    // without writing the INI entry back.
    connect(m_pBox, &QCheckBox::clicked, this, &DlgInfoMuendung::OnCheck);
    OkKnopf(this, layout);
}

void DlgInfoMuendung::Initialisiere()
{
    // A missing entry reads as 0, which leaves the box unticked.
    m_nCheck = brn::AppIni().GetInt(m_strSection, m_strKey, 0);
    if (!m_strTitel.empty()) setWindowTitle(QString::fromStdString(m_strTitel));
    if (!m_strText.empty()) m_pText->setText(QString::fromStdString(m_strText));
    m_pBox->setChecked(m_nCheck != 0);
}

// Reading on each run lets a reused dialog show the current INI state; whoever uses show() instead
// has to call Initialisiere() first.
int DlgInfoMuendung::exec()
{
    Initialisiere();
    return QDialog::exec();
}

void DlgInfoMuendung::OnCheck()
{
    // Written at once: the choice holds even when the dialog is left another way.
    m_nCheck = m_pBox->isChecked() ? 1 : 0;
    brn::AppIni().WriteInt(m_strSection, m_strKey, m_nCheck);
}

CDlgInfoDSchalen::CDlgInfoDSchalen(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Info Dämmschalen"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QString::fromUtf8("Sehr geehrter Anwender,\nbeachten Sie, dass die Dicke der Dämmschale durchmesserabhängig "
                          "ist !\nDie Tabelle gilt für Edelstahl-Schornsteinsysteme mit Dämmschale."),
        this));
    auto* tabelle = new QGridLayout;
    const char* const zeilen[][2] = {{"Durchmesser [m]", "Dicke Dämmschale [m]"},
                                     {"von 0,08 bis 0,20", "0,02"},
                                     {"0,25 und 0,30", "0,025"},
                                     {"0,35", "0,03"},
                                     {"von 0,40 bis 0,60", "0,04"}};
    int r = 0;
    // r is the grid row and c the column: the entry "0,35" lands in row 3, column 0, its thickness
    // "0,03" in column 1. Row 0 holds the headings and is the only bold one.
    for (const auto& z : zeilen) {
        for (int c = 0; c < 2; ++c) {
            auto* l = new QLabel(QString::fromUtf8(z[c]), this);
            if (r == 0) {
                QFont f = l->font();
                f.setBold(true);
                l->setFont(f);
            }
            tabelle->addWidget(l, r, c);
        }
        ++r;
    }
    layout->addLayout(tabelle);
    m_pBox = new QCheckBox("Info nicht mehr automatisch anzeigen", this);
    SetControlId(m_pBox, IDC_NICHT_MEHR);
    layout->addWidget(m_pBox);
    OkKnopf(this, layout);
}

void CDlgInfoDSchalen::Initialisiere()
{
    m_nCheck = brn::AppIni().GetInt(m_strSection, "DaemmInfo", 0);
    m_pBox->setChecked(m_nCheck != 0);
}

int CDlgInfoDSchalen::exec()
{
    Initialisiere();
    return QDialog::exec();
}

// Only this path stores the box. Leaving with Escape goes through reject(), so a changed tick is
// dropped and the INI entry stays as it was.
void CDlgInfoDSchalen::accept()
{
    m_nCheck = m_pBox->isChecked() ? 1 : 0;
    brn::AppIni().WriteInt(m_strSection, "DaemmInfo", m_nCheck);
    QDialog::accept();
}
