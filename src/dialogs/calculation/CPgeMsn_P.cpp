/*
 * Lets the user set general measures and, for one heat generator at a time, generator-specific
 * ones. The general toggles work directly on the flags of m_pOpti, while the specific ones work on
 * m_aZelle, a buffer for the cell at m_nBelegung and m_nPosition. A click in the sketch or an
 * arrow key leads to Waehle(), which writes the buffer back, moves to the new cell and loads it;
 * OnOK() writes back the last one. m_pOpti must be set before OnInitDialog, or no toggle is
 * attached.
 */
#include "dialogs/calculation/CPgeMsn_P.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/calculation/AufbauSkizze.h"
#include "dialogs/calculation/MassnahmenGruppe.h"
#include "document/CAufBauE.h"
#include "platform/StringTable.h"
#include "ui/CMehrStatic.h"
#include "ui/ControlId.h"
#include "ui/ErsetzeControl.h"

namespace {

// A template because the two catalogues are arrays of different types whenever their lengths
// differ.
template <std::size_t N>
std::vector<brn::massnahmen::Zeile> Zeilen(const std::array<COpti_M::Eintrag, N>& katalog)
{
    std::vector<brn::massnahmen::Zeile> zeilen;
    for (const COpti_M::Eintrag& e : katalog) zeilen.push_back({e.pszButton, e.nControl, e.pszText});
    return zeilen;
}

}  // namespace

CPgeMsn_P::CPgeMsn_P() : CBrnPropPage(IDD, 0, nullptr)
{
    setWindowTitle(QString::fromStdString(COpti_M::SeitenTitel(COpti_M::SEITE_DRUCK, true)));
    AddHighlightId(IDC_ALLGEMEIN);
    AddHighlightId(IDC_WAERME);

    auto* layout = new QHBoxLayout(this);
    auto* links = new QVBoxLayout;
    links->addWidget(brn::massnahmen::BaueGruppe(this, IDC_ALLGEMEIN, QString::fromUtf8("allgemeine Maßnahmen"),
                                                 Zeilen(COpti_M::KatalogAllgemein())));
    links->addWidget(brn::massnahmen::BaueGruppe(this, IDC_WAERME, QString::fromUtf8("wärmeerzeugerspezifische Maßnahmen"),
                                                 Zeilen(COpti_M::KatalogMatrix())));
    layout->addLayout(links);

    auto* rechts = new QVBoxLayout;
    auto* platz = new QFrame(this);
    brn::ui::SetControlId(platz, IDC_BILDPLATZ);
    platz->setMinimumSize(280, 340);
    rechts->addWidget(platz, 1);
    auto* hinweis = new QLabel(
        QString::fromUtf8("Wählen Sie per Mausklick den Wärmeerzeuger aus, für den Sie Maßnahmen auswählen möchten."), this);
    brn::ui::SetControlId(hinweis, IDC_HINWEIS);
    hinweis->setWordWrap(true);
    QPalette gruen = hinweis->palette();
    gruen.setColor(QPalette::WindowText, QColor(0, 128, 0));
    hinweis->setPalette(gruen);
    rechts->addWidget(hinweis);
    layout->addLayout(rechts, 1);
}

CPgeMsn_P::~CPgeMsn_P() = default;

