// The pages of a flue section: geometry (zones, cross-sections and their table), the offset of a
// chimney section, the construction type with its layers, and both pages in the guided input of a
// sample, end to end.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <tuple>

#include <QtGui/QFontInfo>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtTest/QTest>

#include "MasterHarness.h"
#include "database/CDatenbank.h"
#include "database/CQuerschnTab.h"
#include "dialogs/elements/CDlgBauart.h"
#include "dialogs/elements/CDlgGeomet.h"
#include "dialogs/elements/CDlgGeomet_V.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/BeispielUmgebung.h"
#include "support/QtTestHilfen.h"
#include "support/SeitenBild.h"
#include "support/TempFolder.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"
#include "ui/CUpDown.h"
#include "ui/ZidMsg.h"

namespace {

using brn::test::CMasterLauf;
using brn::ui::ZidSendAn;

// A section page on a copy of a section of the wood-stove sample.
class RohrSeite : public ::testing::Test, public brn::test::CSenken {
protected:
    // The section is copied out of the opened document, so a page edits the copy and the section
    // in SchornListe keeps its own values. Later tests rely on that when they take a second copy
    // from the same place. The decimal sign is fixed to "." because the tests type and compare
    // texts such as "0.003" and "0.0006*".
    void SetUp() override
    {
        brn::ProgramState().m_decimal = ".";
        m_doc = m_umgebung.Oeffne("Holzofen-Mauerwerk.bn1");
        m_doc->SetView(&m_view);
        m_schorn = std::make_unique<CSchorn>();
        *m_schorn = *m_doc->SchornListe.front();
    }
    // The page goes first, then the settings that tests write. These settings are program-wide and
    // are read when a page is built, so a language code or length unit left behind would change
    // the pages of later tests.
    void TearDown() override
    {
        m_seite.reset();
        for (const char* key : {"SprachKZ", "HerstellerSysS_S"}) brn::AppIni().WriteString("Global", key, std::nullopt);
        brn::AppIni().WriteString("MantelFl", "Einheit", std::nullopt);
    }
    // Builds a page, shows it and keeps it in m_seite. The arguments are forwarded, so a section
    // passed by reference is the very object the page edits. The new page is built before the old
    // one is destroyed by the assignment. The returned reference holds until the next Zeige or
    // m_seite.reset(), and a section local to a loop needs that reset before it leaves scope.
    template <class Seite, class... Args>
    Seite& Zeige(Args&&... args)
    {
        auto seite = std::make_unique<Seite>(std::forward<Args>(args)...);
        Seite& s = *seite;
        m_seite = std::move(seite);
        s.resize(760, 560);
        EXPECT_TRUE(brn::test::ZeigeAktiv(&s));
        return s;
    }
    // isVisibleTo asks whether the control would show whenever the page does, so the answer does
    // not hang on the state of the window itself. A control that does not exist counts as not
    // visible, so an EXPECT_FALSE on this also passes for an id the template lacks.
    static bool Sichtbar(CBrnDialog& s, int nId) { return s.GetDlgItem(nId) && s.GetDlgItem(nId)->isVisibleTo(&s); }
    // Gives an empty text when the id is missing or is not a label, so a comparison with an
    // expected caption fails with a message and does not crash.
    static std::string Text(CBrnDialog& s, int nId)
    {
        auto* l = qobject_cast<QLabel*>(s.GetDlgItem(nId));
        return l ? l->text().toStdString() : std::string();
    }
    // Turns the recorded message texts back into their ids by comparing them with the string
    // table, in the order they were shown. Texts other than these three are left out, so an empty
    // result means that none of the three came, not that there was no message at all.
    std::vector<int> Meldungen() const
    {
        std::vector<int> ids;
        for (const auto& e : m_meldungen.m_entries)
            for (int id : {10258, 10395, 10397})
                if (e.text == brn::LoadString(id)) ids.push_back(id);
        return ids;
    }

