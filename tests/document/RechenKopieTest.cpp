// The crash copy of a calculation holds the system's input and the result of the run, never the
// results a run replaces.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

#include "DocumentTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "elements/fittings/CSKopf.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CGrunddaten.h"
#include "platform/Folders.h"
#include "support/BeispielUmgebung.h"

namespace {

namespace fs = std::filesystem;

class RechenKopie : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        brn::ProgramState().m_messages = &m_meldungen;
        m_umgebung = std::make_unique<brn::test::CBeispielUmgebung>();
        brn::ProgramState().m_userFolder = m_ordner / "benutzer";
    }
    void TearDown() override
    {
        m_umgebung.reset();
        DocumentTest::TearDown();
    }
    // The sample, opened from a copy in the test's folder as the program opens a file, after two
    // runs: the first may complete derived input (values the handlers keep in step), the second
    // starts from what the runs keep.
    std::unique_ptr<CBrantelDoc> ZweimalGerechnet(const char* name)
    {
        const fs::path datei = m_ordner / name;
        fs::copy_file(fs::path(BRN_EXAMPLES) / name, datei, fs::copy_options::overwrite_existing);
        auto doc = std::make_unique<CBrantelDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(datei));
        doc->SetPathName(datei.string());
        doc->OnBerechnung();
        doc->OnBerechnung();
        return doc;
    }

    brn::CHeadlessMessages m_meldungen;
    std::unique_ptr<brn::test::CBeispielUmgebung> m_umgebung;
};

// What is written into a folder while it is watched: each file closed after writing, and each name
// a file was renamed to, in order. The kernel merges an event into the one before it when both are
// alike; a write's close comes between two renames onto the same name, so each counts.
class OrdnerWache {
public:
    explicit OrdnerWache(const fs::path& ordner)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0) m_wd = ::inotify_add_watch(m_fd, ordner.c_str(), IN_CLOSE_WRITE | IN_MOVED_TO | IN_DELETE);
    }
    ~OrdnerWache()
    {
        if (m_fd >= 0) ::close(m_fd);
    }
    OrdnerWache(const OrdnerWache&) = delete;
    OrdnerWache& operator=(const OrdnerWache&) = delete;
    bool Bereit() const { return m_fd >= 0 && m_wd >= 0; }

    struct Ereignisse {
        int nGeschrieben = 0;              // files closed after writing
        std::vector<std::string> umbenannt;  // the names files were renamed to
        std::vector<std::string> geloescht;
    };
    // What happened since the last call; the kernel queues it as the calls return.
    Ereignisse Seither()
    {
        Ereignisse e;
        alignas(inotify_event) char puffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, puffer, sizeof puffer);
            if (n <= 0) break;
            for (ssize_t i = 0; i < n;) {
                const auto* ev = reinterpret_cast<const inotify_event*>(puffer + i);
                const std::string name = ev->len > 0 ? std::string(ev->name) : std::string();
                if (ev->mask & IN_CLOSE_WRITE) ++e.nGeschrieben;
                if (ev->mask & IN_MOVED_TO) e.umbenannt.push_back(name);
                if (ev->mask & IN_DELETE) e.geloescht.push_back(name);
                i += static_cast<ssize_t>(sizeof(inotify_event) + ev->len);
            }
        }
        return e;
    }

private:
    int m_fd = -1;
    int m_wd = -1;
};

// A copy's two parts: the project's bytes, and the record of its file after them, which ends with
// the mark "BrnTempCalc 2 ", ten digits of the record's length and a line end.
struct KopieTeile {
    std::string projekt, satz;
};
std::optional<KopieTeile> Teile(const std::string& kopie)
{
    constexpr std::size_t kEnde = 14 + 10 + 1;
    if (kopie.size() < kEnde || kopie.compare(kopie.size() - kEnde, 14, "BrnTempCalc 2 ") != 0) return std::nullopt;
    const std::size_t nSatz = std::stoul(kopie.substr(kopie.size() - kEnde + 14, 10));
    if (nSatz > kopie.size() - kEnde) return std::nullopt;
    const std::size_t nProjekt = kopie.size() - kEnde - nSatz;
    return KopieTeile{kopie.substr(0, nProjekt), kopie.substr(nProjekt, nSatz)};
}

