/*
 * Builds the schematic as a list of shapes in picture units instead of painting it. Ansicht and
 * Druck first derive the grid through Layout, then set font and flags and hand this object to the
 * first node's DrawTree, whose nodes call back into the shape and box functions here. Each shape
 * function appends to m_formen with the pen, brush, font and text colour current at that moment,
 * so call order is stacking order. Beginne resets the lane cursors before the boxes are placed,
 * and on paper texts pass through Einpassen before they are stored.
 */
#include "document/CNavZeichnung.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "calculation/CSKopfListe.h"
#include "document/CBrantelDoc.h"
#include "elements/sections/RohrDach.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

using namespace NavFarbe;


constexpr int IDS_NAVIGATOR = 10268;
constexpr int IDS_LEISTE[4] = {10697, 10698, 10699, 10700};  // "Nachweis", "Waagr.", "Senkr.", "Diverse"
constexpr int IDS_VOLLLAST_EW = 10298;
constexpr int IDS_DIN18160 = 10775;

constexpr int kHoeheDruck = 990;   // height the rows share on paper
constexpr int kKastenInnen = 216;  // stripe of a result row
constexpr int kTitelBreite = 218;  // a title this wide or wider is split after its first "/"
constexpr int kMaxListenZeilen = 1000;  // guard against a listing that never ends
constexpr int kSaugerDruckZeile = 3;    // the fan's listing: maker, type, V, P, T, Pr

// A pressure as the elements' rows show it: two decimals, the program's separator.
std::string ListenWert(double x)
{
    std::string s = brn::Format("%.2f", x);
    const std::string& trenner = brn::ProgramState().m_decimal;
    // Just the first character of the separator counts, and an empty one leaves the point in
    // place.
    if (!trenner.empty() && trenner[0] != '.') std::replace(s.begin(), s.end(), '.', trenner[0]);
    return s;
}

// Lane titles are drawn one character per line.
constexpr int kLeistenZeichen = 25;

}  // namespace

// Takes a snapshot of the document's facts, so the drawing can later work from plain values. A
// fact whose source is absent keeps the default from the struct, for instance when there is no
// chimney section.
NavAnlage NavAnlage::Aus(CBrantelDoc& doc)
{
    const CAufBauE& A = doc.Aufbau;
    NavAnlage a;
    a.nHosenstueck = A.Hosenstueck.m_sW;
    a.bAufsatz = A.Aufsatz.m_sW != 0;
    a.bNebenluft = A.Nebenluft.m_sW != 0;
    a.nNebenluftOrt = A.NebenluftOrt.m_sW;
    a.nWaermetauscher = A.Waermetauscher.m_sW;
    a.bUeberdruck = A.Ueberdruck.m_sW != 0;
    a.nLage = A.Lage.m_sW;
    a.nAnordnungCode = A.AnordnungCode.m_sW;

    // A chimney mostly in the open stands outside the wall.
    double dAnteil = 0.0;
    for (const auto& s : doc.SchornListe) {
        // Empty slots, top pieces and sections without a valid status add nothing to the share in
        // the open.
        if (!s || s->m_bAufsatz != 0 || s->m_nStatus != CISCBase::STATUS_GUELTIG) continue;
        // Inside, the roof section's proposal is the safe side of the calculation, not where the
        // chimney stands.
        if (A.Lage.m_sW == 0 && s->m_cwdAnteilFrei.m_nStatus != WS_EINGABE && brn::dach::IstDachAbschnitt(*s)) continue;
        // The shares are percentages and are summed, not averaged: two sections with 40 each come
        // to 0.8 before rounding.
        dAnteil += s->m_cwdAnteilFrei.m_dW;
    }
    a.bImFreien = fnRunden(dAnteil / 100.0, 10.0) >= 0.75;
    if (!doc.SchornListe.empty() && doc.SchornListe[0]) a.nArtSchorn1 = doc.SchornListe[0]->GetArt();
    // The first section's first row is its inlet, not a deflection of the flue.
    for (std::size_t i = 0; i < doc.SchornListe.size(); ++i) {
        const auto& s = doc.SchornListe[i];
        if (s && s->m_bAufsatz == 0 && s->m_Zeta.CheckTypen(i == 0 ? 1 : 0)) a.bZetaTypen = true;
    }

    a.bSaugerAktiv = doc.Sauger.bDeaktiviert == 0;
    // Reads a.bSaugerAktiv, so it has to follow the line that sets it; a deactivated fan is not
    // marked for DIN 18160 whatever the INI says.
    a.bDin18160 = a.bSaugerAktiv && brn::AppIni().GetInt("Sauger", "DIN18160", 0) != 0;
    a.nFeuerstaette = A.Feuerstaette.m_sW;
    a.bGasOhneGeblaese = doc.GetWert(DwGasOhneGeblaese).Int() != 0;
    // Zeiger yields null when the value is not held as a CWDouble; the angle then stays 0.0.
    if (const CWDouble* w = doc.GetWert(DwSchornWinkel).Zeiger<CWDouble>()) a.dSchornWinkel = w->m_dW;
    a.nVerbDoppelwandig = doc.GetWert(DwVerbDoppelwandig).Int();
    a.nKopfDaemmung = doc.GetWert(DwKopfDaemmung).Int();
    a.bSaugerZusammen = doc.Sauger.bZuegeZusammen != 0;
    a.nRaumArt = doc.AufRaum.Art.m_sW;
    a.nAbsSchorn = A.AbsSchorn.m_sW;
    return a;
}

