#pragma once
// The planner's first modern system, built from the shipped catalogues as the pages store it: the gas
// condensing boiler "Kondensa 24 K" of the heat-generator table on the layout "Überdruck, feucht, im
// Schacht hinterlüftet"; a connecting piece of the catalogue's plastic system with one bend (r/d = 1,
// 90°); a plastic liner of the same system in a rear-ventilated masonry shaft, 10 m high; a boiler room
// with an opening to the open air. The catalogue tables must be open (the fuels loaded).
#include <string>

#include "database/BrennstoffTabelle.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CAufRaum.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CRohr.h"
#include "kernel/CZeta.h"

namespace kondensa {

constexpr const char* kHersteller = "Beispiel Heiztechnik";
constexpr const char* kTyp = "Kondensa 24 K";
constexpr double kQn_kW = 24.0;
constexpr int kErdgasGeblaese = 0;  // fuel number of the appliance
constexpr const char* kKunststoff = "Kunststoff PP einwandig (Brennwert)";
constexpr const char* kMauerwerk = "Mauerwerk Vollziegel 11.5 cm (Hausschornstein)";
constexpr double kD = 0.08;           // liner and connecting piece, as the boiler's spigot, m
constexpr double kLVerb = 1.5, kHVerb = 0.5;  // connecting piece, m
constexpr double kHSchorn = 10.0;     // chimney, m
constexpr double kSchacht = 0.14;     // square masonry shaft, clear side, m
constexpr double kSchachtWand = 0.115;
constexpr double kGeoHoehe = 325.0;   // site, m
constexpr int kBogenRd1 = 6;          // resistance kind "Bogen r/d = 1", ζ 0.3
constexpr int kMaskeRohr = 1;         // the resistances a connecting piece offers

inline int BrennstoffZeile(int nBrstNr)
{
    const BrennstoffTabelle& t = Brennstoffe();
    for (std::size_t i = 0; i < t.rows.size(); ++i)
        if (t.rows[i].BRSTNR == nBrstNr) return static_cast<int>(i);
    return -1;
}

// A section's wall from the construction type of the catalogue, as the construction page loads it into
// row nSchicht (1 the pipe, 5 the shaft): the layer, the roughness and the wall of the layers.
inline void Bauart(CRohr& r, const char* name, int nSchicht)
{
    double rInnen = 0.0, rAussen = 0.0, rSchacht = 0.0;
    if (!r.m_Wdw.SetBauartName(name, nSchicht, &rInnen, &rAussen, &rSchacht, false)) return;
    if (nSchicht == 0) {
        r.m_cwdRauhigkeit.m_dW = rInnen;
        r.m_cwdRauhigkeitAussen.m_dW = rAussen;
    } else {
        r.m_cwdRauhigkeitSchacht.m_dW = rInnen;
    }
    r.m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
    r.m_cwsSchichten.m_sW = 1;
    r.WandstaerkeAusSchichten();
}

// The round inner pipe of D, its lengths entered on the geometry page.
inline void Rund(CRohr& r, double L, double H)
{
    r.m_cwsQForm.m_sW = 0;
    r.m_cwdDh.m_dW = kD;
    r.m_cwdWeite1.m_dW = kD;
    r.WertGeaendert(&r.m_cwdDh);
    r.m_cwdL.m_dW = L;
    r.m_cwdH.m_dW = H;
}

// The layout "Überdruck, feucht, im Schacht hinterlüftet" as its page leaves it, the elements built.
inline void BaueAufbau(CBrantelDoc& doc)
{
    CAufBauE& A = doc.Aufbau;
    A.AnzWrz.m_sW = 0;
    A.AbsVerb.m_sW = 0;
    A.AbsSchorn.m_sW = 0;
    // "Abgasanlage Überdruck", "feucht", first design: in the building, in a rear-ventilated shaft.
    A.Anordnung.m_sW = 2;
    A.AltAusfuehrung.m_sW = 0;
    A.LeiteAnordnungAb();
    A.SetGrunddatenVorgaben();
    doc.CreateAufbau();
}

// The boiler looked up in the shipped table by maker, type, fuel and output.
inline void BaueWaerme(CBrantelDoc& doc)
{
    CWaerme& w = *doc.WaermeListe.front();
    w.Hersteller.m_cs = kHersteller;
    w.Typ.m_cs = kTyp;
    w.Baujahr.m_cs = "2024";
    w.Brennstoff.m_sW = static_cast<short>(BrennstoffZeile(kErdgasGeblaese));
    w.Qn.m_dW = kQn_kW;
    w.FindWaermeDB();
}

// The connecting piece, the liner in its shaft and the boiler room; every element with the status its
// page's check gives.
inline void BaueAbgasanlage(CBrantelDoc& doc)
{
    CAufBauE& A = doc.Aufbau;
    CWaerme& w = *doc.WaermeListe.front();
    CRohr& v = *doc.VerbListe.front();
    Bauart(v, kKunststoff, 0);
    Rund(v, kLVerb, kHVerb);
    v.m_Zeta.AddWiderstand(kBogenRd1, 90.0, 0, kMaskeRohr, 1, "Bogen r/d = 1");

    CRohr& s = *doc.SchornListe.front();
    Bauart(s, kKunststoff, 0);
    Bauart(s, kMauerwerk, 4);
    s.m_cwsQFormSchacht.m_sW = 1;
    s.m_cwdWeite1Schacht.m_dW = kSchacht;
    s.m_cwdDhSchacht.m_dW = kSchacht;
    s.m_cwdWandSchacht.m_dW = kSchachtWand;
    s.WertGeaendert(&s.m_cwdWeite1Schacht);
    Rund(s, kHSchorn, kHSchorn);
    s.UpdateSchacht();

    // The boiler takes its air from a boiler room with an opening to the open air.
    doc.AufRaum.Art.m_sW = CAufRaum::ART_HEIZRAUM;
    doc.AufRaum.FoerderdruckZuluft.m_dW = CAufRaum::kDruckOeffnung_Pa;
    doc.AufRaum.FoerderdruckZuluft.m_nStatus = WS_VORSCHLAG;
    doc.NebenLuft.cwsGruppe.m_sW = 0;
    doc.NebenLuft.WertGeaendert(&doc.NebenLuft.cwsGruppe);
    w.StroemSicherung.cwsGruppe.m_sW = 0;
    w.StroemSicherung.WertGeaendert(&w.StroemSicherung.cwsGruppe);

    // Every element as its page leaves it: valid when its check passes.
    const auto status = [](CISCBase& b) {
        b.m_nStatus = b.CheckWerte(nullptr, nullptr) != 0 ? CISCBase::STATUS_FEHLERHAFT : CISCBase::STATUS_GUELTIG;
    };
    status(A);
    status(A.Grunddaten);
    status(doc.AufRaum);
    status(w);
    status(v);
    status(s);
    v.m_Zeta.m_nStatus = CISCBase::STATUS_GUELTIG;
    s.m_Zeta.m_nStatus = CISCBase::STATUS_GUELTIG;
}

// Builds the whole system into a new document at the site's height kGeoHoehe.
inline void Baue(CBrantelDoc& doc)
{
    BaueAufbau(doc);
    doc.Aufbau.Grunddaten.m_cwdGeoHoehe.m_dW = kGeoHoehe;
    doc.Aufbau.Grunddaten.m_cwdGeoHoehe.m_nStatus = WS_EINGABE;
    BaueWaerme(doc);
    BaueAbgasanlage(doc);
}

}  // namespace kondensa
