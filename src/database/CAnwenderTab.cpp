#include "database/CAnwenderTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CAnwenderTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"NAME1", 'C', 50, 0}, {"NAME2", 'C', 50, 0}, {"STRASSE", 'C', 50, 0}, {"PLZORT", 'C', 50, 0},
        {"TEL", 'C', 20, 0}, {"FAX", 'C', 20, 0}, {"HANDY", 'C', 20, 0}, {"EMAIL", 'C', 50, 0},
        {"WWW", 'C', 30, 0}, {"NAME3", 'C', 50, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CAnwenderTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs;
    return defs;
}

CAnwenderTab::CAnwenderTab(const std::filesystem::path& file)
{
    Open(file);
}

int CAnwenderTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_NAME1, "NAME1");
    BindColumn(m_NAME2, "NAME2");
    BindColumn(m_NAME3, "NAME3");
    BindColumn(m_STRASSE, "STRASSE");
    BindColumn(m_PLZORT, "PLZORT");
    BindColumn(m_TEL, "TEL");
    BindColumn(m_FAX, "FAX");
    BindColumn(m_HANDY, "HANDY");
    BindColumn(m_EMAIL, "EMAIL");
    BindColumn(m_WWW, "WWW");
    return 0;
}
