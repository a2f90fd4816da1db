#include "document/CProjekt.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "DocumentTestUmgebung.h"
#include "document/CBrantelDoc.h"
#include "kernel/CMaskenItem.h"
#include "platform/Archive.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A text value as the files hold it: one length byte, the Windows-1252 characters, then the
// value's status (int16), display unit (uint16) and enabled flag (int32).
void Text(Bytes& b, const std::string& cp1252, std::int16_t status = 0)
{
    b.push_back(static_cast<std::uint8_t>(cp1252.size()));
    b.insert(b.end(), cp1252.begin(), cp1252.end());
    b.push_back(static_cast<std::uint8_t>(status & 0xFF));
    b.push_back(static_cast<std::uint8_t>((status >> 8) & 0xFF));
    b.insert(b.end(), {0x00, 0x00});              // display unit 0
    b.insert(b.end(), {0x01, 0x00, 0x00, 0x00});  // enabled
}

// The project part of a version-19 file: fourteen text values, then customer number, match code
// and representative number; post codes still stand in the place texts.
Bytes AltesProjekt19(const std::string& eOrt, const std::string& sOrt)
{
    Bytes b;
    Text(b, "19-07");       // Nummer
    Text(b, "Maier");       // Bearbeiter
    Text(b, "03.05.1999");  // Datum
    Text(b, "Firma Ofenbau");
    Text(b, "");
    Text(b, "Hauptstr. 1");
    Text(b, eOrt);          // EOrt
    Text(b, "0761 1234");
    Text(b, "");
    Text(b, "Neubau");
    Text(b, "");
    Text(b, "Am Hang 3");
    Text(b, sOrt);          // SOrt
    Text(b, "Herr");        // Anrede
    Text(b, "K-100");       // KdNr
    Text(b, "OFENBAU");     // MatchCode
    Text(b, "V7");          // VertNr
    return b;
}

void Laden(CProjekt& p, const Bytes& bytes, int nVersion)
{
    brn::CArchive ar(bytes, "alt.bn1", nVersion);
    p.Serialize(ar);
    EXPECT_TRUE(ar.AtEnd()) << "version " << nVersion;
}

Bytes Speichern(CProjekt& p, int nVersion)
{
    brn::CArchive ar("test.bn1", nVersion);
    p.Serialize(ar);
    return ar.Bytes();
}

using TextFeld = CWString CProjekt::*;
const TextFeld kAlleTexte[] = {
    &CProjekt::Nummer, &CProjekt::Bearbeiter, &CProjekt::Datum,    &CProjekt::EName1,    &CProjekt::EName2,
    &CProjekt::EStrasse, &CProjekt::EOrt,     &CProjekt::ETel,     &CProjekt::EFax,      &CProjekt::EEmail,
    &CProjekt::EHandy, &CProjekt::EInternet,  &CProjekt::EAnsprech, &CProjekt::KdNr,     &CProjekt::MatchCode,
    &CProjekt::VertNr, &CProjekt::SName1,     &CProjekt::SName2,   &CProjekt::SStrasse,  &CProjekt::SOrt,
    &CProjekt::Anrede, &CProjekt::EPlz,       &CProjekt::SPlz,     &CProjekt::Rabatt,
};

void Fuellen(CProjekt& p)
{
    int i = 0;
    for (TextFeld f : kAlleTexte) (p.*f).m_cs = "Wert " + std::to_string(++i) + " ä";
    p.m_nStatus = 2;
    p.ZustBSM = "Bezirk Süd";
    p.Reserve1 = "r1";
    p.Reserve2 = "r2";
    p.Reserve3 = "r3";
    p.ReserveZahl = 17;
    p.GeoHoeheEmpfaenger = 278.5;
    p.GeoHoeheStandort = 1012.0;
}

}  // namespace

using Projekt = DocumentTest;

TEST_F(Projekt, NewProjectIsEmpty)
{
    const CProjekt p;
    EXPECT_EQ(p.m_nStatus, 0);
    for (TextFeld f : kAlleTexte) EXPECT_EQ((p.*f).m_cs, "");
    EXPECT_EQ(p.ReserveZahl, 0);
    EXPECT_DOUBLE_EQ(p.GeoHoeheEmpfaenger, -99.0);
    EXPECT_DOUBLE_EQ(p.GeoHoeheStandort, -99.0);
    EXPECT_EQ(p.Nummer.m_nID, 1203);
    EXPECT_EQ(p.EEmail.m_nID, 1558);
    EXPECT_EQ(p.EInternet.m_nID, 0);
    EXPECT_EQ(p.GetIniSection(), "PROJEKT");
}

