/*
 * Builds a dialog in two passes: first plain Qt controls that carry ids, then the toolkit's
 * fields, which are bound to values and take the place of the controls with the same ids. Three of
 * the values belong to the object handed in, the other three to the dialog itself. Once it runs,
 * each toolkit message passes through OnZidMsg, which records it and answers either from the
 * test's table or through the base class.
 */
#include "support/QtFeldDialog.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace brn::test {

// The object is not owned and must outlive the dialog, since fields are bound directly to its
// three lengths.
CFeldDialog::CFeldDialog(CFakeWerteObjekt* o, int nModus, bool bMitListe, bool bFreiText)
    : CISCDialog(100, nullptr, o, PROMPT_FENSTER)
{
    setWindowTitle("Felder");
    m_cwsAnzahl.Init(ID_ANZAHL, 0, 0, WT_VORSCHLAG, EA_GANZZAHL, 0, 0, 0, WS_EINGABE, 71, 1.0, 9.0);
    m_cwsAnzahl.m_sW = 3;
    m_cwsName.Init(ID_NAME, 0, 0, WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwsName.m_cs = "Schornstein";
    m_cwsBauart.Init(ID_BAUART, 0, 0, WT_EINGABE | WT_EINHEIT, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwsBauart.m_cs = "Edelstahl";

    // The layout as a template gives it: plain controls with their ids.
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    // This table drives both the layout and the binding loop further down, so a row added here
    // gets its control and its field together.
    const struct { CWerte* wert; const char* text; } zeilen[] = {
        {&o->m_cwdH, "wirksame &Höhe"}, {&o->m_cwdL, "gestreckte &Länge"}, {&o->m_cwdD, "&Durchmesser"},
        {&m_cwsAnzahl, "&Anzahl"},     {&m_cwsName, "&Name"},
    };
    int r = 0;
    for (const auto& z : zeilen) {
        auto* text = new QLabel(QString::fromUtf8(z.text), this);
        auto* feld = new QLineEdit(this);
        SetControlId(feld, z.wert->m_nID);
        text->setBuddy(feld);
        grid->addWidget(text, r, 0);
        grid->addWidget(feld, r, 1);
        // Anzahl and Name were initialised with unit id 0 and get no unit label; the three lengths
        // have ids 1101 to 1103.
        if (z.wert->m_nEinheitID != 0) {
            auto* einheit = new QLabel(this);
            einheit->setMinimumWidth(40);
            SetControlId(einheit, z.wert->m_nEinheitID);
            grid->addWidget(einheit, r, 2);
        }
        ++r;
    }
    auto* bauartText = new QLabel("&Bauart", this);
    auto* combo = new QComboBox(this);
    SetControlId(combo, ID_BAUART);
    combo->setEditable(bFreiText);
    combo->addItems({"Edelstahl", "Keramik", "Schamotte"});
    bauartText->setBuddy(combo);
    grid->addWidget(bauartText, r, 0);
    grid->addWidget(combo, r, 1);
    ++r;
    auto* knopf = new QPushButton(QString::fromUtf8("&Wärmedämmung..."), this);
    SetControlId(knopf, ID_KNOPF);
    grid->addWidget(knopf, r, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    layout->addStretch();
    m_pOK = new QPushButton("OK", this);
    m_pAbbrechen = new QPushButton("Abbrechen", this);
    SetControlId(m_pOK, brn::IDC_OK);
    SetControlId(m_pAbbrechen, brn::IDC_ABBRECHEN);
    // Qt makes push buttons in a dialog auto-default, so Return in an edit could press one of them
    // and close the dialog in the middle of a test.
    for (QPushButton* b : {m_pOK, m_pAbbrechen}) b->setAutoDefault(false);
    connect(m_pOK, &QPushButton::clicked, this, &CFeldDialog::accept);
    connect(m_pAbbrechen, &QPushButton::clicked, this, &CFeldDialog::reject);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(m_pOK);
    knoepfe->addWidget(m_pAbbrechen);
    layout->addLayout(knoepfe);

    // Binding puts the toolkit's fields in place.
    for (const auto& z : zeilen) {
        (new CParsedEdit)->BindWert(z.wert, this);
        // The field itself is not kept here; Edit() finds it again by its control id.
        AddWert(z.wert);
    }
    (new CMyComboBox)->BindWert(&m_cwsBauart, this, nModus, bMitListe, 0, WT_EINGABE | WT_EINHEIT);
    // The button bound next shares D, which the loop has already added, so it needs no AddWert of
    // its own.
    AddWert(&m_cwsBauart);
    (new CMyButton)->BindWert(ID_KNOPF, &o->m_cwdD, this);
    resize(400, 280);
}

void CFeldDialog::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    ExchangeWerte(false);
}

long CFeldDialog::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    // Recorded before the table is consulted, so a message with a prepared answer shows up in
    // m_msgs too.
    m_msgs.push_back(msg);
    // A prepared answer replaces the base's handling altogether: an entry with the value 0 returns
    // 0 and the base never sees the message.
    if (auto it = m_antworten.find(msg.nMsg); it != m_antworten.end()) return it->second;
    return CISCDialog::OnZidMsg(msg);
}

std::vector<int> CFeldDialog::Nummern() const
{
    std::vector<int> n;
    for (const auto& m : m_msgs) n.push_back(m.nMsg);
    return n;
}

}  // namespace brn::test
