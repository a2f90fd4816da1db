#pragma once
// WAERMEDB: the heat-generator database.
#include <filesystem>
#include <vector>

#include "database/CBoolCol.h"
#include "database/CCharCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CWaermeDBTab : public CTabelle {
public:
    static constexpr const char* kName = "WAERMEDB";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag KEY_H.
    explicit CWaermeDBTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // The next free heat-generator number. kept is the number the program keeps (0 at start):
    // while it is 0 the largest WRZNR of the table is taken (the table then returns to the
    // record it was on); it is increased by one and returned. Numbers handed out in one run
    // never repeat. A table that is not open answers 0 and leaves kept alone.
    long GetNeueWrzNr(long& kept);
    // The same with the number kept by the program's database object.
    long GetNeueWrzNr();

    // Converts the old fuel codes of the heat generators entered by hand: where HAND is true and
    // BRENNSTOFF is 0 to 13, BRST gets the fuel number of the table BRST. Answers the number of
    // records changed; the table is written when any changed.
    int KonvertiereBrennstoffe();
    // The fuel number for an old fuel code 0 to 13; -1 for any other code.
    static int NeuerBrennstoff(int brennstoff);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CNumericCol m_BRENNSTOFF;
    CNumericCol m_QN;
    CNumericCol m_QF;
    CNumericCol m_ETA;
    CNumericCol m_CO2;
    CNumericCol m_O2;
    CNumericCol m_M;
    CNumericCol m_TW;
    CNumericCol m_PW;
    CNumericCol m_PWU;
    CNumericCol m_QFORM;
    CNumericCol m_DHW;
    CNumericCol m_L1;
    CNumericCol m_L2;
    CNumericCol m_QN_TL;
    CNumericCol m_QF_TL;
    CNumericCol m_ETA_TL;
    CNumericCol m_CO2_TL;
    CNumericCol m_O2_TL;
    CNumericCol m_M_TL;
    CNumericCol m_TW_TL;
    CNumericCol m_PW_TL;
    CNumericCol m_PWU_TL;
    CNumericCol m_VOL;
    CNumericCol m_VOL_TL;
    CNumericCol m_FEU_BR;
    CNumericCol m_FEU_H;
    CNumericCol m_TLFLAG;
    CNumericCol m_VOLFLAG;
    CNumericCol m_VOLO2;
    CNumericCol m_QF_F;
    CNumericCol m_ETA_F;
    CNumericCol m_CO2_F;
    CNumericCol m_M_F;
    CNumericCol m_PW_F;
    CNumericCol m_QF_F_TL;
    CNumericCol m_ETA_F_TL;
    CNumericCol m_CO2_F_TL;
    CNumericCol m_M_F_TL;
    CNumericCol m_PW_F_TL;
    CNumericCol m_PWUFLAG;
    CCharCol m_HERSTELLER;
    CCharCol m_TYP;
    CCharCol m_TYPSOUND;
    CCharCol m_BAUJAHR;
    CBoolCol m_HAND;
    CNumericCol m_DHA;
    CCharCol m_KENNZEICH;
    CCharCol m_ERFASSDAT;
    CCharCol m_QST;
    CCharCol m_PST;
    CNumericCol m_BRST;
    CNumericCol m_BETA;
    CNumericCol m_KONZ;
    CCharCol m_CENR;
    CNumericCol m_WRZNR;
    CNumericCol m_PFMAX;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagKEY_H = -1;
    int m_tagKEY_T = -1;
    int m_tagKEY_B = -1;
    int m_tagKEY_QN = -1;
    int m_tagKEY_TSND = -1;
    int m_tagKEY_WRZNR = -1;
    int m_tagPRIM_E = -1;
    int m_tagKEY_H_B_E = -1;
};
