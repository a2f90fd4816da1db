#include "database/CSaugerTab.h"

#include <cmath>

#include "database/DatenbankTexte.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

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

// ---------------------------------------------------------------- fan catalogue

std::optional<CSaugerTab::SaugerDaten> CSaugerTab::GetSaugerDaten(long recNo)
{
    if (!m_pData || m_pData->Go(recNo) != brn::XB_OK) return std::nullopt;
    SaugerDaten d;
    d.a = m_A.GetDouble();
    d.b = m_B.GetDouble();
    d.c = m_C.GetDouble();
    d.d = m_D.GetDouble();
    d.volMin = m_VOLMIN.GetDouble();
    d.volMax = m_VOLMAX.GetDouble();
    d.bmp = m_BMP.GetStr();
    d.omega = m_OMEGA.GetDouble();
    d.c4 = m_C4.GetDouble();
    return d;
}

double CSaugerTab::fnKennlinie(double v) const
{
    const double a = m_A.GetDouble(), b = m_B.GetDouble(), c = m_C.GetDouble(), d = m_D.GetDouble();
    return a * v * v * v + b * v * v + c * v + d;
}

void CSaugerTab::GetDiagrammGrenzen(double* dpMax, double* volMax) const
{
    constexpr double kDruckStufe_Pa = 50.0;
    constexpr double kVolumenStufe_m3h = 500.0;
    if (dpMax) *dpMax = std::trunc((m_D.GetDouble() + kDruckStufe_Pa) / kDruckStufe_Pa) * kDruckStufe_Pa;
    if (volMax) *volMax = std::trunc((m_VOLMAX.GetDouble() + kVolumenStufe_m3h) / kVolumenStufe_m3h) * kVolumenStufe_m3h;
}

bool CSaugerTab::HatPassenden(double v, double dpRequired, int useMask, double density)
{
    constexpr double kNormDichte_kgm3 = 1.2;  // density the curves are given for
    if (!m_pData || !m_pRelation) return false;
    const std::string land = OhneEndLeer(brn::AppIni().GetString("Sauger", "Land", "D"));
    SetQuery([this, land](const brn::CXBaseTable&) { return m_LAND.GetStr() == land; }, brn::CXBaseKey::Str("VOLMAX"));
    for (int rc = m_pRelation->Top(); rc == brn::XB_OK; rc = m_pRelation->Skip(1)) {
        if ((m_EINSATZ.GetInt() & useMask) == 0 || !(m_VOLMAX.GetDouble() > v)) continue;
        if (fnKennlinie(v) * density / kNormDichte_kgm3 >= dpRequired) return true;
    }
    return false;
}

bool CSaugerTab::FillSaugerCombo(AuswahlListe& liste, double v, double dpRequired, std::string* chosen, long hersteller,
                                 std::string* current, int useMask, double density, bool fanList)
{
    constexpr double kNormDichte_kgm3 = 1.2;  // density the curves are given for
    std::string gewaehlt;
    double bestDruck = 9999999999999.0;
    liste = AuswahlListe();

    const std::string land = OhneEndLeer(brn::AppIni().GetString("Sauger", "Land", "D"));
    const std::string filter = brn::AppIni().GetString("Sauger", brn::Format("%d_%d", static_cast<int>(hersteller), useMask), "");

    if (m_pData && m_pRelation) {
        const double hnr = static_cast<double>(hersteller);
        if (fanList)
            SetQuery([this, hnr](const brn::CXBaseTable&) { return m_HERSTELLER.GetDouble() == hnr && m_ISFAN.GetBool(); },
                     brn::CXBaseKey::Str("VOLMAX"));
        else
            SetQuery([this, hnr, land](const brn::CXBaseTable&) { return m_HERSTELLER.GetDouble() == hnr && m_LAND.GetStr() == land; },
                     brn::CXBaseKey::Str("VOLMAX"));
        for (int rc = m_pRelation->Top(); rc == brn::XB_OK; rc = m_pRelation->Skip(1)) {
            if (!fanList && (m_EINSATZ.GetInt() & useMask) == 0) continue;
            const std::string bez = m_BEZEICHNUN.GetStr(), typ = m_TYP.GetStr();
            std::string text = typ.empty() ? bez : brn::Format("%s (%s)", bez.c_str(), typ.c_str());
            liste.Add(text, m_pData->RecNo());
            if (!(m_VOLMAX.GetDouble() > v)) continue;
            const double druck = fnKennlinie(v) * density / kNormDichte_kgm3;
            if (!filter.empty() && text.find(filter) == std::string::npos) continue;
            // Among equal pressures the later fan wins.
            if (druck >= dpRequired && druck <= bestDruck) {
                bestDruck = druck;
                gewaehlt = text;
            }
        }
    }
    if (chosen) *chosen = gewaehlt;

    std::string eingetragen = current ? *current : std::string();
    const std::size_t tab = eingetragen.find('\t');
    if (tab != std::string::npos) eingetragen = OhneEndLeer(eingetragen.substr(0, tab));
    if (current) *current = eingetragen;
    if (!eingetragen.empty()) {
        liste.auswahl = liste.FindeAnfang(eingetragen);
        return true;
    }
    // No fan fits: nothing is selected (an empty text would begin every entry).
    if (!gewaehlt.empty()) liste.auswahl = liste.FindeAnfang(gewaehlt);
    if (current) *current = gewaehlt;
    if (liste.auswahl < 0) {
        if (chosen) *chosen = brn::LoadString(IDS_DB_KEIN_SAUGER);
        return false;
    }
    return true;
}
