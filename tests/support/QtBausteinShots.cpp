// Shots of the toolkit's small parts: the prompt line in both states, the value pop-up over a node of
// a sample, a list of twelve rows, a bitmap-button group and the schematic panel of a sample.
#include <memory>
#include <string>
#include <vector>

#include <QtTest/QTest>
#include <QtWidgets/QDialog>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "document/CBrantelDoc.h"
#include "support/QtTestDialoge.h"
#include "ui/CISCBitmapButton.h"
#include "ui/CISCBitmapButtonGroup.h"
#include "ui/CISCStatic.h"
#include "ui/CListDialog.h"
#include "ui/CListDlg.h"
#include "ui/CWndWerteInfo.h"
#include "ui/ControlId.h"
#include "ui/ShotRegistry.h"
#include "ui/ZidMsg.h"

namespace {

using brn::ui::RegisterShot;

// The static vector owns each object until the program ends, because the dialogs get only a raw
// pointer and outlive the function that built them. When the vector grows it moves the
// unique_ptrs, not the objects, so pointers handed out earlier stay valid.
brn::test::CFakeWerteObjekt* NeuesObjekt()
{
    static std::vector<std::unique_ptr<brn::test::CFakeWerteObjekt>> objekte;
    objekte.push_back(std::make_unique<brn::test::CFakeWerteObjekt>());
    return objekte.back().get();
}

// nArt goes unchanged into the message: the two shots below pass 0 for the hint and 1 for the
// error. The message is sent only once the window is exposed; if that wait times out, the result
// is a null pointer and the prompt is never sent.
std::unique_ptr<QWidget> PromptDialog(int nArt, const std::string& text)
{
    auto dlg = std::make_unique<brn::test::CTestDialog>(NeuesObjekt(), PROMPT_FENSTER);
    dlg->show();
    if (!QTest::qWaitForWindowExposed(dlg.get())) return nullptr;
    brn::ui::ZidSendAn(dlg.get(), brn::ui::WM_ZID_PROMPT, static_cast<long>(nArt), text);
    return dlg;
}

// The constant is there for its initialiser: it registers the shot while the program's statics are
// set up, so no other code has to call it. The lambda only builds the widget and hands over its
// ownership.
const bool kPromptHinweis = RegisterShot("toolkit_prompt_hint", [](brn::ui::CShotKontext&) {
    return PromptDialog(0, "Wirksame Höhe des Schornsteins eingeben\t(F3 = Vorschlag)");
});

const bool kPromptFehler = RegisterShot("toolkit_prompt_error", [](brn::ui::CShotKontext&) {
    return PromptDialog(1, "wirksame Höhe: Wert außerhalb 0 .. 100 m (F8 = nächste Falscheingabe)");
});

// The first node of the sample's schematic that stands for an element of the kind.
CNavigate* Knoten(CBrantelDoc& doc, int nArt)
{
    // A document without a schematic counts as "no such node", so the caller needs just one null
    // check.
    if (!doc.Navigator) return nullptr;
    std::vector<const CNavigate*> alle;
    doc.Navigator->Sammle(alle);
    for (const CNavigate* k : alle)
        if (k->m_nArt == nArt && k->m_pElement) return const_cast<CNavigate*>(k);
    // The pointer returned above is borrowed from the document's schematic and must not be
    // deleted. Sammle lists the nodes as const, hence the cast there.
    return nullptr;
}

// The return type is written out because one path returns nullptr and the other a QWidget pointer,
// which could not be deduced to one type.
const bool kPopup = RegisterShot("toolkit_value_popup", [](brn::ui::CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CNavigate* k = Knoten(ctx.Dokument(), NK_SCHORN);
    if (!k) return nullptr;
    auto view = std::make_unique<QWidget>();
    view->setFixedSize(500, 500);
    view->setAutoFillBackground(true);
    QPalette p = view->palette();
    p.setColor(QPalette::Window, Qt::white);
    view->setPalette(p);
    // A chimney section drawn as a tall box right of the middle (picture units, y up).
    const NavRect rect{750, 300, 900, 900};
    // The box is the rect above in widget pixels: 1250 picture units cover 500 pixels, so x = 750
    // becomes 300. Widget y runs downwards, so the top edge 900 becomes 500 - 360 = 140; with the
    // height of 240 the box ends at 380, which is 500 - 120 for the lower edge 300. Each product
    // is formed before the division, since 500 / 1250 alone is 0 in integers.
    auto* kasten = new QLabel(view.get());
    kasten->setFrameStyle(QFrame::Box);
    kasten->setGeometry(750 * 500 / 1250, 500 - 900 * 500 / 1250, 150 * 500 / 1250, 600 * 500 / 1250);
    auto* info = new CWndWerteInfo(view.get());
    info->ShowWerte(k->m_pElement, 200, 222, 0, rect, k->m_nArt, 1250, 1250);  // as the schematic calls it
    info->show();
    return view;
});

class CShotZeile : public CListDialog {
public:
    // One row of label, edit, unit, edit, unit. The fixed widths keep the columns aligned from row
    // to row, whatever the number in the label.
    CShotZeile(CListDlg* liste, int n) : CListDialog(liste)
    {
        auto* l = new QHBoxLayout(this);
        l->setContentsMargins(4, 2, 4, 2);
        auto* name = new QLabel(QString("Abschnitt %1").arg(n), this);
        name->setFixedWidth(90);
        l->addWidget(name);
        // arg() writes the number with a decimal point whatever the locale, so the point is
        // replaced by hand: row 3 gives 4.50 and shows "4,50".
        auto* h = new QLineEdit(QString("%1").arg(n * 1.5, 0, 'f', 2).replace('.', ','), this);
        h->setFixedWidth(80);
        l->addWidget(h);
        l->addWidget(new QLabel("m", this));
        auto* d = new QLineEdit("0,20", this);
        d->setFixedWidth(80);
        l->addWidget(d);
        l->addWidget(new QLabel("m", this));
    }
};

const bool kListe = RegisterShot("toolkit_row_list", [](brn::ui::CShotKontext&) {
    auto dlg = std::make_unique<QDialog>();
    auto* l = new QVBoxLayout(dlg.get());
    l->addWidget(new QLabel("Abschnitte", dlg.get()));
    auto* liste = new CListDlg(dlg.get());
    l->addWidget(liste);
    for (int i = 1; i <= 12; ++i) liste->AddRow(new CShotZeile(liste, i));
    l->addWidget(new QPushButton("OK", dlg.get()));
    return std::unique_ptr<QWidget>(std::move(dlg));
});

// The group keeps its variable and buttons as long as the shot program runs.
struct CKnopfSeite : QWidget {
    // The groups are handed the addresses of these two numbers, so both live in the page itself.
    // Members are destroyed in reverse order: the groups go first, then the numbers, and the
    // page's child widgets last with the QWidget base. Keep the numbers declared before the
    // groups.
    int m_nAuswahl = 1;
    int m_nSchalter = 1;
    CISCBitmapButtonGroup m_gruppe;
    CISCBitmapButtonGroup m_schalter;
};

const bool kKnoepfe = RegisterShot("toolkit_bitmap_buttons", [](brn::ui::CShotKontext&) {
    auto seite = std::make_unique<CKnopfSeite>();
    auto* l = new QHBoxLayout(seite.get());
    const char* namen[] = {"Rund", "Eckig", "Oval", "Wärmedämmung"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(namen[i], seite.get());
        // The ids run from 301 to 304 and must be set before AttachButton, which is given only the
        // page and an id to find the button by.
        brn::ui::SetControlId(b, 301 + i);
        l->addWidget(b);
        l->addWidget(new QLabel(i < 3 ? "Querschnitt" : "Dämmung", seite.get()));
    }
    // Buttons 301 to 303 share one variable and so form one choice; 304 has a group and a variable
    // of its own.
    for (int i = 0; i < 3; ++i) seite->m_gruppe.AttachButton(seite.get(), 301 + i, 0, &seite->m_nAuswahl);
    seite->m_schalter.AttachButton(seite.get(), 304, 1, &seite->m_nSchalter);
    seite->show();
    static_cast<void>(QTest::qWaitForWindowExposed(seite.get()));  // offscreen: shown at once
    seite->m_gruppe.Button(1)->setFocus();
    return std::unique_ptr<QWidget>(std::move(seite));
});

const bool kPanel = RegisterShot("toolkit_schematic_panel", [](brn::ui::CShotKontext& ctx) -> std::unique_ptr<QWidget> {
    CBrantelDoc& doc = ctx.Dokument();
    auto dlg = std::make_unique<brn::test::CTestDialog>(NeuesObjekt(), PROMPT_FENSTER);
    dlg->resize(720, 420);
    // The panel's place right of the fields, as a page's template keeps it free.
    if (QLayout* l = dlg->layout()) {
        // The dialog is 720 wide, so 220 more on the right keeps the layout's fields left of x =
        // 500, where the placeholder below begins. Without it they would spread under the panel.
        QMargins m = l->contentsMargins();
        m.setRight(m.right() + 220);
        l->setContentsMargins(m);
    }
    // The placeholder is in no layout, so its geometry stays as set here: x from 500 to 700. Its
    // id must be in place before CISCStatic is created, which is told only the dialog and the
    // number 2000.
    auto* platz = new QLabel(dlg.get());
    brn::ui::SetControlId(platz, 2000);
    platz->setGeometry(500, 10, 200, 300);
    new CISCStatic(doc.Navigator.get(), dlg.get(), 2000, 0);
    return std::unique_ptr<QWidget>(std::move(dlg));
});

}  // namespace
