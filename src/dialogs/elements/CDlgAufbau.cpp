/*
 * Edits a copy of the installation's layout through lists, a tree of arrangements and a table of
 * saved variants. Lists and tree are exchanged with the copy in DatenAustausch; the air supply
 * decides which arrangements the tree offers, so changing it rebuilds the tree. Applying a variant
 * sets the layout from its stored key, while a change by hand of the operating mode, the air
 * supply or the arrangement drops the variant's name. Two flags separate the two cases:
 * m_bBaumFuellen during a rebuild and m_bVarianteAktiv while the program selects.
 */
#include "dialogs/elements/CDlgAufbau.h"

#include <algorithm>
#include <span>

#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>
#include <QtWidgets/QVBoxLayout>

#include "database/CDatenbank.h"
#include "database/CVarianteTab.h"
#include "dialogs/elements/AufbauHilfen.h"
#include "dialogs/elements/CDlgVariante.h"
#include "dialogs/elements/MasterMeldung.h"
#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "platform/Codepage.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CBitmapButton.h"
#include "ui/CCustComboBox.h"
#include "ui/CMyComboBox.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::SetControlId;
using brn::dlg::TeilePrompt;

namespace {

constexpr int IDH_AUFBAU = 99;
constexpr int ROLLE_CODE = Qt::UserRole;
constexpr int IDS_VARIANTE_LOESCHEN = 10869;
constexpr int kErsterText = 10731, kErstesBild = 485;  // texts and bitmaps of the installation-kind lists
constexpr int kBildHoehe = 20;                          // item height of those lists

// Icons of the arrangement trees' picture lists.
constexpr int kIconsRaumluft[] = {501, 511, 506, 508, 510, 507, 509};
constexpr int kIconsUnabhaengig[] = {491, 492, 493, 494, 495, 496, 497, 498, 512, 499, 500,
                                     513, 501, 502, 503, 504, 505, 514, 515, 516, 517, 518};
// Positions in the icon lists above, one per group in order of appearance. The first group of the
// dependent tree takes position 1, icon 511, the second position 4, icon 510.
constexpr int kGruppenRaumluft[] = {1, 4};
// Counted in the longer list: the first group takes position 12, icon 501, the last position 19,
// icon 516.
constexpr int kGruppenUnabhaengig[] = {12, 13, 14, 15, 16, 19};

std::optional<std::string> FrageVariantenName(QWidget* pParent)
{
    CDlgVariante dlg(pParent);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.m_strName;
}

}  // namespace

// Held as a function object so that the question for the name can be exchanged. No value means
// cancelled, and an empty function is treated the same way.
std::function<std::optional<std::string>(QWidget*)> CDlgAufbau::s_fnVarianteName = FrageVariantenName;

