// The surface-temperature dialog: the sections of layer 1, a material layer, "&Ermitteln" against
// the calculation of the check itself, a cleared result after an edit, the document's result state
// untouched, the remarks of a print job, and a layer that reaches the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include "MasterHarness.h"
#include "calculation/OberflTempBezug.h"
#include "dialogs/elements/CDlgOberFlTemp.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "reports/COFTPrint.h"
#include "resources/ControlIds.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/CISCCtrlTab.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CWndDiagOberFLTemo.h"

namespace {

using brn::test::Control;
using brn::test::Taste;

void Tippe(CParsedEdit* feld, const QString& text)
{
    ASSERT_NE(feld, nullptr);
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, text);
    Taste(feld, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

void Waehle(QComboBox* c, int n)
{
    c->setCurrentIndex(n);
    emit c->activated(n);
}

// The first material of the list (entry 0 is "-", no layer).
constexpr int kErstesMaterial = 1;

class OberFlTemp : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ".";
        m_lauf = std::make_unique<brn::test::CMasterLauf>("Holzofen-Mauerwerk.bn1");
        m_lauf->Rechne();
        ASSERT_NE(m_lauf->m_doc->ErgebnisGueltig, 0);
    }
    CDlgOberFlTemp& Zeige()
    {
        m_dlg.reset(ErzeugeOberFlTempDialog(*m_lauf->m_doc, nullptr));
        m_dlg->m_pMeldeFenster = &m_lauf->m_ansicht;
        m_dlg->resize(1000, 620);
        EXPECT_TRUE(brn::test::ZeigeAktiv(m_dlg.get()));
        return *m_dlg;
    }
    QString Ergebnis() const { return Control<QLineEdit>(m_dlg.get(), CDlgOberFlTemp::IDC_ERGEBNIS)->text(); }

    std::unique_ptr<brn::test::CMasterLauf> m_lauf;
    std::unique_ptr<CDlgOberFlTemp> m_dlg;
};

// The chimney section with an insulation layer: the value shown is the check's own calculation for
// the same layers, the curve passes through it, and the system's results stay valid.
TEST_F(OberFlTemp, ErmittelnZeigtDieBerechnungDerPruefung)
{
    CBrantelDoc& doc = *m_lauf->m_doc;
    CDlgOberFlTemp& d = Zeige();
    CMyComboBox* abschnitt = d.Name(0);
    ASSERT_EQ(abschnitt->count(), static_cast<int>(doc.VerbListe.size() + doc.SchornListe.size()));
    const int nSchorn = static_cast<int>(doc.VerbListe.size());
    EXPECT_EQ(abschnitt->itemText(nSchorn), QStringLiteral("Schornstein (1)"));
    Waehle(abschnitt, nSchorn);
    EXPECT_EQ(d.m_OberflTemp.m_bSchorn, 1);
    EXPECT_GT(d.m_OberflTemp.m_Wdw.m_aSchicht[0].m_cwdWdw.m_dW, 0.0);  // the section's own wall
    Waehle(d.Name(1), kErstesMaterial);
    Tippe(d.Edit(CDlgOberFlTemp::IDC_DICKE + 1), "0.05");

    const bool bVorher = brn::ProgramState().m_ergebnisGueltig;
    const int nDocVorher = doc.ErgebnisGueltig;
    brn::ProgramState().m_ergebnisGueltig = false;
    d.OnErmitteln();
    ASSERT_FALSE(Ergebnis().isEmpty());
    // The same layers calculated by the check itself.
    COberflTemp selbst(d.m_OberflTemp);
    UebernimmBezugsRohr(selbst, *doc.SchornListe.front(),
                        WaehleOberflTempFall(doc.SKopf, doc.Mehrfachbelegung != 0));
    selbst.m_Wdw.Copy(d.m_OberflTemp.m_Wdw);
    ASSERT_TRUE(selbst.Berechnung());
    EXPECT_EQ(Ergebnis().toStdString(), brn::Format("%.1f", selbst.m_dTs));
    EXPECT_DOUBLE_EQ(d.m_OberflTemp.m_dTs, selbst.m_dTs);
    // The insulation lowers the surface temperature below the flue-gas inlet temperature.
    EXPECT_LT(selbst.m_dTs, selbst.m_dTe);
    EXPECT_TRUE(d.DiagrammSeite()->Diagramm()->isVisible());
    // Only the dialog's result is new: the document's result state is as it was.
    EXPECT_FALSE(brn::ProgramState().m_ergebnisGueltig);
    EXPECT_EQ(doc.ErgebnisGueltig, nDocVorher);
    brn::ProgramState().m_ergebnisGueltig = bVorher;
}

