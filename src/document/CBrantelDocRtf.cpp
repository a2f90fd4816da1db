// The document's side of the results table export: which rows, and whether a result stands.
#include "document/CBrantelDoc.h"
#include "document/CErgebnisRtf.h"
#include "kernel/CModul.h"
#include "platform/ProgramState.h"

std::optional<std::string> CBrantelDoc::WriteErgebnisRtf()
{
    if (!brn::ProgramState().m_ergebnisGueltig) return std::nullopt;
    CAusgabeZeilen zeilen;
    int nZaehler = 0;
    if (Mehrfachbelegung)
        AddInterneWerteZeilen(zeilen, nZaehler);
    else if (RootModul)
        RootModul->TraverseRechenTabelle(zeilen, nZaehler);
    return CErgebnisRtf::Export(true, CErgebnisRtf::VorlagenPfad(), zeilen);
}

std::string CBrantelDoc::SetzeRtfFeld(const std::string& feld, const std::string& wert, const std::string& text)
{
    return CErgebnisRtf::SetzeRtfFeld(feld, wert, text);
}