CDlgAufbau::CDlgAufbau(CAufBauE& kopie, CBrantelDoc* pDoc)
    : CBrnDialog(IDD, nullptr, &kopie, PROMPT_FENSTER), m_Aufbau(kopie), m_pDoc(pDoc)
{
    m_nHilfeId = IDH_AUFBAU;
    for (int id : {1665, 1310, 1311, 1312, 1454, 1480}) AddHighlightId(id);
    auto* haupt = new QVBoxLayout(this);
    const auto combo = [this](int nId) {
        // The four lists of the installation kind draw a small picture before each text.
        const bool bBilder = nId == IDC_BETRIEBSWEISE || nId == IDC_FEUCHT || nId == IDC_ZULUFT || nId == IDC_LAGE;
        // Only the picture lists are CCustComboBox; OnInitDialog casts to this type to fill them
        // and would leave a plain list empty.
        QComboBox* c = bBilder ? new CCustComboBox(this) : new QComboBox(this);
        if (auto* cust = qobject_cast<CCustComboBox*>(c)) cust->m_nItemHoeheListe = kBildHoehe;
        SetControlId(c, nId);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        return c;
    };
    const auto label = [this](const char* text, int nId = 0) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (nId) SetControlId(l, nId);
        return l;
    };

    auto* oben = new QHBoxLayout;
    auto* betrieb = new QGroupBox(QString::fromUtf8("Anlage"), this);
    SetControlId(betrieb, 1310);
    auto* g1 = new QGridLayout(betrieb);
    g1->addWidget(label("&Betriebsweise"), 0, 0);
    g1->addWidget(combo(IDC_BETRIEBSWEISE), 0, 1);
    g1->addWidget(combo(IDC_FEUCHT), 1, 1);
    g1->addWidget(label("&Verbrennungsluft"), 2, 0);
    g1->addWidget(combo(IDC_ZULUFT), 2, 1);
    g1->addWidget(label("&Lage"), 3, 0);
    g1->addWidget(combo(IDC_LAGE), 3, 1);
    g1->setColumnStretch(1, 1);
    oben->addWidget(betrieb, 3);

    auto* abgas = new QGroupBox(QString::fromUtf8("Abgasanlage"), this);
    SetControlId(abgas, 1312);
    auto* g2 = new QGridLayout(abgas);
    g2->addWidget(label("Abs&chnitte"), 0, 0);
    auto* abschnitte = combo(IDC_ABSCHNITTE);
    // The copy holds the list index, not the number shown: "2" is stored as 1.
    abschnitte->addItems({"1", "2", "3"});
    g2->addWidget(abschnitte, 0, 1);
    g2->addWidget(label("A&ufsatz"), 1, 0);
    g2->addWidget(combo(IDC_AUFSATZ), 1, 1);
    g2->addWidget(label("Abgas/Abluft &Anlage"), 2, 0);
    g2->addWidget(combo(IDC_ABGASABLUFT), 2, 1);
    g2->addWidget(label("Über&strömöffnung", IDC_UEBERSTROEM_LABEL), 3, 0);
    g2->addWidget(combo(IDC_UEBERSTROEM), 3, 1);
    g2->setColumnStretch(1, 1);
    oben->addWidget(abgas, 2);
    haupt->addLayout(oben);

    auto* anordnung = new QGroupBox(QString::fromUtf8("Anordnung"), this);
    SetControlId(anordnung, 1311);
    auto* g3 = new QVBoxLayout(anordnung);
    m_pBaum = new QTreeWidget(this);
    SetControlId(m_pBaum, IDC_ANORDNUNG);
    m_pBaum->setHeaderHidden(true);
    m_pBaum->setIconSize(QSize(32, 32));
    m_pBaum->setMinimumHeight(150);
    g3->addWidget(m_pBaum);
    haupt->addWidget(anordnung, 1);

    auto* variante = new QGroupBox(QString::fromUtf8("Variante"), this);
    SetControlId(variante, 1665);
    auto* g4 = new QHBoxLayout(variante);
    auto* lVariante = label("Varian&te");
    auto* cVariante = new CMyComboBox(this);
    SetControlId(cVariante, IDC_VARIANTE);
    cVariante->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Bound for its keys (F2 keeps the variant as default); the list's exchange is the page's own.
    cVariante->BindWert(&m_Aufbau.Variante, this, CMyComboBox::MODUS_NUR_LISTE, true, 0, m_Aufbau.Variante.m_nTasten);
    lVariante->setBuddy(cVariante);
    g4->addWidget(lVariante);
    g4->addWidget(cVariante, 1);
    // Bitmap buttons named after their pictures; without pictures they show a text.
    const auto knopf = [this](int nId, const char* bild, const char* text) {
        auto* b = new CBitmapButton(this);
        SetControlId(b, nId);
        b->setText(QString::fromUtf8(text));
        b->setToolTip(QString::fromUtf8(text));
        b->setFocusPolicy(Qt::StrongFocus);
        b->AutoLoad(bild);
        return b;
    };
    auto* speichern = knopf(IDC_VARIANTE_SPEICHERN, "WRZSAVE_", "Speichern");
    auto* loeschen = knopf(IDC_VARIANTE_LOESCHEN, "CUT_", "Löschen");
    g4->addWidget(speichern);
    g4->addWidget(loeschen);
    haupt->addWidget(variante);

    connect(Liste(IDC_BETRIEBSWEISE), &QComboBox::activated, this, [this] { OnBetriebsweise(); });
    // Nothing is stored here; the new index reaches the copy with the next exchange. Only the
    // variant's name must go at once, since the layout may no longer match it.
    for (int id : {IDC_FEUCHT, IDC_LAGE, IDC_AUFSATZ})
        connect(Liste(id), &QComboBox::activated, this, [this] { VergissVariante(); });
    connect(Liste(IDC_ZULUFT), &QComboBox::activated, this, [this] { OnZuluft(); });
    connect(cVariante, &QComboBox::activated, this, [this] { OnVarianteGewaehlt(); });
    // currentItemChanged also follows setCurrentItem, unlike activated of the lists. OnBaumAuswahl
    // therefore depends on the two flags to recognise selections made by the program.
    connect(m_pBaum, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* neu) { OnBaumAuswahl(neu); });
    connect(speichern, &QAbstractButton::clicked, this, [this] { OnVarianteSpeichern(); });
    connect(loeschen, &QAbstractButton::clicked, this, [this] { OnVarianteLoeschen(); });
    brn::ui::SetzeKurzwahlPartner(this);
}

