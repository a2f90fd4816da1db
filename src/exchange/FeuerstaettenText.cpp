#include "exchange/FeuerstaettenText.h"

#include "database/CHerstellerTab.h"
#include "elements/heatgen/CWaerme.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"
#include "platform/Profile.h"
#include "platform/StringTable.h"

std::string fnTextNachTrenner(const std::string& text, char trenner)
{
    const auto pos = text.find(trenner);
    return pos == std::string::npos ? text : text.substr(pos + 1);
}

namespace brn::feuerstaette {

namespace {

// Unit words of the hand-over and the display unit and factor each stands for.
struct EinheitWort {
    const char* text;
    unsigned short einheit;
    double faktor;
};
constexpr EinheitWort kEinheiten[] = {
    {"kW", EH_KW, 1.0},     {"kcal/h", EH_KCAL_H, 1.0}, {"Mcal/h", EH_KCAL_H, 1000.0}, {"kg/s", EH_KG_S, 1.0},
    {"kg/h", EH_KG_H, 1.0}, {"g/s", EH_G_S, 1.0},        {"°C", EH_GRAD_C, 1.0},        {"K", EH_KELVIN, 1.0},
    {"Pa", EH_PA, 1.0},     {"mbar", EH_MBAR, 1.0},      {"mmWS", EH_MMWS, 1.0},        {"mm", EH_MM, 1.0},
    {"cm", EH_CM, 1.0},     {"m", EH_M, 1.0},
};

enum : int {
    IDS_RUND = 196,  // 196 to 199: the four shapes
    IDS_HERSTELLER = 10334, IDS_TYP = 10335, IDS_BAUJAHR = 10336, IDS_BESCHREIBUNG = 10622, IDS_BRENNSTOFF = 10337,
    IDS_ART = 10222, IDS_FEU_BREITE = 10340, IDS_FEU_HOEHE = 10341, IDS_FEU_FLAECHE = 10224,
    IDS_NENNLEISTUNG = 10342, IDS_WIRKUNGSGRAD = 10343, IDS_FEUERUNGSLEISTUNG = 10344,
    IDS_NORMVOLUMENSTROM = 10345, IDS_BETRIEBSVOLUMENSTROM = 10585, IDS_CO2 = 10346, IDS_MASSENSTROM = 10347,
    IDS_TEMPERATUR = 10348, IDS_FOERDERDRUCK = 10225, IDS_UEBERDRUCK = 10349, IDS_BETA = 10099,
    IDS_STUTZEN_FORM = 10226, IDS_DURCHMESSER = 10158, IDS_KANTENLAENGE = 10159, IDS_WEITE_1 = 10160,
    IDS_WEITE_2 = 10161, IDS_LUFTANSCHLUSS = 10904, IDS_LUFT_KEINER = 10905,  // 10905 to 10907: the kinds
    IDS_HYD_DURCHMESSER = 10134, IDS_ANFRAGE_TEXT = 10903,
};

// Bytes of the longest run of words looked up as a manufacturer: the table holds 50 characters, the
// names outside programs write are no longer.
constexpr std::size_t kMaxHerstellerSchluessel = 255;

bool BeginntMit(const std::string& s, std::string_view p) { return s.compare(0, p.size(), p) == 0; }
bool Enthaelt(const std::string& s, std::string_view p) { return s.find(p) != std::string::npos; }

std::string Trimme(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

std::vector<std::string> Woerter(const std::string& text)
{
    std::vector<std::string> w;
    // Only blanks separate: a tab stays inside its word, as in the text the outside program wrote.
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const std::size_t a = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > a) w.push_back(text.substr(a, i - a));
    }
    return w;
}

// The record's lines: CR LF ends a line; a text without any CR LF (copied on this system, where
// lines end with LF alone) is split at LF.
std::vector<std::string> Zeilen(const std::string& text)
{
    const std::string ende = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    std::vector<std::string> z;
    std::size_t a = 0;
    for (;;) {
        const auto e = text.find(ende, a);
        if (e == std::string::npos) {
            z.push_back(text.substr(a));
            return z;
        }
        z.push_back(text.substr(a, e - a));
        a = e + ende.size();
    }
}

// The fuel key of a "Brennstoff" value; -1 leaves the default.
int BrennstoffSchluessel(const std::string& wert, bool bAtmo)
{
    if (wert == "Flüssiggas") return bAtmo ? 3 : 2;
    if (Enthaelt(wert, "gas")) return bAtmo ? 1 : 0;
    struct Paar {
        const char* text;
        int n;
    };
    static constexpr Paar kFest[] = {{"Heizöl EL", 4},      {"Rapsöl", 4},  {"Schweröl 4 % S", 6},
                                     {"Schweröl 2 % S", 7}, {"Schweröl 1 % S", 8}, {"Holz", 9},
                                     {"Pellets", 11},       {"Koks", 12},   {"Steinkohle", 13},
                                     {"Braunkohle", 14}};
    for (const Paar& p : kFest)
        if (wert == p.text) return p.n;
    return -1;
}

// η = Q_N / Q_F · 100 at 0.1; a load without firing output keeps its efficiency.
void Wirkungsgrad(const CWDouble& qn, const CWDouble& qf, CWDouble& eta)
{
    if (qf.m_dW == 0.0) return;
    eta.m_dW = fnRunden(qn.m_dW / qf.m_dW * 100.0, 10);
    eta.m_nStatus = WS_EINGABE;
}

void Abgasstutzen(const std::string& wert, CWaerme& w)
{
    std::string form, mass = wert;
    if (const auto b = wert.find(' '); b != std::string::npos) {
        form = wert.substr(0, b);
        mass = wert.substr(b + 1);
    }
    if (form == "Rund")
        w.QForm.m_sW = QUERSCHNITT_RUND;
    else if (form == "Quadratisch")
        w.QForm.m_sW = QUERSCHNITT_QUADRAT;
    else if (form == "Rechteckig")
        w.QForm.m_sW = QUERSCHNITT_RECHTECK;
    else
        w.QForm.m_sW = QUERSCHNITT_OVAL;
    if (w.QForm.m_sW <= QUERSCHNITT_QUADRAT) {
        ParseWertPaar(mass, w.Dhw, w.Dhw);
        return;
    }
    // "200 x 300 mm": the unit word behind the second number serves both sides.
    const auto x = mass.find('x');
    const std::string zweite = Trimme(x == std::string::npos ? std::string() : mass.substr(x + 1));
    const auto blank = zweite.find(' ');
    const std::string einheit = blank == std::string::npos ? std::string() : zweite.substr(blank + 1);
    std::string erste = Trimme(mass.substr(0, x));
    if (!einheit.empty()) erste += " " + einheit;
    ParseWertEinheit(erste, w.L1);
    ParseWertEinheit(zweite, w.L2);
}

// The short text of a value without the blanks that stand for dropped zeros.
std::string Kurz(const CWDouble& w) { return Trimme(w.GetKurzText()); }

}  // namespace

