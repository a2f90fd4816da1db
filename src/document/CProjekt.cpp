/*
 * Keeps the general data of a project: number, editor, date, recipient and site. It reads and
 * writes them in the project file, fills in defaults from the INI file and derives a file name
 * from the number. Uebernehmen takes over an edited copy and then brings the document's path,
 * height and modified state into line. A new text member has to be added to the constructor,
 * TextWerte, Copy and Serialize alike, since each of them names the members itself.
 */
#include "document/CProjekt.h"

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>

#include "document/CBrantelDoc.h"
#include "kernel/CMaskenItem.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/Folders.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

// Versions of the project file from which a member is stored.
constexpr int kVersionKunde = 6;         // KdNr, MatchCode, VertNr
// These thresholds describe files that already exist. Changing one would make Serialize read such
// a file out of step from that member on.
constexpr int kVersionPlz = 20;          // post codes apart from the place, recipient's height
constexpr int kVersionInternet = 21;     // Rabatt, EEmail, EInternet
constexpr int kVersionHandy = 38;
constexpr int kVersionAnsprech = 41;
constexpr int kVersionStatus = 51;
constexpr int kVersionBSM = 96;
constexpr int kVersionReserve = 103;
constexpr int kVersionReserveZahl = 111;

constexpr int IDS_UNBENANNT_BN3 = 10059;
constexpr int IDS_UNBENANNT_BN1 = 10060;

void InitText(CWString& w, unsigned short nId)
{
    w.Init(nId, 0, 0, 0, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0, 0);
}

// One call serves both directions, so reading and writing cannot differ in their order.
void SerializeText(brn::CArchive& ar, std::string& s)
{
    if (ar.IsStoring())
        ar << s;
    else
        ar >> s;
}

