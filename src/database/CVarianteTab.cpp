#include "database/CVarianteTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CVarianteTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"BART", 'N', 6, 0}, {"VARIANTE", 'C', 50, 0}, {"CONFIG", 'M', 10, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CVarianteTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs;
    return defs;
}

CVarianteTab::CVarianteTab(const std::filesystem::path& file)
{
    Open(file);
    CreateRelation();
}

int CVarianteTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_BART, "BART");
    BindColumn(m_VARIANTE, "VARIANTE");
    BindColumn(m_CONFIG, "CONFIG");
    return 0;
}

bool CVarianteTab::FindVariante(const std::string& name, long* recNo)
{
    if (recNo) *recNo = 0;
    if (!m_pData || !m_pRelation) return false;
    const std::string gesucht = OhneEndLeer(name);
    SetQuery([this, gesucht](const brn::CXBaseTable&) { return m_VARIANTE.GetStr() == gesucht; });
    const bool found = m_pRelation->Top() == brn::XB_OK;
    if (recNo) *recNo = m_pData->RecNo();
    return found;
}
