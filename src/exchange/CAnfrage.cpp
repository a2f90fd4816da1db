/*
 * Carries a partner's request from file to answer. ImportAnfrage reads the file, lets CAnfrage
 * parse it and check both heat generators, fills the document's elements and posts the calculation
 * command. WriteAntwort belongs after that calculation: it takes the results from the first
 * chimney section and appends them to the request file. The CAnfrage object has to live until
 * then, because the answer also needs its flue-gas temperatures and V_MUEND_MIN. Warnings go
 * through MeldeWarnung to the OUT file and into the caller's message.
 */
#include "exchange/CAnfrage.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "database/CBrstTab.h"
#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "exchange/ElementBau.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace {

// The pieces of s between separators; a run of separators counts as one and none is empty, as
// the class library's tokenizer finds them.
std::vector<std::string_view> Teile(std::string_view s, std::string_view trenner)
{
    // The pieces are views into s and hold no text of their own, so s must outlive them.
    std::vector<std::string_view> teile;
    std::size_t i = 0;
    while (i < s.size()) {
        i = s.find_first_not_of(trenner, i);
        if (i == std::string_view::npos) break;
        std::size_t e = s.find_first_of(trenner, i);
        if (e == std::string_view::npos) e = s.size();
        teile.push_back(s.substr(i, e - i));
        i = e;
    }
    return teile;
}

std::string Gross(std::string_view s)
{
    std::string g(s);
    // toupper is undefined for negative values, and a Windows-1252 byte above 127 is negative
    // where char is signed; hence the cast.
    for (char& c : g) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return g;
}

// Sets value and status together. The plain assignments to m_dW further down leave the status as
// it was.
void Setze(CWDouble& w, double d)
{
    w.m_dW = d;
    w.m_nStatus = WS_EINGABE;
}

}  // namespace

CAnfrage::CAnfrage() : m_pWaerme1(std::make_unique<CWaerme>()), m_pWaerme2(std::make_unique<CWaerme>()) {}

// Defined here because the header only declares CWaerme, and unique_ptr needs the complete type to
// delete it.
CAnfrage::~CAnfrage() = default;

void CAnfrage::ReadAnfrage(std::string_view text)
{
    // The tables point at members of this very object and are therefore built anew on each call.
    // Their keys must match in exact case.
    const std::map<std::string_view, double*> zahlen = {
        {"ORT_HOEHE", &ORT_HOEHE},       {"ORT_TUMG_MAX", &ORT_TUMG_MAX}, {"ORT_TUMG_MIN", &ORT_TUMG_MIN},
        {"ORT_WIND", &ORT_WIND},         {"BRST1_MassVL", &BRST1_MassVL}, {"BRST1_MassTL", &BRST1_MassTL},
        {"BRST1_TWVL", &BRST1_TWVL},     {"BRST1_TWTL", &BRST1_TWTL},     {"BRST1_dPwVL", &BRST1_dPwVL},
        {"BRST1_dPwTL", &BRST1_dPwTL},   {"BRST1_ddTv", &BRST1_ddTv},     {"BRST2_SG", &BRST2_SG},
        {"BRST2_MassVL", &BRST2_MassVL}, {"BRST2_MassTL", &BRST2_MassTL}, {"BRST2_TWVL", &BRST2_TWVL},
        {"BRST2_TWTL", &BRST2_TWTL},     {"BRST2_dPwVL", &BRST2_dPwVL},   {"BRST2_dPwTL", &BRST2_dPwTL},
        {"BRST2_ddTv", &BRST2_ddTv},     {"dHges", &dHges},               {"dHw", &dHw},
        {"s_IR", &s_IR},                 {"VERB_Laenge", &VERB_Laenge},
    };
    const std::map<std::string_view, int*> ganze = {
        {"ORT_KUESTE", &ORT_KUESTE},       {"CONT_TRAN", &CONT_TRAN},     {"BRST1_TYPNR", &BRST1_TYPNR},
        {"BRST2_TYPNR", &BRST2_TYPNR},     {"VERB_Daemmung", &VERB_Daemmung}, {"VERB_Bogen", &VERB_Bogen},
        {"VERB_Bogen45", &VERB_Bogen45},
    };
    for (std::string_view zeile : Teile(text, "\r\n")) {
        const auto felder = Teile(zeile, "\t");
        // Field 0 is not looked at; field 1 is the key and field 2 the value. Runs of tabs count
        // as one separator, so an empty column vanishes: "R\tdHw\t\t5" yields 5 as the value of
        // dHw.
        if (felder.size() < 2) continue;
        const std::string_view key = felder[1];
        // A key without a value still overwrites its member, with whatever the empty text converts
        // to.
        const std::string_view wert = felder.size() > 2 ? felder[2] : std::string_view();
        if (key == "BRE_LAND") {
            BRE_LAND = std::string(wert);
        } else if (auto z = zahlen.find(key); z != zahlen.end()) {
            *z->second = brn::Atof(wert);
        } else if (auto g = ganze.find(key); g != ganze.end()) {
            *g->second = brn::Atoi(wert);
        } else if (const std::string gross = Gross(key); gross == "DABGAS") {
            // DABGAS and V_MUEND_MIN are compared in upper case, so "dAbgas" is accepted too.
            DABGAS = brn::Atof(wert);
        } else if (gross == "V_MUEND_MIN") {
            V_MUEND_MIN = brn::Atof(wert);
        }
    }
}

