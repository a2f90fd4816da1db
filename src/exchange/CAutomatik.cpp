#include "exchange/CAutomatik.h"

#include "document/CBrantelDoc.h"
#include "exchange/CAnfrage.h"
#include "exchange/CBefehlszeile.h"

AutomatikErgebnis FuehreAnfrageAus(CBrantelDoc& doc, const CStartModus& modus,
                                   const std::function<bool()>& startAngebot)
{
    AutomatikErgebnis e;
    const bool bDebug = modus.m_nDebug != 0;
    // The answer is appended to IN and the warnings replace OUT: neither may be a project. Refused
    // before the request is read, so nothing is written at all.
    for (const std::string& ziel : {modus.m_strOut, modus.m_strIn}) {
        if (ziel.empty()) continue;
        if (std::string fehler = ProjektZielFehler(ziel, {}); !fehler.empty()) {
            e.meldung = std::move(fehler);
            e.nStatus = ENDE_FEHLER;
            return e;
        }
    }
    auto pAnfrage = std::make_shared<CAnfrage>();
    CAnfrage& anfrage = *pAnfrage;
    switch (ImportAnfrage(doc, anfrage, modus.m_strIn, modus.m_strOut, bDebug, &e.meldung)) {
    case AnfrageImport::Fehler: e.nStatus = ENDE_FEHLER; return e;
    case AnfrageImport::OhneBerechnung: e.bFensterBleibt = true; return e;
    case AnfrageImport::Berechnen: break;
    }
    e.anfrage = pAnfrage;
    const CBrantelDoc::Folgebefehle folge = doc.OnBerechnung();
    if (!folge.Enthaelt(kBefehlBerechnungFertig)) {
        // The input check stopped the calculation and asks for an element page nobody can show.
        MeldeWarnung(modus.m_strOut, kKeineLoesung, &e.meldung);
        e.nStatus = ENDE_FEHLER;
        e.bFensterBleibt = bDebug;
        return e;
    }
    const bool bBeantwortet = WriteAntwort(doc, anfrage, modus.m_strIn, modus.m_strOut, startAngebot, &e.meldung);
    e.nStatus = bBeantwortet ? ENDE_ERFOLG : ENDE_FEHLER;
    e.bFensterBleibt = !folge.Enthaelt(kBefehlProgrammEnde);
    return e;
}
