// The heat-generator page takes records over from the clipboard and from text files: the record
// reaches the page and a new row of the heat-generator table, the air-connection query is answered
// like a user does, and only a taken-over record leaves the clipboard.
#include <gtest/gtest.h>

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "database/AnwenderDaten.h"
#include "database/CDatenbank.h"
#include "database/CWaermeDBTab.h"
#include "dialogs/elements/CDlgWaerme.h"
#include "dialogs/elements/CDlgWaermeM.h"
#include "dialogs/elements/CLuftAnschluss.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "database/WaermeDBSperre.h"
#include "FakeMail.h"

namespace {

// A complete record as a heat-generator program writes it.
const std::string kSatz =
    "Feuerstätte\r\nHersteller\tMuster Abgastechnik Therm 24\r\nKategorie\tGebläse, Teillast\r\nBrennstoff\tErdgas\r\n"
    "Nennwärmeleistung\t24 kW\t12 kW\r\nFeuerungswärmeleistung\t26 kW\t13 kW\r\nCO2-Gehalt\t9 %\t8 %\r\n"
    "Abgasmassenstrom\t11 g/s\t6 g/s\r\nAbgastemperatur\t80 °C\t60 °C\r\nNotwendiger Förderdruck\t0 Pa\t0 Pa\r\n"
    "Abgasstutzen\tRund 80 mm\r\n";

class Uebernahme : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ",";
        m_vorher = brn::ProgramState().m_messages;
        brn::ProgramState().m_messages = &m_meldungen;
        m_w = std::make_unique<CWaerme>(&m_doc.Aufbau);
        m_w->SetDokument(&m_doc);
        m_seite = std::make_unique<CDlgWaerme>(*m_w, &m_doc);
        ASSERT_TRUE(brn::test::ZeigeAktiv(m_seite.get()));
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        m_seite.reset();
        CDlgWaerme::s_fnLuftAnschluss = [](CLuftAnschluss& d) { return d.exec() == QDialog::Accepted; };
        brn::ProgramState().m_messages = m_vorher;
    }
    long Zeilen() { return Datenbank().m_pWAERMEDB->GetData()->RecCount(); }
    // The query answered as a user does: kind "konzentrisch", diameter 0.125, pair "80/60", OK.
    std::shared_ptr<bool> BeantworteLuftanschluss()
    {
        return brn::test::BeantworteNaechstenDialog([](QWidget* modal) {
            auto* dlg = dynamic_cast<CLuftAnschluss*>(modal);
            ASSERT_NE(dlg, nullptr);
            dlg->Liste(CLuftAnschluss::IDC_ART)->setCurrentRow(1);
            dlg->Liste(CLuftAnschluss::IDC_PAAR)->setCurrentRow(1);
            dlg->accept();
        });
    }

    brn::test::CBeispielUmgebung m_umgebung;
    brn::CHeadlessMessages m_meldungen;
    brn::IMessageSink* m_vorher = nullptr;
    CBrantelDoc m_doc;
    std::unique_ptr<CWaerme> m_w;
    std::unique_ptr<CDlgWaerme> m_seite;
};

TEST_F(Uebernahme, SatzAusDerZwischenablageWirdNeueZeileUndAblageLeer)
{
    CDlgWaerme& s = *m_seite;
    const long n0 = Zeilen();
    s.OnClipboardViewer();
    ASSERT_TRUE(s.m_bViewer);
    EXPECT_TRUE(qobject_cast<QCheckBox*>(s.GetDlgItem(CDlgWaerme::IDC_VIEWER))->isChecked());

    auto beantwortet = BeantworteLuftanschluss();
    QGuiApplication::clipboard()->setText(QString::fromStdString(kSatz));
    QCoreApplication::processEvents();
    EXPECT_TRUE(*beantwortet);

    EXPECT_TRUE(m_meldungen.m_entries.empty()) << m_meldungen.m_entries.front().text;
    EXPECT_EQ(Zeilen(), n0 + 1);
    EXPECT_DOUBLE_EQ(m_w->Qn.m_dW, 24.0);
    EXPECT_DOUBLE_EQ(m_w->Qn_TL.m_dW, 12.0);
    EXPECT_EQ(m_w->Teillast.m_sW, 1);
    EXPECT_EQ(m_w->Konz.m_sW, 1);
    EXPECT_EQ(m_w->Typ.m_cs, "Therm 24 80/60");
    EXPECT_EQ(s.Liste(107)->currentText().toStdString(), "Muster Abgastechnik");
    CWaermeDBTab& tab = *Datenbank().m_pWAERMEDB;
    tab.GetData()->Go(n0 + 1);
    EXPECT_EQ(CTabelle::OhneEndLeer(tab.m_TYP.GetStr()), "Therm 24 80/60");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
    // The page asks again after the take-over.
    EXPECT_TRUE(s.m_bBestaetigen);

    // Other text stays where the user put it.
    QGuiApplication::clipboard()->setText("Hallo Welt");
    QCoreApplication::processEvents();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "Hallo Welt");
    EXPECT_EQ(Zeilen(), n0 + 1);

    s.OnClipboardViewer();
    EXPECT_FALSE(s.m_bViewer);
    EXPECT_EQ(s.m_pLuftAnschluss, nullptr);
    QGuiApplication::clipboard()->setText(QString::fromStdString(kSatz));
    QCoreApplication::processEvents();
    EXPECT_EQ(Zeilen(), n0 + 1);
}

