#include "database/CDBKatalog.h"

#include "platform/Numbers.h"
#include "platform/xbase/XBaseTypes.h"

namespace {

constexpr const char* kZetaSchluessel = "ZETA";

bool Offen(const CTabelle* p) { return p && p->IsOpen(); }

using CTagWahl = CTabelle::TagWahl;

}  // namespace

std::vector<ZetaKatalogZeile> CDBKatalog::GetZetaEintraege()
{
    std::vector<ZetaKatalogZeile> zeilen;
    CSonstTab* s = m_tab.pSonst;
    if (!Offen(s)) return zeilen;
    brn::CXBaseTable& t = *s->GetData();
    CTagWahl wahl(t, s->m_tagPRIMARY, s->m_tagPRIMARY);
    // KEY has five characters: the seek finds "ZETA " and the walk stops at the next key.
    for (int rc = t.Seek(kZetaSchluessel); rc == 0 && !t.Eof() && s->m_KEY.GetStr() == kZetaSchluessel;
         rc = t.Skip(1))
        zeilen.push_back({s->m_BEZ.GetStr(), s->m_WERTE.GetText()});
    return zeilen;
}

int CDBKatalog::GetMaterial(int nMatNr, MaterialZeile& zeile)
{
    CMaterialTab* m = m_tab.pMaterial;
    if (!Offen(m)) return brn::XB_ERR_CLOSED;
    brn::CXBaseTable& t = *m->GetData();
    CTagWahl wahl(t, m->m_tagPRIMARY, m->m_tagPRIMARY);
    const int rc = t.SeekDouble(nMatNr);
    if (rc != 0) return rc;
    zeile.nMatNr = m->m_MATNR.GetInt();
    zeile.strBez = m->m_BEZ.GetStr();
    zeile.bLuft = m->m_LUFT.GetBool();
    zeile.dDicke = m->m_DICKE.IsBound() ? m->m_DICKE.GetDouble() : 0.0;
    zeile.dRauhigkeit = m->m_RAUHIGKEIT.IsBound() ? m->m_RAUHIGKEIT.GetDouble() : 0.0;
    return 0;
}

std::vector<MatKennwertZeile> CDBKatalog::GetMatKennwerte(int nMatNr)
{
    std::vector<MatKennwertZeile> zeilen;
    CMatKennwTab* k = m_tab.pMatKennw;
    if (!Offen(k) || !k->GetRelation()) return zeilen;
    const std::uint64_t nStand = k->GetData()->Stand();
    if (nStand != m_nMatKennwStand) {
        m_matKennwerte.clear();
        m_nMatKennwStand = nStand;
    }
    if (const auto it = m_matKennwerte.find(nMatNr); it != m_matKennwerte.end()) return it->second;
    // The rows of the material in the order "STR(TEMP)+STR(SDICKE)".
    k->SetQuery([k, nMatNr](const brn::CXBaseTable&) { return k->m_MATNR.GetDouble() == nMatNr; },
                brn::CXBaseKey::Str("TEMP") + brn::CXBaseKey::Str("SDICKE"));
    brn::CXBaseRelation& r = *k->GetRelation();
    for (int rc = r.Top(); rc == 0; rc = r.Skip(1))
        zeilen.push_back({k->m_SDICKE.GetDouble(), k->m_WDW.GetDouble(), k->m_WLZ.GetDouble(), k->m_TEMP.GetDouble()});
    m_matKennwerte.emplace(nMatNr, zeilen);
    return zeilen;
}

void CDBKatalog::LeseBauart(BauartZeile& z) const
{
    const CBauartTab& b = *m_tab.pBauart;
    z.nSatz = b.GetData()->RecNo();
    z.strBezeichnung = b.m_BEZEICHNUN.GetStr();
    z.nSysNr = b.m_SYSNR.GetInt();
    z.dWA = b.m_WA.GetDouble();
    z.dWdw = b.m_WDW.GetDouble();
    z.bHatWdwCalc = b.m_WDWCALC.IsBound();
    z.bWdwCalc = b.m_WDWCALC.GetBool();
    z.dRauhigkeit = b.m_RAUHIGKEIT.GetDouble();
    z.dRauSen = b.m_RAUSEN.GetDouble();
    z.bHatRSchacht = b.m_RSCHACHT.IsBound();
    z.dRSchacht = b.m_RSCHACHT.GetDouble();
    z.bLasHl = b.m_LAS_HL.GetBool();
    z.bEinsatzrohr = b.m_EROHR.GetBool();
    z.bFeucht = b.m_FU.GetBool();
    z.bUeberdruck = b.m_PUE.GetBool();
    const CNumericCol* s[5] = {&b.m_S1, &b.m_S2, &b.m_S3, &b.m_S4, &b.m_S5};
    const CNumericCol* w[5] = {&b.m_W1, &b.m_W2, &b.m_W3, &b.m_W4, &b.m_W5};
    for (int i = 0; i < 5; ++i) {
        z.aS[i] = s[i]->GetInt();
        z.aW[i] = w[i]->GetDouble();
    }
}

int CDBKatalog::GetBauart(long nSatz, BauartZeile& zeile)
{
    if (!Offen(m_tab.pBauart)) return brn::XB_ERR_CLOSED;
    const int rc = m_tab.pBauart->GetData()->Go(nSatz);
    if (rc != 0) return rc;
    LeseBauart(zeile);
    return 0;
}

bool CDBKatalog::FindBauartName(const std::string& strName, BauartZeile& zeile)
{
    CBauartTab* b = m_tab.pBauart;
    if (!Offen(b) || !b->FindBezeichnung(strName, nullptr)) return false;
    LeseBauart(zeile);
    return true;
}

bool CDBKatalog::FindBauartNr(int nSysNr, BauartZeile& zeile)
{
    CBauartTab* b = m_tab.pBauart;
    if (!Offen(b)) return false;
    brn::CXBaseTable& t = *b->GetData();
    CTagWahl wahl(t, b->m_tagKEY_SYS, b->m_tagPRIMARY);
    if (t.SeekDouble(nSysNr) != 0) return false;
    LeseBauart(zeile);
    return true;
}

bool CDBKatalog::GetAussenWeite(int nSysNr, double dh, double& dW1S)
{
    CQuerschnTab* q = m_tab.pQuerschn;
    if (!Offen(q)) return false;
    brn::CXBaseTable& t = *q->GetData();
    CTagWahl wahl(t, q->m_tagFINDWA, q->m_tagPRIMARY);
    if (t.Seek(brn::Format("%5d%2d%5.3f%5.3f", nSysNr, 0, dh, 0.0)) != 0) return false;
    dW1S = q->m_W1_S.GetDouble();
    return true;
}