CDlgAufbau::~CDlgAufbau()
{
    // Deleted variants leave the table only now, so that the list's record numbers hold meanwhile.
    if (m_bVariantenGeloescht)
        if (CVarianteTab* tab = Tabelle()) tab->GetData()->Pack();
}

// Null for a table that is missing or not open. Each caller tests for it, so the page also works
// without variants.
CVarianteTab* CDlgAufbau::Tabelle()
{
    CVarianteTab* tab = Datenbank().m_pVARIANTE.get();
    return tab && tab->IsOpen() ? tab : nullptr;
}

QComboBox* CDlgAufbau::Liste(int nId) const { return qobject_cast<QComboBox*>(GetDlgItem(nId)); }

void CDlgAufbau::OnInitDialog()
{
    // Filling the lists must not store their half-built state into the copy; the exchange is
    // allowed again only at the end.
    m_bKeinAustausch = 1;
    CBrnDialog::OnInitDialog();
    TeilePrompt(*this, this);
    // Text i of the list comes with bitmap 485 + i: "Unterdruck;@485" and so on.
    const int listen[] = {IDC_BETRIEBSWEISE, IDC_FEUCHT, IDC_ZULUFT, IDC_LAGE};
    for (int i = 0; i < 4; ++i)
        if (auto* c = qobject_cast<CCustComboBox*>(Liste(listen[i]))) {
            c->clear();
            c->m_aTexte.clear();
            // Three entries for the last list, two for the others. For i = 2 and k = 1 this gives
            // text 10731 + 4 + 1 = 10736 with bitmap 485 + 4 + 1 = 490; the last list ends at text
            // 10739 with bitmap 491.
            for (int k = 0; k < (i == 3 ? 3 : 2); ++k)
                c->AddString(brn::FormatString(kErsterText + 2 * i + k, kErstesBild + 2 * i + k));
        }
    FuelleBaum();
    // May apply a variant and so change the copy and the tree; the exchange at the end then shows
    // the result in all lists.
    FuelleVarianten();
    for (int id : {IDC_AUFSATZ, IDC_ABGASABLUFT, IDC_UEBERSTROEM}) FillComboFromStrings(id, 253, 252);
    UpdateUeberstroem();  // still without exchange: the lists show nothing of the copy yet
    m_bKeinAustausch = 0;
    ExchangeWerte(false);
}