// After a run that found a result the copy is the project as that run left it, its result
// included, so that a restored copy is the planner's work as it was. A run the input check stops
// leaves the copy written before it: the input, without the earlier run's records and results,
// which no longer belong to it.
TEST_F(RechenKopie, HoldsTheRunsResultButNotTheResultsARunReplaces)
{
    for (const char* name : {"Holzofen-Mauerwerk.bn1", "Mehrfach-2-Geschosse.bn3"}) {
        SCOPED_TRACE(name);
        auto doc = ZweimalGerechnet(name);
        ASSERT_EQ(doc->ErgebnisGueltig, 1);
        {
            CBrantelDoc kopie;
            ASSERT_TRUE(kopie.LoadTempCalc());
            EXPECT_EQ(kopie.ErgebnisGueltig, 1);
            EXPECT_TRUE(CBrantelDoc::KennwerteGleich(kopie.ErgebnisKennwerte(), doc->ErgebnisKennwerte()))
                << kopie.ErgebnisKennwerte();
        }

        // The run itself kept its records and results.
        ASSERT_FALSE(doc->SchornListe.empty());
        EXPECT_GE(doc->SchornListe.front()->m_nFall, 0);
        EXPECT_EQ(doc->SKopf.pErgebnisMF != nullptr, doc->Mehrfachbelegung != 0);

        // An input the check refuses: a page left the heat generator faulty.
        ASSERT_FALSE(doc->WaermeListe.empty());
        doc->WaermeListe.front()->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
        doc->OnBerechnung();
        CBrantelDoc kopie;
        ASSERT_TRUE(kopie.LoadTempCalc());
        ASSERT_EQ(kopie.SchornListe.size(), doc->SchornListe.size());
        for (const auto& s : kopie.SchornListe) EXPECT_EQ(s->m_nFall, -1);
        for (const auto& v : kopie.VerbListe) EXPECT_EQ(v->m_nFall, -1);
        EXPECT_TRUE(kopie.SKopf.aErgebnisse.empty());
        EXPECT_EQ(kopie.SKopf.pErgebnisMF, nullptr);
    }
}

