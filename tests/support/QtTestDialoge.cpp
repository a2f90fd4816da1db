/*
 * Builds the widgets of a bound dialog, a bound page and a sheet of such pages. Dialog and page
 * share one row builder, which makes label, field and unit per value and hands the value to the
 * binding. The constructors only build and bind; the values are exchanged in OnInitDialog, when
 * the fields already exist.
 */
#include "support/QtTestDialoge.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "resources/ControlIds.h"
#include "ui/ControlId.h"

namespace brn::test {
namespace {

// The rows of the three values into the grid; the values are bound in this order.
void BaueZeilen(QWidget* w, QGridLayout* g, CFakeWerteObjekt* o, CISCBindung& bindung)
{
    // Each field keeps its pointer into the object, so the object must stay alive as long as the
    // fields are used.
    const struct { CWDouble* wert; int textId; const char* text; } zeilen[] = {
        {&o->m_cwdH, ID_TEXT_H, "wirksame &Höhe"},
        {&o->m_cwdL, ID_TEXT_L, "gestreckte &Länge"},
        {&o->m_cwdD, ID_TEXT_D, "&Durchmesser"},
    };
    int r = 0;
    for (const auto& z : zeilen) {
        auto* text = new QLabel(QString::fromUtf8(z.text), w);
        brn::ui::SetControlId(text, z.textId);
        auto* feld = new CStandInFeld(z.wert, w);
        // The & in a label works as a shortcut only with a buddy: the letter after it, pressed
        // with Alt, moves the focus to the field.
        text->setBuddy(feld);
        auto* einheit = new QLabel(w);
        // The unit label has no text yet; the minimum width keeps its column open.
        einheit->setMinimumWidth(40);
        brn::ui::SetControlId(einheit, z.wert->m_nEinheitID);
        g->addWidget(text, r, 0);
        g->addWidget(feld, r, 1);
        g->addWidget(einheit, r, 2);
        bindung.AddWert(z.wert);
        ++r;
    }
    g->setColumnStretch(1, 1);
}

}  // namespace

CTestDialog::CTestDialog(CFakeWerteObjekt* pObjekt, int nPromptModus, QWidget* parent)
    : CISCDialog(100, parent, pObjekt, nPromptModus)
{
    setWindowTitle("Testdialog");
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // The dialog is passed twice: as parent of the widgets and as the binding that collects the
    // values.
    BaueZeilen(this, grid, pObjekt, *this);
    layout->addLayout(grid);
    layout->addStretch();
    m_pZurueck = new QPushButton(QString::fromUtf8("<  &Zurück"), this);
    m_pOK = new QPushButton("OK", this);
    m_pAbbrechen = new QPushButton("Abbrechen", this);
    brn::ui::SetControlId(m_pZurueck, brn::IDC_ZURUECK);
    brn::ui::SetControlId(m_pOK, brn::IDC_OK);
    brn::ui::SetControlId(m_pAbbrechen, brn::IDC_ABBRECHEN);
    // Push buttons in a QDialog are auto-default, so Enter in a field could otherwise click one of
    // them.
    for (QPushButton* b : {m_pZurueck, m_pOK, m_pAbbrechen}) b->setAutoDefault(false);
    connect(m_pOK, &QPushButton::clicked, this, &CTestDialog::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CTestDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_pZurueck);
    knoepfe->addWidget(m_pOK);
    knoepfe->addWidget(m_pAbbrechen);
    layout->addLayout(knoepfe);
    resize(380, 200);
}

// Null when the id belongs to a widget of another type, such as a label or a button.
CStandInFeld* CTestDialog::Feld(int nId) const { return dynamic_cast<CStandInFeld*>(GetDlgItem(nId)); }

void CTestDialog::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    ExchangeWerte(false);
}

CTestSeite::CTestSeite(CFakeWerteObjekt* pObjekt, const QString& titel) : CISCPropPage(200, 0, pObjekt)
{
    setWindowTitle(titel);
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    BaueZeilen(this, grid, pObjekt, *this);
    layout->addLayout(grid);
    layout->addStretch();
}

CStandInFeld* CTestSeite::Feld(int nId) const { return dynamic_cast<CStandInFeld*>(GetDlgItem(nId)); }

void CTestSeite::OnInitDialog()
{
    CISCPropPage::OnInitDialog();
    ExchangeWerte(false);
}

CTestSheet::CTestSheet(QWidget* parent) : CISCPropSheet(0, parent)
{
    setWindowTitle("Testsheet");
    const char* titel[] = {"Schornstein", "Verbindungsstück", "Grunddaten"};
    // Page i works on m_objekte[i], so its entries leave the other pages' values alone. The bound
    // 3 must match both the titles and the size of that array.
    for (int i = 0; i < 3; ++i) AddPage(new CTestSeite(&m_objekte[i], QString::fromUtf8(titel[i])));
    resize(420, 260);
}

}  // namespace brn::test
