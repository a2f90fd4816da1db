#include "database/CDatenbank.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>

#include "database/CModifyDBStruk.h"
#include "database/DatenbankTexte.h"
#include "database/WaermeDBSperre.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Codepage.h"
#include "platform/ProfileLauf.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "platform/xbase/CXBaseKey.h"

namespace fs = std::filesystem;

namespace {

// Set by SchliesseWaermeDBFuerLauf: the heat-generator table is not opened again in this run.
bool g_bWaermeDBGesperrt = false;

constexpr int kWdbNeuHerstellerStart = 5000;  // first number of the renumbered manufacturers
constexpr int kWdbNeuBrennstoffe = 20;        // fuel numbers looked for per manufacturer

std::unique_ptr<CDatenbank>& Instanz()
{
    // The program state first: it must outlive the database object, whose tables write on closing.
    brn::ProgramState();
    static std::unique_ptr<CDatenbank> db = std::make_unique<CDatenbank>();
    return db;
}

}  // namespace

CDatenbank& Datenbank() { return *Instanz(); }

void ResetDatenbank()
{
    g_bWaermeDBGesperrt = false;
    auto& db = Instanz();
    db.reset();
    db = std::make_unique<CDatenbank>();
}

CDatenbank::~CDatenbank()
{
    if (m_pKatalog && &Katalog() == m_pKatalog.get()) SetKatalog(nullptr);
}

// ---------------------------------------------------------------- folders

namespace {

// INI "Global"/"GlobalDBPfad": the folder the addresses and remarks share with other users (a
// network share); empty when none is set.
fs::path GemeinsamerOrdner() { return fs::path(brn::AppIni().GetString("Global", "GlobalDBPfad", "")); }

// A table of the shared folder: it is read and written there or nowhere, never replaced by one of
// the user's own.
bool IstGemeinsam(std::string_view name)
{
    return (name == CAdresseTab::kName || name == CBemerkungTab::kName) && !GemeinsamerOrdner().empty();
}

// Where the settings put a table, whether or not the program can write there.
fs::path KonfigurierteDatei(std::string_view name)
{
    const std::string n(name);
    auto ordner = [&](const char* part) { return fs::path(fnDBPfad(part)) / n; };
    if (IstGemeinsam(name)) return GemeinsamerOrdner() / n;
    if (n == CBauartTab::kName) return fs::path(fnDBDatei(n, "B"));
    if (n == CQuerschnTab::kName || n == CSonstTab::kName) return ordner("B");
    if (n == CMaterialTab::kName || n == CMatKennwTab::kName) return ordner("M");
    if (n == CHerstellerTab::kName) return ordner("H");
    if (n == CPlzOrtTab::kName) return ordner("P");
    if (n == CWaermeDBTab::kName) return ordner("W");
    if (n == CAdresseTab::kName) return ordner("A");
    return ordner(nullptr);
}

// The tables the user fills, as opposed to the catalogues shipped with the program.
bool IstNutzerTabelle(std::string_view name)
{
    return name == CAdresseTab::kName || name == CBemerkungTab::kName || name == CVarianteTab::kName ||
           name == CAnwenderTab::kName;
}

fs::path OrdnerVon(const fs::path& datei) { return datei.has_parent_path() ? datei.parent_path() : fs::path("."); }

}  // namespace

fs::path CDatenbank::TabellenDatei(std::string_view name)
{
    const fs::path datei = KonfigurierteDatei(name);
    if (!IstNutzerTabelle(name) || IstGemeinsam(name) || brn::OrdnerBeschreibbar(OrdnerVon(datei))) return datei;
    // A packaged install: the user's own tables go where the user's settings and forms are.
    const fs::path eigener = brn::WritableProgramFolder();
    if (!brn::OrdnerBeschreibbar(eigener)) return datei;
    return eigener / datei.filename();
}

