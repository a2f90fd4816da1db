#include "reports/CDlgFormularKonf.h"

#include <string>
#include <vector>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "platform/ProgramState.h"
#include "reports/FormularPfad.h"
#include "ui/ControlId.h"
#include "ui/ShotRegistry.h"

namespace brn::reports {
namespace {

struct Option {
    CWShort CDlgFormularKonf::*wert;
    const char* key;
    int nDefault;
};
// In the order they are written.
constexpr Option kOptionen[] = {
    {&CDlgFormularKonf::m_cwsKopfdruck, "Kopfdruck", 1},
    {&CDlgFormularKonf::m_cwsAbsenderdruck, "Absenderdruck", 1},
    {&CDlgFormularKonf::m_cwsDetail, "Detail", 0},
    {&CDlgFormularKonf::m_cwsFormular, "Formular", 1},
    {&CDlgFormularKonf::m_cwsFarbe, "Farbe", 0},
    {&CDlgFormularKonf::m_cwsGebauede, "Gebauede", 1},
    {&CDlgFormularKonf::m_cwsPrintHrstWRZ, "PrintHrstWRZ", 1},
    {&CDlgFormularKonf::m_cwsPrintHrstVerb, "PrintHrstVerb", 1},
    {&CDlgFormularKonf::m_cwsPrintHrstSchorn, "PrintHrstSchorn", 1},
};

}  // namespace

CDlgFormularKonf::CDlgFormularKonf(QWidget* pParent) : CDlgFormularRand(IDD, pParent)
{
    setWindowTitle(QStringLiteral("Ausdruck konfigurieren"));
    AddHighlightId(IDC_FORMULAR);
    AddHighlightId(IDC_HERSTELLER);
    auto* l = new QVBoxLayout(this);
    auto* oben = new QHBoxLayout;
    auto* links = new QVBoxLayout;
    auto knopf = [this](QAbstractButton* b, int nId) {
        brn::ui::SetControlId(b, nId);
        return b;
    };
    auto* titelFormular = new QLabel(QStringLiteral("Formular"), this);
    brn::ui::SetControlId(titelFormular, IDC_FORMULAR);
    links->addWidget(titelFormular);
    links->addWidget(knopf(new QRadioButton(QStringLiteral("Kurzausdruck (2 Seiten)"), this), IDC_KURZ));
    links->addWidget(knopf(new QRadioButton(QStringLiteral("Standardausdruck"), this), IDC_STANDARD));
    links->addWidget(knopf(new QCheckBox(QStringLiteral("&Briefkopf drucken"), this), IDC_BRIEFKOPF));
    links->addWidget(knopf(new QCheckBox(QStringLiteral("&Absender drucken"), this), IDC_ABSENDER));
    links->addWidget(knopf(new QCheckBox(QStringLiteral("&Details drucken"), this), IDC_DETAIL));
    links->addWidget(knopf(new QCheckBox(QStringLiteral("&Skizze farbig"), this), IDC_FARBE));
    links->addWidget(knopf(new QCheckBox(QString::fromUtf8("&Gebäude drucken"), this), IDC_GEBAEUDE));
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(BaueRaender());
    auto* titelHersteller = new QLabel(QStringLiteral("Herstellername"), this);
    brn::ui::SetControlId(titelHersteller, IDC_HERSTELLER);
    rechts->addWidget(titelHersteller);
    rechts->addWidget(knopf(new QCheckBox(QString::fromUtf8("von Feuerstätte drucken"), this), IDC_HRST_WRZ));
    rechts->addWidget(knopf(new QCheckBox(QString::fromUtf8("von Verbindungsstück drucken"), this), IDC_HRST_VERB));
    rechts->addWidget(knopf(new QCheckBox(QStringLiteral("von Abgasanlage drucken"), this), IDC_HRST_SCHORN));
    rechts->addStretch();
    oben->addLayout(links);
    oben->addLayout(rechts);
    l->addLayout(oben);
    l->addLayout(BaueKnoepfe());
    for (int nId : {IDC_KURZ, IDC_STANDARD})
        connect(Knopf(nId), &QAbstractButton::clicked, this, &CDlgFormularKonf::OnFormularArt);
}

QAbstractButton* CDlgFormularKonf::Knopf(int nId) const { return qobject_cast<QAbstractButton*>(GetDlgItem(nId)); }

void CDlgFormularKonf::ReadFormularRaender()
{
    m_strFormular = ProjektFormularPfad(m_bMehrfach);
    ReadRaender();
}

void CDlgFormularKonf::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    m_cwsFormular.m_sW = static_cast<short>(FormularArt());
    ReadFormularRaender();
    for (const Option& o : kOptionen)
        if (o.wert != &CDlgFormularKonf::m_cwsFormular) (this->*o.wert).m_sW = AppIni().GetInt("LuL", o.key, o.nDefault);
    AddWert(&m_cwdOben);
    AddWert(&m_cwdLinks);
    if (m_bMehrfach) {
        Knopf(IDC_KURZ)->hide();
        Knopf(IDC_STANDARD)->hide();
    } else {
        DetailRegel();
    }
    ExchangeWerte(false);
}

void CDlgFormularKonf::DetailRegel()
{
    if (m_cwsFormular.m_sW == 0) m_cwsDetail.m_sW = 0;
    Knopf(IDC_DETAIL)->setEnabled(m_cwsFormular.m_sW != 0);
}

void CDlgFormularKonf::OnFormularArt()
{
    ExchangeWerte(true);
    ReadFormularRaender();  // typed margins give way to the form's
    if (!m_bMehrfach) DetailRegel();
    ExchangeWerte(false);
}

bool CDlgFormularKonf::DatenAustausch(bool bSpeichern)
{
    const std::pair<int, CWShort*> knoepfe[] = {
        {IDC_ABSENDER, &m_cwsAbsenderdruck}, {IDC_BRIEFKOPF, &m_cwsKopfdruck}, {IDC_DETAIL, &m_cwsDetail},
        {IDC_FARBE, &m_cwsFarbe}, {IDC_GEBAEUDE, &m_cwsGebauede}, {IDC_HRST_WRZ, &m_cwsPrintHrstWRZ},
        {IDC_HRST_VERB, &m_cwsPrintHrstVerb}, {IDC_HRST_SCHORN, &m_cwsPrintHrstSchorn}};
    for (auto [nId, wert] : knoepfe) {
        QAbstractButton* b = Knopf(nId);
        if (!b) continue;
        if (bSpeichern) wert->m_sW = b->isChecked() ? 1 : 0;
        else b->setChecked(wert->m_sW != 0);
    }
    // The radio group: 0 short, 1 standard.
    if (bSpeichern) m_cwsFormular.m_sW = Knopf(IDC_KURZ)->isChecked() ? 0 : 1;
    else (m_cwsFormular.m_sW == 0 ? Knopf(IDC_KURZ) : Knopf(IDC_STANDARD))->setChecked(true);
    return true;
}

void CDlgFormularKonf::SchreibeOptionen()
{
    // One edit, and a failure said once: the options hold for this run either way.
    std::vector<CProfileEintrag> werte;
    for (const Option& o : kOptionen) werte.push_back({"LuL", o.key, std::to_string((this->*o.wert).m_sW)});
    if (!AppIni().WriteAll(werte)) MeldeNichtGespeichert(AppIni());
}

namespace {
const bool kShot = brn::ui::RegisterShot("dialog_163_ausdruck", [](brn::ui::CShotKontext&) {
    return std::unique_ptr<QWidget>(std::make_unique<CDlgFormularKonf>());
});
}  // namespace

}  // namespace brn::reports
