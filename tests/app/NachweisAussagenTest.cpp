// What the program says about a result, as main() wires it: the proof of the exhaust-air sample
// judges the fan the run counted on, and the notice before the run of the concentric sample says
// whether its ring gap is calculated.
#include <gtest/gtest.h>

#include <string>

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>

#include "app/AppOrdner.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CFunkView.h"
#include "app/ProgrammTest.h"
#include "dialogs/calculation/CDlgInfo.h"
#include "dialogs/elements/DlgInfoMuendung.h"
#include "dialogs/elements/CDlgSauger.h"
#include "document/CBrantelDoc.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"

namespace {

class NachweisAussagen : public brn::test::ProgrammTest {
protected:
    CBrantelDoc* Oeffne(const std::string& name)
    {
        CBrantelDoc* pDoc = m_app->OpenDocumentFile(brn::test::KopiereBeispiel(m_tmp.Path(), name));
        if (pDoc) m_pFenster = Rahmen().FensterVon(pDoc);
        Verarbeite();
        return pDoc;
    }
    std::string Nachweis()
    {
        m_pFenster->AktualisiereAnsichten();
        return m_pFenster->FunkView()->toPlainText().toStdString();
    }
    CDokumentFenster* m_pFenster = nullptr;
};

}  // namespace

// The exhaust-air sample calculated: the run counts on its fan, and the fan page comes up by itself.
// "&Weiter" takes the catalogue's fan the page proposes, the system is calculated with it, and the
// proof shows it delivering enough. The first floor's valve opened to 60 m³/h at ζ 25 and calculated
// again: no page comes up (the fan is chosen), the proof says "nicht erfüllt" with the fan's row and
// the valve that fails, the information names the valve, and "Rauchsauger..." shows the fan short of
// the need in red.
TEST_F(NachweisAussagen, TheProofOfTheExhaustAirSampleJudgesItsFan)
{
    CBrantelDoc* pDoc = Oeffne("Mehrfach-Abluft-Sauger.bn3");
    ASSERT_NE(pDoc, nullptr);
    ASSERT_NE(m_pFenster, nullptr);
    CBrantelView& v = *m_pFenster->View();
    const auto weiter = [&]() -> CDlgSauger* {
        auto* dlg = v.m_pDlgElement ? dynamic_cast<CDlgSauger*>(v.m_pDlgElement->Fenster()) : nullptr;
        if (!dlg) return nullptr;
        QTest::mouseClick(dlg->GetDlgItem(brn::IDC_OK), Qt::LeftButton);
        Verarbeite();
        return dlg;
    };

    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(pDoc->ErgebnisGueltig, 1);
    ASSERT_NE(v.m_pDlgElement, nullptr) << "the fan page after the run";
    auto* seite = dynamic_cast<CDlgSauger*>(v.m_pDlgElement->Fenster());
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->m_Sauger.csTyp.m_cs, "Muster Abgasventilator (AV 150)");
    ASSERT_NE(weiter(), nullptr);
    EXPECT_EQ(v.m_pDlgElement, nullptr);
    std::string text = Nachweis();
    EXPECT_NE(text.find("Druckbedingung : Rauchsauger"), std::string::npos) << text;
    EXPECT_NE(text.find("Rauchsauger Muster Abgasventilator (AV 150)"), std::string::npos) << text;
    EXPECT_EQ(text.find("nicht erfüllt"), std::string::npos) << text;

    // The valves page's values of the first floor.
    CRohr* unten = nullptr;
    for (auto& r : pDoc->SchornListe)
        if (r->m_nBelegung == 1) unten = r.get();
    ASSERT_NE(unten, nullptr);
    unten->m_AbluftVentil.cwdVolumen.m_dW = 60.0;
    unten->m_AbluftVentil.cwdZeta1.m_dW = 25.0;
    pDoc->SetModifiedFlag(true);
    Befehl(brn::ID_BERECHNUNG);
    Verarbeite();
    ASSERT_EQ(pDoc->ErgebnisGueltig, 1);
    EXPECT_EQ(v.m_pDlgElement, nullptr) << "the fan is chosen: no page";
    text = Nachweis();
    EXPECT_NE(text.find("nicht erfüllt"), std::string::npos) << text;
    // The valve that fails has its row: floor 1's is the one the fan cannot draw enough from.
    const CErgebnis_MF& mf = *pDoc->SKopf.pErgebnisMF;
    ASSERT_FALSE(mf.Ventile.empty());
    for (const CErgebnis_MF::Ventil& ventil : mf.Ventile) {
        SCOPED_TRACE(ventil.Belegung);
        EXPECT_EQ(mf.VentilReserve(ventil) < 0.0, ventil.Belegung == 1);
        std::string reserve = brn::Format("%.2f", mf.VentilReserve(ventil));
        reserve.replace(reserve.find('.'), 1, brn::ProgramState().m_decimal);
        EXPECT_NE(text.find("Abluftventil " + std::to_string(ventil.Belegung)), std::string::npos) << text;
        EXPECT_NE(text.find(reserve), std::string::npos) << text;
    }
    // The information says what fails: the valve, as the rows do.
    ASSERT_EQ(v.m_bInfoAuto, 1);
    ASSERT_NE(v.m_pDlgInfo, nullptr) << "the failing exhaust-air system has its information";
    auto* info = brn::test::Control<QPlainTextEdit>(v.m_pDlgInfo->Fenster(), CDlgInfo::IDC_TEXT);
    ASSERT_NE(info, nullptr);
    EXPECT_NE(info->toPlainText().toStdString().find("an einem Abluftventil reicht der Unterdruck mit dem Rauchsauger "
                                                     "nicht aus"),
              std::string::npos)
        << info->toPlainText().toStdString();

    Befehl(brn::ID_RAUCHSAUGER);
    Verarbeite();
    ASSERT_NE(v.m_pDlgElement, nullptr);
    seite = dynamic_cast<CDlgSauger*>(v.m_pDlgElement->Fenster());
    ASSERT_NE(seite, nullptr);
    auto* druck = qobject_cast<QLabel*>(seite->GetDlgItem(CDlgSauger::IDC_FOERDERDRUCK));
    ASSERT_NE(druck, nullptr);
    EXPECT_EQ(druck->text().toStdString(), "85.8 Pa");
    EXPECT_NEAR(seite->m_Sauger.cwdZugbedarf.m_dW, 111.08, 0.005);
    EXPECT_TRUE(druck->styleSheet().contains("255, 0, 0"));
    ASSERT_NE(weiter(), nullptr);
    text = Nachweis();
    EXPECT_NE(text.find("nicht erfüllt"), std::string::npos) << text;
    EXPECT_NE(text.find("Rauchsauger Muster Abgasventilator (AV 150)"), std::string::npos) << text;
    // 85.8 − 111.08, with the program's decimal separator
    EXPECT_NE(text.find("-25" + brn::ProgramState().m_decimal + "28 Pa"), std::string::npos) << text;
}