// The document is held as a plain pointer and not owned, while the facts are copied. A line
// spacing of zero or less becomes 35, because rows are stepped down by this value and would
// otherwise overlap or climb.
CNavZeichnung::CNavZeichnung(CBrantelDoc* pDoc, const NavAnlage& anlage, int nZeilenAbstand)
    : m_pDoc(pDoc), m_anlage(anlage), m_nZeilenAbstand(nZeilenAbstand > 0 ? nZeilenAbstand : 35)
{
}

int CNavZeichnung::AnsichtHoehe(int nSpalten) const
{
    // Tested first, so 710 also applies when the heat exchanger is set to 2 but there are no
    // connecting pieces.
    if (nSpalten == 0) return 710;
    if (m_anlage.nWaermetauscher == 2) return 920;
    return kHoeheDruck;
}

// Turns the node counts into columns, rows and the start cursor. It has to run before DrawTree,
// since the node drawings read these members and move the cursor on from 20/980.
bool CNavZeichnung::Layout(const CNavigate& first, int nHoehe)
{
    int nWrz = 0, nRohr = 0, nSchorn = 0;
    first.CountNodes(nWrz, nRohr, nSchorn);
    // With the breeches piece among them, its piece 3 draws nothing: three pieces take two columns.
    m_nSpalten = nRohr == 3 && m_anlage.nHosenstueck == 1 ? 2 : nRohr;
    // A top piece gets no row of its own: four chimney sections with one among them make three
    // rows.
    m_nZeilen = std::max(0, nSchorn - (m_anlage.bAufsatz ? 1 : 0));
    const int d = m_anlage.bNebenluft && m_anlage.nNebenluftOrt < 3 ? 40 : 0;
    // Integer division over 435 units, less 40 for a secondary-air device at a place below 3:
    // three columns are 145 wide without it and 131 with it. The lower bound of 1 keeps a tree
    // without connecting pieces from dividing by zero.
    m_nSpaltenBreite = (435 - d) / std::max(m_nSpalten, 1);
    // A negative height asks for the view's own, which depends on m_nSpalten and so can be looked
    // up no earlier than here.
    if (nHoehe < 0) nHoehe = AnsichtHoehe(m_nSpalten);
    m_nZeilenHoehe = m_nZeilen > 0 ? nHoehe / m_nZeilen : 0;
    m_nX = 20;
    m_nY = 980;
    return m_nZeilen > 0;
}

// Neither this nor Druck empties m_formen itself, so shapes already collected stay in front of the
// new ones in the list.
bool CNavZeichnung::Ansicht(CNavigate& first, int nAuswahl, bool bPanel)
{
    m_nAuswahl = nAuswahl;
    // Stored on the node before Layout can fail, so the selection is remembered even if nothing is
    // drawn.
    first.m_nLetzteAuswahl = nAuswahl;
    m_bFarbe = first.m_bFarbe;
    if (!Layout(first, -1)) return false;
    m_schrift = NavSchrift{"Arial", -25, 0, 400, false};
    if (bPanel) {
        // The watermark goes in before the tree, so that the tree's shapes lie over it. Its large
        // font is put back afterwards because the nodes start from m_schrift.
        const NavSchrift alt = m_schrift;
        m_schrift = NavSchrift{"Arial", 200, 50, 400, brn::AppIni().GetString("Global", "SprachKZ", "") == "RUS"};
        Text(0, kBild, brn::LoadString(IDS_NAVIGATOR));
        m_schrift = alt;
    }
    m_bDrucken = 0;
    m_nTiefe = 0;
    first.DrawTree(*this);
    // Works on hit rectangles that the nodes set while drawing, so it must come after DrawTree.
    // Druck has no such step.
    first.MergeVerbRects();
    return true;
}

