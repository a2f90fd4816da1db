// A heat exchanger placed into the wood stove's connecting piece or chimney and taken out again,
// an offset of its chimney taken out again, the gas boiler's chimney moved out of the building and
// back, and its combustion-air line put in and taken out again, through the main window and the
// guided input as a planner does it: each leaves the system that never had it. Those systems'
// results are worked by hand in data/examples/Holzofen-Mauerwerk.rechnung.md and
// Gas-Nebenluft.rechnung.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTreeWidget>

#include "app/MasterProgrammTest.h"
#include "calculation/CErgebnis.h"
#include "dialogs/calculation/CZeigFehler.h"
#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGeomet_V.h"
#include "dialogs/elements/CDlgKomponenten.h"
#include "dialogs/elements/CDlgWTauscher.h"
#include "dialogs/elements/CDlgZusammRohr.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/CSchorn.h"
#include "document/InfoText.h"
#include "kernel/CZeta.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"
#include "ui/ControlId.h"

namespace fs = std::filesystem;

namespace {

struct Kennwerte {
    double Pz, Pze, Tiob, Tg;
};
// The wood stove without exchanger and offset, by hand (Holzofen-Mauerwerk.rechnung.md):
// P_Z = 29.71753 − 1.5 · 0.84604 + 0.07937 = 28.5278 Pa;
// P_ZE = 12 + 1.5 · (0.10647 + 0.34822) − 0.90832 − 2.74368 + 3 = 12.0300 Pa;
// T_iob = 145.1005 − 145.1005 · 2.12400 / 4.10658 = 70.0517 °C; T_g = 44.8669 + 15 = 59.8669 °C.
constexpr Kennwerte kHolzofen{28.5278, 12.0300, 70.0517, 59.8669};
constexpr double kPz = kHolzofen.Pz, kTiob = kHolzofen.Tiob;
// The gas boiler with secondary air in the building, full load, by hand (Gas-Nebenluft.rechnung.md):
// P_Z = 24.03558 − 1.5 · 1.03825 + 0.04852 = 22.5267 Pa;
// P_ZE = 0 + 1.5 · 0.19287 − 0.70321 − 1.71239 + 3 = 0.8737 Pa; T_iob = 61.2531 °C with T_u 0 °C at
// the outlet; T_g = T_p = 53.7271 °C at σ(H2O) = 100 / (1 + 52/9) + 1.1 = 15.854 %.
constexpr Kennwerte kGasNebenluft{22.5267, 0.8737, 61.2531, 53.7271};

// The combustion-air line page's fields of length and diameter.
constexpr int IDC_LEITUNG_LAENGE = 1127, IDC_LEITUNG_DURCHMESSER = 1251;

std::string Lies(const fs::path& datei)
{
    std::ifstream f(datei, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class BauteilWiederHeraus : public brn::test::MasterProgrammTest {
protected:
    // A click on the tree's item of the element (top level) or of one of its pages.
    void Klicke(const QString& element, const QString& seite = {})
    {
        QTreeWidgetItem* ziel = nullptr;
        for (int i = 0; i < Baum().topLevelItemCount() && !ziel; ++i)
            if (Baum().topLevelItem(i)->text(0).startsWith(element)) ziel = Baum().topLevelItem(i);
        ASSERT_NE(ziel, nullptr) << element.toStdString();
        if (!seite.isEmpty()) {
            ziel->setExpanded(true);
            QTreeWidgetItem* kind = nullptr;
            for (int i = 0; i < ziel->childCount() && !kind; ++i)
                if (ziel->child(i)->text(0).startsWith(seite)) kind = ziel->child(i);
            ASSERT_NE(kind, nullptr) << seite.toStdString();
            ziel = kind;
        }
        MasterProgrammTest::Klicke(ziel);
    }
    void SchliesseEingabe()
    {
        if (!m_view->m_pMaster || !Master().isVisible()) return;
        QTest::keyClick(&Master(), Qt::Key_Escape);
        Verarbeite();
        ASSERT_FALSE(Master().isVisible());
    }
    // "Aufbau" and one of its pages (the layout's own without a name) changed as a planner does;
    // the layout is taken over on the way to the project data, and Escape closes the input.
    void AendereAufbau(const QString& seite, const std::function<void(CBrnDialog*)>& aendere)
    {
        ASSERT_NE(OeffneSeite(brn::ID_AUFBAU), nullptr);
        Klicke(QString::fromUtf8("Aufbau Feuerungsanlage"), seite);
        aendere(Seite());
        Klicke("Projektdaten");
        SchliesseEingabe();
    }
    // The layout page's list of that id set to the entry by keys.
    void WaehleImAufbau(int nId, const char* text)
    {
        AendereAufbau({}, [&](CBrnDialog* s) {
            ASSERT_NE(dynamic_cast<CDlgAufbau*>(s), nullptr);
            brn::test::Waehle(s, nId, QString::fromUtf8(text));
        });
    }
    // The heat exchanger's place chosen by keys on the page "Komponenten".
    void WaehleWaermetauscher(const QString& ort)
    {
        AendereAufbau(QStringLiteral("Komponenten"), [&](CBrnDialog* s) {
            ASSERT_NE(dynamic_cast<CDlgKomponenten*>(s), nullptr);
            brn::test::Waehle(s, CDlgKomponenten::IDC_WTAUSCHER, ort);
        });
    }
    // The chimney's geometry page in the guided input.
    CDlgGeomet_V* GeometrieDesSchornsteins()
    {
        if (!OeffneSeite(brn::ID_SCHORNSTEIN)) return nullptr;
        Klicke("Abgasanlage senkrecht", "Geometr");
        return dynamic_cast<CDlgGeomet_V*>(Seite());
    }
    // A click on the offset mode's button, where its round box is: the button spans the group's
    // width, its middle can lie beyond the short text.
    static void KlickeModus(CDlgGeomet_V* seite, int nId)
    {
        auto* b = brn::test::Control<QRadioButton>(seite, nId);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
        Verarbeite();
        ASSERT_TRUE(b->isChecked()) << nId;
    }
    void Rechne()
    {
        Befehl(brn::ID_BERECHNUNG);
        Verarbeite();
    }
    const CErgebnis* Ergebnis() const
    {
        if (!m_doc->ErgebnisGueltig || m_doc->SKopf.aErgebnisse.empty()) return nullptr;
        return m_doc->SKopf.aErgebnisse.front().get();
    }
    // The results of the system that never had the component, within the samples' tolerances.
    void ErgebnisWieOhne(const Kennwerte& k = kHolzofen)
    {
        const CErgebnis* e = Ergebnis();
        ASSERT_NE(e, nullptr) << "no result";
        EXPECT_NEAR(e->Pz, k.Pz, 0.01);
        EXPECT_NEAR(e->Pze, k.Pze, 0.01);
        EXPECT_NEAR(e->Tiob, k.Tiob, 0.01);
        EXPECT_NEAR(e->Tg, k.Tg, 0.01);
        EXPECT_EQ(e->Erfuellt, 1);
    }
    // Ctrl+S, the file opened again in a window of its own and calculated there.
    void SpeichereOeffneUndRechne(const std::string& name)
    {
        // The join question was the last window in front: the main window is active again.
        ASSERT_TRUE(brn::test::ZeigeAktiv(Rahmen()));
        m_view->setFocus();
        QTest::keyClick(m_view, Qt::Key_S, Qt::ControlModifier);
        Verarbeite();
        ASSERT_FALSE(m_doc->IsModified()) << m_doc->GetPathName();
        const fs::path wieder = m_tmp.Path() / name;
        fs::copy_file(m_doc->GetPathName(), wieder);
        Oeffne(wieder);
        Rechne();
    }
    // The rows of a resistance list that count, and what the report shows of them.
    static std::vector<std::string> Zeilen(const CZeta& z)
    {
        std::vector<std::string> zeilen;
        for (const ZetaEintrag& e : z.m_aZeta)
            if (e.cwsAnz.m_sW != 0)
                zeilen.push_back(std::to_string(e.nTyp) + " " + e.csBez.m_cs + " x" + std::to_string(e.cwsAnz.m_sW) +
                                 " " + std::to_string(e.cwdWkl.m_dW) + " " + std::to_string(e.cwdZeta.m_dW));
        return zeilen;
    }
    // A section as the planner and the report see it.
    struct Abschnitt {
        double L, H, dRaum;
        std::vector<std::string> zeta;
        int nStatus;
    };
    static Abschnitt Von(const CRohr& r)
    {
        return {r.m_cwdL.m_dW, r.m_cwdH.m_dW, r.m_cwdAnteilRaum.m_dW, Zeilen(r.m_Zeta), r.m_nStatus};
    }
    static void GleichWie(const Abschnitt& a, const Abschnitt& b)
    {
        EXPECT_EQ(a.L, b.L);
        EXPECT_EQ(a.H, b.H);
        EXPECT_EQ(a.dRaum, b.dRaum) << "share of the ventilated installation room";
        EXPECT_EQ(a.zeta, b.zeta);
        EXPECT_EQ(a.nStatus, b.nStatus);
    }
};

struct Platz {
    const char* name;
    const char* ort;  // the entry of the components page
    bool bSchornstein;
};

const Platz kPlaetze[] = {
    {"ConnectingPiece", "Im Verbindungsstück", false},
    {"Chimney", "Im senkr. Abschnitt", true},
};

void PrintTo(const Platz& p, std::ostream* os) { *os << p.name; }

class WaermetauscherWiederHeraus : public BauteilWiederHeraus, public ::testing::WithParamInterface<Platz> {
protected:
    const CRohr& Rohr(std::size_t i) const
    {
        return GetParam().bSchornstein ? static_cast<const CRohr&>(*m_doc->SchornListe[i])
                                       : static_cast<const CRohr&>(*m_doc->VerbListe[i]);
    }
    std::size_t Anzahl() const
    {
        return GetParam().bSchornstein ? m_doc->SchornListe.size() : m_doc->VerbListe.size();
    }
};

}  // namespace

// The components page places the exchanger into the sample's single connecting piece (L 1 m,
// H 0.5 m) or chimney section (L = H = 7 m): the section is divided, each half valid with its own
// length and height (0.5 and 0.25 m, or 3.5 m), the resistances stay before the exchanger, and a run
// with the exchanger's data passes both halves. "nicht vorhanden" and "Ja" to the join question
// give the section back as it was, and the results of the system that never had an exchanger,
// also after saving and opening the file again.
TEST_P(WaermetauscherWiederHeraus, PlacedAndTakenOutLeavesTheSystemWithoutIt)
{
    const Platz& p = GetParam();
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(Anzahl(), 1u);
    const Abschnitt vorher = Von(Rohr(0));
    ASSERT_EQ(vorher.nStatus, CISCBase::STATUS_GUELTIG);

    WaehleWaermetauscher(QString::fromUtf8(p.ort));
    ASSERT_EQ(m_doc->Aufbau.Waermetauscher.m_sW, p.bSchornstein ? 2 : 1);
    ASSERT_EQ(Anzahl(), 2u);
    for (std::size_t i : {0u, 1u}) {
        SCOPED_TRACE(i);
        const CRohr& r = Rohr(i);
        EXPECT_EQ(r.m_cwdL.m_dW, vorher.L / 2.0);
        EXPECT_EQ(r.m_cwdH.m_dW, vorher.H / 2.0);
        EXPECT_EQ(r.m_nStatus, CISCBase::STATUS_GUELTIG);
        EXPECT_EQ(r.m_cwdDh.m_dW, 0.14);
    }
    EXPECT_EQ(Zeilen(Rohr(0).m_Zeta), vorher.zeta);
    EXPECT_TRUE(Zeilen(Rohr(1).m_Zeta).empty());

    // The second half's page shows what the run takes.
    ASSERT_NE(OeffneSeite(p.bSchornstein ? brn::ID_SCHORNSTEIN : brn::ID_VERBINDUNG), nullptr);
    const QString element = p.bSchornstein ? QStringLiteral("Abgasanlage senkrecht (2)") : QString::fromUtf8("Verbindungsstück (2)");
    Klicke(element, "Geometr");
    auto* geometrie = dynamic_cast<CDlgGeomet*>(Seite());
    ASSERT_NE(geometrie, nullptr);
    EXPECT_EQ(brn::test::Control<QLineEdit>(geometrie, CDlgGeomet::IDC_L)->text().toDouble(), vorher.L / 2.0);
    SchliesseEingabe();

    // The exchanger's own data: 150 °C at its outlet, 2 Pa of draught, round sockets of 0.14 m.
    ASSERT_NE(OeffneSeite(brn::ID_WAERMETAUSCHER), nullptr);
    ASSERT_NE(dynamic_cast<CDlgWTauscher*>(Seite()), nullptr);
    for (const auto& [nId, text] : {std::pair{CDlgWTauscher::IDC_TW_VOLL, "150"}, std::pair{CDlgWTauscher::IDC_PW_VOLL, "2"},
                                     std::pair{CDlgWTauscher::IDC_D_EIN, "0.14"}, std::pair{CDlgWTauscher::IDC_D_AUS, "0.14"}})
        brn::test::Tippe(Seite(), nId, QString::fromUtf8(text));
    Klicke("Projektdaten");
    SchliesseEingabe();
    ASSERT_EQ(m_doc->WTauscher.m_nStatus, CISCBase::STATUS_GUELTIG);
    Rechne();
    ASSERT_NE(Ergebnis(), nullptr) << "the run stopped";
    EXPECT_LT(Ergebnis()->Tiob, kTiob) << "the exchanger cools the flue gas";

    // Taken out: the join question names the exchanger, "Ja" joins the halves.
    auto frage = std::make_shared<std::string>();
    auto beantwortet = brn::test::BeantworteNaechstenDialog([frage](QWidget* modal) {
        auto* dlg = dynamic_cast<CDlgZusammRohr*>(modal);
        ASSERT_NE(dlg, nullptr);
        *frage = dlg->TextFeld()->text().toStdString();
        QTest::mouseClick(brn::test::Control<QPushButton>(dlg, brn::IDC_OK), Qt::LeftButton);
    });
    WaehleWaermetauscher(QStringLiteral("nicht vorhanden"));
    EXPECT_TRUE(*beantwortet);
    EXPECT_NE(frage->find(p.bSchornstein ? "Wärmetauscher aus dem Schornstein" : "Wärmetauscher aus dem Verbindungsstück"),
              std::string::npos)
        << *frage;
    EXPECT_EQ(m_doc->Aufbau.Waermetauscher.m_sW, 0);
    ASSERT_EQ(Anzahl(), 1u);
    GleichWie(Von(Rohr(0)), vorher);
    Rechne();
    ErgebnisWieOhne();

    SpeichereOeffneUndRechne(std::string("Ohne-Waermetauscher-") + p.name + ".bn1");
    ASSERT_EQ(Anzahl(), 1u);
    GleichWie(Von(Rohr(0)), vorher);
    ErgebnisWieOhne();
}

INSTANTIATE_TEST_SUITE_P(Plaetze, WaermetauscherWiederHeraus, ::testing::ValuesIn(kPlaetze),
                         [](const ::testing::TestParamInfo<Platz>& i) { return std::string(i.param.name); });

// The chimney's geometry page: "Versatz, Höhe vorgegeben" with α 45° and l 2 m gives h = v =
// 2 cos 45° = 1.41 m and L = 7 − 1.41 + 2 = 7.59 m and enters the bend. "kein Versatz" takes L back to H = 7 m and the offset's bend out, also after the input
// was taken over and calculated in between, and leaves every other value of the section: the
// results are those of the chimney that never had the offset.
TEST_F(BauteilWiederHeraus, AnOffsetTakenOutLeavesTheChimneyWithoutIt)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    const CSchorn& schorn = *m_doc->SchornListe.front();
    // The file holds the room zone as 0; the pages and the run take the whole chimney in the
    // boiler room, and so does the section once its page has been taken over.
    Abschnitt vorher = Von(schorn);
    ASSERT_EQ(vorher.dRaum, 0.0);
    vorher.dRaum = 100.0;
    ASSERT_EQ(vorher.L, 7.0);

    CDlgGeomet_V* seite = GeometrieDesSchornsteins();
    ASSERT_NE(seite, nullptr);
    KlickeModus(seite, CDlgGeomet_V::IDC_MODUS_HOEHE);
    // α and l given, v and h to be computed: each box clicked that is not as wanted.
    for (const auto& [nId, bHaken] : {std::pair{CDlgGeomet_V::IDC_MIT_WINKEL, true}, std::pair{CDlgGeomet_V::IDC_MIT_V, false},
                                      std::pair{CDlgGeomet_V::IDC_MIT_L, true}, std::pair{CDlgGeomet_V::IDC_MIT_H, false}}) {
        auto* b = brn::test::Control<QCheckBox>(seite, nId);
        if (b->isChecked() != bHaken) QTest::mouseClick(b, Qt::LeftButton);
        ASSERT_EQ(b->isChecked(), bHaken) << nId;
    }
    brn::test::Tippe(seite, CDlgGeomet_V::IDC_WINKEL, "45");
    brn::test::Tippe(seite, CDlgGeomet_V::IDC_VL, "2");
    QTest::mouseClick(brn::test::Control<QPushButton>(seite, CDlgGeomet_V::IDC_ERMITTELN), Qt::LeftButton);
    Verarbeite();
    Klicke("Projektdaten");
    SchliesseEingabe();
    EXPECT_NEAR(schorn.m_cwdL.m_dW, 7.59, 1e-9);
    EXPECT_EQ(schorn.m_cwdH.m_dW, 7.0);
    std::vector<std::string> mitVersatz = Zeilen(schorn.m_Zeta);
    ASSERT_EQ(mitVersatz.size(), vorher.zeta.size() + 1) << "the offset's bend";
    EXPECT_EQ(schorn.m_cwdAnteilRaum.m_dW, vorher.dRaum);
    Rechne();
    ASSERT_NE(Ergebnis(), nullptr);
    EXPECT_LT(Ergebnis()->Pz, kPz) << "the bend and the longer flue cost draught";

    seite = GeometrieDesSchornsteins();
    ASSERT_NE(seite, nullptr);
    KlickeModus(seite, CDlgGeomet_V::IDC_MODUS_KEIN);
    Klicke("Projektdaten");
    SchliesseEingabe();
    EXPECT_EQ(schorn.m_nVersatz[0], 0);
    GleichWie(Von(schorn), vorher);
    Rechne();
    ErgebnisWieOhne();

    SpeichereOeffneUndRechne("Ohne-Versatz.bn1");
    GleichWie(Von(*m_doc->SchornListe.front()), vorher);
    ErgebnisWieOhne();
}

namespace {

struct Umzug {
    const char* name;
    bool bAufsatz;  // a top piece put on with the move and taken off with the move back
};

const Umzug kUmzuege[] = {{"Position", false}, {"PositionAndTopPiece", true}};

void PrintTo(const Umzug& u, std::ostream* os) { *os << u.name; }

class SchornsteinUmzug : public BauteilWiederHeraus, public ::testing::WithParamInterface<Umzug> {
protected:
    void Lage(const char* lage, const char* aufsatz)
    {
        AendereAufbau({}, [&](CBrnDialog* s) {
            ASSERT_NE(dynamic_cast<CDlgAufbau*>(s), nullptr);
            brn::test::Waehle(s, CDlgAufbau::IDC_LAGE, QString::fromUtf8(lage));
            if (GetParam().bAufsatz) brn::test::Waehle(s, CDlgAufbau::IDC_AUFSATZ, QString::fromUtf8(aufsatz));
        });
    }
};

}  // namespace

// "am Gebäude" proposes the whole outer surface of the chimney in the open (100 %*, L 9 m*), and the
// outlet's cold air fails the temperature condition. Back "im Gebäude", the proposal goes with the
// cause: nothing in the open, as the geometry page shows, and the run gives the sample's own
// numbers, also after saving and opening the file again.
TEST_P(SchornsteinUmzug, AChimneyMovedOutAndBackCalculatesAsNeverMoved)
{
    OeffneBeispiel("Gas-Nebenluft.bn1");
    ASSERT_EQ(m_doc->Aufbau.Lage.m_sW, 0);
    ASSERT_EQ(m_doc->SchornListe.size(), 1u);
    const CRohr& vorher = *m_doc->SchornListe.front();
    ASSERT_EQ(vorher.m_cwdAnteilFrei.m_dW, 0.0);
    const double dKalt = vorher.m_cwdAnteilKalt.m_dW, dWarm = vorher.m_cwdAnteilWarm.m_dW;

    Lage("am Gebäude", "ja");
    ASSERT_EQ(m_doc->Aufbau.Lage.m_sW, 1);
    ASSERT_EQ(m_doc->SchornListe.size(), GetParam().bAufsatz ? 2u : 1u);
    const CRohr& draussen = *m_doc->SchornListe.front();
    EXPECT_EQ(draussen.m_cwdAnteilFrei.m_dW, 100.0);
    EXPECT_EQ(draussen.m_cwdAnteilFrei.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(draussen.m_cwdLaengeFrei.m_dW, 9.0);
    if (!GetParam().bAufsatz) {
        Rechne();
        ASSERT_NE(Ergebnis(), nullptr);
        EXPECT_LT(Ergebnis()->Tiob, Ergebnis()->Tg) << "the flue in the open is cooled below its dew point";
    }

    Lage("im Gebäude", "nein");
    ASSERT_EQ(m_doc->Aufbau.Lage.m_sW, 0);
    ASSERT_EQ(m_doc->SchornListe.size(), 1u);
    const CRohr& drinnen = *m_doc->SchornListe.front();
    EXPECT_EQ(drinnen.m_cwdAnteilFrei.m_dW, 0.0);
    EXPECT_EQ(drinnen.m_cwdLaengeFrei.m_dW, 0.0);
    EXPECT_EQ(drinnen.m_cwdAnteilKalt.m_dW, dKalt);
    EXPECT_EQ(drinnen.m_cwdAnteilWarm.m_dW, dWarm);

    auto* geometrie = dynamic_cast<CDlgGeomet*>(GeometrieDesSchornsteins());
    ASSERT_NE(geometrie, nullptr);
    EXPECT_EQ(brn::test::Control<QLineEdit>(geometrie, CDlgGeomet::IDC_FREI)->text().toDouble(), 0.0);
    SchliesseEingabe();
    Rechne();
    ErgebnisWieOhne(kGasNebenluft);

    SpeichereOeffneUndRechne(std::string("Zurueck-") + GetParam().name + ".bn1");
    EXPECT_EQ(m_doc->SchornListe.front()->m_cwdAnteilFrei.m_dW, 0.0);
    ErgebnisWieOhne(kGasNebenluft);
}

INSTANTIATE_TEST_SUITE_P(Umzuege, SchornsteinUmzug, ::testing::ValuesIn(kUmzuege),
                         [](const ::testing::TestParamInfo<Umzug>& i) { return std::string(i.param.name); });

// A share in the open the planner typed (30 % of 9 m: 2.7 m) is his: the move out of the building
// and back keeps it, as entered.
TEST_F(BauteilWiederHeraus, ATypedShareInTheOpenStaysThroughAMove)
{
    OeffneBeispiel("Gas-Nebenluft.bn1");
    CDlgGeomet_V* seite = GeometrieDesSchornsteins();
    ASSERT_NE(seite, nullptr);
    brn::test::Tippe(seite, CDlgGeomet::IDC_FREI, "30");
    Klicke("Projektdaten");
    SchliesseEingabe();
    const CRohr& s = *m_doc->SchornListe.front();
    ASSERT_EQ(s.m_cwdAnteilFrei.m_dW, 30.0);

    for (const char* lage : {"am Gebäude", "im Gebäude"}) {
        SCOPED_TRACE(lage);
        WaehleImAufbau(CDlgAufbau::IDC_LAGE, lage);
        const CRohr& r = *m_doc->SchornListe.front();
        EXPECT_EQ(r.m_cwdAnteilFrei.m_dW, 30.0);
        EXPECT_EQ(r.m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
        EXPECT_NEAR(r.m_cwdLaengeFrei.m_dW, 2.7, 1e-12);
    }
}

// The wood stove moved "am Gebäude": the chimney's share in the open, the sample's typed "0" (a
// chimney inside), becomes the proposal "100*". The planner types 0 % (the chimney runs inside where it stands at
// the building), and the run is the sample's, worked by hand: the whole surface in the rooms, so
// α_a = 8 W/(m² K), T_u 15 °C along the flue and 0 °C at the outlet, T_iob − T_g =
// 70.0517 − 59.8669 = +10.18 K, met. A top piece put on and taken off again by "Weiter" on the
// layout page leaves the typed 0 % and that result.
TEST_F(BauteilWiederHeraus, ATypedZeroInTheOpenStaysThroughATopPieceOnAndOff)
{
    OeffneBeispiel("Holzofen-Mauerwerk.bn1");
    // The text of the chimney's share in the open on its geometry page.
    auto feldFrei = [this]() -> std::string {
        CDlgGeomet_V* seite = GeometrieDesSchornsteins();
        if (!seite) return "no page";
        const std::string text = brn::test::Control<QLineEdit>(seite, CDlgGeomet::IDC_FREI)->text().toStdString();
        SchliesseEingabe();
        return text;
    };
    EXPECT_EQ(feldFrei(), "0");
    WaehleImAufbau(CDlgAufbau::IDC_LAGE, "am Gebäude");
    ASSERT_EQ(m_doc->Aufbau.Lage.m_sW, 1);
    EXPECT_EQ(feldFrei(), "100*");

    CDlgGeomet_V* seite = GeometrieDesSchornsteins();
    ASSERT_NE(seite, nullptr);
    brn::test::Tippe(seite, CDlgGeomet::IDC_FREI, "0");
    Klicke("Projektdaten");
    SchliesseEingabe();
    ASSERT_EQ(m_doc->SchornListe.front()->m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
    Rechne();
    ErgebnisWieOhne();

    struct Aufsatz { const char* text; short n; };
    for (const Aufsatz a : {Aufsatz{"ja", 1}, Aufsatz{"nein", 0}}) {
        SCOPED_TRACE(a.text);
        ASSERT_NE(OeffneSeite(brn::ID_AUFBAU), nullptr);
        Klicke(QString::fromUtf8("Aufbau Feuerungsanlage"));
        ASSERT_NE(dynamic_cast<CDlgAufbau*>(Seite()), nullptr);
        brn::test::Waehle(Seite(), CDlgAufbau::IDC_AUFSATZ, QString::fromUtf8(a.text));
        brn::test::WeiterBisZumNaechstenElement(Master());
        SchliesseEingabe();
        ASSERT_EQ(m_doc->Aufbau.Aufsatz.m_sW, a.n);
        ASSERT_EQ(m_doc->SchornListe.size(), a.n != 0 ? 2u : 1u);
        const CRohr& r = *m_doc->SchornListe.front();
        EXPECT_EQ(r.m_cwdAnteilFrei.m_dW, 0.0);
        EXPECT_EQ(r.m_cwdLaengeFrei.m_dW, 0.0);
        EXPECT_EQ(r.m_cwdAnteilFrei.m_nStatus, WS_EINGABE);
    }
    EXPECT_EQ(feldFrei(), "0");
    Rechne();
    ErgebnisWieOhne();
}

// Gas-Nebenluft made room-sealed with a separate combustion-air line (L 2 m, D 0.1 m) and an
// air-transfer opening, then room-air dependent again: the line goes with its arrangement. The run
// gives the sample's numbers and no word about a transition outside its table, and the saved file
// is the sample's, also after opening it again.
TEST_F(BauteilWiederHeraus, ACombustionAirLineTakenOutLeavesTheSystemWithoutIt)
{
    const fs::path datei = Kopie("Gas-Nebenluft.bn1");
    const std::string vorher = Lies(datei);
    Oeffne(datei);
    Rechne();
    ErgebnisWieOhne(kGasNebenluft);
    const std::string infoVorher = m_doc->GetErgebnisInfo(InfoTextAusDatenbank);

    AendereAufbau({}, [](CBrnDialog* s) {
        ASSERT_NE(dynamic_cast<CDlgAufbau*>(s), nullptr);
        brn::test::Waehle(s, CDlgAufbau::IDC_ZULUFT, QString::fromUtf8("raumluftunabhängig"));
        brn::test::WaehleAnordnung(s, 0x20001000);  // "separate Verbrennungsluftleitung"
        brn::test::Waehle(s, CDlgAufbau::IDC_UEBERSTROEM, QString::fromUtf8("ja"));
    });
    ASSERT_EQ(m_doc->Aufbau.AnordnungCode.m_sW, 0x20001000);
    ASSERT_NE(m_doc->VerbListe.front()->m_pVerbLuft, nullptr);
    // The new line has no values yet: the connecting piece waits, and its input leads to the line's
    // page with what it lacks listed once.
    QString liste;
    QTimer schliesser;
    QObject::connect(&schliesser, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<CZeigFehler*>(w); d && d->isVisible()) {
                liste += d->TextFeld()->toPlainText();
                d->accept();
            }
    });
    schliesser.start(10);
    ASSERT_NE(OeffneSeite(brn::ID_VERBINDUNG), nullptr);
    schliesser.stop();
    EXPECT_TRUE(liste.contains(QString::fromUtf8("gestreckte Länge"))) << liste.toStdString();
    Klicke(QString::fromUtf8("Verbindungsstück"), "Verbrennungsluft");
    brn::test::Tippe(Seite(), IDC_LEITUNG_LAENGE, "2");
    brn::test::Tippe(Seite(), IDC_LEITUNG_DURCHMESSER, "0.1");
    Klicke("Projektdaten");
    SchliesseEingabe();
    ASSERT_EQ(m_doc->VerbListe.front()->m_pVerbLuft->Laenge.m_dW, 2.0);
    Rechne();
    ASSERT_NE(Ergebnis(), nullptr);

    WaehleImAufbau(CDlgAufbau::IDC_ZULUFT, "raumluftabhängig");
    ASSERT_EQ(m_doc->Aufbau.AnordnungCode.m_sW, 0x10000000);
    for (const auto& v : m_doc->VerbListe) EXPECT_EQ(v->m_pVerbLuft, nullptr);
    for (const auto& s : m_doc->SchornListe) EXPECT_EQ(s->m_pVerbLuft, nullptr);
    Rechne();
    ErgebnisWieOhne(kGasNebenluft);
    EXPECT_EQ(m_doc->GetErgebnisInfo(InfoTextAusDatenbank), infoVorher);

    ASSERT_TRUE(brn::test::ZeigeAktiv(Rahmen()));
    m_view->setFocus();
    QTest::keyClick(m_view, Qt::Key_S, Qt::ControlModifier);
    Verarbeite();
    ASSERT_FALSE(m_doc->IsModified());
    // The sample was written before the file carried our own part at its end: the rest is the same.
    const std::string gespeichert = Lies(datei);
    ASSERT_GE(gespeichert.size(), vorher.size() + 4);
    EXPECT_EQ(gespeichert.substr(vorher.size(), 4), "BRNZ");
    EXPECT_TRUE(gespeichert.compare(0, vorher.size(), vorher) == 0) << "the file is the sample's";

    SpeichereOeffneUndRechne("Ohne-Leitung.bn1");
    ErgebnisWieOhne(kGasNebenluft);
    EXPECT_EQ(m_doc->GetErgebnisInfo(InfoTextAusDatenbank), infoVorher);
}
