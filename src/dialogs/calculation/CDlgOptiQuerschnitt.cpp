/*
 * Lets the user choose the cross-section an optimisation starts from, and connects this dialog and
 * the progress window to the document. The list shows the entries of m_wahl in their order;
 * accept() turns the selected row into an index and dimensions, which the caller reads after
 * exec(). SetzeOptimierungsDialoge stores two callbacks in the document: one runs the dialog
 * modally and answers the index or -1, the other opens a progress window and hands the run a
 * CStatusHalter, which forwards calls as long as the window exists.
 */
#include "dialogs/calculation/CDlgOptiQuerschnitt.h"

#include <memory>
#include <utility>

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtGui/QTextOption>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/calculation/CDlgBStatusMF.h"
#include "ui/ControlId.h"

namespace {

constexpr int kTabStoppDlu = 24;  // the list's tab stop, in dialog units (a quarter character each)

// Draws the entries with their tabs expanded, so "0.200\tx\t0.300" lines up in columns.
class CTabDelegate : public QStyledItemDelegate {
public:
    CTabDelegate(QObject* parent, qreal dTabStopp) : QStyledItemDelegate(parent), m_dTabStopp(dTabStopp) {}

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const QString text = o.text;
        // The style draws the background and selection from an option without text; left in, the
        // text would be painted a second time, beneath the one drawn below.
        o.text.clear();
        const QWidget* w = o.widget;
        // The option may come without a widget; the application's style then stands in.
        QStyle* stil = w ? w->style() : QApplication::style();
        stil->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
        const QRect r = stil->subElementRect(QStyle::SE_ItemViewItemText, &o, w).adjusted(2, 0, -2, 0);
        QTextOption to(Qt::AlignLeft | Qt::AlignVCenter);
        to.setWrapMode(QTextOption::NoWrap);
        to.setTabStopDistance(m_dTabStopp);
        // The view goes on painting other items with this painter, so font and pen are put back
        // afterwards.
        p->save();
        p->setFont(o.font);
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawText(QRectF(r), text, to);
        p->restore();
    }

private:
    qreal m_dTabStopp;
};

// The run owns its progress window, and so does the view it belongs to. A window that went with
// its view cancels the run instead of leaving it a dangling pointer.
class CStatusHalter : public brn::IProgress {
public:
    explicit CStatusHalter(CDlgBStatusMF* pFenster) : m_pFenster(pFenster) {}
    // The QPointer turns null once the parent view has deleted the window, and deleting null does
    // nothing, so the window is not freed twice.
    ~CStatusHalter() override { delete m_pFenster.data(); }
    CStatusHalter(const CStatusHalter&) = delete;
    CStatusHalter& operator=(const CStatusHalter&) = delete;

    // Without a window this is false, the answer that cancels the run.
    bool Poll() override { return m_pFenster && m_pFenster->Poll(); }
    void SetText(const std::string& text) override
    {
        if (m_pFenster) m_pFenster->SetText(text);
    }
    // Also false without a window: ending the run is then left to Poll().
    bool StopAfterCandidate() const override { return m_pFenster && m_pFenster->StopAfterCandidate(); }
    void SetStatus(const std::string& text, bool bQuerschnitt) override
    {
        if (m_pFenster) m_pFenster->SetStatus(text, bQuerschnitt);
    }
    void StepIt() override
    {
        if (m_pFenster) m_pFenster->StepIt();
    }
    void StepBack(int n) override
    {
        if (m_pFenster) m_pFenster->StepBack(n);
    }
    void ResetPos() override
    {
        if (m_pFenster) m_pFenster->ResetPos();
    }
    void AddErgebnis(const std::string& kurzText) override
    {
        if (m_pFenster) m_pFenster->AddErgebnis(kurzText);
    }

private:
    QPointer<CDlgBStatusMF> m_pFenster;
};

}  // namespace

CDlgOptiQuerschnitt::CDlgOptiQuerschnitt(QWidget* pParent, int nForm, int nSystem, double dFlaecheVorschlag)
    : CDlgOptiQuerschnitt(pParent, CBrantelDoc::StartQuerschnittAngebot(nForm, nSystem, dFlaecheVorschlag))
{
}

