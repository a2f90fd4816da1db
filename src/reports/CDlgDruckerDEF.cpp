#include "reports/CDlgDruckerDEF.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "reports/CLlDialoge.h"
#include "platform/StringTable.h"
#include "reports/FormularPfad.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "ui/ControlId.h"
#include "ui/ShotRegistry.h"
#include "ui/ZidUmgebung.h"

namespace brn::reports {
namespace {

constexpr int IDS_DRUCKMODUL = 10091;  // "Kann Druckmodul nicht initialisieren !"
constexpr int kHilfeKontext = 20;

}  // namespace

CDlgDruckerDEF::DruckerWahl& CDlgDruckerDEF::Wahl()
{
    static DruckerWahl wahl = DruckerEinrichten;
    return wahl;
}

CDlgDruckerDEF::CDlgDruckerDEF(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Drucker definieren"));
    auto* gruppe = new QGroupBox(this);
    auto* g = new QGridLayout(gruppe);
    const struct { int text, knopf; } zeilen[] = {{IDC_DRUCKER1, IDC_DEFINIEREN1}, {IDC_DRUCKER2, IDC_DEFINIEREN2}};
    int r = 0;
    for (const auto& z : zeilen) {
        auto* text = new QLabel(gruppe);
        text->setMinimumWidth(260);
        text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        brn::ui::SetControlId(text, z.text);
        auto* knopf = new QPushButton(QStringLiteral("Definieren..."), gruppe);
        brn::ui::SetControlId(knopf, z.knopf);
        knopf->setAutoDefault(false);
        g->addWidget(text, r, 0);
        g->addWidget(knopf, r, 1);
        ++r;
    }
    g->setColumnStretch(0, 1);
    auto* weiter = new QPushButton(QStringLiteral("Weiter"), this);
    brn::ui::SetControlId(weiter, IDC_OK);
    auto* hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    brn::ui::SetControlId(hilfe, ID_ZID_HILFE);
    hilfe->setAutoDefault(false);
    connect(weiter, &QPushButton::clicked, this, &QDialog::accept);
    connect(hilfe, &QPushButton::clicked, this, &CDlgDruckerDEF::OnHilfe);
    connect(qobject_cast<QPushButton*>(brn::ui::FindControl(this, IDC_DEFINIEREN1)), &QPushButton::clicked, this,
            &CDlgDruckerDEF::OnDefinieren1);
    connect(qobject_cast<QPushButton*>(brn::ui::FindControl(this, IDC_DEFINIEREN2)), &QPushButton::clicked, this,
            &CDlgDruckerDEF::OnDefinieren2);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(weiter);
    knoepfe->addWidget(hilfe);
    auto* l = new QVBoxLayout(this);
    l->addWidget(gruppe);
    l->addLayout(knoepfe);
}

void CDlgDruckerDEF::showEvent(QShowEvent* e)
{
    if (!m_bInitialisiert) {
        m_bInitialisiert = true;
        m_strDrucker1 = AppIni().GetString("LuL", "Drucker1", "Drucker 1");
        m_strDrucker2 = AppIni().GetString("LuL", "Drucker2", "Drucker 2");
        LadeControls();
    }
    QDialog::showEvent(e);
}

void CDlgDruckerDEF::LadeControls()
{
    qobject_cast<QLabel*>(brn::ui::FindControl(this, IDC_DRUCKER1))->setText(QString::fromStdString(m_strDrucker1));
    qobject_cast<QLabel*>(brn::ui::FindControl(this, IDC_DRUCKER2))->setText(QString::fromStdString(m_strDrucker2));
}

void CDlgDruckerDEF::OnDefinieren1() { DefineDrucker(m_strDrucker1, "Drucker1", "_PRT_1.prt"); }
void CDlgDruckerDEF::OnDefinieren2() { DefineDrucker(m_strDrucker2, "Drucker2", "_PRT_2.prt"); }

void CDlgDruckerDEF::OnHilfe()
{
    // The application's help says itself when it cannot show the page.
    const auto& hilfe = brn::ui::ZidUmgebung().hilfe;
    if (hilfe)
        hilfe(kHilfeKontext, brn::ui::HELP_CONTEXT);
    else
        Messages().Show(LoadString(IDS_HILFE_FEHLER), MB_OK, MB_ICONWARNING, IDOK);
}

void CDlgDruckerDEF::DefineDrucker(std::string& strName, const char* key, const char* suffix)
{
    std::string name;
    LlDruckerEinstellung einstellung;
    if (!Wahl() || !Wahl()(this, name, einstellung)) return;

    // The name is the printer's whole name; it is stored only once its printer file is written,
    // so that a name in the INI file always has its file.
    const std::filesystem::path form = ProjektFormularPfad(m_pDoc && m_pDoc->Mehrfachbelegung != 0);
    const int job = LlJobOpen(AppIni().GetInt("LuL", "Sprache", 0));
    if (job < 0) {
        Messages().Show(LoadString(IDS_DRUCKMODUL), MB_OK, MB_ICONERROR, IDOK);
        return;
    }
    LlSetPrinterInPrinterFile(job, LL_PROJECT_LIST, form, -1, name, &einstellung);
    LlPrintStart(job, LL_PROJECT_LIST, form, LL_PRINT_NORMAL);
    const std::filesystem::path datei = DruckerDateiPfad(suffix);
    const int nGespeichert = LlPrintCopyPrinterConfiguration(job, datei, LL_PRNCONFIG_SAVE);
    LlJobClose(job);
    if (nGespeichert != 0) {
        Messages().Show("Die Druckereinstellung konnte nicht in \"" + datei.string() + "\" gespeichert werden.", MB_OK,
                        MB_ICONERROR, IDOK);
        return;
    }
    strName = name;
    if (!AppIni().WriteString("LuL", key, strName)) MeldeNichtGespeichert(AppIni());
    LadeControls();
}

bool DruckerEinrichten(QWidget* parent, std::string& name, LlDruckerEinstellung& einstellung)
{
    const std::vector<std::string> drucker = LlDrucker();
    if (drucker.empty()) {
        Messages().Show("Es ist kein Drucker installiert.", MB_OK, MB_ICONERROR, IDOK);
        return false;
    }
    QDialog dlg(parent);
    dlg.setWindowTitle(QStringLiteral("Druckereinrichtung"));
    auto* wahl = new QComboBox(&dlg);
    for (const std::string& d : drucker) wahl->addItem(QString::fromStdString(d));
    auto* papier = new QComboBox(&dlg);
    papier->addItems({"A4", "A3", "A5", "Letter"});
    auto* ausrichtung = new QComboBox(&dlg);
    ausrichtung->addItems({"Hochformat", "Querformat"});
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), wahl);
    form->addRow(QStringLiteral("&Papier:"), papier);
    form->addRow(QStringLiteral("&Ausrichtung:"), ausrichtung);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
    Deutsch(knoepfe);
    QObject::connect(knoepfe, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
    QObject::connect(knoepfe, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
    auto* l = new QVBoxLayout(&dlg);
    l->addLayout(form);
    l->addWidget(knoepfe);
    if (dlg.exec() != QDialog::Accepted) return false;
    name = wahl->currentText().toStdString();
    einstellung.strPapier = papier->currentText().toStdString();
    einstellung.nAusrichtung = ausrichtung->currentIndex();
    return true;
}

namespace {
const bool kShot = brn::ui::RegisterShot("dialog_437_drucker", [](brn::ui::CShotKontext&) {
    return std::unique_ptr<QWidget>(std::make_unique<CDlgDruckerDEF>());
});
}  // namespace

}  // namespace brn::reports