bool CNavZeichnung::Druck(CNavigate& first, int nAuswahl)
{
    m_nAuswahl = nAuswahl;
    m_bFarbe = first.m_bFarbe;
    // Paper uses the fixed 990 rather than AnsichtHoehe. On failure the printing flags have not
    // been touched yet.
    if (!Layout(first, kHoeheDruck)) return false;
    m_schrift = NavSchrift{"Arial", 27, 0, 400, false};
    m_stift = NavStift{kSchwarz, 2};
    m_bDrucken = 1;
    m_bEinpassen = true;
    m_nTiefe = 0;
    first.DrawTree(*this);
    // Both flags hold for the length of the tree drawing; left set, later shapes from this object
    // would still be treated as print.
    m_bDrucken = 0;
    m_bEinpassen = false;
    return true;
}

void CNavZeichnung::Beginne(CNavigate& first)
{
    // Each lane starts at 23, which is 2 units inside the band, so the first box overlaps the
    // band's edge.
    for (int& x : m_anLeiste) x = kBandBreite - 2;
    const NavStift stift = m_stift;
    const NavPinsel pinsel = m_pinsel;
    const NavSchrift schrift = m_schrift;
    const std::uint32_t textfarbe = m_textfarbe;
    // Building and lanes change the drawing tools freely; this puts back what the caller had set,
    // so the tree starts from the font and pen of Ansicht or Druck.
    auto zurueck = [&] {
        m_stift = stift;
        m_pinsel = pinsel;
        m_schrift = schrift;
        m_textfarbe = textfarbe;
    };
    // On screen the building is drawn regardless; on paper the INI entry can switch it off. It
    // precedes the lanes, so their band covers it where they meet.
    if (!m_bDrucken || brn::AppIni().GetInt("LuL", "Gebauede", 1) != 0) {
        first.DrawGebaeude(*this);
        zurueck();
    }
    if (m_bDrucken) {
        DrawLeisten();
        zurueck();
    }
}

// ---- Shapes ----

NavForm CNavZeichnung::Neu(NavForm::Art art) const
{
    // The shape gets its own copies of the drawing tools, so changing the members later does not
    // alter shapes already collected.
    NavForm f;
    f.art = art;
    f.stift = m_stift;
    f.pinsel = m_pinsel;
    f.schrift = m_schrift;
    f.textfarbe = m_textfarbe;
    return f;
}

void CNavZeichnung::Polygon(std::vector<NavPunkt> punkte)
{
    NavForm f = Neu(NavForm::Polygon);
    f.punkte = std::move(punkte);
    m_formen.push_back(std::move(f));
}

// The corners may come in either order. They are sorted so that the smaller y lands in rect.top,
// which in this y-up picture is the lower edge.
void CNavZeichnung::Rechteck(int x1, int y1, int x2, int y2)
{
    NavForm f = Neu(NavForm::Rechteck);
    f.rect = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    m_formen.push_back(std::move(f));
}

void CNavZeichnung::Linie(int x1, int y1, int x2, int y2)
{
    NavForm f = Neu(NavForm::Linie);
    f.punkte = {{x1, y1}, {x2, y2}};
    m_formen.push_back(std::move(f));
}

// Has no width limit and is therefore not fitted, not even on paper. Use TextBegrenzt where a text
// must keep to a length.
void CNavZeichnung::Text(int x, int y, const std::string& text)
{
    if (text.empty()) return;
    NavForm f = Neu(NavForm::Text);
    f.punkte = {{x, y}};
    f.text = text;
    m_formen.push_back(std::move(f));
}

void CNavZeichnung::TextBegrenzt(int x, int y, const std::string& text, int nMaxBreite)
{
    if (text.empty()) return;
    NavForm f = Neu(NavForm::Text);
    f.punkte = {{x, y}};
    f.text = text;
    // At least 1, because Einpassen reads 0 as "no limit": a caller whose remaining space has
    // shrunk to nothing would otherwise get an unbounded text.
    f.nMaxBreite = std::max(1, nMaxBreite);
    if (m_bEinpassen) Einpassen(f);
    m_formen.push_back(std::move(f));
}

