// What a planner typed stays as typed, through the program as main() wires it: an exhaust-air valve
// typed by hand keeps its verdict after the project is saved and opened again; the draught
// program's answer replaces the appliance's texts and leaves maker and type as free texts; an address
// typed into the address book as it opens is stored by "Speichern".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTreeWidget>

#include "app/AppOrdner.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/ProgrammTest.h"
#include "database/CAdresseTab.h"
#include "database/CDatenbank.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgAbluftventil.h"
#include "dialogs/elements/CDlgWaermeM.h"
#include "dialogs/masterdata/CDlgAdrV2.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CAbluftVentil.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "app/exchange/FakeProgramm.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"

namespace fs = std::filesystem;

namespace {

using brn::test::Control;
using brn::test::Taste;

class EingabenBleiben : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override { brn::ProgramState().m_decimal = "."; }

    // The sample opened from a copy in the test's folder, with its window.
    CBrantelDoc* Oeffne(const std::string& name)
    {
        CBrantelDoc* doc = m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_tmp.Path(), name));
        Verarbeite();
        return doc;
    }
    CBrantelView& View(CBrantelDoc* doc) { return *Rahmen().FensterVon(doc)->View(); }
    static void Klicke(QTreeWidget* baum, QTreeWidgetItem* item)
    {
        baum->scrollToItem(item);
        QTest::mouseClick(baum->viewport(), Qt::LeftButton, {}, baum->visualItemRect(item).center());
        Verarbeite();
    }
    // The page of that kind in the master, reached as the user does: a click on each page item of
    // the tree until it shows.
    template <class T>
    T* SeiteImBaum(CBrnMasterDLG& master)
    {
        QTreeWidget* baum = master.Baum();
        for (int e = 0; e < baum->topLevelItemCount(); ++e)
            for (int k = 0; k < baum->topLevelItem(e)->childCount(); ++k) {
                Klicke(baum, baum->topLevelItem(e)->child(k));
                if (master.Seiten().empty()) continue;
                if (auto* s = dynamic_cast<T*>(master.Seiten()[static_cast<std::size_t>(master.AktSeite())]))
                    return s;
            }
        return nullptr;
    }
    static void Tippe(QWidget* feld, const QString& text)
    {
        feld->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(feld)) e->selectAll();
        QTest::keyClicks(feld, text);
        Taste(feld, Qt::Key_Tab);
    }
};

// The layout element of the tree, whose click takes the element shown over.
void UebernimmDurchKlickAufAnderesElement(CBrnMasterDLG& master)
{
    QTreeWidget* baum = master.Baum();
    for (int e = 0; e < baum->topLevelItemCount(); ++e)
        if (baum->topLevelItem(e) != master.AktElement()) {
            baum->scrollToItem(baum->topLevelItem(e));
            QTest::mouseClick(baum->viewport(), Qt::LeftButton, {},
                              baum->visualItemRect(baum->topLevelItem(e)).center());
            brn::test::Verarbeite();
            return;
        }
}

}  // namespace

// ---------------------------------------------------------------- a valve typed by hand