// A run of the same input finds its crash copy as it wrote it and leaves it; a copy someone removed
// or changed in between is written again, whole.
TEST_F(RechenKopie, IsWrittenAgainWhenTheFileNoLongerHoldsIt)
{
    auto doc = ZweimalGerechnet("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(doc->ErgebnisGueltig, 1);
    const fs::path pfad = CBrantelDoc::TempCalcPfad();
    const std::optional<std::string> soll = brn::ReadWholeFile(pfad);
    ASSERT_TRUE(soll.has_value());

    doc->OnBerechnung();
    EXPECT_EQ(brn::ReadWholeFile(pfad), soll);

    fs::remove(pfad);
    doc->OnBerechnung();
    EXPECT_EQ(brn::ReadWholeFile(pfad), soll);

    // Another writer's file of the same size in its place.
    ASSERT_TRUE(brn::WriteFileReplace(pfad, std::string(soll->size(), 'x')));
    doc->OnBerechnung();
    EXPECT_EQ(brn::ReadWholeFile(pfad), soll);

    // The project's data lie outside the input the run compares: a change of them alone is written.
    doc->Projekt.Bearbeiter.m_cs = "Albers";
    doc->OnBerechnung();
    const std::optional<std::string> mitBearbeiter = brn::ReadWholeFile(pfad);
    ASSERT_TRUE(mitBearbeiter.has_value());
    EXPECT_NE(mitBearbeiter->find("Albers"), std::string::npos);
}

// A run of the input the copy already holds, ending with the same result, writes no file: the copy
// is still the very file the run before wrote (a write renames a new file over it), and no record
// stands beside it. The copy that stands while such a run works is that input with its result.
TEST_F(RechenKopie, ARunOfTheInputItHoldsWritesNoFile)
{
    for (const char* name : {"Holzofen-Mauerwerk.bn1", "Mehrfach-2-Geschosse.bn3"}) {
        SCOPED_TRACE(name);
        auto doc = ZweimalGerechnet(name);
        ASSERT_EQ(doc->ErgebnisGueltig, 1);
        const fs::path kopie = CBrantelDoc::TempCalcPfad();
        const fs::path kopieVorher = m_ordner / "kopie.vorher";
        fs::create_hard_link(kopie, kopieVorher);
        const std::string kennwerte = doc->ErgebnisKennwerte();

        for (int i = 0; i < 3; ++i) doc->OnBerechnung();
        ASSERT_EQ(doc->ErgebnisGueltig, 1);
        EXPECT_TRUE(fs::equivalent(kopie, kopieVorher));
        EXPECT_FALSE(fs::exists(kopie.parent_path() / "BrnTempCalc.datei"));
        CBrantelDoc wieder;
        ASSERT_TRUE(wieder.LoadTempCalc());
        EXPECT_EQ(wieder.ErgebnisGueltig, 1);
        EXPECT_TRUE(CBrantelDoc::KennwerteGleich(wieder.ErgebnisKennwerte(), kennwerte)) << wieder.ErgebnisKennwerte();
        EXPECT_EQ(fs::path(wieder.GetPathName()).filename(), name);  // the project it was
        fs::remove(kopieVorher);
    }
}

// The same input under other settings may end otherwise: the run writes the copy again with the
// result it found. The air-flue sample gives P_Z -1.4128 Pa with the ring gap's detailed method and
// -1.6143 Pa with the simple one (Luft-Abgas-konzentrisch.rechnung.md); a run under the settings the
// copy was written under leaves it.
TEST_F(RechenKopie, TheSameInputUnderOtherSettingsIsWrittenWithItsNewResult)
{
    const auto methode = [](bool bDetail) {
        brn::AppIni().WriteInt("Global", "RSVariante", bDetail ? 1 : 0);
        brn::ProgramState().m_nRSVariante = bDetail ? 1 : 0;
    };
    struct Zurueck {
        std::function<void(bool)> f;
        ~Zurueck() { f(true); }
    } const zurueck{methode};
    methode(true);
    auto doc = ZweimalGerechnet("Luft-Abgas-konzentrisch.bn1");
    ASSERT_EQ(doc->ErgebnisGueltig, 1);
    const auto pz = [](const CBrantelDoc& d) { return d.SKopf.aErgebnisse.at(0)->Pz; };
    const auto kopiePz = [&pz]() {
        CBrantelDoc kopie;
        EXPECT_TRUE(kopie.LoadTempCalc());
        return kopie.SKopf.aErgebnisse.empty() ? 0.0 : pz(kopie);
    };
    EXPECT_NEAR(kopiePz(), -1.4128, 0.01);

    methode(false);
    doc->OnBerechnung();
    ASSERT_EQ(doc->ErgebnisGueltig, 1);
    EXPECT_NEAR(pz(*doc), -1.6143, 0.01);
    EXPECT_NEAR(kopiePz(), -1.6143, 0.01);

    const fs::path kopie = CBrantelDoc::TempCalcPfad();
    OrdnerWache wache(kopie.parent_path());
    ASSERT_TRUE(wache.Bereit()) << std::strerror(errno);
    doc->OnBerechnung();
    EXPECT_EQ(wache.Seither().nGeschrieben, 0);

    methode(true);
    doc->OnBerechnung();
    EXPECT_NEAR(kopiePz(), -1.4128, 0.01);
}

// A run after an edit writes the copy at most twice, one file each time, nothing else: before the
// check, so that a crash in the run finds the edited input, and after a run that found a result,
// so that the copy comes back with it. Restored, the copy is the edited project with that result
// and its file; the next run of the same input writes nothing.
TEST_F(RechenKopie, ARunAfterAnEditWritesTheCopyAtMostTwiceAndItComesBackWithItsResult)
{
    for (const char* name : {"Holzofen-Mauerwerk.bn1", "Mehrfach-2-Geschosse.bn3"}) {
        SCOPED_TRACE(name);
        auto doc = ZweimalGerechnet(name);
        ASSERT_EQ(doc->ErgebnisGueltig, 1);
        const fs::path kopie = CBrantelDoc::TempCalcPfad();
        const fs::path datei = m_ordner / name;
        OrdnerWache wache(kopie.parent_path());
        ASSERT_TRUE(wache.Bereit()) << std::strerror(errno);

        // Typed, as on the page; the sample stands at another height.
        CWDouble& hoehe = doc->Aufbau.Grunddaten.m_cwdGeoHoehe;
        ASSERT_NE(hoehe.m_dW, 480.0);
        hoehe.m_dW = 480.0;
        hoehe.m_nStatus = WS_EINGABE;
        doc->SetModifiedFlag(true);
        doc->OnBerechnung();
        ASSERT_EQ(doc->ErgebnisGueltig, 1);
        const OrdnerWache::Ereignisse nachAenderung = wache.Seither();
        EXPECT_GE(nachAenderung.umbenannt.size(), 1u);
        EXPECT_LE(nachAenderung.umbenannt.size(), 2u);
        for (const std::string& n : nachAenderung.umbenannt) EXPECT_EQ(n, kopie.filename().string());
        // Each write is the temporary file renamed over the copy.
        EXPECT_EQ(nachAenderung.nGeschrieben, static_cast<int>(nachAenderung.umbenannt.size()));
        EXPECT_TRUE(nachAenderung.geloescht.empty());
        std::vector<std::string> imOrdner;
        for (const auto& e : fs::directory_iterator(kopie.parent_path())) imOrdner.push_back(e.path().filename().string());
        EXPECT_EQ(imOrdner, std::vector<std::string>{kopie.filename().string()});

        CBrantelDoc wieder;
        ASSERT_TRUE(wieder.LoadTempCalc());
        EXPECT_EQ(wieder.ErgebnisGueltig, 1);
        EXPECT_TRUE(CBrantelDoc::KennwerteGleich(wieder.ErgebnisKennwerte(), doc->ErgebnisKennwerte()))
            << wieder.ErgebnisKennwerte();
        EXPECT_DOUBLE_EQ(wieder.Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 480.0);
        EXPECT_EQ(wieder.GetPathName(), datei.string());
        EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), std::optional<fs::path>(datei));

        doc->OnBerechnung();
        ASSERT_EQ(doc->ErgebnisGueltig, 1);
        const OrdnerWache::Ereignisse gleich = wache.Seither();
        EXPECT_EQ(gleich.nGeschrieben, 0);
        EXPECT_TRUE(gleich.umbenannt.empty());
        EXPECT_TRUE(gleich.geloescht.empty());
    }
}