CDlgOptiQuerschnitt::CDlgOptiQuerschnitt(QWidget* pParent, CBrantelDoc::StartQuerschnittWahl wahl)
    : QDialog(pParent), m_wahl(std::move(wahl))
{
    setWindowTitle(QString::fromUtf8("Startquerschnitt Optimieren"));
    brn::ui::SetEigenerDialog(this);
    auto* l = new QVBoxLayout(this);

    auto* text = new QLabel(QString::fromUtf8("Wählen Sie hier den Querschnitt aus, ab dem optimiert werden soll.\n"
                                              "Ist bereits ein Querschnitt markiert, ist dies der empfohlene "
                                              "Startquerschnitt."),
                            this);
    brn::ui::SetControlId(text, IDC_TEXT);
    text->setWordWrap(true);
    // wide enough that the first sentence stays on one line
    text->setMinimumWidth(text->fontMetrics().horizontalAdvance(
        QString::fromUtf8("Wählen Sie hier den Querschnitt aus, ab dem optimiert werden soll.")) + 4);
    QPalette pal = text->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    text->setPalette(pal);
    l->addWidget(text);

    m_pListe = new QListWidget(this);
    brn::ui::SetControlId(m_pListe, IDC_LISTE);
    // 24 units are 6 average characters: at 7 pixels each, the stop lies at 24 * 7 / 4.0 = 42
    // pixels.
    m_pListe->setItemDelegate(new CTabDelegate(m_pListe, kTabStoppDlu * fontMetrics().averageCharWidth() / 4.0));
    for (const std::string& e : m_wahl.eintraege) m_pListe->addItem(QString::fromStdString(e));
    // The recommendation is a row index: with 5 entries, 0 to 4 preselect a row, while -1 or 5
    // leaves the list without a selection.
    if (m_wahl.nEmpfohlen >= 0 && m_wahl.nEmpfohlen < m_pListe->count()) {
        m_pListe->setCurrentRow(m_wahl.nEmpfohlen);
    } else {
        // Nothing recommended: the keyboard still starts in the list, without choosing for the user.
        m_pListe->setCurrentRow(-1);
        m_pListe->clearSelection();
    }
    connect(m_pListe, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    l->addWidget(m_pListe, 1);

    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* ok = knoepfe->addButton(QString::fromUtf8("&Weiter"), QDialogButtonBox::AcceptRole);
    brn::ui::SetControlId(ok, 1);
    ok->setDefault(true);
    QPushButton* abbruch = knoepfe->addButton(QString::fromUtf8("Abbruch"), QDialogButtonBox::RejectRole);
    brn::ui::SetControlId(abbruch, 2);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CDlgOptiQuerschnitt::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CDlgOptiQuerschnitt::reject);
    l->addWidget(knoepfe);
    m_pListe->setFocus();
}

// Without a selection it takes the reject path, so m_nAuswahl stays -1 and the dimensions stay 0.
// Otherwise the index and the dimensions are stored before QDialog::accept() ends the modal run,
// so they are ready when exec() returns.
void CDlgOptiQuerschnitt::accept()
{
    const QList<QListWidgetItem*> gewaehlt = m_pListe->selectedItems();
    if (gewaehlt.isEmpty()) {
        reject();
        return;
    }
    // The rows were added in the order of m_wahl.eintraege and are not sorted, so the row number
    // also indexes that vector.
    m_nAuswahl = m_pListe->row(gewaehlt.front());
    CBrantelDoc::CheckQuerschnitt(m_wahl.eintraege[static_cast<std::size_t>(m_nAuswahl)], m_wahl.nForm,
                                  m_wahl.dFlaecheVorschlag, m_dDurchmesser, m_dSeiteA, m_dSeiteB);
    QDialog::accept();
}

void SetzeOptimierungsDialoge(CBrantelDoc& doc, QWidget* pView)
{
    // The callbacks are kept in the document and may run after the view is gone; the QPointer then
    // gives a null parent instead of a dangling one.
    QPointer<QWidget> view(pView);
    doc.StartQuerschnittDialog = [view](const CBrantelDoc::StartQuerschnittWahl& wahl) {
        CDlgOptiQuerschnitt dlg(view.data(), wahl);
        return dlg.exec() == QDialog::Accepted ? dlg.Auswahl() : -1;
    };
    doc.StatusDialogMF = [view](bool bOpti) -> std::unique_ptr<brn::IProgress> {
        auto* dlg = new CDlgBStatusMF(view.data(), bOpti ? CDlgBStatusMF::IDD_OPTIMIERUNG : CDlgBStatusMF::IDD_STATUS);
        auto halter = std::make_unique<CStatusHalter>(dlg);
        // show() returns at once, so the run can go on and work the window through the returned
        // holder.
        dlg->show();
        return halter;
    };
}
