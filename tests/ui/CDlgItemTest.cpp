// Function keys and the context menu of the bound fields: what a value's WertTasten offers acts on
// the key's release, the rest stays silent.
#include <QtWidgets/QDialog>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

#include "FeldTest.h"
#include "resources/CommandIds.h"
#include "ui/ControlId.h"
#include "ui/ErsetzeControl.h"

using namespace brn::ui;
using brn::test::Taste;

namespace {

// The menu as "entry|-|entry" (texts before the tab), greyed entries in brackets.
std::string MenuText(QMenu* menu)
{
    std::string s;
    for (QAction* a : menu->actions()) {
        if (!s.empty()) s += "|";
        std::string t = a->isSeparator() ? "-" : a->text().section('\t', 0, 0).toStdString();
        s += a->isEnabled() ? t : "[" + t + "]";
    }
    return s;
}

}  // namespace

TEST_F(FeldTest, KeysOfAFieldWithoutWertTastenAreDeadButF7AndF8)
{
    Dlg& dlg = Dialog();
    std::vector<int> hilfe;
    ZidUmgebung().hilfe = [&](int k, int) {
        hilfe.push_back(k);
        return true;
    };
    CParsedEdit* h = Edit(Objekt::ID_H);
    h->setFocus();
    m_objekt->m_cwdH.m_nTasten = 0;
    Vergiss();
    for (Qt::Key k : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6}) Taste(h, k);
    Taste(h, Qt::Key_F1, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_TRUE(dlg.m_msgs.empty());
    EXPECT_TRUE(hilfe.empty());
    EXPECT_EQ(h->BaueKontextMenu(true), nullptr);

    // F8 asks the dialog for the next faulty field, with the field's id.
    Taste(h, Qt::Key_F8);
    ASSERT_EQ(Anzahl(WM_ZID_NAECHSTERFEHLER), 1);
    EXPECT_EQ(dlg.m_msgs.back().WZahl(), Objekt::ID_H);
    EXPECT_EQ(dlg.m_msgs.back().Wert(), &m_objekt->m_cwdH);

    // F7 opens the history once the value has one.
    Taste(h, Qt::Key_F7);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    m_objekt->m_cwdH.PushUndo("7");
    auto beantwortet = brn::test::BeantworteNaechstenDialog(0);
    Taste(h, Qt::Key_F7);
    EXPECT_TRUE(*beantwortet);
}

TEST_F(FeldTest, FunctionKeysActOnReleaseAndReachTheDialog)
{
    Dlg& dlg = Dialog();
    CParsedEdit* h = Edit(Objekt::ID_H);  // F2, F3, F5
    h->setFocus();
    Vergiss();
    QTest::keyPress(h, Qt::Key_F2);
    EXPECT_EQ(Anzahl(WM_ZID_VOREINSTELLUNG), 0);
    QTest::keyRelease(h, Qt::Key_F2);
    EXPECT_EQ(Anzahl(WM_ZID_VOREINSTELLUNG), 1);
    Taste(h, Qt::Key_F4);  // not offered
    Taste(h, Qt::Key_F6);
    QApplication::processEvents();
    EXPECT_EQ(Anzahl(WM_ZID_AUSWAHL), 0);
    EXPECT_EQ(Anzahl(WM_ZID_EINGABE), 0);
    Taste(h, Qt::Key_F3);
    EXPECT_EQ(dlg.Nummern().back(), WM_ZID_VORSCHLAG);
}

