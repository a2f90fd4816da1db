#include "database/CBrstTab.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CBrstTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"BRST", 'C', 20, 0}, {"BRSTNR", 'N', 2, 0}, {"RESID", 'N', 5, 0}, {"GRUPPE", 'N', 2, 0},
        {"CO2MAX", 'N', 6, 2}, {"FM1", 'N', 5, 2}, {"FM2", 'N', 6, 3}, {"FR_OK", 'N', 7, 4},
        {"FR_MK", 'N', 7, 4}, {"FC0", 'N', 5, 1}, {"FC1", 'N', 6, 3}, {"FC2", 'N', 9, 6},
        {"FC3", 'N', 7, 4}, {"FW", 'N', 5, 0}, {"FS1", 'N', 6, 1}, {"FS2", 'N', 6, 1},
        {"FX1", 'N', 6, 1}, {"FX2", 'N', 6, 3}, {"FX3", 'N', 6, 1}, {"ATMO", 'N', 1, 0},
        {"FLAG_A", 'N', 1, 0}, {"FLAG_O", 'N', 1, 0}, {"FLAG_L", 'N', 1, 0}, {"FLAG_B", 'N', 1, 0},
        {"RESID1", 'N', 5, 0}, {"RESID2", 'N', 5, 0}, {"AKTIV", 'L', 1, 0}, {"HU", 'N', 5, 2}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CBrstTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"BRSTNR", "brstnr", Key::Field("BRSTNR")}
    };
    return defs;
}

CBrstTab::CBrstTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagBRSTNR);
}

int CBrstTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_BRST, "BRST");
    BindColumn(m_BRSTNR, "BRSTNR");
    BindColumn(m_RESID, "RESID");
    BindColumn(m_GRUPPE, "GRUPPE");
    BindColumn(m_CO2MAX, "CO2MAX");
    BindColumn(m_FM1, "FM1");
    BindColumn(m_FM2, "FM2");
    BindColumn(m_FR_OK, "FR_OK");
    BindColumn(m_FR_MK, "FR_MK");
    BindColumn(m_FC0, "FC0");
    BindColumn(m_FC1, "FC1");
    BindColumn(m_FC2, "FC2");
    BindColumn(m_FC3, "FC3");
    BindColumn(m_FW, "FW");
    BindColumn(m_FS1, "FS1");
    BindColumn(m_FS2, "FS2");
    BindColumn(m_FX1, "FX1");
    BindColumn(m_FX2, "FX2");
    BindColumn(m_FX3, "FX3");
    BindColumn(m_ATMO, "ATMO");
    BindColumn(m_FLAG_A, "FLAG_A");
    BindColumn(m_FLAG_O, "FLAG_O");
    BindColumn(m_FLAG_L, "FLAG_L");
    BindColumn(m_FLAG_B, "FLAG_B");
    BindColumn(m_RESID1, "RESID1");
    BindColumn(m_RESID2, "RESID2");
    BindColumn(m_AKTIV, "AKTIV");
    BindColumn(m_HU, "HU");
    m_tagBRSTNR = BindTag("BRSTNR");
    return 0;
}

// ---------------------------------------------------------------- fuel cache

int CBrstTab::LoadBrennstoffe(int kind) const
{
    return LoadBrennstoffe(kind, Brennstoffe());
}

int CBrstTab::LoadBrennstoffe(int kind, BrennstoffTabelle& cache) const
{
    cache.Clear();
    if (!m_pData || kind < 0 || kind > 3) return 0;
    const CNumericCol* flag[4] = {&m_FLAG_A, &m_FLAG_O, &m_FLAG_L, &m_FLAG_B};
    const CNumericCol* resid[4] = {&m_RESID, &m_RESID1, &m_RESID, &m_RESID2};
    const int oldTag = m_pData->SelectedTag();
    m_pData->SelectTag(m_tagBRSTNR);
    int leftOut = 0;
    for (int rc = m_pData->Top(); rc == 0; rc = m_pData->Skip(1)) {
        // A table without AKTIV counts every row as active.
        if (m_AKTIV.IsBound() && !m_AKTIV.GetBool()) continue;
        if (flag[kind]->GetInt() == 0) continue;
        if (cache.count + 1 >= BrennstoffTabelle::kMaxZeilen) {
            ++leftOut;
            continue;
        }
        BrennstoffZeile& z = cache.rows[static_cast<std::size_t>(++cache.count)];
        z.CO2MAX = m_CO2MAX.GetDouble();
        z.FM1 = m_FM1.GetDouble();
        z.FM2 = m_FM2.GetDouble();
        z.FR_OK = m_FR_OK.GetDouble();
        z.FR_MK = m_FR_MK.GetDouble();
        z.FC0 = m_FC0.GetDouble();
        z.FC1 = m_FC1.GetDouble();
        z.FC2 = m_FC2.GetDouble();
        z.FC3 = m_FC3.GetDouble();
        z.FW = m_FW.GetDouble();
        z.GRUPPE = static_cast<std::int16_t>(m_GRUPPE.GetInt());
        z.FX1 = m_FX1.GetDouble();
        z.FX2 = m_FX2.GetDouble();
        z.FX3 = m_FX3.GetDouble();
        z.FS1 = m_FS1.GetDouble();
        z.FS2 = m_FS2.GetDouble();
        z.RESID = resid[kind]->GetInt();
        z.ATMO = m_ATMO.GetInt();
        z.BRSTNR = m_BRSTNR.GetInt();
        z.HU = m_HU.GetDouble();
    }
    m_pData->SelectTag(oldTag);
    return leftOut;
}

std::optional<int> CBrstTab::FindBrennstoffZeile(int brstNr, const BrennstoffTabelle& cache)
{
    for (int i = 0; i <= cache.count && i < BrennstoffTabelle::kMaxZeilen; ++i)
        if (cache.rows[static_cast<std::size_t>(i)].BRSTNR == brstNr) return i;
    return std::nullopt;
}

std::optional<int> CBrstTab::FindBrennstoffZeile(int brstNr)
{
    return FindBrennstoffZeile(brstNr, Brennstoffe());
}

int CBrstTab::FindBrennstoff(int brstNr, const BrennstoffTabelle& cache)
{
    return FindBrennstoffZeile(brstNr, cache).value_or(0);
}

int CBrstTab::FindBrennstoff(int brstNr)
{
    return FindBrennstoff(brstNr, Brennstoffe());
}