// The editor list is a sorted combo box: order without regard to case.
bool VorInListe(const std::string& a, const std::string& b)
{
    // The cast is needed because std::tolower is undefined for negative values, which a plain char
    // can hold for bytes above 127.
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

CProjekt::CProjekt()
{
    struct Feld { CWString* w; unsigned short id; };
    for (const Feld& f : {Feld{&Nummer, 1203},   Feld{&Bearbeiter, 1215}, Feld{&Datum, 1205},
                          Feld{&EName1, 1207},   Feld{&EName2, 1208},     Feld{&EStrasse, 1209},
                          Feld{&EOrt, 1210},     Feld{&ETel, 1212},       Feld{&EFax, 1213},
                          Feld{&EEmail, 1558},   Feld{&EHandy, 1225},     Feld{&EInternet, 0},
                          Feld{&EAnsprech, 1211}, Feld{&KdNr, 0},         Feld{&MatchCode, 0},
                          Feld{&VertNr, 0},      Feld{&SName1, 1217},     Feld{&SName2, 1218},
                          Feld{&SStrasse, 1219}, Feld{&SOrt, 1220},       Feld{&Anrede, 0},
                          Feld{&EPlz, 1544},     Feld{&SPlz, 1545},       Feld{&Rabatt, 0}})
        InitText(*f.w, f.id);
}

// Runs the default constructor first, so each text is initialised with its id before Copy fills
// it.
CProjekt::CProjekt(const CProjekt& other) : CProjekt() { Copy(other); }

CProjekt& CProjekt::operator=(const CProjekt& other)
{
    if (this != &other) Copy(other);
    return *this;
}

std::vector<const CWString*> CProjekt::TextWerte() const
{
    return {&Nummer, &Bearbeiter, &Datum,  &EName1,    &EName2,   &EStrasse, &EOrt,      &ETel,
            &EFax,   &EEmail,     &EHandy, &EInternet, &EAnsprech, &KdNr,    &MatchCode, &VertNr,
            &SName1, &SName2,     &SStrasse, &SOrt,    &Anrede,   &EPlz,     &SPlz,      &Rabatt};
}

void CProjekt::Copy(const CProjekt& o)
{
    for (auto [ziel, quelle] : {std::pair{&Nummer, &o.Nummer}, {&Bearbeiter, &o.Bearbeiter}, {&Datum, &o.Datum},
                                {&EName1, &o.EName1},   {&EName2, &o.EName2},     {&EStrasse, &o.EStrasse},
                                {&EOrt, &o.EOrt},       {&ETel, &o.ETel},         {&EFax, &o.EFax},
                                {&EEmail, &o.EEmail},   {&EInternet, &o.EInternet}, {&KdNr, &o.KdNr},
                                {&MatchCode, &o.MatchCode}, {&VertNr, &o.VertNr}, {&SName1, &o.SName1},
                                {&SName2, &o.SName2},   {&SStrasse, &o.SStrasse}, {&SOrt, &o.SOrt},
                                {&Anrede, &o.Anrede},   {&EPlz, &o.EPlz},         {&SPlz, &o.SPlz},
                                {&Rabatt, &o.Rabatt}})
        ziel->Copy(*quelle);
    // Only the text is taken over for these two; the rest of the item stays the target's own.
    EHandy.m_cs = o.EHandy.m_cs;
    EAnsprech.m_cs = o.EAnsprech.m_cs;
    m_nStatus = o.m_nStatus;
    GeoHoeheEmpfaenger = o.GeoHoeheEmpfaenger;
    GeoHoeheStandort = o.GeoHoeheStandort;
    ZustBSM = o.ZustBSM;
    Reserve1 = o.Reserve1;
    Reserve2 = o.Reserve2;
    Reserve3 = o.Reserve3;
    ReserveZahl = o.ReserveZahl;
}

bool CProjekt::operator==(const CProjekt& o) const
{
    const std::vector<const CWString*> a = TextWerte(), b = o.TextWerte();
    // Both lists come from TextWerte, so they have the same length and an index means the same
    // member on both sides.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i]->m_cs != b[i]->m_cs) return false;
    return Reserve1 == o.Reserve1 && Reserve2 == o.Reserve2 && Reserve3 == o.Reserve3;
}

void CProjekt::Serialize(brn::CArchive& ar)
{
    const int v = ar.GetFileVersion();
    const bool laden = ar.IsLoading();
    // The order of the calls is the file format. Members of later versions follow behind the older
    // ones, each group guarded by its version, so an old file simply ends earlier.
    for (CWString* w : {&Nummer, &Bearbeiter, &Datum, &EName1, &EName2, &EStrasse, &EOrt, &ETel, &EFax, &SName1,
                        &SName2, &SStrasse, &SOrt, &Anrede})
        w->Serialize(ar);
    if (v >= kVersionKunde)
        for (CWString* w : {&KdNr, &MatchCode, &VertNr}) w->Serialize(ar);
    if (v >= kVersionPlz) {
        EPlz.Serialize(ar);
        SPlz.Serialize(ar);
        brn::SerializeDouble(ar, GeoHoeheEmpfaenger);
    } else if (laden) {
        TrennePlz(EPlz.m_cs, EOrt.m_cs);
        TrennePlz(SPlz.m_cs, SOrt.m_cs);
        GeoHoeheEmpfaenger = kUnbekannteHoehe_m;
        GeoHoeheStandort = kUnbekannteHoehe_m;
    }
    if (v >= kVersionInternet)
        for (CWString* w : {&Rabatt, &EEmail, &EInternet}) w->Serialize(ar);
    if (v >= kVersionHandy) EHandy.Serialize(ar);
    if (v >= kVersionAnsprech) EAnsprech.Serialize(ar);
    if (v >= kVersionStatus)
        brn::SerializeInt(ar, m_nStatus);
    else if (laden)
        m_nStatus = STATUS_GUELTIG;  // files before the status knew only complete projects
    if (v >= kVersionBSM) SerializeText(ar, ZustBSM);
    if (v >= kVersionReserve)
        for (std::string* s : {&Reserve1, &Reserve2, &Reserve3}) SerializeText(ar, *s);
    if (v >= kVersionReserveZahl) brn::SerializeInt(ar, ReserveZahl);
}

void CProjekt::TrennePlz(std::string& plz, std::string& ort)
{
    // "12345 Musterstadt" becomes "12345" and "Musterstadt". Without a blank the place stays whole
    // and the post code is empty, whatever it held before.
    plz.clear();
    const std::size_t blank = ort.find(' ');
    if (blank == std::string::npos) return;
    plz = ort.substr(0, blank);
    ort.erase(0, blank + 1);
}

std::vector<std::string> CProjekt::LeseBearbeiterListe()
{
    std::vector<std::string> liste;
    for (int i = 0;; ++i) {
        std::string name = brn::AppIni().GetString("Bearbeiter", std::to_string(i), "");
        // The names stand under the keys 0, 1, 2 and so on, and the first missing or empty one
        // ends the list. A gap would hide the names behind it, which is why SpeichereBearbeiter
        // writes the keys without gaps.
        if (name.empty()) break;
        liste.push_back(std::move(name));
    }
    std::stable_sort(liste.begin(), liste.end(), VorInListe);
    return liste;
}

void CProjekt::InitSeite(const Tag& heute)
{
    const brn::CProfile& ini = brn::AppIni();
    // Stands before the date check, so an older project without an editor also gets the last one
    // used.
    if (Bearbeiter.m_cs.empty()) Bearbeiter.m_cs = ini.GetString("Bearbeiter", "Letzter", "");
    // A date is filled once, when the project is new; so is its number.
    if (!Datum.m_cs.empty()) return;
    Datum.m_cs = brn::Format("%02d.%02d.%04d", heute.nTag, heute.nMonat, heute.nJahr);
    if (ini.GetInt("Projekt", "Nr", 0) != 0) {
        // LfdNr holds the number given out last: 41 makes this project 42. The sum is formed in
        // long long so that the largest int does not overflow.
        const long long n = static_cast<long long>(ini.GetInt("Projekt", "LfdNr", 0)) + 1;
        Nummer.m_cs = std::to_string(n);
        // Written back at once, so the next new project gets a higher number even if this one is
        // never saved.
        brn::AppIni().WriteString("Projekt", "LfdNr", Nummer.m_cs);
    }
}

void CProjekt::InitSeite()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm t{};
    localtime_r(&jetzt, &t);
    // std::tm counts months from 0 and years from 1900, hence the two corrections.
    InitSeite(Tag{t.tm_mday, t.tm_mon + 1, t.tm_year + 1900});
}

