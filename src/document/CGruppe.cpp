#include "document/CGruppe.h"

#include <algorithm>
#include <functional>

#include "elements/heatgen/AufRaumZeilen.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CRohr.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/CWString.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace {

constexpr int kTextWeitere = 19941;  // the differences no named value shows
constexpr int kTextRaumArt = 10955;  // "Heizraum", "Lüftungsverbund", "manuelle Vorgabe", as the room's page lists them

// A value the pages show, by the name a planner knows it by.
struct Benannt {
    std::string strName;
    std::function<const CWerte*(const CISCBase&)> wert;
};

template <class T, class W>
Benannt Wert(std::string name, W T::*feld)
{
    return {std::move(name), [feld](const CISCBase& e) -> const CWerte* { return &(static_cast<const T&>(e).*feld); }};
}

std::vector<Benannt> WaermeWerte()
{
    std::vector<Benannt> w = {Wert("Hersteller", &CWaerme::Hersteller), Wert("Typ", &CWaerme::Typ),
                              Wert("Brennstoff", &CWaerme::Brennstoff), Wert("Geräteart", &CWaerme::Geraeteart),
                              Wert("Teillast", &CWaerme::Teillast), Wert("Einstellwert", &CWaerme::Einstellwert)};
    struct Last {
        const char* zusatz;
        CWDouble CWaerme::*qn, CWaerme::*vol, CWaerme::*eta, CWaerme::*qf, CWaerme::*co2, CWaerme::*o2, CWaerme::*m,
            CWaerme::*tw, CWaerme::*pw, CWaerme::*pwu;
    };
    const Last lasten[] = {
        {"", &CWaerme::Qn, &CWaerme::Vol, &CWaerme::Eta, &CWaerme::Qf, &CWaerme::CO2, &CWaerme::O2, &CWaerme::M,
         &CWaerme::Tw, &CWaerme::Pw, &CWaerme::Pwu},
        {" (Teillast)", &CWaerme::Qn_TL, &CWaerme::Vol_TL, &CWaerme::Eta_TL, &CWaerme::Qf_TL, &CWaerme::CO2_TL,
         &CWaerme::O2_TL, &CWaerme::M_TL, &CWaerme::Tw_TL, &CWaerme::Pw_TL, &CWaerme::Pwu_TL},
        {" (Einstellwert)", &CWaerme::Qn_EW, &CWaerme::Vol_EW, &CWaerme::Eta_EW, &CWaerme::Qf_EW, &CWaerme::CO2_EW,
         &CWaerme::O2_EW, &CWaerme::M_EW, &CWaerme::Tw_EW, &CWaerme::Pw_EW, &CWaerme::Pwu_EW},
    };
    for (const Last& l : lasten) {
        const std::string z = l.zusatz;
        for (auto [name, feld] : {std::pair{"Nennwärmeleistung Qn", l.qn}, {"Abgasvolumenstrom", l.vol},
                                  {"Wirkungsgrad", l.eta}, {"Feuerungswärmeleistung Qf", l.qf}, {"CO2", l.co2},
                                  {"O2", l.o2}, {"Abgasmassenstrom", l.m}, {"Abgastemperatur", l.tw},
                                  {"Förderdruck", l.pw}, {"Überdruck", l.pwu}})
            w.push_back(Wert(name + z, feld));
    }
    for (auto [name, feld] : {std::pair{"max. Unterdruck", &CWaerme::PfMax}, {"max. Unterdruck (Teillast)", &CWaerme::PfMax_TL},
                              {"Durchmesser Abgasstutzen", &CWaerme::Dhw}, {"Seite a Abgasstutzen", &CWaerme::L1},
                              {"Seite b Abgasstutzen", &CWaerme::L2}, {"Durchmesser Luftanschluss", &CWaerme::Dha},
                              {"Verhältnis Verbrennungsluft/Abgas", &CWaerme::Beta},
                              {"Breite Feuerraumöffnung", &CWaerme::FeuBr}, {"Höhe Feuerraumöffnung", &CWaerme::FeuH}})
        w.push_back(Wert(name, feld));
    w.push_back(Wert("Form Abgasstutzen", &CWaerme::QForm));
    w.push_back(Wert("Luftanschluss", &CWaerme::Konz));
    return w;
}

