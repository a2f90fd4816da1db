#include "database/CBemerkungTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CBemerkungTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"MATCH", 'C', 20, 0}, {"BEMERKUNG", 'M', 10, 0}, {"RTFBEMERK", 'M', 10, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CBemerkungTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs;
    return defs;
}

CBemerkungTab::CBemerkungTab(const std::filesystem::path& file)
{
    Open(file);
    CreateRelation();
}

int CBemerkungTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_MATCH, "MATCH");
    BindColumn(m_BEMERKUNG, "BEMERKUNG");
    BindColumn(m_RTFBEMERK, "RTFBEMERK");
    return 0;
}
