#include "elements/heatgen/CLuftVerbund.h"

#include <algorithm>

#include "document/CAufBauE.h"
#include "elements/heatgen/CVerbLuft.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr int IDS_ENTFAELLT = 10301;
constexpr int IDS_BELEGUNG = 10503;
constexpr int IDS_PROJEKT = 10504;
constexpr int IDS_AUFSTELLRAUM = 10505;
constexpr int IDS_NACHWEIS = 10506;

// Protection goal 1: 1 m³ of dilution volume per kW.
constexpr double kVolumenJeKw_m3 = 1.0;
// Protection goal 2: 1.6 m³/h per kW; an open fireplace 360 m³/h per m² of opening, 540 with a
// further fireplace in its rooms.
constexpr double kLuftJeKw_m3h = 1.6;
constexpr double kLuftOffenerKamin_m3h = 360.0;
constexpr double kLuftOffenerKaminMitFeuerstaette_m3h = 540.0;
constexpr int kArtWrz = 1;
constexpr int kArtOffenerKamin = 2;
// Further fireplaces whose output adds to the dilution volume.
constexpr int kFeuerstaetteVolumenVon = 1;
constexpr int kFeuerstaetteVolumenBis = 5;
// Doors that join a room to the dilution volume: "Öffnung 2x150 cm²" and "Offener Durchgang".
constexpr int kTuerZweiOeffnungen = 7;
constexpr int kTuerDurchgang = 9;
// Children count for the air when the first child has a window, an opening or a sibling.
constexpr int kTuerOeffnungAb = 6;

// Drawing: box, row step, indent, pictures.
constexpr int kKastenBreite = 300;
constexpr int kKastenHoehe = 50;
constexpr int kTextAbstand = 10;
constexpr int kZeilenAbstand = 75;
constexpr int kEinzug = 100;
constexpr int kVerbinder = 80;
constexpr int kBildBreite = 50;
constexpr int kBildHoehe = 45;
constexpr int kBildStart = 305;
constexpr int kBildSchritt = 55;

constexpr int kBildTuer[] = {409, 404, 405, 408, 401, 403, 407, 402, 410, 400};
constexpr int kBildFeuerstaette[] = {409, 418, 418, 418, 418, 418, 422, 419, 419, 421, 420};
constexpr int kBildZuluft[] = {417, 414, 416, 412};
constexpr int kBildAbluft[] = {417, 413, 415, 411};
constexpr int kBildFenster[] = {399, 398, 397};

template <std::size_t N>
int Bild(const int (&tabelle)[N], int n)
{
    return n >= 0 && n < static_cast<int>(N) ? tabelle[n] : 0;
}

const char* Erfuellt(double bilanz) { return bilanz < 0.0 ? "nicht erfüllt" : "erfüllt"; }
const char* JaNein(double bilanz) { return bilanz < 0.0 ? "nein" : "ja"; }

std::string Kurz(double x)
{
    CWDouble w;
    w.m_dW = x;
    return w.GetKurzTextBasis();
}

void SerializeDatensatz(brn::CArchive& ar, LVDatensatz& r)
{
    r.Nennleistung.Serialize(ar);
    r.Feuerraumoeffnung.Serialize(ar);
    r.FoerderdruckZuluft.Serialize(ar);
    brn::SerializeInt(ar, r.Reserve1);
    brn::SerializeInt(ar, r.Art);
    brn::SerializeInt(ar, r.Reserve2);
    brn::SerializeDouble(ar, r.VolumenBedarf);
    brn::SerializeDouble(ar, r.VolumenstromBedarf);
    if (ar.IsLoading() && ar.GetFileVersion() < 26) return;
    if (ar.IsStoring())
        ar << r.Brennstoff;
    else
        ar >> r.Brennstoff;
    brn::SerializeDouble(ar, r.VolumenstromVorhanden);
}

// Every node in walk order: the node, the subtree of its first child, then its next node.
template <class F>
void Durchlaufe(CLVRaum* n, F&& f)
{
    for (; n; n = n->Naechster.get()) {
        f(*n);
        Durchlaufe(n->ErstesKind.get(), f);
    }
}