TEST_F(Projekt, OldFileSplitsPostCodeFromPlace)
{
    struct Fall { const char* ortCp1252; const char* plz; const char* ort; };
    const Fall faelle[] = {
        {"12345 Musterstadt", "12345", "Musterstadt"},
        {"79100 Bad Muster am See", "79100", "Bad Muster am See"},  // further blanks stay in the place
        {"Musterstadt", "", "Musterstadt"},                        // no blank: no post code
        {"79379 M\xFCllheim", "79379", "Müllheim"},                // Windows-1252 in the file
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        CProjekt p;
        p.EPlz.m_cs = "alt";
        p.GeoHoeheEmpfaenger = 300.0;
        p.GeoHoeheStandort = 400.0;
        p.EEmail.m_cs = "a@b.de";  // not in a version-19 file: kept
        Laden(p, AltesProjekt19(f.ortCp1252, f.ortCp1252), 19);
        EXPECT_EQ(p.EPlz.m_cs, f.plz) << f.ortCp1252;
        EXPECT_EQ(p.EOrt.m_cs, f.ort) << f.ortCp1252;
        EXPECT_EQ(p.SPlz.m_cs, f.plz) << f.ortCp1252;
        EXPECT_EQ(p.SOrt.m_cs, f.ort) << f.ortCp1252;
        EXPECT_DOUBLE_EQ(p.GeoHoeheEmpfaenger, -99.0);
        EXPECT_DOUBLE_EQ(p.GeoHoeheStandort, -99.0);
        EXPECT_EQ(p.EEmail.m_cs, "a@b.de");
        EXPECT_EQ(p.m_nStatus, 1);  // files before version 51 hold complete projects
        EXPECT_EQ(p.Nummer.m_cs, "19-07");
        EXPECT_EQ(p.Anrede.m_cs, "Herr");
        EXPECT_EQ(p.VertNr.m_cs, "V7");
    }
}

TEST_F(Projekt, FilePartGrowsWithTheVersion)
{
    // An empty text value takes 9 bytes (length 1, status 2, unit 2, enabled 4).
    struct Fall { int v; std::size_t bytes; };
    const Fall faelle[] = {
        {5, 126},    // 14 texts
        {6, 153},    // + KdNr, MatchCode, VertNr
        {19, 153},
        {20, 179},   // + EPlz, SPlz, recipient height 8
        {21, 206},   // + Rabatt, EEmail, EInternet
        {37, 206},
        {38, 215},   // + EHandy
        {40, 215},
        {41, 224},   // + EAnsprech
        {50, 224},
        {51, 228},   // + status int
        {95, 228},
        {96, 229},   // + ZustBSM, an empty string is one byte
        {102, 229},
        {103, 232},  // + three reserve texts
        {110, 232},
        {111, 236},  // + ReserveZahl
        {119, 236},
    };
    for (const Fall& f : faelle) {
        CProjekt p;
        const Bytes b = Speichern(p, f.v);
        EXPECT_EQ(b.size(), f.bytes) << "version " << f.v;
        CProjekt q;
        Laden(q, b, f.v);
    }
}

TEST_F(Projekt, RoundTripKeepsEverythingButTheSiteHeight)
{
    CProjekt p;
    Fuellen(p);
    const Bytes b = Speichern(p, 119);
    CProjekt q;
    Laden(q, b, 119);
    EXPECT_TRUE(q == p);
    for (TextFeld f : kAlleTexte) EXPECT_EQ((q.*f).m_cs, (p.*f).m_cs);
    EXPECT_EQ(q.m_nStatus, 2);
    EXPECT_EQ(q.ZustBSM, "Bezirk Süd");
    EXPECT_EQ(q.ReserveZahl, 17);
    EXPECT_DOUBLE_EQ(q.GeoHoeheEmpfaenger, 278.5);
    EXPECT_DOUBLE_EQ(q.GeoHoeheStandort, -99.0);  // never stored
    EXPECT_EQ(Speichern(q, 119), b);
}

