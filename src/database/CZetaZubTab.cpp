#include "database/CZetaZubTab.h"

#include "database/DatenbankTexte.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace {
using Key = brn::CXBaseKey;
}  // namespace

const std::vector<brn::XBaseFieldDef>& CZetaZubTab::FieldDefs()
{
    static const std::vector<brn::XBaseFieldDef> defs = {
        {"HERSTELLER", 'C', 50, 0}, {"BEZ", 'C', 50, 0}, {"ZOFFEN", 'N', 7, 3}, {"ZZU", 'N', 7, 3},
        {"POFFEN", 'N', 7, 3}, {"PZU", 'N', 7, 3}, {"TYP", 'N', 2, 0}, {"DIN", 'N', 2, 0}
    };
    return defs;
}

const std::vector<brn::XBaseTagDef>& CZetaZubTab::TagDefs()
{
    static const std::vector<brn::XBaseTagDef> defs = {
        {"PRIMARY", "TRIM(HERSTELLER)+STR(TYP,2,0)", Key::Trim(Key::Field("HERSTELLER")) + Key::Str("TYP", 2, 0)},
        {"TYP", "TYP", Key::Field("TYP")}
    };
    return defs;
}

CZetaZubTab::CZetaZubTab(const std::filesystem::path& file)
{
    Open(file);
    if (m_pData) m_pData->SelectTag(m_tagPRIMARY);
    CreateRelation();
}

int CZetaZubTab::Open(const std::filesystem::path& file)
{
    const int rc = OpenOrCreate(file, FieldDefs(), TagDefs());
    if (rc != 0) return rc;
    BindColumn(m_HERSTELLER, "HERSTELLER");
    BindColumn(m_BEZ, "BEZ");
    BindColumn(m_ZOFFEN, "ZOFFEN");
    BindColumn(m_ZZU, "ZZU");
    BindColumn(m_POFFEN, "POFFEN");
    BindColumn(m_PZU, "PZU");
    BindColumn(m_TYP, "TYP");
    BindColumn(m_DIN, "DIN");
    m_tagPRIMARY = BindTag("PRIMARY");
    m_tagTYP = BindTag("TYP");
    return 0;
}

// ---------------------------------------------------------------- lookups

AuswahlListe CZetaZubTab::FillHerstellerCombo(const std::string& current, int typ)
{
    AuswahlListe liste;
    if (typ == 1 || typ == 3) liste.Add(brn::LoadString(IDS_DB_FREIE_EINGABE));
    if (typ == 2)
        for (int i = 0; i < IDS_DB_ZUB2_ANZAHL; ++i) liste.Add(brn::LoadString(IDS_DB_ZUB2_ERSTER + i));
    if (m_pData && m_tagTYP >= 0) {
        TagWahl tag(*m_pData, m_tagTYP);
        const double key = static_cast<double>(typ);
        for (int rc = m_pData->SeekDouble(key); rc == brn::XB_OK; rc = m_pData->SeekNextDouble(key)) {
            std::string hersteller = m_HERSTELLER.GetStr();
            if (liste.FindeGleich(hersteller) < 0) liste.Add(std::move(hersteller));
        }
    }
    const int gleich = liste.FindeGleich(current);
    liste.auswahl = gleich >= 0 ? gleich : (liste.zeilen.empty() ? -1 : 0);
    return liste;
}

AuswahlListe CZetaZubTab::FillBezCombo(const std::string& hersteller, const std::string& current, int typ)
{
    AuswahlListe liste;
    if (!m_pData || m_tagPRIMARY < 0) return liste;
    const std::string name = OhneEndLeer(hersteller);
    // The key of PRIMARY is TRIM(HERSTELLER)+STR(TYP,2,0).
    const std::string key = name + brn::Format("%2d", typ);
    TagWahl tag(*m_pData, m_tagPRIMARY);
    for (int rc = m_pData->Seek(key); rc == brn::XB_OK; rc = m_pData->SeekNext(key)) {
        // A longer manufacturer name can begin with the same key text; only exact ones count.
        if (m_HERSTELLER.GetStr() != name || m_TYP.GetInt() != typ) continue;
        liste.Add(m_BEZ.GetStr(), m_pData->RecNo());
    }
    liste.auswahl = liste.FindeGleich(current);
    return liste;
}

void CZetaZubTab::GetWerteInt(int* zOffen, int* zZu, long recNo)
{
    const bool da = m_pData && m_pData->Go(recNo) == brn::XB_OK;
    if (zOffen) *zOffen = da ? m_ZOFFEN.GetInt() : 1;
    if (zZu) *zZu = da ? m_ZZU.GetInt() : 6;
}

void CZetaZubTab::GetDruckOderZeta(double* druck, double* zeta, int* mode, long recNo)
{
    double p = 0.0, z = 0.0;
    int m = 1;
    if (m_pData && m_pData->Go(recNo) == brn::XB_OK) {
        if (m_POFFEN.GetDouble() == 0.0) {
            z = m_ZOFFEN.GetDouble();
            m = 0;
        } else {
            p = m_POFFEN.GetDouble();
        }
    }
    if (druck) *druck = p;
    if (zeta) *zeta = z;
    if (mode) *mode = m;
}

void CZetaZubTab::GetZetaOffenZu(double* zOffen, double* zZu, long recNo)
{
    const bool da = m_pData && m_pData->Go(recNo) == brn::XB_OK;
    if (zOffen) *zOffen = da ? m_ZOFFEN.GetDouble() : 0.0;
    if (zZu) *zZu = da ? m_ZZU.GetDouble() : 0.0;
}
