#include "database/CZetaZubTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CZetaZubTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"HERSTELLER", 'C', 50, 0}, {"BEZ", 'C', 50, 0}, {"ZOFFEN", 'N', 7, 3}, {"ZZU", 'N', 7, 3},
        {"POFFEN", 'N', 7, 3}, {"PZU", 'N', 7, 3}, {"TYP", 'N', 2, 0}, {"DIN", 'N', 2, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CZetaZubTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "TRIM(HERSTELLER)+STR(TYP,2,0)", Key::Trim(Key::Field("HERSTELLER")) + Key::Str("TYP", 2, 0)},
        {"TYP", "TYP", Key::Field("TYP")}
    };
    return defs;
}

CZetaZubTab::CZetaZubTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
    CreateRelation();
}

int CZetaZubTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_HERSTELLER, "HERSTELLER");
    BindColumn(m_BEZ, "BEZ");
    BindColumn(m_ZOFFEN, "ZOFFEN");
    BindColumn(m_ZZU, "ZZU");
    BindColumn(m_POFFEN, "POFFEN");
    BindColumn(m_PZU, "PZU");
    BindColumn(m_TYP, "TYP");
    BindColumn(m_DIN, "DIN");
    m_tagPRIMARY = BindTag("PRIMARY");
    m_tagTYP = BindTag("TYP");
    return 0;
}
