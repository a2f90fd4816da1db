/*
 * Runs three maintenance jobs on the heat-generator table, each of which builds its complete text
 * in memory and hands it to Schreibe. The export and the check move the table record by record and
 * load a CWaerme from the current one; the duplicate search also sets a query for each record it
 * examines. All texts stay UTF-8 with CR LF until Schreibe converts them to Windows-1252. Removing
 * duplicates depends on the written list: the deletion marks are taken back if the file cannot be
 * written.
 */
#include "dialogs/masterdata/WrzWartung.h"

#include <unordered_set>

#include "database/BrennstoffTabelle.h"
#include "database/CWaermeDBTab.h"
#include "dialogs/masterdata/WrzSuche.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"
#include "platform/xbase/CXBaseKey.h"

namespace brn::wdb {
namespace {

constexpr int IDS_DATEI_FEHLER = 20960;  // "Die Datei %s kann nicht geschrieben werden:\n%s"

const std::string kTrennlinie = std::string(70, '=') + "\r\n";

// Every line break as CR LF.
std::string MitCrLf(const std::string& text)
{
    std::string s;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a line feed without a carriage return before it gets one, so "a\nb\r\n" becomes
        // "a\r\nb\r\n" and existing pairs are not doubled.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) s += '\r';
        s += text[i];
    }
    return s;
}

WartungsErgebnis Schreibe(const std::filesystem::path& datei, const std::string& utf8, long nAnzahl)
{
    WartungsErgebnis e;
    // The count is set even when writing fails; a caller for which that would be wrong has to
    // reset it, as BereinigeDuplikate does.
    e.nAnzahl = nAnzahl;
    std::string grund;
    if (brn::WriteFileAtomic(datei, brn::Utf8ToCp1252(utf8), &grund)) {
        e.bGeschrieben = true;
    } else {
        e.strFehler = brn::FormatString(IDS_DATEI_FEHLER, datei.string().c_str(), grund.c_str());
    }
    return e;
}

std::string Brennstoff(const CWaerme& w) { return brn::LoadString(w.GetBrennstoffZeile().RESID); }

}  // namespace

std::filesystem::path WrzDateiOrdner() { return fnDBPfad("W"); }

