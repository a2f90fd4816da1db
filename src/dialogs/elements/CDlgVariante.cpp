/*
 * Builds a dialog with an explaining text, one name field and an OK/Abbrechen pair, all owned by
 * the dialog through Qt's parent chain. On OK the field's text goes into m_strName, which the
 * caller can read once the dialog is accepted.
 */
#include "dialogs/elements/CDlgVariante.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "ui/ControlId.h"

using brn::ui::SetControlId;

CDlgVariante::CDlgVariante(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Variante definieren"));
    auto* haupt = new QVBoxLayout(this);
    auto* text = new QLabel(QString::fromUtf8(
                                "Geben Sie eine Bezeichnung an, unter der die von Ihnen vorgenommenen Einstellungen "
                                "gespeichert werden sollen.\nDanach können Sie die gewünschte Variante abrufen, ohne "
                                "weitere Angaben zu der Feuerungsanlage machen zu müssen."),
                            this);
    SetControlId(text, IDC_ERKLAERUNG);
    text->setWordWrap(true);
    QPalette pal = text->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    text->setPalette(pal);
    haupt->addWidget(text);
    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("&Bezeichnung"), this);
    m_pName = new QLineEdit(this);
    SetControlId(m_pName, IDC_BEZEICHNUNG);
    // The field itself stops input after 50 characters, so no longer name can reach m_strName from
    // here.
    m_pName->setMaxLength(kMaxLaenge);
    label->setBuddy(m_pName);
    zeile->addWidget(label);
    zeile->addWidget(m_pName, 1);
    haupt->addLayout(zeile);
    auto* knoepfe = new QDialogButtonBox(this);
    // As the default button, OK is also pressed by Enter in the name field.
    knoepfe->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    knoepfe->addButton(QStringLiteral("Abbrechen"), QDialogButtonBox::RejectRole);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CDlgVariante::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CDlgVariante::reject);
    haupt->addWidget(knoepfe);
    resize(420, 170);
}

void CDlgVariante::accept()
{
    // The name is copied before the base class ends the dialog; Abbrechen goes through reject, so
    // m_strName then keeps its former content.
    m_strName = m_pName->text().toStdString();
    QDialog::accept();
}