// Every node gets its path: the root none, a first child its parent's path and "R", a next node
// the path of the node before it and "L".
void SetzePfade(CLVRaum* n, std::string pfad)
{
    for (; n; n = n->Naechster.get()) {
        n->Schluessel = pfad;
        SetzePfade(n->ErstesKind.get(), pfad + "R");
        pfad += "L";
    }
}

[[noreturn]] void Kaputt(const std::string& was)
{
    throw brn::CArchiveException(brn::CArchiveException::generic, "Room-air connection: " + was);
}

// Attaches a node read from the file at its path below the root.
void PfadEinfuegen(CLVRaum& wurzel, std::unique_ptr<CLVRaum> knoten)
{
    const std::string& pfad = knoten->Schluessel;
    if (pfad.empty()) Kaputt("a second node without path");
    CLVRaum* t = &wurzel;
    for (std::size_t i = 0; i + 1 < pfad.size(); ++i) {
        const char c = pfad[i];
        if (c != 'R' && c != 'L') Kaputt("invalid path \"" + pfad + "\"");
        t = c == 'R' ? t->ErstesKind.get() : t->Naechster.get();
        if (!t) Kaputt("path \"" + pfad + "\" leads past the tree");
    }
    const char letzter = pfad.back();
    if (letzter != 'R' && letzter != 'L') Kaputt("invalid path \"" + pfad + "\"");
    std::unique_ptr<CLVRaum>& link = letzter == 'R' ? t->ErstesKind : t->Naechster;
    if (link) Kaputt("two nodes at path \"" + pfad + "\"");
    link = std::move(knoten);
}

// Adds the need and the credit of the node and the nodes after it; their children count when the
// first child has a window, an opening or a sibling.
void SummiereLuft(CLVRaum* n, LVDatensatz& r)
{
    for (; n; n = n->Naechster.get()) {
        r.VolumenstromBedarf += n->CalcVolumenstromBedarf();
        r.VolumenstromVorhanden += n->CalcVolumenstromVorhanden();
        const CLVRaum* k = n->ErstesKind.get();
        if (k && (k->FensterArt.m_sW != 0 || k->TuerArt.m_sW >= kTuerOeffnungAb || k->Naechster))
            SummiereLuft(n->ErstesKind.get(), r);
    }
}

}  // namespace