TEST_F(FeldTest, ShiftF2IsDeadInButtonAndComboButActsInAnEdit)
{
    Dlg& dlg = Dialog();
    std::vector<int> hilfe;
    ZidUmgebung().hilfe = [&](int k, int) {
        hilfe.push_back(k);
        return true;
    };
    dlg.m_nHilfeId = 4711;
    m_objekt->m_cwdD.m_nTasten = WT_VOREINSTELLUNG | WT_HILFE;   // the button's value
    dlg.m_cwsBauart.m_nTasten |= WT_VOREINSTELLUNG;              // the combo box's, without help
    CMyButton* knopf = dlg.Knopf();
    CMyComboBox* combo = dlg.Combo();
    ASSERT_TRUE(knopf && combo);

    for (QWidget* w : {static_cast<QWidget*>(knopf), static_cast<QWidget*>(combo)}) {
        w->setFocus();
        Vergiss();
        QTest::keyPress(w, Qt::Key_Shift);
        EXPECT_TRUE(CDlgItem::s_bShift);
        Taste(w, Qt::Key_F2, Qt::ShiftModifier);
        Taste(w, Qt::Key_F1, Qt::ShiftModifier);
        QTest::keyRelease(w, Qt::Key_Shift);
        EXPECT_FALSE(CDlgItem::s_bShift);
        EXPECT_EQ(Anzahl(WM_ZID_VOREINSTELLUNG), 0);
    }
    // Shift+F1 asked for help only in the button, whose value has bit 0x08: the dialog's context,
    // as the value has no help id of its own.
    EXPECT_EQ(hilfe, std::vector<int>{4711});

    // The typed edit does not set the Shift flag: Shift+F2 is F2 there.
    CParsedEdit* h = Edit(Objekt::ID_H);
    h->setFocus();
    Vergiss();
    QTest::keyPress(h, Qt::Key_Shift);
    EXPECT_FALSE(CDlgItem::s_bShift);
    Taste(h, Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(Anzahl(WM_ZID_VOREINSTELLUNG), 1);
}

TEST_F(FeldTest, F6WithTheToggleLockShowsMessage269OnceAndStays)
{
    Dlg& dlg = Dialog();
    CMyComboBox* combo = dlg.Combo();
    combo->setFocus();
    combo->SetToggleLock(true);
    Vergiss();
    Taste(combo, Qt::Key_F6);  // the key does nothing at all under the lock
    EXPECT_TRUE(brn::HeadlessMessages().m_entries.empty());
    combo->OnCommand(brn::ID_ZID_EINGABE);  // the menu's entry tells why
    ASSERT_EQ(brn::HeadlessMessages().m_entries.size(), 1u);
    EXPECT_EQ(brn::HeadlessMessages().m_entries[0].text, brn::LoadString(IDS_KEIN_UMSCHALTEN));
    EXPECT_FALSE(combo->isHidden());
    EXPECT_EQ(Anzahl(WM_ZID_EINGABE), 0);
}

TEST_F(FeldTest, ContextMenuOffersWhatTheValueAllows)
{
    Dialog();
    CParsedEdit* h = Edit(Objekt::ID_H);
    CWDouble& w = m_objekt->m_cwdH;
    const struct {
        unsigned short tasten;
        bool bHistorie;
        const char* menu;
    } faelle[] = {
        {WT_EINGABE, false, "&Eingabe|-"},  // no leading separator
        {WT_EINHEIT | WT_HILFE, false, "&Maßeinheit...|-|&Hilfe"},
        {WT_VOREINSTELLUNG | WT_VORSCHLAG | WT_AUSWAHL | WT_EINHEIT, false,
         "&Voreinstellung...|Vorschlag|&Auswahl|&Maßeinheit...|-"},
        {WT_VORSCHLAG | WT_EINGABE | WT_HILFE, true, "Vorschlag|-|&Eingabe|-|&Hilfe|-|&Rückgängig..."},
        {WT_HILFE, true, "&Hilfe|-|&Rückgängig..."},
    };
    for (const auto& f : faelle) {
        w.m_nTasten = f.tasten;
        w.m_nUndoPos = f.bHistorie ? 4 : -1;
        auto menu = h->BaueKontextMenu(false);
        ASSERT_TRUE(menu);
        EXPECT_EQ(MenuText(menu.get()), f.menu) << f.tasten;
    }
    // The edit commands, greyed by the edit's state.
    w.m_nTasten = WT_HILFE;
    w.m_nUndoPos = -1;
    h->setText("");
    EXPECT_EQ(MenuText(h->BaueKontextMenu(true).get()),
              "&Hilfe|-|[Rückgängig]|-|[Ausschneiden]|[Kopieren]|Einfügen|[Löschen]|-|[Alles markieren]");
    h->setText("12");
    h->setSelection(0, 1);
    EXPECT_EQ(MenuText(h->BaueKontextMenu(true).get()),
              "&Hilfe|-|[Rückgängig]|-|Ausschneiden|Kopieren|Einfügen|Löschen|-|Alles markieren");
}

TEST_F(FeldTest, TheHintNamesAValueSetByTheProgram)
{
    Dlg& dlg = Dialog();
    m_objekt->m_cwdL.m_nStatus = WS_VORSCHLAG;
    Edit(Objekt::ID_L)->setFocus();
    EXPECT_EQ(Prompt().toStdString(), brn::LoadString(IDS_F1_HILFE) + ", " + brn::LoadString(IDS_PROGRAMMWERT));
    EXPECT_EQ(brn::ui::ZidSendAn(Edit(Objekt::ID_L), WM_ZID_PROGRAMMWERT), brn::ui::ZID_PROGRAMMWERT_JA);
    EXPECT_EQ(brn::ui::ZidSendAn(Edit(Objekt::ID_H), WM_ZID_PROGRAMMWERT), 0);
    // A field with a range message on display keeps it when it gets the focus again.
    Edit(Objekt::ID_H)->m_bFehlerAngezeigt = 1;
    dlg.OnZidMsg({WM_ZID_PROMPT, 1L, std::string("Bereich")});
    Edit(Objekt::ID_H)->setFocus();
    EXPECT_EQ(Prompt(), "Bereich");
}

// A typed field that takes a placeholder's place takes its place in the tab order as well, also
// where the widget before it takes no focus (a group box's title, a label): Tab walks the fields
// as they stand on the page, not the typed ones last.
TEST(Unterklassieren, TheTypedFieldKeepsThePlaceholdersPlaceInTheTabOrder)
{
    QDialog dlg;
    auto* haupt = new QVBoxLayout(&dlg);
    auto* gruppe = new QGroupBox("Gruppe", &dlg);
    auto* l = new QVBoxLayout(gruppe);
    haupt->addWidget(gruppe);
    for (int nId : {101, 102, 103}) {
        auto* e = new QLineEdit(gruppe);
        SetControlId(e, nId);
        l->addWidget(new QLabel("Feld", gruppe));
        l->addWidget(e);
    }
    auto* danach = new QLineEdit(&dlg);
    SetControlId(danach, 104);
    haupt->addWidget(danach);
    // The first and the second field typed, in the order a page binds them: the second first.
    for (int nId : {102, 101}) ASSERT_NE(ErsetzeControl(&dlg, nId, new QLineEdit), nullptr);

    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    FindControl(&dlg, 101)->setFocus();
    brn::test::Verarbeite(2);
    EXPECT_EQ(brn::test::TabFolge(4), (std::vector<int>{102, 103, 104, 101}));
    EXPECT_EQ(brn::test::TabFolge(4, true), (std::vector<int>{104, 103, 102, 101}));
}
