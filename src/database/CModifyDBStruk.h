#pragma once
// Brings a table that users keep across program versions (addresses, remarks, company data,
// construction types) to the structure the program expects.
//
// A table whose structure differs is rebuilt in a temporary copy beside it ("~NAME"), its records
// carried over field by field by name. The copy is read back and compared with the table before
// anything is replaced; the old files are kept as backups (NAME.DBF.OLD, a later conversion
// NAME.DBF.OLD2 and so on: an earlier backup is never overwritten), and the copy replaces the
// table by rename. A conversion that fails leaves the table as it was. A table that a program has
// open is not converted: the user is told to close those programs and the program ends.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/xbase/CXBaseTable.h"
#include "platform/xbase/XBaseTypes.h"

class CModifyDBStruk {
public:
    // The class library's exit command, posted when a conversion was refused.
    static constexpr int kBefehlBeenden = 0xE141;

    CModifyDBStruk() = default;
    virtual ~CModifyDBStruk();
    CModifyDBStruk(const CModifyDBStruk&) = delete;
    CModifyDBStruk& operator=(const CModifyDBStruk&) = delete;

    // path: the table without extension. 1 when the table was converted; 0 when it does not exist,
    // already has the structure, could not be converted (a message says why; the table is as it
    // was) or was refused because it is in use (then m_nAbbruch is 1 and the program must end).
    int Modify(const std::filesystem::path& path, const std::vector<brn::XBaseFieldDef>& fields,
               const std::vector<brn::XBaseTagDef>* tags);

    // 1 when the conversion was refused because the table was in use.
    int m_nAbbruch = 0;

    const std::filesystem::path& GetTempPfad() const { return m_strTempPfad; }
    // The ending of the backups the last conversion wrote (".OLD", ".OLD2", ...).
    const std::string& GetSicherung() const { return m_strSicherung; }

protected:
    // Copies every record of the existing table (m_pAlt, in record order) into the temporary one
    // (m_pNeu). False or an exception stops the conversion; the table then stays as it was.
    virtual bool KopiereSaetze();
    // Appends one record to the temporary table with the values of m_pAlt's current record:
    // fields of the same name carried over, converted to the new type and length (texts cut or
    // padded, numbers rounded to the new decimals, memos byte for byte), the deletion mark kept.
    // False when a value cannot be held by its new field (a number too wide).
    bool KopiereSatz();

    std::unique_ptr<brn::CXBaseTable> m_pAlt;  // the existing table while it is open
    std::unique_ptr<brn::CXBaseTable> m_pNeu;  // the temporary table while it is open

private:
    void SetTempName();
    bool OpenAlt();
    bool CreateNeu(std::string& fehler);
    bool StrukturGeaendert() const;
    bool PruefeExklusiv();
    void CloseAll();
    // Reads both tables back from their files and compares every carried value.
    bool PruefeKopie(std::string& fehler);
    bool SichereAlt(std::string& fehler);
    bool UebernehmeNeu(std::string& fehler);
    void LoescheTemp();
    int Fehlschlag(const std::string& fehler);
    int AlteFeldNr(const std::string& name) const;

    std::filesystem::path m_strPfad;      // the table, without extension
    std::filesystem::path m_strTempPfad;  // the temporary copy, without extension
    std::vector<brn::XBaseFieldDef> m_neueFelder;
    std::vector<brn::XBaseFieldInfo> m_alteFelder;
    std::filesystem::path m_dbfDatei, m_dbtDatei, m_mdxDatei;  // the table's files (empty: none)
    std::filesystem::path m_neuDbt;                              // the copy's memo file (empty: none)
    std::string m_strSicherung;
};