TEST_F(Uebernahme, EinTextUeber64KZeichenIstKeinSatzUndBleibtInDerAblage)
{
    CDlgWaerme& s = *m_seite;
    const long n0 = Zeilen();
    CDlgWaerme::s_fnLuftAnschluss = [](CLuftAnschluss&) { return false; };
    s.OnClipboardViewer();
    // A record, its empty end line and then far more than any record holds.
    const QString gross = QString::fromStdString(kSatz + "\r\n") + QString(64 * 1024, QLatin1Char('x'));
    QGuiApplication::clipboard()->setText(gross);
    QCoreApplication::processEvents();
    EXPECT_EQ(Zeilen(), n0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), gross);
    s.OnClipboardViewer();
}

TEST_F(Uebernahme, TextdateiMitZweiSaetzenUndVorspann)
{
    brn::test::TempFolder ordner;
    // Text in front keeps the first record from being one; the other two are taken over.
    const auto datei = ordner.Write("liste.txt", "Export vom 1.1.\r\n" + kSatz + kSatz + kSatz);
    CDlgWaerme::s_fnTextDatei = [&datei](QWidget*) { return datei.string(); };
    int nGefragt = 0;
    CDlgWaerme::s_fnLuftAnschluss = [&nGefragt](CLuftAnschluss&) {
        ++nGefragt;
        return false;  // "Abbruch": the default connection stays
    };
    const long n0 = Zeilen();
    m_seite->OnTextUebernahme();
    CDlgWaerme::s_fnTextDatei = {};
    EXPECT_EQ(nGefragt, 2);
    EXPECT_EQ(Zeilen(), n0 + 2);
    EXPECT_EQ(m_w->Typ.m_cs, "Therm 24");
    EXPECT_TRUE(m_seite->isVisible());
}

TEST_F(Uebernahme, AnfrageknopfFehltNachAbgelehntemHinweis)
{
    EXPECT_FALSE(m_seite->GetDlgItem(CDlgWaerme::IDC_ANFRAGE)->isHidden());
    for (int id : {CDlgWaerme::IDC_VIEWER, CDlgWaerme::IDC_TEXTDATEI, CDlgWaerme::IDC_VONKAM})
        EXPECT_TRUE(m_seite->GetDlgItem(id)->isHidden()) << id;
    m_seite.reset();
    brn::AppIni().WriteInt("WRZ", "Haftung", 2);
    CDlgWaerme seite(*m_w, &m_doc);
    seite.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(seite.GetDlgItem(CDlgWaerme::IDC_ANFRAGE)->isHidden());
    brn::AppIni().WriteString("WRZ", "Haftung", std::nullopt);
    HebeWaermeDBSperreAuf();
}

TEST_F(Uebernahme, KamTasteFokussiertBrennstoffUndNeueMehrfachseiteNimmtDenLetztenTab)
{
    m_seite->OnVonKam();
    EXPECT_TRUE(m_seite->GetDlgItem(123)->hasFocus());
    EXPECT_EQ(m_seite->m_nAktTab, -1);
    m_seite->OnTabSelected(2);
    CDlgWaermeM mehrfach(*m_w, &m_doc);
    EXPECT_EQ(mehrfach.m_nAktTab, 2);
    CDlgWaerme einfach(*m_w, &m_doc);
    EXPECT_EQ(einfach.m_nAktTab, -1);
    CDlgWaerme::s_nMerkTab = 0;
}

TEST_F(Uebernahme, AnfrageGehtMitBetreffTextUndEmpfaengerAnsMailprogramm)
{
    const CAnwenderDaten vorher = Anwender();
    Anwender() = CAnwenderDaten{};
    Anwender().strName1 = "Heizung Huber";
    Anwender().strTel = "01234 567";
    m_w->Hersteller.m_cs = "Muster Abgastechnik";
    m_w->Typ.m_cs = "Therm 24";
    m_seite->ExchangeWerte(false);

    brn::test::FakeMailProgramm programm;
    // No support address set and no INI entry: the mail opens without recipient.
    m_seite->OnAnfrageEmail();
    auto a = programm.Argumente();
    ASSERT_EQ(a.size(), 5u) << ::testing::PrintToString(a);
    EXPECT_EQ(a[1], "--subject");
    EXPECT_EQ(a[2], "Feuerstätte nicht in Datenbank");
    EXPECT_EQ(a[3], "--body");
    EXPECT_NE(a[4].find("Hersteller : Muster Abgastechnik\nTyp : Therm 24\n"), std::string::npos) << a[4];
    EXPECT_NE(a[4].find("Mit freundlichen Grüßen\nHeizung Huber\n"), std::string::npos) << a[4];
    EXPECT_NE(a[4].find("\nTel.: 01234 567"), std::string::npos) << a[4];
    EXPECT_TRUE(m_seite->Liste(107)->hasFocus());

    CDlgWaerme::s_strSupportAdresse = "support@example.org";
    m_seite->OnAnfrageEmail();
    EXPECT_EQ(programm.Argumente().back(), "mailto:support@example.org");
    brn::AppIni().WriteString("WRZ", "Email", "planer@example.org");
    m_seite->OnAnfrageEmail();
    EXPECT_EQ(programm.Argumente().back(), "mailto:planer@example.org");
    // An entry that would add a second recipient is dropped, the mail still opens.
    brn::AppIni().WriteString("WRZ", "Email", "planer@example.org?cc=x@example.org");
    m_seite->OnAnfrageEmail();
    EXPECT_EQ(programm.Argumente().size(), 5u);

    brn::AppIni().WriteString("WRZ", "Email", std::nullopt);
    CDlgWaerme::s_strSupportAdresse.clear();
    Anwender() = vorher;
}

}  // namespace