void CNavZeichnung::TextGeklippt(int links, int oben, int rechts, int unten, const std::string& text,
                                 NavForm::Ausrichtung a)
{
    TextImKasten(links, oben, rechts, unten, text, a, false);
}

void CNavZeichnung::TextUmbrochen(int links, int oben, int rechts, int unten, const std::string& text,
                                  NavForm::Ausrichtung a)
{
    TextImKasten(links, oben, rechts, unten, text, a, true);
}

void CNavZeichnung::TextImKasten(int links, int oben, int rechts, int unten, const std::string& text,
                                 NavForm::Ausrichtung a, bool bUmbruch)
{
    if (text.empty()) return;
    NavForm f = Neu(NavForm::TextGeklippt);
    f.rect = {std::min(links, rechts), std::min(oben, unten), std::max(links, rechts), std::max(oben, unten)};
    f.text = text;
    f.ausrichtung = a;
    f.bUmbruch = bUmbruch;
    // Fitting needs the finished rectangle, text and wrap flag, so it comes last before the shape
    // is stored.
    if (m_bEinpassen) Einpassen(f);
    m_formen.push_back(std::move(f));
}

namespace {

// The text's characters as UTF-8 pieces.
std::vector<std::string> Zeichen(const std::string& text)
{
    // A byte of the form 10xxxxxx continues the character before it and is added to that piece;
    // other bytes open a new one. Einpassen can so cut from the end without splitting a character
    // such as "ä".
    std::vector<std::string> z;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80 || z.empty()) z.emplace_back();
        z.back() += static_cast<char>(c);
    }
    return z;
}

// The lines of a text wrapped at blanks to the width (a word wider than it gets a line of its own).
std::vector<std::string> Umbrechen(const std::string& text, int nBreite, const std::function<int(const std::string&)>& breite)
{
    // Fills lines greedily, paragraph by paragraph. With one unit per character and a width of 8,
    // "Luft und Abgas" gives "Luft und" and "Abgas". An empty text gives one empty line, and a
    // line break at the end adds another.
    std::vector<std::string> zeilen;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t e = text.find('\n', start);
        const std::string absatz = text.substr(start, e == std::string::npos ? std::string::npos : e - start);
        std::string zeile;
        std::size_t i = 0;
        bool bLeer = true;
        // The "<=" lets an empty paragraph through once, so that it still yields its blank line.
        while (i <= absatz.size()) {
            std::size_t b = absatz.find(' ', i);
            if (b == std::string::npos) b = absatz.size();
            const std::string wort = absatz.substr(i, b - i);
            const std::string versuch = bLeer ? wort : zeile + " " + wort;
            // The first word of a paragraph is taken without measuring, otherwise a word wider
            // than the cell would push an empty line ahead of it.
            if (!bLeer && breite(versuch) > nBreite) {
                zeilen.push_back(zeile);
                zeile = wort;
            } else {
                zeile = versuch;
            }
            bLeer = false;
            i = b + 1;
        }
        zeilen.push_back(zeile);
        if (e == std::string::npos) break;
        start = e + 1;
    }
    return zeilen;
}

}  // namespace