std::string ExportFeld(const std::string& text)
{
    // For example, a;b"c becomes "a;b""c", while a text without any of these characters passes
    // through unquoted.
    if (text.find_first_of(";\"\r\n") == std::string::npos) return text;
    std::string s = "\"";
    for (char c : text) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

std::string ExportKopf()
{
    return "Hersteller;Typ;Bau/Erfassungsjahr;Brennstoff;Nennwärmeleistung [kW];Feuerungswärmeleistung [kw];"
           "Wirkungsgrad [%];CO2-Gehalt [%];Abgasmassenstromm [kg/s];Abgastemperatur [°C];Förder/Überdruck [Pa];"
           "Nennwärmelesitung - TL;Feuerungswärmelesitung - TL;Wirkungsgrad - TL;CO2-Geahlt - TL;"
           "Abgasmassenstrom - TL;Abgastemperatur - TL;Förder/Überdruck - TL;Durchmesser Abgasstutzen [m];"
           "Durchmesser Luftanschluss [m]\r\n";
}

std::string ExportZeile(const CWaerme& w, const std::string& strBrennstoff)
{
    std::string z = ExportFeld(w.Hersteller.m_cs) + ";" + ExportFeld(w.Typ.m_cs) + ";" + ExportFeld(w.Baujahr.m_cs) +
                    ";" + ExportFeld(strBrennstoff);
    // The order of these sixteen values must match the columns of ExportKopf after the four texts:
    // seven at full load, the same seven at part load, then the two diameters.
    for (const CWDouble* p : {&w.Qn, &w.Qf, &w.Eta, &w.CO2, &w.M, &w.Tw, &w.Pw, &w.Qn_TL, &w.Qf_TL, &w.Eta_TL,
                              &w.CO2_TL, &w.M_TL, &w.Tw_TL, &w.Pw_TL, &w.Dhw, &w.Dha})
        z += ";" + ExportFeld(p->GetText());
    return z + "\r\n";
}

std::string ExportFuss() { return "\r\nUnterdruck < 0 Pa bedeuted Überdruck\r\nWerte mit * keine Herstellerangaben\r\n"; }

WartungsErgebnis ExportiereWrz(CWaermeDBTab& tab, const std::vector<long>& saetze, const std::filesystem::path& datei)
{
    // Here the result has neither bGeschrieben nor an error text, which tells "nothing to do"
    // apart from a failed write.
    if (saetze.empty() || !tab.IsOpen()) return {};
    CWaerme w;
    std::string text = ExportKopf();
    long n = 0;
    for (long nSatz : saetze) {
        // The record must be current before ReadWaermeDB and the fuel lookup, as both take their
        // data from the table's position.
        if (nSatz <= 0 || tab.GetData()->Go(nSatz) != brn::XB_OK) continue;
        w.ReadWaermeDB(tab);
        text += ExportZeile(w, BrennstoffName(tab.m_BRST.GetInt()));
        ++n;
    }
    return Schreibe(datei, text + ExportFuss(), n);
}

WartungsErgebnis PruefeWrz(CWaermeDBTab& tab, const std::filesystem::path& datei)
{
    std::string text;
    long nFehler = 0;
    // A closed table skips the checks but still produces an empty file with the count 0.
    if (tab.IsOpen()) {
        brn::CXBaseTable& d = *tab.GetData();
        CWaerme w, w2;
        // The line prints nFehler + 1 through a reference, so it has to be built before the
        // counter is raised for the same finding.
        const auto satzZeile = [&](const char* anhang) {
            return brn::Format("%s, %s, %s (Datensatz:%d, Fehler:%ld)", tab.m_HERSTELLER.GetStr().c_str(),
                               tab.m_TYP.GetStr().c_str(), Brennstoff(w).c_str(), tab.m_WRZNR.GetInt(), nFehler + 1) +
                   anhang;
        };
        for (long r = 1; r <= d.RecCount(); ++r) {
            if (d.Go(r) != brn::XB_OK) continue;
            w.ReadWaermeDB(tab);
            std::string meldung;
            if (w.CheckWerte(&meldung, nullptr) > 0) {
                text += kTrennlinie + satzZeile("\r\n") + MitCrLf(meldung);
                ++nFehler;
                // A record gives at most one finding: once CheckWerte objects, the CO2 and mass
                // flow tests are skipped.
                continue;
            }
            const int nPos = w.Brennstoff.m_sW;
            // These fuel positions are tested against a fixed CO2 limit and leave before the mass
            // flow comparison.
            if (nPos == 1 || nPos == 3 || nPos == 5) {
                if (w.CO2.m_dW > 9.0) {
                    text += kTrennlinie + satzZeile("\r\n") + brn::Format("CO2-Gehalt : %.2f\r\n", w.CO2.m_dW);
                    ++nFehler;
                }
                continue;
            }
            // The mass flow the record's output gives at the fuel's highest CO2 content.
            w2.Copy(w);
            w2.CO2.m_dW = w.GetBrennstoffZeile().CO2MAX;
            w2.M.m_nStatus = WS_VORSCHLAG;
            w2.WertGeaendert(&w2.Qn);
            // Only a flow more than ten times the calculated one is reported: with 0.04
            // calculated, 0.5 is a finding and 0.3 is not.
            if (w.M.m_dW > 10.0 * w2.M.m_dW) {
                text += kTrennlinie + satzZeile(brn::Format(" %f %f\r\n", w.M.m_dW, w2.M.m_dW).c_str());
                ++nFehler;
            }
        }
    }
    return Schreibe(datei, text, nFehler);
}

WartungsErgebnis BereinigeDuplikate(CWaermeDBTab& tab, const std::filesystem::path& datei)
{
    std::string text;
    long nGesamt = 0;
    std::vector<long> geloescht;
    if (tab.IsOpen() && tab.GetRelation()) {
        brn::CXBaseTable& d = *tab.GetData();
        d.SelectTag(tab.m_tagPRIM_E);
        std::unordered_set<long> erledigt;
        CWaerme w;
        // Running from the last record down makes the highest record of a group the one that
        // stays. Copies found on the way are already marked deleted when the loop reaches them.
        for (long r = d.RecCount(); r >= 1; --r) {
            if (d.Go(r) != brn::XB_OK || d.Deleted()) continue;
            w.ReadWaermeDB(tab);
            const long nWrzNr = tab.m_WRZNR.GetLong();
            if (erledigt.count(nWrzNr)) continue;
            const long nBrst = tab.m_BRST.GetLong();
            const std::string hersteller = w.Hersteller.m_cs, typ = w.Typ.m_cs;
            // Values compare as the query printed them: "%f".
            const std::string qn = brn::Format("%f", w.Qn.m_dW), m = brn::Format("%f", w.M.m_dW),
                              tw = brn::Format("%f", w.Tw.m_dW), pw = brn::Format("%f", w.Pw.m_dW);
            // The query excludes the examined WRZNR, so it finds only the copies. The comparison
            // values are captured by value, because walking the hits moves the table's columns to
            // other records.
            tab.SetQuery(
                [&tab, nBrst, hersteller, typ, qn, m, tw, pw, nWrzNr](const brn::CXBaseTable& t) {
                    return !t.Deleted() && tab.m_BRST.GetLong() == nBrst && tab.m_HERSTELLER.GetStr() == hersteller &&
                           tab.m_TYP.GetStr() == typ && brn::Format("%f", tab.m_QN.GetDouble()) == qn &&
                           brn::Format("%f", tab.m_M.GetDouble()) == m && brn::Format("%f", tab.m_TW.GetDouble()) == tw &&
                           brn::Format("%f", tab.m_PW.GetDouble()) == pw && tab.m_WRZNR.GetLong() != nWrzNr;
                },
                brn::CXBaseKey::Field("WRZNR"));
            std::string gruppe = brn::Format("%ld", nWrzNr);
            long nGruppe = 0;
            brn::CXBaseRelation& rel = *tab.GetRelation();
            for (int rc = rel.Top(); rc == brn::XB_OK; rc = rel.Skip(1)) {
                const long nNr = tab.m_WRZNR.GetLong();
                erledigt.insert(nNr);
                gruppe += brn::Format(" / %ld", nNr);
                d.Delete();
                // The record numbers are kept so that the marks can be taken back below. The outer
                // loop is not disturbed by the moves, as it positions by its own counter.
                geloescht.push_back(d.RecNo());
                ++nGruppe;
                ++nGesamt;
            }
            if (nGruppe > 0)
                text += brn::Format("BRST=%ld HERSTELLER='%s' TYP='%s' QN=%s M=%s TW=%s PW=%s WRZNR=%s Duplikate=%ld\r\n",
                                    nBrst, hersteller.c_str(), typ.c_str(), qn.c_str(), m.c_str(), tw.c_str(),
                                    pw.c_str(), gruppe.c_str(), nGruppe);
        }
        tab.SetQuery({});
        d.SelectTag(tab.m_tagPRIM_E);
    }
    WartungsErgebnis e = Schreibe(datei, text, nGesamt);
    if (!e.bGeschrieben) {
        // Without its list the clean-up does not happen: nobody could tell what went.
        for (long r : geloescht)
            if (tab.GetData()->Go(r) == brn::XB_OK) tab.GetData()->Recall();
        e.nAnzahl = 0;
    } else if (!geloescht.empty()) {
        // The deletions are flushed only after the list has been written.
        tab.GetData()->Flush();
    }
    return e;
}

}  // namespace brn::wdb