void ParseWertEinheit(const std::string& text, CWerte& wert)
{
    std::string zahl = text;
    double faktor = 1.0;
    if (const auto blank = text.find(' '); blank != std::string::npos) {
        zahl = text.substr(0, blank);
        const std::string einheit = text.substr(blank + 1);
        for (const EinheitWort& e : kEinheiten)
            if (einheit == e.text) {
                wert.m_nEinheit = e.einheit;
                faktor = e.faktor;
                break;
            }
    }
    wert.SetText(zahl);
    if (auto* d = dynamic_cast<CWDouble*>(&wert)) d->m_dW *= faktor;
    wert.m_nStatus = WS_EINGABE;
}

void ParseWertPaar(const std::string& text, CWerte& voll, CWerte& teil)
{
    const auto tab = text.find('\t');
    ParseWertEinheit(text.substr(0, tab), voll);
    if (tab == std::string::npos) return;
    const std::string rest = text.substr(tab + 1);
    if (!rest.empty()) ParseWertEinheit(rest, teil);
}

void TrenneHerstellerTyp(const std::string& text, std::string& hersteller, std::string& typ, CHerstellerTab* pHerstell,
                         const std::filesystem::path& zuordnung)
{
    hersteller.clear();
    typ.clear();
    const std::vector<std::string> woerter = Woerter(text);
    if (woerter.empty()) return;
    // The leading runs of words short enough to be a name, longest last: a long text costs one
    // lookup per such run, not one per word, each as long as the text.
    std::vector<std::string> laeufe;
    for (const std::string& wort : woerter) {
        const std::size_t n = laeufe.empty() ? wort.size() : laeufe.back().size() + 1 + wort.size();
        if (n > kMaxHerstellerSchluessel) break;
        laeufe.push_back(laeufe.empty() ? wort : laeufe.back() + " " + wort);
    }
    for (auto it = laeufe.rbegin(); it != laeufe.rend(); ++it) {
        const std::string& schluessel = *it;
        if (pHerstell && pHerstell->FindHerstellerNr(schluessel) != -1) {
            hersteller = schluessel;
        } else {
            hersteller = ReadIniString(zuordnung, "Hersteller", schluessel, "");
            if (hersteller.empty()) continue;
        }
        typ = schluessel.size() + 1 < text.size() ? text.substr(schluessel.size() + 1) : std::string();
        return;
    }
    hersteller = woerter[0];
    for (std::size_t i = 1; i < woerter.size(); ++i) typ += (i > 1 ? " " : "") + woerter[i];
}

