#include "dialogs/masterdata/CDlgRauhAus.h"

#include <algorithm>

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "database/CSonstTab.h"
#include "dialogs/masterdata/CDlgRauhHin.h"
#include "dialogs/masterdata/CTabListe.h"
#include "dialogs/masterdata/SchornDBText.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

using brn::ui::SetControlId;

namespace {

constexpr int IDH_RAUHIGKEIT = 251;
constexpr int kTabStop = 96;  // dialog units
constexpr const char* kMarke = "  *";

}  // namespace

CDlgRauhAus::CDlgRauhAus(QWidget* pParent, CSonstTab* pSonst)
    : CBrnDialog(IDD, pParent, nullptr, PROMPT_KEINE), m_pSonst(pSonst ? pSonst : Datenbank().m_pSONST.get())
{
    m_nHilfeId = IDH_RAUHIGKEIT;
    setWindowTitle(QString::fromUtf8("Auswahl mittlere Rauhigkeit Innenschale"));
    auto* haupt = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    auto* kopf = new QLabel(QString::fromUtf8("Bezeichnung                       Rauhigkeit [m]"), this);
    SetControlId(kopf, IDC_KOPF);
    m_pListe = new CTabListe(kTabStop, false, this);
    SetControlId(m_pListe, IDC_LISTE);
    m_pListe->setMinimumSize(320, 200);
    auto* hinweis = new QLabel(QString::fromUtf8("*) Wert dient als Vorschlagswert"), this);
    SetControlId(hinweis, IDC_HINWEIS);
    links->addWidget(kopf);
    links->addWidget(m_pListe, 1);
    links->addWidget(hinweis);
    haupt->addLayout(links, 1);

    auto* rechts = new QVBoxLayout;
    auto knopf = [&](int nId, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        SetControlId(b, nId);
        b->setAutoDefault(false);
        rechts->addWidget(b);
        return b;
    };
    QPushButton* weiter = knopf(brn::IDC_OK, "&Weiter");
    weiter->setDefault(true);
    QPushButton* abbruch = knopf(brn::IDC_ABBRECHEN, "Abbruch");
    rechts->addSpacing(12);
    QPushButton* hinzu = knopf(IDC_HINZU, "&Hinzufügen...");
    QPushButton* vorschlag = knopf(IDC_VORSCHLAG, "&Als Vorschlag");
    rechts->addStretch();
    haupt->addLayout(rechts);
    // Created hidden: only a language template shows them; their handlers stay in working order.
    for (QWidget* w : {static_cast<QWidget*>(hinzu), static_cast<QWidget*>(vorschlag), static_cast<QWidget*>(hinweis)})
        w->hide();

    connect(weiter, &QPushButton::clicked, this, &CDlgRauhAus::accept);
    connect(abbruch, &QPushButton::clicked, this, &CDlgRauhAus::reject);
    connect(hinzu, &QPushButton::clicked, this, &CDlgRauhAus::OnHinzufuegen);
    connect(vorschlag, &QPushButton::clicked, this, &CDlgRauhAus::OnAlsVorschlag);
    connect(m_pListe, &CTabListe::zeileDoppelklick, this, [this] { SaveAndClose(); });
}

bool CDlgRauhAus::Hinzu(const std::string& text) { return m_pListe->HinzuOderMelde(text); }

void CDlgRauhAus::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    if (m_pSonst && m_pSonst->IsOpen() && m_pSonst->m_tagPRIMARY >= 0) {
        brn::CXBaseTable& t = *m_pSonst->GetData();
        CTabelle::TagWahl tag(t, m_pSonst->m_tagPRIMARY);
        const std::string key = CTabelle::SchluesselText("RAUH", 5);
        for (int rc = t.Seek(key); rc == brn::XB_OK; rc = t.SeekNext(key))
            if (!Hinzu(brn::stamm::RauhListenText(m_pSonst->m_BEZ.GetStr(), m_pSonst->m_WERTE.GetText()))) break;
    }
    if (m_pListe->count() > 0) m_pListe->SetCurSel(0);
    m_pListe->setFocus();
}

void CDlgRauhAus::SaveAndClose()
{
    const int sel = m_pListe->GetCurSel();
    if (sel < 0) {
        done(brn::IDCANCEL);
        return;
    }
    m_dRauhigkeit = brn::stamm::RauhigkeitAusText(m_pListe->GetText(sel).toStdString());
    done(m_dRauhigkeit != 0.0 ? brn::IDOK : brn::IDCANCEL);
}

void CDlgRauhAus::OnAlsVorschlag()
{
    const int sel = m_pListe->GetCurSel();
    if (sel < 0) return;
    if (m_nVorschlag >= 0 && m_nVorschlag < m_pListe->count()) {
        QListWidgetItem* alt = m_pListe->item(m_nVorschlag);
        alt->setText(alt->text().chopped(std::min<qsizetype>(3, alt->text().size())));
    }
    QListWidgetItem* neu = m_pListe->item(sel);
    neu->setText(neu->text() + QString::fromLatin1(kMarke));
    m_pListe->SetCurSel(sel);
    m_nVorschlag = sel;
    m_dVorschlag = brn::stamm::RauhigkeitAusText(neu->text().toStdString());
}

void CDlgRauhAus::OnHinzufuegen()
{
    CDlgRauhHin dlg(this);
    if (dlg.exec() != brn::IDOK) return;
    std::string text = dlg.m_cwsName.m_cs;
    if (!Hinzu(text)) return;
    for (char& c : text)
        if (c == '\t') c = '@';
    brn::AppIni().WriteString("RAUHEIT", brn::Format("%d", m_pListe->count()), text);
}
