// What a planner types in the guided input stays, in the program as main() wires it: Enter on a
// page whose own check fails keeps the master and the values; a diameter typed on the geometry page
// of a new section survives showing the page again; a room row that cannot be read keeps its page;
// a value the program set ("494*") is replaced by what is typed over it.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CBrnDialog.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgAbgasABL.h"
#include "dialogs/elements/CDlgAufRaum.h"
#include "dialogs/elements/CDlgAufraumLine.h"
#include "dialogs/elements/CDlgAufraumMF_V2.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgNLV.h"
#include "dialogs/elements/CDlgWTauscher.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CNebenLuft.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "elements/sections/CSchorn.h"
#include "kernel/CWerte.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "ui/CListDlg.h"
#include "ui/CParsedEdit.h"
#include "ui/CPromptMessage.h"

namespace fs = std::filesystem;

namespace {

class SeitenBehaltenEingaben : public brn::test::MasterProgrammTest {
protected:
    static CParsedEdit* Feld(QWidget* seite, int nId)
    {
        return dynamic_cast<CParsedEdit*>(dynamic_cast<CISCBindung*>(seite)->GetDlgItem(nId));
    }
    // Types over the field's content, as a user does after selecting it.
    static void Tippe(CParsedEdit* f, const QString& text)
    {
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    QTreeWidgetItem* SeitenItem(int nDaten)
    {
        QTreeWidgetItem* element = Master().AktElement();
        for (int i = 0; element && i < element->childCount(); ++i)
            if (element->child(i)->data(0, Qt::UserRole).toInt() == nDaten) return element->child(i);
        return nullptr;
    }
    // "Weiter" until the element is left: its pages are taken over.
    void VerlasseElement()
    {
        QTreeWidgetItem* element = Master().AktElement();
        for (int i = 0; i < 10 && Master().isVisible() && Master().AktElement() == element; ++i) {
            QTest::mouseClick(Master().GetDlgItem(1), Qt::LeftButton);
            Verarbeite();
        }
        EXPECT_NE(Master().AktElement(), element);
    }
    // The prompt line the page shows its messages in (the master's, or its own).
    QString Prompt(const CBrnDialog* seite)
    {
        const CPromptMessage* zeile = seite->m_pPrompt ? seite->m_pPrompt.data() : Master().m_pPrompt.data();
        return zeile ? zeile->text() : QString();
    }
    int PromptArt(const CBrnDialog* seite)
    {
        const CPromptMessage* zeile = seite->m_pPrompt ? seite->m_pPrompt.data() : Master().m_pPrompt.data();
        return zeile ? zeile->Art() : -1;
    }
};

// ---------------------------------------------------------------- Enter on a failing page

// A page that posts its own check's result as its close code; the value typed makes it fail.
struct FehlerSeite {
    const char* name;
    const char* beispiel;
    void (*layout)(CBrantelDoc&);  // null: the sample as it is
    int nBefehl;
    bool (*istSeite)(CBrnDialog*);
    void (*vorher)(CBrnDialog&);  // what the user does before typing; may be null
    int nFeld;
    const char* text;
    double (*imDokument)(const CBrantelDoc&);
    double dErwartet;
};

const FehlerSeite kFehlerSeiten[] = {
    {"InstallationRoom", "Holzofen-Mauerwerk.bn1", nullptr, brn::ID_AUFSTELLRAUM,
     [](CBrnDialog* s) { return dynamic_cast<CDlgAufRaum*>(s) != nullptr; },
     [](CBrnDialog& s) {
         QTest::mouseClick(dynamic_cast<QRadioButton*>(s.GetDlgItem(CDlgAufRaum::IDC_MANUELL)), Qt::LeftButton);
         brn::test::Verarbeite();
     },
     CDlgAufRaum::IDC_FOERDERDRUCK, "150", [](const CBrantelDoc& d) { return d.AufRaum.FoerderdruckZuluft.m_dW; }, 150.0},
    {"ExhaustAirOpening", "Holzofen-Mauerwerk.bn1", [](CBrantelDoc& d) { d.Aufbau.AbgasAbluftAnlage.m_sW = 1; },
     brn::ID_LUEFTUNGSOEFFNUNG, [](CBrnDialog* s) { return dynamic_cast<CDlgAbgasABL*>(s) != nullptr; }, nullptr,
     CDlgAbgasABL::IDC_TEMPERATUR, "500", [](const CBrantelDoc& d) { return d.AbgasAbluft.cwdTlein.m_dW; }, 500.0},
    {"SecondaryAirDevice", "Gas-Nebenluft.bn1", nullptr, brn::ID_NEBENLUFT,
     [](CBrnDialog* s) { return dynamic_cast<CDlgNLV*>(s) != nullptr; }, nullptr, CDlgNLV::IDC_TLEIN, "500",
     [](const CBrantelDoc& d) { return d.NebenLuft.cwdTlein.m_dW; }, 500.0},
    {"HeatExchanger", "Holzofen-Mauerwerk.bn1", [](CBrantelDoc& d) { d.Aufbau.Waermetauscher.m_sW = 1; },
     brn::ID_WAERMETAUSCHER, [](CBrnDialog* s) { return dynamic_cast<CDlgWTauscher*>(s) != nullptr; }, nullptr,
     CDlgWTauscher::IDC_TW_VOLL, "1500", [](const CBrantelDoc& d) { return d.WTauscher.cwdTwVoll.m_dW; }, 1500.0},
};

void PrintTo(const FehlerSeite& f, std::ostream* os) { *os << f.name; }

class EnterAufFehlerSeite : public SeitenBehaltenEingaben, public ::testing::WithParamInterface<FehlerSeite> {};

}  // namespace

// Enter in a field of a page whose check fails is no cancel: the master stays with the element and
// the page, the value typed stays in its field, the first faulty field gets the focus and the
// check's message shows in the prompt line. Leaving the element takes the typed value over.
TEST_P(EnterAufFehlerSeite, KeepsTheMasterAndTheTypedValues)
{
    const FehlerSeite& fall = GetParam();
    Oeffne(fall.layout ? Variante(fall.beispiel, fall.layout, std::string(fall.name) + ".bn1") : Kopie(fall.beispiel));
    CBrnDialog* seite = OeffneSeite(fall.nBefehl);
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(fall.istSeite(seite)) << seite->metaObject()->className();
    if (fall.vorher) fall.vorher(*seite);
    QTreeWidgetItem* element = Master().AktElement();
    CParsedEdit* feld = Feld(seite, fall.nFeld);
    ASSERT_NE(feld, nullptr);
    ASSERT_TRUE(feld->isVisible() && feld->isEnabled() && !feld->isReadOnly());
    Tippe(feld, fall.text);
    brn::test::Taste(feld, Qt::Key_Return);
    Verarbeite();

    ASSERT_TRUE(Master().isVisible()) << "Enter on a faulty page closed the master";
    EXPECT_EQ(Master().AktElement(), element);
    ASSERT_EQ(Seite(), seite);
    EXPECT_EQ(feld->text(), fall.text);
    EXPECT_EQ(seite->m_pWerteObjekt->m_nStatus, CISCBase::STATUS_FEHLERHAFT);
    ASSERT_FALSE(seite->m_listFehler.empty());
    EXPECT_NE(std::find(seite->m_listFehler.begin(), seite->m_listFehler.end(), fall.nFeld), seite->m_listFehler.end());
    EXPECT_EQ(QApplication::focusWidget(), seite->GetDlgItem(seite->m_listFehler.front()));
    EXPECT_EQ(PromptArt(seite), CPromptMessage::ART_FEHLER) << Prompt(seite).toStdString();
    EXPECT_FALSE(Prompt(seite).isEmpty());

    VerlasseElement();
    EXPECT_DOUBLE_EQ(fall.imDokument(*m_doc), fall.dErwartet);
}

// Escape after that Enter still cancels: the master closes and the typed value stays out of the
// document.
TEST_P(EnterAufFehlerSeite, EscapeAfterwardsStillCancels)
{
    const FehlerSeite& fall = GetParam();
    Oeffne(fall.layout ? Variante(fall.beispiel, fall.layout, std::string(fall.name) + ".bn1") : Kopie(fall.beispiel));
    const double dVorher = fall.imDokument(*m_doc);
    ASSERT_NE(dVorher, fall.dErwartet);
    CBrnDialog* seite = OeffneSeite(fall.nBefehl);
    ASSERT_NE(seite, nullptr);
    if (fall.vorher) fall.vorher(*seite);
    CParsedEdit* feld = Feld(seite, fall.nFeld);
    ASSERT_NE(feld, nullptr);
    Tippe(feld, fall.text);
    brn::test::Taste(feld, Qt::Key_Return);
    Verarbeite();
    ASSERT_TRUE(Master().isVisible());

    brn::test::Taste(QApplication::focusWidget(), Qt::Key_Escape);
    Verarbeite();
    EXPECT_FALSE(Master().isVisible());
    EXPECT_DOUBLE_EQ(fall.imDokument(*m_doc), dVorher);
}

INSTANTIATE_TEST_SUITE_P(Seiten, EnterAufFehlerSeite, ::testing::ValuesIn(kFehlerSeiten),
                         [](const ::testing::TestParamInfo<FehlerSeite>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- the proposed diameter

namespace {

constexpr int kIdDhw = 120;  // the heat generator's flue-spigot diameter

}  // namespace

// A new project: the heat generator's spigot diameter typed, the connecting piece's geometry page
// proposes it as the inner diameter. A diameter typed over it stays when another page was looked
// at and the geometry page is shown again; F3 proposes on request, and the element takes the
// typed diameter over.
TEST_F(SeitenBehaltenEingaben, ATypedDiameterSurvivesShowingThePageAgain)
{
    Befehl(brn::ID_FILE_NEW);
    Verarbeite();
    m_view = Rahmen().AktivesFenster()->View();
    m_doc = &m_view->GetDocument();
    CBrnDialog* waerme = OeffneSeite(brn::ID_WAERMEERZEUGER);
    ASSERT_NE(waerme, nullptr);
    CParsedEdit* dhw = Feld(waerme, kIdDhw);
    ASSERT_NE(dhw, nullptr);
    Tippe(dhw, "0.13");
    CBrnDialog* seite = OeffneSeite(brn::ID_VERBINDUNG);
    ASSERT_NE(seite, nullptr);
    ASSERT_EQ(m_doc->VerbListe.front()->m_nStatus, 0) << "a new connecting piece";
    QTreeWidgetItem* geometrie = SeitenItem(1);
    ASSERT_NE(geometrie, nullptr);
    Klicke(geometrie);
    auto* geo = dynamic_cast<CDlgGeomet*>(Seite());
    ASSERT_NE(geo, nullptr);
    CParsedEdit* dh = Feld(geo, CDlgGeomet::IDC_DH);
    ASSERT_NE(dh, nullptr);
    const QString vorschlag = dh->text();
    ASSERT_EQ(geo->m_Rohr.m_cwdDh.m_dW, 0.13) << vorschlag.toStdString();

    Tippe(dh, "0.25");
    Klicke(Master().AktElement());  // page 0, the construction type
    ASSERT_NE(Seite(), geo);
    Klicke(SeitenItem(1));
    ASSERT_EQ(Seite(), geo);
    EXPECT_EQ(dh->text(), "0.25");
    EXPECT_EQ(geo->m_Rohr.m_cwdDh.m_dW, 0.25);
    // Another page and back once more.
    Klicke(SeitenItem(2));
    Klicke(SeitenItem(1));
    EXPECT_EQ(dh->text(), "0.25");

    // F3 puts the proposal there on request.
    dh->setFocus();
    brn::test::Taste(dh, Qt::Key_F3);
    Verarbeite();
    EXPECT_EQ(dh->text(), vorschlag);
    Tippe(dh, "0.2");
    VerlasseElement();
    EXPECT_DOUBLE_EQ(m_doc->VerbListe.front()->m_cwdDh.m_dW, 0.2);
}

// ---------------------------------------------------------------- a room row that cannot be read

// "1.2.3" in a row of the multiple-occupancy room page cannot be read: "Weiter" and a click on
// another element keep the page with the focus on that row's field and its message, and take
// nothing over. Corrected, the rows go over.
TEST_F(SeitenBehaltenEingaben, ARoomRowThatCannotBeReadKeepsThePage)
{
    Oeffne(Kopie("Mehrfach-2-Geschosse.bn3"));
    CBrnDialog* seite = OeffneSeite(brn::ID_AUFSTELLRAUM);
    ASSERT_NE(seite, nullptr);
    auto* raeume = dynamic_cast<CDlgAufraumMF_V2*>(seite);
    ASSERT_NE(raeume, nullptr) << seite->metaObject()->className();
    ASSERT_GE(raeume->Liste()->GetCount(), 2);
    CDlgAufraumLine* zeile = raeume->Zeile(1);
    CParsedEdit* druck = Feld(zeile, CDlgAufraumLine::IDC_FOERDERDRUCK);
    ASSERT_NE(druck, nullptr);
    const auto it = std::find_if(m_doc->AufRaumListe.begin(), m_doc->AufRaumListe.end(), [&](const auto& r) {
        return r->Belegung == zeile->Satz().Belegung && r->Position == zeile->Satz().Position;
    });
    ASSERT_NE(it, m_doc->AufRaumListe.end());
    CAufRaum_MF& satz = **it;
    const double dVorher = satz.FoerderdruckZuluft.m_dW;
    m_doc->SetModifiedFlag(false);
    Tippe(druck, "1.2.3");

    QTreeWidgetItem* element = Master().AktElement();
    const std::function<void()> wege[] = {
        [&] { QTest::mouseClick(Master().GetDlgItem(1), Qt::LeftButton); },
        [&] { Klicke(Master().Baum()->topLevelItem(0)); },
    };
    for (const auto& verlasse : wege) {
        verlasse();
        Verarbeite();
        ASSERT_TRUE(Master().isVisible());
        ASSERT_EQ(Master().AktElement(), element) << "the element was left";
        ASSERT_EQ(Seite(), seite);
        EXPECT_EQ(QApplication::focusWidget(), druck);
        EXPECT_EQ(druck->text(), "1.2.3");
        EXPECT_TRUE(Prompt(seite).contains(QString::fromUtf8("„1.2.3“ ist keine Zahl"))) << Prompt(seite).toStdString();
        EXPECT_EQ(raeume->Liste()->GetCurSel(), 1);
        EXPECT_EQ(satz.FoerderdruckZuluft.m_dW, dVorher);
        EXPECT_FALSE(m_doc->IsModified());
    }

    Tippe(druck, "7.5");
    VerlasseElement();
    EXPECT_EQ(satz.FoerderdruckZuluft.m_dW, 7.5);
}

// ---------------------------------------------------------------- a value the program set

// The secondary-air device's inlet temperature is a proposal: its field shows it with the program's
// mark "*". A click into the field selects it, so what is typed replaces it; a text that still
// holds the mark inside is refused with a message that shows it, not read as the number before it.
TEST_F(SeitenBehaltenEingaben, AProgramValueTypedOverBecomesWhatWasTyped)
{
    Oeffne(Kopie("Gas-Nebenluft.bn1"));
    CBrnDialog* seite = OeffneSeite(brn::ID_NEBENLUFT);
    ASSERT_NE(seite, nullptr);
    CParsedEdit* feld = Feld(seite, CDlgNLV::IDC_TLEIN);
    CParsedEdit* feuchte = Feld(seite, CDlgNLV::IDC_FEUCHTE);
    ASSERT_TRUE(feld && feuchte);
    ASSERT_TRUE(feld->text().endsWith('*')) << feld->text().toStdString();
    const QString programmwert = feld->text();

    feuchte->setFocus();
    QTest::mouseClick(feld, Qt::LeftButton, {}, QPoint(feld->width() - 4, feld->height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), feld);
    EXPECT_EQ(feld->selectedText(), programmwert);
    QTest::keyClicks(feld, "12");
    EXPECT_EQ(feld->text(), "12");
    QTest::mouseClick(feuchte, Qt::LeftButton);
    Verarbeite();
    EXPECT_EQ(QApplication::focusWidget(), feuchte);
    EXPECT_DOUBLE_EQ(dynamic_cast<CDlgNLV*>(seite)->m_NebenLuft.cwdTlein.m_dW, 12.0);
    VerlasseElement();
    EXPECT_DOUBLE_EQ(m_doc->NebenLuft.cwdTlein.m_dW, 12.0);
}

// Typed behind the mark ("15*5", "0*0.1"), the text is no number: leaving the field refuses it with
// a message that shows it and keeps the focus and the text, also when the field Tab went to tells
// its own change on the way back; it is never read as the number before the mark.
TEST_F(SeitenBehaltenEingaben, ATextWithTheMarkInsideIsRefusedAndShown)
{
    Oeffne(Kopie("Gas-Nebenluft.bn1"));
    CBrnDialog* seite = OeffneSeite(brn::ID_NEBENLUFT);
    ASSERT_NE(seite, nullptr);
    CNebenLuft& kopie = dynamic_cast<CDlgNLV*>(seite)->m_NebenLuft;
    CParsedEdit* feld = Feld(seite, CDlgNLV::IDC_TLEIN);
    CParsedEdit* feuchte = Feld(seite, CDlgNLV::IDC_FEUCHTE);
    ASSERT_TRUE(feld && feuchte);
    Tippe(feuchte, "70");
    feld->setFocus();
    Verarbeite();
    ASSERT_DOUBLE_EQ(kopie.cwdRelFeuchte.m_dW, 70.0);
    const double dVorher = kopie.cwdTlein.m_dW;

    feld->end(false);
    QTest::keyClicks(feld, "5");
    const QString text = feld->text();
    ASSERT_TRUE(text.contains("*5")) << text.toStdString();
    brn::test::Taste(feld, Qt::Key_Tab);
    Verarbeite();
    EXPECT_EQ(QApplication::focusWidget(), feld);
    EXPECT_EQ(feld->text(), text);
    EXPECT_TRUE(Prompt(seite).contains(QString::fromUtf8("„") + text + QString::fromUtf8("“ ist keine Zahl")))
        << Prompt(seite).toStdString();
    EXPECT_DOUBLE_EQ(kopie.cwdTlein.m_dW, dVorher);
    EXPECT_DOUBLE_EQ(kopie.cwdRelFeuchte.m_dW, 70.0);

    // A number out of range: the range message says what was typed.
    Tippe(feld, "500");
    brn::test::Taste(feld, Qt::Key_Tab);
    Verarbeite();
    EXPECT_EQ(QApplication::focusWidget(), feld);
    EXPECT_TRUE(Prompt(seite).contains(QString::fromUtf8("eingegeben: „500“"))) << Prompt(seite).toStdString();
}
