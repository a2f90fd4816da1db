#pragma once
// ZETAZUB: accessories with their zeta or pressure values, by manufacturer and kind.
#include <filesystem>
#include <string>
#include <vector>

#include "database/AuswahlListe.h"
#include "database/CCharCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CZetaZubTab : public CTabelle {
public:
    static constexpr const char* kName = "ZETAZUB";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CZetaZubTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // Manufacturers of an accessory kind: "freie Eingabe" first for kinds 1 and 3, the five
    // fixed entries for kind 2, then every HERSTELLER of that kind (tag TYP) not listed yet
    // (compared without regard to case). The entry equal to current is selected, else the first.
    AuswahlListe FillHerstellerCombo(const std::string& current, int typ);
    // Designations BEZ of one manufacturer and kind (tag PRIMARY), each with its record number
    // as item data; the entry equal to current is selected, none when absent.
    AuswahlListe FillBezCombo(const std::string& hersteller, const std::string& current, int typ);
    // ZOFFEN and ZZU of record recNo as integers; 1 and 6 when the record does not exist.
    void GetWerteInt(int* zOffen, int* zZu, long recNo);
    // A record with POFFEN 0 gives its zeta ZOFFEN (mode 0); one with POFFEN gives that pressure
    // (mode 1). Without the record: pressure 0, zeta 0, mode 1.
    void GetDruckOderZeta(double* druck, double* zeta, int* mode, long recNo);
    // ZOFFEN and ZZU of the record; both 0 when it does not exist.
    void GetZetaOffenZu(double* zOffen, double* zZu, long recNo);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_HERSTELLER;
    CCharCol m_BEZ;
    CNumericCol m_ZOFFEN;
    CNumericCol m_ZZU;
    CNumericCol m_POFFEN;
    CNumericCol m_PZU;
    CNumericCol m_TYP;
    CNumericCol m_DIN;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPRIMARY = -1;
    int m_tagTYP = -1;
};
