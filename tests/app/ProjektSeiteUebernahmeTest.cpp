// The project page of a calculated sample, in the program as main() wires it: whatever the page can
// change, changed alone and the page left by a tree click, reaches the project. Nothing the page
// shows or fills is lost because the rest looks as before.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>

#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CDlgProjekt.h"
#include "resources/CommandIds.h"
#include "support/QtTestHilfen.h"

namespace {

using ProjektSeite = brn::test::MasterProgrammTest;
using Text = CWString CProjekt::*;

}  // namespace

// Every field of the project page, each alone: typed into its field, or filled on the working copy as
// the page's address book, place list and sweep search do. Left by a click on "Grunddaten", the
// project holds it. A text is a change of the project that keeps its result: the calculation reads
// none of them.
TEST_F(ProjektSeite, EveryFieldChangedAloneIsTakenOver)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    if (HasFatalFailure()) return;

    // Typed on the page.
    const Text getippt[] = {&CProjekt::Nummer,   &CProjekt::Bearbeiter, &CProjekt::Datum,   &CProjekt::EName1,
                            &CProjekt::EName2,   &CProjekt::EStrasse,   &CProjekt::EPlz,    &CProjekt::EOrt,
                            &CProjekt::ETel,     &CProjekt::EFax,       &CProjekt::EEmail,  &CProjekt::EAnsprech,
                            &CProjekt::EHandy,   &CProjekt::SName1,     &CProjekt::SName2,  &CProjekt::SStrasse,
                            &CProjekt::SPlz,     &CProjekt::SOrt};
    // Filled by the page's searches (address book, place list, sweep search).
    struct Gefuellt {
        const char* name;
        std::function<void(CProjekt&)> fuelle;
        std::function<bool(const CProjekt&)> da;
        bool bText;  // a text of the project: a change to save, which keeps the result
    };
    const Gefuellt gefuellt[] = {
        {"EInternet", [](CProjekt& p) { p.EInternet.m_cs = "www.neu.example"; },
         [](const CProjekt& p) { return p.EInternet.m_cs == "www.neu.example"; }, true},
        {"KdNr", [](CProjekt& p) { p.KdNr.m_cs = "K-7"; }, [](const CProjekt& p) { return p.KdNr.m_cs == "K-7"; }, true},
        {"MatchCode", [](CProjekt& p) { p.MatchCode.m_cs = "NEU"; },
         [](const CProjekt& p) { return p.MatchCode.m_cs == "NEU"; }, true},
        {"VertNr", [](CProjekt& p) { p.VertNr.m_cs = "V9"; }, [](const CProjekt& p) { return p.VertNr.m_cs == "V9"; }, true},
        {"Anrede", [](CProjekt& p) { p.Anrede.m_cs = "Frau"; }, [](const CProjekt& p) { return p.Anrede.m_cs == "Frau"; }, true},
        {"Rabatt", [](CProjekt& p) { p.Rabatt.m_cs = "3"; }, [](const CProjekt& p) { return p.Rabatt.m_cs == "3"; }, true},
        {"ZustBSM", [](CProjekt& p) { p.ZustBSM = "Bezirk Nord\r\nTel. 1234"; },
         [](const CProjekt& p) { return p.ZustBSM == "Bezirk Nord\r\nTel. 1234"; }, false},
        {"GeoHoeheEmpfaenger", [](CProjekt& p) { p.GeoHoeheEmpfaenger = 512.0; },
         [](const CProjekt& p) { return p.GeoHoeheEmpfaenger == 512.0; }, false},
        {"GeoHoeheStandort", [](CProjekt& p) { p.GeoHoeheStandort = 733.0; },
         [](const CProjekt& p) { return p.GeoHoeheStandort == 733.0; }, false},
    };

    const auto oeffneProjektseite = [this]() -> CDlgProjektV2* {
        Befehl(brn::ID_PROJEKTDATEN);
        Verarbeite();
        return brn::test::SeiteVon<CDlgProjektV2>(Master());
    };
    const auto verlasse = [this] {
        for (int i = 0; i < Baum().topLevelItemCount(); ++i)
            if (Baum().topLevelItem(i)->text(0).startsWith("Grunddaten")) Klicke(Baum().topLevelItem(i));
    };

    int n = 0;
    for (Text t : getippt) {
        CDlgProjektV2* seite = oeffneProjektseite();
        ASSERT_NE(seite, nullptr);
        const unsigned short nId = (seite->m_Projekt.*t).m_nID;
        QWidget* w = seite->GetDlgItem(nId);
        QLineEdit* feld = qobject_cast<QLineEdit*>(w);
        if (auto* c = qobject_cast<QComboBox*>(w); c && !feld) feld = c->lineEdit();
        ASSERT_NE(feld, nullptr) << nId;
        const std::string neu = t == &CProjekt::Datum ? "0" + std::to_string(++n % 9 + 1) + ".02.2031"
                              : t == &CProjekt::EPlz || t == &CProjekt::SPlz ? "9" + std::to_string(1000 + ++n)
                                                                              : "Neu " + std::to_string(++n);
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, QString::fromStdString(neu));
        brn::test::Taste(feld, Qt::Key_Tab);
        Verarbeite(5);
        verlasse();
        EXPECT_EQ((m_doc->Projekt.*t).m_cs, neu) << "field " << nId;
    }

    for (const Gefuellt& g : gefuellt) {
        // The result of a run: the sweep's text alone must keep it.
        QTest::mouseClick(Master().GetDlgItem(2), Qt::LeftButton);  // "Abbruch"
        Verarbeite();
        m_meldungen.m_entries.clear();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        ASSERT_EQ(m_doc->ErgebnisGueltig, 1) << g.name << (m_meldungen.m_entries.empty() ? "" : m_meldungen.m_entries[0].text);
        CDlgProjektV2* seite = oeffneProjektseite();
        ASSERT_NE(seite, nullptr);
        g.fuelle(seite->m_Projekt);
        verlasse();
        EXPECT_TRUE(g.da(m_doc->Projekt)) << g.name;
        if (g.bText) {
            EXPECT_TRUE(m_doc->IsModified()) << g.name << ": a change of the project";
            EXPECT_EQ(m_doc->ErgebnisGueltig, 1) << g.name << ": no input of the calculation";
        }
        if (std::string(g.name) == "ZustBSM") EXPECT_EQ(m_doc->ErgebnisGueltig, 1) << "the sweep's text changes no result";
    }
}

