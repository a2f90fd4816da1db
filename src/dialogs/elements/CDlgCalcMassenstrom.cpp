/*
 * Turns four tables of rows into a calculator dialog over the member m_Calc. A table row names its
 * value by member pointer, and building the rows also fills m_eintraege, which the clipboard text
 * later walks in the same order. The fields carry the control ids of their values, and through
 * these ids OnInitDialog and ZwischenablageText find them again. OnInitDialog registers the
 * values, locks the results, calculates once and then loads the fields.
 */
#include "dialogs/elements/CDlgCalcMassenstrom.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "resources/ControlIds.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace {

constexpr int IDC_DAMPFMENGE = 1749;

// The member pointer is applied to m_Calc when the row is built. An nEinheitId of 0 leaves the
// unit label without a control id.
struct Zeile {
    const char* label;
    CWDouble CCalcMassenstrom::*wert;
    const char* einheit;
    int nEinheitId = 0;
};

}  // namespace

// m_Calc is constructed after the base class, so its address is all that the base constructor may
// take from it.
CDlgCalcMassenstrom::CDlgCalcMassenstrom(QWidget* pParent)
    : CISCDialog(IDD, pParent, &m_Calc, PROMPT_KEINE)
{
    setWindowTitle(QString::fromUtf8("Ermitteln Abgasmassenstrom"));
    using C = CCalcMassenstrom;
    const Zeile parameter[] = {
        {"Dampfmenge", &C::Dampfmenge, "kg/h"},
        {"Wirkungsgrad", &C::Wirkungsgrad, "%"},
        {"Abgastemperatur", &C::Abgastemperatur, "°C"},
        {"Dampftemperatur", &C::Dampftemperatur, "°C"},
        {"Speisewassertemperatur", &C::Speisewassertemperatur, "°C"},
        {"Luftmenge stöchiometrisch", &C::Luftmenge, "m³/kg"},
        {"Luftüberschusss", &C::Luftueberschuss, ""},
        {"Heizwert", &C::Heizwert, "kJ/kg"},
    };
    // The fuel quantity is the one row whose unit label gets an id, because OnInitDialog may have
    // to change that unit.
    const Zeile ergebnis[] = {
        {"Brennstoffmenge", &C::Brennstoffmenge, "kg/h", IDC_EH_BRENNSTOFF},
        {"Nennwärmeleistung", &C::Nennwaermeleistung, "kW"},
        {"Normvolumenstrom", &C::Normvolumenstrom, "m³/h"},
        {"Feuerungswärmeleistung", &C::Feuerungswaermeleistung, "kW"},
        {"Betriebsvolumenstrom", &C::Betriebsvolumenstrom, "m³/h"},
    };
    const Zeile speisewasser[] = {
        {"Druck", &C::SpeisewasserDruck, "bar"},
        {"Wärmeinhalt", &C::SpeisewasserWaermeinhalt, "kJ/kg"},
        {"Spezifisches Volumen", &C::SpeisewasserVolumen, "m³/t"},
    };
    const Zeile dampf[] = {
        {"Druck", &C::DampfDruck, "bar"},
        {"Wärmeinhalt", &C::DampfWaermeinhalt, "kJ/kg"},
        {"Spezifisches Volumen", &C::DampfVolumen, "m³/kg"},
        {"Dichte", &C::DampfDichte, "kg/m³"},
        {"Verdampfungswärme", &C::Verdampfungswaerme, "kJ/kg"},
    };

    auto* haupt = new QVBoxLayout(this);
    auto* gruppen = new QGridLayout;
    haupt->addLayout(gruppen);
    // Every label precedes its edit, every edit its unit; the results are not typed into.
    auto gruppe = [&](int nId, const char* titel, const auto& zeilen, int r, int c) {
        auto* g = new QGroupBox(QString::fromUtf8(titel), this);
        SetControlId(g, nId);
        // A caption entry has null label and unit pointers, so a reader of m_eintraege must test
        // gruppe before touching them.
        m_eintraege.push_back({g, nullptr, 0, nullptr});
        auto* grid = new QGridLayout(g);
        int z = 0;
        for (const Zeile& zeile : zeilen) {
            CWDouble& w = m_Calc.*zeile.wert;
            auto* l = new QLabel(QString::fromUtf8(zeile.label), g);
            auto* e = new QLineEdit(g);
            SetControlId(e, w.m_nID);
            e->setMinimumWidth(80);
            auto* eh = new QLabel(QString::fromUtf8(zeile.einheit), g);
            if (zeile.nEinheitId) SetControlId(eh, zeile.nEinheitId);
            l->setBuddy(e);
            grid->addWidget(l, z, 0);
            grid->addWidget(e, z, 1);
            grid->addWidget(eh, z++, 2);
            m_eintraege.push_back({nullptr, l, w.m_nID, eh});
        }
        // After the loop z is the number of rows, so the stretch goes to the empty row below them:
        // the eight parameters fill rows 0 to 7 and row 8 takes the spare height.
        grid->setRowStretch(z, 1);
        gruppen->addWidget(g, r, c);
    };
    gruppe(1753, "Parameter", parameter, 0, 0);
    gruppe(1754, "Ergebnis", ergebnis, 0, 1);
    gruppe(1755, "Speisewasser", speisewasser, 1, 0);
    gruppe(1756, "Dampf", dampf, 1, 1);

    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QString::fromUtf8("Übernahme"), this);
    SetControlId(ok, brn::IDC_OK);
    auto* abbrechen = new QPushButton(QString::fromUtf8("Abbrechen"), this);
    SetControlId(abbrechen, 2);
    auto* ablage = new QPushButton(QString::fromUtf8("Zwischenablage"), this);
    SetControlId(ablage, IDC_ZWISCHENABLAGE);
    // With autoDefault off here and on the cancel button, Enter in a field neither copies nor
    // cancels.
    ablage->setAutoDefault(false);
    abbrechen->setAutoDefault(false);
    knoepfe->addStretch();
    for (QPushButton* b : {ok, abbrechen, ablage}) knoepfe->addWidget(b);
    haupt->addLayout(knoepfe);
    connect(ok, &QPushButton::clicked, this, &CDlgCalcMassenstrom::accept);
    connect(abbrechen, &QPushButton::clicked, this, &CDlgCalcMassenstrom::reject);
    connect(ablage, &QPushButton::clicked, this, &CDlgCalcMassenstrom::OnZwischenablage);

    for (CWDouble* w : m_Calc.Werte()) (new CParsedEdit)->BindWert(w, this);
}

