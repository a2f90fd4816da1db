#pragma once
// The run's records of a document set aside for a while and put back.
#include <memory>
#include <utility>
#include <vector>

#include "calculation/CErgebnis.h"
#include "calculation/CErgebnis_MF.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CRohr.h"

// The last run's case records of the sections and the heat generators and the head's results, set
// aside while the crash copy or the input image is written (both hold the input, a fraction of the
// size in multiple occupancy) or while the input is checked on copies (no check reads them): the
// document keeps everything as it was.
class RechenstandBeiseite {
public:
    explicit RechenstandBeiseite(CBrantelDoc& doc) : m_doc(doc)
    {
        m_saetze.reserve(doc.SchornListe.size() + doc.VerbListe.size() + doc.WaermeListe.size());
        for (auto& s : doc.SchornListe) Beiseite(*s);
        for (auto& v : doc.VerbListe) Beiseite(*v);
        for (auto& w : doc.WaermeListe) Beiseite(*w);
        m_ergebnisse.swap(doc.SKopf.aErgebnisse);
        std::swap(m_nLetzterFall, doc.SKopf.nLetzterFall);
        m_ergebnisMF.swap(doc.SKopf.pErgebnisMF);
    }
    ~RechenstandBeiseite()
    {
        std::size_t i = 0;
        for (auto& s : m_doc.SchornListe) Zurueck(*s, m_saetze[i++]);
        for (auto& v : m_doc.VerbListe) Zurueck(*v, m_saetze[i++]);
        for (auto& w : m_doc.WaermeListe) Zurueck(*w, m_saetze[i++]);
        m_ergebnisse.swap(m_doc.SKopf.aErgebnisse);
        std::swap(m_nLetzterFall, m_doc.SKopf.nLetzterFall);
        m_ergebnisMF.swap(m_doc.SKopf.pErgebnisMF);
    }
    RechenstandBeiseite(const RechenstandBeiseite&) = delete;
    RechenstandBeiseite& operator=(const RechenstandBeiseite&) = delete;

private:
    struct Saetze {
        CRechnenListe temp, druck;
        short nFall = -1;
    };
    // Setting aside and putting back are the same exchange.
    static void Tausche(Saetze& b, CRechnenListe& temp, CRechnenListe& druck, short& nFall)
    {
        b.temp.swap(temp);
        b.druck.swap(druck);
        std::swap(b.nFall, nFall);
    }
    void Beiseite(CRohr& r) { Zurueck(r, m_saetze.emplace_back()); }
    static void Zurueck(CRohr& r, Saetze& b) { Tausche(b, r.m_aRechnenTemp, r.m_aRechnenDruck, r.m_nFall); }
    void Beiseite(CWaerme& w) { Zurueck(w, m_saetze.emplace_back()); }
    static void Zurueck(CWaerme& w, Saetze& b) { Tausche(b, w.TempRechnen, w.DruckRechnen, w.AktFall); }

    CBrantelDoc& m_doc;
    std::vector<Saetze> m_saetze;
    std::vector<std::unique_ptr<CErgebnis>> m_ergebnisse;
    int m_nLetzterFall = -1;
    std::unique_ptr<CErgebnis_MF> m_ergebnisMF;
};
