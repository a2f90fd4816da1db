/*
 * Gives the heat-generator tests a database of known content and message boxes that need no user.
 * CWrzTestDaten enters its folder as the table path, puts two new tables into the global
 * Datenbank() and fills them, the appliances from the rows of WrzSaetze through FuelleWaermeDB.
 * Massenstrom supplies the mass flow where a row gives none. Tests then work on the table through
 * Tab() and turn an appliance number into a record number with Satz(). CAntworten is independent
 * of the tables and takes over the message sink while it lives. Both change program-wide state, so
 * two data sets at once would replace each other's tables.
 */
#pragma once
// A heat-generator table of a dozen records and a manufacturer table, made in a temporary folder in
// place of the program's: hand-entered, deleted, part-load and positive-pressure records, several
// fuels and manufacturers, a type with a quote, sound-alike codes and two records that differ only
// in their number. The maintenance files go to the same folder. Messages are answered from a list.
#include <cmath>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "database/BrennstoffTabelle.h"
#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "database/CWaermeDBTab.h"
#include "platform/Interfaces.h"
#include "platform/Profile.h"
#include "platform/ProgramState.h"
#include "support/BeispielUmgebung.h"
#include "support/TempFolder.h"

namespace brn::test {

// Answers messages from a list (then the default) and keeps their texts.
class CAntworten : public brn::IMessageSink {
public:
    // The previous sink is kept and put back by the destructor, so nested instances must end in
    // reverse order of their creation.
    CAntworten() : m_pVorher(brn::ProgramState().m_messages) { brn::ProgramState().m_messages = this; }
    ~CAntworten() override { brn::ProgramState().m_messages = m_pVorher; }
    int Show(const std::string& text, int, int, int defaultAnswer) override
    {
        // Stored before the answer is chosen, so m_texte also holds messages that got the default
        // answer.
        m_texte.push_back(text);
        // Each answer serves one message. Unused ones stay for the next message, which is why
        // tests assign the whole list anew before a step.
        if (m_antworten.empty()) return defaultAnswer;
        const int a = m_antworten.front();
        m_antworten.pop_front();
        return a;
    }
    void Beep() override {}
    std::deque<int> m_antworten;
    std::vector<std::string> m_texte;

private:
    brn::IMessageSink* m_pVorher;
};

// One row of the appliance table. qnTl counts only with teillast, and a dha other than 0 also sets
// the KONZ field.
struct WrzSatz {
    const char* hersteller;
    const char* typ;
    int brst;
    double qn;
    long wrznr;
    bool hand = false;
    bool teillast = false;
    double qnTl = 0.0;
    bool pwu = false;
    double dha = 0.0;
    double co2 = 9.0;
    double m = 0.0;       // 0: from the output
    const char* sound = nullptr;  // null: the phonetic code of the type
    bool geloescht = false;
};

// Records 1 to 13 in this order.
inline const std::vector<WrzSatz>& WrzSaetze()
{
    // The order is part of the test data: tests name records 6 to 9 by number and expect 13
    // records, 12 of them not deleted. A new row shifts or breaks these expectations.
    static const std::vector<WrzSatz> s = {
        {"Alpha", "Therm 24", 0, 24.0, 101, false, true, 8.5},                       // 1 duplicate of 12
        {"Alpha", "Therm 11", 0, 11.0, 102},                                        // 2
        {"Alpha", "Deluxe 24", 6, 24.0, 103, false, false, 0.0, false, 0.125},       // 3 air connection
        {"Beta; Wärme", "B-10", 6, 10.0, 104},                                      // 4 ";" in the name
        {"Beta; Wärme", "B-20", 6, 20.0, 105, false, true, 6.0, true},               // 5 positive pressure
        {"Gamma", "Z'Top 12", 1, 12.0, 106, false, false, 0.0, false, 0.0, 9.5},    // 6 quote, CO2 9.5
        {"Delta", "Hand 15", 0, 15.0, 107, true, true, 5.0},                        // 7 hand-entered
        {"Delta", "Weg 9", 0, 9.0, 108, true, false, 0.0, false, 0.0, 9.0, 0.0, nullptr, true},  // 8 deleted
        {"Epsilon", "Mundt", 6, 30.0, 109, false, false, 0.0, false, 0.0, 9.5, 0.0, "M523"},    // 9
        {"Epsilon", "Mintz", 6, 30.0, 110, false, false, 0.0, false, 0.0, 9.0, 0.5, "M532"},    // 10 mass flow
        {"Zeta", "Z10", 0, 10.0, 111},                                              // 11
        {"Alpha", "Therm 24", 0, 24.0, 112, false, true, 8.5},                      // 12
        {"Zeta", "Z10,5", 0, 10.5, 113},                                            // 13
    };
    return s;
}

// M = (f_m1 / σ(CO2) + f_m2) · Q_F / 1000 with Q_F = Q_N / 0.94, kg/s.
inline double Massenstrom(int brst, double qn, double co2)
{
    // An output of 24 kW gives Q_F = 24 / 0.94 = 25.5 kW. The 0.94 matches the 94.0 written to
    // ETA.
    const BrennstoffTabelle& b = Brennstoffe();
    for (int i = 0; i <= b.count; ++i)
        if (b.rows[static_cast<std::size_t>(i)].BRSTNR == brst) {
            const BrennstoffZeile& z = b.rows[static_cast<std::size_t>(i)];
            return (z.FM1 / co2 + z.FM2) * (qn / 0.94) / 1000.0;
        }
    // A fuel number that is not in the table gives a mass flow of 0 and no error.
    return 0.0;
}

class CWrzTestDaten {
public:
    CWrzTestDaten()
    {
        // Ordner() can be used here because the members are built before this body runs.
        brn::AppIni().WriteString("Datenbank", "Pfad_W", Ordner().string());
        Datenbank().m_pHERSTELL = std::make_unique<CHerstellerTab>(Ordner() / "HERSTELL");
        Datenbank().m_pWAERMEDB = std::make_unique<CWaermeDBTab>(Ordner() / "WAERMEDB");
        CHerstellerTab& h = *Datenbank().m_pHERSTELL;
        struct H { const char* name; int vonwas; const char* brst; };
        // BRST lists two-digit fuel numbers, each closed by ";", so Alpha stands for fuels 0 and
        // 6. Omega alone has VONWAS 2 and appears in no appliance row.
        for (const H& x : {H{"Alpha", 1, "00;06;"}, H{"Beta; Wärme", 1, "06;"}, H{"Gamma", 1, "01;"},
                           H{"Delta", 1, "00;"}, H{"Epsilon", 1, "06;"}, H{"Zeta", 1, "00;"}, H{"Omega", 2, "00;"}}) {
            h.GetData()->AppendBlank();
            h.m_HERSTELLER.SetStr(x.name);
            h.m_VONWAS.SetInt(x.vonwas);
            h.m_BRST.SetStr(x.brst);
        }
        h.GetData()->Reindex();
        h.GetData()->Flush();
        FuelleWaermeDB(*Datenbank().m_pWAERMEDB, WrzSaetze());
    }
    ~CWrzTestDaten()
    {
        brn::AppIni().WriteString("Datenbank", "Pfad_W", std::nullopt);
    }