    // Members are destroyed in reverse order: page, section, document, environment. The page's
    // fields point into the section, and the document was opened through the environment, so keep
    // this order when adding members.
    brn::test::CBeispielUmgebung m_umgebung;
    std::unique_ptr<CBrantelDoc> m_doc;
    std::unique_ptr<CSchorn> m_schorn;
    std::unique_ptr<CBrnDialog> m_seite;
};

// ---- Geometry ----

TEST_F(RohrSeite, EinwandigesVerbindungsstueckZeigtEineGruppeOhneTitel)
{
    CVerb verb(*m_doc->VerbListe.front());
    // Without a shaft there is a single group left, and a title would have nothing to set it apart
    // from.
    verb.m_nArt = CRohr::ART_OHNE_SCHACHT;
    auto& s = Zeige<CDlgGeomet>(verb);
    EXPECT_FALSE(Sichtbar(s, CDlgGeomet::IDC_GRUPPE_SCHACHT));
    EXPECT_TRUE(Sichtbar(s, CDlgGeomet::IDC_GRUPPE_ROHR));
    EXPECT_TRUE(qobject_cast<QGroupBox*>(s.GetDlgItem(CDlgGeomet::IDC_GRUPPE_ROHR))->title().isEmpty());
    EXPECT_FALSE(Sichtbar(s, CDlgGeomet::IDC_HGES));         // no top-piece height on a connecting piece
    EXPECT_FALSE(Sichtbar(s, CDlgGeomet::IDC_UEBERSCHACHT));
}

TEST_F(RohrSeite, UeberSchachtNurAmObersten)
{
    // The field needs both conditions. Kind 0 is hidden although the section is the topmost, kind
    // 2 is hidden because it is not, and kind 1 at the top shows it.
    struct Fall {
        int nArt;
        bool bOberster;
        bool bSichtbar;
    };
    for (const Fall f : {Fall{1, true, true}, Fall{0, true, false}, Fall{2, false, false}}) {
        m_schorn->m_nArt = f.nArt;
        // The topmost section is the one whose m_nBelegung equals the number the document reports
        // as its last chimney section; 99 makes the section a different one.
        m_schorn->m_nBelegung = f.bOberster ? m_doc->GetWert(DwLetzterSchornAbschnitt).Int() : 99;
        auto& s = Zeige<CDlgGeomet_V>(*m_schorn);
        EXPECT_EQ(Sichtbar(s, CDlgGeomet::IDC_UEBERSCHACHT), f.bSichtbar) << f.nArt << f.bOberster;
        EXPECT_EQ(Sichtbar(s, CDlgGeomet::IDC_GRUPPE_SCHACHT), f.nArt != 0);
    }
}

TEST_F(RohrSeite, SprachKennzeichenVerbirgtZoneVier)
{
    // The expected state comes from the document for this section's own number, so the first half
    // checks that the page agrees with the document, whichever way the sample answers.
    const bool bRaum = m_doc->GetWert(DwMitAufstellraum, m_schorn->m_nBelegung).Int() != 0;
    {
        auto& s = Zeige<CDlgGeomet_V>(*m_schorn);
        EXPECT_EQ(Sichtbar(s, CDlgGeomet::IDC_RAUM), bRaum);
    }
    // Written before the second page is built, since the page takes the setting into account while
    // it sets up its controls. TearDown removes it again.
    brn::AppIni().WriteString("Global", "SprachKZ", "ENG");
    auto& s = Zeige<CDlgGeomet_V>(*m_schorn);
    EXPECT_FALSE(Sichtbar(s, CDlgGeomet::IDC_RAUM));
    EXPECT_FALSE(Sichtbar(s, CDlgGeomet::IDC_LBL_RAUM));
    EXPECT_EQ(qobject_cast<QComboBox*>(s.GetDlgItem(CDlgGeomet::IDC_QFORM))->itemText(3).toStdString(), "oval");
}

// F6 on a share switches the zones to lengths; the next page, also after a restart, shows lengths.
TEST_F(RohrSeite, F6AufEinerZoneSchaltetAlleAufLaengen)
{
    auto& s = Zeige<CDlgGeomet_V>(*m_schorn);
    auto* kalt = brn::test::Control<CParsedEdit>(&s, CDlgGeomet::IDC_KALT);
    // Precondition of the test: the sample starts with shares. Were it to start with lengths, F6
    // would switch the other way and the checks below would mean nothing.
    ASSERT_EQ(kalt->m_pWert, &m_schorn->m_cwdAnteilKalt);
    kalt->setFocus();
    brn::test::Taste(kalt, Qt::Key_F6);
    EXPECT_EQ(m_schorn->m_bMantelLaenge, 1);
    // The default passed here is 0 and the one further down is 1, in both cases the opposite of
    // the expected value, so a key that was never written fails the check.
    EXPECT_EQ(brn::AppIni().GetInt("MantelFl", "Einheit", 0), 1);
    EXPECT_EQ(kalt->m_pWert, &m_schorn->m_cwdLaengeKalt);
    EXPECT_EQ(Text(s, CDlgGeomet::IDC_LBL_FREI), "gestr.Länge - &Freien (1)");

    CVerb verb(*m_doc->VerbListe.front());
    // The section itself asks for shares, yet the stored unit 1 wins when the page is built: the
    // field is bound to the length. This is how the choice made on one page reaches the next.
    verb.m_bMantelLaenge = 0;
    auto& andere = Zeige<CDlgGeomet>(verb);
    EXPECT_EQ(brn::test::Control<CParsedEdit>(&andere, CDlgGeomet::IDC_FREI)->m_pWert, &verb.m_cwdLaengeFrei);

    // F6 on a length goes back to shares.
    auto* frei = brn::test::Control<CParsedEdit>(&andere, CDlgGeomet::IDC_FREI);
    frei->setFocus();
    brn::test::Taste(frei, Qt::Key_F6);
    EXPECT_EQ(verb.m_bMantelLaenge, 0);
    EXPECT_EQ(brn::AppIni().GetInt("MantelFl", "Einheit", 1), 0);
    EXPECT_EQ(frei->m_pWert, &verb.m_cwdAnteilFrei);
}

// F2 on a form list keeps that form as the default of the element kind's new sections.
TEST_F(RohrSeite, F2AufDenFormlistenSchreibtQformUndQformS)
{
    struct Fall {
        bool bVerb;
        const char* section;
    };
    for (const Fall& f : {Fall{false, "SCHORN"}, Fall{true, "VERB"}}) {
        SCOPED_TRACE(f.section);
        CVerb verb(*m_doc->VerbListe.front());
        verb.m_nArt = 1;  // with inner pipe and shaft: both lists
        // A common base reference, so that kind 1 is set on whichever section this round uses; the
        // shaft's form list is shown only for a kind with a shaft.
        CRohr& rohr = f.bVerb ? static_cast<CRohr&>(verb) : *m_schorn;
        rohr.m_nArt = 1;
        // Both branches of the conditional need one type, hence the cast of the chimney page to
        // its base CDlgGeomet.
        auto& s = f.bVerb ? Zeige<CDlgGeomet>(verb) : static_cast<CDlgGeomet&>(Zeige<CDlgGeomet_V>(*m_schorn));
        // The two lists get different forms, 2 and 3, so a value written under the other list's
        // key is noticed.
        for (const auto& [nId, key, nForm] : {std::tuple{CDlgGeomet::IDC_QFORM, "QFORM", 2},
                                              std::tuple{CDlgGeomet::IDC_QFORM_SCHACHT, "QFORM_S", 3}}) {
            auto* liste = qobject_cast<QComboBox*>(s.GetDlgItem(nId));
            ASSERT_TRUE(liste && liste->isVisibleTo(&s)) << key;
            liste->setFocus();
            liste->setCurrentIndex(nForm);
            brn::test::Taste(liste, Qt::Key_F2);
            EXPECT_EQ(brn::AppIni().GetInt(f.section, key, -1), nForm) << key;
        }
        // The page refers to verb, which ends with this round of the loop, so it has to go first.
        // The keys are then removed, because they would act as defaults for sections created by
        // later tests.
        m_seite.reset();
        for (const char* key : {"QFORM", "QFORM_S"}) brn::AppIni().WriteString(f.section, key, std::nullopt);
    }
}

// The inner pipe of system 101, whose table has the widths 0.080 … 0.200 m.
void System101(CRohr& r)
{
    // SetKatalogSchicht makes the sample's typed-in layer one taken from the catalogue; together
    // with the system number this lets GetHerstellerSys answer 101. Form 0 is round, which is what
    // the table's widths belong to.
    SCHICHT& s = r.m_Wdw.m_aSchicht[0];
    s.m_nSysNr = 101;
    CRohr::SetKatalogSchicht(s, 1);
    r.m_cwsQForm.m_sW = 0;
}

TEST_F(RohrSeite, NeuerRunderAbschnittNimmtDieNaechsteTabellenweite)
{
    ASSERT_EQ((System101(*m_schorn), m_schorn->GetHerstellerSys()), 101);
    // Status 0 marks a new section, whose proposal is fitted to the table: 0.147 lies 0.003 below
    // 0.150 and 0.017 above 0.130, so the page writes 0.150 into the diameter as soon as it opens.
    m_schorn->m_nStatus = 0;
    m_schorn->m_dVorschlagDh = 0.147;  // between 0.130 and 0.150
    Zeige<CDlgGeomet_V>(*m_schorn);
    EXPECT_DOUBLE_EQ(m_schorn->m_cwdDh.m_dW, 0.150);

    auto alt = std::make_unique<CSchorn>(*m_doc->SchornListe.front());
    System101(*alt);
    // With status 1 the section has already been entered. Its 0.160 stays although the same
    // proposal 0.147 is set, so opening a page does not alter existing input.
    alt->m_nStatus = 1;
    alt->m_cwdDh.m_dW = 0.160;
    alt->m_dVorschlagDh = 0.147;
    Zeige<CDlgGeomet_V>(*alt);
    EXPECT_DOUBLE_EQ(alt->m_cwdDh.m_dW, 0.160);
    // alt is local to this test and ends before TearDown runs, so the page that refers to it is
    // destroyed here.
    m_seite.reset();
}

// The spin steps through the system's table: 0.130 → 0.150 up, → 0.113 down; the field shows it.
TEST_F(RohrSeite, SpinSchrittNimmtDieNaechsteTabellenzeile)
{
    System101(*m_schorn);
    m_schorn->m_cwdDh.m_dW = 0.130;
    auto& s = Zeige<CDlgGeomet_V>(*m_schorn);
    auto* feld = brn::test::Control<CParsedEdit>(&s, CDlgGeomet::IDC_DH);
    // SpinStep(0) is one row up and SpinStep(1) one row down. The steps run 0.130 → 0.150, back to
    // 0.130, then 0.113, so the two calls below pass through the starting value.
    feld->SpinStep(0);
    EXPECT_DOUBLE_EQ(m_schorn->m_cwdDh.m_dW, 0.150);
    EXPECT_EQ(feld->text().toStdString(), m_schorn->m_cwdDh.GetText());
    feld->SpinStep(1);
    feld->SpinStep(1);
    EXPECT_DOUBLE_EQ(m_schorn->m_cwdDh.m_dW, 0.113);
}

// The up-down control beside the inner pipe's field steps to the next cross-section: its arrows
// and the arrow keys in the field. The sample's brick chimney has no system, so it steps through the
// shipped standard inner dimensions (round 0.14 → 0.15 → 0.16, square 0.14 → 0.16 → 0.18); a
// section of system 101 steps through that system's rows.
TEST_F(RohrSeite, PfeileNebenDemDurchmesserStufenDenQuerschnitt)
{
    brn::AppIni().WriteString("INNENTAB", "DatName", (std::filesystem::path(BRN_EXAMPLES) / ".." / "INNENTAB.INI").string());
    // Has to follow the setting above, which names the file the table is read from. Without it the
    // steps would not be tied to the shipped dimensions the cases expect.
    CRohr::LoadInnenTab();
    struct Fall {
        bool bSystem101;
        short nForm;
        double dStart, dAuf, dTaste;
    };
    for (const Fall f : {Fall{false, 0, 0.14, 0.15, 0.16}, Fall{false, 1, 0.14, 0.16, 0.18},
                         Fall{true, 0, 0.130, 0.150, 0.180}}) {
        SCOPED_TRACE(testing::Message() << f.bSystem101 << " form " << f.nForm << " " << f.dStart);
        CSchorn schorn(*m_doc->SchornListe.front());
        if (f.bSystem101) System101(schorn);
        // Status 1 keeps the start width. A new section would have its width replaced by a
        // proposal when the page opens. The form is set after System101, which would otherwise
        // force it to round.
        schorn.m_nStatus = 1;
        schorn.m_cwsQForm.m_sW = f.nForm;
        // A round section keeps its size in m_cwdDh, the square one in m_cwdWeite1. The same edit
        // control serves both, so the pointer check below makes sure it is bound to the value
        // being compared.
        CWDouble& wert = f.nForm == 0 ? schorn.m_cwdDh : schorn.m_cwdWeite1;
        wert.m_dW = f.dStart;
        auto& s = Zeige<CDlgGeomet_V>(schorn);
        auto* feld = brn::test::Control<CParsedEdit>(&s, CDlgGeomet::IDC_DH);
        auto* knopf = brn::test::Control<CUpDown>(&s, CDlgGeomet::IDC_SPIN_DH);
        ASSERT_TRUE(feld && knopf);
        EXPECT_EQ(knopf->Buddy(), feld);
        EXPECT_TRUE(knopf->isVisible());
        ASSERT_EQ(feld->m_pWert, &wert);

        // For the first case the path is: arrow up 0.14 → 0.15, key up → 0.16, key down → 0.15,
        // arrow down → 0.14. Mixing keys and arrows shows that both move through the same rows and
        // that a way up is undone by the same way down.
        QTest::mouseClick(knopf, Qt::LeftButton, {}, brn::test::Pfeil(knopf, true));
        EXPECT_DOUBLE_EQ(wert.m_dW, f.dAuf);
        EXPECT_EQ(feld->text().toStdString(), wert.GetText());
        brn::test::Taste(feld, Qt::Key_Up);
        EXPECT_DOUBLE_EQ(wert.m_dW, f.dTaste);
        EXPECT_EQ(feld->text().toStdString(), wert.GetText());
        brn::test::Taste(feld, Qt::Key_Down);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, brn::test::Pfeil(knopf, false));
        EXPECT_DOUBLE_EQ(wert.m_dW, f.dStart);
        EXPECT_EQ(feld->text().toStdString(), wert.GetText());
        // schorn ends with this round, so the page bound to it must not live into the next one.
        m_seite.reset();
    }
}