// The copy names the project's file of the document whose run wrote it last: a new project's none,
// a file saved under another name since (the run of the same input writes the copy again, with the
// new name). Loaded, the copy is that project again.
TEST_F(RechenKopie, NamesTheFileOfTheProjectWhoseRunWroteIt)
{
    using Datei = std::optional<fs::path>;
    const fs::path erste = m_ordner / "Holzofen.bn1";
    const fs::path zweite = m_ordner / "Holzofen 2.bn1";
    fs::copy_file(fs::path(BRN_EXAMPLES) / "Holzofen-Mauerwerk.bn1", erste);
    CBrantelDoc holzofen;
    ASSERT_TRUE(holzofen.OnOpenDocument(erste));
    holzofen.SetPathName(erste.string());
    CBrantelDoc neu;
    ASSERT_TRUE(neu.OnNewDocument());

    holzofen.OnBerechnung();
    const fs::path kopie = CBrantelDoc::TempCalcPfad();
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), Datei(erste));
    neu.OnBerechnung();
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), Datei(fs::path()));
    holzofen.OnBerechnung();
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), Datei(erste));
    ASSERT_TRUE(holzofen.OnSaveDocument(zweite));
    holzofen.OnBerechnung();
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), Datei(zweite));
    CBrantelDoc wieder;
    ASSERT_TRUE(wieder.LoadTempCalc());
    EXPECT_EQ(wieder.GetPathName(), zweite.string());
    EXPECT_FALSE(wieder.IsPfadVorschlag());

    // The copy is one file: the project's bytes, then the record of its file.
    const std::optional<std::string> inhalt = brn::ReadWholeFile(kopie);
    ASSERT_TRUE(inhalt.has_value());
    const std::optional<KopieTeile> teile = Teile(*inhalt);
    ASSERT_TRUE(teile.has_value());
    ASSERT_GE(teile->satz.size(), 7u);
    EXPECT_EQ(teile->satz.substr(teile->satz.rfind("\ndatei ") + 1), "datei " + zweite.string() + "\n");

    // A copy written before the record travelled with it: the project's bytes alone, the record in
    // a file beside them, bound to them by their length and hash. It still comes back as its
    // project; a record bound to other bytes (a run that ended between writing the two) says nothing.
    const auto satzFuer = [&](std::string_view bytes) {
        return "BrnTempCalc 1\nkopie " + std::to_string(bytes.size()) + " " +
               std::to_string(std::hash<std::string_view>{}(bytes)) + "\n" + teile->satz;
    };
    const fs::path satz = kopie.parent_path() / "BrnTempCalc.datei";
    ASSERT_TRUE(brn::WriteFileReplace(kopie, teile->projekt));
    ASSERT_TRUE(brn::WriteFileReplace(satz, satzFuer(teile->projekt)));
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), Datei(zweite));
    {
        CBrantelDoc alt;
        ASSERT_TRUE(alt.LoadTempCalc());
        EXPECT_EQ(alt.GetPathName(), zweite.string());
        EXPECT_EQ(alt.ErgebnisGueltig, 1);
    }
    ASSERT_TRUE(brn::WriteFileReplace(satz, satzFuer(teile->projekt + "x")));
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), std::nullopt);
    {
        CBrantelDoc ohneDatei;
        ASSERT_TRUE(ohneDatei.LoadTempCalc());
        EXPECT_TRUE(ohneDatei.GetPathName().empty());
        EXPECT_EQ(ohneDatei.ErgebnisGueltig, 1);
    }

    // The next copy carries its record again, and the old one beside it goes.
    neu.OnBerechnung();
    EXPECT_FALSE(fs::exists(satz));
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), Datei(fs::path()));
}

}  // namespace

