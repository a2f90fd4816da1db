// Every reader of a single-occupancy result takes the state the proof judged, in the program as
// main() wires it. A secondary-air device's states are calculated beside their loads and judged by
// nothing: a load that fails with the device shut gets its measures and their reasons, and the
// surface temperature is that of the judged state, the device shut, which is the hotter one.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>

#include "app/AppOrdner.h"
#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CFunkView.h"
#include "app/ProgrammTest.h"
#include "calculation/COpti_E.h"
#include "dialogs/calculation/CDlgInfo.h"
#include "dialogs/calculation/CDlgMassnahmeE.h"
#include "dialogs/elements/CDlgOberFlTemp.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CNebenLuft.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"
#include "ui/CISCBitmapButton.h"
#include "ui/CMyComboBox.h"

namespace {

namespace fs = std::filesystem;

using Massnahmen = std::array<bool, COpti_E::kAnzahl>;  // which buttons of the catalogue are enabled

// A secondary-air device behind the heat generator, its size group from the layout.
void NebenluftHinterDerFeuerstaette(CBrantelDoc& doc)
{
    doc.Aufbau.Nebenluft.m_sW = 1;
    doc.Aufbau.NebenluftOrt.m_sW = 0;
    doc.CreateAufbau();
    doc.NebenLuft.UpdateGruppe();
    doc.NebenLuft.m_nStatus = 1;
}

class BeurteilterZustand : public brn::test::ProgrammTest {
protected:
    void VorDemStart() override { brn::ProgramState().m_decimal = "."; }

    // A copy of the sample under the name datei, changed by aendere and saved, opened in the program
    // and calculated by its command.
    CBrantelDoc* RechneKopie(const std::string& beispiel, const std::string& datei,
                             const std::function<void(CBrantelDoc&)>& aendere)
    {
        const fs::path ziel = m_tmp.Path() / datei;
        fs::copy_file(fs::path(BRN_EXAMPLES) / beispiel, ziel, fs::copy_options::overwrite_existing);
        if (aendere) {
            CBrantelDoc vorlage;
            if (!vorlage.OnOpenDocument(ziel)) return nullptr;
            aendere(vorlage);
            if (!vorlage.OnSaveDocument(ziel)) return nullptr;
        }
        CBrantelDoc* pDoc = m_app->OpenDocumentFile(ziel);
        if (!pDoc) return nullptr;
        Verarbeite();
        m_pFenster = Rahmen().FensterVon(pDoc);
        if (!m_pFenster) return nullptr;
        m_pFenster->View()->setFocus();
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
        return pDoc;
    }
    void Schliesse(CBrantelDoc* pDoc)
    {
        pDoc->SetModifiedFlag(false);
        Befehl(brn::ID_FILE_CLOSE);
        Verarbeite();
        m_pFenster = nullptr;
    }
    // The command as the menu offers it: its update rule answers whether it can be chosen.
    bool Aktiv(int nId)
    {
        QAction* a = brn::ui::Befehl(nId);
        Rahmen().UpdateCommand(nId, a);
        return a->isEnabled();
    }
    std::string Nachweis()
    {
        m_pFenster->AktualisiereAnsichten();
        return m_pFenster->FunkView()->toPlainText().toStdString();
    }
    // "Info..." and the text of its panel.
    std::string Information()
    {
        Befehl(brn::ID_INFO);
        Verarbeite();
        CBrantelView& v = *m_pFenster->View();
        auto* info = v.m_pDlgInfo ? dynamic_cast<CDlgInfo*>(v.m_pDlgInfo->Fenster()) : nullptr;
        if (!info) return "(no panel)";
        return brn::test::Control<QPlainTextEdit>(info, CDlgInfo::IDC_TEXT)->toPlainText().toStdString();
    }
    // "Maßnahmen...": the catalogue's buttons that can be chosen; it is cancelled.
    Massnahmen Katalog()
    {
        Massnahmen m{};
        auto gesehen = brn::test::BeantworteNaechstenDialog([&m](QWidget* modal) {
            auto* dlg = dynamic_cast<CDlgMassnahmeE*>(modal);
            ASSERT_NE(dlg, nullptr);
            for (int i = 0; i < COpti_E::kAnzahl; ++i) m[static_cast<std::size_t>(i)] = dlg->Knopf(i)->isEnabled();
            dlg->reject();
        });
        Befehl(brn::ID_MASSNAHMEN);
        for (int i = 0; i < 100 && !*gesehen; ++i) QTest::qWait(20);
        Verarbeite();
        EXPECT_TRUE(*gesehen);
        return m;
    }
    // "Oberflächentemperatur...", the chimney's first section as layer 1, "&Ermitteln": the result
    // field; the dialog is cancelled.
    std::string Oberflaechentemperatur()
    {
        Befehl(brn::ID_OBERFLAECHENTEMPERATUR);
        Verarbeite();
        CBrantelView& v = *m_pFenster->View();
        auto* dlg = v.m_pDlgElement ? dynamic_cast<CDlgOberFlTemp*>(v.m_pDlgElement->Fenster()) : nullptr;
        if (!dlg) return "(no dialog)";
        brn::test::Waehle(dlg, CDlgOberFlTemp::IDC_NAME, "Schornstein (1)");
        QTest::mouseClick(brn::test::Control(dlg, CDlgOberFlTemp::IDC_ERMITTELN), Qt::LeftButton);
        Verarbeite();
        const std::string ergebnis =
            brn::test::Control<QLineEdit>(dlg, CDlgOberFlTemp::IDC_ERGEBNIS)->text().toStdString();
        QTest::mouseClick(brn::test::Control(dlg, brn::IDC_ABBRECHEN), Qt::LeftButton);
        Verarbeite();
        return ergebnis;
    }

