// The bound combo box: modes, the twin edit switched with F6, text exchange, the linked text field,
// and the owner-drawn lists with pictures and heat-generator records.
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include "database/CWaermeDBTab.h"
#include "dialogs/masterdata/CDlgWrzInfo.h"
#include "FeldTest.h"
#include "platform/Numbers.h"
#include "platform/xbase/CXBaseTable.h"
#include "resources/CommandIds.h"
#include "ui/ControlId.h"
#include "ui/CComboEdit.h"
#include "ui/CComboWrzTyp.h"
#include "ui/CCustComboBox.h"

using namespace brn::ui;
using brn::test::Taste;

namespace {

// Draws the item through the list's delegate, as the open list would, and answers the picture.
QImage ZeichneEintrag(QComboBox& combo, int nIndex, bool bAuswahl, int breite = 200)
{
    QImage bild(breite, 32, QImage::Format_ARGB32);
    bild.fill(Qt::white);
    QPainter p(&bild);
    QStyleOptionViewItem opt;
    opt.initFrom(&combo);
    opt.rect = QRect(0, 0, breite, 32);
    opt.state = bAuswahl ? QStyle::State_Selected : QStyle::State_None;
    combo.itemDelegate()->paint(&p, opt, combo.model()->index(nIndex, 0));
    return bild;
}

QPixmap Farbe(QColor c)
{
    QPixmap bild(20, 18);
    bild.fill(c);
    return bild;
}

}  // namespace

TEST_F(FeldTest, AComboBoxOfMode0NeverSwitches)
{
    Dlg& dlg = Dialog(CMyComboBox::MODUS_NUR_LISTE);
    CMyComboBox* combo = dlg.Combo();
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->m_bNoToggle, 1);
    EXPECT_EQ(combo->Twin(), nullptr);  // a drop-down list has no edit inside
    combo->setFocus();
    Taste(combo, Qt::Key_F6);
    combo->OnCommand(brn::ID_ZID_EINGABE);
    EXPECT_FALSE(combo->isHidden());
    EXPECT_EQ(Anzahl(WM_ZID_EINGABE), 0);
}

TEST_F(FeldTest, Mode2SwitchesBetweenListAndFreeEntryWithF6)
{
    Dlg& dlg = Dialog(CMyComboBox::MODUS_LISTE_UND_EINGABE, false);
    CMyComboBox* combo = dlg.Combo();
    CParsedEdit* twin = combo->Twin();
    ASSERT_TRUE(twin);
    EXPECT_TRUE(combo->isHidden());
    EXPECT_TRUE(twin->isVisible());
    EXPECT_GE(ControlId(twin), 0xF000);
    EXPECT_EQ(twin->m_pWert, &combo->m_strWert);
    EXPECT_EQ(combo->m_strWert.m_nID, Dlg::ID_BAUART);

    twin->setFocus();
    Vergiss();
    Taste(twin, Qt::Key_F6);
    EXPECT_FALSE(combo->isHidden());
    EXPECT_TRUE(twin->isHidden());
    EXPECT_EQ(QApplication::focusWidget(), combo);
    ASSERT_EQ(Anzahl(WM_ZID_EINGABE), 1);
    Taste(combo, Qt::Key_F6);
    EXPECT_TRUE(combo->isHidden());
    EXPECT_FALSE(twin->isHidden());
    EXPECT_EQ(Anzahl(WM_ZID_EINGABE), 2);
    EXPECT_EQ(dlg.m_msgs.back().WZahl(), Dlg::ID_BAUART);

    // On the side that is shown, ShowEdit and ShowList change only the toggle locks.
    combo->ShowEdit(true);
    EXPECT_TRUE(combo->isHidden());
    EXPECT_EQ(combo->m_bNoToggle, 1);
    EXPECT_EQ(twin->m_bNoToggle, 1);
    combo->ShowList(false);
    EXPECT_FALSE(combo->isHidden());
    EXPECT_TRUE(twin->isHidden());
    EXPECT_EQ(twin->m_bNoToggle, 0);
    combo->ShowList(true);
    EXPECT_FALSE(combo->isHidden());
    EXPECT_EQ(combo->m_bNoToggle, 1);

    // Twin ids count down.
    brn::test::CFeldDialog zweiter(m_objekt.get());
    EXPECT_EQ(ControlId(zweiter.Combo()->Twin()), ControlId(twin) - 1);
}

