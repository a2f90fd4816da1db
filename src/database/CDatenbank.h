#pragma once
// The program's one database object: at start it brings the tables that users keep to their
// current structure, opens the catalogue tables shipped with the program (never creating one: a
// missing or empty catalogue is named in one message), opens or creates the tables the user
// fills (addresses, remarks, pictures, variants, company data) in the folders of INI "Datenbank"
// and, when asked, renumbers the manufacturers of the heat-generator database. It owns the record
// objects; elements and dialogs reach the tables through its record pointers, which are null
// while a table is not open (ADRESSE with "PratzKunde", WAERMEDB with "WDBPreOpen" 0, BEMERKUN
// while no remarks editor exists). A record whose table could be neither opened nor created
// exists with its table closed; its lookups answer "not found".
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "database/CAdresseTab.h"
#include "database/CAnwenderTab.h"
#include "database/CBauartTab.h"
#include "database/CDBKatalog.h"
#include "database/CBemerkungTab.h"
#include "database/CBrstTab.h"
#include "database/CHerstellerTab.h"
#include "database/CInfoTab.h"
#include "database/CMatKennwTab.h"
#include "database/CMaterialTab.h"
#include "database/CPictTab.h"
#include "database/CPlzOrtTab.h"
#include "database/CQuerschnTab.h"
#include "database/CSaugerTab.h"
#include "database/CSonstTab.h"
#include "database/CVarianteTab.h"
#include "database/CWaermeDBTab.h"
#include "database/CZetaZubTab.h"

class CDatenbank {
public:
    CDatenbank() = default;
    ~CDatenbank();
    CDatenbank(const CDatenbank&) = delete;
    CDatenbank& operator=(const CDatenbank&) = delete;

    // The start-up of the database layer, once, before the main window is shown.
    void OpenTabellen();
    // Non-zero opens the remarks table when it is not open; 0 closes it.
    void OpenBemerkungTab(int open);
    // The same for the heat-generator table, only when INI "Global"/"WDBPreOpen" is 0; with the
    // default 1 the table stays open while the program runs and this does nothing.
    void OpenWaermeDB(int open);
    // The version of the heat-generator database: the signed 16-bit number in bytes 12-13 of the
    // header of WAERMEDB.DBF (folder of part "W"), read on the first call and kept; 0 when the
    // file cannot be read.
    int GetWaermeDBVersion();
    // The phonetic key of a name: four characters, or empty for an empty name.
    static std::string GetSoundex(const std::string& name);
    // Fuel lists and numbers 5000, 5001, ... of the heat-generator manufacturers (VONWAS 1, in
    // KEY_V order) from the heat-generator table; nothing when either table is not open.
    void AktualisiereHersteller();

    // The file of a table, without extension: its folder from INI "Datenbank" and "Global"; the
    // tables the user fills (addresses, remarks, variants, company data) lie in the writable program
    // folder instead when the program cannot write into that folder.
    static std::filesystem::path TabellenDatei(std::string_view name);

    // A catalogue table that the start-up found missing or empty.
    struct FehlenderKatalog {
        std::string name;              // table name, e.g. "BRST"
        std::filesystem::path datei;   // the file looked for (".DBF")
        bool bLeer = false;            // there, but without a record
    };
    // The catalogues missing or empty at the last OpenTabellen (none before it).
    const std::vector<FehlenderKatalog>& FehlendeKataloge() const { return m_fehlend; }
    // The message of a calculation that cannot run because a catalogue it reads is missing or
    // empty; empty when it has them all.
    std::string FehltFuerBerechnung() const;
    // The stand of the catalogues a calculation reads: another number after any change to their
    // records (a master-data edit, in memory at once), so that a result made under an earlier one
    // is proved again. Only meaningful within this program's run; not a property of the files.
    std::uint64_t KatalogStand() const;

    std::unique_ptr<CBauartTab> m_pBAUART;
    std::unique_ptr<CMaterialTab> m_pMATERIAL;
    std::unique_ptr<CMatKennwTab> m_pMATKENNW;
    std::unique_ptr<CHerstellerTab> m_pHERSTELL;
    std::unique_ptr<CWaermeDBTab> m_pWAERMEDB;
    std::unique_ptr<CQuerschnTab> m_pQUERSCHN;
    std::unique_ptr<CAdresseTab> m_pADRESSE;
    std::unique_ptr<CBemerkungTab> m_pBEMERKUN;
    std::unique_ptr<CInfoTab> m_pINFODB;
    std::unique_ptr<CSonstTab> m_pSONST;
    std::unique_ptr<CPlzOrtTab> m_pPLZORT;
    std::unique_ptr<CSaugerTab> m_pSAUGER;
    std::unique_ptr<CZetaZubTab> m_pZETAZUB;
    std::unique_ptr<CPictTab> m_pBRNPICT;
    std::unique_ptr<CVarianteTab> m_pVARIANTE;
    std::unique_ptr<CBrstTab> m_pBRST;
    std::unique_ptr<CAnwenderTab> m_pBRNANWENDER;

    // 1 when a conversion was refused (the program is ending); never reset.
    int m_nDBFehler = 0;
    // INI "Global"/"PratzKunde" at start: non-zero leaves the address table closed.
    int m_nPratzKunde = 0;
    // -1 until GetWaermeDBVersion has read it.
    int m_nWaermeDBVersion = -1;
    // The heat-generator number last handed out (CWaermeDBTab::GetNeueWrzNr); 0 at start.
    long m_nNeueWrzNr = 0;

private:
    // The kernel's catalogue over the open tables, installed by OpenTabellen.
    std::unique_ptr<CDBKatalog> m_pKatalog;

    template <class T>
    std::unique_ptr<T> Oeffne(std::string_view name);
    // A shipped catalogue: opened, never created; missing or empty ones are noted for the message.
    template <class T>
    std::unique_ptr<T> OeffneKatalog(std::string_view name);
    std::vector<FehlenderKatalog> m_fehlend;
    std::unique_ptr<CWaermeDBTab> OeffneWaermeDB();
    // A user table that lives in the writable program folder starts there as a copy of the one in
    // its configured folder (shipped, or left by an earlier install); without one it is created empty.
    void UebernimmNutzerTabelle(std::string_view name);
    // Structure upgrade of one table; false when it was refused (table in use).
    bool Aktualisiere(std::string_view name, const std::vector<brn::XBaseFieldDef>& fields,
                      const std::vector<brn::XBaseTagDef>* tags);
    void AktualisiereHersteller(CWaermeDBTab& wdb);
};

// The program's database object, built on first use.
CDatenbank& Datenbank();
// A fresh database object with no table open (tests; the old one closes its tables).
void ResetDatenbank();