    CDokumentFenster* m_pFenster = nullptr;
};

}  // namespace

// Full load fails its temperature condition with the device shut, and the device's own state would
// pass it: Gas-Nebenluft at 120 °C flue gas (T_iob 53.0 °C below T_g 53.7 °C), and the wood stove
// with a device behind it and a chimney wall of 1/Λ 0.135 m² K/W. The page says "nicht erfüllt", the
// information says why and the catalogue offers the temperature measures, the same as for the stove
// without the device. The shipped gas sample passes: nothing to explain, nothing to offer.
TEST_F(BeurteilterZustand, AFailingLoadWithASecondaryAirDeviceGetsItsMeasuresAndTheirReasons)
{
    const auto duenneWand = [](CBrantelDoc& doc) {
        for (auto& s : doc.SchornListe) {
            s->m_Wdw.m_aSchicht[0].m_cwdWdw.m_dW = 0.135;
            s->m_cwdWdw.m_dW = 0.135;
        }
    };
    struct Fall {
        const char* name;
        const char* beispiel;
        std::function<void(CBrantelDoc&)> aendere;
        bool bFeucht;  // wet operation offered: for gas, never for a solid fuel
    };
    const Fall faelle[] = {
        {"gas boiler at 120 degrees", "Gas-Nebenluft.bn1", [](CBrantelDoc& doc) { doc.WaermeListe.front()->Tw.m_dW = 120.0; },
         true},
        {"wood stove, thin wall, device behind it", "Holzofen-Mauerwerk.bn1",
         [&](CBrantelDoc& doc) {
             NebenluftHinterDerFeuerstaette(doc);
             duenneWand(doc);
         },
         false},
        {"wood stove, thin wall, no device", "Holzofen-Mauerwerk.bn1", duenneWand, false},
    };
    std::vector<Massnahmen> angeboten;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        CBrantelDoc* pDoc = RechneKopie(f.beispiel, std::string(f.name) + ".bn1", f.aendere);
        ASSERT_NE(pDoc, nullptr);
        ASSERT_EQ(pDoc->ErgebnisGueltig, 1);
        const std::string seite = Nachweis();
        EXPECT_NE(seite.find("nicht erfüllt"), std::string::npos) << seite;
        ASSERT_TRUE(Aktiv(brn::ID_INFO));
        ASSERT_TRUE(Aktiv(brn::ID_MASSNAHMEN));
        const std::string info = Information();
        EXPECT_NE(info.find("Die Temperaturbedingung ist nicht erfüllt"), std::string::npos) << info;
        angeboten.push_back(Katalog());
        EXPECT_EQ(angeboten.back()[COpti_E::SCHORNFUA_], f.bFeucht) << "wet operation for a dry system";
        // The pressure condition holds: none of its measures.
        for (std::size_t i = 0; i < angeboten.back().size(); ++i) {
            if (COpti_E::Eintraege()[i].bDruck) {
                EXPECT_FALSE(angeboten.back()[i]) << COpti_E::Eintraege()[i].pszText;
            }
        }
        Schliesse(pDoc);
    }
    ASSERT_EQ(angeboten.size(), 3u);
    // The device changes nothing of the judged state: the same measures, but for fitting a device.
    Massnahmen ohneGeraet = angeboten[2];
    ohneGeraet[COpti_E::NEBVOR_] = false;
    EXPECT_EQ(angeboten[1], ohneGeraet);

    CBrantelDoc* pDoc = RechneKopie("Gas-Nebenluft.bn1", "Gas-Nebenluft.bn1", {});
    ASSERT_NE(pDoc, nullptr);
    ASSERT_EQ(pDoc->ErgebnisGueltig, 1);
    EXPECT_EQ(Nachweis().find("nicht erfüllt"), std::string::npos);
    EXPECT_FALSE(Aktiv(brn::ID_INFO));
    EXPECT_FALSE(Aktiv(brn::ID_MASSNAHMEN));
}

// The wood stove at full load gives the chimney's inlet T_e = 268.726 °C with α_i = 4.10658 W/(m² K)
// (Holzofen-Mauerwerk.rechnung.md), the room 15 °C, α_a 8 W/(m² K) and the masonry's 1/Λ 0.18 m² K/W:
// T_s = 15 + (268.726 − 15) · (1/8) / (1/4.10658 + 0.18 + 1/8) = 15 + 31.716 / 0.54851 = 72.8 °C,
// whole degrees 73. A device behind the stove leaves the full-load state as it is; its own state,
// which admits room air and is cooler, is not the one the check may take.
TEST_F(BeurteilterZustand, TheSurfaceTemperatureIsThatOfTheStateTheProofJudges)
{
    for (const bool bGeraet : {false, true}) {
        SCOPED_TRACE(bGeraet ? "with a device behind the stove" : "without a device");
        CBrantelDoc* pDoc = RechneKopie("Holzofen-Mauerwerk.bn1", bGeraet ? "Holzofen-NL.bn1" : "Holzofen.bn1",
                                        bGeraet ? NebenluftHinterDerFeuerstaette : std::function<void(CBrantelDoc&)>{});
        ASSERT_NE(pDoc, nullptr);
        ASSERT_EQ(pDoc->ErgebnisGueltig, 1);
        if (bGeraet) {
            ASSERT_GE(pDoc->SKopf.FindErgebnis(9), 0) << "the device's state was calculated";
        }
        EXPECT_EQ(Oberflaechentemperatur(), "73.0");
        Schliesse(pDoc);
    }
}
