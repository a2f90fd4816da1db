#include "reports/CDlgFormularRand.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "kernel/CMEinheitListe.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "reports/FormularPfad.h"
#include "reports/FormularRaender.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"
#include "ui/ShotRegistry.h"

namespace brn::reports {
namespace {

constexpr int IDS_RAND_BEREICH = 200;  // "Rand:\t\t\tzwischen %01.2f .. %01.2f"
constexpr int IDS_RAND_FEHLER = 201;   // "Fehler beim Schreiben der Seitenrandinformationen !"

void InitRand(CWDouble& w, int nId)
{
    w.Init(static_cast<unsigned short>(nId), 0, 0, WT_HILFE, EA_ZAHL_POSITIV, EH_CM, EH_CM, 0, WS_EINGABE, IDS_RAND_BEREICH, 0.0, 2.0);
}

}  // namespace

CDlgFormularRand::CDlgFormularRand(QWidget* pParent) : CDlgFormularRand(IDD, pParent)
{
    setWindowTitle(QString::fromUtf8("Seitenränder"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(BaueRaender());
    l->addLayout(BaueKnoepfe());
}

QLayout* CDlgFormularRand::BaueKnoepfe()
{
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    const struct { int id; const char* text; } k[] = {{IDC_OK, "&Weiter"}, {IDC_ABBRECHEN, "Abbruch"}, {ID_ZID_HILFE, "Hilfe"}};
    for (const auto& b : k) {
        auto* p = new QPushButton(QString::fromUtf8(b.text), this);
        brn::ui::SetControlId(p, b.id);
        p->setAutoDefault(false);
        if (b.id == IDC_OK) connect(p, &QPushButton::clicked, this, &CDlgFormularRand::accept);
        if (b.id == IDC_ABBRECHEN) connect(p, &QPushButton::clicked, this, &CDlgFormularRand::reject);
        knoepfe->addWidget(p);
    }
    return knoepfe;
}

CDlgFormularRand::CDlgFormularRand(int nTemplateId, QWidget* pParent) : CISCDialog(nTemplateId, pParent, nullptr, PROMPT_FENSTER)
{
    InitRand(m_cwdOben, IDC_OBEN);
    InitRand(m_cwdLinks, IDC_LINKS);
    AddHighlightId(IDC_SEITENRAENDER);
}

QWidget* CDlgFormularRand::BaueRaender()
{
    auto* gruppe = new QWidget(this);
    auto* g = new QGridLayout(gruppe);
    auto* titel = new QLabel(QString::fromUtf8("Seitenränder"), gruppe);
    brn::ui::SetControlId(titel, IDC_SEITENRAENDER);
    g->addWidget(titel, 0, 0, 1, 3);
    int r = 1;
    for (auto [wert, text] : {std::pair{&m_cwdOben, "&oben :"}, std::pair{&m_cwdLinks, "&links :"}}) {
        auto* label = new QLabel(QString::fromUtf8(text), gruppe);
        auto* feld = new CParsedEdit(gruppe);
        brn::ui::SetControlId(feld, wert->m_nID);
        label->setBuddy(feld);
        g->addWidget(label, r, 0);
        g->addWidget(feld, r, 1);
        feld->BindWert(wert, this);
        g->addWidget(new QLabel(QStringLiteral("cm"), gruppe), r, 2);
        ++r;
    }
    g->setColumnStretch(1, 1);
    return gruppe;
}

void CDlgFormularRand::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    ReadRaender();
    AddWert(&m_cwdOben);
    AddWert(&m_cwdLinks);
    ExchangeWerte(false);
}

void CDlgFormularRand::ReadRaender()
{
    if (m_strFormular.empty()) return;
    const FormularRaender r = LeseRaender(m_strFormular);
    m_cwdOben.m_dW = r.dOben;
    m_cwdLinks.m_dW = r.dLinks;
}

void CDlgFormularRand::SaveAndClose()
{
    if (!ExchangeWerte(true) && SyntaxFehlerFeld()) {
        FokusAufSyntaxFehler();
        return;
    }
    if (m_cwdLinks.m_dW > 2.0 || m_cwdOben.m_dW > 2.0) {
        Messages().Show(FormatString(IDS_RAND_BEREICH, 0.0, 2.0) + " cm", MB_OK, MB_ICONWARNING, IDOK);
        if (m_cwdLinks.m_dW > 2.0) GetDlgItem(IDC_LINKS)->setFocus();
        if (m_cwdOben.m_dW > 2.0) GetDlgItem(IDC_OBEN)->setFocus();
        return;
    }
    // A shipped form in a read-only install gets the user's own copy, which the reports then find.
    if (!m_strFormular.empty() && !SchreibeRaender(EigenesFormular(m_strFormular), {m_cwdOben.m_dW, m_cwdLinks.m_dW}))
        Messages().Show(LoadString(IDS_RAND_FEHLER), MB_OK, MB_ICONERROR, IDOK);
    SchreibeOptionen();
    done(IDOK);
}

namespace {
const bool kShot = brn::ui::RegisterShot("dialog_455_seitenraender", [](brn::ui::CShotKontext&) {
    auto dlg = std::make_unique<CDlgFormularRand>();
    return std::unique_ptr<QWidget>(std::move(dlg));
});
}  // namespace

}  // namespace brn::reports
