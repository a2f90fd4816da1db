#include "database/CSonstTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CSonstTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"KEY", 'C', 5, 0}, {"BEZ", 'C', 50, 0}, {"WERTE", 'M', 10, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CSonstTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "KEY", Key::Field("KEY")}
    };
    return defs;
}

CSonstTab::CSonstTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
}

int CSonstTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_KEY, "KEY");
    BindColumn(m_BEZ, "BEZ");
    BindColumn(m_WERTE, "WERTE");
    m_tagPRIMARY = BindTag("PRIMARY");
    return 0;
}