// Types 6, 7 and 8 share fuel 4. Any other type except 2, including the 0 of a request without
// BRST1_TYPNR, gives 0; there is no failure value as in BrennstoffNr2.
int CAnfrage::BrennstoffNr1(int nTypNr)
{
    if (nTypNr == 2) return 2;
    if (nTypNr >= 6 && nTypNr <= 8) return 4;
    return 0;
}

// The second argument counts only for type 4. Its limits are exclusive: 0.9 gives 10, 1.0 gives 9,
// 2.0 gives 8, and from 4.0 on the answer is -1, which SetWaerme2 must catch.
int CAnfrage::BrennstoffNr2(int nTypNr, double dSchwefel)
{
    if (nTypNr != 4) return 6;
    if (dSchwefel < 1.0) return 10;
    if (dSchwefel < 2.0) return 9;
    if (dSchwefel < 4.0) return 8;
    return -1;
}

std::string CAnfrage::SetWaerme(CWaerme& w, CAufBauE* pAufbau, int nBrennstoffNr, const Last& voll, const Last& teil)
{
    w.SetAufbau(pAufbau);
    w.Brennstoff.m_sW = static_cast<short>(CBrstTab::FindBrennstoff(nBrennstoffNr));
    // Full load and part load live in separate members of CWaerme, so the target fields are passed
    // by reference and both loads get the same treatment.
    const auto last = [](const Last& l, CWDouble& m, CWDouble& tw, CWDouble& qn, CWDouble& qf, CWDouble& eta,
                         CWDouble& co2, CWDouble& pwu, CWDouble& pw) {
        Setze(m, l.dMasse);
        Setze(tw, l.dTw);
        // The request has no keys for these four quantities; both loads get the same constants.
        Setze(qn, 10.0);
        Setze(qf, 10.0);
        Setze(eta, 100.0);
        Setze(co2, 10.0);
        // One pressure is stored twice with opposite signs: 5 in the request becomes Pwu 5 and Pw
        // -5.
        Setze(pwu, l.dPw);
        Setze(pw, -l.dPw);
    };
    last(voll, w.M, w.Tw, w.Qn, w.Qf, w.Eta, w.CO2, w.Pwu, w.Pw);
    // The full-load pressure alone decides, and exactly 0 sets the flag as well.
    if (voll.dPw >= 0.0) w.PwuFlag = 1;
    // Part load is optional: with a mass flow of 0, the default, its fields and the switch stay
    // untouched.
    if (teil.dMasse > 0.0) {
        last(teil, w.M_TL, w.Tw_TL, w.Qn_TL, w.Qf_TL, w.Eta_TL, w.CO2_TL, w.Pwu_TL, w.Pw_TL);
        w.Teillast.m_sW = 1;
    }
    w.SetQuerschnitt(DABGAS, 0.0, 0.0, 0, 0.0, 0.0, 0.0, 0);
    Setze(w.Beta, 0.9);
    std::string fehler;
    // The check comes last because it has to see all the values entered above. Its result decides
    // the status: 2 for failed, 1 for passed.
    if (w.CheckWerte(&fehler, nullptr) != 0) {
        w.m_nStatus = 2;
        if (fehler.empty()) fehler = " ";  // a failed check must never read as valid
        return fehler;
    }
    w.m_nStatus = 1;
    return {};
}

