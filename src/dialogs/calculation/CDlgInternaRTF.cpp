/*
 * Shows the internal values as one read-only rich text whose columns are held by tab stops, and
 * copies it whole to the clipboard. exec() converts the source into the edit's document each time
 * before the modal run starts, so m_quelle must be set by then; without a source the window is
 * empty.
 */
#include "dialogs/calculation/CDlgInternaRTF.h"

#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextBlockFormat>
#include <QtGui/QTextOption>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QVBoxLayout>

#include "resources/ControlIds.h"
#include "ui/ControlId.h"
#include "ui/RtfDokument.h"

using brn::ui::SetControlId;

namespace {

// Tab stops in average characters: the names of the internal values, then their columns.
constexpr int kNamenBreite = 36;
constexpr int kWertBreite = 13;
// Together the three constants put the stops at 36, 49, 62 and so on up to 36 + 11 * 13 = 179
// characters.
constexpr int kSpalten = 12;

}  // namespace

CDlgInternaRTF::CDlgInternaRTF(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QStringLiteral("Interne Werte"));
    auto* layout = new QVBoxLayout(this);
    m_pText = new QTextEdit(this);
    SetControlId(m_pText, IDC_TEXT);
    m_pText->setReadOnly(true);
    m_pText->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // A wrapped row would continue under the wrong columns; long rows scroll sideways instead.
    m_pText->setLineWrapMode(QTextEdit::NoWrap);
    m_pText->setMinimumSize(640, 420);
    layout->addWidget(m_pText, 1);

    auto* knoepfe = new QHBoxLayout;
    auto* kopieren = new QPushButton(QStringLiteral("In Zwischenablage kopieren"), this);
    SetControlId(kopieren, IDC_KOPIEREN);
    kopieren->setAutoDefault(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(ok, brn::IDC_OK);
    ok->setDefault(true);
    knoepfe->addWidget(kopieren);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    layout->addLayout(knoepfe);
    connect(kopieren, &QPushButton::clicked, this, &CDlgInternaRTF::OnKopieren);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CDlgInternaRTF::Initialisiere()
{
    // The whole text, however long: the edit sets no limit of its own.
    if (m_quelle)
        brn::ui::RtfInDokument(*m_quelle, *m_pText->document());
    else
        m_pText->clear();
    // Table rows come as tab-separated lines: a wide first stop for the names, then the values.
    QList<QTextOption::Tab> tabs;
    // Tab positions are lengths, not character counts, so they are scaled by the edit's font. At
    // an average width of 6 the first two stops lie at 216 and 294. A font changed later needs a
    // new call of Initialisiere.
    const qreal zeichen = m_pText->fontMetrics().averageCharWidth();
    for (int i = 0; i < kSpalten; ++i) tabs.append(QTextOption::Tab(zeichen * (kNamenBreite + i * kWertBreite), QTextOption::LeftTab));
    QTextBlockFormat format;
    format.setTabPositions(tabs);
    QTextCursor c(m_pText->document());
    // The stops belong to the paragraphs, so this must follow the filling. Merging sets only the
    // tab positions and keeps the other paragraph formats from the source.
    c.select(QTextCursor::Document);
    c.mergeBlockFormat(format);
    m_pText->moveCursor(QTextCursor::Start);
}

int CDlgInternaRTF::exec()
{
    Initialisiere();
    return QDialog::exec();
}

void CDlgInternaRTF::OnKopieren()
{
    // copy() takes only the selection, so everything is selected first; a selection made by the
    // user is lost, and the view returns to the top.
    m_pText->selectAll();
    m_pText->copy();
    m_pText->moveCursor(QTextCursor::Start);
}