// "oval" for a system whose table has round and square rows: asked, Yes gives square.
TEST_F(RohrSeite, OvalFuerSystemOhneOvaleZeilenFragtUndNimmtQuadratisch)
{
    CQuerschnTab* q = Datenbank().m_pQUERSCHN.get();
    ASSERT_TRUE(q && q->GetData());
    brn::CXBaseTable& t = *q->GetData();
    // Adds one square row, width 0.14, to system 101, which then has round and square rows but no
    // oval one. AppendBlank comes first because the Set calls fill the record that it has just
    // added.
    t.AppendBlank();
    t.SetLong(t.FieldIndex("SYSNR"), 101);
    t.SetLong(t.FieldIndex("QFORM"), 1);
    t.SetDouble(t.FieldIndex("WEITE1"), 0.14);
    System101(*m_schorn);
    m_schorn->m_nStatus = 1;
    auto& s = Zeige<CDlgGeomet_V>(*m_schorn);
    auto* form = qobject_cast<QComboBox*>(s.GetDlgItem(CDlgGeomet::IDC_QFORM));
    // setCurrentIndex from code does not emit activated, which Qt sends only for a choice by the
    // user, so the signal is emitted by hand to make the page react.
    form->setCurrentIndex(3);
    emit form->activated(3);
    EXPECT_EQ(Meldungen(), std::vector<int>{10258});
    // After the answer the whole page has to follow form 1, not the 3 that was chosen: the
    // section, the list's own selection, the caption without a number, the field bound to
    // m_cwdWeite1 and the second width hidden.
    EXPECT_EQ(m_schorn->m_cwsQForm.m_sW, 1);
    EXPECT_EQ(form->currentIndex(), 1);
    EXPECT_EQ(Text(s, CDlgGeomet::IDC_LBL_DH), "lichte Weite");
    EXPECT_EQ(brn::test::Control<CParsedEdit>(&s, CDlgGeomet::IDC_DH)->m_pWert, &m_schorn->m_cwdWeite1);
    EXPECT_FALSE(Sichtbar(s, CDlgGeomet::IDC_WEITE2));
}

TEST_F(RohrSeite, RechteckZeigtZweiWeiten)
{
    m_schorn->m_Wdw.m_aSchicht[0].m_nSysNr = 0;  // no system: every form is offered
    auto& s = Zeige<CDlgGeomet_V>(*m_schorn);
    auto* form = qobject_cast<QComboBox*>(s.GetDlgItem(CDlgGeomet::IDC_QFORM));
    // Form 2 has two independent widths, so the captions are numbered and the second field
    // appears, unlike the square form with its single "lichte Weite".
    form->setCurrentIndex(2);
    emit form->activated(2);
    EXPECT_EQ(m_schorn->m_cwsQForm.m_sW, 2);
    EXPECT_EQ(Text(s, CDlgGeomet::IDC_LBL_DH), "lichte Weite 1");
    EXPECT_EQ(Text(s, CDlgGeomet::IDC_LBL_WEITE2), "lichte Weite 2");
    EXPECT_TRUE(Sichtbar(s, CDlgGeomet::IDC_WEITE2));
}

