#pragma once
// The surroundings of the master-data dialog tests: a fresh program state with the headless sinks,
// an INI file and the tables PLZORT, ADRESSE and BRNANWENDER created by their classes in a
// temporary folder and installed in the program's database object.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtTest/QTest>

#include "database/CDatenbank.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "support/TempFolder.h"

namespace brn::test {

class CStammdatenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        brn::ProgramState().m_installFolder = m_ordner.Path();
        brn::AppIni().SetPath(m_ordner / "BRANTEL5_6.INI");
        ResetDatenbank();
        Datenbank().m_pPLZORT = std::make_unique<CPlzOrtTab>(m_ordner / "PLZORT");
        Datenbank().m_pADRESSE = std::make_unique<CAdresseTab>(m_ordner / "ADRESSE");
        Datenbank().m_pBRNANWENDER = std::make_unique<CAnwenderTab>(m_ordner / "BRNANWENDER");
        ASSERT_TRUE(Orte().IsOpen());
        ASSERT_TRUE(Adressen().IsOpen());
        ASSERT_TRUE(AnwenderTab().IsOpen());
        // A created address table stays in record order until a tag is chosen; the program's works on PRIMARY.
        Adressen().GetData()->SelectTag(Adressen().m_tagPRIMARY);
    }
    void TearDown() override { ResetDatenbank(); }

    static CPlzOrtTab& Orte() { return *Datenbank().m_pPLZORT; }
    static CAdresseTab& Adressen() { return *Datenbank().m_pADRESSE; }
    static CAnwenderTab& AnwenderTab() { return *Datenbank().m_pBRNANWENDER; }

    // Appends a place; answers its record number.
    static long Ort(const char* plz, const char* ort, const char* land, long geoh)
    {
        CPlzOrtTab& t = Orte();
        t.GetData()->AppendBlank();
        t.m_PLZ.SetStr(plz);
        t.m_ORT.SetStr(ort);
        t.m_LAND.SetStr(land);
        t.m_GEOH.SetInt(geoh);
        t.m_HAND.SetBool(false);
        t.GetData()->Flush();
        return t.GetData()->RecNo();
    }

    struct Adresse {
        std::string match, name1, name2, strasse, plz, ort, land, telefon;
    };
    // Appends an address with the sound-alike code of its name; answers its record number.
    static long Adr(const Adresse& a)
    {
        CAdresseTab& t = Adressen();
        t.GetData()->AppendBlank();
        t.m_MATCH.SetStr(a.match);
        t.m_NAME1.SetStr(a.name1);
        t.m_NAME2.SetStr(a.name2);
        t.m_NAME1_SOUN.SetStr(CDatenbank::GetSoundex(a.name1));
        t.m_STRASSE.SetStr(a.strasse);
        t.m_PLZ.SetStr(a.plz);
        t.m_ORT.SetStr(a.ort);
        t.m_LAND.SetStr(a.land);
        t.m_TELEFON.SetStr(a.telefon);
        t.GetData()->Flush();
        return t.GetData()->RecNo();
    }

    static const std::vector<brn::CHeadlessMessages::Entry>& Meldungen() { return brn::HeadlessMessages().m_entries; }
    static std::string LetzteMeldung() { return Meldungen().empty() ? std::string() : Meldungen().back().text; }

    // Types the text as key presses and releases; letters outside ASCII (umlauts) come as the
    // text of their key event, as a keyboard layout gives them.
    static void Tippe(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            if (c.unicode() < 0x80) {
                QTest::keyClick(w, c.toLatin1());
                continue;
            }
            QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &druck);
            QKeyEvent los(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &los);
        }
    }

    // Lets queued calls (F4 requests, focus changes) run.
    static void Verarbeite()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
    }

    TempFolder m_ordner;
};

}  // namespace brn::test