    static void FuelleWaermeDB(CWaermeDBTab& w, const std::vector<WrzSatz>& saetze)
    {
        // Rows are appended behind those already there, so a test can add its own: appliance 114
        // becomes record 14.
        for (const WrzSatz& s : saetze) {
            w.GetData()->AppendBlank();
            w.m_HERSTELLER.SetStr(s.hersteller);
            w.m_TYP.SetStr(s.typ);
            // Mundt and Mintz bring their own codes, which fixes what a sound-alike search for
            // "Mnk" (M520) finds: M523 but not M532.
            w.m_TYPSOUND.SetStr(s.sound ? s.sound : CDatenbank::GetSoundex(s.typ));
            w.m_BAUJAHR.SetStr("2004");
            w.m_BRST.SetInt(s.brst);
            w.m_QN.SetDouble(s.qn);
            w.m_ETA.SetDouble(94.0);
            w.m_CO2.SetDouble(s.co2);
            // Mintz keeps its 0.5; the other rows get the computed flow rounded to five decimals,
            // so 0.0123456 becomes 0.01235.
            w.m_M.SetDouble(s.m != 0.0 ? s.m : std::round(Massenstrom(s.brst, s.qn, s.co2) * 1e5) / 1e5);
            w.m_TW.SetDouble(70.0);
            w.m_BETA.SetDouble(0.95);
            w.m_PW.SetDouble(0.0);
            w.m_PWUFLAG.SetInt(s.pwu ? 1 : 0);
            w.m_PWU.SetDouble(s.pwu ? 50.0 : 0.0);
            w.m_TLFLAG.SetInt(s.teillast ? 1 : 0);
            // Without part load these fields stay as AppendBlank left them. With it, "Therm 24" is
            // listed as "8.5 - 24.0 kW".
            if (s.teillast) {
                w.m_QN_TL.SetDouble(s.qnTl);
                w.m_ETA_TL.SetDouble(95.0);
                w.m_CO2_TL.SetDouble(8.5);
                w.m_M_TL.SetDouble(std::round(Massenstrom(s.brst, s.qnTl, 8.5) * 1e5) / 1e5);
                w.m_TW_TL.SetDouble(45.0);
                w.m_PWU_TL.SetDouble(s.pwu ? 20.0 : 0.0);
            }
            w.m_DHW.SetDouble(0.08);
            w.m_DHA.SetDouble(s.dha);
            w.m_KONZ.SetInt(s.dha != 0.0 ? 1 : 0);
            w.m_HAND.SetBool(s.hand);
            w.m_WRZNR.SetInt(s.wrznr);
            // Only marks the record just appended. It keeps its number and still counts in
            // RecCount until the table is packed.
            if (s.geloescht) w.GetData()->Delete();
        }
        w.GetData()->Reindex();
        w.GetData()->Flush();
    }

    std::filesystem::path Ordner() const { return m_ordner.Path(); }
    CWaermeDBTab& Tab() const { return *Datenbank().m_pWAERMEDB; }

    // The record of the heat-generator number.
    long Satz(long wrznr) const
    {
        // The scan moves the table's current record, although the method is const, and stops on
        // the first match. Record numbers start at 1, so 0 means not found. Numbers change with a
        // pack: once 107 and 108 are gone, appliance 109 moves from record 9 to 7, so ask again
        // afterwards.
        CWaermeDBTab& t = Tab();
        for (long r = 1; r <= t.GetData()->RecCount(); ++r) {
            t.GetData()->Go(r);
            if (t.m_WRZNR.GetLong() == wrznr) return r;
        }
        return 0;
    }

    CBeispielUmgebung m_umgebung;
    TempFolder m_ordner;
};

}  // namespace brn::test
