#include "database/CSaugerTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CSaugerTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"BEZEICHNUN", 'C', 30, 0}, {"TYP", 'C', 30, 0}, {"VOLMIN", 'N', 20, 5},
        {"VOLMAX", 'N', 20, 5}, {"A", 'C', 15, 0}, {"B", 'C', 15, 0}, {"C", 'C', 15, 0},
        {"D", 'C', 15, 0}, {"LAND", 'C', 4, 0}, {"BMP", 'C', 8, 0}, {"HERSTELLER", 'N', 11, 0},
        {"EINSATZ", 'N', 2, 0}, {"OMEGA", 'N', 7, 1}, {"ISFAN", 'L', 1, 0}, {"C4", 'C', 15, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CSaugerTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"HERSTELLER", "HERSTELLER", Key::Field("HERSTELLER")},
        {"PRIMARY", "STR(HERSTELLER)+LAND+STR(EINSATZ)+STR(VOLMAX)", Key::Str("HERSTELLER") + Key::Field("LAND") + Key::Str("EINSATZ") + Key::Str("VOLMAX")},
        {"LAND", "LAND+STR(EINSATZ)", Key::Field("LAND") + Key::Str("EINSATZ")}
    };
    return defs;
}

CSaugerTab::CSaugerTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
    CreateRelation();
}

int CSaugerTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_BEZEICHNUN, "BEZEICHNUN");
    BindColumn(m_TYP, "TYP");
    BindColumn(m_VOLMIN, "VOLMIN");
    BindColumn(m_VOLMAX, "VOLMAX");
    BindColumn(m_A, "A");
    BindColumn(m_B, "B");
    BindColumn(m_C, "C");
    BindColumn(m_D, "D");
    BindColumn(m_LAND, "LAND");
    BindColumn(m_BMP, "BMP");
    BindColumn(m_HERSTELLER, "HERSTELLER");
    BindColumn(m_EINSATZ, "EINSATZ");
    BindColumn(m_OMEGA, "OMEGA");
    BindColumn(m_ISFAN, "ISFAN");
    BindColumn(m_C4, "C4");
    m_tagHERSTELLER = BindTag("HERSTELLER");
    m_tagPRIMARY = BindTag("PRIMARY");
    m_tagLAND = BindTag("LAND");
    return 0;
}
