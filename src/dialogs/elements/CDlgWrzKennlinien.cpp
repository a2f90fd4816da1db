/*
 * Builds the curve coefficient page and keeps its fields, the two mode buttons and both diagrams
 * in step. The page works on its own copy of the curve set: SetKennlinie brings a set and its mode
 * in, and the fields edit that copy. Changes leave only as numbered notices through Melde: 1 for
 * the norm curves, 2 for free input, 0 for an edited value. The diagrams do not read this copy but
 * the heat generator passed to SetWaerme, so an edit shows in them only once the notified page has
 * taken it over.
 */
#include "dialogs/elements/CDlgWrzKennlinien.h"

#include <QtGui/QPainter>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include "dialogs/elements/MasterMeldung.h"
#include "ui/CParsedEdit.h"
#include "ui/CSteuerTabControl.h"
#include "ui/CWndDiagKennlinie_PW.h"
#include "ui/CWndDiagKennlinie_TW.h"
#include "ui/ControlId.h"
#include "ui/ZidMsg.h"

using brn::ui::SetControlId;

namespace {

// Control ids of a row: y0, y1, y2 without and with steady state, b0 to b4.
struct ZeilenIds {
    const char* text;
    int ohne[3], mit[3], b[5];
};
// The order of the rows counts: SetKennlinie shows and hides the part load and set value rows as
// entries 2 and 3. It also fixes the order in which the fields are created, and with it the Tab
// order.
constexpr ZeilenIds kZeilen[] = {
    {"außer Betrieb :", {1218, 1219, 1220}, {1232, 1233, 1234}, {1224, 1225, 1226, 1230, 1285}},
    {"in Betrieb Vollast :", {1221, 1222, 1223}, {1235, 1236, 1237}, {1227, 1228, 1229, 1231, 1282}},
    {"in Betrieb Teillast :", {1262, 1263, 1264}, {1268, 1269, 1270}, {1274, 1275, 1276, 1277, 1283}},
    {"in Betrieb Einstellwert :", {1265, 1266, 1267}, {1271, 1272, 1273}, {1278, 1279, 1280, 1281, 1284}},
};
constexpr int kStaticRot[] = {1376, 1389};
const QColor kGruen(0, 128, 0), kRot(128, 0, 0);

}  // namespace