// A project whose data were never confirmed (status 0 in its file): its page, seen and left without
// typing, confirms them, and the project is marked so the save keeps that. A confirmed project's page
// seen again changes nothing.
TEST_F(ProjektSeite, ALookConfirmsAProjectNotYetComplete)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    if (HasFatalFailure()) return;
    m_doc->Projekt.m_nStatus = CISCBase::STATUS_UNGEPRUEFT;
    m_doc->SetModifiedFlag(false);
    const auto schauUndVerlasse = [this] {
        Befehl(brn::ID_PROJEKTDATEN);
        Verarbeite();
        ASSERT_NE(brn::test::SeiteVon<CDlgProjektV2>(Master()), nullptr);
        for (int i = 0; i < Baum().topLevelItemCount(); ++i)
            if (Baum().topLevelItem(i)->text(0).startsWith("Grunddaten")) Klicke(Baum().topLevelItem(i));
    };
    schauUndVerlasse();
    EXPECT_EQ(m_doc->Projekt.m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_TRUE(m_doc->IsModified());

    m_doc->SetModifiedFlag(false);
    schauUndVerlasse();
    EXPECT_EQ(m_doc->Projekt.m_nStatus, CISCBase::STATUS_GUELTIG);
    EXPECT_FALSE(m_doc->IsModified());
}