namespace {

// Pairs a list with the member of the copy that holds its index. Both directions of the exchange
// run over the same table, so a new list needs only one entry here.
struct Zuordnung {
    int nId;
    CWShort CAufBauE::*wert;
};
constexpr Zuordnung kListen[] = {
    {CDlgAufbau::IDC_BETRIEBSWEISE, &CAufBauE::Ueberdruck}, {CDlgAufbau::IDC_FEUCHT, &CAufBauE::Feucht},
    {CDlgAufbau::IDC_ZULUFT, &CAufBauE::Zuluft},            {CDlgAufbau::IDC_LAGE, &CAufBauE::Lage},
    {CDlgAufbau::IDC_ABSCHNITTE, &CAufBauE::AbsSchorn},     {CDlgAufbau::IDC_AUFSATZ, &CAufBauE::Aufsatz},
    {CDlgAufbau::IDC_ABGASABLUFT, &CAufBauE::AbgasAbluftAnlage},
    {CDlgAufbau::IDC_UEBERSTROEM, &CAufBauE::Ueberstroemoeffnung},
};

}  // namespace

bool CDlgAufbau::DatenAustausch(bool bSpeichern)
{
    QComboBox* variante = Liste(IDC_VARIANTE);
    if (bSpeichern) {
        // A list without selection stores nothing, so the value in the copy survives.
        for (const Zuordnung& z : kListen)
            if (QComboBox* c = Liste(z.nId); c && c->currentIndex() >= 0)
                (m_Aufbau.*z.wert).m_sW = static_cast<short>(c->currentIndex());
        // A name the table does not hold stays; forgetting and deleting clear it themselves.
        if (variante->currentIndex() >= 0) m_Aufbau.Variante.m_cs = variante->currentText().toStdString();
        // Groups carry code 0 and are not an arrangement; without a remembered item the code in
        // the copy stays.
        if (m_hBaumItem && m_hBaumItem->data(0, ROLLE_CODE).toInt() != 0)
            m_Aufbau.AnordnungCode.m_sW = m_hBaumItem->data(0, ROLLE_CODE).toInt();
        return true;
    }
    for (const Zuordnung& z : kListen)
        if (QComboBox* c = Liste(z.nId)) {
            // An index outside the list is shown as no selection: 3 in a list of three entries
            // gives -1. The next store skips such a list and keeps the 3.
            const int n = (m_Aufbau.*z.wert).m_sW;
            c->setCurrentIndex(n >= 0 && n < c->count() ? n : -1);
        }
    // findText gives -1 for a name the table does not hold, which clears the selection but not the
    // name.
    variante->setCurrentIndex(variante->findText(QString::fromStdString(m_Aufbau.Variante.m_cs), Qt::MatchExactly));
    WaehleBaumItem(m_Aufbau.AnordnungCode.m_sW);
    return true;
}

void CDlgAufbau::FuelleBaum()
{
    // Clearing and filling can change the current item; OnBaumAuswahl ignores these changes while
    // the flag is set.
    m_bBaumFuellen = true;
    m_pBaum->clear();
    // clear has deleted the items, so the remembered pointer must not be used any longer.
    m_hBaumItem = nullptr;
    const int nKreis = m_Aufbau.Zuluft.m_sW != 0 ? 0x20000000 : 0x10000000;
    QTreeWidgetItem* gruppe = nullptr;
    int nGruppe = 0;
    // Entries name their picture in the tree's list; groups take the list's group pictures in order.
    const bool bUnabhaengig = nKreis == 0x20000000;
    const std::span<const int> icons = bUnabhaengig ? std::span<const int>(kIconsUnabhaengig) : std::span<const int>(kIconsRaumluft);
    const std::span<const int> gruppen =
        bUnabhaengig ? std::span<const int>(kGruppenUnabhaengig) : std::span<const int>(kGruppenRaumluft);
    std::size_t nGruppen = 0;
    const auto icon = [&](QTreeWidgetItem* item, int nIndex) {
        // A negative index asks for the next group picture and moves the counter on, so this must
        // run once for each group, in order. When the group pictures are used up, the group stays
        // without an icon.
        if (nIndex < 0) nIndex = nGruppen < gruppen.size() ? gruppen[nGruppen++] : -1;
        if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= icons.size()) return;
        if (const QPixmap bild = ZidIcon(icons[static_cast<std::size_t>(nIndex)]); !bild.isNull()) item->setIcon(0, QIcon(bild));
    };
    for (const CAufBauE::AnordnungEintrag& e : CAufBauE::AnordnungsTabelle()) {
        // The mask keeps the three bits that tell the two trees apart: 0x20000003 becomes
        // 0x20000000 and belongs to the independent tree.
        if ((e.nCode & 0x70000000) != nKreis) continue;
        const QString text = QString::fromStdString(brn::LoadString(e.nText));
        QTreeWidgetItem* item = nullptr;
        if (e.nGruppenText == 0) {
            item = new QTreeWidgetItem(m_pBaum, QStringList(text));
            // An entry without a group ends the current one; the same group text further down
            // would open a new group.
            gruppe = nullptr;
            nGruppe = 0;
        } else {
            // Neighbouring entries with the same group text share one parent, so a group's rows
            // must stand together in the table.
            if (!gruppe || nGruppe != e.nGruppenText) {
                gruppe = new QTreeWidgetItem(m_pBaum, QStringList(QString::fromStdString(brn::LoadString(e.nGruppenText))));
                gruppe->setData(0, ROLLE_CODE, 0);
                nGruppe = e.nGruppenText;
                icon(gruppe, -1);
            }
            item = new QTreeWidgetItem(gruppe, QStringList(text));
        }
        icon(item, e.nBild);
        item->setData(0, ROLLE_CODE, e.nCode);
    }
    m_pBaum->expandAll();
    m_bBaumFuellen = false;
}

