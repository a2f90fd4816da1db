#pragma once
// The heat-generator search over WAERMEDB without widgets: the criteria, the query as a typed
// predicate (texts compare as values, so a quote typed into a criterion matches itself), the hit
// rows, the manufacturer list by fuel and the record numbers after a pack.
#include <string>
#include <vector>

#include "platform/xbase/CXBaseRelation.h"

class CHerstellerTab;
class CWaermeDBTab;

namespace brn::wdb {

struct WrzSuchKriterien {
    int nBrstNr = -1;            // fuel number, -1 "alle"
    std::string strHersteller;   // empty: every manufacturer
    double dQnVon = 0.0;         // kW
    double dQnBis = 0.0;         // kW
    std::string strBaujahr;
    bool bBrennwert = false;     // positive-pressure appliances only
    std::string strTyp;
    int nSuchart = 0;            // 0 sound-alike, 1 part of the designation
    int nFeuerstaette = 0;       // the document's heat-generator kind; not 0: output must be 0
};

// No criterion set by the user (the heat-generator kind is not one).
bool KeineKriterien(const WrzSuchKriterien& k);
// An upper bound of 0 takes the lower bound; a lower bound above the upper bound swaps them.
void OrdneLeistung(double& dVon, double& dBis);

// The sound-alike range of a type text: its phonetic code and the code with every "0" as "9".
struct Klangbereich {
    std::string strVon, strBis;
};
Klangbereich KlangbereichVon(const std::string& typ);

// The clauses in their order: not deleted, manufacturer, fuel, output, year, positive pressure,
// type (sound-alike only). The output bounds must have been ordered. The predicate reads the
// table's columns.
brn::CXBaseRelation::Query WrzAbfrage(const CWaermeDBTab& tab, const WrzSuchKriterien& k);

struct WrzTreffer {
    long nSatz = 0;
    std::string strHersteller, strTyp, strBrennstoff, strLeistung;
};

// "%.1f - %.1f kW" with part and full load when the record has part load, else "%.1f kW".
std::string LeistungsText(const CWaermeDBTab& tab);
// The name of the fuel-table row with that fuel number; empty when none has it.
std::string BrennstoffName(int nBrstNr);

// The hits in the order of PRIM_E; the substring mode tests the type itself. The table is left on
// the tag KEY_H. At most nMax rows (then *pbAbgeschnitten is set).
std::vector<WrzTreffer> SucheWrz(CWaermeDBTab& tab, const WrzSuchKriterien& k, std::size_t nMax = 100000,
                                 bool* pbAbgeschnitten = nullptr);

struct HerstellerEintrag {
    std::string strName;
    long nSatz = 0;
};
// Manufacturers of heat generators (VONWAS 1) whose fuel list holds the fuel as "%02d;", every one
// for -1; sorted by name without regard to case. HERSTELL is left on the tag PRIMARY.
std::vector<HerstellerEintrag> HerstellerFuerBrennstoff(CHerstellerTab* pTab, int nBrstNr);

// The number a record has after the records marked deleted are packed away; 0 when it is one of them.
long SatzNachPacken(CWaermeDBTab& tab, long nSatz);

}  // namespace brn::wdb
