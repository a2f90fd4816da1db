/*
 * Looks up heat generators and manufacturers in their tables and returns plain rows for display.
 * The criteria are turned into a predicate that the table's relation takes as its query; SucheWrz
 * then walks the relation, applies the substring test itself and formats each hit. Predicate and
 * text helpers read the table's columns, so they see whatever record the table stands on at that
 * moment. A search therefore copies each hit at once, then takes the query off and selects another
 * tag before it returns.
 */
#include "dialogs/masterdata/WrzSuche.h"

#include <algorithm>

#include <QtCore/QString>

#include "database/BrennstoffTabelle.h"
#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "database/CWaermeDBTab.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/xbase/CXBaseKey.h"

namespace brn::wdb {
namespace {

// Upper case goes through QString so that umlauts in the UTF-8 text are converted too, which a
// bytewise conversion would miss.
std::string Gross(const std::string& utf8) { return QString::fromStdString(utf8).toUpper().toStdString(); }

}  // namespace

bool KeineKriterien(const WrzSuchKriterien& k)
{
    // Fuel number 0 counts as a criterion, since only negative numbers mean all fuels. The search
    // mode is left out because it has no effect without a type text.
    return k.nBrstNr < 0 && k.strHersteller.empty() && k.dQnVon == 0.0 && k.dQnBis == 0.0 && k.strBaujahr.empty() &&
           !k.bBrennwert && k.strTyp.empty();
}

void OrdneLeistung(double& dVon, double& dBis)
{
    // The upper bound must be filled before the comparison: 20 and 0 become 20 to 20, while
    // swapping first would give 0 to 20.
    if (dBis == 0.0) dBis = dVon;
    if (dVon > dBis) std::swap(dVon, dBis);
}

Klangbereich KlangbereichVon(const std::string& typ)
{
    Klangbereich b;
    b.strVon = CDatenbank::GetSoundex(typ);
    b.strBis = b.strVon;
    std::replace(b.strBis.begin(), b.strBis.end(), '0', '9');
    return b;
}

brn::CXBaseRelation::Query WrzAbfrage(const CWaermeDBTab& tab, const WrzSuchKriterien& k)
{
    const Klangbereich klang = k.strTyp.empty() || k.nSuchart != 0 ? Klangbereich{} : KlangbereichVon(k.strTyp);
    const double von = brn::AufSechsStellen(k.dQnVon), bis = brn::AufSechsStellen(k.dQnBis);
    // The predicate holds the table by address and the criteria by copy, so the table must outlive
    // the query.
    const CWaermeDBTab* t = &tab;
    return [t, k, klang, von, bis](const brn::CXBaseTable& d) {
        if (d.Deleted()) return false;
        if (!k.strHersteller.empty() && t->m_HERSTELLER.GetStr() != k.strHersteller) return false;
        if (k.nBrstNr > -1 && t->m_BRST.GetLong() != k.nBrstNr) return false;
        const double qn = t->m_QN.GetDouble();
        if (k.nFeuerstaette != 0) {
            if (qn != 0.0) return false;
        } else {
            if (von != 0.0 && !(qn >= von)) return false;
            if (bis != 0.0 && !(qn <= bis)) return false;
            // Without bounds a record still needs an output above 0; records with output 0 belong
            // to the other branch.
            if (von == 0.0 && bis == 0.0 && !(qn > 0.0)) return false;
        }
        if (!k.strBaujahr.empty() && t->m_BAUJAHR.GetStr() != k.strBaujahr) return false;
        if (k.bBrennwert && t->m_PWUFLAG.GetLong() != 1) return false;
        if (!k.strTyp.empty() && k.nSuchart == 0) {
            if (t->m_TYP.GetStr() == k.strTyp) return true;
            // The code range compares as many characters as the code has, as the xBase kit does.
            const std::string code = t->m_TYPSOUND.GetStr().substr(0, klang.strVon.size());
            return code >= klang.strVon && code <= klang.strBis;
        }
        return true;
    };
}

std::string LeistungsText(const CWaermeDBTab& tab)
{
    if (tab.m_TLFLAG.GetDouble() != 0.0)
        return brn::Format("%.1f - %.1f kW", tab.m_QN_TL.GetDouble(), tab.m_QN.GetDouble());
    return brn::Format("%.1f kW", tab.m_QN.GetDouble());
}

std::string BrennstoffName(int nBrstNr)
{
    const BrennstoffTabelle& b = Brennstoffe();
    // The count is used as an inclusive last index, and kMaxZeilen keeps the loop inside the
    // array.
    for (int i = 0; i <= b.count && i < BrennstoffTabelle::kMaxZeilen; ++i)
        if (b.rows[static_cast<std::size_t>(i)].BRSTNR == nBrstNr)
            return brn::LoadString(b.rows[static_cast<std::size_t>(i)].RESID);
    return {};
}

std::vector<WrzTreffer> SucheWrz(CWaermeDBTab& tab, const WrzSuchKriterien& k, std::size_t nMax, bool* pbAbgeschnitten)
{
    std::vector<WrzTreffer> treffer;
    if (pbAbgeschnitten) *pbAbgeschnitten = false;
    if (!tab.IsOpen() || !tab.GetRelation()) return treffer;
    brn::CXBaseTable& d = *tab.GetData();
    d.SelectTag(tab.m_tagPRIM_E);
    tab.SetQuery(WrzAbfrage(tab, k));
    brn::CXBaseRelation& rel = *tab.GetRelation();
    const std::string typGross = Gross(k.strTyp);
    for (int rc = rel.Top(); rc == brn::XB_OK; rc = rel.Skip(1)) {
        if (k.nSuchart == 1 && Gross(tab.m_TYP.GetStr()).find(typGross) == std::string::npos) continue;
        // Tested only once a further hit is found: with nMax 2, exactly two hits leave the flag
        // false and a third sets it.
        if (treffer.size() >= nMax) {
            if (pbAbgeschnitten) *pbAbgeschnitten = true;
            break;
        }
        treffer.push_back({d.RecNo(), tab.m_HERSTELLER.GetStr(), tab.m_TYP.GetStr(),
                           BrennstoffName(tab.m_BRST.GetInt()), LeistungsText(tab)});
    }
    tab.SetQuery({});
    d.SelectTag(tab.m_tagKEY_H);
    return treffer;
}

std::vector<HerstellerEintrag> HerstellerFuerBrennstoff(CHerstellerTab* pTab, int nBrstNr)
{
    std::vector<HerstellerEintrag> liste;
    if (!pTab || !pTab->IsOpen() || pTab->m_tagKEY_V < 0) return liste;
    brn::CXBaseTable& d = *pTab->GetData();
    const std::string code = brn::Format("%02d;", nBrstNr);
    d.SelectTag(pTab->m_tagKEY_V);
    for (int rc = d.SeekDouble(1.0); rc == brn::XB_OK; rc = d.SeekNextDouble(1.0))
        if (nBrstNr == -1 || pTab->m_BRST.GetStr().find(code) != std::string::npos)
            liste.push_back({pTab->m_HERSTELLER.GetStr(), d.RecNo()});
    d.SelectTag(pTab->m_tagPRIMARY);
    // A stable sort keeps names that differ only in case in the order in which the index delivered
    // them.
    std::stable_sort(liste.begin(), liste.end(), [](const HerstellerEintrag& a, const HerstellerEintrag& b) {
        return QString::compare(QString::fromStdString(a.strName), QString::fromStdString(b.strName),
                                Qt::CaseInsensitive) < 0;
    });
    return liste;
}

long SatzNachPacken(CWaermeDBTab& tab, long nSatz)
{
    if (!tab.IsOpen() || nSatz <= 0) return 0;
    brn::CXBaseTable& d = *tab.GetData();
    const long nAlt = d.RecNo();
    long nNeu = 0;
    // Starts as true so that a number past the end or an unreadable record yields 0.
    bool bGeloescht = true;
    for (long r = 1; r <= nSatz && r <= d.RecCount(); ++r) {
        if (d.Go(r) != brn::XB_OK) continue;
        // The new number is the count of kept records up to this one: with records 2 and 4
        // deleted, record 5 becomes 3.
        if (!d.Deleted()) ++nNeu;
        if (r == nSatz) bGeloescht = d.Deleted();
    }
    if (nAlt > 0) d.Go(nAlt);
    return bGeloescht ? 0 : nNeu;
}

}  // namespace brn::wdb