void CPgeMsn_P::OnInitDialog()
{
    CBrnPropPage::OnInitDialog();
    if (m_pOpti) {
        for (int i = 0; i < COpti_M::kAllgemein; ++i) {
            const COpti_M::Eintrag& e = COpti_M::KatalogAllgemein()[static_cast<std::size_t>(i)];
            if (CISCBitmapButton* b = m_allgemein[static_cast<std::size_t>(i)].AttachButton(this, e.nControl, 1, &m_pOpti->Allgemein(i)))
                b->setAccessibleName(QString::fromUtf8(e.pszText));
        }
        // The buffer is filled before the toggles are attached to it, so they start from the
        // values of the current cell.
        LadeZellen();
        for (int i = 0; i < COpti_M::kMatrizen; ++i) {
            const COpti_M::Eintrag& e = COpti_M::KatalogMatrix()[static_cast<std::size_t>(i)];
            // Bound to the buffer and not to the matrix: the selected cell changes, but the
            // address the toggle works on has to stay the same.
            if (CISCBitmapButton* b = m_matrix[static_cast<std::size_t>(i)].AttachButton(this, e.nControl, 1, &m_aZelle[static_cast<std::size_t>(i)]))
                b->setAccessibleName(QString::fromUtf8(e.pszText));
        }
        // From here on the buffer holds real cell values. Until then SchreibeZellen() writes
        // nothing, so an OK on a page that was not initialised leaves the matrices as they are.
        m_bInitialisiert = true;
    }
    // The empty frame from the constructor only reserved the place; the picture takes it over and
    // gets its own id.
    m_pBild = brn::ui::ErsetzeDurchNeu<CMehrStatic>(this, IDC_BILDPLATZ);
    if (m_pBild) {
        brn::ui::SetControlId(m_pBild, IDC_BILD);
        // The picture is reached by Tab too: the arrow keys pick the heat generator.
        m_pBild->setFocusPolicy(Qt::StrongFocus);
        // The picture was created last, so it is put explicitly behind the last toggle of the
        // specific measures in the tab order.
        if (QWidget* davor = GetDlgItem(COpti_M::KatalogMatrix().back().nControl)) QWidget::setTabOrder(davor, m_pBild);
        m_pBild->setAccessibleName(QString::fromUtf8("Wärmeerzeuger"));
        m_pBild->installEventFilter(this);
        m_pBild->show();
    }
    SetzeGruppenText(m_nBelegung, m_nPosition);
}

void CPgeMsn_P::LadeZellen()
{
    // Zelle() takes the numbers as the page holds them, counted from 1, whereas SchreibeZellen()
    // subtracts 1 for At(). Without m_pOpti the buffer is set to not applicable.
    for (int i = 0; i < COpti_M::kMatrizen; ++i)
        m_aZelle[static_cast<std::size_t>(i)] = m_pOpti ? m_pOpti->Zelle(i, m_nBelegung, m_nPosition) : COpti::kNichtAnwendbar;
}

void CPgeMsn_P::SchreibeZellen()
{
    if (!m_pOpti || !m_bInitialisiert) return;
    for (int i = 0; i < COpti_M::kMatrizen; ++i) {
        MassnahmenMatrix& m = m_pOpti->Zellen(i);
        // Cell (2, 3) of the page is At(1, 2) in the matrix. A selection outside the matrix is
        // skipped rather than written.
        if (m.Gueltig(m_nBelegung - 1, m_nPosition - 1))
            m.At(m_nBelegung - 1, m_nPosition - 1) = m_aZelle[static_cast<std::size_t>(i)];
    }
}

void CPgeMsn_P::SetzeGruppenText(int nBelegung, int nPosition)
{
    if (auto* text = qobject_cast<QLabel*>(GetDlgItem(IDC_WAERME)))
        text->setText(QString::fromStdString(brn::FormatString(COpti_M::kIdsGruppeWaerme, nBelegung, nPosition)));
}

// One cell is enough here: cells left earlier were written by Waehle(), and the general flags are
// changed in place.
void CPgeMsn_P::OnOK() { SchreibeZellen(); }

void CPgeMsn_P::Waehle(int nBelegung, int nPosition)
{
    SetzeGruppenText(nBelegung, nPosition);
    // Must come before the two members change, as it uses them to find its target; afterwards it
    // would put the old generator's measures into the new one's cell.
    SchreibeZellen();
    m_nBelegung = nBelegung;
    m_nPosition = nPosition;
    LadeZellen();
    // The buffer changed underneath the toggles, so they have to be told to show the new values.
    for (auto& g : m_matrix) g.SyncToggleButton();
    if (m_pBild) m_pBild->update();
}

long CPgeMsn_P::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    switch (msg.nMsg) {
    case brn::ui::WM_ZID_BILDZEICHNEN:
        if (QWidget* bereich = msg.Widget()) ZeichneBild(bereich);
        return 1;
    case brn::ui::WM_ZID_BILDKLICK: {
        const QPoint* punkt = msg.Punkt();
        int b = 0, p = 0;
        // HitTestSkizze() supplies b and p when the point lies on a field. A click beside the
        // fields keeps the selected generator and clears the remembered rectangle.
        if (punkt && m_pAufbau && m_pAufbau->HitTestSkizze(punkt->x(), punkt->y(), b, p))
            Waehle(b, p);
        else
            m_rcAuswahl = QRect();
        return 1;
    }
    default: return CBrnPropPage::OnZidMsg(msg);
    }
}