CParsedEdit* CDlgCalcMassenstrom::Edit(int nId) const { return dynamic_cast<CParsedEdit*>(GetDlgItem(nId)); }

void CDlgCalcMassenstrom::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    // The results are recalculated after every edit; typing into them would be lost at once.
    const std::vector<CWDouble*> werte = m_Calc.Werte();
    // Relies on the order of Werte(): the eight inputs come first, and from index 8 on the fields
    // are locked. A further input has to move this limit.
    for (std::size_t i = 0; i < werte.size(); ++i) {
        AddWert(werte[i]);
        if (i >= 8)
            if (CParsedEdit* e = Edit(werte[i]->m_nID)) e->SetReadOnly(true);
    }
    // Index 3 still shows kg/h, index 4 shows m³n/h. Just the label changes here, not the value.
    if (m_Calc.BrennstoffIndex > 3)
        if (auto* l = qobject_cast<QLabel*>(GetDlgItem(IDC_EH_BRENNSTOFF))) l->setText(QString::fromUtf8("m³n/h"));
    // No single value has changed yet, hence the null. Calculating before the load lets the fields
    // open with current results.
    m_Calc.WertGeaendert(nullptr);
    ExchangeWerte(false);
    if (CParsedEdit* e = Edit(IDC_DAMPFMENGE)) e->setFocus();
}

// Reads the displayed text, not m_Calc, so the table has the number format of the screen. Padding
// does not cut: a label of 8 characters gets 22 spaces, a longer one than 30 shifts its line. A
// row whose field is not found keeps its place with ten blanks.
std::string CDlgCalcMassenstrom::ZwischenablageText() const
{
    QString text;
    for (const Eintrag& e : m_eintraege) {
        if (e.gruppe) {
            const QString titel = static_cast<QGroupBox*>(e.gruppe)->title();
            text += text.isEmpty() ? titel + "\r\n" : "\r\n" + titel + "\r\n";
            continue;
        }
        const auto* edit = qobject_cast<const QLineEdit*>(GetDlgItem(e.nEdit));
        text += e.label->text().leftJustified(30) + ":";
        text += (edit ? edit->text() : QString()).rightJustified(10) + " ";
        text += e.einheit->text() + "\r\n";
    }
    text += "\r\n";
    return text.toStdString();
}

// The text travels as UTF-8 in both conversions, so umlauts and "³" survive. The focus then leaves
// the button for the first input.
void CDlgCalcMassenstrom::OnZwischenablage()
{
    if (QClipboard* c = QGuiApplication::clipboard()) c->setText(QString::fromStdString(ZwischenablageText()));
    if (CParsedEdit* e = Edit(IDC_DAMPFMENGE)) e->setFocus();
}
