#include "exchange/gui/AutomatikLauf.h"

#include <cstdio>
#include <string>

#include "app/CBrantelApp.h"
#include "document/CBrantelDoc.h"
#include "exchange/CAustauschDatei.h"
#include "exchange/CAutomatik.h"

namespace {

void Stderr(const std::string& text)
{
    std::fprintf(stderr, "brantel: %s\n", text.c_str());
}

}  // namespace

bool AutomatikLauf(CBrantelApp& app, CBrantelDoc& doc)
{
    const CStartModus& m = app.m_modus;
    if (m.m_bModusSovrena) {
        const AutomatikErgebnis e = FuehreAnfrageAus(doc, m, {});
        if (!e.meldung.empty()) Stderr(e.meldung);
        if (!e.bFensterBleibt || m.Versteckt()) app.m_nEndeNachStart = e.nStatus;
        return true;
    }
    if (m.Versteckt()) {
        Stderr("this automatic mode shows its result in the main window and needs a display");
        return false;
    }
    if (m.m_bModusBerechnung) {
        std::string fehler;
        if (!ImportDatei(doc, m.m_strDatei, &fehler)) {
            Stderr(fehler);
            return false;
        }
        doc.OnBerechnung();
        return true;
    }
    if (m.m_bModusDruck) return true;  // the print job opens and prints the project
    Stderr(m.m_bModusKestral ? "the web-project mode (KESTRAL) is not available in this build"
                             : "the partner mode (MERVIK) is not available in this build");
    return false;
}
