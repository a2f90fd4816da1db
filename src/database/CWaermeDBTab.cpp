#include "database/CWaermeDBTab.h"

#include <algorithm>
#include <array>

#include "database/CDatenbank.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CWaermeDBTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"BRENNSTOFF", 'N', 2, 0}, {"QN", 'N', 12, 5}, {"QF", 'N', 12, 5}, {"ETA", 'N', 10, 5},
        {"CO2", 'N', 10, 5}, {"O2", 'N', 10, 5}, {"M", 'N', 10, 5}, {"TW", 'N', 10, 5},
        {"PW", 'N', 10, 5}, {"PWU", 'N', 10, 5}, {"QFORM", 'N', 2, 0}, {"DHW", 'N', 10, 5},
        {"L1", 'N', 10, 5}, {"L2", 'N', 10, 5}, {"QN_TL", 'N', 12, 5}, {"QF_TL", 'N', 12, 5},
        {"ETA_TL", 'N', 10, 5}, {"CO2_TL", 'N', 10, 5}, {"O2_TL", 'N', 10, 5}, {"M_TL", 'N', 10, 5},
        {"TW_TL", 'N', 10, 5}, {"PW_TL", 'N', 10, 5}, {"PWU_TL", 'N', 10, 5}, {"VOL", 'N', 10, 5},
        {"VOL_TL", 'N', 10, 5}, {"FEU_BR", 'N', 10, 5}, {"FEU_H", 'N', 10, 5}, {"TLFLAG", 'N', 1, 0},
        {"VOLFLAG", 'N', 1, 0}, {"VOLO2", 'N', 10, 5}, {"QF_F", 'N', 1, 0}, {"ETA_F", 'N', 1, 0},
        {"CO2_F", 'N', 1, 0}, {"M_F", 'N', 1, 0}, {"PW_F", 'N', 1, 0}, {"QF_F_TL", 'N', 1, 0},
        {"ETA_F_TL", 'N', 1, 0}, {"CO2_F_TL", 'N', 1, 0}, {"M_F_TL", 'N', 1, 0},
        {"PW_F_TL", 'N', 1, 0}, {"PWUFLAG", 'N', 1, 0}, {"HERSTELLER", 'C', 50, 0},
        {"TYP", 'C', 50, 0}, {"TYPSOUND", 'C', 10, 0}, {"BAUJAHR", 'C', 50, 0}, {"HAND", 'L', 1, 0},
        {"DHA", 'N', 10, 5}, {"KENNZEICH", 'C', 20, 0}, {"ERFASSDAT", 'C', 10, 0}, {"QST", 'C', 16, 0},
        {"PST", 'C', 16, 0}, {"BRST", 'N', 2, 0}, {"BETA", 'N', 5, 2}, {"KONZ", 'N', 1, 0},
        {"CENR", 'C', 20, 0}, {"WRZNR", 'N', 6, 0}, {"PFMAX", 'N', 10, 5}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CWaermeDBTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "LEFT(HERSTELLER,15)+TYP+STR(BRENNSTOFF)+STR(QN,10,1)+LEFT(BAUJAHR,10)", Key::Left(Key::Field("HERSTELLER"), 15) + Key::Field("TYP") + Key::Str("BRENNSTOFF") + Key::Str("QN", 10, 1) + Key::Left(Key::Field("BAUJAHR"), 10)},
        {"KEY_H", "HERSTELLER", Key::Field("HERSTELLER")},
        {"KEY_H_BRST", "HERSTELLER+STR(BRENNSTOFF)", Key::Field("HERSTELLER") + Key::Str("BRENNSTOFF")},
        {"KEY_T", "TYP", Key::Field("TYP")},
        {"KEY_B", "BAUJAHR", Key::Field("BAUJAHR")},
        {"KEY_QN", "QN", Key::Field("QN")},
        {"KEY_TSND", "TYPSOUND", Key::Field("TYPSOUND")},
        {"PRIM_E", "LEFT(HERSTELLER,15)+TYP+STR(BRST)+STR(QN,10,1)+LEFT(BAUJAHR,10)", Key::Left(Key::Field("HERSTELLER"), 15) + Key::Field("TYP") + Key::Str("BRST") + Key::Str("QN", 10, 1) + Key::Left(Key::Field("BAUJAHR"), 10), true},
        {"KEY_H_B_E", "HERSTELLER+STR(BRST)", Key::Field("HERSTELLER") + Key::Str("BRST")},
        {"KEY_WRZNR", "WRZNR", Key::Field("WRZNR")}
    };
    return defs;
}

CWaermeDBTab::CWaermeDBTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagKEY_H);
    CreateRelation(true);
    // The tags are fresh: opening builds them from the records, whatever another program did to the file.
}

int CWaermeDBTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    // DHA, KENNZEICH, ERFASSDAT, QST and PST came with one later layout: bound only when the
    // table has PST.
    const bool neu = m_pData->FieldIndex("PST") >= 0;
    BindColumn(m_BRENNSTOFF, "BRENNSTOFF");
    BindColumn(m_QN, "QN");
    BindColumn(m_QF, "QF");
    BindColumn(m_ETA, "ETA");
    BindColumn(m_CO2, "CO2");
    BindColumn(m_O2, "O2");
    BindColumn(m_M, "M");
    BindColumn(m_TW, "TW");
    BindColumn(m_PW, "PW");
    BindColumn(m_PWU, "PWU");
    BindColumn(m_QFORM, "QFORM");
    BindColumn(m_DHW, "DHW");
    BindColumn(m_L1, "L1");
    BindColumn(m_L2, "L2");
    BindColumn(m_QN_TL, "QN_TL");
    BindColumn(m_QF_TL, "QF_TL");
    BindColumn(m_ETA_TL, "ETA_TL");
    BindColumn(m_CO2_TL, "CO2_TL");
    BindColumn(m_O2_TL, "O2_TL");
    BindColumn(m_M_TL, "M_TL");
    BindColumn(m_TW_TL, "TW_TL");
    BindColumn(m_PW_TL, "PW_TL");
    BindColumn(m_PWU_TL, "PWU_TL");
    BindColumn(m_VOL, "VOL");
    BindColumn(m_VOL_TL, "VOL_TL");
    BindColumn(m_FEU_BR, "FEU_BR");
    BindColumn(m_FEU_H, "FEU_H");
    BindColumn(m_TLFLAG, "TLFLAG");
    BindColumn(m_VOLFLAG, "VOLFLAG");
    BindColumn(m_VOLO2, "VOLO2");
    BindColumn(m_QF_F, "QF_F");
    BindColumn(m_ETA_F, "ETA_F");
    BindColumn(m_CO2_F, "CO2_F");
    BindColumn(m_M_F, "M_F");
    BindColumn(m_PW_F, "PW_F");
    BindColumn(m_QF_F_TL, "QF_F_TL");
    BindColumn(m_ETA_F_TL, "ETA_F_TL");
    BindColumn(m_CO2_F_TL, "CO2_F_TL");
    BindColumn(m_M_F_TL, "M_F_TL");
    BindColumn(m_PW_F_TL, "PW_F_TL");
    BindColumn(m_PWUFLAG, "PWUFLAG");
    BindColumn(m_HERSTELLER, "HERSTELLER");
    BindColumn(m_TYP, "TYP");
    BindColumn(m_TYPSOUND, "TYPSOUND");
    BindColumn(m_BAUJAHR, "BAUJAHR");
    BindColumn(m_HAND, "HAND");
    if (neu) BindColumn(m_DHA, "DHA");
    if (neu) BindColumn(m_KENNZEICH, "KENNZEICH");
    if (neu) BindColumn(m_ERFASSDAT, "ERFASSDAT");
    if (neu) BindColumn(m_QST, "QST");
    if (neu) BindColumn(m_PST, "PST");
    BindColumn(m_BRST, "BRST");
    BindColumn(m_BETA, "BETA");
    BindColumn(m_KONZ, "KONZ");
    BindColumn(m_CENR, "CENR");
    BindColumn(m_WRZNR, "WRZNR");
    BindColumn(m_PFMAX, "PFMAX");
    m_tagKEY_H = BindTag("KEY_H");
    m_tagKEY_T = BindTag("KEY_T");
    m_tagKEY_B = BindTag("KEY_B");
    m_tagKEY_QN = BindTag("KEY_QN");
    m_tagKEY_TSND = BindTag("KEY_TSND");
    m_tagKEY_WRZNR = BindTag("KEY_WRZNR");
    m_tagPRIM_E = BindTag("PRIM_E");
    m_tagKEY_H_B_E = BindTag("KEY_H_B_E");
    return 0;
}

// ---------------------------------------------------------------- numbers and fuel codes

long CWaermeDBTab::GetNeueWrzNr(long& kept)
{
    if (!m_pData) return 0;
    if (kept == 0) {
        brn::CXBaseTable& t = *m_pData;
        const bool eof = t.Eof();
        const long vorher = t.RecNo();
        long hoechste = 0;
        for (long r = 1; r <= t.RecCount(); ++r) {
            t.Go(r);
            hoechste = std::max(hoechste, m_WRZNR.GetLong());
        }
        if (!eof) {
            t.Go(vorher);
        } else if (t.RecCount() > 0) {
            // It stood at the end of file: back there (one skip past the last record number).
            TagWahl tag(t, -1);
            t.Go(t.RecCount());
            t.Skip(1);
        }
        kept = hoechste;
    }
    return ++kept;
}

long CWaermeDBTab::GetNeueWrzNr()
{
    return GetNeueWrzNr(Datenbank().m_nNeueWrzNr);
}

int CWaermeDBTab::NeuerBrennstoff(int brennstoff)
{
    static constexpr std::array<int, 14> kBrst = {14, 6, 0, 1, 0, 1, 0, 1, 4, 5, 11, 15, 16, 13};
    if (brennstoff < 0 || brennstoff >= static_cast<int>(kBrst.size())) return -1;
    return kBrst[static_cast<std::size_t>(brennstoff)];
}

int CWaermeDBTab::KonvertiereBrennstoffe()
{
    if (!m_pData) return 0;
    brn::CXBaseTable& t = *m_pData;
    int geaendert = 0;
    for (long r = 1; r <= t.RecCount(); ++r) {
        t.Go(r);
        if (!m_HAND.GetBool() || m_BRENNSTOFF.GetInt() == -1) continue;
        const int brst = NeuerBrennstoff(m_BRENNSTOFF.GetInt());
        if (brst < 0) continue;
        m_BRST.SetInt(brst);
        ++geaendert;
    }
    // One write at the end: the table is written as a whole anyway.
    if (geaendert > 0) t.Flush();
    t.Top();
    return geaendert;
}