TEST_F(FeldTest, ComboTextsGoToTheListTheTwinOrTheLinkedField)
{
    Dlg& dlg = Dialog();
    CMyComboBox* combo = dlg.Combo();
    EXPECT_EQ(combo->currentText(), "Edelstahl");  // loaded by the dialog
    combo->SetText("Keramik");
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->Twin()->text(), "Keramik");
    // A text that is not in the list leaves the selection and goes to the twin.
    combo->SetText("Beton");
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->Twin()->text(), "Beton");
    EXPECT_EQ(combo->GetText(), "Keramik");  // the list is shown
    combo->ShowEdit(false);
    EXPECT_EQ(combo->GetText(), "Beton");
    dlg.ExchangeWerte(true);
    EXPECT_EQ(dlg.m_cwsBauart.m_cs, "Beton");

    // F4 and the history have no command in the combo box.
    EXPECT_FALSE(combo->OnCommand(brn::ID_ZID_AUSWAHL));
    EXPECT_FALSE(combo->OnCommand(brn::ID_ZID_HISTORIE));

    // SelectString and SetCurSel; ResetContent asks for a new width.
    combo->m_bBreiteOffen = 0;
    combo->ResetContent();
    EXPECT_EQ(combo->m_bBreiteOffen, 1);
    combo->addItems({"Alu", "Beton", "Blech"});
    EXPECT_EQ(combo->SelectString(-1, "b"), 1);
    EXPECT_EQ(combo->SelectString(1, "B"), 2);
    EXPECT_EQ(combo->SelectString(2, "b"), 1);  // wraps
    EXPECT_EQ(combo->SelectString(-1, "x"), -1);
    EXPECT_EQ(combo->currentIndex(), 1);
    combo->ShowList(false);
    dlg.m_pOK->setFocus();
    combo->setFocus();
    EXPECT_EQ(combo->m_bBreiteOffen, 0);
    EXPECT_GE(combo->view()->minimumWidth(), combo->fontMetrics().horizontalAdvance("Blech"));
}