std::vector<Benannt> RohrWerte()
{
    std::vector<Benannt> w = {Wert("Bauart", &CRohr::m_cwstrBauart), Wert("Bauart Schacht", &CRohr::m_cwstrBauartSchacht),
                              Wert("Dämmung", &CRohr::m_cwstrDaemmung), Wert("Querschnittsform", &CRohr::m_cwsQForm),
                              Wert("Querschnittsform Schacht", &CRohr::m_cwsQFormSchacht)};
    for (auto [name, feld] : {std::pair{"gestreckte Länge L", &CRohr::m_cwdL}, {"wirksame Höhe H", &CRohr::m_cwdH},
                              {"Durchmesser", &CRohr::m_cwdDh}, {"Seite a", &CRohr::m_cwdWeite1},
                              {"Seite b", &CRohr::m_cwdWeite2}, {"Wanddicke", &CRohr::m_cwdWangendicke},
                              {"Wärmedurchlasswiderstand", &CRohr::m_cwdWdw}, {"mittlere Rauigkeit", &CRohr::m_cwdRauhigkeit},
                              {"Anteil im Freien", &CRohr::m_cwdAnteilFrei}, {"Länge im Freien", &CRohr::m_cwdLaengeFrei},
                              {"Anteil im kalten Bereich", &CRohr::m_cwdAnteilKalt},
                              {"Länge im kalten Bereich", &CRohr::m_cwdLaengeKalt},
                              {"Anteil im warmen Bereich", &CRohr::m_cwdAnteilWarm},
                              {"Länge im warmen Bereich", &CRohr::m_cwdLaengeWarm},
                              {"Länge im Aufstellraum", &CRohr::m_cwdLaengeRaum},
                              {"Summe der Einzelwiderstände", &CRohr::m_cwdSummeZeta},
                              {"Länge über dem Schacht", &CRohr::m_cwdLaengeUeberSchacht},
                              {"Durchmesser Schacht", &CRohr::m_cwdDhSchacht}, {"Seite a Schacht", &CRohr::m_cwdWeite1Schacht},
                              {"Seite b Schacht", &CRohr::m_cwdWeite2Schacht},
                              {"Wanddicke Schacht", &CRohr::m_cwdWandSchacht},
                              {"Wärmedurchlasswiderstand Schacht", &CRohr::m_cwdWdwSchacht},
                              {"Versatzwinkel", &CRohr::m_cwdVersatzWinkel}})
        w.push_back(Wert(name, feld));
    for (int i = 0; i < CWdw::ANZ_SCHICHTEN; ++i) {
        w.push_back({brn::Format("Schicht %d", i + 1), [i](const CISCBase& e) -> const CWerte* {
                         return &static_cast<const CRohr&>(e).m_Wdw.m_aSchicht[i].m_cwstrName;
                     }});
        w.push_back({brn::Format("Schicht %d Dicke", i + 1), [i](const CISCBase& e) -> const CWerte* {
                         return &static_cast<const CRohr&>(e).m_Wdw.m_aSchicht[i].m_cwdDicke;
                     }});
    }
    return w;
}

// The exponent follows the kind and no page shows it.
std::vector<Benannt> RaumWerte()
{
    return {Wert("Art", &CAufRaum_MF::Art), Wert("Förderdruck Zuluft", &CAufRaum_MF::FoerderdruckZuluft)};
}

const std::vector<Benannt>& WerteDer(CGruppe::Art art)
{
    static const std::vector<Benannt> waerme = WaermeWerte(), rohr = RohrWerte(), raum = RaumWerte();
    switch (art) {
    case CGruppe::WAERME: return waerme;
    case CGruppe::RAUM: return raum;
    default: return rohr;
    }
}

bool GleicherWert(const CWerte& a, const CWerte& b)
{
    if (auto* d = dynamic_cast<const CWDouble*>(&a)) return d->m_dW == static_cast<const CWDouble&>(b).m_dW;
    if (auto* s = dynamic_cast<const CWShort*>(&a)) return s->m_sW == static_cast<const CWShort&>(b).m_sW;
    if (auto* t = dynamic_cast<const CWString*>(&a)) return t->m_cs == static_cast<const CWString&>(b).m_cs;
    return true;
}

// The value as the page shows it, with its unit; a proposal without its mark.
std::string Anzeige(const CWerte& w)
{
    if (auto* t = dynamic_cast<const CWString*>(&w)) return "„" + t->m_cs + "“";
    std::string text = w.GetText();
    if (!text.empty() && text.back() == '*') text.pop_back();
    if (dynamic_cast<const CWDouble*>(&w))
        if (const std::string einheit = w.GetEinheitText(); !einheit.empty()) text += " " + einheit;
    return text;
}

}  // namespace

std::string CGruppe::Name(std::size_t i) const
{
    const Mitglied& m = mitglieder[i];
    return art == SCHORN ? brn::Format("%d", m.nBelegung) : brn::Format("%d.%d", m.nBelegung, m.nPosition);
}

std::string CGruppe::Kurzname(std::size_t i) const
{
    return art == SCHORN ? "Abschnitt " + Name(i) : Name(i);
}

std::size_t CGruppe::Index(const CISCBase* pElement) const
{
    for (std::size_t i = 0; i < mitglieder.size(); ++i)
        if (mitglieder[i].pElement == pElement) return i;
    return mitglieder.size();
}