namespace {

// The planner's steps on the wood-stove sample: the site height typed on the base-data page, then
// "Ergebnis".
class RechenKopieNachSchritt : public RechenKopie {
protected:
    void SetUp() override
    {
        RechenKopie::SetUp();
        const fs::path datei = m_ordner / "Holzofen-Mauerwerk.bn1";
        fs::copy_file(fs::path(BRN_EXAMPLES) / "Holzofen-Mauerwerk.bn1", datei);
        m_doc = std::make_unique<CBrantelDoc>();
        ASSERT_TRUE(m_doc->OnOpenDocument(datei));
        m_doc->SetPathName(datei.string());
    }
    void TearDown() override
    {
        m_doc.reset();
        RechenKopie::TearDown();
    }
    void Hoehe(double dHoehe)
    {
        CWDouble& h = m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe;
        h.m_dW = dHoehe;
        h.m_nStatus = WS_EINGABE;
        m_doc->SetModifiedFlag(true);
    }
    void Rechne()
    {
        m_doc->OnBerechnung();
        ASSERT_EQ(m_doc->ErgebnisGueltig, 1)
            << (m_meldungen.m_entries.empty() ? std::string() : m_meldungen.m_entries.back().text);
    }
    // The crash copy, restored as the next start restores it, is the state on screen.
    void ErwarteKopieWieAngezeigt()
    {
        CBrantelDoc kopie;
        ASSERT_TRUE(kopie.LoadTempCalc());
        EXPECT_EQ(kopie.Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW);
        EXPECT_EQ(kopie.ErgebnisGueltig, m_doc->ErgebnisGueltig);
        // Records behind a result that is not valid show nowhere.
        if (m_doc->ErgebnisGueltig != 0)
            EXPECT_TRUE(CBrantelDoc::KennwerteGleich(kopie.ErgebnisKennwerte(), m_doc->ErgebnisKennwerte()))
                << kopie.ErgebnisKennwerte() << "\n--\n" << m_doc->ErgebnisKennwerte();
        EXPECT_EQ(kopie.EingabeAbbild(), m_doc->EingabeAbbild());
    }