bool LeseFeuerstaette(const std::string& text, CWaerme& w, CHerstellerTab* pHerstell,
                      const std::filesystem::path& zuordnung, int nJahr)
{
    const std::vector<std::string> zeilen = Zeilen(text);
    if (zeilen.front() != kKopf) return false;
    bool bAtmo = false;
    for (std::size_t i = 1; i < zeilen.size() && !zeilen[i].empty(); ++i) {
        std::string zeile = zeilen[i];
        auto wert = [&zeile] { return fnTextNachTrenner(zeile, '\t'); };
        if (BeginntMit(zeile, "Kategorie")) {
            zeile = wert();
            if (Enthaelt(zeile, "Atmosphärisch")) bAtmo = true;
        }
        if (BeginntMit(zeile, "Hersteller")) TrenneHerstellerTyp(wert(), w.Hersteller.m_cs, w.Typ.m_cs, pHerstell, zuordnung);
        if (BeginntMit(zeile, "Brennstoff")) {
            zeile = wert();
            if (const int n = BrennstoffSchluessel(zeile, bAtmo); n >= 0) w.Brennstoff.m_sW = static_cast<short>(n);
        }
        if (Enthaelt(zeile, "Teillast")) w.Teillast.m_sW = 1;
        if (BeginntMit(zeile, "Nennwärmeleistung")) ParseWertPaar(wert(), w.Qn, w.Qn_TL);
        if (BeginntMit(zeile, "Feuerungswärmeleistung")) {
            ParseWertPaar(wert(), w.Qf, w.Qf_TL);
            Wirkungsgrad(w.Qn, w.Qf, w.Eta);
            Wirkungsgrad(w.Qn_TL, w.Qf_TL, w.Eta_TL);
        }
        if (BeginntMit(zeile, "CO2-Gehalt")) ParseWertPaar(wert(), w.CO2, w.CO2_TL);
        if (BeginntMit(zeile, "Abgasmassenstrom")) ParseWertPaar(wert(), w.M, w.M_TL);
        if (BeginntMit(zeile, "Abgastemperatur")) ParseWertPaar(wert(), w.Tw, w.Tw_TL);
        if (BeginntMit(zeile, "Notwendiger Förderdruck")) {
            ParseWertPaar(wert(), w.Pw, w.Pw_TL);
            w.Pwu.m_dW = -w.Pw.m_dW;
            w.Pwu_TL.m_dW = -w.Pw_TL.m_dW;
            w.Pwu.m_nEinheit = w.Pwu_TL.m_nEinheit = w.Pw.m_nEinheit;
        }
        if (BeginntMit(zeile, "Maximaler Förderdruck")) {
            ParseWertPaar(wert(), w.Pwu, w.Pwu_TL);
            w.Pw.m_dW = -w.Pwu.m_dW;
            w.Pw_TL.m_dW = -w.Pwu_TL.m_dW;
            w.Pw.m_nEinheit = w.Pw_TL.m_nEinheit = w.Pwu.m_nEinheit;
            w.PwuFlag = 1;
        }
        if (BeginntMit(zeile, "Abgasstutzen")) {
            zeile = wert();
            Abgasstutzen(zeile, w);
        }
        if (BeginntMit(zeile, "Luftbedarf (Faktor Beta)")) ParseWertPaar(wert(), w.Beta, w.Beta);
    }
    w.Baujahr.m_cs = Format("%d", nJahr);
    return true;
}

void SetzeLuftAnschluss(CWaerme& w, int nArt, const std::string& durchmesser, const std::string& paar)
{
    w.Konz.m_sW = static_cast<short>(nArt);
    if (nArt == 0) return;
    std::string zahl = Trimme(durchmesser);
    if (const auto k = zahl.find(','); k != std::string::npos) zahl[k] = '.';
    w.Dha.m_dW = fnAtof(zahl);
    w.Dha.m_nStatus = WS_EINGABE;
    w.Typ.m_cs += " " + paar;
}

std::vector<std::string> TeileDatei(std::string_view bytes)
{
    const std::string text = FileTextToUtf8(bytes);
    std::vector<std::string> saetze;
    std::string zeile, satz;
    bool bErster = true;
    for (char c : text) {
        zeile += c;
        satz += c;
        if (zeile == kKopf) {
            if (bErster) {
                bErster = false;
            } else {
                satz.resize(satz.size() - zeile.size());
                saetze.push_back(std::move(satz));
                satz = kKopf;
            }
        }
        if (c == '\n') zeile.clear();
    }
    saetze.push_back(std::move(satz));
    return saetze;
}

