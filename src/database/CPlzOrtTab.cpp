#include "database/CPlzOrtTab.h"

#include <cmath>

#include "platform/Numbers.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CPlzOrtTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"PLZ", 'C', 10, 0}, {"ORT", 'C', 50, 0}, {"LAND", 'C', 50, 0}, {"GEOH", 'N', 5, 0},
        {"HAND", 'L', 1, 0}, {"JPG", 'C', 12, 0}, {"ID", 'N', 5, 0}, {"LIEFER", 'C', 30, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CPlzOrtTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PLZ", "PLZ", Key::Field("PLZ")},
        {"KEYORT", "UPPER(LEFT(ORT,1))", Key::Upper(Key::Left(Key::Field("ORT"), 1))},
        {"ID", "ID", Key::Field("ID")}
    };
    return defs;
}

CPlzOrtTab::CPlzOrtTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPLZ);
}

int CPlzOrtTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_PLZ, "PLZ");
    BindColumn(m_ORT, "ORT");
    BindColumn(m_LAND, "LAND");
    BindColumn(m_GEOH, "GEOH");
    BindColumn(m_HAND, "HAND");
    BindColumn(m_JPG, "JPG");
    BindColumn(m_ID, "ID");
    BindColumn(m_LIEFER, "LIEFER");
    m_tagPLZ = BindTag("PLZ");
    m_tagKEYORT = BindTag("KEYORT");
    m_tagID = BindTag("ID");
    return 0;
}

// ---------------------------------------------------------------- lookups

bool CPlzOrtTab::FillOrtCombo(const std::string& plz, std::string& ort, AuswahlListe& liste)
{
    liste = AuswahlListe();
    if (m_pData && m_tagPLZ >= 0) {
        TagWahl tag(*m_pData, m_tagPLZ);
        for (int rc = m_pData->Seek(plz); rc == brn::XB_OK; rc = m_pData->SeekNext(plz)) liste.Add(m_ORT.GetStr());
    }
    if (!ort.empty() || liste.zeilen.empty() || plz.empty()) return false;
    ort = liste.zeilen.front().text;
    liste.auswahl = 0;
    return true;
}

double CPlzOrtTab::GetGeoHoehe(const std::string& plz, const std::string& ort, std::string* land,
                               std::optional<long>* ortId)
{
    if (plz.empty()) return kKeineHoehe;
    if (land) land->clear();
    if (!m_pData || m_tagPLZ < 0) return kKeineHoehe;
    TagWahl tag(*m_pData, m_tagPLZ);
    for (int rc = m_pData->Seek(plz); rc == brn::XB_OK; rc = m_pData->SeekNext(plz)) {
        if (m_ORT.GetStr() != ort) continue;
        if (land) *land = m_LAND.GetStr();
        if (ortId && m_JPG.IsBound()) *ortId = m_ID.GetLong();
        return m_GEOH.GetDouble();
    }
    return kKeineHoehe;
}

void CPlzOrtTab::GetBildLieferant(long id, std::string* jpg, std::string* liefer)
{
    if (jpg) jpg->clear();
    if (liefer) liefer->clear();
    if (!m_pData || m_tagID < 0) return;
    TagWahl tag(*m_pData, m_tagID);
    if (m_pData->SeekDouble(static_cast<double>(id)) != brn::XB_OK) return;
    if (jpg) *jpg = m_JPG.GetStr();
    if (liefer) *liefer = m_LIEFER.GetStr();
}

std::optional<long> CPlzOrtTab::HoeheAusText(std::string_view text)
{
    const std::optional<double> h = brn::ParseDouble(text);
    if (!h || *h != std::floor(*h) || *h < -9999.0 || *h > 99999.0) return std::nullopt;
    return static_cast<long>(*h);
}
