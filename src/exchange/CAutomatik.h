#pragma once
// The windowless driver of the request mode (SOVRENA): import, calculation, answer. It carries out
// what the calculation command leaves to do (write-back 1065, program end 57665) in place of a view.
#include <functional>
#include <memory>
#include <string>

class CAnfrage;
class CBrantelDoc;
struct CStartModus;

struct AutomatikErgebnis {
    bool bFensterBleibt = false;  // DEBUG: the program stays open with the document
    int nStatus = 0;              // exit status when it does not stay
    std::string meldung;          // the reason of a failure, for stderr
    // The request when it was read whole: a window that stays answers it again after each
    // calculation (command 1065).
    std::shared_ptr<const CAnfrage> anfrage;
};

// Command numbers the calculation command leaves to its view.
inline constexpr int kBefehlBerechnungFertig = 1065;
inline constexpr int kBefehlProgrammEnde = 57665;

// Runs the request of the mode record on the new document. startAngebot starts the quotation
// program (false when it could not); empty: none is started.
AutomatikErgebnis FuehreAnfrageAus(CBrantelDoc& doc, const CStartModus& modus,
                                   const std::function<bool()>& startAngebot);