// Searches groups and children alike. Code 0 finds nothing, because it marks the groups.
QTreeWidgetItem* CDlgAufbau::BaumItem(int nCode) const
{
    for (QTreeWidgetItemIterator it(m_pBaum); *it; ++it)
        if ((*it)->data(0, ROLLE_CODE).toInt() == nCode && nCode != 0) return *it;
    return nullptr;
}

void CDlgAufbau::WaehleBaumItem(int nCode)
{
    QTreeWidgetItem* item = BaumItem(nCode);
    if (!item) return;
    // WendeVarianteAn calls this with the flag already set; restoring the old value instead of
    // false keeps it set for the rest of that call.
    const bool bVorher = m_bVarianteAktiv;
    m_bVarianteAktiv = true;
    m_pBaum->setCurrentItem(item);
    // setCurrentItem sends no signal when the item is already current, so the pointer is also set
    // here.
    m_hBaumItem = item;
    m_bVarianteAktiv = bVorher;
}

void CDlgAufbau::OnBaumAuswahl(QTreeWidgetItem* neu)
{
    if (m_bBaumFuellen || !neu) return;
    // A group cannot be chosen. Selecting its first child calls this method again, and that call
    // does the storing.
    if (!neu->parent() && neu->childCount() > 0) {
        m_pBaum->setCurrentItem(neu->child(0));
        return;
    }
    m_hBaumItem = neu;
    if (const int nCode = neu->data(0, ROLLE_CODE).toInt(); nCode != 0) m_Aufbau.AnordnungCode.m_sW = nCode;
    VergissVariante();
}

// Does nothing while a variant is being applied, or the variant would delete its own name.
void CDlgAufbau::VergissVariante()
{
    if (m_bVarianteAktiv) return;
    m_Aufbau.Variante.m_cs.clear();
    m_Aufbau.VarianteNr = -1;
    // Needed besides clearing the name: the next store would otherwise take the name back from the
    // list.
    if (QComboBox* c = Liste(IDC_VARIANTE)) c->setCurrentIndex(-1);
}

void CDlgAufbau::OnBetriebsweise()
{
    VergissVariante();
    UpdateUeberstroem();
    // Another operating mode gives the heat generators' pressures another meaning: the result of
    // the mode in the document stands no longer, and the pane says so at once. The layout's pages
    // put it back when they leave the document's mode as it was.
    ExchangeWerte(true);
    // Compared as on or off, since only the change of mode matters: 0 in the document and 1 in the
    // copy discards the result, equal modes keep it. Without a document there is no result to
    // discard.
    if (m_pDoc && m_pDoc->ErgebnisGueltig != 0 && (m_Aufbau.Ueberdruck.m_sW != 0) != (m_pDoc->Aufbau.Ueberdruck.m_sW != 0))
        m_pDoc->GetWert(DwErgebnisVerwerfen);
}