std::string CAnfrage::SetWaerme1(CAufBauE* pAufbau)
{
    return SetWaerme(*m_pWaerme1, pAufbau, BrennstoffNr1(BRST1_TYPNR), {BRST1_MassVL, BRST1_TWVL, BRST1_dPwVL},
                     {BRST1_MassTL, BRST1_TWTL, BRST1_dPwTL});
}

std::string CAnfrage::SetWaerme2(CAufBauE* pAufbau)
{
    const int nr = BrennstoffNr2(BRST2_TYPNR, BRST2_SG);
    // A negative number must not reach the fuel lookup in SetWaerme. The heat generator is still
    // tied to the layout and marked as failed.
    if (nr < 0) {
        m_pWaerme2->SetAufbau(pAufbau);
        m_pWaerme2->m_nStatus = 2;
        return "Brennstoffart nicht definiert (Schwefelgehalt)";
    }
    return SetWaerme(*m_pWaerme2, pAufbau, nr, {BRST2_MassVL, BRST2_TWVL, BRST2_dPwVL},
                     {BRST2_MassTL, BRST2_TWTL, BRST2_dPwTL});
}

std::optional<std::string> LeseAnfrageDatei(const std::filesystem::path& datei)
{
    auto text = brn::ReadWholeFile(datei, kAnfrageMaxBytes);
    if (!text) return std::nullopt;
    // Cut before the test for emptiness, so a file that begins with a zero byte counts as empty.
    if (const auto null = text->find('\0'); null != std::string::npos) text->resize(null);
    if (text->empty()) return std::nullopt;
    return text;
}

std::string AntwortZeilen(const CAnfrage& a, const AnfrageErgebnis& e)
{
    // The highest of all four temperatures, whichever heat generator was chosen: 180, 120, 0 and 0
    // give 180.000. One that is missing from the request stays at 0 and so loses against any
    // positive value.
    const double temp = std::max({a.BRST1_TWVL, a.BRST1_TWTL, a.BRST2_TWVL, a.BRST2_TWTL});
    std::string z;
    z += brn::Format("R\tVERB_Temp\t%.3f\r\n", temp);
    z += brn::Format("R\tdDhcalc\t%.3f\r\n", e.dDhcalc);
    z += brn::Format("R\tdDicke\t%.3f\r\n", e.dDicke);
    z += brn::Format("R\tsDha\t%.3f\r\n", e.dDha);
    z += brn::Format("R\tsH\t%.3f\r\n", e.dH);
    z += brn::Format("r\tV_MUEND\t%.3f\r\n", e.dVMuend);
    // A velocity equal to the minimum passes. Without V_MUEND_MIN the limit is 0, and a velocity
    // of 0 or more brings no c line.
    if (e.dVMuend < a.V_MUEND_MIN) {
        // This text has umlauts and typographic quotes in UTF-8 and needs converting; the lines
        // above are plain ASCII. The velocity is passed twice, once for each language.
        z += brn::Utf8ToCp1252(brn::Format(
            "c\tW_V_MUEND_MIN\tDie vorgegebene Mindest-Mündungsgeschwindigkeit „V_MUEND_MIN“ %.3f kann nicht "
            "eingehalten werden! Die Mündungsgeschwindigkeit bei dieser Konfiguration beträgt %.3f m/s!The minim "
            "flue gas muzzle velocity can not be met! The outlet velocity in this konfiguration is %.3f m/s!\r\n",
            a.V_MUEND_MIN, e.dVMuend, e.dVMuend));
    }
    return z;
}

bool HaengeAntwortAn(const std::filesystem::path& datei, std::string_view zeilen, std::string* fehler)
{
    // The file may have grown past the reading limit only by our own answer: allow that much more.
    auto alt = brn::ReadWholeFile(datei, kAnfrageMaxBytes + zeilen.size() + 4096);
    if (!alt) {
        if (fehler) *fehler = "Cannot read " + datei.string();
        return false;
    }
    // Earlier answers stay in the file: a repeated calculation adds a further block behind them.
    alt->append(zeilen);
    return brn::WriteFileAtomic(datei, *alt, fehler);
}

