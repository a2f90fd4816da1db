// Escape after "Weiter" to the next page of the same element: the pages accepted on the way are
// not dropped unasked. The question comes as a real message box; yes takes the input over, no
// discards it, cancel stays on the page. Escape without an accepted page, and "Weiter" over an
// untouched page, leave the result as it is.
#include <gtest/gtest.h>

#include <string>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

#include "app/MasterProgrammTest.h"
#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/MasterMeldung.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "ui/CParsedEdit.h"
#include "ui/CQtMeldungen.h"

namespace {

class EscNachWeiter : public brn::test::MasterProgrammTest {
protected:
    void TearDown() override
    {
        m_abfrage.stop();
        brn::ProgramState().m_messages = &m_meldungen;
        MasterProgrammTest::TearDown();
    }
    // The element's geometry page (its tree item "Geometrische Eingaben") through its menu command.
    CBrnDialog* GeometrieSeite(int nBefehl)
    {
        if (!OeffneSeite(nBefehl) || !Master().AktElement() || Master().AktElement()->childCount() == 0) return nullptr;
        Klicke(Master().AktElement()->child(0));
        return Master().AktSeite() == 1 ? Seite() : nullptr;
    }
    static void Tippe(CBrnDialog* seite, int nId, const QString& text)
    {
        auto* f = dynamic_cast<CParsedEdit*>(seite->GetDlgItem(nId));
        ASSERT_NE(f, nullptr);
        f->setFocus();
        f->selectAll();
        QTest::keyClicks(f, text);
    }
    void Weiter()
    {
        QTest::mouseClick(Master().GetDlgItem(brn::IDC_OK), Qt::LeftButton);
        Verarbeite(5);
    }
    // Escape, pressed and released where the keyboard is.
    void Esc()
    {
        QWidget* f = QApplication::focusWidget();
        QWidget* ziel = f && Master().isAncestorOf(f) ? f : &Master();
        QTest::keyPress(ziel, Qt::Key_Escape);
        QTest::keyRelease(ziel, Qt::Key_Escape);
        Verarbeite();
    }
    // The message boxes of the desktop; the next one that comes up is answered with the button
    // and its text kept.
    void BeantworteMit(QMessageBox::StandardButton knopf)
    {
        brn::ProgramState().m_messages = &m_qtMeldungen;
        m_strFrage.clear();
        m_nFragen = 0;
        m_abfrage.disconnect();
        QObject::connect(&m_abfrage, &QTimer::timeout, [this, knopf] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible() && box->property("beantwortet").isNull()) {
                    box->setProperty("beantwortet", true);
                    ++m_nFragen;
                    m_strFrage = box->text();
                    QTimer::singleShot(0, box->button(knopf), &QAbstractButton::click);
                    return;
                }
        });
        m_abfrage.start(20);
    }

    CQtMeldungen m_qtMeldungen;
    QTimer m_abfrage;  // looks for the box while it waits
    QString m_strFrage;
    int m_nFragen = 0;
};

struct EscFall {
    const char* name;
    int nBefehl;                        // the element's input command
    bool bVerb;                         // the connecting piece, else the chimney
    CWDouble CRohr::*wert;              // the value typed on the geometry page
    const char* strNeu;                 // typed, in the field's unit
    double dNeu;                        // what the document holds then, in m
};

const EscFall kFaelle[] = {
    {"ChimneyLength", brn::ID_SCHORNSTEIN, false, &CRohr::m_cwdL, "6", 6.0},
    {"PieceDiameter", brn::dlg::ID_VERBINDUNGSSTUECK_SEITE, true, &CRohr::m_cwdDh, "0.18", 0.18},
};

class EscNachWeiterFall : public EscNachWeiter, public ::testing::WithParamInterface<EscFall> {
protected:
    CRohr& Rohr() const
    {
        return GetParam().bVerb ? static_cast<CRohr&>(*m_doc->VerbListe.front()) : *m_doc->SchornListe.front();
    }
    // L or Ø typed on the geometry page, then "Weiter" to the single resistances of the same element.
    void TippeUndWeiter()
    {
        CBrnDialog* seite = GeometrieSeite(GetParam().nBefehl);
        ASSERT_NE(seite, nullptr);
        Tippe(seite, (Rohr().*GetParam().wert).m_nID, QString::fromLatin1(GetParam().strNeu));
        Weiter();
        ASSERT_TRUE(Master().isVisible());
        ASSERT_EQ(Master().AktSeite(), 2) << "\"Weiter\" left the element";
    }
};

// Yes keeps what "Weiter" accepted: the document holds the new value and the old result is gone.
TEST_P(EscNachWeiterFall, YesKeepsTheAcceptedInput)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    const double dAlt = (Rohr().*GetParam().wert).m_dW;
    ASSERT_NE(dAlt, GetParam().dNeu);
    TippeUndWeiter();
    BeantworteMit(QMessageBox::Yes);
    Esc();
    EXPECT_EQ(m_nFragen, 1);
    EXPECT_TRUE(m_strFrage.contains(QString::fromUtf8("„Weiter“"))) << m_strFrage.toStdString();
    EXPECT_FALSE(Master().isVisible());
    EXPECT_DOUBLE_EQ((Rohr().*GetParam().wert).m_dW, GetParam().dNeu);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0) << "a changed section keeps the result of the old one";
    EXPECT_TRUE(m_doc->IsModified());
}

