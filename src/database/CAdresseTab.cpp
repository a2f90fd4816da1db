#include "database/CAdresseTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CAdresseTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"MATCH", 'C', 10, 0}, {"NAME1", 'C', 50, 0}, {"NAME2", 'C', 50, 0}, {"NAME1_SOUN", 'C', 4, 0},
        {"STRASSE", 'C', 50, 0}, {"PLZ", 'C', 10, 0}, {"ORT", 'C', 50, 0}, {"LAND", 'C', 50, 0},
        {"TELEFON", 'C', 50, 0}, {"TELEFAX", 'C', 50, 0}, {"ANSPRECH", 'C', 50, 0},
        {"BEMERKUNG", 'M', 10, 0}, {"EMAIL", 'C', 50, 0}, {"URL", 'C', 50, 0}, {"DUMMY", 'M', 10, 0},
        {"HANDY", 'C', 15, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CAdresseTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "MATCH", Key::Field("MATCH")},
        {"SOUND", "NAME1_SOUN", Key::Field("NAME1_SOUN")}
    };
    return defs;
}

CAdresseTab::CAdresseTab(const std::filesystem::path& file)
{
    Open(file);
    // After a new index the table stays in record-number order.
    if (m_pData && !m_nIndexNeu) m_pData->SelectTag(m_tagPRIMARY);
    CreateRelation();
}

int CAdresseTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_MATCH, "MATCH");
    BindColumn(m_NAME1, "NAME1");
    BindColumn(m_NAME2, "NAME2");
    BindColumn(m_NAME1_SOUN, "NAME1_SOUN");
    BindColumn(m_STRASSE, "STRASSE");
    BindColumn(m_PLZ, "PLZ");
    BindColumn(m_ORT, "ORT");
    BindColumn(m_LAND, "LAND");
    BindColumn(m_TELEFON, "TELEFON");
    BindColumn(m_TELEFAX, "TELEFAX");
    BindColumn(m_ANSPRECH, "ANSPRECH");
    BindColumn(m_BEMERKUNG, "BEMERKUNG");
    BindColumn(m_EMAIL, "EMAIL");
    BindColumn(m_URL, "URL");
    BindColumn(m_DUMMY, "DUMMY");
    BindColumn(m_HANDY, "HANDY");
    m_tagPRIMARY = BindTag("PRIMARY");
    m_tagSOUND = BindTag("SOUND");
    m_nIndexNeu = WasCreated() ? 1 : 0;
    return 0;
}
