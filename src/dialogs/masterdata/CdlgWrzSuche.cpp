/*
 * Collects search criteria, runs them against the heat-generator table and hands back the number
 * of the chosen record. Each hit row carries its record number in the user data of column 0, and
 * selecting a row moves the shared table to that record before the panel reads it. A deletion only
 * marks the record and clears the row's number; packing waits until the dialog closes, because it
 * would shift the numbers held by the other rows. Control contents reach the members through
 * ExchangeWerte(true) and go back through ExchangeWerte(false), so a handler must exchange before
 * it reads a criterion and after it changes one.
 */
#include "dialogs/masterdata/CdlgWrzSuche.h"

#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "database/BrennstoffTabelle.h"
#include "database/CDatenbank.h"
#include "database/CWaermeDBTab.h"
#include "dialogs/masterdata/CDlgWrzInfo.h"
#include "dialogs/masterdata/WrzSuche.h"
#include "dialogs/masterdata/WrzWartung.h"
#include "kernel/CMEinheitListe.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "ui/CBitmapButton.h"
#include "ui/CParsedEdit.h"
#include "ui/ControlId.h"

namespace {

constexpr int IDS_KEINE_TREFFER = 158;     // "Es wurden keine passenden Feuerstättendaten gefunden."
constexpr int IDS_ZU_VIELE = 159;          // "Es können nicht alle Typen dargestellt werden."
constexpr int IDS_LOESCHEN = 10011;        // "Soll die Feuerstätte tatsächlich gelöscht werden ?"
constexpr int IDS_HERSTELLER = 10334;
constexpr int IDS_TYP = 10335;
constexpr int IDS_BRENNSTOFF = 10337;
constexpr int IDS_LEISTUNG = 10573;
constexpr int IDS_ALLE = 10780;
constexpr int IDS_KEINE_KRITERIEN = 10824;
constexpr int IDS_DUPLIKATE = 20961;       // "Anzahl Duplikate: %ld"
// A list that holds more rows than anyone reads refuses the rest, as the list control did.
constexpr std::size_t kMaxZeilen = 32000;

// Answers null while there is no table or it is not open; each caller tests for that and gives up
// quietly or hides what depends on a record.
CWaermeDBTab* Tabelle()
{
    CWaermeDBTab* t = Datenbank().m_pWAERMEDB.get();
    return t && t->IsOpen() ? t : nullptr;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

CdlgWrzSuche::CdlgWrzSuche(QWidget* pParent) : CISCDialog(IDD, pParent, nullptr, PROMPT_KEINE)
{
    m_nHilfeId = kHilfeKontext;
    m_wQnVon.Init(IDC_QN_VON, 0, 0, 0, EA_ZAHL_POSITIV, EH_KW, EH_KW, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_wQnBis.Init(IDC_QN_BIS, 0, 0, 0, EA_ZAHL_POSITIV, EH_KW, EH_KW, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_wTyp.Init(IDC_TYP, 0, 0, 0, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_wBaujahr.Init(IDC_BAUJAHR, 0, 0, 0, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_wHersteller.Init(IDC_HERSTELLER, 0, 0, 0, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    AddHighlightId(IDC_KRITERIEN);
    setWindowTitle(QString::fromUtf8("Suche nach Feuerstätten"));

    auto* haupt = new QVBoxLayout(this);
    auto* titel = new QLabel(QString::fromUtf8("Suchkriterien"), this);
    brn::ui::SetControlId(titel, IDC_KRITERIEN);
    haupt->addWidget(titel);
    auto* rahmen = new QFrame(this);
    rahmen->setFrameShape(QFrame::StyledPanel);
    auto* g = new QGridLayout(rahmen);
    auto label = [this](const char* text, QWidget* buddy) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        if (buddy) l->setBuddy(buddy);
        return l;
    };
    m_pBrennstoff = new QComboBox(this);
    brn::ui::SetControlId(m_pBrennstoff, IDC_BRENNSTOFF);
    m_pHersteller = new QComboBox(this);
    brn::ui::SetControlId(m_pHersteller, IDC_HERSTELLER);
    m_pHersteller->setMinimumWidth(200);
    // The order from, to, year, type is shared with the value array in OnInitDialog: index i must
    // mean the same field in both, or an edit is bound to the wrong value.
    const int ids[4] = {IDC_QN_VON, IDC_QN_BIS, IDC_BAUJAHR, IDC_TYP};
    for (int i = 0; i < 4; ++i) {
        m_pEdits[i] = new CParsedEdit(this);
        brn::ui::SetControlId(m_pEdits[i], ids[i]);
    }
    g->addWidget(label("&Brennstoffart", m_pBrennstoff), 0, 0);
    g->addWidget(m_pBrennstoff, 0, 1, 1, 3);
    g->addWidget(label("&Hersteller", m_pHersteller), 0, 4);
    g->addWidget(m_pHersteller, 0, 5, 1, 2);
    g->addWidget(label("Nennwärmeleistung &von", m_pEdits[0]), 1, 0);
    g->addWidget(m_pEdits[0], 1, 1);
    g->addWidget(label("b&is", m_pEdits[1]), 1, 2, Qt::AlignRight);
    g->addWidget(m_pEdits[1], 1, 3);
    g->addWidget(label("kW", nullptr), 1, 4);
    g->addWidget(label("&Erfassungsjahr", m_pEdits[2]), 2, 0);
    g->addWidget(m_pEdits[2], 2, 1, 1, 3);
    g->addWidget(label("&Typenbezeichnung", m_pEdits[3]), 2, 4);
    g->addWidget(m_pEdits[3], 2, 5, 1, 2);
    auto* suchart = new QGroupBox(QString::fromUtf8("Suche in Typenbezeichnung"), this);
    auto* sl = new QHBoxLayout(suchart);
    m_pSuchart = new QButtonGroup(this);
    const char* arten[] = {"Ä&hnliche Bezeichnung", "Teil der Be&zeichnung"};
    for (int i = 0; i < 2; ++i) {
        auto* r = new QRadioButton(QString::fromUtf8(arten[i]), suchart);
        brn::ui::SetControlId(r, i == 0 ? IDC_SUCHART : IDC_SUCHART_TEIL);
        // The button's index is its group id and at the same time the value of m_nSuchart, 0 or 1,
        // which DatenAustausch reads and sets.
        m_pSuchart->addButton(r, i);
        sl->addWidget(r);
    }
    g->addWidget(suchart, 3, 0, 1, 5);
    m_pBrennwert = new QCheckBox(QString::fromUtf8("B&rennwertgeräte"), this);
    brn::ui::SetControlId(m_pBrennwert, IDC_BRENNWERT);
    g->addWidget(m_pBrennwert, 3, 5);
    m_pSuchen = new CBitmapButton(this);
    // This text is no caption: OnInitDialog reads it back and passes it to AutoLoad as the name of
    // the button's pictures.
    m_pSuchen->setText("WRZSEARCH_");
    m_pSuchen->setToolTip(QString::fromUtf8("Suchen"));
    m_pSuchen->setFocusPolicy(Qt::StrongFocus);
    brn::ui::SetControlId(m_pSuchen, IDC_SUCHEN);
    g->addWidget(m_pSuchen, 3, 6, Qt::AlignRight);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(5, 2);
    haupt->addWidget(rahmen);

    m_pListe = new QTreeWidget(this);
    brn::ui::SetControlId(m_pListe, IDC_LISTE);
    m_pListe->setRootIsDecorated(false);
    m_pListe->setUniformRowHeights(true);
    m_pListe->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pListe->setAllColumnsShowFocus(true);
    m_pListe->setColumnCount(4);
    // The user can neither sort nor move columns; the code addresses them by fixed index, and the
    // record number hangs on column 0.
    m_pListe->header()->setSectionsClickable(false);
    m_pListe->header()->setSectionsMovable(false);
    m_pListe->header()->setStretchLastSection(false);
    m_pListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pListe->setMinimumSize(560, 220);
    auto* kopf = new QTreeWidgetItem;
    const int titelIds[4] = {IDS_HERSTELLER, IDS_TYP, IDS_BRENNSTOFF, IDS_LEISTUNG};
    for (int i = 0; i < 4; ++i) kopf->setText(i, Q(brn::LoadString(titelIds[i])));
    kopf->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
    m_pListe->setHeaderItem(kopf);
    haupt->addWidget(m_pListe, 1);
    // While the list is hidden the criteria keep their place at the top.
    haupt->addStretch(0);

    auto* unten = new QHBoxLayout;
    m_pAnzahl = new QLineEdit(this);
    m_pAnzahl->setReadOnly(true);
    m_pAnzahl->setMaximumWidth(70);
    brn::ui::SetControlId(m_pAnzahl, IDC_ANZAHL);
    unten->addWidget(label("Anzahl Feuerstätten", m_pAnzahl));
    unten->addWidget(m_pAnzahl);
    unten->addStretch();
    // The entries marked false start hidden. Of these, OnItemchangedListe brings back the delete
    // button alone, for records entered by hand. The member pointers are called on this object, so
    // virtual handlers such as SaveAndClose still reach an override.
    const struct { int id; const char* text; void (CdlgWrzSuche::*fn)(); bool bSichtbar; } knoepfe[] = {
        {IDC_LOESCHEN, "&Löschen", &CdlgWrzSuche::OnLoeschen, false},
        {IDC_CHECK, "Check...", &CdlgWrzSuche::OnCheck, false},
        {IDC_EXPORT, "Export", &CdlgWrzSuche::OnExport, false},
        {IDC_DUPLIKATE, "Duplikate...", &CdlgWrzSuche::OnDuplikate, false},
        {1, "Über&nehmen", &CdlgWrzSuche::SaveAndClose, true},
        {2, "Abbrechen", &CdlgWrzSuche::reject, true},
        {32773, "Hilfe", &CdlgWrzSuche::OnHilfe, true},
    };
    for (const auto& k : knoepfe) {
        auto* b = new QPushButton(QString::fromUtf8(k.text), this);
        // The toolkit gives the ids of "Zurück" and "Hilfe" actions of its own: these two get
        // theirs after it has wired the buttons.
        if (k.id != IDC_LOESCHEN && k.id != 32773) brn::ui::SetControlId(b, k.id);
        // Without this, a focused push button would take over the Enter key in a Qt dialog; so
        // Enter stays with the default button, id 1.
        b->setAutoDefault(false);
        if (k.id == 1) b->setDefault(true);
        const auto fn = k.fn;
        connect(b, &QPushButton::clicked, this, [this, fn] { (this->*fn)(); });
        b->setVisible(k.bSichtbar);
        unten->addWidget(b);
        if (k.id == IDC_LOESCHEN) m_pLoeschen = b;
        if (k.id == 32773) m_pHilfe = b;
    }
    haupt->addLayout(unten);

    m_pInfo = new CDlgWrzInfo(this);
    m_pInfo->hide();

    // The activated signal comes from a user's choice and not from setCurrentIndex, which is why
    // OnInitDialog calls the handler itself.
    connect(m_pBrennstoff, QOverload<int>::of(&QComboBox::activated), this, [this] { OnSelchangeBrennstoff(); });
    connect(m_pSuchen, &QAbstractButton::clicked, this, &CdlgWrzSuche::OnSuchen);
    connect(m_pListe, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* neu) {
        // Emptying the list reports a null current item; there is no record to show then.
        if (neu) OnItemchangedListe();
    });
    connect(m_pListe, &QTreeWidget::itemDoubleClicked, this, &CdlgWrzSuche::OnDblclkListe);
}

CdlgWrzSuche::~CdlgWrzSuche()
{
    // Covers a dialog destroyed without passing through done. After a normal close the flag is
    // already cleared and this call does nothing.
    Packe();
    // A focused child that dies with the dialog would tell a page above it of the focus change
    // while the dialog's children are half gone: the focus goes first.
    if (QWidget* f = focusWidget()) f->clearFocus();
}

void CdlgWrzSuche::OnInitDialog()
{
    CISCDialog::OnInitDialog();
    brn::ui::SetControlId(m_pLoeschen, IDC_LOESCHEN);
    brn::ui::SetControlId(m_pHilfe, 32773);
    // Same order as the ids given to m_pEdits in the constructor.
    CWerte* werte[4] = {&m_wQnVon, &m_wQnBis, &m_wBaujahr, &m_wTyp};
    for (int i = 0; i < 4; ++i) {
        m_pEdits[i]->BindWert(werte[i], this);
        AddWert(werte[i]);
    }
    m_pSuchen->AutoLoad(m_pSuchen->text().toStdString());
    // Four quarter columns of the list's width at opening; the last leaves room for the scroll bar.
    const int breite = m_pListe->viewport()->width() > 0 ? m_pListe->maximumViewportSize().width() : 560;
    const int balken = m_pListe->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // For a width of 560 and a scroll bar of 16 the first three columns get 140 and the last 124,
    // so a vertical bar does not cover the output figures.
    for (int i = 0; i < 3; ++i) m_pListe->setColumnWidth(i, breite / 4);
    m_pListe->setColumnWidth(3, breite / 4 - balken);
    // The list must be filled before the index is set, since filling it may replace m_nBrennstoff
    // by the row of the preset fuel.
    FillBrennstoffListe();
    m_pInfo->hide();
    if (m_nBrennstoff != -1) m_pBrennstoff->setCurrentIndex(m_nBrennstoff);
    // The members go into the controls first. OnSelchangeBrennstoff begins by reading the controls
    // back, and in the other order it would overwrite the opener's values with the empty controls.
    ExchangeWerte(false);
    OnSelchangeBrennstoff();
}

void CdlgWrzSuche::FillBrennstoffListe()
{
    m_pBrennstoff->clear();
    // Row 0 stands for all fuels and carries -1, so the fuels begin at combo index 1. That is why
    // the handlers treat an index above 0 as a real choice.
    m_pBrennstoff->addItem(Q(brn::LoadString(IDS_ALLE)), -1);
    const BrennstoffTabelle& b = Brennstoffe();
    for (int i = 0; i <= b.count && i < BrennstoffTabelle::kMaxZeilen; ++i) {
        const BrennstoffZeile& z = b.rows[static_cast<std::size_t>(i)];
        m_pBrennstoff->addItem(Q(brn::LoadString(z.RESID)), z.BRSTNR);
        // The count has just grown by this row, so count - 1 is its index. A preset of -1 that
        // matches no fuel leaves m_nBrennstoff as it was.
        if (z.BRSTNR == m_nVorgabeBrst) m_nBrennstoff = m_pBrennstoff->count() - 1;
    }
}

bool CdlgWrzSuche::DatenAustausch(bool bSpeichern)
{
    if (bSpeichern) {
        m_nBrennstoff = m_pBrennstoff->currentIndex();
        m_bBrennwert = m_pBrennwert->isChecked() ? 1 : 0;
        // checkedId is -1 when neither button is checked; that falls to 0 like the first button.
        m_nSuchart = m_pSuchart->checkedId() == 1 ? 1 : 0;
        m_strAnzahl = m_pAnzahl->text().toStdString();
        // Both no selection (-1) and the "all" row (0) give an empty name, so the dashed caption
        // never becomes a criterion. The way back does not set this box, because
        // OnSelchangeBrennstoff rebuilds and selects it.
        m_wHersteller.m_cs = m_pHersteller->currentIndex() > 0 ? m_pHersteller->currentText().toStdString() : "";
    } else {
        m_pBrennstoff->setCurrentIndex(m_nBrennstoff);
        m_pBrennwert->setChecked(m_bBrennwert != 0);
        if (QAbstractButton* r = m_pSuchart->button(m_nSuchart)) r->setChecked(true);
        m_pAnzahl->setText(Q(m_strAnzahl));
    }
    return true;
}

void CdlgWrzSuche::OnSelchangeBrennstoff()
{
    ExchangeWerte(true);
    const int nBrst = m_nBrennstoff > 0 ? m_pBrennstoff->itemData(m_nBrennstoff).toInt() : -1;
    // The shown name has to be saved before the box is cleared, so that the choice survives a
    // change of fuel if the new list still holds it.
    std::string text = m_pHersteller->currentIndex() >= 0 ? m_pHersteller->currentText().toStdString() : "";
    m_pHersteller->clear();
    m_pHersteller->addItem(Q("----- " + brn::LoadString(IDS_ALLE)), 0);
    for (const brn::wdb::HerstellerEintrag& e : brn::wdb::HerstellerFuerBrennstoff(Datenbank().m_pHERSTELL.get(), nBrst))
        m_pHersteller->addItem(Q(e.strName), static_cast<qlonglong>(e.nSatz));
    // At opening the box is still empty, so the opener's preset applies. It applies again whenever
    // no manufacturer was selected before the change.
    if (text.empty()) text = m_strVorgabeHersteller;
    int n = -1;
    if (!text.empty())
        for (int i = 0; i < m_pHersteller->count() && n < 0; ++i)
            if (m_pHersteller->itemText(i).toStdString() == text) n = i;
    // The first equal name wins, and the loop ends as soon as n is set. With no match n stays -1:
    // the box shows nothing and the search gets an empty manufacturer.
    m_pHersteller->setCurrentIndex(n);
}

void CdlgWrzSuche::OnSuchen()
{
    m_pInfo->hide();
    // Only a failed exchange that also has a field with a syntax error stops the search; the focus
    // then goes to that field.
    if (!ExchangeWerte(true) && SyntaxFehlerFeld()) {
        FokusAufSyntaxFehler();
        return;
    }
    brn::wdb::WrzSuchKriterien k;
    // Index 0 and -1 both become -1, the number that row 0 carries for all fuels.
    k.nBrstNr = m_nBrennstoff > 0 ? m_pBrennstoff->itemData(m_nBrennstoff).toInt() : -1;
    // The old hits go before the new search. Every early return below leaves the list hidden, and
    // it comes back only once there are rows to show.
    m_pListe->hide();
    m_pListe->clear();
    m_pLoeschen->hide();
    k.strHersteller = m_wHersteller.m_cs;
    k.nFeuerstaette = m_nFeuerstaette;
    // For any other kind the output limits stay at the defaults of the criteria, whatever the two
    // fields contain.
    if (m_nFeuerstaette == 0) {
        brn::wdb::OrdneLeistung(m_wQnVon.m_dW, m_wQnBis.m_dW);
        k.dQnVon = m_wQnVon.m_dW;
        k.dQnBis = m_wQnBis.m_dW;
    }
    k.strBaujahr = m_wBaujahr.m_cs;
    k.bBrennwert = m_bBrennwert != 0;
    k.strTyp = m_wTyp.m_cs;
    k.nSuchart = m_nSuchart;
    if (brn::wdb::KeineKriterien(k)) {
        const int a = brn::Messages().Show(brn::LoadString(IDS_KEINE_KRITERIEN), brn::MB_YESNO, brn::MB_ICONQUESTION,
                                           brn::IDNO);
        if (a != brn::IDYES) {
            m_pBrennstoff->setFocus();
            return;
        }
    }
    CWaermeDBTab* tab = Tabelle();
    if (!tab) return;
    // Qt stacks override cursors, so each set needs its own restore. The wait cursor is taken off
    // before a message appears and, after the warning about too many hits, put on again for the
    // rest.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool bAbgeschnitten = false;
    const std::vector<brn::wdb::WrzTreffer> treffer = brn::wdb::SucheWrz(*tab, k, kMaxZeilen, &bAbgeschnitten);
    if (treffer.empty()) {
        QGuiApplication::restoreOverrideCursor();
        brn::Messages().Show(brn::LoadString(IDS_KEINE_TREFFER), brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
        return;
    }
    QList<QTreeWidgetItem*> zeilen;
    for (const brn::wdb::WrzTreffer& t : treffer) {
        auto* item = new QTreeWidgetItem({Q(t.strHersteller), Q(t.strTyp), Q(t.strBrennstoff), Q(t.strLeistung)});
        item->setTextAlignment(3, Qt::AlignRight | Qt::AlignVCenter);
        // Selecting, taking over, deleting and exporting all find the record through this number,
        // so it stays right after the rows are sorted.
        item->setData(0, Qt::UserRole, static_cast<qlonglong>(t.nSatz));
        zeilen.append(item);
    }
    m_pListe->addTopLevelItems(zeilen);
    // Sorted by the first column as the list sorts its rows; rows of one manufacturer keep their order.
    m_pListe->sortItems(0, Qt::AscendingOrder);
    if (bAbgeschnitten) {
        QGuiApplication::restoreOverrideCursor();
        brn::Messages().Show(brn::LoadString(IDS_ZU_VIELE), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    m_pListe->show();
    QGuiApplication::restoreOverrideCursor();
    // The count is taken from the list itself, at most kMaxZeilen, and must be in m_strAnzahl
    // before the exchange writes it to the field.
    m_strAnzahl = brn::Format("%d", m_pListe->topLevelItemCount());
    ExchangeWerte(false);
}

void CdlgWrzSuche::PlatziereInfo()
{
    // The size is fitted to the texts first, then the panel's top left corner is put at the list's
    // upper right corner in screen coordinates.
    m_pInfo->adjustSize();
    m_pInfo->move(m_pListe->mapToGlobal(QPoint(m_pListe->width(), 0)));
}

void CdlgWrzSuche::OnItemchangedListe()
{
    QTreeWidgetItem* item = m_pListe->currentItem();
    if (!item) return;
    CWaermeDBTab* tab = Tabelle();
    const long nSatz = item->data(0, Qt::UserRole).toLongLong();
    // The tests run from left to right: a missing table or a cleared number (0) never reaches Go,
    // and Deleted is asked only after Go has moved to the record.
    if (!tab || nSatz <= 0 || tab->GetData()->Go(nSatz) != brn::XB_OK || tab->GetData()->Deleted()) {
        // A row deleted since the dialog opened stands on no record.
        m_pInfo->hide();
        m_pLoeschen->hide();
        return;
    }
    m_pInfo->UpdateWrzInfo(tab);
    // The panel is placed only when it appears; while it is visible a change of row just replaces
    // its texts. UpdateWrzInfo comes first because the size depends on them.
    if (m_pInfo->isHidden()) {
        PlatziereInfo();
        m_pInfo->show();
    }
    // Reads the record that Go has just reached, so this must not run after another move of the
    // table.
    m_pLoeschen->setVisible(tab->m_HAND.GetBool());
}

void CdlgWrzSuche::OnDblclkListe() { SaveAndClose(); }

void CdlgWrzSuche::SaveAndClose()
{
    // With no current row m_lSatzNr keeps its earlier value, 0 unless the opener set it. The
    // number has to be stored before done, which may still translate it for packing.
    if (QTreeWidgetItem* item = m_pListe->currentItem()) m_lSatzNr = item->data(0, Qt::UserRole).toLongLong();
    done(brn::IDOK);
}

void CdlgWrzSuche::done(int r)
{
    m_pInfo->hide();
    // Packing comes before the base class ends the dialog, so the caller reads a record number
    // that already fits the packed table.
    Packe();
    CISCDialog::done(r);
}

void CdlgWrzSuche::Packe()
{
    if (!m_bGeloescht) return;
    // Cleared before the work, so the second call from the destructor does not pack again.
    m_bGeloescht = 0;
    CWaermeDBTab* tab = Tabelle();
    if (!tab) return;
    // Packing renumbers the records behind a deleted one: the chosen record keeps its appliance.
    m_lSatzNr = brn::wdb::SatzNachPacken(*tab, m_lSatzNr);
    tab->GetData()->Pack();
    // The indexes refer to record numbers, which packing has just changed, so they are rebuilt
    // after it.
    tab->GetData()->Reindex();
}

void CdlgWrzSuche::OnLoeschen()
{
    QTreeWidgetItem* item = m_pListe->currentItem();
    // A row can be current without being selected; nothing is deleted then.
    if (!item || !item->isSelected()) return;
    if (brn::Messages().Show(brn::LoadString(IDS_LOESCHEN), brn::MB_YESNO, brn::MB_ICONQUESTION, brn::IDNO) != brn::IDYES)
        return;
    CWaermeDBTab* tab = Tabelle();
    const long nSatz = item->data(0, Qt::UserRole).toLongLong();
    if (tab && nSatz > 0 && tab->GetData()->Go(nSatz) == brn::XB_OK) tab->GetData()->Delete();
    // The row stays in the list with a star for its type. Its number 0 makes a later selection
    // show no panel and a takeover hand back no record. The other rows keep valid numbers, since
    // nothing moves until Packe runs.
    item->setData(0, Qt::UserRole, 0LL);
    item->setText(1, "*");
    m_pInfo->hide();
    m_pLoeschen->hide();
    m_bGeloescht = 1;
}

void CdlgWrzSuche::OnExport()
{
    CWaermeDBTab* tab = Tabelle();
    if (!tab || m_pListe->topLevelItemCount() == 0) return;
    // The numbers are collected in the list's order, by manufacturer; a row deleted in this dialog
    // contributes 0.
    std::vector<long> saetze;
    for (int i = 0; i < m_pListe->topLevelItemCount(); ++i)
        saetze.push_back(m_pListe->topLevelItem(i)->data(0, Qt::UserRole).toLongLong());
    brn::wdb::ExportiereWrz(*tab, saetze, brn::wdb::WrzDateiOrdner() / brn::wdb::kExportDatei);
}

void CdlgWrzSuche::OnCheck()
{
    CWaermeDBTab* tab = Tabelle();
    if (!tab) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto e = brn::wdb::PruefeWrz(*tab, brn::wdb::WrzDateiOrdner() / brn::wdb::kCheckDatei);
    // Restored before the result is looked at, so the error message does not appear under a wait
    // cursor. A check that wrote its file ends without a message.
    QGuiApplication::restoreOverrideCursor();
    if (!e.bGeschrieben) brn::Messages().Show(e.strFehler, brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
}

void CdlgWrzSuche::OnDuplikate()
{
    CWaermeDBTab* tab = Tabelle();
    if (!tab) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto e = brn::wdb::BereinigeDuplikate(*tab, brn::wdb::WrzDateiOrdner() / brn::wdb::kDuplikatDatei);
    QGuiApplication::restoreOverrideCursor();
    // An unwritten file shows the error text and returns, so the number of duplicates is reported
    // only for a run that wrote its file.
    if (!e.bGeschrieben) {
        brn::Messages().Show(e.strFehler, brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
        return;
    }
    brn::Messages().Show(brn::FormatString(IDS_DUPLIKATE, e.nAnzahl), brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
}

void CdlgWrzSuche::OnHilfe() { Hilfe(kHilfeKontext); }