TEST_F(Projekt, OlderFilesLeaveLaterMembersAlone)
{
    CProjekt voll;
    Fuellen(voll);
    struct Fall { int v; int status; int reserveZahl; const char* reserve1; const char* zustBSM; };
    const Fall faelle[] = {
        {50, 1, 0, "", ""},          // before the status: complete
        {51, 2, 0, "", ""},
        {96, 2, 0, "", "Bezirk Süd"},
        {110, 2, 0, "r1", "Bezirk Süd"},  // ReserveZahl as constructed
        {111, 2, 17, "r1", "Bezirk Süd"},
    };
    for (const Fall& f : faelle) {
        CProjekt q;
        Laden(q, Speichern(voll, f.v), f.v);
        EXPECT_EQ(q.m_nStatus, f.status) << f.v;
        EXPECT_EQ(q.ReserveZahl, f.reserveZahl) << f.v;
        EXPECT_EQ(q.Reserve1, f.reserve1) << f.v;
        EXPECT_EQ(q.ZustBSM, f.zustBSM) << f.v;
    }
}

TEST_F(Projekt, TruncatedFilePartThrows)
{
    CProjekt p;
    Fuellen(p);
    Bytes b = Speichern(p, 119);
    b.pop_back();
    CProjekt q;
    brn::CArchive ar(b, "kurz.bn1", 119);
    EXPECT_THROW(q.Serialize(ar), brn::CArchiveException);
}

TEST_F(Projekt, CopyAndComparison)
{
    CProjekt p;
    Fuellen(p);
    CProjekt q;
    q.Copy(p);
    EXPECT_TRUE(q == p);
    EXPECT_EQ(q.m_nStatus, 2);
    EXPECT_EQ(q.ZustBSM, p.ZustBSM);
    EXPECT_EQ(q.ReserveZahl, 17);
    EXPECT_DOUBLE_EQ(q.GeoHoeheStandort, 1012.0);

    // Status, ZustBSM, ReserveZahl and the heights are not compared.
    CProjekt r(p);
    r.m_nStatus = 0;
    r.ZustBSM = "anders";
    r.ReserveZahl = 1;
    r.GeoHoeheEmpfaenger = r.GeoHoeheStandort = 5.0;
    EXPECT_TRUE(r == p);

    // Every text value and every reserve text is.
    for (TextFeld f : kAlleTexte) {
        CProjekt s(p);
        (s.*f).m_cs += "x";
        EXPECT_TRUE(s != p) << (p.*f).m_cs;
    }
    for (std::string CProjekt::*f : {&CProjekt::Reserve1, &CProjekt::Reserve2, &CProjekt::Reserve3}) {
        CProjekt s(p);
        s.*f += "x";
        EXPECT_TRUE(s != p);
    }
}

TEST_F(Projekt, PageOpeningFillsDateAndNumber)
{
    struct Fall {
        const char* nr;           // "Projekt"/"Nr"; nullptr: absent
        const char* lfdNr;        // "Projekt"/"LfdNr" before; nullptr: absent
        const char* datum;        // the project's date before
        const char* nummer;       // the project's number before
        const char* nummerDanach;
        const char* lfdNrDanach;  // nullptr: absent
    };
    const Fall faelle[] = {
        {"1", "41", "", "", "42", "42"},                         // 41 + 1
        {"1", nullptr, "", "", "1", "1"},                        // absent counts as 0
        {"0", "41", "", "", "", "41"},                           // no automatic numbering
        {nullptr, "41", "", "", "", "41"},
        {"1", "41", "02.01.2020", "alt", "alt", "41"},           // a project with a date keeps its number
        {"1", "2147483647", "", "", "2147483648", "2147483648"},  // the largest int read still counts on
    };
    for (const Fall& f : faelle) {
        brn::AppIni().DeleteSection("Projekt");
        if (f.nr) Ini("Projekt", "Nr", f.nr);
        if (f.lfdNr) Ini("Projekt", "LfdNr", f.lfdNr);
        CProjekt p;
        p.Datum.m_cs = f.datum;
        p.Nummer.m_cs = f.nummer;
        p.InitSeite(CProjekt::Tag{5, 3, 2026});
        const std::string fall = std::string(f.nr ? f.nr : "-") + "/" + (f.lfdNr ? f.lfdNr : "-") + "/" + f.datum;
        EXPECT_EQ(p.Nummer.m_cs, f.nummerDanach) << fall;
        EXPECT_EQ(p.Datum.m_cs, f.datum[0] ? f.datum : "05.03.2026") << fall;
        EXPECT_EQ(brn::AppIni().GetString("Projekt", "LfdNr", "absent"), f.lfdNrDanach ? f.lfdNrDanach : "absent")
            << fall;
    }
}

