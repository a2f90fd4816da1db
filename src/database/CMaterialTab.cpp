#include "database/CMaterialTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CMaterialTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"BEZ", 'C', 50, 0}, {"MATNR", 'N', 20, 5}, {"LUFT", 'L', 1, 0}, {"EROHR", 'L', 1, 0},
        {"SCHACHT", 'L', 1, 0}, {"DAEMM", 'L', 1, 0}, {"WAND", 'L', 1, 0},
        {"DICKE", 'N', 8, 4}, {"RAUHIGKEIT", 'N', 8, 4}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CMaterialTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "MATNR", Key::Field("MATNR")},
        {"TAG_BEZ", "BEZ", Key::Field("BEZ")}
    };
    return defs;
}

CMaterialTab::CMaterialTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
    CreateRelation();
}

int CMaterialTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_BEZ, "BEZ");
    BindColumn(m_MATNR, "MATNR");
    BindColumn(m_LUFT, "LUFT");
    BindColumn(m_EROHR, "EROHR");
    BindColumn(m_SCHACHT, "SCHACHT");
    BindColumn(m_DAEMM, "DAEMM");
    BindColumn(m_WAND, "WAND");
    BindColumn(m_DICKE, "DICKE");
    BindColumn(m_RAUHIGKEIT, "RAUHIGKEIT");
    m_tagPRIMARY = BindTag("PRIMARY");
    m_tagTAG_BEZ = BindTag("TAG_BEZ");
    return 0;
}

// ---------------------------------------------------------------- lookups

std::vector<ListenZeile> CMaterialTab::FillCombo(int /*elementKind*/, int flags, bool addDash)
{
    std::vector<ListenZeile> liste;
    if (addDash) liste.push_back({"-", 0});
    if (!m_pData) return liste;
    TagWahl tag(*m_pData, m_tagPRIMARY);
    for (int rc = m_pData->Top(); rc == brn::XB_OK && !m_pData->Eof(); rc = m_pData->Skip(1)) {
        const bool passt = flags == 0xFFFF || (m_LUFT.GetBool() && (flags & 1)) || (m_EROHR.GetBool() && (flags & 2))
                        || (m_SCHACHT.GetBool() && (flags & 4)) || (m_DAEMM.GetBool() && (flags & 8))
                        || (m_WAND.GetBool() && (flags & 16));
        if (passt) liste.push_back({m_BEZ.GetStr(), -m_MATNR.GetLong()});
    }
    return liste;
}

bool CMaterialTab::Exists(const std::string& name)
{
    if (!m_pData || m_tagTAG_BEZ < 0) return false;
    const std::string gesucht = OhneEndLeer(name);
    const auto* feld = m_BEZ.Info();
    if (!feld) return false;
    TagWahl tag(*m_pData, m_tagTAG_BEZ);
    // The whole padded field as key: a name that only begins another one is no match.
    return m_pData->Seek(SchluesselText(gesucht, feld->length)) == brn::XB_OK && m_BEZ.GetStr() == gesucht;
}
