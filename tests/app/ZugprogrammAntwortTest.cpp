// The draught program's answer on the heat-generator page of a multiple-occupancy sample opened in
// the program as main() wires it: a value that is no number counts as a missing one and is named,
// so nothing of the previous appliance stays on the partner's appliance.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <QtWidgets/QAbstractButton>

#include "app/CBrantelView.h"
#include "app/CDokumentFenster.h"
#include "app/CMainFrame.h"
#include "app/ProgrammTest.h"
#include "app/exchange/FakeProgramm.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/CDlgWaermeM.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/ProgramState.h"
#include "resources/CommandIds.h"
#include "ui/CParsedEdit.h"

namespace fs = std::filesystem;

namespace {

using ZugprogrammAntwort = brn::test::ProgrammTest;

// The partner's stove comes back with "Qn=inf" and "Tw=abc"; the page held the sample's gas boiler
// (1.1 of "Mehrfach-2-Geschosse", 120 °C). Both values count as missing (0, as the answer had left
// them out), both are named in one message, and the page's check then refuses the 0 °C.
TEST_F(ZugprogrammAntwort, AnUnreadableValueCountsAsMissingAndIsNamed)
{
    brn::ProgramState().m_decimal = ".";
    const fs::path datei = m_tmp.Path() / "Mehrfach-2-Geschosse.bn3";
    fs::copy_file(fs::path(BRN_EXAMPLES) / datei.filename(), datei);
    CBrantelDoc* pDoc = m_app->OpenDocumentFile(datei);
    ASSERT_NE(pDoc, nullptr);
    CDokumentFenster* f = Rahmen().FensterVon(pDoc);
    ASSERT_NE(f, nullptr);
    CWaerme* original = nullptr;
    for (auto& w : pDoc->WaermeListe)
        if (w->m_nBelegung == 1 && w->m_nPosition == 1) original = w.get();
    ASSERT_NE(original, nullptr);
    ASSERT_GT(original->Tw.m_dW, 20.0);
    ASSERT_GT(original->Qn.m_dW, 0.0);
    Befehl(brn::ID_WAERMEERZEUGER);
    Verarbeite();
    CBrnMasterDLG* m = f->View()->m_pMaster;
    ASSERT_TRUE(m && m->isVisible());
    m->ShowElement(original);
    Verarbeite();
    CDlgWaermeM* seite = nullptr;
    for (CBrnDialog* s : m->Seiten())
        if (!seite) seite = dynamic_cast<CDlgWaermeM*>(s);
    ASSERT_NE(seite, nullptr);

    // The draught program answers with the key it was handed.
    brn::test::SchreibeSkript(brn::ProgramState().m_installFolder / "haprof5.exe",
                              "printf '[WRZ]\\nKey=%s\\nHersteller=Partner\\nTyp=Ofen 6\\nBrennstoff=11\\n"
                              "Qn=inf\\nTw=abc\\nCO2=8,5\\nPw=10\\nDhw=0.15\\n' \"$2\" > zid_transfer.ini\n");
    auto* knopf = qobject_cast<QAbstractButton*>(seite->GetDlgItem(CDlgWaermeM::IDC_ZUGPROGRAMM));
    ASSERT_NE(knopf, nullptr);
    m_meldungen.m_entries.clear();
    knopf->click();
    Verarbeite();

    CWaerme& w = seite->m_Waerme;
    EXPECT_EQ(w.Hersteller.m_cs, "Partner");
    EXPECT_EQ(w.GetBrennstoffZeile().BRSTNR, 11);
    EXPECT_DOUBLE_EQ(w.CO2.m_dW, 8.5) << "a comma is a decimal mark";
    EXPECT_DOUBLE_EQ(w.Pw.m_dW, 10.0);
    EXPECT_DOUBLE_EQ(w.Tw.m_dW, 0.0) << "not the previous appliance's temperature";
    EXPECT_DOUBLE_EQ(w.Qn.m_dW, 0.0) << "not the previous appliance's output";
    EXPECT_TRUE(seite->Edit(112)->text().startsWith("0")) << seite->Edit(112)->text().toStdString();
    ASSERT_EQ(m_meldungen.m_entries.size(), 1u);
    const std::string& text = m_meldungen.m_entries[0].text;
    EXPECT_NE(text.find("Tw = abc"), std::string::npos) << text;
    EXPECT_NE(text.find("Qn = inf"), std::string::npos) << text;
    EXPECT_EQ(text.find("CO2"), std::string::npos) << text;
    EXPECT_NE(text.find("keine Zahl"), std::string::npos) << text;
    // The document keeps its heat generator until the page is taken over and checked.
    EXPECT_GT(original->Tw.m_dW, 20.0);
}

}  // namespace
