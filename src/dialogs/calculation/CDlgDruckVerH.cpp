/*
 * Builds the window that shows the pressure conditions per operating state and fills it from the
 * document when it is run modally. The constructor only lays out the widgets; m_pDoc must be set
 * before exec(), which loads the notice and the states and then the rows of the first state. From
 * then on each change of the state loads its rows anew. The shut-off button changes the document,
 * records that in m_bGeaendert and closes the window, so the opener reads the flag after exec()
 * returns.
 */
#include "dialogs/calculation/CDlgDruckVerH.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QVBoxLayout>

#include "calculation/DruckVerhaeltnisse.h"
#include "dialogs/calculation/ErgebnisMeldungen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "resources/StringIds.h"
#include "ui/ControlId.h"
#include "ui/ZidUmgebung.h"

using brn::ui::SetControlId;

CDlgDruckVerH::CDlgDruckVerH(QWidget* pParent) : QDialog(pParent)
{
    setWindowTitle(QString::fromUtf8("Druckverhältnisse in der Abgasanlage"));
    auto* layout = new QVBoxLayout(this);

    auto* zeile = new QHBoxLayout;
    auto* label = new QLabel(QString::fromUtf8("&Betriebszustand"), this);
    m_pZustand = new QComboBox(this);
    SetControlId(m_pZustand, IDC_BETRIEBSZUSTAND);
    m_pZustand->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    label->setBuddy(m_pZustand);
    zeile->addWidget(label);
    zeile->addWidget(m_pZustand, 1);
    layout->addLayout(zeile);

    m_pListe = new QTreeWidget(this);
    SetControlId(m_pListe, IDC_LISTE);
    m_pListe->setRootIsDecorated(false);
    m_pListe->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pListe->setHeaderLabels({QString::fromUtf8("Feuerstätte"), QStringLiteral("Druck"), QStringLiteral("In Betrieb"),
                               QStringLiteral("Absperrvorrichtung")});
    // One width per header column. They add up to 75 + 75 + 75 + 115 = 340 pixels and so fit into
    // the minimum width of 360 set below. A further column needs an entry here, in the loop and in
    // the alignment loop of the row filling.
    const int breiten[] = {75, 75, 75, 115};
    for (int i = 0; i < 4; ++i) {
        m_pListe->setColumnWidth(i, breiten[i]);
        m_pListe->headerItem()->setTextAlignment(i, Qt::AlignCenter);
    }
    m_pListe->setMinimumSize(360, 160);
    layout->addWidget(m_pListe, 1);

    auto* absperr = new QPushButton(
        QString::fromUtf8("Um bei allen Feuerstätten eine Absperrvorrichtung zu berücksichtigen, hier klicken"), this);
    SetControlId(absperr, IDC_ABSPERRUNG);
    // Without this the button would become the default on taking the focus, and Enter would change
    // the document instead of pressing OK.
    absperr->setAutoDefault(false);
    layout->addWidget(absperr);

    m_pMeldung = new QLabel(this);
    SetControlId(m_pMeldung, IDC_MELDUNG);
    m_pMeldung->setWordWrap(true);
    m_pMeldung->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    layout->addWidget(m_pMeldung);

    auto* knoepfe = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    SetControlId(ok, brn::IDC_OK);
    ok->setDefault(true);
    auto* hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
    SetControlId(hilfe, brn::ID_ZID_HILFE);
    hilfe->setAutoDefault(false);
    knoepfe->addStretch();
    knoepfe->addWidget(ok);
    knoepfe->addWidget(hilfe);
    layout->addLayout(knoepfe);

    // Connected while the combo box is still empty, so building the window triggers no row
    // filling.
    connect(m_pZustand, &QComboBox::currentIndexChanged, this, &CDlgDruckVerH::OnSelchangeBetriebszustand);
    connect(absperr, &QPushButton::clicked, this, &CDlgDruckVerH::OnAbsperrvorrichtung);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(hilfe, &QPushButton::clicked, this, &CDlgDruckVerH::OnHilfe);
}

void CDlgDruckVerH::Initialisiere()
{
    m_pMeldung->setText(m_pDoc ? QString::fromStdString(brn::druck::Hinweis(*m_pDoc)) : QString());

    // Clearing the box and adding the first entry both move the current index. The blocker holds
    // back these signals until the method ends, so the rows are filled once, by the direct call at
    // the end.
    const QSignalBlocker sperre(m_pZustand);
    m_pZustand->clear();
    // Each entry carries its case number as item data; the row filling reads it from there and
    // does not rely on the entry's position.
    if (m_pDoc)
        for (const auto& z : brn::druck::Zustaende(*m_pDoc)) m_pZustand->addItem(QString::fromStdString(z.text), z.nFall);
    if (m_pZustand->count() > 0) m_pZustand->setCurrentIndex(0);
    OnSelchangeBetriebszustand();
}

// The filling hangs on exec(): a window opened with show() or open() stays empty unless
// Initialisiere is called first.
int CDlgDruckVerH::exec()
{
    Initialisiere();
    return QDialog::exec();
}

void CDlgDruckVerH::OnSelchangeBetriebszustand()
{
    // The index is -1 while the box has no entries; the list is then left as it is.
    const int nIndex = m_pZustand->currentIndex();
    if (!m_pDoc || nIndex < 0) return;
    const int nFall = m_pZustand->itemData(nIndex).toInt();
    if (nFall < 0) return;  // a state that did not run: the rows stay
    m_pListe->clear();
    for (const auto& z : brn::druck::Zeilen(*m_pDoc, nFall)) {
        // Constructing the item with the list as parent appends it and hands over ownership, so
        // the clear() above also deletes the rows of the state shown before.
        auto* item = new QTreeWidgetItem(m_pListe, {QString::fromStdString(z.feuerstaette), QString::fromStdString(z.druck),
                                                    QString::fromStdString(z.inBetrieb),
                                                    QString::fromStdString(z.absperrung)});
        for (int i = 0; i < 4; ++i) item->setTextAlignment(i, Qt::AlignCenter);
    }
}

void CDlgDruckVerH::OnAbsperrvorrichtung()
{
    // OK closes with the same accept(), so the return value of exec() cannot tell the two ways
    // apart; only this flag does.
    m_bGeaendert = 1;
    if (m_pDoc) brn::druck::SetzeAbsperrvorrichtungen(*m_pDoc);
    accept();
}

void CDlgDruckVerH::OnHilfe()
{
    // The application's help says itself when it cannot show the page.
    const auto& h = brn::ui::ZidUmgebung().hilfe;
    // With no help callback set, the user gets an error message in place of the page.
    if (h)
        h(brn::rechnen::IDH_DRUCKVERH, brn::ui::HELP_CONTEXT);
    else
        brn::Messages().Show(brn::LoadString(brn::IDS_HILFE_FEHLER), brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
}
