#include "database/CInfoTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CInfoTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"INFOID", 'N', 20, 5}, {"INFO", 'M', 10, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CInfoTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "STR(INFOID,3)", Key::Str("INFOID", 3)}
    };
    return defs;
}

CInfoTab::CInfoTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
}

int CInfoTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_INFOID, "INFOID");
    BindColumn(m_INFO, "INFO");
    m_tagPRIMARY = BindTag("PRIMARY");
    return 0;
}
