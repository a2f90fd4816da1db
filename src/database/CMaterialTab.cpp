#include "database/CMaterialTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CMaterialTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"BEZ", 'C', 50, 0}, {"MATNR", 'N', 20, 5}, {"LUFT", 'L', 1, 0}, {"EROHR", 'L', 1, 0},
        {"SCHACHT", 'L', 1, 0}, {"DAEMM", 'L', 1, 0}, {"WAND", 'L', 1, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CMaterialTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "MATNR", Key::Field("MATNR")},
        {"TAG_BEZ", "BEZ", Key::Field("BEZ")}
    };
    return defs;
}

CMaterialTab::CMaterialTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
    CreateRelation();
}

int CMaterialTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_BEZ, "BEZ");
    BindColumn(m_MATNR, "MATNR");
    BindColumn(m_LUFT, "LUFT");
    BindColumn(m_EROHR, "EROHR");
    BindColumn(m_SCHACHT, "SCHACHT");
    BindColumn(m_DAEMM, "DAEMM");
    BindColumn(m_WAND, "WAND");
    m_tagPRIMARY = BindTag("PRIMARY");
    m_tagTAG_BEZ = BindTag("TAG_BEZ");
    return 0;
}