// The base class receives the address of m_Kennlinie before that member is constructed, so its
// constructor may keep the pointer but not use the object. The widgets are created first, then the
// values are bound to them, and the buttons are connected last.
CDlgWrzKennlinien::CDlgWrzKennlinien(QWidget* pParent)
    : CBrnDialog(IDD, pParent, &m_Kennlinie, PROMPT_KEINE)
{
    m_nHilfeId = 136;
    auto* haupt = new QVBoxLayout(this);
    int nStatic = 1377;  // dark-green headings and row labels, in order
    auto gruen = [this, &nStatic](const QString& t) {
        auto* l = new QLabel(t, this);
        SetControlId(l, nStatic++);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kGruen);
        l->setPalette(p);
        return l;
    };
    auto edit = [this](int nId) {
        auto* e = new QLineEdit(this);
        SetControlId(e, nId);
        e->setMinimumWidth(52);
        return e;
    };

    // Kind of the curves.
    auto* gArt = new QGroupBox(QString::fromUtf8("Kennlinie"), this);
    SetControlId(gArt, 1312);
    auto* artLayout = new QHBoxLayout(gArt);
    auto* norm = new QRadioButton(QString::fromUtf8("nach EN 13384/2"), this);
    SetControlId(norm, IDC_NORM);
    auto* frei = new QRadioButton(QString::fromUtf8("frei eingebbar"), this);
    SetControlId(frei, IDC_FREI);
    // The group makes the two buttons exclude each other; its ids 0 and 1 are the same numbers as
    // m_nModus.
    auto* gruppe = new QButtonGroup(this);
    gruppe->addButton(norm, 0);
    gruppe->addButton(frei, 1);
    artLayout->addWidget(norm);
    artLayout->addWidget(frei);
    artLayout->addStretch(1);
    haupt->addWidget(gArt);

    // Temperature coefficients: without and with steady state side by side.
    auto* gTw = new QGroupBox(QString::fromUtf8("Abgastemperatur"), this);
    SetControlId(gTw, 1310);
    auto* gridTw = new QGridLayout(gTw);
    auto* betrOhne = gruen(QString::fromUtf8("OHNE Beharrung"));
    gridTw->addWidget(betrOhne, 0, 1, 1, 3, Qt::AlignHCenter);
    auto* betrMit = gruen(QString::fromUtf8("MIT Beharrung"));
    gridTw->addWidget(betrMit, 0, 4, 1, 3, Qt::AlignHCenter);
    // Columns 1 to 3 are without and 4 to 6 with steady state, so the index wraps at three: i = 4
    // puts "y1" into column 5.
    for (int i = 0; i < 6; ++i)
        gridTw->addWidget(gruen(QString("y%1").arg(i % 3)), 1, 1 + i, Qt::AlignHCenter);
    auto* gPw = new QGroupBox(QString::fromUtf8("Förderdruck"), this);
    SetControlId(gPw, 1311);
    auto* gridPw = new QGridLayout(gPw);
    for (int i = 0; i < 5; ++i) gridPw->addWidget(gruen(QString("b%1").arg(i)), 0, 1 + i, Qt::AlignHCenter);
    // The fields are made row by row, first the temperatures, then the pressures: Tab walks them so.
    int r = 2;
    // Rows 0 and 1 hold the headings, so the fields start at row 2. The full load row (second
    // entry) lands in grid row 3, with 1221 in column 1 and 1235 in column 4. After four rows r is
    // 6, the row of the unit line.
    for (const ZeilenIds& z : kZeilen) {
        gridTw->addWidget(gruen(QString::fromUtf8(z.text)), r, 0);
        for (int i = 0; i < 3; ++i) gridTw->addWidget(edit(z.ohne[i]), r, 1 + i);
        for (int i = 0; i < 3; ++i) gridTw->addWidget(edit(z.mit[i]), r, 4 + i);
        ++r;
    }
    int rPw = 1;
    for (const ZeilenIds& z : kZeilen) {
        gridPw->addWidget(gruen(QString::fromUtf8(z.text)), rPw, 0);
        for (int i = 0; i < 5; ++i) gridPw->addWidget(edit(z.b[i]), rPw, 1 + i);
        ++rPw;
    }
    auto* einheitTw = new QLabel(QString::fromUtf8("y0, y1 in °C"), this);
    SetControlId(einheitTw, kStaticRot[0]);
    gridTw->addWidget(einheitTw, r, 0, 1, 7);
    auto* einheitPw = new QLabel(QString::fromUtf8("b0 ... b4 in Pa"), this);
    SetControlId(einheitPw, kStaticRot[1]);
    gridPw->addWidget(einheitPw, rPw, 0, 1, 6);
    for (QLabel* l : {einheitTw, einheitPw}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, kRot);
        l->setPalette(p);
    }
    haupt->addWidget(gTw);
    haupt->addWidget(gPw);

    // Both diagrams with their legend.
    auto* diagramme = new QHBoxLayout;
    m_pDiagTw = new CWndDiagKennlinie_TW(this);
    SetControlId(m_pDiagTw, 1544);
    m_pDiagPw = new CWndDiagKennlinie_PW(this);
    SetControlId(m_pDiagPw, 1545);
    for (QWidget* d : {static_cast<QWidget*>(m_pDiagTw), static_cast<QWidget*>(m_pDiagPw)}) {
        d->setMinimumSize(260, 200);
        diagramme->addWidget(d, 1);
    }
    auto* gLegende = new QGroupBox(QString::fromUtf8("Legende"), this);
    SetControlId(gLegende, 1313);
    auto* legende = new QVBoxLayout(gLegende);
    for (auto [nId, text] : {std::pair{IDC_LEG_VOLL, "Volllast/Einstellwert"}, std::pair{IDC_LEG_TEIL, "Teillast"},
                             std::pair{IDC_LEG_AUS, "außer Betrieb"}}) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        SetControlId(l, nId);
        legende->addWidget(l);
        legende->addSpacing(10);  // room for the line below the label
    }
    legende->addStretch(1);
    diagramme->addWidget(gLegende);
    haupt->addLayout(diagramme, 1);

    for (int id : {1310, 1311, 1312, 1313}) AddHighlightId(id);
    // The fields are bound to the values inside m_Kennlinie itself. A new curve set therefore has
    // to be copied into this object, as SetKennlinie does.
    for (int z = 0; z < CWRZKennlinie::ANZ_ZEILEN; ++z)
        for (CWDouble* p : m_Kennlinie.GetZeile(z).Werte()) (new CParsedEdit)->BindWert(p, this);

    connect(norm, &QRadioButton::clicked, this, &CDlgWrzKennlinien::OnNorm);
    connect(frei, &QRadioButton::clicked, this, &CDlgWrzKennlinien::OnFrei);
}

