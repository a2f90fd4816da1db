#include "database/CPictTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CPictTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"PICID", 'N', 4, 0}, {"PICTURE", 'M', 10, 0}, {"KBZ", 'C', 30, 0}, {"FNAME", 'C', 30, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CPictTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PICID", "PICID", Key::Field("PICID")}
    };
    return defs;
}

CPictTab::CPictTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPICID);
}

int CPictTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_PICID, "PICID");
    BindColumn(m_PICTURE, "PICTURE");
    BindColumn(m_KBZ, "KBZ");
    BindColumn(m_FNAME, "FNAME");
    m_tagPICID = BindTag("PICID");
    return 0;
}

std::optional<std::string> CPictTab::GetBild(long picId)
{
    if (!m_pData || m_tagPICID < 0) return std::nullopt;
    TagWahl tag(*m_pData, m_tagPICID);
    if (m_pData->SeekDouble(static_cast<double>(picId)) != brn::XB_OK) return std::nullopt;
    return m_PICTURE.GetMemo();
}
