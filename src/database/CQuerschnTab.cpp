#include "database/CQuerschnTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CQuerschnTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"QFORM", 'N', 2, 0}, {"SYSNR", 'N', 5, 0}, {"WEITE1", 'N', 6, 3}, {"WEITE2", 'N', 6, 3},
        {"WA", 'N', 6, 4}, {"QFORM_S", 'N', 2, 0}, {"W1_S", 'N', 6, 3}, {"W2_S", 'N', 6, 3},
        {"WA_S", 'N', 6, 4}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CQuerschnTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"K_SYS", "STR(SYSNR,5)", Key::Str("SYSNR", 5)},
        {"K_QFORM", "STR(QFORM,1)", Key::Str("QFORM", 1)},
        {"K_WEITE", "STR(WEITE1, 5, 3)+STR(WEITE2, 5, 3)", Key::Str("WEITE1", 5, 3) + Key::Str("WEITE2", 5, 3)},
        {"PRIMARY", "STR(SYSNR,5)+STR(QFORM,2)", Key::Str("SYSNR", 5) + Key::Str("QFORM", 2)},
        {"FINDWA", "STR(SYSNR,5)+STR(QFORM,2)+STR(WEITE1, 5, 3)+STR(WEITE2, 5, 3)", Key::Str("SYSNR", 5) + Key::Str("QFORM", 2) + Key::Str("WEITE1", 5, 3) + Key::Str("WEITE2", 5, 3)}
    };
    return defs;
}

CQuerschnTab::CQuerschnTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
    CreateRelation();
}

int CQuerschnTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_QFORM, "QFORM");
    BindColumn(m_SYSNR, "SYSNR");
    BindColumn(m_WEITE1, "WEITE1");
    BindColumn(m_WEITE2, "WEITE2");
    BindColumn(m_WA, "WA");
    BindColumn(m_QFORM_S, "QFORM_S");
    BindColumn(m_W1_S, "W1_S");
    BindColumn(m_W2_S, "W2_S");
    BindColumn(m_WA_S, "WA_S");
    m_tagK_SYS = BindTag("K_SYS");
    m_tagK_QFORM = BindTag("K_QFORM");
    m_tagK_WEITE = BindTag("K_WEITE");
    m_tagPRIMARY = BindTag("PRIMARY");
    m_tagFINDWA = BindTag("FINDWA");
    return 0;
}