// Gives null when the id is absent or its control is not a CParsedEdit, so callers test the
// result.
CParsedEdit* CDlgWrzKennlinien::Edit(int nId) const { return dynamic_cast<CParsedEdit*>(GetDlgItem(nId)); }
QRadioButton* CDlgWrzKennlinien::Radio(int nId) const { return qobject_cast<QRadioButton*>(GetDlgItem(nId)); }

// Only stores the pointer, without taking ownership or repainting; SetKennlinie requests the
// repaint.
void CDlgWrzKennlinien::SetWaerme(CWaerme* pWaerme)
{
    m_pDiagTw->m_pWaerme = pWaerme;
    m_pDiagPw->m_pWaerme = pWaerme;
}

void CDlgWrzKennlinien::OnInitDialog()
{
    CBrnDialog::OnInitDialog();
    for (int z = 0; z < CWRZKennlinie::ANZ_ZEILEN; ++z)
        for (CWDouble* p : m_Kennlinie.GetZeile(z).Werte()) AddWert(p);
    // A separate copy, because SetKennlinie writes to m_Kennlinie while reading its argument. The
    // call applies a state set before the dialog was initialised to the controls.
    const CWRZKennlinie k = m_Kennlinie;
    SetKennlinie(k, m_nModus, m_bTeillast, m_bEinstellwert);
    if (!GetDlgItem(IDC_FALLE)) {
        auto* falle = new CSteuerTabControl(this);
        SetControlId(falle, IDC_FALLE);
        falle->setText(QString::fromUtf8("@@@@CSteuerTabControl§§§§"));
    }
    CheckWerte();
}

// Sends no notice itself, so the heat-generator page can call it while answering one. nModus
// should be 0 or 1: any value but 0 unlocks the fields, yet DatenAustausch selects free input only
// for 1.
void CDlgWrzKennlinien::SetKennlinie(const CWRZKennlinie& kennlinie, int nModus, bool bTeillast, bool bEinstellwert)
{
    m_Kennlinie.Copy(kennlinie);
    // Set explicitly, so the status matches the source whatever Copy carries over.
    m_Kennlinie.m_nStatus = kennlinie.m_nStatus;
    m_nModus = nModus;
    m_bTeillast = bTeillast;
    m_bEinstellwert = bEinstellwert;
    for (const ZeilenIds& z : kZeilen)
        for (const int* ids : {z.ohne, z.mit})
            for (int i = 0; i < 3; ++i)
                if (CParsedEdit* e = Edit(ids[i])) e->SetReadOnly(nModus == 0);
    for (const ZeilenIds& z : kZeilen)
        for (int i = 0; i < 5; ++i)
            if (CParsedEdit* e = Edit(z.b[i])) e->SetReadOnly(nModus == 0);
    auto zeige = [this](const ZeilenIds& z, bool bAn) {
        for (int i = 0; i < 3; ++i)
            for (int id : {z.ohne[i], z.mit[i]})
                if (QWidget* w = GetDlgItem(id)) w->setVisible(bAn);
        for (int i = 0; i < 5; ++i)
            if (QWidget* w = GetDlgItem(z.b[i])) w->setVisible(bAn);
    };
    zeige(kZeilen[2], bTeillast);
    zeige(kZeilen[3], bEinstellwert);
    ExchangeWerte(false);
    m_pDiagTw->update();
    m_pDiagPw->update();
}

