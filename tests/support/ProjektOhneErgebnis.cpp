// For the tests that start brantel: a copy of a project without its stored result, written by the
// program's own save, as a project is before its first calculation.
//   brn_ohne_ergebnis <catalogue folder> <project> <copy> [--fehlerhafter-waermeerzeuger]
// With the option the first heat generator is marked faulty, as a page leaves an input it could
// not take: the calculation then stops at its input check. Exit status 0 when the copy was written.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "database/BrennstoffTabelle.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/ProgramState.h"

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    const bool bFehlerhaft = argc == 5 && std::strcmp(argv[4], "--fehlerhafter-waermeerzeuger") == 0;
    if (argc != 4 && !bFehlerhaft) {
        std::fprintf(stderr, "usage: %s <catalogue folder> <project> <copy> [--fehlerhafter-waermeerzeuger]\n", argv[0]);
        return 2;
    }
    const fs::path kopie = fs::absolute(argv[3]);
    brn::ResetProgramState();
    // The settings of this run lie beside the copy and go with it.
    brn::AppIni().SetPath(kopie.parent_path() / ".brn_ohne_ergebnis.ini");
    brn::AppIni().WriteString("Datenbank", "Pfad", fs::absolute(argv[1]).string());
    Datenbank().OpenTabellen();
    if (Datenbank().m_pBRST) Datenbank().m_pBRST->LoadBrennstoffe(0);

    int nStatus = 0;
    {
        CBrantelDoc doc;
        if (!doc.OnOpenDocument(argv[2])) {
            std::fprintf(stderr, "%s cannot be opened\n", argv[2]);
            nStatus = 1;
        } else {
            doc.DeleteErgebnisse();
            doc.ErgebnisGueltig = 0;
            if (bFehlerhaft && !doc.WaermeListe.empty()) doc.WaermeListe.front()->m_nStatus = CISCBase::STATUS_FEHLERHAFT;
            if (!doc.OnSaveDocument(kopie)) {
                std::fprintf(stderr, "%s cannot be written\n", kopie.c_str());
                nStatus = 1;
            }
        }
    }
    std::error_code ec;
    fs::remove(kopie.parent_path() / ".brn_ohne_ergebnis.ini", ec);
    Brennstoffe().Clear();
    ResetDatenbank();
    return nStatus;
}