// Typing a thickness clears the result and hides the diagram until "&Ermitteln".
TEST_F(OberFlTemp, DickeLoeschtDasErgebnis)
{
    CDlgOberFlTemp& d = Zeige();
    Waehle(d.Name(0), 0);
    Waehle(d.Name(1), kErstesMaterial);
    Tippe(d.Edit(CDlgOberFlTemp::IDC_DICKE + 1), "0.04");
    Control<QPushButton>(&d, CDlgOberFlTemp::IDC_ERMITTELN)->click();
    ASSERT_FALSE(Ergebnis().isEmpty());
    Tippe(d.Edit(CDlgOberFlTemp::IDC_DICKE + 1), "0.08");
    EXPECT_TRUE(Ergebnis().isEmpty());
    EXPECT_FALSE(d.DiagrammSeite()->Diagramm()->isVisible());
    EXPECT_DOUBLE_EQ(d.m_OberflTemp.m_Wdw.m_aSchicht[1].m_cwdDicke.m_dW, 0.08);
}

// The "Verlauf" page hangs on the page's tab control 1603: Tab from the tab stop before it goes
// into that page once the curve is drawn, and Ctrl+Tab from a field of the dialog shows the page.
TEST_F(OberFlTemp, DerReiterFuehrtInDenVerlauf)
{
    CDlgOberFlTemp& d = Zeige();
    ASSERT_NE(d.m_tabSeiten, nullptr);
    EXPECT_EQ(d.m_tabSeiten->Seite(0), d.DiagrammSeite());
    EXPECT_EQ(d.GetDlgItem(CDlgOberFlTemp::IDC_TABSEITEN)->findChild<CISCCtrlTab*>(), d.m_tabSeiten);

    Waehle(d.Name(0), 0);
    Waehle(d.Name(1), kErstesMaterial);
    Tippe(d.Edit(CDlgOberFlTemp::IDC_DICKE + 1), "0.04");
    Control<QPushButton>(&d, CDlgOberFlTemp::IDC_ERMITTELN)->click();
    QWidget* diagramm = d.DiagrammSeite()->Diagramm();
    ASSERT_TRUE(diagramm->isVisible());
    QWidget* davor = d.m_tabSeiten->previousInFocusChain();
    while (davor && !((davor->focusPolicy() & Qt::TabFocus) && davor->isVisible() && davor->isEnabled() &&
                      !d.DiagrammSeite()->isAncestorOf(davor)))
        davor = davor->previousInFocusChain();
    ASSERT_NE(davor, nullptr);
    davor->setFocus(Qt::OtherFocusReason);
    Taste(davor, Qt::Key_Tab);
    EXPECT_TRUE(d.DiagrammSeite()->isAncestorOf(QApplication::focusWidget()))
        << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");

    CParsedEdit* dicke = d.Edit(CDlgOberFlTemp::IDC_DICKE + 1);
    dicke->setFocus();
    Taste(dicke, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(d.m_nAktTab, 0);
}

// A layer with no thickness starts with its edits disabled; choosing a material enables them.
TEST_F(OberFlTemp, LeereSchichtIstGesperrt)
{
    CDlgOberFlTemp& d = Zeige();
    EXPECT_FALSE(d.Edit(CDlgOberFlTemp::IDC_DICKE + 2)->isEnabled());
    EXPECT_FALSE(d.Edit(CDlgOberFlTemp::IDC_WERT + 2)->isEnabled());
    Waehle(d.Name(2), kErstesMaterial);
    EXPECT_TRUE(d.Edit(CDlgOberFlTemp::IDC_DICKE + 2)->isEnabled());
    EXPECT_EQ(d.m_OberflTemp.m_Wdw.m_aSchicht[2].m_cwstrName.m_cs, d.Name(2)->itemText(kErstesMaterial).toStdString());
}

// F6 on a table layer's name: typed entry keeps the designation and opens conductivity and thickness;
// F6 on the value edit switches between conductivity and thermal resistance.
TEST_F(OberFlTemp, F6SchaltetAufEingabeUndZwischenLambdaUndWiderstand)
{
    CDlgOberFlTemp& d = Zeige();
    Waehle(d.Name(1), kErstesMaterial);
    const std::string name = d.m_OberflTemp.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs;
    CMyComboBox* c = d.Name(1);
    c->setFocus();
    Taste(c, Qt::Key_F6);
    QCoreApplication::processEvents();
    const SCHICHT& s = d.m_OberflTemp.m_Wdw.m_aSchicht[1];
    EXPECT_EQ(s.m_bTemperatur, 0);
    EXPECT_EQ(s.m_cwstrName.m_cs, name);
    CParsedEdit* wert = d.Edit(CDlgOberFlTemp::IDC_WERT + 1);
    EXPECT_FALSE(wert->isReadOnly());
    EXPECT_TRUE(d.Edit(CDlgOberFlTemp::IDC_DICKE + 1)->isEnabled());
    EXPECT_EQ(s.m_cwdLambda.m_nStatus, WS_EINGABE);

    const int bVorher = s.m_bWlzGegeben;
    wert->setFocus();
    Taste(wert, Qt::Key_F6);
    QCoreApplication::processEvents();
    EXPECT_NE(s.m_bWlzGegeben, bVorher);
    EXPECT_EQ(wert->m_pWert, s.m_bWlzGegeben ? static_cast<const CWerte*>(&s.m_cwdLambda) : &s.m_cwdWdw);
}

// The print job sees the check's remarks; the document's come back, also when the job fails.
TEST_F(OberFlTemp, DruckTauschtDieBemerkungUndStelltSieWiederHer)
{
    CBrantelDoc& doc = *m_lauf->m_doc;
    doc.Bemerkung.m_cs = "Projekt";
    CDlgOberFlTemp& d = Zeige();
    d.m_OberflTemp.m_csText2 = "Oberfläche";
    std::string gesehen;
    int nModus = 0;
    CDlgOberFlTemp::s_fnDrucken = [&](QWidget*, int n, CBrantelDoc& dd, const COberflTemp&) {
        gesehen = dd.Bemerkung.m_cs;
        nModus = n;
        throw std::runtime_error("kein Drucker");
    };
    EXPECT_THROW(d.OnDrucken(CDlgOberFlTemp::DRUCK_VORSCHAU), std::runtime_error);
    CDlgOberFlTemp::s_fnDrucken = nullptr;
    EXPECT_EQ(gesehen, "Oberfläche");
    EXPECT_EQ(nModus, CDlgOberFlTemp::DRUCK_VORSCHAU);
    EXPECT_EQ(doc.Bemerkung.m_cs, "Projekt");

    CDlgOberFlTemp::s_fnBemerkung = [](QWidget*, const std::string& t) { return std::optional<std::string>(t + "!"); };
    Control<QPushButton>(&d, CDlgOberFlTemp::IDC_BEMERKUNG)->click();
    CDlgOberFlTemp::s_fnBemerkung = nullptr;
    EXPECT_EQ(d.m_OberflTemp.m_csText2, "Oberfläche!");
}

// A new system has no sections: layer 1's list is empty and "&Ermitteln" does nothing.
TEST(OberFlTempLeer, OhneAbschnitteTutErmittelnNichts)
{
    brn::ProgramState().m_decimal = ".";
    CBrantelDoc doc;
    doc.VerbListe.clear();
    doc.SchornListe.clear();
    CDlgOberFlTemp d(doc, doc.OberflTemp);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&d));
    EXPECT_EQ(d.Name(0)->count(), 0);
    d.OnErmitteln();
    EXPECT_TRUE(Control<QLineEdit>(&d, CDlgOberFlTemp::IDC_ERGEBNIS)->text().isEmpty());
    EXPECT_FALSE(d.DiagrammSeite()->Diagramm()->isVisible());
}

