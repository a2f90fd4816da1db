#include "elements/sections/SchichtVorschlag.h"

#include <algorithm>

#include "database/CDatenbank.h"
#include "database/CMaterialTab.h"
#include "kernel/IKatalog.h"
#include "kernel/CWDouble.h"
#include "kernel/CWdw.h"

namespace {

// What the catalogue says of material nMatNr; nothing given when it does not hold it.
MaterialZeile MaterialVon(int nMatNr)
{
    MaterialZeile m;
    if (Katalog().GetMaterial(nMatNr, m) != 0) return MaterialZeile{};
    return m;
}

bool HatBereich(const CWDouble& feld) { return feld.m_dMin < feld.m_dMax; }

}  // namespace

double MaterialDickeVorschlag(int nMatNr, const CWDouble& feld)
{
    const double d = MaterialVon(nMatNr).dDicke;
    if (!HatBereich(feld)) return d;
    return d > 0.0 ? std::clamp(d, feld.m_dMin, feld.m_dMax) : feld.m_dMin;
}

double MaterialRauhigkeitVorschlag(int nMatNr, const CWDouble& feld)
{
    const double r = MaterialVon(nMatNr).dRauhigkeit;
    if (!HatBereich(feld)) return r;
    return r > 0.0 ? std::clamp(r, feld.m_dMin, feld.m_dMax) : feld.m_dMax;
}

int SetzeSchichtMaterial(CWdw& wdw, int nSchicht, int nMatNr)
{
    if (nSchicht < 0 || nSchicht >= CWdw::ANZ_SCHICHTEN) return -1;
    CWDouble& dicke = wdw.m_aSchicht[nSchicht].m_cwdDicke;
    const bool bGetippt = dicke.m_nStatus == WS_EINGABE && dicke.m_dW > 0.0;
    const double d = bGetippt || !HatBereich(dicke) ? dicke.m_dW : MaterialDickeVorschlag(nMatNr, dicke);
    const int rc = wdw.SetSchichtWert(nSchicht, nMatNr, d);
    if (rc == 0 && bGetippt) dicke.m_nStatus = WS_EINGABE;
    return rc;
}

std::optional<int> MaterialNummer(const std::string& strName)
{
    CMaterialTab* m = Datenbank().m_pMATERIAL.get();
    if (!m || strName.empty() || !m->Exists(strName)) return std::nullopt;
    return static_cast<int>(m->m_MATNR.GetLong());
}