// F4 on the diameter takes the selection's answer; a cancelled selection changes nothing.
TEST_F(RohrSeite, AuswahlUebernimmtDenDurchmesser)
{
    m_schorn->m_cwsQForm.m_sW = 0;
    m_schorn->m_cwdDh.m_dW = 0.2;
    int nAufrufe = 0;
    QWidget* pFrager = nullptr;
    // Stands in for the selection dialog. The first call returns no value, as a cancelled dialog
    // does, and the second returns 0.18. The counter also shows that the page asks anew on each
    // F4.
    CDlgGeomet::s_fnInnenAuswahl = [&](QWidget* pSeite, int nForm, int bSchacht,
                                       int) -> std::optional<CDlgGeomet::CInnenAuswahl> {
        ++nAufrufe;
        pFrager = pSeite;
        EXPECT_EQ(nForm, 0);
        EXPECT_EQ(bSchacht, 0);
        if (nAufrufe == 1) return std::nullopt;
        return CDlgGeomet::CInnenAuswahl{0.18, 0.0, false};
    };
    auto& s = Zeige<CDlgGeomet_V>(*m_schorn);
    // The answer is 1 even when the selection is cancelled: the page has dealt with the message,
    // it just leaves 0.2 in place.
    EXPECT_EQ(ZidSendAn(&s, brn::ui::WM_ZID_AUSWAHL, 0L, &m_schorn->m_cwdDh), 1);
    EXPECT_DOUBLE_EQ(m_schorn->m_cwdDh.m_dW, 0.2);
    EXPECT_EQ(ZidSendAn(&s, brn::ui::WM_ZID_AUSWAHL, 0L, &m_schorn->m_cwdDh), 1);
    EXPECT_DOUBLE_EQ(m_schorn->m_cwdDh.m_dW, 0.18);
    EXPECT_EQ(pFrager, &s);  // the selection opens over the page
    // The hook is static and outlives this test, while the lambda above captures local variables
    // by reference. It is replaced by one that captures nothing and behaves like a cancelled
    // selection.
    CDlgGeomet::s_fnInnenAuswahl = [](QWidget*, int, int, int) { return std::optional<CDlgGeomet::CInnenAuswahl>(); };
}

// ---- Offset ----

class VersatzSeite : public RohrSeite {
protected:
    // Fills the offset before the page is built, so the page opens with it. m_nVersatz holds the
    // mode at index 0 and the four ticks at 1 to 4, in the order angle, v, l, h. A ticked value is
    // given, an unticked one is computed or cleared: {1, 1, 0, 0} gives angle and v and asks for l
    // and h.
    CDlgGeomet_V& Versatz(int nModus, std::array<int, 4> haken, double alpha, double v, double l, double h)
    {
        CRohr& r = *m_schorn;
        r.m_nVersatz[0] = nModus;
        for (int i = 0; i < 4; ++i) r.m_nVersatz[1 + i] = haken[i];
        r.m_cwdVersatzWinkel.m_dW = alpha;
        r.m_cwdVersatzV.m_dW = v;
        r.m_cwdVersatzL.m_dW = l;
        r.m_cwdVersatzH.m_dW = h;
        return Zeige<CDlgGeomet_V>(r);
    }
    // A click on a disabled button does nothing, so the state is checked first. ASSERT leaves only
    // this helper; the calling test runs on and fails on its own checks.
    void Ermitteln(CDlgGeomet_V& s)
    {
        auto* b = brn::test::Control<QPushButton>(&s, CDlgGeomet_V::IDC_ERMITTELN);
        ASSERT_TRUE(b->isEnabled());
        b->click();
    }
};

TEST_F(VersatzSeite, HoeheGegebenErgibtLaenge)
{
    // L equal to H means there is no offset yet, and the fresh CZeta has no bend, so the computed
    // one is expected in row 0.
    m_schorn->m_cwdH.m_dW = 5.0;
    m_schorn->m_cwdL.m_dW = 5.0;
    m_schorn->m_bEintritt = 0;
    m_schorn->m_Zeta = CZeta();
    auto& s = Versatz(1, {1, 1, 0, 0}, 30, 1, 0, 0);
    Ermitteln(s);
    EXPECT_TRUE(Meldungen().empty());
    // l = 1 / sin 30° = 2, h = 2 cos 30° = 1.73, L = 5 − 1.73 + 2 = 5.27
    EXPECT_NEAR(m_schorn->m_cwdVersatzL.m_dW, 2.00, 1e-9);
    // 2 cos 30° is 1.7320…, and the tolerance of 1e-9 around 1.73 shows that the height is rounded
    // to two decimals before it is stored. The section length is then worked out with the rounded
    // value.
    EXPECT_NEAR(m_schorn->m_cwdVersatzH.m_dW, 1.73, 1e-9);
    EXPECT_NEAR(m_schorn->m_cwdL.m_dW, 5.27, 1e-9);
    // The effective height stays as given and is marked as entered, since only the length grows by
    // the detour. The length is now a result, so its field is read-only.
    EXPECT_EQ(m_schorn->m_cwdH.m_dW, 5.0);
    EXPECT_EQ(m_schorn->m_cwdH.m_nStatus, WS_EINGABE);
    EXPECT_TRUE(brn::test::Control<CParsedEdit>(&s, CDlgGeomet::IDC_L)->isReadOnly());
    EXPECT_TRUE(Sichtbar(s, CDlgGeomet_V::IDC_INFO));  // L and H differ now
    // An offset bends the flue twice, out and back, so the page enters one row with count 2 and
    // the offset's angle.
    const ZetaEintrag& z = m_schorn->m_Zeta.m_aZeta[0];
    EXPECT_EQ(z.nTyp, ZT_UMLENKUNG);
    EXPECT_EQ(z.cwsAnz.m_sW, 2);
    EXPECT_EQ(z.cwdWkl.m_dW, 30.0);
}

TEST_F(VersatzSeite, DreiHakenMelden10395UndAendernNichts)
{
    m_schorn->m_cwdL.m_dW = 7.0;
    // Two values fix the triangle, so a third tick is one too many. The calculation stops with the
    // message before it writes anything: l keeps its 2 and the section's length its 7.
    auto& s = Versatz(1, {1, 1, 1, 0}, 30, 1, 2, 0);
    Ermitteln(s);
    EXPECT_EQ(Meldungen(), std::vector<int>{10395});
    EXPECT_EQ(m_schorn->m_cwdL.m_dW, 7.0);
    EXPECT_EQ(m_schorn->m_cwdVersatzL.m_dW, 2.0);
}

TEST_F(VersatzSeite, VGroesserLMeldet10397LUndHBleiben)
{
    m_schorn->m_cwdL.m_dW = 7.0;
    m_schorn->m_cwdH.m_dW = 5.0;
    // v = 3 and l = 2 would need sin α = 1.5, which no angle has. The unticked 12 and 0.5 are old
    // values; they are cleared to 0 even though the calculation then fails, so they cannot be
    // taken for its result.
    auto& s = Versatz(1, {0, 1, 1, 0}, 12, 3, 2, 0.5);
    Ermitteln(s);
    EXPECT_EQ(Meldungen(), std::vector<int>{10397});
    EXPECT_EQ(m_schorn->m_cwdL.m_dW, 7.0);
    EXPECT_EQ(m_schorn->m_cwdH.m_dW, 5.0);
    EXPECT_EQ(m_schorn->m_cwdVersatzWinkel.m_dW, 0.0);  // the unticked values are cleared
    EXPECT_EQ(m_schorn->m_cwdVersatzH.m_dW, 0.0);
    EXPECT_EQ(m_schorn->m_cwdVersatzV.m_dW, 3.0);
}