// No discards it all, as "Abbruch" always did: the value and the result stay.
TEST_P(EscNachWeiterFall, NoDiscardsTheElementsInput)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    const double dAlt = (Rohr().*GetParam().wert).m_dW;
    TippeUndWeiter();
    BeantworteMit(QMessageBox::No);
    Esc();
    EXPECT_EQ(m_nFragen, 1);
    EXPECT_FALSE(Master().isVisible());
    EXPECT_DOUBLE_EQ((Rohr().*GetParam().wert).m_dW, dAlt);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_FALSE(m_doc->IsModified());
}

// Cancel stays on the page with nothing taken over and nothing lost: leaving the element later
// takes the value over.
TEST_P(EscNachWeiterFall, CancelStaysOnThePage)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    const double dAlt = (Rohr().*GetParam().wert).m_dW;
    TippeUndWeiter();
    BeantworteMit(QMessageBox::Cancel);
    Esc();
    EXPECT_EQ(m_nFragen, 1);
    ASSERT_TRUE(Master().isVisible());
    EXPECT_EQ(Master().AktSeite(), 2);
    EXPECT_DOUBLE_EQ((Rohr().*GetParam().wert).m_dW, dAlt);

    brn::ProgramState().m_messages = &m_meldungen;
    brn::test::WeiterBisZumNaechstenElement(Master());
    EXPECT_DOUBLE_EQ((Rohr().*GetParam().wert).m_dW, GetParam().dNeu);
}

INSTANTIATE_TEST_SUITE_P(Holzofen, EscNachWeiterFall, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A value typed but not accepted goes with Escape without a question, and the result stays valid:
// nothing changed. The same when the value was accepted and typed back before "Weiter".
TEST_F(EscNachWeiter, EscapeWithoutAnAcceptedChangeAsksNothingAndKeepsTheResult)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    CSchorn& schorn = *m_doc->SchornListe.front();
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    BeantworteMit(QMessageBox::Yes);

    CBrnDialog* seite = GeometrieSeite(brn::ID_SCHORNSTEIN);
    ASSERT_NE(seite, nullptr);
    Tippe(seite, schorn.m_cwdL.m_nID, "6");
    Esc();
    EXPECT_FALSE(Master().isVisible());
    EXPECT_DOUBLE_EQ(schorn.m_cwdL.m_dW, 7.0);

    seite = GeometrieSeite(brn::ID_SCHORNSTEIN);
    ASSERT_NE(seite, nullptr);
    Tippe(seite, schorn.m_cwdL.m_nID, "6");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    Tippe(seite, schorn.m_cwdL.m_nID, "7");
    Weiter();
    ASSERT_EQ(Master().AktSeite(), 2);
    Esc();
    EXPECT_FALSE(Master().isVisible());

    EXPECT_EQ(m_nFragen, 0) << m_strFrage.toStdString();
    EXPECT_DOUBLE_EQ(schorn.m_cwdL.m_dW, 7.0);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_FALSE(m_doc->IsModified());
}

// The installation room's page (its group "Zuluft") left by "Weiter" untouched takes nothing over
// that decides the result.
TEST_F(EscNachWeiter, WeiterOverTheUntouchedRoomPageKeepsTheResult)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    ASSERT_NE(OeffneSeite(brn::ID_GRUNDDATEN), nullptr);
    Weiter();
    ASSERT_EQ(Master().Kopfzeile(), QStringLiteral("Aufstellraum"));
    Weiter();
    EXPECT_NE(Master().Kopfzeile(), QStringLiteral("Aufstellraum"));
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_FALSE(m_doc->IsModified());
}

// The pressure type switched on the layout page, "Weiter" to its occupancy table, Escape: asked
// too; yes keeps the switch in the document.
TEST_F(EscNachWeiter, ThePressureTypeSwitchAcceptedByWeiterIsAskedFor)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(m_doc->Aufbau.Ueberdruck.m_sW, 0);
    ASSERT_NE(OeffneSeite(brn::ID_AUFBAU), nullptr);
    ASSERT_NE(brn::test::SeiteVon<CDlgAufbau>(Master()), nullptr);
    brn::test::Waehle(Seite(), CDlgAufbau::IDC_BETRIEBSWEISE, QString::fromUtf8("Überdruck"));
    Verarbeite();
    Weiter();
    ASSERT_TRUE(Master().isVisible());
    ASSERT_EQ(Master().AktSeite(), 1) << "\"Weiter\" left the layout";
    BeantworteMit(QMessageBox::Yes);
    Esc();
    EXPECT_EQ(m_nFragen, 1);
    EXPECT_FALSE(Master().isVisible());
    EXPECT_EQ(m_doc->Aufbau.Ueberdruck.m_sW, 1);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 0);
}

// The layout page with its "Zuluft" choice, left untouched by "Weiter" and then by Escape on the
// next page: nothing asked, nothing taken over, the result stays.
TEST_F(EscNachWeiter, TheUntouchedLayoutPageLeftByWeiterKeepsTheResult)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    BeantworteMit(QMessageBox::Yes);
    ASSERT_NE(OeffneSeite(brn::ID_AUFBAU), nullptr);
    Weiter();
    ASSERT_EQ(Master().AktSeite(), 1);
    Esc();
    EXPECT_EQ(m_nFragen, 0) << m_strFrage.toStdString();
    EXPECT_FALSE(Master().isVisible());
    ASSERT_NE(OeffneSeite(brn::ID_AUFBAU), nullptr);
    brn::test::WeiterBisZumNaechstenElement(Master());
    EXPECT_EQ(m_nFragen, 0);
    EXPECT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_FALSE(m_doc->IsModified());
}

}  // namespace