// An insulation layer added, taken over, saved and reopened: the layer is there and the dialog
// shows it.
TEST_F(OberFlTemp, SchichtBisZurDatei)
{
    CBrantelDoc& doc = *m_lauf->m_doc;
    CDlgOberFlTemp& d = Zeige();
    Waehle(d.Name(0), static_cast<int>(doc.VerbListe.size()));
    Waehle(d.Name(1), kErstesMaterial);
    Tippe(d.Edit(CDlgOberFlTemp::IDC_DICKE + 1), "0.06");
    const std::string material = d.Name(1)->itemText(kErstesMaterial).toStdString();
    Control<QPushButton>(&d, brn::IDC_OK)->click();
    brn::test::CMasterLauf::Verarbeite();
    // The view's take-over of the close notice (code 1, template 453).
    bool bGemeldet = false;
    for (const auto& [n, w] : m_lauf->m_ansicht.m_meldungen)
        bGemeldet = bGemeldet || (n == brn::ui::ZID_DLG_CLOSE_MESSAGE && w == 1);
    EXPECT_TRUE(bGemeldet);
    doc.UebernehmeOberflTemp(d.m_OberflTemp, 1, true);
    EXPECT_EQ(doc.OberflTemp.m_Wdw.m_aSchicht[1].m_cwstrName.m_cs, material);

    // Into a folder of its own: a document opened in a test has no path of its own.

    const brn::test::TempFolder ablage;

    const auto datei = ablage / "oberflaeche.bn1";
    ASSERT_TRUE(doc.OnSaveDocument(datei));
    auto wieder = std::make_unique<CBrantelDoc>();
    ASSERT_TRUE(wieder->OnOpenDocument(datei));
    const SCHICHT& s = wieder->OberflTemp.m_Wdw.m_aSchicht[1];
    EXPECT_EQ(s.m_cwstrName.m_cs, material);
    EXPECT_DOUBLE_EQ(s.m_cwdDicke.m_dW, 0.06);
    CDlgOberFlTemp d2(*wieder, wieder->OberflTemp);
    ASSERT_TRUE(brn::test::ZeigeAktiv(&d2));
    EXPECT_EQ(d2.Name(1)->currentText().toStdString(), material);
    EXPECT_EQ(d2.Name(0)->currentIndex(), static_cast<int>(wieder->VerbListe.size()));
}

}  // namespace