// The argument runs opposite to m_nModus: 1 here means the norm curves and stores 0, while 0 means
// free input and stores 1.
void CDlgWrzKennlinien::SetNormModus(int nModus)
{
    Radio(IDC_NORM)->setEnabled(nModus != 0);
    if (nModus != 0) {
        m_nModus = 0;
        Radio(IDC_NORM)->setChecked(true);
        // setChecked does not emit clicked, so the handler is called directly to send the notice.
        OnNorm();
    } else {
        m_nModus = 1;
        Radio(IDC_FREI)->setChecked(true);
        OnFrei();
    }
}

// Without a page to notify the notice is dropped. The page passes itself along as the sender.
void CDlgWrzKennlinien::Melde(long nWas)
{
    if (m_pMelden) brn::ui::ZidSendAn(m_pMelden, brn::dlg::WM_MASTER_KINDMELDUNG, nWas, static_cast<QWidget*>(this));
}

void CDlgWrzKennlinien::OnNorm() { Melde(1); }

void CDlgWrzKennlinien::OnFrei()
{
    // The notice goes out before the focus moves to y0 of the first row, so the other page's
    // reaction comes first.
    Melde(2);
    if (QWidget* e = GetDlgItem(1218)) e->setFocus();
}

// The buttons hold the mode on saving; on loading, m_nModus decides, and anything but 1 selects
// the norm button.
bool CDlgWrzKennlinien::DatenAustausch(bool bSpeichern)
{
    if (bSpeichern)
        m_nModus = Radio(IDC_FREI)->isChecked() ? 1 : 0;
    else
        Radio(m_nModus == 1 ? IDC_FREI : IDC_NORM)->setChecked(true);
    return true;
}

// The base class handles the message first. Then the edit is reported, and only after that are the
// diagrams asked to repaint, since they draw the heat generator and not this page's copy.
long CDlgWrzKennlinien::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    const long n = CBrnDialog::OnZidMsg(msg);
    if (msg.nMsg == brn::ui::WM_ZID_WERTGEAENDERT) {
        Melde(0);
        m_pDiagTw->update();
        m_pDiagPw->update();
    }
    return n;
}

// The legend's lines in the curves' colours, each half a label height below its label and as long
// as the widest label.
void CDlgWrzKennlinien::paintEvent(QPaintEvent* e)
{
    CBrnDialog::paintEvent(e);
    QPainter dc(this);
    const QWidget* aus = GetDlgItem(IDC_LEG_AUS);
    if (!aus) return;
    for (auto [nId, farbe] : {std::pair{IDC_LEG_VOLL, QColor(Qt::blue)}, std::pair{IDC_LEG_TEIL, QColor(Qt::red)},
                              std::pair{IDC_LEG_AUS, QColor(Qt::green)}}) {
        const QWidget* l = GetDlgItem(nId);
        if (!l || !l->isVisible()) continue;
        // The labels lie inside the legend's group box, so their position is converted to the
        // page's coordinates, in which the painter draws. A label at top 100 with height 16 has
        // its bottom at 115, and its line runs at 115 + 8 = 123.
        const QRect r(l->mapTo(this, QPoint(0, 0)), l->size());
        const int y = r.bottom() + r.height() / 2;
        dc.setPen(QPen(farbe, 2));
        dc.drawLine(r.left(), y, r.left() + aus->width(), y);
    }
}
