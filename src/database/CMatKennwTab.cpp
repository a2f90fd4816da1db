#include "database/CMatKennwTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CMatKennwTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"MATNR", 'N', 3, 0}, {"WDW", 'N', 9, 4}, {"WLZ", 'N', 9, 4}, {"TEMP", 'N', 5, 1},
        {"SDICKE", 'N', 6, 3}, {"EPSILON", 'N', 6, 3}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CMatKennwTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "MATNR", Key::Field("MATNR")},
        {"PRIM2", "STR(MATNR)+STR(TEMP)+STR(SDICKE)", Key::Str("MATNR") + Key::Str("TEMP") + Key::Str("SDICKE")}
    };
    return defs;
}

CMatKennwTab::CMatKennwTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
    CreateRelation();
}

int CMatKennwTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_MATNR, "MATNR");
    BindColumn(m_WDW, "WDW");
    BindColumn(m_WLZ, "WLZ");
    BindColumn(m_TEMP, "TEMP");
    BindColumn(m_SDICKE, "SDICKE");
    BindColumn(m_EPSILON, "EPSILON");
    m_tagPRIMARY = BindTag("PRIMARY");
    m_tagPRIM2 = BindTag("PRIM2");
    return 0;
}