TEST_F(FeldTest, ALinkedTextFieldShowsTheChoiceWhileTheListIsHidden)
{
    CISCDialog dlg;
    auto* layout = new QVBoxLayout(&dlg);
    auto* vorher = new QLineEdit(&dlg);
    auto* platz = new QComboBox(&dlg);
    auto* text = new QLineEdit(&dlg);
    SetControlId(platz, 1010);
    SetControlId(text, 1011);
    for (QWidget* w : {static_cast<QWidget*>(vorher), static_cast<QWidget*>(platz), static_cast<QWidget*>(text)})
        layout->addWidget(w);
    CWString wert;
    wert.Init(1010, 0, 0, WT_EINHEIT, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    auto* combo = new CMyComboBox;
    ASSERT_TRUE(combo->BindWert(&wert, &dlg, 1011, true, 0, 0));
    ASSERT_TRUE(combo->Verknuepft());
    EXPECT_EQ(FindControl(&dlg, 1011), combo->Verknuepft());
    combo->addItems({"rund", "eckig"});
    ASSERT_TRUE(brn::test::ZeigeAktiv(&dlg));
    EXPECT_TRUE(combo->isHidden());
    combo->SetCurSel(1);
    EXPECT_EQ(combo->Verknuepft()->text(), "eckig");
    EXPECT_EQ(combo->GetText(), "eckig");
    // The linked field hands the focus to the combo box, which shows itself until it is left.
    combo->Verknuepft()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(combo->isHidden());
    EXPECT_TRUE(combo->Verknuepft()->isHidden());
    combo->setCurrentIndex(0);
    vorher->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(combo->isHidden());
    EXPECT_EQ(combo->Verknuepft()->text(), "rund");
}

// ---- Owner-drawn lists ----

TEST_F(FeldTest, PictureItemsShowTheirBitmapAndTheTextBeforeTheSemicolon)
{
    ZidUmgebung().bitmap = [](int nId) { return Farbe(nId == 485 ? Qt::red : Qt::blue); };
    CCustComboBox combo;
    EXPECT_EQ(combo.AddString(brn::Format("Unterdruck;@%d", 485)), 0);
    EXPECT_EQ(combo.AddString(brn::Format("Überdruck;@%d", 486)), 1);
    combo.setCurrentIndex(0);
    EXPECT_EQ(combo.GetText(), "Unterdruck");
    combo.SetText(QString::fromUtf8("Überdruck"));
    EXPECT_EQ(combo.currentIndex(), 1);
    combo.SetText("Unter");  // only the whole text before ";" counts
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.GetText(), "");
    EXPECT_EQ(combo.GetItemText(1).toStdString(), "Überdruck;@486");
    EXPECT_EQ(combo.GetItemText(2), "");

    const QImage erstes = ZeichneEintrag(combo, 0, false);
    EXPECT_EQ(erstes.pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(combo.m_nTextOffset, 25);
    EXPECT_EQ(ZeichneEintrag(combo, 1, false).pixelColor(5, 5), QColor(Qt::blue));

    // A heading: green, no picture, offset kept. An icon item: offset 40, a missing icon draws nothing.
    combo.AddString("@Abgasanlage");
    EXPECT_EQ(ZeichneEintrag(combo, 2, false).pixelColor(180, 2), QColor(0, 255, 0));
    EXPECT_EQ(combo.m_nTextOffset, 25);
    combo.AddString("Kessel|3;Heizraum");
    EXPECT_EQ(ZeichneEintrag(combo, 3, false).pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(combo.m_nTextOffset, 40);
    EXPECT_EQ(CCustComboBox::IconId(3), 150);
    EXPECT_EQ(CCustComboBox::IconId(15), 378);
    EXPECT_EQ(CCustComboBox::IconId(200), 200);
    EXPECT_EQ(CCustComboBox::AnzeigeTeil("Kessel|3;Heizraum"), "Kessel|3");
    EXPECT_EQ(CCustComboBox::Vergleiche("Abc", "Abd"), -1);
    EXPECT_EQ(CCustComboBox::Vergleiche("b", "B"), 1);
}

TEST_F(FeldTest, TypingALetterSelectsTheNextItemWithItAndWraps)
{
    QWidget fenster;
    auto* combo = new CCustComboBox(&fenster);
    for (const char* t : {"Alpha", "beta", "Berta", "Gamma"}) combo->AddString(t);
    combo->setCurrentIndex(0);
    QSignalSpy auswahl(combo, &QComboBox::activated);
    const struct {
        char taste;
        int index;
    } schritte[] = {{'b', 1}, {'B', 2}, {'b', 1}, {'g', 3}, {'x', 3}};
    for (const auto& s : schritte) {
        QTest::keyClicks(combo, QString(QChar(s.taste)));
        EXPECT_EQ(combo->currentIndex(), s.index) << s.taste;
    }
    QApplication::processEvents();
    EXPECT_EQ(auswahl.count(), 4);  // each change, not the letter without an item

    EXPECT_EQ(combo->SelectPrefix(0, "Be"), 2);  // case-sensitive
    EXPECT_EQ(combo->SelectPrefix(2, "Be"), -1);
    EXPECT_EQ(combo->SelectPrefix(-1, ""), -1);
}

class WrzTypTest : public FeldTest {
protected:
    void SetUp() override
    {
        FeldTest::SetUp();
        m_tab = std::make_unique<CWaermeDBTab>(m_dir / "WAERMEDB");
        ASSERT_TRUE(m_tab->IsOpen());
        // Record 1 with part-load data, record 2 without.
        m_tab->GetData()->AppendBlank();
        m_tab->m_QN.SetDouble(24.0);
        m_tab->m_QN_TL.SetDouble(8.5);
        m_tab->m_TLFLAG.SetDouble(1);
        m_tab->GetData()->AppendBlank();
        m_tab->m_QN.SetDouble(11.0);
        m_tab->m_QN_TL.SetDouble(3.0);
    }
    std::unique_ptr<CWaermeDBTab> m_tab;
};

TEST_F(WrzTypTest, TheOutputRangeComesFromTheItemsRecord)
{
    EXPECT_EQ(CComboWrzTyp::LeistungsText(*m_tab, 1), "8.5 - 24.0 kW");  // part load first
    EXPECT_EQ(CComboWrzTyp::LeistungsText(*m_tab, 2), "11.0 kW");
    EXPECT_EQ(CComboWrzTyp::LeistungsText(*m_tab, 7), "");  // no such record
    EXPECT_EQ(CComboWrzTyp::LeistungsText(*m_tab, 0), "");
}

TEST_F(WrzTypTest, TheInformationWindowShowsTheHighlightedRecordOrNothing)
{
    QWidget fenster;
    auto* combo = new CComboWrzTyp(&fenster);
    combo->m_pTabelle = m_tab.get();
    combo->addItem("Therm 24", 1);
    combo->addItem("Therm 11", 2);
    combo->addItem("verloren", 7);
    EXPECT_EQ(combo->InitWrzInfo(), 1);
    EXPECT_EQ(combo->InitWrzInfo(), 0);
    CDlgWrzInfo* info = combo->WrzInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->m_strTexte[14], "Pw");

    ZeichneEintrag(*combo, 0, true);
    EXPECT_EQ(info->m_strTexte[0], "24");    // full-load output
    EXPECT_EQ(info->m_strTexte[1], "8,5");   // part-load output, in the program's decimal separator
    ZeichneEintrag(*combo, 1, false);        // not highlighted: the window keeps its record
    EXPECT_EQ(info->m_strTexte[0], "24");
    ZeichneEintrag(*combo, 1, true);
    EXPECT_EQ(info->m_strTexte[0], "11");
    EXPECT_EQ(info->m_strTexte[1], "");      // no part load
    // A record that cannot be reached: no output text, the window empty.
    ZeichneEintrag(*combo, 2, true);
    EXPECT_EQ(info->m_strTexte[0], "");
}

TEST_F(FeldTest, EnteringAndLeavingTheComboBoxAreReported)
{
    Dlg& dlg = Dialog(CMyComboBox::MODUS_NUR_LISTE);
    dlg.m_antworten[WM_ZID_COMBOBETRETEN] = 1;
    dlg.m_antworten[WM_ZID_COMBOVERLASSEN] = 1;
    CMyComboBox* combo = dlg.Combo();
    CParsedEdit* h = Edit(Objekt::ID_H);
    h->setFocus();
    Vergiss();
    combo->setFocus();
    ASSERT_EQ(Anzahl(WM_ZID_COMBOBETRETEN), 1);
    h->setFocus();
    ASSERT_EQ(Anzahl(WM_ZID_COMBOVERLASSEN), 1);
    for (const auto& m : dlg.m_msgs) {
        if (m.nMsg == WM_ZID_COMBOBETRETEN) EXPECT_EQ(m.Widget(), h);
        if (m.nMsg == WM_ZID_COMBOVERLASSEN) {
            EXPECT_EQ(m.WZahl(), Dlg::ID_BAUART);
            EXPECT_EQ(m.Widget(), h);
        }
    }
    // Towards Cancel: no notice.
    combo->setFocus();
    dlg.m_pAbbrechen->setFocus();
    EXPECT_EQ(Anzahl(WM_ZID_COMBOVERLASSEN), 1);

    // Delete clears the choice when the flag is set, and tells the parent.
    QSignalSpy auswahl(combo, &QComboBox::activated);
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Delete);
    EXPECT_EQ(combo->currentIndex(), 0);
    combo->m_bEntfLoescht = 1;
    QTest::keyClick(combo, Qt::Key_Delete);
    EXPECT_EQ(combo->currentIndex(), -1);
    QApplication::processEvents();
    EXPECT_EQ(auswahl.count(), 1);
}