void CDlgAufbau::OnZuluft()
{
    // FuelleBaum reads the air supply from the copy, so the new choice has to be stored first.
    ExchangeWerte(true);
    FuelleBaum();
    // The old code belongs to the other tree and would not be found in the new one; the default of
    // the new kind takes its place.
    m_Aufbau.AnordnungCode.m_sW = m_Aufbau.Zuluft.m_sW != 0 ? kRaumluftunabhaengig : kRaumluftabhaengig;
    // UpdateUeberstroem stores before it shows. A remembered item would write its own code over
    // the default just set.
    m_hBaumItem = nullptr;
    UpdateUeberstroem();
    ExchangeWerte(false);
    VergissVariante();
}

void CDlgAufbau::UpdateUeberstroem()
{
    // The condition below is read from the copy, so the lists have to be stored first.
    ExchangeWerte(true);
    const bool bAn = m_Aufbau.Zuluft.m_sW != 0 && m_Aufbau.Ueberdruck.m_sW == 0;
    for (int id : {IDC_UEBERSTROEM, IDC_UEBERSTROEM_LABEL})
        if (QWidget* w = GetDlgItem(id)) w->setVisible(bAn);
    // The hidden list must not keep an opening that the user can no longer see: with independent
    // air supply and overpressure the value becomes 0.
    if (!bAn) m_Aufbau.Ueberstroemoeffnung.m_sW = 0;
    ExchangeWerte(false);
}

void CDlgAufbau::FuelleVarianten()
{
    QComboBox* c = Liste(IDC_VARIANTE);
    c->clear();
    if (CVarianteTab* tab = Tabelle()) {
        brn::CXBaseTable& t = *tab->GetData();
        // Record numbers begin at 1, and deleted records stay in the table until it is packed. The
        // number is kept with the entry because it differs from the index: with record 2 deleted,
        // index 1 holds record 3.
        for (long n = 1; n <= t.RecCount(); ++n) {
            if (t.Go(n) != 0 || t.Deleted()) continue;
            c->addItem(QString::fromStdString(CTabelle::OhneEndLeer(tab->m_VARIANTE.GetStr())), static_cast<qlonglong>(n));
        }
    }
    int nAuswahl = c->findText(QString::fromStdString(m_Aufbau.Variante.m_cs), Qt::MatchExactly);
    // Only a copy that has not been checked yet gets the first variant as a start. A layout
    // already checked keeps its values when its name is not in the list.
    if (nAuswahl < 0 && m_Aufbau.GetStatus() == CISCBase::STATUS_UNGEPRUEFT && c->count() > 0) nAuswahl = 0;
    c->setCurrentIndex(nAuswahl);
    // setCurrentIndex does not raise activated, so the selected variant is applied explicitly;
    // without a selection the call does nothing.
    WendeVarianteAn();
}

void CDlgAufbau::OnVarianteGewaehlt() { WendeVarianteAn(); }

void CDlgAufbau::WendeVarianteAn()
{
    QComboBox* c = Liste(IDC_VARIANTE);
    if (c->currentIndex() < 0) return;
    m_Aufbau.Variante.m_cs = c->currentText().toStdString();
    CVarianteTab* tab = Tabelle();
    // Moves the table to the variant's record; the key and the number below are read from this
    // current record.
    if (!tab || tab->GetData()->Go(c->currentData().toLongLong()) != 0) return;
    // The tree selection and the exchange below are part of the variant and must not drop its
    // name.
    m_bVarianteAktiv = true;
    m_Aufbau.SetVarianteSchluessel(tab->m_CONFIG.GetText());
    // The key may change the air supply, so the tree has to be rebuilt before the arrangement can
    // be selected in it.
    FuelleBaum();
    WaehleBaumItem(m_Aufbau.AnordnungCode.m_sW);
    ExchangeWerte(false);
    m_bVarianteAktiv = false;
    m_Aufbau.VarianteNr = tab->m_BART.GetInt();
}