TEST_F(Projekt, SecondOpeningAssignsNoNewNumber)
{
    Ini("Projekt", "Nr", "1");
    Ini("Projekt", "LfdNr", "41");
    CProjekt p;
    p.InitSeite(CProjekt::Tag{31, 12, 2025});
    EXPECT_EQ(p.Nummer.m_cs, "42");
    EXPECT_EQ(p.Datum.m_cs, "31.12.2025");
    p.InitSeite(CProjekt::Tag{1, 1, 2026});
    EXPECT_EQ(p.Nummer.m_cs, "42");
    EXPECT_EQ(p.Datum.m_cs, "31.12.2025");
    EXPECT_EQ(brn::AppIni().GetInt("Projekt", "LfdNr", 0), 42);
}

TEST_F(Projekt, PageOpeningTakesTheLastEditor)
{
    Ini("Bearbeiter", "Letzter", "Schmid");
    CProjekt neu;
    neu.InitSeite(CProjekt::Tag{1, 2, 2026});
    EXPECT_EQ(neu.Bearbeiter.m_cs, "Schmid");
    CProjekt alt;
    alt.Bearbeiter.m_cs = "Maier";
    alt.InitSeite(CProjekt::Tag{1, 2, 2026});
    EXPECT_EQ(alt.Bearbeiter.m_cs, "Maier");
}

TEST_F(Projekt, EditorListReadsUpToTheFirstGapSorted)
{
    Ini("Bearbeiter", "0", "Schmid");
    Ini("Bearbeiter", "1", "albers");
    Ini("Bearbeiter", "2", "Maier");
    Ini("Bearbeiter", "4", "Zorn");  // behind the gap at "3"
    EXPECT_EQ(CProjekt::LeseBearbeiterListe(), (std::vector<std::string>{"albers", "Maier", "Schmid"}));
}

TEST_F(Projekt, StoringThePageKeepsTheEditorList)
{
    struct Fall {
        const char* bearbeiter;
        std::vector<std::string> listeDanach;
        const char* letzter;  // nullptr: untouched
    };
    const Fall faelle[] = {
        {"", {"Maier", "Schmid"}, nullptr},                 // empty editor: nothing is written
        {"Kurz", {"Kurz", "Maier", "Schmid"}, "Kurz"},      // new: inserted in order, all rewritten
        {"Schmid", {"Maier", "Schmid"}, "Schmid"},          // known: only "Letzter"
    };
    for (const Fall& f : faelle) {
        brn::AppIni().DeleteSection("Bearbeiter");
        Ini("Bearbeiter", "0", "Maier");
        Ini("Bearbeiter", "1", "Schmid");
        std::vector<std::string> liste = CProjekt::LeseBearbeiterListe();
        CProjekt p;
        p.Bearbeiter.m_cs = f.bearbeiter;
        p.SpeichereBearbeiter(liste);
        EXPECT_EQ(liste, f.listeDanach) << f.bearbeiter;
        EXPECT_EQ(CProjekt::LeseBearbeiterListe(), f.listeDanach) << f.bearbeiter;
        EXPECT_EQ(brn::AppIni().GetString("Bearbeiter", "Letzter", "?"), f.letzter ? f.letzter : "?");
    }
}