// The second exhaust-air valve switched on, F6 on its name for free entry, a name and zeta 5 typed
// (the catalogue's valves allow 1.2 to 8, free entry 0.1 to 1000): valid when the section is taken
// over, and the same after the project is saved and opened again, where the calculation runs.
TEST_F(EingabenBleiben, AValveTypedByHandKeepsItsVerdictAfterSaveAndReopen)
{
    CBrantelDoc* doc = Oeffne("Mehrfach-Abluft-Sauger.bn3");
    ASSERT_NE(doc, nullptr);
    CBrantelView& v = View(doc);
    Befehl(brn::ID_SCHORNSTEIN);
    Verarbeite();
    ASSERT_NE(v.m_pMaster, nullptr);
    CBrnMasterDLG& master = *v.m_pMaster;
    CDlgAbluftventil* seite = SeiteImBaum<CDlgAbluftventil>(master);
    ASSERT_NE(seite, nullptr) << "the sample's sections carry exhaust-air valves";

    auto* zweites = Control<QCheckBox>(seite, CDlgAbluftventil::IDC_ZWEITES);
    ASSERT_TRUE(zweites->isVisible());
    // On the box itself: the check box is as wide as its column, its text is not.
    QTest::mouseClick(zweites, Qt::LeftButton, {}, QPoint(8, zweites->height() / 2));
    Verarbeite();
    ASSERT_TRUE(zweites->isChecked());
    CMyComboBox* typ = seite->Typ(1);
    ASSERT_TRUE(typ->isEnabled());
    typ->setFocus();
    Taste(typ, Qt::Key_F6);
    Verarbeite();
    ASSERT_TRUE(typ->isHidden()) << "free entry";
    ASSERT_NE(typ->Twin(), nullptr);
    Tippe(typ->Twin(), "Eigenbau");
    Tippe(Control<CParsedEdit>(seite, CDlgAbluftventil::IDC_ZETA2), "5");
    UebernimmDurchKlickAufAnderesElement(master);

    // The section in the document: found by the valve typed.
    CSchorn* pSchorn = nullptr;
    for (auto& s : doc->SchornListe)
        if (s->m_AbluftVentil.csTyp2.m_cs == "Eigenbau") pSchorn = s.get();
    ASSERT_NE(pSchorn, nullptr);
    const CAbluftVentil& vorher = pSchorn->m_AbluftVentil;
    ASSERT_EQ(vorher.nAuswahl2, 0);
    ASSERT_DOUBLE_EQ(vorher.cwdZeta2.m_dW, 5.0);
    EXPECT_EQ(vorher.m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_EQ(pSchorn->CheckWerte(nullptr, nullptr), 0);

    Befehl(brn::ID_FILE_SAVE);
    Verarbeite();
    ASSERT_FALSE(doc->IsModified());
    const fs::path kopie = m_tmp.Path() / "wieder.bn3";
    fs::copy_file(doc->GetPathName(), kopie);
    CBrantelDoc* wieder = m_app->OpenDocumentFile(kopie);
    ASSERT_NE(wieder, nullptr);
    ASSERT_NE(wieder, doc);
    Verarbeite();
    CSchorn* pWieder = nullptr;
    for (auto& s : wieder->SchornListe)
        if (s->m_AbluftVentil.csTyp2.m_cs == "Eigenbau") pWieder = s.get();
    ASSERT_NE(pWieder, nullptr);
    EXPECT_EQ(pWieder->m_AbluftVentil.CheckWerte(nullptr, nullptr), 0)
        << pWieder->m_AbluftVentil.cwdZeta2.m_dMin << " <= zeta <= " << pWieder->m_AbluftVentil.cwdZeta2.m_dMax;
    EXPECT_EQ(pWieder->CheckWerte(nullptr, nullptr), 0);

    // The calculation of the reopened project takes the valve as it is.
    m_meldungen.m_entries.clear();
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    for (const auto& e : m_meldungen.m_entries) EXPECT_EQ(e.text.find("ZETA"), std::string::npos) << e.text;
    EXPECT_EQ(wieder->ErgebnisGueltig, 1);
}

// ---------------------------------------------------------------- the draught program's answer

// The draught program answers twice for the heat generator of a multiple-occupancy project: first
// with maker, type and kind, then with numbers only. The texts become empty as the numbers the answer
// lacks become 0, and maker and type are free texts after each take-over; the heat generator takes
// them over with the page.
TEST_F(EingabenBleiben, TheDraughtProgramsAnswerWithoutTextsLeavesNoOldTexts)
{
    CBrantelDoc* doc = Oeffne("Mehrfach-2-Geschosse.bn3");
    ASSERT_NE(doc, nullptr);
    CBrantelView& v = View(doc);
    Befehl(brn::ID_WAERMEERZEUGER);
    Verarbeite();
    ASSERT_NE(v.m_pMaster, nullptr);
    CDlgWaermeM* seite = nullptr;
    for (CBrnDialog* s : v.m_pMaster->Seiten())
        if (!seite) seite = dynamic_cast<CDlgWaermeM*>(s);
    ASSERT_NE(seite, nullptr);
    auto* knopf = qobject_cast<QPushButton*>(seite->GetDlgItem(CDlgWaermeM::IDC_ZUGPROGRAMM));
    ASSERT_NE(knopf, nullptr);
    const fs::path programm = brn::ProgramState().m_installFolder / "haprof5.exe";
    const auto antwort = [&](const std::string& zeilen) {
        brn::test::SchreibeSkript(programm, "printf '[WRZ]\\nKey=%s\\n" + zeilen + "' \"$2\" > zid_transfer.ini\n");
    };
    const auto hersteller = [&] { return dynamic_cast<CMyComboBox*>(seite->GetDlgItem(107)); };
    const auto typ = [&] { return dynamic_cast<CMyComboBox*>(seite->GetDlgItem(108)); };

    antwort("Hersteller=Partner\\nTyp=K 12\\nArt=Kessel\\nBrennstoff=1\\nQn=12.5\\nTw=150\\n");
    knopf->click();  // the button the page keeps hidden, as a template that shows it presses it
    Verarbeite();
    CWaerme& w = seite->m_Waerme;
    EXPECT_EQ(w.Hersteller.m_cs, "Partner");
    EXPECT_EQ(w.Typ.m_cs, "K 12");
    EXPECT_EQ(w.Beschreibung.m_cs, "Kessel");
    for (CMyComboBox* c : {hersteller(), typ()}) {
        ASSERT_NE(c, nullptr);
        EXPECT_TRUE(c->isHidden()) << "free entry";
        ASSERT_NE(c->Twin(), nullptr);
        EXPECT_TRUE(c->Twin()->isVisible());
    }
    EXPECT_EQ(hersteller()->Twin()->text(), "Partner");
    EXPECT_EQ(typ()->Twin()->text(), "K 12");

    antwort("Brennstoff=1\\nQn=9\\n");
    knopf->click();
    Verarbeite();
    EXPECT_EQ(w.Hersteller.m_cs, "");
    EXPECT_EQ(w.Typ.m_cs, "");
    EXPECT_EQ(w.Beschreibung.m_cs, "");
    EXPECT_DOUBLE_EQ(w.Qn.m_dW, 9.0);
    EXPECT_DOUBLE_EQ(w.Tw.m_dW, 0.0) << "a number the answer lacks is 0";
    EXPECT_TRUE(hersteller()->isHidden());
    EXPECT_TRUE(typ()->isHidden());
    EXPECT_EQ(hersteller()->Twin()->text(), "");
    EXPECT_EQ(typ()->Twin()->text(), "");

    const int nAkt = doc->AktWaerme;
    UebernimmDurchKlickAufAnderesElement(*v.m_pMaster);
    ASSERT_GE(nAkt, 0);
    ASSERT_LT(static_cast<std::size_t>(nAkt), doc->WaermeListe.size());
    const CWaerme& imDokument = *doc->WaermeListe[static_cast<std::size_t>(nAkt)];
    EXPECT_EQ(imDokument.Hersteller.m_cs, "");
    EXPECT_EQ(imDokument.Typ.m_cs, "");
    EXPECT_DOUBLE_EQ(imDokument.Qn.m_dW, 9.0);
}

// ---------------------------------------------------------------- the address book

// The address book opened from the project page on its empty table: an address typed into the form
// as it opens and "S&peichern" clicked is stored as a new address, which the book shows the next
// time it opens; "Speichern" on the empty form of an empty table stores no blank address.
TEST_F(EingabenBleiben, AnAddressTypedAsTheBookOpensIsStored)
{
    CBrantelDoc* doc = Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_NE(doc, nullptr);
    CBrantelView& v = View(doc);
    Befehl(brn::ID_PROJEKTDATEN);
    Verarbeite();
    ASSERT_NE(v.m_pMaster, nullptr);
    CBrnDialog* projekt = v.m_pMaster->Seiten()[static_cast<std::size_t>(v.m_pMaster->AktSeite())];
    auto* datenbank = qobject_cast<QPushButton*>(projekt->GetDlgItem(1170));
    ASSERT_NE(datenbank, nullptr);
    CAdresseTab* t = Datenbank().m_pADRESSE.get();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->GetData()->RecCount(), 0);

    auto leer = brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
        QTest::mouseClick(Control<QPushButton>(modal, 1057), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(modal, 2), Qt::LeftButton);
    });
    QTest::mouseClick(datenbank, Qt::LeftButton);
    Verarbeite();
    ASSERT_TRUE(*leer);
    EXPECT_EQ(t->GetData()->RecCount(), 0) << "an empty form is no address";

    auto fertig = brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
        const auto tippe = [modal](int nId, const char* text) {
            QWidget* f = Control(modal, nId);
            f->setFocus();
            QTest::keyClicks(f, QString::fromUtf8(text));
        };
        tippe(CDlgAdr::IDC_NAME1, "Mueller Haustechnik");
        tippe(CDlgAdr::IDC_STRASSE, "Ringstrasse 4");
        tippe(CDlgAdrV2::IDC_EMAIL, "info@mueller.de");
        QTest::mouseClick(Control<QPushButton>(modal, 1057), Qt::LeftButton);
        QTest::mouseClick(Control<QPushButton>(modal, 2), Qt::LeftButton);
    });
    QTest::mouseClick(datenbank, Qt::LeftButton);
    Verarbeite();
    ASSERT_TRUE(*fertig);
    for (const auto& e : m_meldungen.m_entries) ADD_FAILURE() << "message: " << e.text;
    ASSERT_EQ(t->GetData()->RecCount(), 1);
    t->GetData()->Go(1);
    EXPECT_EQ(t->m_NAME1.GetStr(), "Mueller Haustechnik");
    EXPECT_EQ(t->m_STRASSE.GetStr(), "Ringstrasse 4");
    EXPECT_EQ(t->m_EMAIL.GetStr(), "info@mueller.de");

    QString gezeigt;
    auto wieder = brn::test::BeantworteNaechstenDialog([&gezeigt](QWidget* modal) {
        gezeigt = Control<QLineEdit>(modal, CDlgAdr::IDC_NAME1)->text();
        QTest::mouseClick(Control<QPushButton>(modal, 2), Qt::LeftButton);
    });
    QTest::mouseClick(datenbank, Qt::LeftButton);
    Verarbeite();
    ASSERT_TRUE(*wieder);
    EXPECT_EQ(gezeigt, QString::fromUtf8("Mueller Haustechnik"));
}