namespace {

// The master changes the structure while the dialog is open (the connecting piece goes): the list
// is filled anew when a section is chosen, and no section that is gone is used.
TEST_F(OberFlTemp, EinGeaenderterAufbauFuelltDieListeNeu)
{
    CBrantelDoc& doc = *m_lauf->m_doc;
    ASSERT_GE(doc.Aufbau.AbsVerb.m_sW, 0) << "the sample has a connecting piece";
    CDlgOberFlTemp& d = Zeige();
    CMyComboBox* abschnitt = d.Name(0);
    const int nVorher = abschnitt->count();
    doc.Aufbau.AbsVerb.m_sW = -1;
    doc.CreateAufbau();
    ASSERT_TRUE(doc.VerbListe.empty());
    Waehle(abschnitt, 0);
    EXPECT_EQ(abschnitt->count(), static_cast<int>(doc.SchornListe.size()));
    EXPECT_LT(abschnitt->count(), nVorher);
    EXPECT_EQ(abschnitt->currentIndex(), -1);
    Waehle(abschnitt, 0);
    ASSERT_NE(d.m_OberflTemp.GetBezugsRohr(), nullptr);
    EXPECT_EQ(abschnitt->itemText(0), QStringLiteral("Schornstein (1)"));
}

}  // namespace