TEST_F(FeldTest, TheFreeTextOfAComboBoxActsForTheComboBoxAndNeverChecksOnLeaving)
{
    Dlg& dlg = Dialog(CMyComboBox::MODUS_NUR_LISTE, true, true);
    CMyComboBox* combo = dlg.Combo();
    auto* innen = dynamic_cast<CParsedEdit*>(combo->lineEdit());
    ASSERT_TRUE(innen);
    EXPECT_EQ(innen->m_pEigenesFenster, combo);
    EXPECT_EQ(innen->m_pWert->m_nID, 0);
    EXPECT_EQ(innen->m_pWert->m_nEingabeArt, EA_TEXT);
    EXPECT_EQ(innen->m_pWert->m_nTasten, dlg.m_cwsBauart.m_nTasten);
    innen->setFocus();
    innen->selectAll();
    QTest::keyClicks(innen, "Beton");
    Vergiss();
    Edit(Objekt::ID_H)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Anzahl(WM_ZID_WERTGEAENDERT), 0);
    EXPECT_EQ(Anzahl(WM_ZID_FELDVERLASSEN), 0);
    EXPECT_EQ(Anzahl(WM_ZID_COMBOVERLASSEN), 1);
    // Its keys go to the dialog as the combo box's: F5 asks for the bound value's unit. The window
    // system gives the key to the focus widget, whichever of the two that is.
    innen->setFocus();
    QApplication::processEvents();
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_TRUE(fokus == combo || fokus == innen);
    Vergiss();
    Taste(fokus, Qt::Key_F5);
    ASSERT_EQ(Anzahl(WM_ZID_EINHEIT), 1);
    EXPECT_EQ(dlg.m_msgs.back().Wert(), &dlg.m_cwsBauart);
    dlg.ExchangeWerte(true);
    EXPECT_EQ(dlg.m_cwsBauart.m_cs, "Beton");
}