std::vector<std::string> CGruppe::Unterschiede(std::size_t q, const std::vector<std::size_t>& nur) const
{
    std::vector<std::size_t> andere;
    for (std::size_t i = 0; i < mitglieder.size(); ++i)
        if (i != q && !Gleich(i, q) && (nur.empty() || std::find(nur.begin(), nur.end(), i) != nur.end()))
            andere.push_back(i);
    std::vector<std::string> zeilen;
    std::vector<bool> benannt(mitglieder.size(), false);
    const CISCBase& quelle = *mitglieder[q].pElement;
    for (const Benannt& b : WerteDer(art)) {
        const CWerte& wq = *b.wert(quelle);
        std::string zeile;
        for (std::size_t i : andere) {
            const CWerte& wi = *b.wert(*mitglieder[i].pElement);
            if (GleicherWert(wq, wi)) continue;
            // The fuel and the room's kind by their names: a number means nothing to a planner.
            const auto text = [&](std::size_t k, const CWerte& w) {
                if (art == WAERME && &w == &static_cast<const CWaerme&>(*mitglieder[k].pElement).Brennstoff)
                    return static_cast<const CWaerme&>(*mitglieder[k].pElement).GetBezeichnung();
                if (art == RAUM && &w == &static_cast<const CAufRaum_MF&>(*mitglieder[k].pElement).Art)
                    if (const short a = static_cast<const CWShort&>(w).m_sW;
                        a >= CAufRaum_MF::ART_HEIZRAUM && a <= CAufRaum_MF::ART_MANUELL)
                        return brn::LoadString(kTextRaumArt + a);
                return Anzeige(w);
            };
            if (zeile.empty()) zeile = b.strName + ": " + Kurzname(q) + " " + text(q, wq);
            zeile += ", " + Kurzname(i) + " " + text(i, wi);
            benannt[i] = true;
        }
        if (!zeile.empty()) zeilen.push_back(std::move(zeile));
    }
    std::vector<std::string> rest;
    for (std::size_t i : andere)
        if (!benannt[i]) rest.push_back(Kurzname(i));
    if (!rest.empty()) zeilen.push_back(brn::FormatString(kTextWeitere, Aufzaehlung(rest).c_str(), Kurzname(q).c_str()));
    return zeilen;
}

bool CGruppe::GleicheEingabe(Art art, const CISCBase& a, const CISCBase& b)
{
    switch (art) {
    case WAERME: return static_cast<const CWaerme&>(a).GleicheEingabe(static_cast<const CWaerme&>(b));
    case RAUM: return static_cast<const CAufRaum_MF&>(a).GleicheEingabe(static_cast<const CAufRaum_MF&>(b));
    default: return static_cast<const CRohr&>(a).GleicheEingabe(static_cast<const CRohr&>(b));
    }
}

void CGruppe::Uebertrage(Art art, const CISCBase& quelle, CISCBase& ziel, bool bWerte)
{
    if (&quelle == &ziel) return;
    switch (art) {
    case WAERME: {
        const auto& q = static_cast<const CWaerme&>(quelle);
        auto& z = static_cast<CWaerme&>(ziel);
        if (bWerte) {
            z.CopyDaten(q);
            return;
        }
        z.m_nStatus = q.m_nStatus;
        z.Kennlinien.m_nStatus = q.Kennlinien.m_nStatus;
        z.Zeta.m_nStatus = q.Zeta.m_nStatus;
        return;
    }
    case RAUM: {
        const auto& q = static_cast<const CAufRaum_MF&>(quelle);
        auto& z = static_cast<CAufRaum_MF&>(ziel);
        if (bWerte) GleicheAufRaum(q, z);
        z.m_nStatus = q.m_nStatus;
        return;
    }
    default: {
        const auto& q = static_cast<const CRohr&>(quelle);
        auto& z = static_cast<CRohr&>(ziel);
        if (bWerte) {
            // Where only one of them has an inlet, the fitting there is the member's own; a member
            // without one takes the group's input, which has no typed row 0.
            const bool bEintritt = z.m_bEintritt == q.m_bEintritt;
            const ZetaEintrag eintritt = z.m_Zeta.m_aZeta[0];
            const CWShort art = z.m_cwsEintrittArt;
            const CWDouble winkel = z.m_cwdEintrittWinkel;
            CRohr::Ort ort = z.NimmOrt();
            z.Kopiere(q, CRohr::KOPIERE_ALLES);
            z.GibOrt(std::move(ort));
            if (!bEintritt) {
                if (z.m_bEintritt)
                    z.m_Zeta.m_aZeta[0] = eintritt;
                else
                    z.m_Zeta.ClearRow(0);
                z.m_cwsEintrittArt = art;
                z.m_cwdEintrittWinkel = winkel;
            }
            return;
        }
        z.m_nStatus = q.m_nStatus;
        z.m_Zeta.m_nStatus = q.m_Zeta.m_nStatus;
        z.m_ZetaSchacht.m_nStatus = q.m_ZetaSchacht.m_nStatus;
        z.m_Wdw.m_nStatus = q.m_Wdw.m_nStatus;
        if (z.m_pVerbLuft && q.m_pVerbLuft) z.m_pVerbLuft->m_nStatus = q.m_pVerbLuft->m_nStatus;
        return;
    }
    }
}

std::string Aufzaehlung(const std::vector<std::string>& namen)
{
    std::string s;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        if (i > 0) s += i + 1 == namen.size() ? " und " : ", ";
        s += namen[i];
    }
    return s;
}
