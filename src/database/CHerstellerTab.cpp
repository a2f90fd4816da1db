#include "database/CHerstellerTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CHerstellerTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"HERSTELLER", 'C', 50, 0}, {"STRASSE", 'C', 50, 0}, {"PLZPOSTFAC", 'N', 20, 5},
        {"PLZ", 'N', 20, 5}, {"ORT", 'C', 50, 0}, {"TEL", 'C', 50, 0}, {"FAX", 'C', 50, 0},
        {"INFO", 'M', 10, 0}, {"VONWAS", 'N', 20, 5}, {"HNR", 'N', 20, 5}, {"BRST", 'C', 60, 0},
        {"EMAIL", 'C', 50, 0}, {"WWW", 'C', 50, 0}, {"NAME", 'C', 50, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CHerstellerTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "HNR", Key::Field("HNR")},
        {"KEY_V", "VONWAS", Key::Field("VONWAS")}
    };
    return defs;
}

CHerstellerTab::CHerstellerTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
    CreateRelation();
}

int CHerstellerTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_HERSTELLER, "HERSTELLER");
    BindColumn(m_STRASSE, "STRASSE");
    BindColumn(m_PLZPOSTFAC, "PLZPOSTFAC");
    BindColumn(m_PLZ, "PLZ");
    BindColumn(m_ORT, "ORT");
    BindColumn(m_TEL, "TEL");
    BindColumn(m_FAX, "FAX");
    BindColumn(m_INFO, "INFO");
    BindColumn(m_VONWAS, "VONWAS");
    BindColumn(m_HNR, "HNR");
    BindColumn(m_BRST, "BRST");
    BindColumn(m_EMAIL, "EMAIL");
    BindColumn(m_WWW, "WWW");
    BindColumn(m_NAME, "NAME");
    m_tagPRIMARY = BindTag("PRIMARY");
    m_tagKEY_V = BindTag("KEY_V");
    return 0;
}

// ---------------------------------------------------------------- lookups

long CHerstellerTab::FindHerstellerNr(const std::string& name)
{
    if (!m_pData || !m_pRelation) return -1;
    const std::string gesucht = OhneEndLeer(name);
    SetQuery([this, gesucht](const brn::CXBaseTable&) { return m_HERSTELLER.GetStr() == gesucht; });
    if (m_pRelation->Top() != brn::XB_OK) return -1;
    return m_HNR.GetLong();
}

std::string CHerstellerTab::GetHerstellerName(long hnr)
{
    if (!m_pData || m_tagPRIMARY < 0) return {};
    TagWahl tag(*m_pData, m_tagPRIMARY);
    if (m_pData->SeekDouble(static_cast<double>(hnr)) != brn::XB_OK) return {};
    std::string name = m_NAME.GetStr();
    return name.empty() ? m_HERSTELLER.GetStr() : name;
}
