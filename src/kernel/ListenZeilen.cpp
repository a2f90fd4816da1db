#include "kernel/ListenZeilen.h"

#include "kernel/CWDouble.h"
#include "platform/StringTable.h"

CAusgabeZeile* ListenZeilen::Zeile(int nArt, const std::string& strBezeichnung)
{
    CAusgabeZeile* z = AddAusgabeZeile(m_zeilen, m_nGruppe, m_nBelegung, m_nPosition, nArt);
    z->Bezeichnung = strBezeichnung;
    return z;
}

CAusgabeZeile* ListenZeilen::ZeileId(int nArt, int nText) { return Zeile(nArt, brn::LoadString(nText)); }

CAusgabeZeile* ListenZeilen::Info(int nText, const std::string& strText)
{
    CAusgabeZeile* z = ZeileId(CAusgabeZeile::ZEILE_INFO, nText);
    z->Wert1 = strText;
    return z;
}

CAusgabeZeile* ListenZeilen::Wert(int nText, const CWDouble& w) { return Wert(brn::LoadString(nText), w); }

CAusgabeZeile* ListenZeilen::Wert(const std::string& strBezeichnung, const CWDouble& w)
{
    CAusgabeZeile* z = Zeile(CAusgabeZeile::ZEILE_WERTE, strBezeichnung);
    z->Wert1 = w.GetKurzText();
    z->Einheit = w.GetEinheitText();
    return z;
}

CAusgabeZeile* ListenZeilen::Zahl(int nText, double x, const char* pszEinheit)
{
    return Zahl(brn::LoadString(nText), x, pszEinheit);
}

CAusgabeZeile* ListenZeilen::Zahl(const std::string& strBezeichnung, double x, const char* pszEinheit)
{
    CAusgabeZeile* z = Zeile(CAusgabeZeile::ZEILE_WERTE, strBezeichnung);
    z->Wert1 = KurzText(x);
    z->Einheit = pszEinheit;
    return z;
}

std::string ListenZeilen::KurzText(double x)
{
    CWDouble w;
    w.m_dW = x;
    return w.GetKurzText();
}