TEST_F(VersatzSeite, WinkelNullSetztDieAnzahlDesKnicksAufNull)
{
    m_schorn->m_cwdH.m_dW = 5.0;
    m_schorn->m_bEintritt = 0;
    m_schorn->m_Zeta = CZeta();
    // Row 1 is used on purpose: the program's bend is found by its mark bVomPrg and not by its
    // place in the list.
    ZetaEintrag& z = m_schorn->m_Zeta.m_aZeta[1];
    z.nTyp = ZT_UMLENKUNG;
    z.cwsAnz.m_sW = 2;
    z.cwdWkl.m_dW = 30.0;
    z.bVomPrg = 1;  // the bend of an earlier computation
    auto& s = Versatz(1, {0, 0, 1, 1}, 0, 0, 2, 2);  // l = h: α = 0
    Ermitteln(s);
    EXPECT_TRUE(Meldungen().empty());
    EXPECT_EQ(m_schorn->m_cwdVersatzWinkel.m_dW, 0.0);
    // At α = 0 the row stays in the list with its type and angle, and only the count drops to 0.
    // Leaving the offset mode altogether, as in the next test, empties the row instead.
    EXPECT_EQ(z.cwsAnz.m_sW, 0);
    EXPECT_EQ(z.cwdWkl.m_dW, 30.0);
}