    std::unique_ptr<CBrantelDoc> m_doc;
};

}  // namespace

// 800 m calculated, the sample's 325 m typed and calculated, undone: a crash now restores 800 m
// with its result, as on screen; redone, 325 m with its own.
TEST_F(RechenKopieNachSchritt, HoldsTheStateAnUndoOrRedoBroughtBack)
{
    Hoehe(800.0);
    Rechne();
    const std::string bei800 = m_doc->ErgebnisKennwerte();
    Hoehe(325.0);
    Rechne();
    const std::string bei325 = m_doc->ErgebnisKennwerte();
    // Another site height, another draught: the copies differ where it matters.
    ASSERT_FALSE(CBrantelDoc::KennwerteGleich(bei800, bei325));

    m_doc->OnEditUndo();
    ASSERT_EQ(m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 800.0);
    ASSERT_TRUE(CBrantelDoc::KennwerteGleich(m_doc->ErgebnisKennwerte(), bei800));
    ErwarteKopieWieAngezeigt();

    m_doc->OnEditRedo();
    ASSERT_EQ(m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 325.0);
    ErwarteKopieWieAngezeigt();

    // A calculation of the state undone to writes nothing more: the copy holds it already.
    m_doc->OnEditUndo();
    const fs::path kopie = CBrantelDoc::TempCalcPfad();
    OrdnerWache wache(kopie.parent_path());
    ASSERT_TRUE(wache.Bereit()) << std::strerror(errno);
    Rechne();
    EXPECT_EQ(wache.Seither().nGeschrieben, 0);
    ErwarteKopieWieAngezeigt();
}

// A change not calculated yet, undone to the calculated state the copy holds: nothing is written.
// Redone, the change comes back without a result, and so does a restored copy.
TEST_F(RechenKopieNachSchritt, AStepToTheStateItHoldsWritesNothing)
{
    Hoehe(800.0);
    Rechne();
    Hoehe(600.0);
    const fs::path kopie = CBrantelDoc::TempCalcPfad();
    OrdnerWache wache(kopie.parent_path());
    ASSERT_TRUE(wache.Bereit()) << std::strerror(errno);
    m_doc->OnEditUndo();
    ASSERT_EQ(m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 800.0);
    ASSERT_EQ(m_doc->ErgebnisGueltig, 1);
    EXPECT_EQ(wache.Seither().nGeschrieben, 0);
    ErwarteKopieWieAngezeigt();

    m_doc->OnEditRedo();
    ASSERT_EQ(m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 600.0);
    ASSERT_EQ(m_doc->ErgebnisGueltig, 0);
    ErwarteKopieWieAngezeigt();
}

// Another project calculated since owns the copy: a step in this one leaves it that project's.
TEST_F(RechenKopieNachSchritt, ACopyAnotherProjectsRunWroteStaysItsOwn)
{
    Hoehe(800.0);
    Rechne();
    Hoehe(325.0);
    Rechne();
    CBrantelDoc neu;
    ASSERT_TRUE(neu.OnNewDocument());
    neu.OnBerechnung();
    const fs::path kopie = CBrantelDoc::TempCalcPfad();
    ASSERT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), std::optional<fs::path>(fs::path()));

    m_doc->OnEditUndo();
    ASSERT_EQ(m_doc->Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW, 800.0);
    EXPECT_EQ(CBrantelDoc::TempCalcProjektDatei(kopie), std::optional<fs::path>(fs::path()));
}
