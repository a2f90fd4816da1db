/*
 * Asks whether two flue sections should be merged, with a drawn sketch beside the question. The
 * hook that SetzeZusammenfuehrenDialog puts into the document builds a new dialog per question,
 * sets the variant and the chimney flag and calls exec(), which turns them into a text and a
 * sketch name before the modal run starts. paintEvent later works from the sketch name alone. The
 * two fields therefore have to be set before exec(); a later change shows only after
 * Initialisiere() has run again.
 */
#include "dialogs/elements/CDlgZusammRohr.h"

#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "document/CBrantelDoc.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "ui/ControlId.h"
#include "ui/ZidUmgebung.h"

using brn::ui::SetControlId;

namespace {

constexpr int ID_HILFE = 32773;

// The two sections and the device's junction between them; the breeches piece shows its fork.
void ZeichneSkizze(QPainter& p, const QRect& r, bool bHose)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, Qt::white);
    // In the 120 by 160 sketch area a section is 24 wide and 160 / 2 - 12 = 68 high; the 6 pixels
    // kept on both sides of the middle leave a gap of 12, through which the dashed line runs.
    const int b = r.width() / 5;
    const int x = r.center().x() - b / 2;
    const QRect unten(x, r.top() + r.height() / 2 + 6, b, r.height() / 2 - 12);
    const QRect oben(x, r.top() + 6, b, r.height() / 2 - 12);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(unten);
    p.drawRect(oben);
    p.setPen(QPen(QColor(0, 128, 0), 2, Qt::DashLine));
    const int y = r.top() + r.height() / 2;
    p.drawLine(r.left() + 8, y, r.right() - 8, y);
    if (bHose) {
        p.setPen(QPen(Qt::black, 2));
        p.drawLine(x, unten.bottom(), x - b / 2, r.bottom() - 2);
        p.drawLine(x + b, unten.bottom(), x + b + b / 2, r.bottom() - 2);
    }
    p.restore();
}

}  // namespace

CDlgZusammRohr::CDlgZusammRohr(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Anschnitte zusammenführen"));
    auto* layout = new QVBoxLayout(this);
    auto* mitte = new QHBoxLayout;
    m_pSkizze = new QWidget(this);
    SetControlId(m_pSkizze, IDC_SKIZZE);
    m_pSkizze->setFixedSize(120, 160);
    mitte->addWidget(m_pSkizze);
    m_pText = new QLabel(this);
    SetControlId(m_pText, IDC_TEXT);
    m_pText->setWordWrap(true);
    m_pText->setMinimumWidth(320);
    m_pText->setStyleSheet("color: rgb(0, 128, 0);");
    mitte->addWidget(m_pText, 1);
    layout->addLayout(mitte);
    auto* knoepfe = new QHBoxLayout;
    auto* ja = new QPushButton("&Ja", this);
    auto* nein = new QPushButton("&Nein", this);
    auto* hilfe = new QPushButton("&Hilfe", this);
    SetControlId(ja, brn::IDC_OK);
    SetControlId(nein, brn::IDC_ABBRECHEN);
    SetControlId(hilfe, ID_HILFE);
    connect(ja, &QPushButton::clicked, this, &QDialog::accept);
    connect(nein, &QPushButton::clicked, this, &QDialog::reject);
    connect(hilfe, &QPushButton::clicked, this, &CDlgZusammRohr::OnHilfe);
    knoepfe->addStretch();
    for (QPushButton* k : {ja, nein, hilfe}) knoepfe->addWidget(k);
    layout->addLayout(knoepfe);
}

void CDlgZusammRohr::Initialisiere()
{
    static constexpr int kTexte[] = {10368, 10366, 10600};
    // kTexte has entries for 0 to 2 only, so the check guards the index; with another variant the
    // dialog opens without text or sketch.
    if (m_nVariante >= 0 && m_nVariante <= 2) {
        m_strSkizze = m_nVariante == 1 ? "IDB_ROHR_ZU_1" : "IDB_ROHR_ZU";
        // Text ids come in pairs, the chimney wording directly after the other: variant 1 in the
        // chimney loads 10366 + 1 = 10367.
        m_strText = brn::LoadString(kTexte[m_nVariante] + (m_bSchornstein ? 1 : 0));
    } else {
        m_strSkizze.clear();
        m_strText.clear();
    }
    m_pText->setText(QString::fromStdString(m_strText));
    update();
}

int CDlgZusammRohr::exec()
{
    // Not done in the constructor, because the creator sets the variant and the flag after it.
    Initialisiere();
    return QDialog::exec();
}

void CDlgZusammRohr::OnHilfe()
{
    // The application's help says itself when it cannot show the page.
    if (const auto& hilfe = brn::ui::ZidUmgebung().hilfe)
        hilfe(IDH_ZUSAMMROHR, brn::ui::HELP_CONTEXT);
    else
        brn::Messages().Show(brn::LoadString(brn::IDS_HILFE_FEHLER), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
}

void CDlgZusammRohr::paintEvent(QPaintEvent* e)
{
    QDialog::paintEvent(e);
    if (m_strSkizze.empty()) return;
    QPainter p(this);
    // The sketch is painted on the dialog itself; m_pSkizze is an empty child that reserves the
    // place, and its geometry() is already in the dialog's coordinates.
    ZeichneSkizze(p, m_pSkizze->geometry(), m_strSkizze == "IDB_ROHR_ZU_1");
}

void SetzeZusammenfuehrenDialog(CBrantelDoc& doc, QWidget* pParent)
{
    // The hook may outlive the window. The QPointer becomes null when the window is destroyed, and
    // the dialog then opens without a parent.
    QPointer<QWidget> eltern(pParent);
    doc.ZusammenfuehrenDialog = [eltern](int nArt, bool bSchornstein) {
        CDlgZusammRohr dlg(eltern);
        dlg.m_nVariante = nArt;
        dlg.m_bSchornstein = bSchornstein ? 1 : 0;
        // Escape and the window's close button reject the dialog, so they count as "&Nein".
        return dlg.exec() == QDialog::Accepted;
    };
}
