#pragma once
// BAUART: construction types and chimney systems.
#include <filesystem>
#include <string>
#include <vector>

#include "database/CBoolCol.h"
#include "database/CCharCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CBauartTab : public CTabelle {
public:
    static constexpr const char* kName = "BAUART";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CBauartTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // Lookups. Each moves the table's current record; a tag changed for a lookup is changed back.
    // A table that is not open answers "not found".

    // Sets the relation's query to the systems named exactly name (trailing blanks aside, case
    // counts) and goes to the first; true when there is one. *recNo receives the current record
    // number. The query stays set on the relation.
    bool FindBezeichnung(const std::string& name, long* recNo = nullptr);
    // BEZEICHNUN of the system with that SYSNR (tag KEY_SYS); empty when there is none.
    std::string GetBezeichnung(long sysnr);
    // WA of the system, m; 0 when there is none.
    double GetWandstaerke(long sysnr);
    // True when the system exists and is an air-flue system (LAS_HL or LAS_NHL).
    bool IsLAS(long sysnr);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_BEZEICHNUN;
    CNumericCol m_WA;
    CNumericCol m_WDW;
    CNumericCol m_WDWGRUPPE;
    CNumericCol m_RAUHIGKEIT;
    CNumericCol m_WDWINDEX;
    CNumericCol m_S1;
    CNumericCol m_S2;
    CNumericCol m_S3;
    CNumericCol m_S4;
    CNumericCol m_S5;
    CNumericCol m_W1;
    CNumericCol m_W2;
    CNumericCol m_W3;
    CNumericCol m_W4;
    CNumericCol m_W5;
    CNumericCol m_MAXWINKEL;
    CNumericCol m_SYSNR;
    CNumericCol m_VERWENDUNG;
    CNumericCol m_HERSTELLER;
    CNumericCol m_TYP;
    CCharCol m_ZNR;
    CNumericCol m_KATINDEX;
    CBoolCol m_VERB;
    CBoolCol m_FU;
    CBoolCol m_SCHACHT;
    CBoolCol m_EROHR;
    CBoolCol m_PUE;
    CBoolCol m_LAS_HL;
    CBoolCol m_LAS_NHL;
    CBoolCol m_AUFSATZ;
    CNumericCol m_RAUSEN;
    CNumericCol m_TMAX;
    CBoolCol m_SCHORN;
    CBoolCol m_WDWCALC;
    CBoolCol m_SHFT_NH;
    CBoolCol m_SHFT_GLH;
    CBoolCol m_SHFT_GEH;
    CNumericCol m_RSCHACHT;
    CCharCol m_KLASSI;
    CCharCol m_CENR;
    CCharCol m_KLNORM;
    CCharCol m_GUELTIG;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPRIMARY = -1;
    int m_tagKEY_SYS = -1;

private:
    // Seeks the system number on KEY_SYS; the current record is the system when true.
    bool SucheSystem(long sysnr);
};