// Expects the list in the order of LeseBearbeiterListe, as the binary search for the insert
// position relies on it. An empty name changes nothing, so the last editor stays stored.
void CProjekt::SpeichereBearbeiter(std::vector<std::string>& liste) const
{
    const std::string& name = Bearbeiter.m_cs;
    if (name.empty()) return;
    brn::CProfile& ini = brn::AppIni();
    if (std::find(liste.begin(), liste.end(), name) == liste.end()) {
        liste.insert(std::upper_bound(liste.begin(), liste.end(), name, VorInListe), name);
        // An insertion moves the names behind it, so all keys are rewritten: "B" added to "A", "C"
        // gives 0 = A, 1 = B, 2 = C.
        for (std::size_t i = 0; i < liste.size(); ++i) ini.WriteString("Bearbeiter", std::to_string(i), liste[i]);
    }
    ini.WriteString("Bearbeiter", "Letzter", name);
}

int CProjekt::CheckWerte(std::string* pstrFehler, std::vector<int>*)
{
    if (pstrFehler) pstrFehler->clear();
    return 0;
}

std::string CProjekt::DateinamenTeil(const std::string& nummer)
{
    std::string teil = nummer;
    for (char& c : teil) {
        // As unsigned values, bytes above 127 are not below 0x20, so umlauts are kept.
        const auto u = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) c = '_';
    }
    // Each pass replaces the first dot of a pair and searches again, so longer runs are covered
    // and the loop ends. "..." becomes "_..", then "__.", and the check below makes it "___".
    for (std::size_t p = teil.find(".."); p != std::string::npos; p = teil.find("..")) teil[p] = '_';
    // The extension follows with a dot of its own.
    if (!teil.empty() && teil.back() == '.') teil.back() = '_';
    return teil;
}

// Number "12/7" gives "12_7.BN3" in the data folder for multiple occupancy, else "12_7.BN1".
// Without a number the name from the string table is used as it stands.
std::string CProjekt::GetStandardPfad(bool bMehrfachbelegung) const
{
    const std::filesystem::path ordner = brn::DatenOrdner();
    std::string name;
    if (Nummer.m_cs.empty())
        name = brn::LoadString(bMehrfachbelegung ? IDS_UNBENANNT_BN3 : IDS_UNBENANNT_BN1);
    else
        name = DateinamenTeil(Nummer.m_cs) + (bMehrfachbelegung ? ".BN3" : ".BN1");
    return (ordner / name).string();
}

void CProjekt::MarkiereGeaendert(CBrantelDoc& doc, bool bRechnung)
{
    if (bRechnung)
        doc.SetModifiedFlag(true);
    else
        doc.SetModifiedOhneRechnung();
}

void CProjekt::Uebernehmen(const CProjekt& kopie, CBrantelDoc& doc, CMaskenItem& item)
{
    // Taken before Copy, which overwrites the status with that of the copy.
    const int nStatusVorher = m_nStatus;
    Copy(kopie);
    m_nStatus = CheckWerte(nullptr, nullptr) != 0 ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    if (m_nStatus != nStatusVorher) MarkiereGeaendert(doc, false);  // the file keeps the status
    // The page does not enter the list of recent files; only the path and title change. The path
    // is a proposal until the document is saved: a file of that name may be another project's.
    if (doc.GetPathName().empty() || doc.IsPfadVorschlag()) doc.SetVorschlagPfad(GetStandardPfad(doc.Mehrfachbelegung != 0));
    CWDouble& hoehe = doc.Aufbau.Grunddaten.m_cwdGeoHoehe;
    // The old height is kept to see whether UpdateGeoHoehe changed it. The exact comparison is
    // intended to catch even a small difference; with a faulty status the height is not updated
    // and nothing is marked here.
    const double dVorher = hoehe.m_dW;
    if (m_nStatus == STATUS_GUELTIG) doc.Aufbau.Grunddaten.UpdateGeoHoehe(GeoHoeheEmpfaenger, GeoHoeheStandort);
    if (hoehe.m_dW != dVorher) MarkiereGeaendert(doc, true);  // the proof is made for the height it names
    item.nBild = m_nStatus;
}