// The window system gives a key to the focus widget; through the combo box's free text each function key
// acts once, for the combo box.
TEST_F(FeldTest, EachFunctionKeyOfAComboBoxWithFreeTextActsOnce)
{
    Dlg& dlg = Dialog(CMyComboBox::MODUS_NUR_LISTE, true, true);
    CMyComboBox* combo = dlg.Combo();
    ASSERT_TRUE(combo->lineEdit());
    dlg.m_cwsBauart.m_nTasten = WT_HILFE | WT_VOREINSTELLUNG | WT_VORSCHLAG | WT_EINHEIT | WT_EINGABE;
    combo->m_strWert.m_nTasten = dlg.m_cwsBauart.m_nTasten;
    int nHilfe = 0;
    brn::ui::ZidUmgebung().hilfe = [&](int, int) {
        ++nHilfe;
        return true;
    };
    combo->setFocus();
    QApplication::processEvents();
    const struct {
        Qt::Key key;
        int nMsg;
    } faelle[] = {{Qt::Key_F2, WM_ZID_VOREINSTELLUNG}, {Qt::Key_F3, WM_ZID_VORSCHLAG}, {Qt::Key_F5, WM_ZID_EINHEIT},
                  {Qt::Key_F8, WM_ZID_NAECHSTERFEHLER}};
    for (const auto& f : faelle) {
        Vergiss();
        Taste(QApplication::focusWidget(), f.key);
        EXPECT_EQ(Anzahl(f.nMsg), 1) << "key " << f.key;
    }
    Taste(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(nHilfe, 1);
}