TEST_F(Projekt, CommitGivesADocumentWithoutPathItsDefaultPath)
{
    const std::filesystem::path daten = m_ordner / "Daten";
    Ini("Global", "DatPfad", daten.string());
    struct Fall { int mehrfach; const char* nummer; const char* vorher; std::string pfad; };
    const Fall faelle[] = {
        {1, "", "", (daten / "Unbenannt.BN3").string()},
        {0, "", "", (daten / "Unbenannt.BN1").string()},
        {0, "4711", "", (daten / "4711.BN1").string()},
        {1, "4711", "", (daten / "4711.BN3").string()},
        {0, "4711", "/alt/A.bn1", "/alt/A.bn1"},  // a document with a path keeps it
        // The number is typed by the user: it never leads out of the data folder.
        {0, "../../etc/passwd", "", (daten / "_.__._etc_passwd.BN1").string()},
        {0, "..", "", (daten / "__.BN1").string()},
        {0, "12.", "", (daten / "12_.BN1").string()},
        {0, "a\\b\tc", "", (daten / "a_b_c.BN1").string()},
        {0, "12.5 Süd", "", (daten / "12.5 Süd.BN1").string()},
    };
    for (const Fall& f : faelle) {
        CBrantelDoc doc;
        doc.Mehrfachbelegung = f.mehrfach;
        doc.SetPathName(f.vorher);
        CProjekt kopie;
        kopie.Nummer.m_cs = f.nummer;
        CMaskenItem item;
        doc.Projekt.TakeMaskenWerte(kopie, doc, item);
        EXPECT_EQ(doc.GetPathName(), f.pfad) << f.nummer;
        // The default path is only proposed: the first save asks for the file.
        EXPECT_EQ(doc.IsPfadVorschlag(), !f.vorher[0]) << f.nummer;
        if (!f.vorher[0]) {
            EXPECT_EQ(std::filesystem::path(doc.GetPathName()).parent_path(), daten) << f.nummer;
        }
    }
}

TEST_F(Projekt, DefaultPathWithoutDataFolderIsTheCurrentFolder)
{
    CProjekt p;
    p.Nummer.m_cs = "7";
    EXPECT_EQ(p.GetStandardPfad(false), (std::filesystem::current_path() / "7.BN1").string());
}

// A place height alone that moves the base data's proposed height changes the calculation's input:
// the project is modified and its result gone. One that leaves the height as it was changes nothing.
TEST_F(Projekt, AHeightThatMovesTheBaseDataIsAChange)
{
    for (const double hoehe : {350.0, 42.0}) {
        CBrantelDoc doc;
        doc.SetPathName("/p/x.bn1");
        CWDouble& h = doc.Aufbau.Grunddaten.m_cwdGeoHoehe;
        h.m_dW = 42.0;
        h.m_nStatus = WS_VORSCHLAG;
        doc.Projekt.m_nStatus = CISCBase::STATUS_GUELTIG;
        doc.Projekt.GeoHoeheStandort = 42.0;
        doc.SetModifiedFlag(false);
        doc.ErgebnisGueltig = 1;
        CProjekt kopie(doc.Projekt);
        kopie.GeoHoeheStandort = hoehe;
        CMaskenItem item;
        doc.Projekt.TakeMaskenWerte(kopie, doc, item);
        EXPECT_DOUBLE_EQ(h.m_dW, hoehe);
        EXPECT_DOUBLE_EQ(doc.Projekt.GeoHoeheStandort, hoehe);
        EXPECT_EQ(doc.IsModified(), hoehe != 42.0) << hoehe;
        EXPECT_EQ(doc.ErgebnisGueltig, hoehe != 42.0 ? 0 : 1) << hoehe;
    }
}

// A text of the project is a change to save, not of the calculation's input: the result stays.
TEST_F(Projekt, CommitRunsTheStoreStepOnlyForChangedData)
{
    struct Fall { const char* name; std::function<void(CProjekt&)> aendern; bool geaendert; };
    const Fall faelle[] = {
        {"number", [](CProjekt& k) { k.Nummer.m_cs = "99"; }, true},
        {"reserve text", [](CProjekt& k) { k.Reserve3 = "x"; }, true},
        {"chimney sweep only", [](CProjekt& k) { k.ZustBSM = "Bezirk 4"; }, false},
        {"nothing", [](CProjekt&) {}, false},
    };
    for (const Fall& f : faelle) {
        CBrantelDoc doc;
        doc.SetPathName("/p/x.bn1");
        doc.Projekt.m_nStatus = CISCBase::STATUS_GUELTIG;  // a project not yet complete is a change
        // The height typed on the base data page: the place height the store step finds leaves it.
        doc.Aufbau.Grunddaten.m_cwdGeoHoehe.m_nStatus = WS_EINGABE;
        doc.Aufbau.Grunddaten.m_nStatus = CISCBase::STATUS_GUELTIG;
        doc.ErgebnisGueltig = 1;
        doc.SetModifiedFlag(false);
        CProjekt kopie(doc.Projekt);
        f.aendern(kopie);
        int nSpeichern = 0;
        CMaskenItem item;
        doc.Projekt.TakeMaskenWerte(kopie, doc, item, [&nSpeichern](CProjekt& k) {
            ++nSpeichern;
            k.GeoHoeheStandort = 250.0;  // what the page's store step fills in
        });
        EXPECT_EQ(nSpeichern, f.geaendert ? 1 : 0) << f.name;
        EXPECT_EQ(doc.IsModified(), f.geaendert) << f.name;
        EXPECT_EQ(doc.ErgebnisGueltig, 1) << f.name;
        EXPECT_TRUE(doc.Projekt == kopie) << f.name;
        EXPECT_EQ(doc.Projekt.ZustBSM, kopie.ZustBSM) << f.name;
        EXPECT_EQ(doc.Projekt.m_nStatus, 1) << f.name;
        EXPECT_EQ(item.nBild, 1) << f.name;
    }
}