// Tries the font at full size, then one unit smaller at a time, and keeps the first size that
// fits. From height 27 it goes down to 14 (27 * 0.5 + 0.5, cut to an integer). If that fails too,
// a wrapped text stays at the smallest size and a single line is shortened.
void CNavZeichnung::Einpassen(NavForm& f) const
{
    // A text at a point keeps to its length; a text in a cell to the cell, one line to its height.
    const bool bPunkt = f.art == NavForm::Text;
    const int nBreite = bPunkt ? f.nMaxBreite : f.rect.right - f.rect.left;
    const int nHoehe = f.rect.bottom - f.rect.top;
    if (bPunkt && nBreite <= 0) return;
    // One line is one line: a line break in it prints as a blank.
    if (!f.bUmbruch) std::replace_if(f.text.begin(), f.text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    // Tests one candidate font against the shape's limits without changing the shape. A wrapped
    // text also fails when a single word is wider than the cell, since wrapping cannot cure that.
    const auto passt = [&](const NavSchrift& s) {
        const auto breite = [&](const std::string& t) { return TextBreite(t, s); };
        if (bPunkt) return breite(f.text) <= nBreite;
        if (!f.bUmbruch) return breite(f.text) <= nBreite && ZeilenHoehe(s) <= nHoehe;
        const auto zeilen = Umbrechen(f.text, nBreite, breite);
        for (const std::string& z : zeilen)
            if (breite(z) > nBreite) return false;
        // A cell lower than one line at the original size is counted as one such line high, so a
        // one-line text in it is not shrunk for height alone. f.schrift still holds the original
        // font during the search; the candidates live in s.
        return static_cast<int>(zeilen.size()) * ZeilenHoehe(s) <= std::max(nHoehe, ZeilenHoehe(f.schrift));
    };
    if (passt(f.schrift)) return;
    NavSchrift s = f.schrift;
    const int nVoll = std::abs(s.hoehe);
    // The sign tells character height from cell height, so it is carried over to the smaller
    // sizes.
    const int nVorzeichen = s.hoehe < 0 ? -1 : 1;
    const int nMin = std::max(1, static_cast<int>(nVoll * kMinSchrift + 0.5));
    for (int n = nVoll - 1; n >= nMin; --n) {
        s.hoehe = nVorzeichen * n;
        // An explicit character width shrinks in proportion: 50 at height 200 becomes 25 at height
        // 100. A width of 0 stays 0 and leaves the proportions to the face.
        if (s.breite > 0) s.breite = std::max(1, f.schrift.breite * n / nVoll);
        if (passt(s)) {
            f.schrift = s;
            return;
        }
    }
    f.schrift = s;
    if (f.bUmbruch) return;  // the cell clips what is left
    // At the smallest size the text is cut, with "…" where it ends.
    std::vector<std::string> z = Zeichen(f.text);
    const std::string punkte = "\xE2\x80\xA6";
    while (!z.empty()) {
        z.pop_back();
        std::string t;
        for (const std::string& c : z) t += c;
        while (!t.empty() && t.back() == ' ') t.pop_back();
        // When no character is left the text becomes empty rather than a lone "…".
        if (TextBreite(t + punkte, s) <= nBreite || t.empty()) {
            f.text = t.empty() ? std::string() : t + punkte;
            return;
        }
    }
    f.text.clear();
}

void CNavZeichnung::Bild(const std::string& name, int x1, int y1, int x2, int y2)
{
    NavForm f = Neu(NavForm::Bild);
    f.rect = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    f.text = name;
    m_formen.push_back(std::move(f));
}

void CNavZeichnung::DrawKnotenKasten(Leiste l, const std::string& titel, const std::vector<NavZeile>& zeilen,
                                     const KastenArt& art)
{
    if (!m_bDrucken) return;
    // Nodes call this with whatever tools their symbol needed. The box sets its own look, and the
    // guard restores the node's tools when the function returns.
    Sichern s(*this);
    m_stift = NavStift{kSchwarz, 2};
    m_pinsel = NavPinsel{NavPinsel::Voll, kWeiss};
    m_schrift = NavSchrift{"Arial", 27, 0, 400, false};
    m_textfarbe = kSchwarz;
    DrawInfoBox(l, titel, zeilen, art);
}

void CNavZeichnung::Fuellung(int x1, int y1, int x2, int y2, std::uint32_t farbe)
{
    NavForm f = Neu(NavForm::Fuellung);
    f.rect = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    // Sets the brush of this shape alone; m_pinsel stays as the caller left it.
    f.pinsel = NavPinsel{NavPinsel::Voll, farbe};
    m_formen.push_back(std::move(f));
}

void CNavZeichnung::Invertiere(const NavRect& r)
{
    NavForm f = Neu(NavForm::Invertieren);
    f.rect = r;
    m_formen.push_back(std::move(f));
}

int CNavZeichnung::TextBreite(const std::string& text) const { return TextBreite(text, m_schrift); }

// Without a painter the line spacing is scaled by the ratio to the current font m_schrift, to
// which it belongs: with spacing 35 at height 27, a font of height 14 gets 35 * 14 / 27 = 18. The
// result is at least 1.
int CNavZeichnung::ZeilenHoehe(const NavSchrift& s) const
{
    if (m_fnZeilenHoehe) return m_fnZeilenHoehe(s);
    const int nBasis = std::max(1, std::abs(m_schrift.hoehe));
    return std::max(1, m_nZeilenAbstand * std::abs(s.hoehe) / nBasis);
}

int CNavZeichnung::TextBreite(const std::string& text, const NavSchrift& s) const
{
    if (m_fnTextBreite) return m_fnTextBreite(text, s);
    // Without a painter: half the character height per character is near enough for Arial.
    const int h = std::abs(s.hoehe);
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes: ten characters at height
    // 27 are taken as 135 units.
    int n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n * h / 2;
}

// ---- Lanes and boxes ----

void CNavZeichnung::DrawLeisten()
{
    // 235 is the distance between two lane tops, so the boxes fill their lane, and the width comes
    // to 875 / 4 + 4 = 222. Kasten reads both values, so on paper this must run before the first
    // box; Beginne sees to that.
    m_nKastenHoehe = 235;
    m_nKastenBreite = (900 - kBandBreite) / 4 + 4;
    Fuellung(0, kLeisteUnten, kBandBreite, kBild, kBlau);

    m_textfarbe = kWeiss;
    m_schrift = NavSchrift{"Courier", -kLeistenZeichen, 0, 700, false};
    for (int l = 0; l < 4; ++l) {
        const int oben = kLeisteOben[l];
        const int unten = l < 3 ? kLeisteOben[l + 1] : kLeisteUnten;
        const std::string titel = brn::LoadString(IDS_LEISTE[l]);
        const int n = static_cast<int>(titel.size());
        // Centres the column of characters in the lane. Eight characters between 1250 and 1015
        // start at 1132 + 100 = 1232 and end 200 lower.
        int y = (oben + unten) / 2 + n * kLeistenZeichen / 2;
        for (char c : titel) {
            TextGeklippt(0, y - kLeistenZeichen, kBandBreite, y, std::string(1, c), NavForm::Mitte);
            y -= kLeistenZeichen;
        }
    }
}

int CNavZeichnung::GleichVersatz(const std::vector<NavZeile>& zeilen) const
{
    // The values end at 170 and start together after the "="; the names take what is left,
    // at least up to the "=" at 85.
    int nWert = 0;
    for (const NavZeile& z : zeilen) nWert = std::max(nWert, TextBreite(z.wert));
    // The 3 leaves the gaps that Zeile puts between the cells. With a widest value of 50 and an
    // "=" of 15 the sign starts at 170 - 50 - 15 - 3 = 102, and the value's cell runs from 119 to
    // 170. Values count with at most 70, so one overlong value cannot squeeze the names; it is
    // fitted to its cell instead.
    return std::max(85, 170 - std::min(nWert, 70) - TextBreite("=") - 3);
}

// y is the upper edge of the row, which reaches m_nZeilenAbstand down from it. On screen the
// columns are fixed and nRechts and nGleich go unused.
void CNavZeichnung::Zeile(int x, int y, const NavZeile& z, int v, int nRechts, int nGleich)
{
    const int h = m_nZeilenAbstand;
    if (!m_bEinpassen) {
        TextGeklippt(x + 5 + v, y - h, x + 90 + v, y, z.name);
        Text(x + 85 + v, y, "=");
        TextGeklippt(x + 100 + v, y - h, x + 170 + v, y, z.wert);
        Text(x + 180 + v, y, z.einheit);
        return;
    }
    // On paper each part has a cell of its own: the name ends where "=" begins, the unit at the
    // box's inner edge.
    const int nBreite = TextBreite("=") + 1;
    TextGeklippt(x + 5 + v, y - h, x + nGleich - 1 + v, y, z.name);
    TextGeklippt(x + nGleich + v, y - h, x + nGleich + nBreite + v, y, "=");
    // The lower bound keeps the cell at least one unit wide even if the "=" has moved far to the
    // right.
    TextGeklippt(x + nGleich + nBreite + 1 + v, y - h, std::max(x + 170, x + nGleich + nBreite + 2) + v, y, z.wert);
    TextGeklippt(x + 180 + v, y - h, std::max(x + 181 + v, nRechts), y, z.einheit);
}

namespace {

// The frame of a box at the lane's cursor, which moves on; answers the box's left x.
int Kasten(CNavZeichnung& z, CNavZeichnung::Leiste l, const std::string& titel)
{
    const int x = z.m_anLeiste[l];
    const int oben = CNavZeichnung::kLeisteOben[l];
    z.Rechteck(x, oben, x + z.m_nKastenBreite, oben - z.m_nKastenHoehe);
    z.Rechteck(x, oben, x + z.m_nKastenBreite, oben - z.m_nKopfHoehe);
    // Centres the title line in the header band: (40 - 35) / 2 leaves 2 units above it. A line
    // taller than the band gets no margin.
    const int rand = std::max(0, (z.m_nKopfHoehe - z.m_nZeilenAbstand) / 2);
    z.TextGeklippt(x, oben - z.m_nKopfHoehe, x + z.m_nKastenBreite, oben - rand, titel, NavForm::Mitte);
    // One less than the width, so neighbouring boxes share their border line.
    z.m_anLeiste[l] += z.m_nKastenBreite - 1;
    return x;
}

bool Leer(const NavZeile& z) { return z.name.empty() && z.wert.empty() && z.einheit.empty(); }

}  // namespace

// Draws the frame, then walks down the rows and lets art decide which are shown and how. Rows that
// are skipped take no space and do not count towards nMaxZeilen.
void CNavZeichnung::DrawInfoBox(Leiste l, const std::string& titel, const std::vector<NavZeile>& zeilen,
                                const KastenArt& art)
{
    const int x = Kasten(*this, l, titel);
    const int h = m_nZeilenAbstand;
    const int nGleich = m_bEinpassen ? GleichVersatz(zeilen) : 85;
    // The first row starts just under the header band: in the top lane at 1250 - 10 - 35 = 1205,
    // with the band ending at 1210.
    int y = kLeisteOben[l] - 10 - h;
    int n = 0;
    for (const NavZeile& z : zeilen) {
        // Stops at the first id above the limit, so this relies on rows arriving in ascending
        // order of id.
        if (art.nBisId >= 0 && z.nId > art.nBisId) break;
        if (art.nMaxZeilen > 0 && n >= art.nMaxZeilen) break;
        if (Leer(z) || (art.bOhneId0 && z.nId == 0)) continue;
        ++n;
        if (art.bTitelZeilen && z.nId == 0) {
            // A title row may carry its text as name or as value; the name wins.
            const std::string text = z.name.empty() ? z.wert : z.name;
            const std::size_t strich = text.find('/');
            if (TextBreite(text) >= kTitelBreite && strich != std::string::npos) {
                TextGeklippt(x + 1, y - h, x + kTitelBreite, y, text.substr(0, strich + 1));
                // A split title takes two line heights but counts as one row. The slash stays at
                // the end of the first line.
                y -= h;
                TextGeklippt(x + 1, y - h, x + kTitelBreite, y, text.substr(strich + 1));
            } else {
                TextGeklippt(x + 1, y - h, x + kTitelBreite, y, text);
            }
        } else if (art.bNurNameQuer && z.wert.empty() && z.einheit.empty()) {
            TextGeklippt(x + 1, y - h, x + kTitelBreite, y, z.name);
        } else {
            Zeile(x, y, z, art.nVersatz, x + m_nKastenBreite - 2, nGleich);
        }
        y -= h;
    }
}

std::vector<NavZeile> CNavZeichnung::Zeilen(CISCBase* pElement) const
{
    std::vector<NavZeile> zeilen;
    if (!pElement) return zeilen;
    // The same variable goes into each call, since the element keeps its place in the listing
    // there; it must start at 0 and not be reset in the loop.
    int nKontext = 0;
    NavZeile z;
    // The elements number their rows one per call.
    while (static_cast<int>(zeilen.size()) < kMaxListenZeilen &&
           pElement->GetListZeile(&nKontext, z.name, z.wert, z.einheit, m_nAuswahl, m_bErgebnis)) {
        // The id is the row's position counted from 0, empty rows included. The KastenArt limits
        // and kSaugerDruckZeile refer to this number.
        z.nId = static_cast<int>(zeilen.size());
        zeilen.push_back(z);
    }
    return zeilen;
}

std::vector<NavZeile> CNavZeichnung::SaugerZeilen() const
{
    if (!m_pDoc) return {};
    std::vector<NavZeile> zeilen = Zeilen(&m_pDoc->Sauger);
    const CSKopf& kopf = m_pDoc->SKopf;
    const CErgebnis_MF::SaugerWerte* f = &kopf.SaugerEF;
    // With multiple occupancy the fan's figures come from that calculation's result, and there may
    // be none; f is then null and the listing's own value stands.
    if (m_pDoc->Mehrfachbelegung != 0) f = kopf.pErgebnisMF ? &kopf.pErgebnisMF->Sauger : nullptr;
    const bool bErgebnis = m_pDoc->ErgebnisGueltig != 0 && f && f->Aktiv != 0;
    for (NavZeile& z : zeilen) {
        if (z.nId != kSaugerDruckZeile) continue;
        // Without a valid result the page's requirement is all there is.
        const bool bGewaehlt = bErgebnis && f->Gewaehlt != 0;
        z.name = bGewaehlt ? "Prs" : "Prse";
        // The name changes even without a result, while the value from the listing is replaced
        // just when there is one.
        if (bErgebnis) z.wert = ListenWert(bGewaehlt ? f->Foerderdruck : f->Bedarf);
    }
    return zeilen;
}

std::vector<NavZeile> CNavZeichnung::KopfZeilen(bool bWerte) const
{
    std::vector<NavZeile> zeilen;
    if (!m_pDoc) return zeilen;
    const std::string& trenner = brn::ProgramState().m_decimal;
    CSKopfListe::Umgebung u =
        CSKopfListe::UmgebungDesKopfs(m_pDoc->SKopf, m_pDoc->ErgebnisGueltig != 0, trenner.empty() ? ',' : trenner[0]);
    // Has to be set before liste is built, which takes u in its constructor.
    u.bDin18160 = m_anlage.bDin18160;
    CSKopfListe liste(m_pDoc->SKopf.aErgebnisse, nullptr, u, bWerte ? CSKopfListe::WERTE : CSKopfListe::BEDINGUNGEN);
    NavZeile z;
    while (static_cast<int>(zeilen.size()) < kMaxListenZeilen && liste.GetZeile(z.name, z.wert, z.einheit, m_nAuswahl)) {
        // Here the id is the row code of the row just fetched, not its position;
        // DrawErgebnisKaesten groups by it.
        z.nId = liste.GetZeilenCode();
        zeilen.push_back(z);
    }
    return zeilen;
}

// Distributes the rows over boxes by their code: the tens are the group, a code divisible by 10
// opens the next box, and 99 ends the list. Codes 10, 11, 20, 21 give two boxes, the first titled
// from the string table and the second from the text after "@" in its opening row.
void CNavZeichnung::DrawErgebnisKaesten(const std::vector<NavZeile>& zeilen)
{
    const int h = m_nZeilenAbstand;
    const int nTitel = m_anlage.bSaugerAktiv && m_anlage.bDin18160 ? IDS_DIN18160 : IDS_VOLLLAST_EW;
    int x = Kasten(*this, NACHWEIS, brn::LoadString(nTitel));
    const int yStart = kLeisteOben[NACHWEIS] - 10 - h;
    const int nGleich = m_bEinpassen ? GleichVersatz(zeilen) : 85;
    int y = yStart;
    bool bErste = true;
    const std::uint32_t textfarbe = m_textfarbe;
    for (NavZeile z : zeilen) {
        if (z.nId == 99) break;
        std::string titel;
        const std::size_t at = z.name.find('@');
        if (at != std::string::npos) {
            titel = z.name.substr(at + 1);
            // The title is cut off before the test for an empty row, so a row that held nothing
            // but a title draws nothing.
            z.name.erase(at);
        }
        if (Leer(z)) continue;
        if (!bErste && z.nId % 10 == 0) {
            x = Kasten(*this, NACHWEIS, titel);
            y = yStart;
        }
        bErste = false;
        // A secondary-air device's state is shown, not judged: no verdict's colour; nor is a
        // limit that is still open.
        std::string wert = z.wert;
        // ParseDouble is given a point whatever separator the listing used. Text that is no number
        // gives no value, and the row stays uncoloured.
        std::replace(wert.begin(), wert.end(), ',', '.');
        const std::optional<double> dWert = brn::ParseDouble(wert);
        if (m_bFarbe && CSKopfListe::IsGruppeBeurteilt(z.nId / 10) && dWert) {
            const bool bNegativ = *dWert < 0.0;
            // The stripe is added before the row's text, which would otherwise be covered.
            // Negative values get white on red, zero and above black on green.
            Fuellung(x + 4, y - h, x + 4 + kKastenInnen, y, bNegativ ? kRot : kHellgruen);
            m_textfarbe = bNegativ ? kWeiss : kSchwarz;
        }
        Zeile(x + 4, y, z, 0, x + m_nKastenBreite - 2, nGleich);
        // Puts the colour back for each row, so a verdict does not tint the next one.
        m_textfarbe = textfarbe;
        y -= h;
    }
}