void CDatenbank::UebernimmNutzerTabelle(std::string_view name)
{
    const fs::path ziel = TabellenDatei(name);
    const fs::path quelle = KonfigurierteDatei(name);
    if (ziel == quelle) return;
    const std::string basis = ziel.filename().string();
    const fs::path zielOrdner = OrdnerVon(ziel), quellOrdner = OrdnerVon(quelle);
    if (brn::FindFileNoCase(zielOrdner, basis + ".DBF") || !brn::FindFileNoCase(quellOrdner, basis + ".DBF")) return;
    // The memo file first, so that the copied table never stands without its memos; a copy that
    // fails leaves nothing behind, and the table is then created empty.
    std::vector<fs::path> kopiert;
    for (const char* ext : {".DBT", ".DBF"}) {
        const auto q = brn::FindFileNoCase(quellOrdner, basis + ext);
        if (!q) continue;
        const auto bytes = brn::ReadWholeFile(*q, std::size_t{1} << 30);
        const fs::path z = zielOrdner / q->filename();
        if (!bytes || !brn::WriteFileAtomic(z, *bytes)) {
            std::error_code ec;
            for (const fs::path& k : kopiert) fs::remove(k, ec);
            return;
        }
        kopiert.push_back(z);
    }
}

// ---------------------------------------------------------------- start-up