LVDatensatz::LVDatensatz()
{
    for (CWDouble* w : {&Nennleistung, &Feuerraumoeffnung, &FoerderdruckZuluft})
        w->Init(0, 0, 0, 0, EA_ZAHL, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
}

CLuftVerbund::CLuftVerbund(int nDatensaetze)
{
    TrgiZvshk = brn::AppIni().GetInt("Luftverbund", "TrgiZvshk", 0);
    CalcWithVll = brn::AppIni().GetInt("Luftverbund", "CalcWithVll", 0);
    SetAnzahlDatensaetze(nDatensaetze);

    const auto knoten = [](std::string name, const char* schluessel, int art, int belegung) {
        auto k = std::make_unique<CLVRaum>();
        k->Name = std::move(name);
        k->Schluessel = schluessel;
        k->Art = art;
        k->Belegung = belegung;
        return k;
    };
    EinfuegenNachSchluessel(knoten(brn::LoadString(IDS_PROJEKT), "1.1", LV_PROJEKT, 0));
    EinfuegenNachSchluessel(knoten(brn::FormatString(IDS_BELEGUNG, 1), "1.2", LV_BELEGUNG, 1));
    EinfuegenNachSchluessel(knoten(brn::LoadString(IDS_AUFSTELLRAUM), "1.3", LV_AUFSTELLRAUM, 1));
}

CLuftVerbund::~CLuftVerbund() = default;

void CLuftVerbund::SetDokument(CDocWertQuelle* pDok)
{
    m_pDokument = pDok;
    VerteileDokument();
}

void CLuftVerbund::VerteileDokument()
{
    // With a document known, every line calculates with its layout, never with the layout of the
    // document it was copied from.
    if (!m_pDokument) return;
    Durchlaufe(Wurzel.get(), [this](CLVRaum& n) {
        if (!n.VerbLuftTRGI) return;
        n.VerbLuftTRGI->SetAufbau(nullptr);
        n.VerbLuftTRGI->SetDokument(m_pDokument);
    });
}

void CLuftVerbund::SetAnzahlDatensaetze(int n)
{
    Datensaetze.assign(static_cast<std::size_t>(std::clamp(n, 0, CAufBauE::kBelegGrenze)), LVDatensatz());
}

LVDatensatz* CLuftVerbund::Datensatz(int c)
{
    if (c < 1 || c > static_cast<int>(Datensaetze.size())) return nullptr;
    return &Datensaetze[static_cast<std::size_t>(c - 1)];
}

void CLuftVerbund::Copy(const CLuftVerbund& o)
{
    if (this == &o) return;
    Wurzel = o.Wurzel ? CLVRaum::KopiereBaum(*o.Wurzel) : nullptr;
    Datensaetze = o.Datensaetze;
    Text = o.Text;
    TrgiZvshk = o.TrgiZvshk;
    CalcWithVll = o.CalcWithVll;
    // The current room was a node of the tree that is gone.
    AktuellerRaum = nullptr;
    VerteileDokument();
}

// ---- Tree ----

bool CLuftVerbund::Einfuegen(std::unique_ptr<CLVRaum>& wurzel, std::unique_ptr<CLVRaum> n)
{
    if (!n) return false;
    if (!wurzel) {
        wurzel = std::move(n);
        return true;
    }
    const std::string& nk = n->Schluessel;
    for (CLVRaum* t = wurzel.get(); t;) {
        if (t->Art == LV_PROJEKT && t->ErstesKind) {
            t = t->ErstesKind.get();
            continue;
        }
        if (t->Art == LV_BELEGUNG && t->Belegung < n->Belegung) {
            if (!t->Naechster) {
                t->Naechster = std::move(n);
                return true;
            }
            t = t->Naechster.get();
            continue;
        }
        const std::string& tk = t->Schluessel;
        if (!nk.empty() && !tk.empty()) {
            const auto vorne = [](const std::string& s) { return static_cast<unsigned char>(s.front()); };
            const auto hinten = [](const std::string& s) { return static_cast<unsigned char>(s.back()); };
            if (hinten(nk) > hinten(tk) && vorne(nk) == vorne(tk) && !t->ErstesKind) {
                t->ErstesKind = std::move(n);
                return true;
            }
            if (vorne(nk) > vorne(tk) && hinten(nk) == hinten(tk) && !t->Naechster) {
                t->Naechster = std::move(n);
                return true;
            }
        }
        t = t->ErstesKind ? t->ErstesKind.get() : t->Naechster.get();
    }
    return false;
}

CLVRaum* CLuftVerbund::FindBelegung(int c) const
{
    CLVRaum* treffer = nullptr;
    Durchlaufe(Wurzel.get(), [&](CLVRaum& n) {
        if (!treffer && n.Art == LV_BELEGUNG && n.Belegung == c) treffer = &n;
    });
    return treffer;
}

CLVRaum* CLuftVerbund::FindAufstellraum(int c) const
{
    CLVRaum* b = FindBelegung(c);
    return b ? b->ErstesKind.get() : nullptr;
}

// ---- Balance ----

bool CLuftVerbund::Bilanz(LVBilanz& b)
{
    LVDatensatz* pR = Datensatz(AktuelleBelegung);
    if (!pR) return false;
    LVDatensatz& R = *pR;
    b = LVBilanz();
    CLVRaum* pBelegung = FindBelegung(AktuelleBelegung);
    CLVRaum* pRaum = pBelegung ? pBelegung->ErstesKind.get() : nullptr;

    // Protection goal 1: dilution volume of the installation room and the rooms joined by large openings.
    b.bSchutzziel1 = R.Art == kArtWrz;
    if (b.bSchutzziel1) {
        R.VolumenBedarf = kVolumenJeKw_m3 * R.Nennleistung.m_dW;
        if (pRaum && pRaum->Feuerstaette.m_sW >= kFeuerstaetteVolumenVon &&
            pRaum->Feuerstaette.m_sW <= kFeuerstaetteVolumenBis)
            R.VolumenBedarf += kVolumenJeKw_m3 * pRaum->FeuerstaetteLeistung.m_dW;
        if (pRaum) {
            b.dVolumenVorhanden = pRaum->Raumvolumen.m_dW;
            for (const CLVRaum* k = pRaum->ErstesKind.get(); k; k = k->Naechster.get())
                if (k->TuerArt.m_sW == kTuerZweiOeffnungen || k->TuerArt.m_sW == kTuerDurchgang)
                    b.dVolumenVorhanden += k->Raumvolumen.m_dW;
        }
        b.dBilanz1 = b.dVolumenVorhanden - R.VolumenBedarf;
        b.strVolumenVorhanden = brn::Format("%.1f", b.dVolumenVorhanden);
        b.strSchutzziel1 = brn::Format("%.1f m³ >> %s", b.dBilanz1, Erfuellt(b.dBilanz1));
    } else {
        b.strSchutzziel1 = brn::LoadString(IDS_ENTFAELLT);
    }

    // Protection goal 2: combustion air.
    double bedarf = kLuftJeKw_m3h * R.Nennleistung.m_dW;
    if (R.Art == kArtOffenerKamin) {
        bool bFeuerstaette = false;
        if (pBelegung)
            Durchlaufe(pBelegung->ErstesKind.get(), [&](CLVRaum& n) {
                if (n.Feuerstaette.m_sW != 0) bFeuerstaette = true;
            });
        bedarf = (bFeuerstaette ? kLuftOffenerKaminMitFeuerstaette_m3h : kLuftOffenerKamin_m3h) *
                 R.Feuerraumoeffnung.m_dW;
    }
    R.VolumenstromBedarf = fnRunden(bedarf, 10.0);
    R.VolumenstromVorhanden = 0.0;
    SummiereLuft(pRaum, R);
    b.dBilanz2 = R.VolumenstromVorhanden - R.VolumenstromBedarf;
    b.strSchutzziel2 = brn::Format("%.1f m³/h >> %s", b.dBilanz2, Erfuellt(b.dBilanz2));
    b.strVolumenstromBedarf = brn::Format("%.1f", R.VolumenstromBedarf);
    b.strVolumenstromVorhanden = brn::Format("%.1f", R.VolumenstromVorhanden);

    b.strBrennstoff = R.Brennstoff;
    b.strFoerderdruck = brn::Format("%.1f Pa", R.FoerderdruckZuluft.m_dW);
    if (R.Art == kArtOffenerKamin) {
        b.strLeistungText = "Feuerraumöffnung :";
        b.strLeistung = brn::Format("%.4f m²", R.Feuerraumoeffnung.m_dW);
    } else {
        b.strLeistungText = "Nennwärmeleistung :";
        b.strLeistung = brn::Format("%.1f kW", R.Nennleistung.m_dW);
    }
    return true;
}

double CLuftVerbund::GetRaumWert() const
{
    const CLVRaum* r = FindAufstellraum(AktuelleBelegung);
    if (!r || r->ZuluftArt.m_sW == 0 || r->ZuluftVolumenstrom.m_nStatus == WS_EINGABE) return 0.0;
    return r->ZuluftVolumenstrom.m_dW;
}

bool CLuftVerbund::GetVerbLuftTRGI(CVerbLuft& ziel) const
{
    const CLVRaum* r = FindAufstellraum(AktuelleBelegung);
    if (!r || r->ZuluftArt.m_sW == 0 || !r->VerbLuftTRGI) return false;
    ziel.Copy(*r->VerbLuftTRGI);
    return true;
}

CVerbLuftTRGI* CLuftVerbund::CalcVerbLuftTRGI()
{
    VerteileDokument();
    return CLVRaum::CalcVerbLuftTRGI(Wurzel.get());
}

int CLuftVerbund::WertGeaendert(CWerte* pWert)
{
    if (!AktuellerRaum) return 0;
    if (pWert == &AktuellerRaum->Raumvolumen) {
        AktuellerRaum->Raumvolumen.m_nStatus = WS_EINGABE;
        AktuellerRaum->Raum.reset();
        return 1;
    }
    if (pWert == &AktuellerRaum->ZuluftVolumenstrom) {
        AktuellerRaum->ZuluftVolumenstrom.m_nStatus = WS_EINGABE;
        AktuellerRaum->VerbLuftTRGI.reset();
        return 1;
    }
    return 0;
}

// ---- Listing ----

void CLuftVerbund::ListAusgabe(int& nZaehler, CAusgabeZeilen& zeilen)
{
    const auto zeile = [&](int art, std::string label, std::string einheit = {}) {
        CAusgabeZeile* z = AddAusgabeZeile(zeilen, nZaehler, 0, 0, art);
        z->Bezeichnung = std::move(label);
        z->Einheit = std::move(einheit);
        return z;
    };
    const std::string m3 = "m³", m3h = EinheitListe().GetEinheitName(EH_M3_H);

    Durchlaufe(Wurzel.get(), [&](CLVRaum& n) {
        if (n.Art == LV_BELEGUNG) {
            ++nZaehler;
            AktuelleBelegung = n.Belegung;
            LVBilanz b;
            if (!Bilanz(b)) return;
            const LVDatensatz& R = *Datensatz(AktuelleBelegung);
            zeile(CAusgabeZeile::ZEILE_WERTE,
                  brn::LoadString(IDS_NACHWEIS) + " (" + brn::FormatString(IDS_BELEGUNG, n.Belegung) + ")");
            CAusgabeZeile* kopf = zeile(CAusgabeZeile::ZEILE_WERTE, "Schutzziel 1");
            kopf->Wert1 = "vorhand.";
            kopf->Wert2 = "benötigt";
            kopf->Wert3 = "Bilanz";
            kopf->Wert4 = "erfüllt";
            CAusgabeZeile* z1 = zeile(CAusgabeZeile::ZEILE_WERTE, "(Verdünnungsraum)", m3);
            if (b.bSchutzziel1) {
                z1->Wert1 = Kurz(b.dVolumenVorhanden);
                z1->Wert2 = Kurz(R.VolumenBedarf);
                z1->Wert3 = Kurz(b.dBilanz1);
                z1->Wert4 = JaNein(b.dBilanz1);
            } else {
                z1->Wert4 = brn::LoadString(IDS_ENTFAELLT);
            }
            zeile(CAusgabeZeile::ZEILE_WERTE, "Schutzziel 2");
            CAusgabeZeile* z2 = zeile(CAusgabeZeile::ZEILE_WERTE, "Verbrennungsluft", m3h);
            z2->Wert1 = Kurz(R.VolumenstromVorhanden);
            z2->Wert2 = Kurz(R.VolumenstromBedarf);
            z2->Wert3 = Kurz(b.dBilanz2);
            z2->Wert4 = JaNein(b.dBilanz2);
            zeile(CAusgabeZeile::ZEILE_LEER, "Feuerstätte");
            zeile(CAusgabeZeile::ZEILE_INFO, "Brennstoff")->Wert1 = R.Brennstoff;
            if (R.Art == kArtOffenerKamin)
                zeile(CAusgabeZeile::ZEILE_WERTE, "Feuerraumöffnung", "m²")->Wert1 = R.Feuerraumoeffnung.GetKurzTextBasis();
            else
                zeile(CAusgabeZeile::ZEILE_WERTE, "Nennwärmeleistung", "kW")->Wert1 = R.Nennleistung.GetKurzTextBasis();
            zeile(CAusgabeZeile::ZEILE_WERTE, "notwendiger Förderdruck Zuluft", "Pa")->Wert1 =
                R.FoerderdruckZuluft.GetKurzTextBasis();
            return;
        }
        if (n.Art != LV_AUFSTELLRAUM && n.Art != LV_RAUM) return;

        zeile(CAusgabeZeile::ZEILE_LEER, n.Name + " (" + n.Schluessel + ")");
        zeile(CAusgabeZeile::ZEILE_WERTE, "Raumvolumen", m3)->Wert1 = n.Raumvolumen.GetKurzText();
        zeile(CAusgabeZeile::ZEILE_INFO, "Fenster")->Wert1 = CLVRaum::FensterText(n.FensterArt.m_sW);
        if (n.Art == LV_RAUM) zeile(CAusgabeZeile::ZEILE_INFO, "Tür/Öffnung")->Wert1 = CLVRaum::TuerText(n.TuerArt.m_sW);

        zeile(CAusgabeZeile::ZEILE_INFO, "Zuluft")->Wert1 = CLVRaum::LuftText(n.ZuluftArt.m_sW);
        if (n.ZuluftArt.m_sW != 0) {
            zeile(CAusgabeZeile::ZEILE_WERTE, " - Volumenstrom", m3h)->Wert1 = n.ZuluftVolumenstrom.GetKurzText();
            if (n.VerbLuftTRGI) {
                zeile(CAusgabeZeile::ZEILE_WERTE, " ");
                n.VerbLuftTRGI->ListAusgabe(nZaehler, 0, zeilen);
                zeile(CAusgabeZeile::ZEILE_WERTE, " ");
            }
        }
        zeile(CAusgabeZeile::ZEILE_INFO, "Abluft")->Wert1 = CLVRaum::LuftText(n.AbluftArt.m_sW);
        if (n.AbluftArt.m_sW != 0)
            zeile(CAusgabeZeile::ZEILE_WERTE, " - Volumenstrom", m3h)->Wert1 = n.AbluftVolumenstrom.GetKurzText();

        const int f = n.Feuerstaette.m_sW;
        zeile(CAusgabeZeile::ZEILE_INFO, "zusätzliche Feuerstätte")->Wert1 = CLVRaum::FeuerstaetteText(f);
        if (f != 0) {
            if (f <= 8)
                zeile(CAusgabeZeile::ZEILE_WERTE, " - Nennwärmeleistung", "kW")->Wert1 = n.FeuerstaetteLeistung.GetKurzText();
            else if (f == 9)
                zeile(CAusgabeZeile::ZEILE_WERTE, " - Oberfläche", "m²")->Wert1 = n.Oberflaeche.GetKurzText();
            else
                zeile(CAusgabeZeile::ZEILE_WERTE, " - Feuerraumöffnung", "m²")->Wert1 = n.Feuerraumoeffnung.GetKurzText();
        }

        n.VolumenstromAnrechenbar.m_dW = n.CalcVolumenstromVorhanden() - n.CalcVolumenstromBedarf();
        zeile(CAusgabeZeile::ZEILE_WERTE, "anrechenbarer Volumenstrom", m3h)->Wert1 = n.VolumenstromAnrechenbar.GetKurzText();
    });
}

// ---- Drawing ----

std::vector<LVZeichenElement> CLuftVerbund::DrawRaeume(int nLinks, int nOben)
{
    int nummer = 0;
    Durchlaufe(Wurzel.get(), [&](CLVRaum& n) { n.Schluessel = std::to_string(++nummer); });

    std::vector<LVZeichenElement> out;
    const auto element = [&out](LVZeichenElement::Art art, int x1, int y1, int x2, int y2, std::string text = {},
                                int bild = 0) {
        LVZeichenElement e;
        e.art = art;
        e.x1 = x1;
        e.y1 = y1;
        e.x2 = x2;
        e.y2 = y2;
        e.text = std::move(text);
        e.nBild = bild;
        out.push_back(std::move(e));
    };

    int y = nOben;
    const auto zeichne = [&](auto&& selbst, CLVRaum* n, int x, bool bWurzel) -> void {
        for (; n; n = n->Naechster.get()) {
            const int yEintritt = y;
            const bool bRaum = n->Art == LV_AUFSTELLRAUM || n->Art == LV_RAUM;
            element(LVZeichenElement::Rahmen, x, y, x + kKastenBreite, y + kKastenHoehe);
            element(LVZeichenElement::Text, x + kTextAbstand, y + kTextAbstand, 0, 0,
                    bRaum ? n->Name + "(" + n->Schluessel + ")" : n->Name);
            if (n->Art == LV_RAUM)
                if (const int b = Bild(kBildTuer, n->TuerArt.m_sW))
                    element(LVZeichenElement::Bild, x - kBildBreite, y, x, y + kBildHoehe, {}, b);
            if (bRaum) {
                int xb = x + kBildStart;
                const std::pair<int, int> bilder[] = {{n->Feuerstaette.m_sW, Bild(kBildFeuerstaette, n->Feuerstaette.m_sW)},
                                                      {n->ZuluftArt.m_sW, Bild(kBildZuluft, n->ZuluftArt.m_sW)},
                                                      {n->AbluftArt.m_sW, Bild(kBildAbluft, n->AbluftArt.m_sW)},
                                                      {n->FensterArt.m_sW, Bild(kBildFenster, n->FensterArt.m_sW)}};
                for (const auto& [art, bild] : bilder) {
                    if (art == 0 || bild == 0) continue;
                    element(LVZeichenElement::Bild, xb, y, xb + kBildBreite, y + kBildHoehe, {}, bild);
                    xb += kBildSchritt;
                }
            }
            if (!bWurzel) {
                const int yMitte = y + kKastenHoehe / 2;
                element(LVZeichenElement::Linie, x - kVerbinder, yMitte, n->Art == LV_RAUM ? x - kBildBreite : x, yMitte);
                element(LVZeichenElement::Linie, x - kVerbinder, yMitte, x - kVerbinder, yMitte - kKastenHoehe);
            }
            y += kZeilenAbstand;
            selbst(selbst, n->ErstesKind.get(), x + kEinzug, false);
            // The line on the left joins the node to the next one past its subtree.
            if (n->Naechster) element(LVZeichenElement::Linie, x - kVerbinder, yEintritt, x - kVerbinder, y);
            bWurzel = false;
        }
    };
    zeichne(zeichne, Wurzel.get(), nLinks, true);
    return out;
}

// ---- Project file ----

void CLuftVerbund::Serialize(brn::CArchive& ar)
{
    const int v = ar.GetFileVersion();
    if (ar.IsStoring()) {
        brn::SerializeInt(ar, m_nStatus);
        for (LVDatensatz& r : Datensaetze) SerializeDatensatz(ar, r);
        SetzePfade(Wurzel.get(), "");
        std::int32_t n = 0;
        Durchlaufe(Wurzel.get(), [&n](CLVRaum&) { ++n; });
        ar << n;
        Durchlaufe(Wurzel.get(), [&ar](CLVRaum& k) { k.Serialize(ar); });
        ar << Text;
        brn::SerializeInt(ar, TrgiZvshk);
        brn::SerializeInt(ar, CalcWithVll);
        return;
    }

    // Everything is read aside first, so a damaged file leaves the connection as it was.
    int status = 0;
    brn::SerializeInt(ar, status);
    std::vector<LVDatensatz> datensaetze = Datensaetze;
    const std::size_t nSaetze = v < 97 ? static_cast<std::size_t>(kDatensaetzeAlt) : datensaetze.size();
    if (datensaetze.size() < nSaetze) datensaetze.resize(nSaetze);
    for (std::size_t i = 0; i < nSaetze; ++i) SerializeDatensatz(ar, datensaetze[i]);

    const std::size_t nKnoten = ar.ReadCount(kKnotenMax);
    if (nKnoten == 0) Kaputt("no project node");
    std::unique_ptr<CLVRaum> wurzel;
    for (std::size_t i = 0; i < nKnoten; ++i) {
        auto k = std::make_unique<CLVRaum>();
        k->Serialize(ar);
        if (v < 39) {
            // Older files place by outline key; a node without a place is dropped.
            Einfuegen(wurzel, std::move(k));
        } else if (i == 0) {
            wurzel = std::move(k);
        } else {
            PfadEinfuegen(*wurzel, std::move(k));
        }
    }

    std::string text;
    if (v >= 46) ar >> text;
    int trgi = 0, vll = 0;
    if (v >= 91) {
        brn::SerializeInt(ar, trgi);
        brn::SerializeInt(ar, vll);
    }

    m_nStatus = status;
    Datensaetze = std::move(datensaetze);
    Wurzel = std::move(wurzel);
    AktuellerRaum = nullptr;
    Text = std::move(text);
    TrgiZvshk = trgi;
    CalcWithVll = vll;
    VerteileDokument();
}