// Back to "kein Versatz" after mode 1: L takes H and the bend goes, also from row 0 and from the
// ring-gap list of an air-flue section.
TEST_F(VersatzSeite, KeinVersatzSetztLAufHUndLeertDenKnick)
{
    // An air-flue section has a second list of resistances for the ring gap, so the offset's bend
    // stands in both and has to go from both.
    m_schorn->m_nArt = CRohr::ART_LAS;
    m_schorn->m_bEintritt = 0;
    m_schorn->m_cwdH.m_dW = 5.0;
    m_schorn->m_cwdL.m_dW = 5.27;
    for (CZeta* zeta : {&m_schorn->m_Zeta, &m_schorn->m_ZetaSchacht}) {
        *zeta = CZeta();
        zeta->m_aZeta[0].nTyp = ZT_UMLENKUNG;
        zeta->m_aZeta[0].cwsAnz.m_sW = 2;
        zeta->m_aZeta[0].bVomPrg = 1;  // the offset's bend
    }
    // The state left by the mode 1 example: 5 − 1.73 + 2 = 5.27 for the length. The click on "kein
    // Versatz" has to take all of this back.
    auto& s = Versatz(1, {1, 1, 0, 0}, 30, 1, 2, 1.73);
    brn::test::Control<QRadioButton>(&s, CDlgGeomet_V::IDC_MODUS_KEIN)->click();
    EXPECT_EQ(m_schorn->m_nVersatz[0], 0);
    EXPECT_EQ(m_schorn->m_cwdL.m_dW, 5.0);
    // The status falls from entered to proposed, so the height can follow later proposals again.
    // With L equal to H the length becomes editable and the hint about their difference
    // disappears.
    EXPECT_EQ(m_schorn->m_cwdH.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(m_schorn->m_Zeta.m_aZeta[0].nTyp, ZT_LEER);
    EXPECT_EQ(m_schorn->m_ZetaSchacht.m_aZeta[0].nTyp, ZT_LEER);
    EXPECT_FALSE(brn::test::Control<QPushButton>(&s, CDlgGeomet_V::IDC_ERMITTELN)->isEnabled());
    EXPECT_FALSE(brn::test::Control<CParsedEdit>(&s, CDlgGeomet::IDC_L)->isReadOnly());
    EXPECT_FALSE(Sichtbar(s, CDlgGeomet_V::IDC_INFO));
}

// ---- Construction type ----

class BauartSeite : public RohrSeite {
protected:
    // The name controls of the layers have consecutive ids, so r is the layer's index counted from
    // 0; row five of the page is r = 4.
    CMyComboBox* Name(CDlgBauart& s, int r) { return brn::test::Control<CMyComboBox>(&s, CDlgBauart::IDC_NAME + r); }
    // Sets the entry and then emits activated, because the page reacts to the user's choice and
    // not to a change of index made by code.
    static void Waehle(QComboBox* c, int n)
    {
        c->setCurrentIndex(n);
        emit c->activated(n);
    }
};

TEST_F(BauartSeite, EinwandigOhneGruppenUndSchachtherstellerMitAllenMaterialienInZeileFuenf)
{
    CVerb verb(*m_doc->VerbListe.front());
    verb.m_nArt = CRohr::ART_OHNE_SCHACHT;
    auto& s = Zeige<CDlgBauart>(verb, m_doc.get());
    // The kind decides which template the page is built from, and the one for a single wall is
    // expected to show none of the groups or shaft fields listed below.
    EXPECT_EQ(s.TemplateId(), CDlgBauart::IDD_EINWANDIG);
    for (int id : {CDlgBauart::IDC_GRUPPE_ROHR, CDlgBauart::IDC_GRUPPE_DAEMM, CDlgBauart::IDC_GRUPPE_SCHACHT,
                   CDlgBauart::IDC_HERSTELLER_SCHACHT, CDlgBauart::IDC_LBL_HERSTELLER_SCHACHT})
        EXPECT_FALSE(Sichtbar(s, id)) << id;
    // "-" and the nine materials of the catalogue, whatever their use flags.
    CMyComboBox* c = Name(s, 4);
    ASSERT_EQ(c->count(), 10);
    EXPECT_EQ(c->itemText(0).toStdString(), "-");
    EXPECT_GE(c->findText(QStringLiteral("Vollziegel")), 1);
    EXPECT_GE(c->findText(QStringLiteral("Luftspalt")), 1);
}

// The calculated designation belongs to this document's results, not to the program-wide flag.
TEST_F(BauartSeite, KennzeichnungNurMitGueltigemErgebnisDesDokuments)
{
    // The two flags are set against each other in both rounds. Valid document and invalid program
    // keep the text, the reverse clears it, so a page that looked at the wrong flag would fail
    // both times.
    for (const auto& [bDoc, bProgramm, bBleibt] : {std::tuple{1, false, true}, std::tuple{0, true, false}}) {
        m_doc->ErgebnisGueltig = bDoc;
        brn::ProgramState().m_ergebnisGueltig = bProgramm;
        // Set again in each round, since the page may empty the text in the section itself and not
        // just in its field.
        m_schorn->m_Kennzeichnung.m_cwstrText.m_cs = "T400 N1 D 3 G50";
        auto& s = Zeige<CDlgBauart>(*m_schorn, m_doc.get());
        EXPECT_EQ(m_schorn->m_Kennzeichnung.m_cwstrText.m_cs.empty(), !bBleibt);
        EXPECT_EQ(brn::test::Control<CParsedEdit>(&s, CDlgBauart::IDC_KENNZ)->text().isEmpty(), !bBleibt);
    }
}

TEST_F(BauartSeite, StrichLeertDieSchicht)
{
    // The layer is filled before the page is built, so the page starts with a real catalogue layer
    // and the test sees it being emptied.
    SCHICHT& s2 = m_schorn->m_Wdw.m_aSchicht[1];
    s2.m_cwstrName.m_cs = "Mineralwolle";
    s2.m_cwdDicke.m_dW = 0.03;
    CRohr::SetKatalogSchicht(s2, 1);
    auto& s = Zeige<CDlgBauart>(*m_schorn, m_doc.get());
    CMyComboBox* c = Name(s, 1);
    ASSERT_EQ(c->itemText(0).toStdString(), "-");
    Waehle(c, 0);
    EXPECT_TRUE(s2.m_cwstrName.m_cs.empty());
    EXPECT_EQ(s2.m_cwdDicke.m_dW, 0.0);
    EXPECT_FALSE(s.GetDlgItem(CDlgBauart::IDC_DICKE + 1)->isEnabled());
    EXPECT_FALSE(s.GetDlgItem(CDlgBauart::IDC_WERT + 1)->isEnabled());
}

TEST_F(BauartSeite, UeberschriftWaehltDenNaechstenEintrag)
{
    // A layer taken from the catalogue (the sample's own layer is typed in).
    CRohr::SetKatalogSchicht(m_schorn->m_Wdw.m_aSchicht[0], 1);
    auto& s = Zeige<CDlgBauart>(*m_schorn, m_doc.get());
    // "-": no manufacturer, the list of the layer materials.
    auto* h = brn::test::Control<CMyComboBox>(&s, CDlgBauart::IDC_HERSTELLER);
    ASSERT_EQ(h->itemText(0).toStdString(), "-");
    Waehle(h, 0);
    EXPECT_EQ(m_schorn->m_nHersteller, 0);
    CMyComboBox* c = Name(s, 0);
    const int n = c->findText(QStringLiteral("@Schichtmaterialien"));
    ASSERT_GE(n, 0);
    // An entry that starts with "@" is a heading and no material. Choosing it moves the selection
    // on by one, and the stored name has to be that of entry n + 1, never the heading's text.
    Waehle(c, n);
    EXPECT_EQ(c->currentIndex(), n + 1);
    EXPECT_EQ(m_schorn->m_Wdw.m_aSchicht[0].m_cwstrName.m_cs, c->itemText(n + 1).toStdString());
}

// The open type list shows each system with its classification, "name { KLNORM - KLASSI }";
// headings and materials keep their own texts.
TEST_F(BauartSeite, TyplisteZeigtDieKlassifizierungDerSysteme)
{
    CRohr::SetKatalogSchicht(m_schorn->m_Wdw.m_aSchicht[0], 1);
    auto& s = Zeige<CDlgBauart>(*m_schorn, m_doc.get());
    auto* h = brn::test::Control<CMyComboBox>(&s, CDlgBauart::IDC_HERSTELLER);
    const int nMuster = h->findText(QStringLiteral("Muster Abgastechnik"));
    ASSERT_GE(nMuster, 0);
    Waehle(h, nMuster);
    // KLNORM and KLASSI of the shipped catalogue.
    const std::map<std::string, std::string> klassen = {
        {"Edelstahl doppelwandig 25 mm", "EN 1856-1 - T400 P1 W V2 L50050 G50"},
        {"Keramik dreischalig mit Leichtbeton-Mantelstein", "EN 13063-1 - T400 N1 W 3 G50"},
        {"Edelstahl einwandig", "EN 1856-2 - T400 P1 W V2 L50060 O50"},
        {"Schornstein gedämmt (Anfragemodus)", "EN 1856-1 - T400 P1 W V2 L50050 G50"}};
    CMyComboBox* c = Name(s, 0);
    // Counts the systems that were found. If the list held none of them, the loop would check
    // nothing and the test would pass without having tested anything.
    int nGeprueft = 0;
    for (int i = 0; i < c->count(); ++i) {
        const std::string text = c->itemText(i).toStdString();
        if (const auto k = klassen.find(text); k != klassen.end()) {
            // AnzeigeText is what the open list paints, itemText what is stored and searched. The
            // classification is added to the first only, so a name saved in a document never
            // carries the braces.
            EXPECT_EQ(c->AnzeigeText(i).toStdString(), text + " { " + k->second + " }");
            ++nGeprueft;
        }
    }
    EXPECT_GT(nGeprueft, 0);
    EXPECT_EQ(c->itemText(c->currentIndex()).toStdString().find('{'), std::string::npos);  // the stored name stays

    Waehle(h, 0);  // "-": the headings and the layer materials
    ASSERT_GT(c->count(), 2);
    for (int i = 0; i < c->count(); ++i) EXPECT_EQ(c->AnzeigeText(i), c->itemText(i)) << i;
}

// The legends of the value column, "(1/Δ)" and "λ" in the Symbol font's letters, the words smaller.
TEST_F(BauartSeite, LegendenErklaerenDieWertspalte)
{
    auto& s = Zeige<CDlgBauart>(*m_schorn, m_doc.get());
    EXPECT_EQ(Text(s, CDlgBauart::IDC_LEGENDE_ZEICHEN_WDW), "(1/Δ):");
    EXPECT_EQ(Text(s, CDlgBauart::IDC_LEGENDE_ZEICHEN_LAMBDA), "λ:");
    EXPECT_NE(Text(s, CDlgBauart::IDC_LEGENDE_WDW).find("Wärmedurchlasswiderstand"), std::string::npos);
    EXPECT_NE(Text(s, CDlgBauart::IDC_LEGENDE_LAMBDA).find("Wärmeleitzahl"), std::string::npos);
    for (int nId : {CDlgBauart::IDC_LEGENDE_WDW, CDlgBauart::IDC_LEGENDE_LAMBDA}) {
        ASSERT_TRUE(Sichtbar(s, nId));
        // QFontInfo reports the font really in use. QFont::pixelSize would be -1 for a font set in
        // points, and the comparison would be worthless.
        EXPECT_LT(QFontInfo(s.GetDlgItem(nId)->font()).pixelSize(), QFontInfo(s.font()).pixelSize());
    }
}

// Pictures 20 and 21 of the picture table in the two picture areas.
TEST_F(BauartSeite, ZeigtDieBilderDerWand)
{
    auto& s = Zeige<CDlgBauart>(*m_schorn, m_doc.get());
    // Both pictures are offered as candidates for either area, so exchanged pictures are noticed.
    EXPECT_EQ(brn::test::AehnlichstesBild(brn::test::Bildbereich(s, s.GetDlgItem(CDlgBauart::IDC_BILD1)), {20, 21}), 20);
    EXPECT_EQ(brn::test::AehnlichstesBild(brn::test::Bildbereich(s, s.GetDlgItem(CDlgBauart::IDC_BILD2)), {20, 21}), 21);
}

TEST_F(BauartSeite, F6SchaltetLambdaUndWiderstand)
{
    SCHICHT& s2 = m_schorn->m_Wdw.m_aSchicht[1];
    // 1 means that the conductivity is given and the resistance follows from it. F6 turns the flag
    // round and binds the one edit field to the other value.
    s2.m_bWlzGegeben = 1;
    s2.m_bGesamtBauart = 0;
    auto& s = Zeige<CDlgBauart>(*m_schorn, m_doc.get());
    auto* feld = brn::test::Control<CParsedEdit>(&s, CDlgBauart::IDC_WERT + 1);
    // Sends the message behind F6 directly. The value passed along is the one the field is bound
    // to at that moment: first the conductivity, then, after the switch, the resistance.
    EXPECT_EQ(ZidSendAn(&s, brn::ui::WM_ZID_EINGABE, 0L, &s2.m_cwdLambda), 1);
    EXPECT_EQ(s2.m_bWlzGegeben, 0);
    EXPECT_EQ(Text(s, CDlgBauart::IDC_LBL_WERT + 1), "(1/D)");
    EXPECT_EQ(feld->m_pWert, &s2.m_cwdWdw);
    EXPECT_EQ(ZidSendAn(&s, brn::ui::WM_ZID_EINGABE, 0L, &s2.m_cwdWdw), 1);
    EXPECT_EQ(s2.m_bWlzGegeben, 1);
    EXPECT_EQ(feld->m_pWert, &s2.m_cwdLambda);
    EXPECT_EQ(Text(s, CDlgBauart::IDC_LBL_WERT + 1), "λ");
}

// Wall thickness: all five rows for kind 1, rows 1 to 3 for kinds 2 and 3.
TEST_F(BauartSeite, WangendickeSummiertDieZeilenNachArt)
{
    const double dicken[] = {0.001, 0.02, 0.01, 0.03, 0.115};
    // All five rows give 0.001 + 0.02 + 0.01 + 0.03 + 0.115 = 0.176; the first three give 0.031.
    // For kinds 2 and 3 the last two rows do not count towards the pipe's wall.
    for (const auto& [nArt, erwartet] : {std::pair{1, 0.176}, std::pair{2, 0.031}, std::pair{3, 0.031}}) {
        m_schorn->m_nArt = nArt;
        for (int r = 0; r < 5; ++r) m_schorn->m_Wdw.m_aSchicht[r].m_cwdDicke.m_dW = dicken[r];
        m_schorn->m_nStatus = 1;
        auto& s = Zeige<CDlgBauart>(*m_schorn, m_doc.get());
        CWDouble& d = m_schorn->m_Wdw.m_aSchicht[1].m_cwdDicke;
        // The notice of one changed thickness is enough to make the page add up the rows again;
        // the other rows were set directly in the section before the page was built.
        ZidSendAn(&s, brn::ui::WM_ZID_WERTGEAENDERT, static_cast<long>(d.m_nID), &d);
        EXPECT_NEAR(m_schorn->m_cwdWangendicke.m_dW, erwartet, 1e-12) << nArt;
    }
}

// A material chosen for the inner pipe proposes its usual wall and its roughness, each marked "*"
// and inside its field's range; the proposals follow the material until the planner types. F6 on
// the name (free entry and back to the list) turns no proposal into a typed value.
TEST_F(BauartSeite, EinMaterialSchlaegtWandUndRauhigkeitVorBisDerPlanerTippt)
{
    // The sample's inner pipe is typed in; here it is a new one, as a new section has it.
    SCHICHT& rohr = m_schorn->m_Wdw.m_aSchicht[0];
    CWDouble& rauh = m_schorn->m_cwdRauhigkeit;
    CRohr::SetKatalogSchicht(rohr, 1);
    // An empty layer with both values marked as proposals. A value marked as entered would not be
    // touched by the choice of a material, and nothing below could be seen.
    rohr.m_cwstrName.m_cs.clear();
    rohr.m_cwdDicke.m_dW = 0.0;
    rohr.m_cwdDicke.m_nStatus = WS_VORSCHLAG;
    rauh.m_nStatus = WS_VORSCHLAG;
    m_schorn->m_bAuswahlRohr = 0;
    auto& s = Zeige<CDlgBauart>(*m_schorn, m_doc.get());
    auto* dicke = brn::test::Control<CParsedEdit>(&s, CDlgBauart::IDC_DICKE);
    auto* rauhFeld = brn::test::Control<CParsedEdit>(&s, CDlgBauart::IDC_RAUH);
    ASSERT_TRUE(dicke && rauhFeld);
    Waehle(brn::test::Control<CMyComboBox>(&s, CDlgBauart::IDC_HERSTELLER), 0);  // "-": the materials
    // Chooses by the text of the entry and lets pending events run, so that section and fields are
    // up to date before they are compared. The ASSERT leaves only the lambda, not the test.
    const auto material = [&](const char* text) {
        CMyComboBox* c = Name(s, 0);
        const int n = c->findText(QString::fromUtf8(text));
        ASSERT_GE(n, 0) << text;
        Waehle(c, n);
        brn::test::Verarbeite();
    };
    // Compares section and fields together. The "*" at the end of a text has to agree with the
    // status: present for a proposal, absent for an entered value. An empty text from CheckWert
    // means that the value is accepted.
    const auto erwarte = [&](const char* name, double d, short nDicke, double r, short nRauh) {
        SCOPED_TRACE(name);
        EXPECT_EQ(rohr.m_cwstrName.m_cs, name);
        EXPECT_DOUBLE_EQ(rohr.m_cwdDicke.m_dW, d);
        EXPECT_EQ(rohr.m_cwdDicke.m_nStatus, nDicke);
        EXPECT_EQ(dicke->text().toStdString(), rohr.m_cwdDicke.GetText());
        EXPECT_EQ(dicke->text().endsWith('*'), nDicke != WS_EINGABE) << dicke->text().toStdString();
        EXPECT_DOUBLE_EQ(rauh.m_dW, r);
        EXPECT_EQ(rauh.m_nStatus, nRauh);
        EXPECT_EQ(rauhFeld->text().endsWith('*'), nRauh != WS_EINGABE) << rauhFeld->text().toStdString();
        // Nothing the page proposed is refused by the check.
        EXPECT_EQ(rohr.m_cwdDicke.CheckWert(), "");
        EXPECT_EQ(rauh.CheckWert(), "");
    };
    material("Edelstahl 1.4404");
    erwarte("Edelstahl 1.4404", 0.0006, WS_VORSCHLAG, 0.001, WS_VORSCHLAG);
    EXPECT_EQ(dicke->text().toStdString(), "0.0006*");
    material("Schamotte");
    erwarte("Schamotte", 0.01, WS_VORSCHLAG, 0.0015, WS_VORSCHLAG);

    // F6 on the list: the name is typed in now; F6 on its field: the list again.
    CMyComboBox* name = Name(s, 0);
    name->setFocus();
    brn::test::Taste(name, Qt::Key_F6);
    brn::test::Verarbeite();
    // F6 hides the list and shows its twin, an edit field in the same place. The second F6
    // therefore has to go to the twin, which needs the focus first.
    ASSERT_TRUE(name->m_pTwin && name->m_pTwin->isVisible());
    EXPECT_EQ(rauh.m_nStatus, WS_VORSCHLAG);
    EXPECT_EQ(rohr.m_cwdDicke.m_nStatus, WS_VORSCHLAG);
    name->m_pTwin->setFocus();
    brn::test::Taste(name->m_pTwin, Qt::Key_F6);
    brn::test::Verarbeite();
    ASSERT_TRUE(name->isVisible());
    erwarte("Schamotte", 0.01, WS_VORSCHLAG, 0.0015, WS_VORSCHLAG);
    // A new material after the way there and back shows that the values are still live proposals
    // and do not merely look unchanged.
    material("Edelstahl 1.4404");
    erwarte("Edelstahl 1.4404", 0.0006, WS_VORSCHLAG, 0.001, WS_VORSCHLAG);

    // Typed, a value is the planner's and stays when the material changes; the other still follows.
    brn::test::Tippe(&s, CDlgBauart::IDC_DICKE, QStringLiteral("0.003"));
    // The two values are tracked separately: typing the thickness fixes it at 0.003, while the
    // roughness still moves between 0.001 and 0.0015 with the material.
    erwarte("Edelstahl 1.4404", 0.003, WS_EINGABE, 0.001, WS_VORSCHLAG);
    material("Schamotte");
    erwarte("Schamotte", 0.003, WS_EINGABE, 0.0015, WS_VORSCHLAG);
    brn::test::Tippe(&s, CDlgBauart::IDC_RAUH, QStringLiteral("0.002"));
    material("Edelstahl 1.4404");
    erwarte("Edelstahl 1.4404", 0.003, WS_EINGABE, 0.002, WS_EINGABE);
}

TEST_F(BauartSeite, F2AufDemSchachtherstellerSchreibtHerstellerSysS_S)
{
    m_schorn->m_nArt = 1;
    m_schorn->m_nStatus = 1;
    m_schorn->m_bAufsatz = 0;
    auto& s = Zeige<CDlgBauart>(*m_schorn, m_doc.get());
    // Set after the page was opened: the page reads the number from the section when the message
    // arrives. The address passed below tells it which field F2 was pressed in.
    m_schorn->m_nHerstellerSchacht = 2001;
    ZidSendAn(&s, brn::ui::WM_ZID_VOREINSTELLUNG, 0L, &s.m_strHerstellerSchacht);
    EXPECT_EQ(brn::AppIni().GetInt("Global", "HerstellerSysS_S", 0), 2001);
}

// ---- End to end ----

// The chimney section's effective height and the thickness of its wall layer, each changed on the
// pages, taken over, calculated, saved and reopened. The engine's result for the same change comes
// from the section's own take-over of an edited copy.
TEST(RohrSeitenEndeZuEnde, HoeheUndSchichtdickeAendernRechnenSpeichernOeffnen)
{
    brn::test::TempFolder ordner;
    const std::filesystem::path datei = ordner.Path() / "Holzofen-Mauerwerk.bn1";
    double pzVorher = 0.0, pzDirekt = 0.0;
    double hNeu = 0.0, dNeu = 0.0;
    constexpr int kZeile = 0;  // the sample's wall: one layer
    {
        // The reference run without any page: the change is made on a copy and handed to the
        // section by TakeMaskenWerte. It gives the pressure value the run through the pages has to
        // reach.
        CMasterLauf direkt("Holzofen-Mauerwerk.bn1");
        direkt.Rechne();
        ASSERT_TRUE(direkt.m_doc->ErgebnisGueltig);
        pzVorher = direkt.m_doc->SKopf.aErgebnisse.front()->Pz;
        CSchorn& s = *direkt.m_doc->SchornListe.front();
        CSchorn kopie;
        kopie = s;
        hNeu = s.m_cwdH.m_dW - 0.5;
        dNeu = s.m_Wdw.m_aSchicht[kZeile].m_cwdDicke.m_dW + 0.02;
        kopie.m_cwdH.m_dW = hNeu;
        kopie.m_cwdH.m_nStatus = WS_EINGABE;
        kopie.m_Wdw.m_aSchicht[kZeile].m_cwdDicke.m_dW = dNeu;
        kopie.m_Wdw.m_aSchicht[kZeile].m_cwdDicke.m_nStatus = WS_EINGABE;
        // On the page a changed thickness updates the wall's total by itself. Here nothing does,
        // so the sum is formed by hand; otherwise the calculation would start from the old wall
        // and the two results could differ.
        double dWand = 0.0;  // a single wall: the five rows
        for (const SCHICHT& sch : kopie.m_Wdw.m_aSchicht) dWand += sch.m_cwdDicke.m_dW;
        kopie.m_cwdWangendicke.m_dW = dWand;
        CMaskenItem item;
        s.TakeMaskenWerte(kopie, kopie.m_cwsEintrittArt.m_sW, item);
        direkt.Rechne();
        ASSERT_TRUE(direkt.m_doc->ErgebnisGueltig);
        pzDirekt = direkt.m_doc->SKopf.aErgebnisse.front()->Pz;
    }
    // If the change had no effect on the result, the comparison at the end of the second run would
    // hold even with the input lost.
    ASSERT_NE(pzVorher, pzDirekt);
    {
        CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
        lauf.Zeige();
        // Points at the document's own section. It is compared after the last page has been
        // confirmed, which shows that the input has left the pages and reached the document.
        CSchorn* original = lauf.m_doc->SchornListe.front().get();
        lauf.m_master->ShowElement(original);
        CMasterLauf::Verarbeite();
        const auto& seiten = lauf.m_master->Seiten();
        ASSERT_GE(seiten.size(), 2u);
        auto* bauart = dynamic_cast<CDlgBauart*>(seiten[0]);
        auto* geomet = dynamic_cast<CDlgGeomet_V*>(seiten[1]);
        ASSERT_TRUE(bauart && geomet);
        // Typing alone is not enough: the Tab key moves the focus on, and leaving the field is
        // what hands the text over as a value.
        auto tippe = [](QWidget* w, const std::string& text) {
            auto* feld = dynamic_cast<CParsedEdit*>(w);
            ASSERT_NE(feld, nullptr);
            ASSERT_TRUE(feld->isEnabled());
            feld->setFocus();
            feld->selectAll();
            QTest::keyClicks(feld, QString::fromStdString(text));
            brn::test::Taste(feld, Qt::Key_Tab);
        };
        // Three decimals are typed, while the values are later compared without rounding. That
        // holds as long as the sample's thickness and height need no more than three.
        tippe(bauart->GetDlgItem(CDlgBauart::IDC_DICKE + kZeile), brn::Format("%.3f", dNeu));
        lauf.m_master->accept();  // on to the geometry page
        CMasterLauf::Verarbeite();
        ASSERT_TRUE(geomet->isVisible());
        tippe(geomet->GetDlgItem(CDlgGeomet::IDC_H), brn::Format("%.3f", hNeu));
        // Confirms the remaining pages. The calculation command arriving at the view shows that
        // the guided input got to its end.
        lauf.GeheAllesDurch();
        ASSERT_TRUE(lauf.m_ansicht.HatBefehl(brn::ID_BERECHNUNG));
        EXPECT_DOUBLE_EQ(original->m_cwdH.m_dW, hNeu);
        EXPECT_DOUBLE_EQ(original->m_Wdw.m_aSchicht[kZeile].m_cwdDicke.m_dW, dNeu);
        lauf.Rechne();
        ASSERT_TRUE(lauf.m_doc->ErgebnisGueltig);
        // Same engine and same input, so the result has to be equal to the direct run's and not
        // just close to it.
        EXPECT_DOUBLE_EQ(lauf.m_doc->SKopf.aErgebnisse.front()->Pz, pzDirekt);
        ASSERT_TRUE(lauf.m_doc->OnSaveDocument(datei));
    }
    CMasterLauf wieder("Holzofen-Mauerwerk.bn1");
    auto doc = std::make_unique<CBrantelDoc>();
    ASSERT_TRUE(doc->OnOpenDocument(datei));
    CSchorn& s = *doc->SchornListe.front();
    EXPECT_DOUBLE_EQ(s.m_cwdH.m_dW, hNeu);
    CSchorn kopie;
    kopie = s;
    // New pages on the reopened section show whether the fields present the saved values in the
    // form GetText gives them.
    CDlgGeomet_V seite(kopie);
    seite.show();
    CMasterLauf::Verarbeite();
    EXPECT_EQ(dynamic_cast<CParsedEdit*>(seite.GetDlgItem(CDlgGeomet::IDC_H))->text().toStdString(), s.m_cwdH.GetText());
    CDlgBauart bauart(kopie, doc.get());
    bauart.show();
    CMasterLauf::Verarbeite();
    EXPECT_EQ(dynamic_cast<CParsedEdit*>(bauart.GetDlgItem(CDlgBauart::IDC_DICKE + kZeile))->text().toStdString(),
              s.m_Wdw.m_aSchicht[kZeile].m_cwdDicke.GetText());
    EXPECT_DOUBLE_EQ(s.m_Wdw.m_aSchicht[kZeile].m_cwdDicke.m_dW, dNeu);
}

}  // namespace