template <class T>
std::unique_ptr<T> CDatenbank::Oeffne(std::string_view name)
{
    const fs::path datei = TabellenDatei(name);
    if (std::error_code ec; IstGemeinsam(name) && !fs::is_directory(OrdnerVon(datei), ec)) {
        // A shared folder that cannot be reached (a share not mounted): nothing is made in its
        // place, or what is typed there would vanish from view once the share is back. Named once
        // a run; the record stays closed.
        const CTabelle::NurOeffnen nurOeffnen;
        auto rec = std::make_unique<T>(datei);
        const std::string ordner = OrdnerVon(datei).string();
        if (brn::ProgramState().m_gemeldeteSchaeden.insert("GlobalDBPfad " + ordner).second)
            brn::Messages().Show(brn::FormatString(IDS_DB_GEMEINSAM_FEHLT, ordner.c_str()), brn::MB_OK,
                                 brn::MB_ICONERROR, brn::IDOK);
        return rec;
    }
    auto rec = std::make_unique<T>(datei);
    if (!rec->IsOpen()) {
        // In place of the kit's own report; the record stays, its lookups answer "not found".
        const fs::path ordner = OrdnerVon(datei);
        const bool bGesperrt = !brn::FindFileNoCase(ordner, datei.filename().string() + ".DBF") &&
                               !brn::OrdnerBeschreibbar(ordner);
        const std::string text = bGesperrt
            ? brn::FormatString(IDS_DB_ORDNER_GESPERRT, std::string(name).c_str(), ordner.string().c_str())
            : brn::FormatString(IDS_DB_OEFFNEN_FEHLER, datei.string().c_str(), rec->GetErrorText().c_str());
        brn::Messages().Show(text, brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
    }
    return rec;
}

namespace {

// What each catalogue holds, for the message that names a missing one.
std::string KatalogInhalt(std::string_view name)
{
    static const std::pair<std::string_view, const char*> kInhalt[] = {
        {"BAUART", "Bauarten und Abgassysteme"}, {"MATERIAL", "Werkstoffe"}, {"MATKENNW", "Werkstoffkennwerte"},
        {"HERSTELL", "Hersteller"}, {"QUERSCHN", "Querschnitte der Abgassysteme"}, {"INFODB", "Informationstexte"},
        {"PLZORT", "Orte und Höhen"}, {"SAUGER", "Abgasventilatoren"}, {"WAERMEDB", "Wärmeerzeuger"},
        {"SONST", "Einzelwiderstände und Mündungen"}, {"ZETAZUB", "Zubehör"}, {"BRST", "Brennstoffe"}};
    for (const auto& [n, text] : kInhalt)
        if (n == name) return text;
    return {};
}

std::string KatalogZeilen(const std::vector<CDatenbank::FehlenderKatalog>& liste)
{
    std::string zeilen;
    for (const CDatenbank::FehlenderKatalog& k : liste)
        zeilen += brn::FormatString(k.bLeer ? IDS_DB_KATALOG_LEER : IDS_DB_KATALOG_FEHLT, k.name.c_str(),
                                    KatalogInhalt(k.name).c_str(), k.datei.string().c_str()) + "\n";
    return zeilen;
}

}  // namespace

template <class T>
std::unique_ptr<T> CDatenbank::OeffneKatalog(std::string_view name)
{
    const fs::path datei = TabellenDatei(name);
    const fs::path ordner = datei.has_parent_path() ? datei.parent_path() : fs::path(".");
    const std::string dbf = datei.filename().string() + ".DBF";
    const auto gefunden = brn::FindFileNoCase(ordner, dbf);
    const CTabelle::NurOeffnen nurOeffnen;
    std::unique_ptr<T> rec;
    if (gefunden) {
        rec = Oeffne<T>(name);
    } else {
        rec = std::make_unique<T>(datei);  // stays closed: its lookups answer "not found"
    }
    const bool bLeer = rec->IsOpen() && rec->GetData()->RecCount() == 0;
    const bool bBekannt = std::any_of(m_fehlend.begin(), m_fehlend.end(), [&](const FehlenderKatalog& k) { return k.name == name; });
    if ((!gefunden || bLeer) && !bBekannt) m_fehlend.push_back({std::string(name), gefunden ? *gefunden : ordner / dbf, bLeer});
    return rec;
}

std::string CDatenbank::FehltFuerBerechnung() const
{
    // The tables the calculation reads: the fuels and the kernel's catalogue.
    static constexpr std::string_view kBerechnung[] = {"BRST", "SONST", "MATERIAL", "MATKENNW", "BAUART", "QUERSCHN"};
    std::vector<FehlenderKatalog> liste;
    for (const FehlenderKatalog& k : m_fehlend)
        if (std::find(std::begin(kBerechnung), std::end(kBerechnung), k.name) != std::end(kBerechnung)) liste.push_back(k);
    if (liste.empty()) return {};
    return brn::FormatString(IDS_DB_KATALOG_BERECHNUNG, KatalogZeilen(liste).c_str());
}

std::uint64_t CDatenbank::KatalogStand() const
{
    // The tables' stands are drawn from one count: the highest one moves with any change and any
    // open. A table that is closed is read by nobody until it is opened again.
    std::uint64_t nStand = 0;
    const CTabelle* tabellen[] = {m_pBRST.get(),     m_pSONST.get(),  m_pMATERIAL.get(), m_pMATKENNW.get(),
                                  m_pBAUART.get(),   m_pQUERSCHN.get(), m_pSAUGER.get(), m_pZETAZUB.get(),
                                  m_pWAERMEDB.get()};
    for (const CTabelle* t : tabellen)
        if (t && t->IsOpen()) nStand = std::max(nStand, t->GetData()->Stand());
    return nStand;
}

std::unique_ptr<CWaermeDBTab> CDatenbank::OeffneWaermeDB()
{
    auto wdb = OeffneKatalog<CWaermeDBTab>(CWaermeDBTab::kName);
    // Old fuel codes are converted at every open while the update is still asked for.
    if (brn::AppIni().GetInt("Datenbank", "WDBNeu", 0) != 0) wdb->KonvertiereBrennstoffe();
    return wdb;
}

bool CDatenbank::Aktualisiere(std::string_view name, const std::vector<brn::XBaseFieldDef>& fields,
                              const std::vector<brn::XBaseTagDef>* tags)
{
    CModifyDBStruk modify;
    if (modify.Modify(TabellenDatei(name), fields, tags) == 0 && modify.m_nAbbruch) {
        m_nDBFehler = 1;
        return false;
    }
    return true;
}

void CDatenbank::OpenTabellen()
{
    const brn::CProfileLauf iniLauf;
    brn::CProfile& ini = brn::AppIni();
    m_nPratzKunde = ini.GetInt("Global", "PratzKunde", 0);

    for (const char* name : {CAdresseTab::kName, CBemerkungTab::kName, CVarianteTab::kName, CAnwenderTab::kName})
        UebernimmNutzerTabelle(name);
    if (!m_nPratzKunde && !Aktualisiere(CAdresseTab::kName, CAdresseTab::FieldDefs(), &CAdresseTab::TagDefs())) return;
    if (!Aktualisiere(CBauartTab::kName, CBauartTab::FieldDefs(), &CBauartTab::TagDefs())) return;
    if (!Aktualisiere(CBemerkungTab::kName, CBemerkungTab::FieldDefs(), nullptr)) return;

    m_fehlend.clear();
    m_pBAUART = OeffneKatalog<CBauartTab>(CBauartTab::kName);
    m_pMATERIAL = OeffneKatalog<CMaterialTab>(CMaterialTab::kName);
    m_pMATKENNW = OeffneKatalog<CMatKennwTab>(CMatKennwTab::kName);
    m_pHERSTELL = OeffneKatalog<CHerstellerTab>(CHerstellerTab::kName);
    m_pQUERSCHN = OeffneKatalog<CQuerschnTab>(CQuerschnTab::kName);
    m_pINFODB = OeffneKatalog<CInfoTab>(CInfoTab::kName);
    m_pPLZORT = OeffneKatalog<CPlzOrtTab>(CPlzOrtTab::kName);
    m_pSAUGER = OeffneKatalog<CSaugerTab>(CSaugerTab::kName);
    if (!m_nPratzKunde) m_pADRESSE = Oeffne<CAdresseTab>(CAdresseTab::kName);
    m_pBEMERKUN = Oeffne<CBemerkungTab>(CBemerkungTab::kName);
    if (ini.GetInt("Global", "WDBPreOpen", 1) != 0) m_pWAERMEDB = OeffneWaermeDB();
    m_pSONST = OeffneKatalog<CSonstTab>(CSonstTab::kName);
    m_pZETAZUB = OeffneKatalog<CZetaZubTab>(CZetaZubTab::kName);
    m_pBRNPICT = Oeffne<CPictTab>(CPictTab::kName);
    m_pVARIANTE = Oeffne<CVarianteTab>(CVarianteTab::kName);
    m_pBRST = OeffneKatalog<CBrstTab>(CBrstTab::kName);
    // Every missing or empty catalogue in one message, instead of empty lists and a calculation
    // that finds no solution.
    if (!m_fehlend.empty())
        brn::Messages().Show(brn::FormatString(IDS_DB_KATALOGE_FEHLEN, KatalogZeilen(m_fehlend).c_str()), brn::MB_OK,
                             brn::MB_ICONERROR, brn::IDOK);

    if (ini.GetInt("Datenbank", "WDBNeu", 0) != 0) {
        // With "WDBPreOpen" 0 the heat-generator table is opened for this run only, before the
        // key is cleared, so that its fuel codes are converted too.
        std::unique_ptr<CWaermeDBTab> nurJetzt;
        if (!m_pWAERMEDB) nurJetzt = OeffneWaermeDB();
        ini.WriteInt("Datenbank", "WDBNeu", 0);
        AktualisiereHersteller(nurJetzt ? *nurJetzt : *m_pWAERMEDB);
    }

    if (!Aktualisiere(CAnwenderTab::kName, CAnwenderTab::FieldDefs(), nullptr)) m_nDBFehler = 1;
    m_pBRNANWENDER = Oeffne<CAnwenderTab>(CAnwenderTab::kName);

    m_pKatalog = std::make_unique<CDBKatalog>(CDBKatalog::Tabellen{
        m_pSONST.get(), m_pMATERIAL.get(), m_pMATKENNW.get(), m_pBAUART.get(), m_pQUERSCHN.get()});
    SetKatalog(m_pKatalog.get());
}

void CDatenbank::OpenBemerkungTab(int open)
{
    if (!open) {
        m_pBEMERKUN.reset();
        return;
    }
    if (!m_pBEMERKUN) m_pBEMERKUN = Oeffne<CBemerkungTab>(CBemerkungTab::kName);
}

void CDatenbank::OpenWaermeDB(int open)
{
    if (brn::AppIni().GetInt("Global", "WDBPreOpen", 1) != 0) return;
    if (!open) {
        m_pWAERMEDB.reset();
        return;
    }
    if (!m_pWAERMEDB && !g_bWaermeDBGesperrt) m_pWAERMEDB = OeffneWaermeDB();
}

void SchliesseWaermeDBFuerLauf()
{
    g_bWaermeDBGesperrt = true;
    if (Datenbank().m_pWAERMEDB) Datenbank().m_pWAERMEDB->Close();
}

bool WaermeDBGesperrt() { return g_bWaermeDBGesperrt; }

void HebeWaermeDBSperreAuf() { g_bWaermeDBGesperrt = false; }

// ---------------------------------------------------------------- heat-generator database

void CDatenbank::AktualisiereHersteller()
{
    if (m_pWAERMEDB) AktualisiereHersteller(*m_pWAERMEDB);
}

void CDatenbank::AktualisiereHersteller(CWaermeDBTab& wdb)
{
    CHerstellerTab* herst = m_pHERSTELL.get();
    if (!herst || !herst->IsOpen() || !wdb.IsOpen() || herst->m_tagKEY_V < 0) return;
    brn::CXBaseTable& h = *herst->GetData();
    brn::CXBaseTable& w = *wdb.GetData();
    const int hNamenLaenge = wdb.m_HERSTELLER.Info() ? wdb.m_HERSTELLER.Info()->length : 50;

    h.SelectTag(herst->m_tagKEY_V);
    w.SelectTag(wdb.m_tagKEY_H_B_E);
    // The fuel numbers of each manufacturer's appliances, "%02d;" each.
    for (int rc = h.SeekDouble(1); rc == brn::XB_OK; rc = h.SeekNextDouble(1)) {
        const std::string name = CTabelle::SchluesselText(herst->m_HERSTELLER.GetStr(), hNamenLaenge);
        std::string liste;
        for (int i = 0; i < kWdbNeuBrennstoffe; ++i)
            if (wdb.m_tagKEY_H_B_E >= 0 && w.Seek(name + brn::Format("%10d", i)) == brn::XB_OK)
                liste += brn::Format("%02d;", i);
        herst->m_BRST.SetStr(liste);
    }
    int nr = kWdbNeuHerstellerStart;
    for (int rc = h.SeekDouble(1); rc == brn::XB_OK; rc = h.SeekNextDouble(1)) herst->m_HNR.SetInt(nr++);
    h.Flush();
    h.Reindex();
    h.SelectTag(herst->m_tagPRIMARY);
    w.SelectTag(wdb.m_tagKEY_H);
}

int CDatenbank::GetWaermeDBVersion()
{
    if (m_nWaermeDBVersion >= 0) return m_nWaermeDBVersion;
    std::array<unsigned char, 32> kopf {};
    const fs::path ordner = fnDBPfad("W");
    if (const auto datei = brn::FindFileNoCase(ordner, "WAERMEDB.DBF")) {
        std::ifstream in(*datei, std::ios::binary);
        in.read(reinterpret_cast<char*>(kopf.data()), static_cast<std::streamsize>(kopf.size()));
        // A short or unreadable header counts as zeros.
        if (in.gcount() < 14) kopf.fill(0);
    }
    m_nWaermeDBVersion = static_cast<std::int16_t>(static_cast<std::uint16_t>(kopf[12] | (kopf[13] << 8)));
    return m_nWaermeDBVersion;
}

// ---------------------------------------------------------------- phonetic key

std::string CDatenbank::GetSoundex(const std::string& name)
{
    if (name.empty()) return {};
    // On the code page's characters, so that an umlaut is one character.
    const std::string s = brn::XBaseUpper(brn::Utf8ToCp1252(name));
    static constexpr std::array<std::pair<std::string_view, char>, 9> kGruppen = {{
        {"BP", '1'}, {"GKQX", '2'}, {"DT", '3'}, {"L", '4'}, {"MN", '5'},
        {"R", '6'}, {"CZS", '7'}, {"J", '8'}, {"FV", '9'}}};
    const std::size_t n = s.size();
    std::string key(1, s[0]);
    char vorher = '\0';
    std::size_t i = 1;
    while (key.size() < 4) {
        // A repeated character is coded once; the last character of the name is never skipped.
        while (n > 0 && i < n - 1 && vorher == s[i]) ++i;
        if (i >= n) {
            key += '0';
        } else {
            for (const auto& [gruppe, ziffer] : kGruppen)
                if (gruppe.find(s[i]) != std::string_view::npos) key += ziffer;
            vorher = s[i];
        }
        ++i;
    }
    return brn::Cp1252ToUtf8(key);
}