std::string MeldungenZeilen(std::string_view text)
{
    std::string z;
    for (std::string_view zeile : Teile(text, "\r\n")) {
        std::string s(zeile);
        // A tab would split the text into further fields of the warning line.
        std::replace(s.begin(), s.end(), '\t', ' ');
        z += "*\tWARNING\t" + brn::Utf8ToCp1252(s) + "\r\n";
    }
    // Written for an empty text too, and is then the whole content.
    z += "i\tlieferbar\t0\r\n";
    return z;
}

bool SchreibeMeldungen(const std::filesystem::path& datei, std::string_view text, std::string* fehler)
{
    return brn::WriteFileAtomic(datei, MeldungenZeilen(text), fehler);
}

bool MeldeWarnung(const std::filesystem::path& out, std::string_view text, std::string* meldung)
{
    std::string fehler;
    // Without an OUT path the write is skipped and counts as done, so a run that names no warnings
    // file does not fail for that.
    const bool bGeschrieben = out.empty() || SchreibeMeldungen(out, text, &fehler);
    if (meldung) *meldung += (bGeschrieben ? std::string() : fehler + "\n") + std::string(text) + "\n";
    return bGeschrieben;
}

namespace {

// CAustauschDatei.cpp posts the same number after its import; the two must stay equal.
constexpr int kBefehlBerechnung = 40005;
constexpr int kIdsAnfrageFehlt = 39101;
constexpr int kBauartGedaemmt = 51744;
constexpr int kBauartUngedaemmt = 51722;
constexpr int kTypBogen90 = 23, kTypBogen45 = 19, kTypMuendung = 12;
constexpr int kMaskeAlle = 0xFFFF;

}  // namespace

AnfrageImport ImportAnfrage(CBrantelDoc& doc, CAnfrage& a, const std::filesystem::path& in,
                            const std::filesystem::path& out, bool bDebug, std::string* meldung)
{
    const std::optional<std::string> text = LeseAnfrageDatei(in);
    if (!text) {
        // OUT is not written on this path; the reason goes to *meldung alone.
        if (meldung) *meldung = brn::FormatString(kIdsAnfrageFehlt, in.string().c_str());
        return bDebug ? AnfrageImport::OhneBerechnung : AnfrageImport::Fehler;
    }
    a.ReadAnfrage(*text);

    CGrunddaten& g = doc.Aufbau.Grunddaten;
    Setze(g.m_cwdSE, 1.1);
    Setze(g.m_cwdGeoHoehe, a.ORT_HOEHE);
    Setze(g.m_cwdTl, a.ORT_TUMG_MAX);
    Setze(g.m_cwdTl3, a.ORT_TUMG_MIN);

    CAufBauE& aufbau = doc.Aufbau;
    aufbau.Ueberdruck.m_sW = 1;
    aufbau.Feucht.m_sW = 1;
    aufbau.Lage.m_sW = 2;
    // A length of 0 means that the system has no connecting piece.
    const bool bVerb = a.VERB_Laenge != 0.0;
    if (!bVerb) aufbau.AbsVerb.m_sW = -1;
    aufbau.AnordnungCode.m_sW = 0x10000000;
    aufbau.Variante.m_cs.clear();
    aufbau.m_nStatus = 1;
    g.m_nStatus = 1;
    // Comes after the layout switches and before the first access to the element lists, whose
    // first entries are filled below.
    doc.CreateAufbau();

    std::string fehler;
    doc.AufRaum.Art.m_sW = CAufRaum::ART_HEIZRAUM;
    doc.AufRaum.FoerderdruckZuluft.m_dW = CAufRaum::kDruckOeffnung_Pa;
    PruefeElement(doc.AufRaum, fehler);

    // Both heat generators are checked, whichever is chosen afterwards; an error text from either
    // one ends the import below.
    fehler += a.SetWaerme1(&aufbau);
    fehler += a.SetWaerme2(&aufbau);
    // Needed twice: it is copied into the document, and its Dhw becomes the diameter of the
    // connecting piece.
    const CWaerme& gewaehlt = a.WahlWaerme() == 2 ? *a.m_pWaerme2 : *a.m_pWaerme1;
    if (!doc.WaermeListe.empty()) doc.WaermeListe[0]->Copy(gewaehlt);
    PruefeSchalterWaerme(doc);

    if (bVerb && !doc.VerbListe.empty()) {
        CVerb& v = *doc.VerbListe[0];
        SetzeSchichtWand(v, a.VERB_Daemmung != 0 ? kBauartGedaemmt : kBauartUngedaemmt, false);
        v.m_cwdL.m_dW = a.VERB_Laenge;
        SetzeRund(v, gewaehlt.Dhw.m_dW);
        if (a.VERB_Bogen != 0) v.m_Zeta.AddWiderstand(kTypBogen90, 90.0, 1, kMaskeAlle, a.VERB_Bogen, "");
        if (a.VERB_Bogen45 != 0) v.m_Zeta.AddWiderstand(kTypBogen45, 45.0, 1, kMaskeAlle, a.VERB_Bogen45, "");
        PruefeElement(v, fehler);
    }
    if (!doc.SchornListe.empty()) {
        CSchorn& s = *doc.SchornListe[0];
        SetzeSchichtWand(s, kBauartGedaemmt, false);
        // Length and height are the same value, so the section stands upright.
        s.m_cwdL.m_dW = a.dHw;
        s.m_cwdH.m_dW = a.dHw;
        s.m_cwdHges.m_dW = a.dHges;
        s.m_cwdLaengeFrei.m_dW = a.dHw;  // the whole section lies in the open air
        s.m_cwdAnteilFrei.m_dW = 100.0;
        double d = s.m_cwdDh.m_dW;
        // Without a diameter the search starts from 0 and the optimisation flag is switched on. A
        // diameter that is already there is kept and the flag left alone.
        if (d == 0.0) {
            d = s.FindNaechsteWeite(0.0, nullptr);
            doc.AutoOptimierung = 1;
        }
        SetzeRund(s, d);
        s.m_Zeta.AddWiderstand(kTypMuendung, 45.0, 1, kMaskeAlle, 1, "");
        PruefeElement(s, fehler);
    }
    doc.SKopf.muendung.InitOffeneMuendung();
    doc.SKopf.m_nStatus = 1;

    CBrantelDoc::Folgebefehle folge;
    // The document's own input check runs only when the element checks left no text; its 0 means
    // failure. OUT then gets the general warning, while the details go to *meldung.
    if (!fehler.empty() || doc.CheckEingaben(folge) == 0) {
        MeldeWarnung(out, kKeineLoesung, meldung);
        if (meldung) *meldung += fehler;
        return bDebug ? AnfrageImport::OhneBerechnung : AnfrageImport::Fehler;
    }
    doc.PostViewMessage(kBefehlBerechnung);
    return AnfrageImport::Berechnen;
}