void CPgeMsn_P::ZeichneBild(QWidget* pBereich)
{
    QPainter p(pBereich);
    if (!m_pAufbau) {
        p.fillRect(pBereich->rect(), Qt::white);
        return;
    }
    ZeichneAufbauSkizze(p, m_pAufbau->SkizzeAufbau(pBereich->width(), pBereich->height(), 1));
    CAufBauE::SkizzeFeld feld;
    if (!m_pAufbau->GetSkizzeRect(feld, m_nBelegung, m_nPosition)) return;
    // The field's right and bottom edges are exclusive, while this QRect constructor takes the
    // last pixel: left 10 and right 30 become 10 to 29, a width of 20.
    m_rcAuswahl = QRect(QPoint(feld.left, feld.top), QPoint(feld.right - 1, feld.bottom - 1));
    p.fillRect(m_rcAuswahl, QColor(255, 0, 0));
    // The pattern brush leaves its gaps untouched, so the red fill shows between the black lines.
    p.fillRect(m_rcAuswahl, QBrush(Qt::black, Qt::DiagCrossPattern));
    if (pBereich->hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        // drawRect() extends one pixel to the right and below, so 2 there matches 3 on the left
        // and top, and the focus frame stands evenly around the field.
        p.drawRect(m_rcAuswahl.adjusted(-3, -3, 2, 2));
    }
}

void CPgeMsn_P::WaehleNachbar(int nSchritt)
{
    // Besides having nothing to choose, an empty list would give the clamp below an upper bound of
    // -1, under its lower bound of 0.
    if (!m_pAufbau || m_pAufbau->SkizzeFelder.empty()) return;
    std::vector<std::pair<int, int>> liste;
    for (const CAufBauE::SkizzeFeld& f : m_pAufbau->SkizzeFelder) liste.emplace_back(f.Belegung, f.Position);
    // Pairs sort by Belegung, then Position. With (1,1), (1,2), (2,1), a step of 1 leads from
    // (1,2) to (2,1), and a further one stays there, as the clamp does not wrap round. A selection
    // missing from the list falls back to the first entry.
    std::sort(liste.begin(), liste.end());
    const auto it = std::find(liste.begin(), liste.end(), std::pair{m_nBelegung, m_nPosition});
    const auto n = static_cast<long>(liste.size());
    const long i = it == liste.end() ? 0 : std::clamp(static_cast<long>(it - liste.begin()) + nSchritt, 0L, n - 1);
    if (liste[static_cast<std::size_t>(i)] != std::pair{m_nBelegung, m_nPosition})
        Waehle(liste[static_cast<std::size_t>(i)].first, liste[static_cast<std::size_t>(i)].second);
}

// Handles the arrow keys for the picture and answers true, which keeps them from also moving the
// focus. Other keys and events go on to the base class; a focus change additionally repaints,
// because ZeichneBild() draws the dotted frame according to the focus.
bool CPgeMsn_P::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_pBild && e->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(e)->key()) {
        case Qt::Key_Left:
        case Qt::Key_Up: WaehleNachbar(-1); return true;
        case Qt::Key_Right:
        case Qt::Key_Down: WaehleNachbar(1); return true;
        default: break;
        }
    }
    if (o == m_pBild && (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)) m_pBild->update();
    return CBrnPropPage::eventFilter(o, e);
}

CISCBitmapButton* CPgeMsn_P::KnopfAllgemein(int n) const
{
    // The index counts in the order of KatalogAllgemein(); outside that range the answer is null.
    return n >= 0 && n < COpti_M::kAllgemein ? m_allgemein[static_cast<std::size_t>(n)].Button(0) : nullptr;
}

CISCBitmapButton* CPgeMsn_P::KnopfMatrix(int n) const
{
    return n >= 0 && n < COpti_M::kMatrizen ? m_matrix[static_cast<std::size_t>(n)].Button(0) : nullptr;
}
