/*
 * Lays out a captioned group of measure rows and later finds a row's label again to change its
 * text. The two steps are linked by the label's object name, derived from the button's control id,
 * so an id must not occur twice within one dialog.
 */
#include "dialogs/calculation/MassnahmenGruppe.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "ui/ControlId.h"

namespace brn::massnahmen {

// Control 1320, for example, gives "Text1320".
QString TextName(int nControl) { return QStringLiteral("Text%1").arg(nControl); }

void SetzeText(QWidget* pDialog, int nControl, const std::string& text)
{
    // A control without such a label is passed over silently.
    if (auto* l = pDialog->findChild<QLabel*>(TextName(nControl))) l->setText(QString::fromStdString(text));
}

QGroupBox* BaueGruppe(QWidget* pEltern, int nGruppenId, const QString& titel, const std::vector<Zeile>& zeilen)
{
    auto* rahmen = new QGroupBox(pEltern);
    auto* layout = new QVBoxLayout(rahmen);
    auto* kopf = new QLabel(titel, rahmen);
    brn::ui::SetControlId(kopf, nGruppenId);
    layout->addWidget(kopf);
    auto* raster = new QGridLayout;
    // Spare width goes to the label column.
    raster->setColumnStretch(1, 1);
    raster->setVerticalSpacing(2);
    int r = 0;
    for (const Zeile& z : zeilen) {
        // The label follows its button among the siblings: a disabled button greys its label.
        auto* knopf = new QPushButton(QString::fromUtf8(z.pszButton), rahmen);
        brn::ui::SetControlId(knopf, z.nControl);
        auto* text = new QLabel(QString::fromUtf8(z.pszText), rahmen);
        text->setObjectName(TextName(z.nControl));
        raster->addWidget(knopf, r, 0);
        raster->addWidget(text, r, 1);
        ++r;
    }
    layout->addLayout(raster);
    layout->addStretch();
    return rahmen;
}

}  // namespace brn::massnahmen
