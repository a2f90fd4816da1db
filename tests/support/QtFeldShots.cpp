// Shots of the bound fields: a field dialog with a range warning, the picture list, the
// heat-generator type list with its information window, and the unit and history dialogs.
#include <memory>

#include <QtTest/QTest>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QListView>
#include <QtWidgets/QVBoxLayout>

#include "database/CWaermeDBTab.h"
#include "dialogs/masterdata/CDlgWrzInfo.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/CWString.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/xbase/CXBaseField.h"
#include "platform/xbase/CXBaseTable.h"
#include "support/QtFeldDialog.h"
#include "support/TempFolder.h"
#include "ui/CComboWrzTyp.h"
#include "ui/CCustComboBox.h"
#include "ui/CDlgEinheit.h"
#include "ui/CDlgHistorie.h"
#include "ui/ShotRegistry.h"

namespace {

// The objects live as long as the shot program.
template <class T>
T* Behalte(std::unique_ptr<T> p)
{
    // shared_ptr<void> remembers how to delete the real type, so the objects are destroyed
    // properly at program end. As a static inside a template there is one such vector for each T.
    static std::vector<std::shared_ptr<void>> halter;
    // Taken before the move, which leaves p empty.
    T* roh = p.get();
    halter.push_back(std::shared_ptr<T>(std::move(p)));
    return roh;
}

bool Aktiv(QWidget* w)
{
    w->show();
    w->activateWindow();
    // Keyboard focus needs an active window, so the field shots wait here before they set focus or
    // type. False means the window did not become active in time.
    return QTest::qWaitForWindowActive(w);
}

// The combo box with its list opened below it, drawn by the combo box's own delegate.
std::unique_ptr<QWidget> MitListe(CMyComboBox* combo, int nAuswahl, int breite)
{
    // The real drop-down is a window of its own and would not be part of a picture of this widget,
    // so a separate list view shows the same model. The view only borrows the model and delegate;
    // the combo box becomes a child of the window and is deleted with it. nAuswahl is a row
    // counted from 0 and is selected in both.
    auto w = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(w.get());
    combo->setParent(w.get());
    layout->addWidget(combo);
    auto* liste = new QListView(w.get());
    liste->setModel(combo->model());
    liste->setItemDelegate(combo->itemDelegate());
    liste->setCurrentIndex(combo->model()->index(nAuswahl, 0));
    layout->addWidget(liste);
    combo->setCurrentIndex(nAuswahl);
    w->resize(breite, 260);
    return w;
}

const bool kFelder = brn::ui::RegisterShot("felder_dialog", [](brn::ui::CShotKontext&) {
    auto* o = Behalte(std::make_unique<brn::test::CFakeWerteObjekt>());
    auto dlg = std::make_unique<brn::test::CFeldDialog>(o);
    // The empty pointer is written with its type because both returns of the lambda must deduce
    // the same one.
    if (!Aktiv(dlg.get())) return std::unique_ptr<QWidget>();
    CParsedEdit* h = dlg->Edit(brn::test::CFakeWerteObjekt::ID_H);
    h->setFocus();
    // With everything selected, the typed 150 replaces the old value instead of being inserted
    // into it.
    h->selectAll();
    QTest::keyClicks(h, "150");
    QTest::keyClick(h, Qt::Key_Tab);  // above 100 m: the warning, the focus back in the field
    return std::unique_ptr<QWidget>(std::move(dlg));
});

const bool kFelderTwin = brn::ui::RegisterShot("felder_dialog_eingabe", [](brn::ui::CShotKontext&) {
    auto* o = Behalte(std::make_unique<brn::test::CFakeWerteObjekt>());
    auto dlg = std::make_unique<brn::test::CFeldDialog>(o, CMyComboBox::MODUS_LISTE_UND_EINGABE, false);
    if (!Aktiv(dlg.get())) return std::unique_ptr<QWidget>();
    dlg->Combo()->SetFocus();  // the free-entry twin in place of the list
    return std::unique_ptr<QWidget>(std::move(dlg));
});

const bool kBildliste = brn::ui::RegisterShot("felder_bildliste", [](brn::ui::CShotKontext&) {
    auto* combo = new CCustComboBox;
    combo->m_nItemHoeheListe = 20;
    combo->AddString("@Betriebsweise");
    combo->AddString(brn::Format("Unterdruck;@%d", 485));
    combo->AddString(brn::Format("Überdruck;@%d", 486));
    combo->AddString("@Anlage");
    combo->AddString("Kessel|3;Heizraum");
    combo->AddString("Therme|5;Dachgeschoss");
    combo->AddString("ohne Bild");
    // Row 2, counted from 0 in the order added, is the "Überdruck" entry, because "@Betriebsweise"
    // takes row 0.
    return MitListe(combo, 2, 240);
});

const bool kWrzTyp = brn::ui::RegisterShot("felder_wrztyp", [](brn::ui::CShotKontext&) {
    // Static because the table kept by Behalte lies in this folder and outlives the shot. The
    // folder is constructed before Behalte's vector and therefore destroyed after it, so the table
    // goes first.
    static brn::test::TempFolder ordner;
    auto* tab = Behalte(std::make_unique<CWaermeDBTab>(ordner / "WAERMEDB"));
    const struct { const char* typ; double qn, qntl; bool tl; } saetze[] = {
        {"Therm 11", 11.0, 3.5, true}, {"Therm 24", 24.0, 8.0, true}, {"Kessel 35", 35.0, 0.0, false}};
    for (const auto& s : saetze) {
        // The new record becomes the current one, and the field setters that follow write into it;
        // without this call there would be no record of its own for each entry.
        tab->GetData()->AppendBlank();
        tab->m_TYP.SetStr(s.typ);
        tab->m_QN.SetDouble(s.qn);
        tab->m_QN_TL.SetDouble(s.qntl);
        tab->m_TLFLAG.SetDouble(s.tl ? 1 : 0);
        tab->m_ETA.SetDouble(94.5);
        tab->m_CO2.SetDouble(9.0);
        tab->m_M.SetDouble(s.qn * 0.0005);
        tab->m_TW.SetDouble(70.0);
        tab->m_PW.SetDouble(0.0);
        tab->m_DHW.SetDouble(0.08);
        tab->m_BAUJAHR.SetStr("2004");
        // Gives each record a different number: 111, 124 and 135.
        tab->m_WRZNR.SetDouble(100 + s.qn);
    }
    auto* combo = new CComboWrzTyp;
    combo->m_pTabelle = tab;
    // The item data is the record number, which counts from 1 in the table, while the rows of the
    // combo box count from 0.
    for (int i = 0; i < 3; ++i) combo->addItem(saetze[i].typ, i + 1);
    auto w = MitListe(combo, 1, 420);
    // The information window stands beside the list as it does beside the open list.
    auto* info = new CDlgWrzInfo(w.get());
    // A dialog is normally a window of its own; with the plain widget flag it can stand in the
    // layout as a child.
    info->setWindowFlags(Qt::Widget);
    // Record 2 is "Therm 24", the same entry as row 1 selected above. The table must stand on it
    // before UpdateWrzInfo, which is given the table but no record number. Change both numbers
    // together.
    tab->GetData()->Go(2);
    info->UpdateWrzInfo(tab);
    static_cast<QVBoxLayout*>(w->layout())->addWidget(info);
    w->resize(420, 420);
    return w;
});

const bool kEinheit = brn::ui::RegisterShot("einheit_dialog", [](brn::ui::CShotKontext&) {
    auto dlg = std::make_unique<CDlgEinheit>();
    dlg->m_nEinheit = EH_CM;
    return std::unique_ptr<QWidget>(std::move(dlg));
});

const bool kHistorie = brn::ui::RegisterShot("historie_dialog", [](brn::ui::CShotKontext&) {
    // The size must be in the INI before ResetUndoSize, and both must come before the first
    // PushUndo. Five places hold all four entries below, the empty one included. The setting stays
    // in the INI for later shots of the same run.
    brn::AppIni().WriteString("Global", "UndoSize", std::string("5"));
    CWerte::ResetUndoSize();
    // The dialog gets only a raw pointer, so the value is kept beyond this function.
    auto* wert = Behalte(std::make_unique<CWString>());
    for (const char* t : {"12,5", "14", "", "15,2"}) wert->PushUndo(t);
    auto dlg = std::make_unique<CDlgHistorie>();
    dlg->m_pWert = wert;
    return std::unique_ptr<QWidget>(std::move(dlg));
});

}  // namespace