TEST_F(Projekt, CommitProposesThePlaceHeightToTheBaseData)
{
    struct Fall { double standort; double empfaenger; double hoehe; short status; };
    const Fall faelle[] = {
        {350.0, 120.0, 350.0, WS_VORSCHLAG},  // the site first
        {-99.0, 120.0, 120.0, WS_VORSCHLAG},  // else the recipient's place
        {-99.0, -99.0, 42.0, WS_NICHT_GESETZT},  // neither known: unchanged
    };
    for (const Fall& f : faelle) {
        CBrantelDoc doc;
        doc.SetPathName("/p/x.bn1");
        CWDouble& h = doc.Aufbau.Grunddaten.m_cwdGeoHoehe;
        h.m_dW = 42.0;
        h.m_nStatus = WS_NICHT_GESETZT;
        CProjekt kopie;
        kopie.GeoHoeheStandort = f.standort;
        kopie.GeoHoeheEmpfaenger = f.empfaenger;
        CMaskenItem item;
        doc.Projekt.TakeMaskenWerte(kopie, doc, item);
        EXPECT_DOUBLE_EQ(h.m_dW, f.hoehe) << f.standort << "/" << f.empfaenger;
        EXPECT_EQ(h.m_nStatus, f.status);
    }
}

TEST_F(Projekt, HandOverFileCarriesTheProjectData)
{
    CBrantelDoc doc;
    CProjekt& p = doc.Projekt;
    p.Nummer.m_cs = "4711";
    p.Bearbeiter.m_cs = "Maier";
    p.Datum.m_cs = "05.03.2026";
    p.EName1.m_cs = "Ofenbau Süd";
    p.EName2.m_cs = "GmbH";
    p.EStrasse.m_cs = "Hauptstr. 1";
    p.EPlz.m_cs = "79100";
    p.EOrt.m_cs = "Freiburg";
    p.SName1.m_cs = "Neubau";
    p.SStrasse.m_cs = "Am Hang 3";
    p.SPlz.m_cs = "79379";
    p.SOrt.m_cs = "Müllheim";
    const std::filesystem::path pfad = doc.SchreibeAllgemeinIni();
    ASSERT_FALSE(pfad.empty());
    struct Fall { const char* abschnitt; const char* schluessel; const char* wert; };
    const Fall faelle[] = {
        {"Projekt", "PNr", "4711"},         {"Projekt", "Bearbeiter", "Maier"},
        {"Projekt", "datum", "05.03.2026"}, {"Empfaenger", "Name1", "Ofenbau Süd"},
        {"Empfaenger", "Name2", "GmbH"},    {"Empfaenger", "Str", "Hauptstr. 1"},
        {"Empfaenger", "PLZ", "79100"},     {"Empfaenger", "Ort", "Freiburg"},
        {"Standort", "Name1", "Neubau"},    {"Standort", "Name2", ""},
        {"Standort", "Str", "Am Hang 3"},   {"Standort", "PLZ", "79379"},
        {"Standort", "Ort", "Müllheim"},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(brn::ReadIniString(pfad, f.abschnitt, f.schluessel, "?"), f.wert) << f.abschnitt << "/" << f.schluessel;
}
