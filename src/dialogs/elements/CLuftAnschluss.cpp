/*
 * Lets the user choose the kind, diameter and pipe pair of an air connection. A choice in the
 * diameter or pair list is copied into the edit below it, and only the edits are read back, so a
 * typed value counts like a listed one. The public members are loaded into the controls at the
 * first show and written back by accept(): the caller sets them before showing the dialog and
 * reads them after it was accepted. Cancelling writes nothing back.
 */
#include "dialogs/elements/CLuftAnschluss.h"

#include <charconv>

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "ui/ControlId.h"

using brn::ui::SetControlId;

std::vector<std::string> CLuftAnschluss::Durchmesser()
{
    std::vector<std::string> d;
    // Counted in steps so that rounding never adds or drops the last diameter below 0.3 m.
    for (int i = 0; 80 + 5 * i < 300; ++i) {
        char t[16];
        // to_chars writes a decimal point whatever the locale, and no terminating null, so the
        // string is built up to r.ptr.
        const auto r = std::to_chars(t, t + sizeof t, (80 + 5 * i) / 1000.0, std::chars_format::fixed, 3);
        d.emplace_back(t, r.ptr);
    }
    return d;
}

CLuftAnschluss::CLuftAnschluss(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Verbrennungsluftanschluss"));
    auto* grid = new QGridLayout(this);
    auto liste = [this](int nId) {
        auto* l = new QListWidget(this);
        SetControlId(l, nId);
        return l;
    };
    auto* art = liste(IDC_ART);
    art->addItems({"-", "konzentrisch", "seperat"});
    auto* dm = liste(IDC_DURCHMESSER);
    for (const std::string& s : Durchmesser()) dm->addItem(QString::fromStdString(s));
    auto* paar = liste(IDC_PAAR);
    paar->addItems({"40/30", "80/60", "55/30", "50/30", "75/30", "60/40"});
    auto* dText = new QLineEdit(this);
    SetControlId(dText, IDC_D_TEXT);
    auto* pText = new QLineEdit(this);
    SetControlId(pText, IDC_P_TEXT);
    grid->addWidget(new QLabel(QString::fromUtf8("Art"), this), 0, 0);
    grid->addWidget(new QLabel(QString::fromUtf8("Durchmesser"), this), 0, 1);
    grid->addWidget(new QLabel(QString::fromUtf8("Rohrpaar"), this), 0, 2);
    grid->addWidget(art, 1, 0);
    grid->addWidget(dm, 1, 1);
    grid->addWidget(paar, 1, 2);
    grid->addWidget(dText, 2, 1);
    grid->addWidget(pText, 2, 2);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("Abbruch"));
    grid->addWidget(knoepfe, 3, 0, 1, 3);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CLuftAnschluss::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CLuftAnschluss::reject);
    // The link runs one way: text typed into an edit does not move the selection in its list.
    connect(dm, &QListWidget::currentTextChanged, dText, &QLineEdit::setText);
    connect(paar, &QListWidget::currentTextChanged, pText, &QLineEdit::setText);
    // The click has already made the entry current and filled the edit, so the double click can
    // accept at once.
    connect(dm, &QListWidget::itemDoubleClicked, this, &CLuftAnschluss::accept);
    connect(paar, &QListWidget::itemDoubleClicked, this, &CLuftAnschluss::accept);
}

QListWidget* CLuftAnschluss::Liste(int nId) const
{
    // The id of a control of another type gives null through the cast.
    return qobject_cast<QListWidget*>(brn::ui::FindControl(const_cast<CLuftAnschluss*>(this), nId));
}
QLineEdit* CLuftAnschluss::Feld(int nId) const
{
    return qobject_cast<QLineEdit*>(brn::ui::FindControl(const_cast<CLuftAnschluss*>(this), nId));
}

void CLuftAnschluss::showEvent(QShowEvent* e)
{
    // Only the first show loads the members; showing the dialog again after hiding it keeps what
    // the user has entered.
    if (!m_bGeladen) {
        m_bGeladen = true;
        if (m_strDurchmesser.empty()) m_strDurchmesser = "0.125";
        Austausch(false);
    }
    QDialog::showEvent(e);
}

void CLuftAnschluss::Austausch(bool bSpeichern)
{
    if (bSpeichern) {
        // The kind is stored as a row index, 0 for "-" to 2 for "seperat", and is -1 when no row
        // is current.
        m_nArt = Liste(IDC_ART)->currentRow();
        m_strDurchmesser = Feld(IDC_D_TEXT)->text().toStdString();
        m_strPaar = Feld(IDC_P_TEXT)->text().toStdString();
    } else {
        Liste(IDC_ART)->setCurrentRow(m_nArt);
        Feld(IDC_D_TEXT)->setText(QString::fromStdString(m_strDurchmesser));
        Feld(IDC_P_TEXT)->setText(QString::fromStdString(m_strPaar));
    }
}

void CLuftAnschluss::accept()
{
    // Stored before the dialog ends, so the members are up to date when exec() returns.
    Austausch(true);
    QDialog::accept();
}
