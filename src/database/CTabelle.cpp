#include "database/CTabelle.h"

#include "platform/Codepage.h"

int CTabelle::OpenOrCreate(const std::filesystem::path& file, const std::vector<brn::XBaseFieldDef>& fields,
                           const std::vector<brn::XBaseTagDef>& tags)
{
    Close();
    m_bCreated = false;
    m_nError = 0;
    m_strError.clear();
    auto table = std::make_unique<brn::CXBaseTable>();
    int rc = table->Open(file, tags);
    if (rc == brn::XB_ERR_OPEN && s_nNurOeffnen == 0) {
        // No such table: a new, empty one. Create refuses when a file of that name exists.
        rc = table->Create(file, fields, tags);
        m_bCreated = rc == 0;
        // Another program started at the same time may have made it since: then it is opened as
        // that one made it. A create that failed for another reason keeps its own error.
        if (rc == brn::XB_ERR_CREATE) {
            const std::string fehler = table->ErrorText();
            if (table->Open(file, tags) == 0)
                rc = 0;
            else
                m_strError = fehler;
        }
    }
    if (rc != 0) {
        m_nError = rc;
        if (m_strError.empty()) m_strError = table->ErrorText();
        return rc;
    }
    m_pData = std::move(table);
    return 0;
}

void CTabelle::CreateRelation(bool backward)
{
    if (!m_pData) return;
    m_pRelation = std::make_unique<brn::CXBaseRelation>(*m_pData);
    m_pRelation->EnableBackward(backward);
}

void CTabelle::SetQuery(brn::CXBaseRelation::Query query, brn::CXBaseKey sort)
{
    if (!m_pRelation) return;
    m_pRelation->SetQuery(std::move(query));
    m_pRelation->SetSort(std::move(sort));
}

CTabelle::~CTabelle()
{
    m_columns.clear();  // the columns of the record class are gone already
    Close();
}

void CTabelle::BindColumn(brn::CXBaseField& column, const char* name)
{
    column.Bind(m_pData.get(), name);
    m_columns.push_back(&column);
}

int CTabelle::BindTag(const char* name) const
{
    return m_pData ? m_pData->TagIndex(name) : -1;
}

int CTabelle::Close()
{
    for (brn::CXBaseField* column : m_columns) column->Unbind();
    m_columns.clear();
    m_pRelation.reset();
    if (!m_pData) return 0;
    const int rc = m_pData->Close();
    m_pData.reset();
    return rc;
}

std::string CTabelle::SchluesselText(std::string_view utf8, int width)
{
    std::string bytes = brn::Utf8ToCp1252(utf8);
    bytes.resize(static_cast<std::size_t>(width < 0 ? 0 : width), ' ');
    return brn::Cp1252ToUtf8(bytes);
}

std::string CTabelle::OhneEndLeer(std::string_view text)
{
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}