// The notice before the run of the concentric sample, as the user sees it (switched on again). With
// "RingSpalt" 1 the ring gap is not calculated, and the notice says so; with "RingSpalt" 0, as
// shipped, it says that the air in the gap is calculated.
TEST_F(NachweisAussagen, TheAirFlueNoticeSaysWhatTheRunDoesWithTheRingGap)
{
    brn::AppIni().WriteInt("GLOBAL", "LASInfo", 0);
    CBrantelDoc* pDoc = Oeffne("Luft-Abgas-konzentrisch.bn1");
    ASSERT_NE(pDoc, nullptr);
    for (const int nRingSpalt : {1, 0}) {
        SCOPED_TRACE(nRingSpalt);
        brn::AppIni().WriteInt("Global", "RingSpalt", nRingSpalt);
        std::string titel, hinweis;
        auto gesehen = brn::test::BeantworteNaechstenDialog([&](QWidget* modal) {
            auto* las = qobject_cast<DlgInfoMuendung*>(modal);
            ASSERT_NE(las, nullptr);
            titel = las->windowTitle().toStdString();
            hinweis = las->TextFeld()->text().toStdString();
            las->accept();
        });
        pDoc->SetModifiedFlag(true);
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        ASSERT_TRUE(*gesehen);
        EXPECT_EQ(titel, "LAS - Berechnung");
        if (nRingSpalt != 0) {
            EXPECT_NE(hinweis.find("Der Ringspalt dieses Luft-Abgas-Systems wird nicht berechnet"), std::string::npos)
                << hinweis;
            EXPECT_NE(hinweis.find("„RingSpalt“"), std::string::npos) << hinweis;
        } else {
            EXPECT_NE(hinweis.find("wird die Verbrennungsluft im Ringspalt mitberechnet"), std::string::npos)
                << hinweis;
        }
        EXPECT_EQ(pDoc->ErgebnisGueltig, 1);
    }
}
