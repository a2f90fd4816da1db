#include "database/CBauartTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CBauartTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"BEZEICHNUN", 'C', 60, 0}, {"WA", 'N', 6, 4}, {"WDW", 'N', 6, 3}, {"WDWGRUPPE", 'N', 2, 0},
        {"RAUHIGKEIT", 'N', 6, 4}, {"WDWINDEX", 'N', 2, 0}, {"S1", 'N', 3, 0}, {"S2", 'N', 3, 0},
        {"S3", 'N', 3, 0}, {"S4", 'N', 3, 0}, {"S5", 'N', 3, 0}, {"W1", 'N', 6, 4}, {"W2", 'N', 6, 4},
        {"W3", 'N', 6, 4}, {"W4", 'N', 6, 4}, {"W5", 'N', 6, 4}, {"MAXWINKEL", 'N', 6, 3},
        {"SYSNR", 'N', 5, 0}, {"VERWENDUNG", 'N', 5, 0}, {"HERSTELLER", 'N', 4, 0}, {"TYP", 'N', 3, 0},
        {"ZNR", 'C', 50, 0}, {"KATINDEX", 'N', 3, 0}, {"VERB", 'L', 1, 0}, {"FU", 'L', 1, 0},
        {"SCHACHT", 'L', 1, 0}, {"EROHR", 'L', 1, 0}, {"PUE", 'L', 1, 0}, {"LAS_HL", 'L', 1, 0},
        {"LAS_NHL", 'L', 1, 0}, {"AUFSATZ", 'L', 1, 0}, {"RAUSEN", 'N', 6, 4}, {"TMAX", 'N', 5, 1},
        {"SCHORN", 'L', 1, 0}, {"WDWCALC", 'L', 1, 0}, {"SHFT_NH", 'L', 1, 0}, {"SHFT_GLH", 'L', 1, 0},
        {"SHFT_GEH", 'L', 1, 0}, {"RSCHACHT", 'N', 6, 4}, {"KLASSI", 'C', 100, 0},
        {"CENR", 'C', 20, 0}, {"KLNORM", 'C', 20, 0}, {"GUELTIG", 'C', 4, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CBauartTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "HERSTELLER", Key::Field("HERSTELLER")},
        {"KEY_SYS", "SYSNR", Key::Field("SYSNR")}
    };
    return defs;
}

CBauartTab::CBauartTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
    CreateRelation();
}

int CBauartTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_BEZEICHNUN, "BEZEICHNUN");
    BindColumn(m_WA, "WA");
    BindColumn(m_WDW, "WDW");
    BindColumn(m_WDWGRUPPE, "WDWGRUPPE");
    BindColumn(m_RAUHIGKEIT, "RAUHIGKEIT");
    BindColumn(m_WDWINDEX, "WDWINDEX");
    BindColumn(m_S1, "S1");
    BindColumn(m_S2, "S2");
    BindColumn(m_S3, "S3");
    BindColumn(m_S4, "S4");
    BindColumn(m_S5, "S5");
    BindColumn(m_W1, "W1");
    BindColumn(m_W2, "W2");
    BindColumn(m_W3, "W3");
    BindColumn(m_W4, "W4");
    BindColumn(m_W5, "W5");
    BindColumn(m_MAXWINKEL, "MAXWINKEL");
    BindColumn(m_SYSNR, "SYSNR");
    BindColumn(m_VERWENDUNG, "VERWENDUNG");
    BindColumn(m_HERSTELLER, "HERSTELLER");
    BindColumn(m_TYP, "TYP");
    BindColumn(m_ZNR, "ZNR");
    BindColumn(m_KATINDEX, "KATINDEX");
    BindColumn(m_VERB, "VERB");
    BindColumn(m_FU, "FU");
    BindColumn(m_SCHACHT, "SCHACHT");
    BindColumn(m_EROHR, "EROHR");
    BindColumn(m_PUE, "PUE");
    BindColumn(m_LAS_HL, "LAS_HL");
    BindColumn(m_LAS_NHL, "LAS_NHL");
    BindColumn(m_AUFSATZ, "AUFSATZ");
    BindColumn(m_RAUSEN, "RAUSEN");
    BindColumn(m_TMAX, "TMAX");
    BindColumn(m_SCHORN, "SCHORN");
    BindColumn(m_WDWCALC, "WDWCALC");
    BindColumn(m_SHFT_NH, "SHFT_NH");
    BindColumn(m_SHFT_GLH, "SHFT_GLH");
    BindColumn(m_SHFT_GEH, "SHFT_GEH");
    BindColumn(m_RSCHACHT, "RSCHACHT");
    BindColumn(m_KLASSI, "KLASSI");
    BindColumn(m_CENR, "CENR");
    BindColumn(m_KLNORM, "KLNORM");
    BindColumn(m_GUELTIG, "GUELTIG");
    m_tagPRIMARY = BindTag("PRIMARY");
    m_tagKEY_SYS = BindTag("KEY_SYS");
    return 0;
}

// ---------------------------------------------------------------- lookups

bool CBauartTab::FindBezeichnung(const std::string& name, long* recNo)
{
    if (recNo) *recNo = 0;
    if (!m_pData || !m_pRelation) return false;
    // A typed comparison instead of a query text: a quote in the name is just a character.
    const std::string gesucht = OhneEndLeer(name);
    SetQuery([this, gesucht](const brn::CXBaseTable&) { return m_BEZEICHNUN.GetStr() == gesucht; });
    const bool found = m_pRelation->Top() == brn::XB_OK;
    if (recNo) *recNo = m_pData->RecNo();
    return found;
}

bool CBauartTab::SucheSystem(long sysnr)
{
    if (!m_pData) return false;
    TagWahl tag(*m_pData, m_tagKEY_SYS);
    return m_tagKEY_SYS >= 0 && m_pData->SeekDouble(static_cast<double>(sysnr)) == brn::XB_OK;
}

std::string CBauartTab::GetBezeichnung(long sysnr)
{
    return SucheSystem(sysnr) ? m_BEZEICHNUN.GetStr() : std::string();
}

double CBauartTab::GetWandstaerke(long sysnr)
{
    return SucheSystem(sysnr) ? m_WA.GetDouble() : 0.0;
}

bool CBauartTab::IsLAS(long sysnr)
{
    return SucheSystem(sysnr) && (m_LAS_HL.GetBool() || m_LAS_NHL.GetBool());
}