// If no outlet velocity can be had, it is set to 0, which falls below any positive V_MUEND_MIN and
// so brings the c line.
AnfrageErgebnis AnfrageErgebnisAus(CRohr& s)
{
    AnfrageErgebnis e;
    e.dDhcalc = s.m_cwdDh.m_dW;
    e.dDicke = s.m_cwdWangendicke.m_dW;
    e.dDha = s.m_cwdDha.m_dW;
    e.dH = s.m_cwdL.m_dW;
    // Quantity 2 of the pressure-condition record of the first load case: the outlet velocity.
    if (!s.GetRechnenWert(false, 0, 2, e.dVMuend)) e.dVMuend = 0.0;
    return e;
}

bool WriteAntwort(CBrantelDoc& doc, const CAnfrage& a, const std::filesystem::path& in,
                  const std::filesystem::path& out, const std::function<bool()>& startAngebot, std::string* meldung)
{
    // The test for an empty list also protects the access to SchornListe[0] below.
    if (doc.SKopf.IsNachweisErfuellt() == 0 || doc.SchornListe.empty()) {
        MeldeWarnung(out, kKeineLoesung, meldung);
        return false;
    }
    std::string fehler;
    // The answer has to stand in IN before the quotation program starts. If appending fails, that
    // program is not started and OUT stays unwritten.
    if (!HaengeAntwortAn(in, AntwortZeilen(a, AnfrageErgebnisAus(*doc.SchornListe[0])), &fehler)) {
        if (meldung) *meldung += fehler + "\n";
        return false;
    }
    // The answer stands in IN; the warning only says that no quotation follows it.
    if (startAngebot && !startAngebot()) return MeldeWarnung(out, "Starten Angebotsmodul fehlgeschlagen.", meldung);
    return true;
}
