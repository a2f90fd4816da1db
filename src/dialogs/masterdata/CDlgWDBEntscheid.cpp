#include "dialogs/masterdata/CDlgWDBEntscheid.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "ui/ControlId.h"

CDlgWDBEntscheid::CDlgWDBEntscheid(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Wärmeerzeugerdatenbank"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(new QLabel(QString::fromUtf8("Ein Wärmeerzeuger mit den selben Daten befindet sich bereits in der "
                                              "Datenbank !"),
                            this));
    auto* gruppe = new QGroupBox(QString::fromUtf8("Technische Daten"), this);
    auto* g = new QGridLayout(gruppe);
    // Label, label id, value statics of the two columns (0: none), unit and its id.
    const struct { const char* text; int idText; int links, rechts; const char* einheit; int idEinheit; } zeilen[] = {
        {"Leistung", 0, 1141, 1142, "kW", 1233},     {"CO2-Gehalt", 0, 1143, 1144, "%", 0},
        {"Massenstrom", 0, 1145, 1146, "kg/s", 1234}, {"Ab.temperatur", 0, 1147, 1148, "°C", 1235},
        {"Förderdruck", 1232, 1149, 1150, "Pa", 1236}, {"Durchmesser", 0, 1151, 0, "m", 1237},
    };
    int r = 0;
    for (const auto& z : zeilen) {
        auto* label = new QLabel(QString::fromUtf8(z.text), gruppe);
        if (z.idText) brn::ui::SetControlId(label, z.idText);
        g->addWidget(label, r, 0);
        for (auto [id, spalte] : {std::pair{z.links, 1}, std::pair{z.rechts, 2}}) {
            if (!id) continue;
            auto* wert = new QLabel(gruppe);
            wert->setMinimumWidth(70);
            brn::ui::SetControlId(wert, id);
            g->addWidget(wert, r, spalte);
        }
        auto* einheit = new QLabel(QString::fromUtf8(z.einheit), gruppe);
        if (z.idEinheit) brn::ui::SetControlId(einheit, z.idEinheit);
        g->addWidget(einheit, r, 3);
        ++r;
    }
    g->addWidget(new QLabel(QString::fromUtf8("erfaßt in"), gruppe), r, 0);
    for (auto [id, spalte] : {std::pair{1153, 1}, std::pair{1154, 2}}) {
        auto* s = new QLabel(gruppe);
        brn::ui::SetControlId(s, id);
        g->addWidget(s, r, spalte);
    }
    l->addWidget(gruppe);
    l->addWidget(new QLabel(QString::fromUtf8("Wählen Sie unter folgenden Möglichkeiten aus und bestätigen Sie durch "
                                              "ENTER"),
                            this));
    auto* auswahl = new QButtonGroup(this);
    const char* texte[] = {"Daten aktualisieren", "Daten hinzufügen"};
    for (int i = 0; i < 2; ++i) {
        m_pKnopf[i] = new QRadioButton(QString::fromUtf8(texte[i]), this);
        brn::ui::SetControlId(m_pKnopf[i], i == 0 ? IDC_AKTUALISIEREN : IDC_HINZUFUEGEN);
        auswahl->addButton(m_pKnopf[i], i);
        l->addWidget(m_pKnopf[i]);
    }
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    auto* weiter = new QPushButton("Weiter", this);
    brn::ui::SetControlId(weiter, 1);
    weiter->setDefault(true);
    connect(weiter, &QPushButton::clicked, this, &CDlgWDBEntscheid::accept);
    auto* abbruch = new QPushButton("Abbruch", this);
    brn::ui::SetControlId(abbruch, 2);
    connect(abbruch, &QPushButton::clicked, this, &CDlgWDBEntscheid::reject);
    knoepfe->addWidget(weiter);
    knoepfe->addWidget(abbruch);
    l->addLayout(knoepfe);
}

void CDlgWDBEntscheid::DoDataExchange(bool bSpeichern)
{
    if (bSpeichern) {
        m_nAuswahl = m_pKnopf[0]->isChecked() ? 0 : (m_pKnopf[1]->isChecked() ? 1 : -1);
        return;
    }
    // With no choice neither button is on.
    m_pKnopf[0]->group()->setExclusive(false);
    for (int i = 0; i < 2; ++i) m_pKnopf[i]->setChecked(m_nAuswahl == i);
    m_pKnopf[0]->group()->setExclusive(true);
}

void CDlgWDBEntscheid::accept()
{
    DoDataExchange(true);
    QDialog::accept();
}

void CDlgWDBEntscheid::showEvent(QShowEvent* e)
{
    DoDataExchange(false);
    QDialog::showEvent(e);
}

// A focused child that dies with the dialog would tell a page above it of the focus change while
// the dialog's children are half gone: the focus goes first.
CDlgWDBEntscheid::~CDlgWDBEntscheid()
{
    if (QWidget* f = focusWidget()) f->clearFocus();
}
