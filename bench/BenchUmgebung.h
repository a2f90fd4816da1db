#pragma once
// The program state a benchmark runs in: a temporary program folder laid out as the build installs
// the program (the default catalogue tables in "data" beside it, the shipped settings as its INI
// file), opened as a windowless run opens it.
#include <cctype>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "database/BrennstoffTabelle.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "database/CWaermeDBTab.h"
#include "document/CBrantelDoc.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/xbase/CXBaseTable.h"
#include "support/TempFolder.h"

namespace bench {

namespace fs = std::filesystem;

// A clean program state over an installed copy of the program's data, as a windowless run has it.
class Umgebung {
public:
    // nWaermeDBZeilen > 0: a heat-generator table of that many rows takes the place of the shipped
    // one before the tables open.
    explicit Umgebung(int nWaermeDBZeilen = 0)
    {
        brn::ResetProgramState();
        const fs::path programm = m_ordner.Path();
        brn::ProgramState().m_writableFolder = programm;
        brn::ProgramState().m_installFolder = programm;
        brn::ProgramState().m_userFolder = programm / "benutzer";  // the crash copy
        // The program finds its tables in "data" beside it when no INI setting names a folder.
        const fs::path daten = programm / "data";
        fs::create_directories(daten);
        for (const auto& e : fs::directory_iterator(BRN_DATA_BUILD)) {
            if (!e.is_regular_file()) continue;
            if (nWaermeDBZeilen > 0 && IstWaermeDB(e.path())) continue;
            fs::copy_file(e.path(), daten / e.path().filename());
        }
        if (nWaermeDBZeilen > 0) GrosseWaermeDB(daten / CWaermeDBTab::kName, nWaermeDBZeilen);
        const fs::path ini = programm / "brantel5_6.INI";
        if (const fs::path vorgabe = fs::path(BRN_DATA_BUILD) / "Brantel5_6.INI"; fs::exists(vorgabe))
            fs::copy_file(vorgabe, ini);
        brn::ProgramState().m_ini.SetPath(ini);
        brn::AppIni().WriteInt("GLOBAL", "LASInfo", 1);
        brn::ProgramState().m_messages = &m_meldungen;
        brn::ProgramState().m_view = &m_view;
        ResetDatenbank();
        Datenbank().OpenTabellen();
        // A table the installation lacks would leave every run measuring a failure.
        if (!m_meldungen.m_entries.empty())
            throw std::runtime_error("the tables did not open: " + m_meldungen.m_entries.front().text);
        Datenbank().m_pBRST->LoadBrennstoffe(0);
    }
    ~Umgebung()
    {
        Brennstoffe().Clear();
        ResetDatenbank();
        brn::ResetProgramState();
    }

    // The sample opened from a copy in the temporary folder.
    std::unique_ptr<CBrantelDoc> Oeffne(const std::string& datei)
    {
        const fs::path kopie = m_ordner.Path() / datei;
        fs::copy_file(fs::path(BRN_EXAMPLES) / datei, kopie, fs::copy_options::overwrite_existing);
        auto doc = std::make_unique<CBrantelDoc>();
        doc->SetView(&m_view);
        if (!doc->OnOpenDocument(kopie)) throw std::runtime_error("cannot open " + datei);
        return doc;
    }
    fs::path Pfad(const std::string& name) const { return m_ordner.Path() / name; }
    brn::CHeadlessView* View() { return &m_view; }

    // The record a benchmark searches for: the last one of the made table.
    static std::string Hersteller(int nZeile) { return "Hersteller " + std::to_string(nZeile % 400); }
    static std::string Typ(int nZeile) { return "Typ " + std::to_string(nZeile); }
    static constexpr int kBrstNr = 0;
    static constexpr double kQn = 24.0;
    brn::CHeadlessMessages m_meldungen;

private:
    // The shipped heat-generator table: its table and memo files.
    static bool IstWaermeDB(const fs::path& datei)
    {
        std::string stamm = datei.stem().string();
        for (char& c : stamm) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return stamm == CWaermeDBTab::kName;
    }

    // 400 manufacturers of 50 types each, every type once; only the columns a lookup reads. Made
    // without tags (the program builds them when it opens the table), so the appends stay cheap.
    static void GrosseWaermeDB(const fs::path& datei, int nZeilen)
    {
        brn::CXBaseTable t;
        if (t.Create(datei, CWaermeDBTab::FieldDefs()) != 0) throw std::runtime_error("cannot create " + datei.string());
        const auto feld = [&t](const char* name) { return t.FieldIndex(name); };
        const int nHersteller = feld("HERSTELLER"), nTyp = feld("TYP"), nBrst = feld("BRST"), nQn = feld("QN"),
                  nBaujahr = feld("BAUJAHR"), nQf = feld("QF"), nEta = feld("ETA"), nCO2 = feld("CO2"), nM = feld("M"),
                  nTw = feld("TW"), nPw = feld("PW"), nDhw = feld("DHW"), nWrzNr = feld("WRZNR");
        for (int i = 0; i < nZeilen; ++i) {
            t.AppendBlank();
            t.SetText(nHersteller, Hersteller(i));
            t.SetText(nTyp, Typ(i));
            t.SetLong(nBrst, kBrstNr);
            t.SetDouble(nQn, kQn);
            t.SetText(nBaujahr, "2010");
            t.SetDouble(nQf, 26.0);
            t.SetDouble(nEta, 92.0);
            t.SetDouble(nCO2, 9.0);
            t.SetDouble(nM, 0.011);
            t.SetDouble(nTw, 120.0);
            t.SetDouble(nPw, 50.0);
            t.SetDouble(nDhw, 0.08);
            t.SetLong(nWrzNr, i + 1);
        }
        if (t.Close() != 0) throw std::runtime_error("cannot write " + datei.string());
    }

    brn::test::TempFolder m_ordner;
    brn::CHeadlessView m_view;
};

}  // namespace bench