namespace {

// The numbers of a line of text, in order ("." as decimal point).
std::vector<double> Zahlen(const std::string& zeile)
{
    std::vector<double> z;
    std::istringstream s(zeile);
    for (std::string w; s >> w;)
        if (auto d = brn::ParseDouble(w)) z.push_back(*d);
    return z;
}

// The check's report prints what the result used. A layer of mineral wool whose thickness the user
// typed (which turns the program-wide result flag off, and with it the conductivity from the
// material's table into a bare "*"), then "&Ermitteln": the report's layer lines carry the
// conductivity and the resistances the calculation took, and the surface temperature worked from
// the printed lines by EN 13384-1's layer formula is the printed one.
TEST_F(OberFlTemp, DerBerichtDruecktDieWerteDerBerechnung)
{
    namespace fs = std::filesystem;
    CBrantelDoc& doc = *m_lauf->m_doc;
    CDlgOberFlTemp& d = Zeige();
    Waehle(d.Name(0), static_cast<int>(doc.VerbListe.size()));
    Waehle(d.Name(1), kErstesMaterial);
    const std::string material = d.Name(1)->itemText(kErstesMaterial).toStdString();
    Tippe(d.Edit(CDlgOberFlTemp::IDC_DICKE + 1), "0.05");
    ASSERT_FALSE(brn::ProgramState().m_ergebnisGueltig);
    Control<QPushButton>(&d, CDlgOberFlTemp::IDC_ERMITTELN)->click();
    ASSERT_FALSE(Ergebnis().isEmpty());

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const fs::path ordner = tmp.path().toStdString();
    brn::AppIni().WriteString("LuL", "Formular1_OFT",
                              (fs::path(BRN_FIXTURES) / ".." / ".." / "data" / "forms" / "brn_OFT.LST").string());
    const bool bGedruckt = brn::reports::DruckeOberflaeche(brn::reports::COFTPrint::MODUS_EXPORT, &d, doc,
                                                           d.m_OberflTemp, "", "PDF", "oft.pdf", ordner.string());
    std::string meldungen;
    if (auto* m = dynamic_cast<brn::CHeadlessMessages*>(&brn::Messages()))
        for (const auto& e : m->m_entries) meldungen += e.text + "\n";
    ASSERT_TRUE(bGedruckt) << meldungen;
    QProcess p;
    p.start("pdftotext", {"-layout", QString::fromStdString((ordner / "oft.pdf").string()), "-"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const std::string text = p.readAllStandardOutput().toStdString();

    // Layer lines: name (n), then conductivity (when the layer has one), resistance and thickness.
    double r1 = -1, r23 = 0, r45 = 0, te = 0, tu = 0, ai = 0, aa = 0, ts = 0;
    bool bWolle = false;
    std::istringstream zeilen(text);
    for (std::string z; std::getline(zeilen, z);) {
        // A layer's values follow its mark "(n)"; a name may hold digits of its own.
        const auto zahl = Zahlen(z.substr(z.find(')') == std::string::npos ? 0 : z.find(')') + 1));
        const auto ganz = Zahlen(z);
        const auto letzte = [&] { return ganz.empty() ? 0.0 : ganz.front(); };
        if (z.find("(1)") != std::string::npos && zahl.size() >= 2) r1 = zahl[zahl.size() - 2];
        if (z.find(material + " (2)") != std::string::npos) {
            bWolle = true;
            ASSERT_EQ(zahl.size(), 3u) << z;  // λ, R, d
            EXPECT_DOUBLE_EQ(zahl[2], 0.05) << z;
            EXPECT_GT(zahl[0], 0.0) << z;
            // R = d / λ within the printed digits.
            EXPECT_NEAR(zahl[1], zahl[2] / zahl[0], 0.01 * zahl[1] + 0.001) << z;
            r23 += zahl[1];
        } else if (z.find(" (2)") != std::string::npos && zahl.size() >= 2) {
            r23 += zahl[zahl.size() - 2];
        } else if (z.find(" (3)") != std::string::npos && zahl.size() >= 2) {
            r45 += zahl[zahl.size() - 2];
        }
        if (z.find("Eintritsstemperatur") != std::string::npos) te = letzte();
        if (z.find("Umgebungslufttemperatur") != std::string::npos) tu = letzte();
        if (z.find("Wärmeübergangskoeffizient, innen") != std::string::npos) ai = letzte();
        if (z.find("Wärmeübergangskoeffizient, außen") != std::string::npos) aa = letzte();
        if (z.find("Oberfächentemperatur (4)") != std::string::npos) ts = letzte();
    }
    ASSERT_TRUE(bWolle) << text;
    ASSERT_GE(r1, 0.0) << text;
    ASSERT_GT(ai, 0.0);
    ASSERT_GT(aa, 0.0);
    const double erwartet = tu + (te - tu) * (r45 + 1.0 / aa) / (1.0 / ai + r1 + r23 + r45 + 1.0 / aa);
    // The printed inputs are rounded (temperatures to 1 K, coefficients to 0.1): within a kelvin.
    EXPECT_NEAR(ts, erwartet, 1.0) << text;
    EXPECT_DOUBLE_EQ(ts, d.m_OberflTemp.m_dTs);
}

}  // namespace