std::string AnfrageDatenblock(const CWaerme& w, bool bMehrfach, bool bOffenerKamin, int nAnzeige)
{
    std::string block;
    auto zeile = [&block](int nLabel, const std::string& wert) { block += LoadString(nLabel) + " : " + wert + "\n"; };
    auto mitEinheit = [](const CWDouble& v) { return Kurz(v) + v.GetEinheitText(); };
    auto last = [&w](const CWDouble& voll, const CWDouble& teil) {
        std::string t = Kurz(voll);
        if (w.Teillast.m_sW != 0) t += " / " + Kurz(teil);
        return t + voll.GetEinheitText();
    };
    zeile(IDS_HERSTELLER, w.Hersteller.m_cs);
    zeile(IDS_TYP, w.Typ.m_cs);
    zeile(IDS_BAUJAHR, w.Baujahr.m_cs);
    zeile(IDS_BESCHREIBUNG, w.Beschreibung.m_cs);
    zeile(IDS_BRENNSTOFF, w.GetBezeichnung());
    if (bMehrfach) zeile(IDS_ART, w.GetGeraeteText());
    if (bOffenerKamin) {
        zeile(IDS_FEU_BREITE, mitEinheit(w.FeuBr));
        zeile(IDS_FEU_HOEHE, mitEinheit(w.FeuH));
        zeile(IDS_FEU_FLAECHE, mitEinheit(w.FeuFlaeche));
    } else if (nAnzeige == 0) {
        zeile(IDS_NENNLEISTUNG, last(w.Qn, w.Qn_TL));
        zeile(IDS_WIRKUNGSGRAD, last(w.Eta, w.Eta_TL));
        zeile(IDS_FEUERUNGSLEISTUNG, last(w.Qf, w.Qf_TL));
    } else {
        zeile(nAnzeige == 1 ? IDS_NORMVOLUMENSTROM : IDS_BETRIEBSVOLUMENSTROM, last(w.Vol, w.Vol_TL));
    }
    zeile(IDS_CO2, last(w.CO2, w.CO2_TL));
    zeile(IDS_MASSENSTROM, last(w.M, w.M_TL));
    zeile(IDS_TEMPERATUR, last(w.Tw, w.Tw_TL));
    if (w.PwuFlag == 0)
        zeile(IDS_FOERDERDRUCK, last(w.Pw, w.Pw_TL));
    else
        zeile(IDS_UEBERDRUCK, last(w.Pwu, w.Pwu_TL));
    zeile(IDS_BETA, Kurz(w.Beta));
    const int form = w.QForm.m_sW;
    zeile(IDS_STUTZEN_FORM, form >= 0 && form <= QUERSCHNITT_OVAL ? LoadString(IDS_RUND + form) : std::string());
    if (form == QUERSCHNITT_RUND) zeile(IDS_DURCHMESSER, mitEinheit(w.Dhw));
    if (form == QUERSCHNITT_QUADRAT) zeile(IDS_KANTENLAENGE, mitEinheit(w.Dhw));
    if (form == QUERSCHNITT_RECHTECK || form == QUERSCHNITT_OVAL) {
        zeile(IDS_WEITE_1, mitEinheit(w.L1));
        zeile(IDS_WEITE_2, mitEinheit(w.L2));
    }
    const int konz = w.Konz.m_sW;
    zeile(IDS_LUFTANSCHLUSS, konz >= 0 && konz <= 2 ? LoadString(IDS_LUFT_KEINER + konz) : std::string());
    if (w.Konz.m_sW != 0) zeile(IDS_HYD_DURCHMESSER, mitEinheit(w.Dha));
    return block;
}

std::string AnfrageText(const std::string& datenblock, const Absender& absender, const std::string& programm,
                        const std::string& version, int nDatenbankVersion)
{
    const std::string versionZeile = Format("%s (%s/%d)\n", programm.c_str(), version.c_str(), nDatenbankVersion);
    std::string text = FormatString(IDS_ANFRAGE_TEXT, datenblock.c_str(), absender.name1.c_str(), versionZeile.c_str());
    text += std::string(80, '-') + "\n";
    for (const std::string* s : {&absender.name1, &absender.name2, &absender.strasse, &absender.plzOrt}) text += *s + "\n";
    text += "\nTel.: " + absender.tel;
    return text;
}

}  // namespace brn::feuerstaette