void CDlgAufbau::OnVarianteSpeichern()
{
    // The key is formed from the copy, so it has to hold what the lists show now.
    ExchangeWerte(true);
    const std::optional<std::string> name = s_fnVarianteName ? s_fnVarianteName(this) : std::nullopt;
    // A variant without a name could never be told from the others.
    if (!name || CTabelle::OhneEndLeer(*name).empty()) return;
    CVarianteTab* tab = Tabelle();
    if (!tab) return;
    brn::CXBaseTable& t = *tab->GetData();
    if (t.AppendBlank() != 0) return;
    const long nSatz = t.RecNo();
    tab->m_VARIANTE.SetStr(brn::Utf8Prefix(*name, CDlgVariante::kMaxLaenge));
    // The key is the whole content of a variant; WendeVarianteAn reads the layout back from it.
    tab->m_CONFIG.SetText(m_Aufbau.GetVarianteSchluessel());
    t.Flush();
    QComboBox* c = Liste(IDC_VARIANTE);
    // Shows the name as read back from the field, perhaps shortened, so that the list has the same
    // text when it is next filled.
    c->addItem(QString::fromStdString(CTabelle::OhneEndLeer(tab->m_VARIANTE.GetStr())), static_cast<qlonglong>(nSatz));
    // Selected without being applied: the layout on the page is the one just saved.
    c->setCurrentIndex(c->count() - 1);
    m_Aufbau.Variante.m_cs = c->currentText().toStdString();
}

void CDlgAufbau::OnVarianteLoeschen()
{
    QComboBox* c = Liste(IDC_VARIANTE);
    const int n = c->currentIndex();
    if (n < 0) return;
    const std::string frage = brn::FormatString(IDS_VARIANTE_LOESCHEN, c->currentText().toStdString().c_str());
    if (brn::Messages().Show(frage, brn::MB_YESNO, brn::MB_ICONQUESTION, brn::IDYES) != brn::IDYES) return;
    CVarianteTab* tab = Tabelle();
    if (!tab || tab->GetData()->Go(c->itemData(n).toLongLong()) != 0) return;
    // The record is only marked. It leaves the table when the page is destroyed, so the record
    // numbers of the other entries still hold.
    tab->GetData()->Delete();
    tab->GetData()->Flush();
    m_bVariantenGeloescht = true;
    c->removeItem(n);
    // Moves to the entry before the deleted one: after index 2 index 1 is selected, after index 0
    // the new first entry, and none in an empty list.
    c->setCurrentIndex(c->count() == 0 ? -1 : std::max(0, n - 1));
    // WendeVarianteAn returns without a selection and would leave the deleted name in the copy.
    if (c->count() == 0) m_Aufbau.Variante.m_cs.clear();
    // The neighbour is not only selected but applied, so deleting a variant also changes the
    // layout on the page.
    WendeVarianteAn();
}

long CDlgAufbau::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    if (msg.nMsg == brn::ui::WM_ZID_VOREINSTELLUNG && msg.Wert() == &m_Aufbau.Variante) {
        // Takes the name shown in the list into the copy before it is written as the default. An
        // empty name leaves the stored default alone, and the base class receives the message in
        // either case.
        ExchangeWerte(true);
        if (!m_Aufbau.Variante.m_cs.empty())
            brn::AppIni().WriteString(m_Aufbau.GetIniSection(), "Variante", m_Aufbau.Variante.m_cs);
    }
    return CBrnDialog::OnZidMsg(msg);
}

void CDlgAufbau::reject()
{
    // Inside a master the page asks for closing and identifies itself by its template number; on
    // its own it closes like any dialog.
    if (m_pMeldeFenster)
        brn::ui::ZidPostAn(m_pMeldeFenster, brn::dlg::WM_MASTER_SCHLIESSEN, 2L, static_cast<long>(IDD));
    else
        CBrnDialog::reject();
}
