/*
 * Draws a chimney shared by several floors in two ways: as a clickable picture for view and panel,
 * and as a sketch with texts and verdict for the report. NavAnlageMF::Aus first copies floors and
 * flags out of the document; the drawing class keeps that copy, while the texts are fetched from
 * the document as they are drawn. Ansicht sets size, width and shift, has Bild draw shapes and
 * record markers in the same pass, and then lets DrawPosMAuswahl search those markers. Druck works
 * out its own layout and records no markers. Both walk a floor from the chimney outwards and keep
 * a running count of its connecting pieces.
 */
#include "document/CNavZeichnungMF.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "calculation/CSKopfFunktionsnachweis.h"
#include "document/CBrantelDoc.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

using namespace NavFarbe;


constexpr int IDS_NAVIGATOR = 10268;
constexpr int IDS_AUFSATZ = 10269;
constexpr int IDS_BELEGUNGSSKIZZE = 10270;
constexpr int IDS_BEWERTUNG = 10271;
constexpr int IDS_ERFUELLT_TEIL2 = 10272;
constexpr int IDS_NICHT_ERFUELLT_TEIL2 = 10273;
constexpr int IDS_SAUGER_HINWEIS = 10556;
constexpr int IDS_ERFUELLT = 10831;
constexpr int IDS_NICHT_ERFUELLT = 10832;
constexpr int IDS_NICHT_ALLE_ZUSTAENDE = 10970;

// Marker kinds and their hints.
constexpr int kMarkeWrz = 2, kMarkeSchorn = 4, kMarkeVerb = 5, kMarkeKopf = 7;

// Marke stores this number with each marker, so a new marker kind needs a case here or it carries
// 0.
unsigned Hinweis(int nArt)
{
    switch (nArt) {
    case kMarkeWrz: return 61216;
    case kMarkeVerb: return 61217;
    case kMarkeSchorn: return 61218;
    case kMarkeKopf: return 133;
    default: return 0;
    }
}

// Fill and text colour of a heat-generator box by fuel class.
struct Klasse {
    std::uint32_t fuellung, text;
};
// Class 2 has a dark fill and therefore needs white text. Other values than 0 to 2 give a white
// box, which is what Bild gets by passing 3 when there is no document.
Klasse KlassenFarbe(int n)
{
    switch (n) {
    case 0: return {NavRgb(255, 255, 128), kSchwarz};
    case 1: return {NavRgb(128, 255, 255), kSchwarz};
    case 2: return {NavRgb(128, 0, 0), kWeiss};
    default: return {kWeiss, kSchwarz};
    }
}

std::string Nummer(int a, int b)
{
    char s[32];
    std::snprintf(s, sizeof s, "%d.%d", a, b);
    return s;
}

// The umlaut is spelled as its two UTF-8 bytes. The escape ends before the l because l is no hex
// digit; a letter from a to f in that place would be read as part of the escape.
constexpr const char* kKeinErgebnis = "Kein g\xC3\xBCltiges Berechnungsergebnis";

// Tabs become blanks up to the next multiple of eight characters.
std::string OhneTabs(const std::string& s)
{
    std::string r;
    int spalte = 0;
    for (char c : s) {
        if (c == '\t') {
            // The loop body runs before the test, so a tab that already stands on a multiple of
            // eight still yields eight blanks. After "ab" it adds six, and the next character
            // starts in column 8.
            do {
                r += ' ';
                ++spalte;
            } while (spalte % 8 != 0);
        } else {
            r += c;
            spalte = c == '\n' ? 0 : spalte + 1;
        }
    }
    return r;
}

// A line that is only a label ("Bauart :" without a construction type) says nothing on paper.
std::string OhneLeereAngaben(const std::string& s)
{
    std::string r;
    std::size_t start = 0;
    // The comparison includes the end itself, so a text ending in a line break gets one last empty
    // line, for which substr returns an empty string instead of throwing.
    while (start <= s.size()) {
        const std::size_t e = s.find('\n', start);
        std::string zeile = s.substr(start, e == std::string::npos ? std::string::npos : e - start);
        // Only the copy is trimmed for the test; a line that is kept goes out with its own
        // trailing blanks. Tabs are not trimmed here, so they must have been turned into blanks
        // before.
        std::string ohne = zeile;
        while (!ohne.empty() && (ohne.back() == ' ' || ohne.back() == '\r')) ohne.pop_back();
        // A dropped line takes its line break with it: "Bauart :\nTyp: A" becomes "Typ: A". Empty
        // lines stay, as they do not end in a colon.
        if (ohne.empty() || ohne.back() != ':') r += zeile + (e == std::string::npos ? "" : "\n");
        if (e == std::string::npos) break;
        start = e + 1;
    }
    return r;
}

}  // namespace

NavAnlageMF NavAnlageMF::Aus(CBrantelDoc& doc)
{
    NavAnlageMF a;
    const CAufBauE& A = doc.Aufbau;
    // The stored floor count is limited to the size of AnzFst, so the loop cannot index past it,
    // and a negative count gives no floors. Both vectors grow together and keep the same length.
    const int n = std::clamp(static_cast<int>(A.Belegungen.m_sW), 0, static_cast<int>(A.AnzFst.size()));
    for (int r = 0; r < n; ++r) {
        a.anPositionen.push_back(A.AnzFst[static_cast<std::size_t>(r)].m_sW);
        a.anGruppe.push_back(doc.GetWert(DwGruppe, r).Int());
    }
    a.nLage = A.Lage.m_sW;
    a.nKopfDaemmung = doc.GetWert(DwKopfDaemmung).Int();
    a.nAbsSchorn = brn::ProgramState().m_nAbsSchornMF;
    a.nAnzahlSchornAbschnitte = doc.GetWert(DwAnzahlSchornAbschnitte).Int();
    a.bAufsatz = doc.GetWert(DwAufsatz).Int() != 0;
    a.bAlleBetriebszustaende = doc.GetWert(DwAlleBetriebszustaende).Int() != 0;
    a.bWrzUeberdruck = doc.GetWert(DwWrzUeberdruck).Int() != 0;
    a.bNachweis = doc.GetWert(DwNachweisMF).Int() != 0;
    a.bErgebnisGueltig = doc.ErgebnisGueltig != 0;
    // The fan the verdict counts on, as the report and the listing say it.
    const std::string& t = brn::ProgramState().m_decimal;
    // Only the first character of the decimal setting is passed on, with a comma when the setting
    // is empty, because t[0] would then be no usable separator.
    const auto sauger = CSKopfFunktionsnachweis::SaugerAussageMF(doc.SKopf, A, t.empty() ? ',' : t[0]);
    a.bSaugerHinweis = sauger.bGewaehrleistet;
    // The sentence is kept only when the note does not apply, so Druck has at most one of the two
    // to print.
    if (!a.bSaugerHinweis) a.strSaugerBedingung = sauger.strSatz;
    return a;
}

// Floors count from 1 here, as in the drawing loops. A floor outside the list gives 0, which the
// drawing treats as neither of the special groups 1 and 2.
int NavAnlageMF::Gruppe(int nBelegung) const
{
    const int r = nBelegung - 1;
    return r >= 0 && r < static_cast<int>(anGruppe.size()) ? anGruppe[static_cast<std::size_t>(r)] : 0;
}

// Three boxes are the most that fit the narrow picture: Bild sets them 110 apart and 50 to each
// side of the centre, so the third ends at 380, the length of the narrow floor line. A fourth
// would end at 490.
bool NavAnlageMF::VielePositionen() const
{
    for (int r = 0; r < std::min(5, Belegungen()); ++r)
        if (anPositionen[static_cast<std::size_t>(r)] > 3) return true;
    return false;
}

// The drawing helper gets an empty NavAnlage, since the floors come from m_a and the helper serves
// for its shapes, its text calls and its document pointer.
CNavZeichnungMF::CNavZeichnungMF(CBrantelDoc* pDoc, const NavAnlageMF& anlage, int nZeilenAbstand)
    : m_z(pDoc, NavAnlage{}, nZeilenAbstand), m_a(anlage)
{
}

std::string CNavZeichnungMF::Text(int nId, int nBelegung, int nPosition) const
{
    if (!m_z.m_pDoc) return {};
    return m_z.m_pDoc->GetWert(nId, nBelegung, nPosition).Text();
}

// The corners may come in either order, as pieces running to the left pass the larger x first.
// Coordinates are given without the shift m_nU that the shapes get. The place in the list matters:
// markers put in front end up in reverse order of their calls, and searches take the first match.
void CNavZeichnungMF::Marke(CNavigate& root, bool bVorn, int nArt, int nBelegung, int nPosition, int x1, int y1,
                            int x2, int y2)
{
    CNavPosM m;
    m.m_nBelegung = nBelegung;
    m.m_nPosition = nPosition;
    m.m_nMeldung = NAV_MELDUNG_AUSWAHL;
    m.m_nHinweis = Hinweis(nArt);
    m.m_nArt = nArt;
    m.m_rect = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    if (bVorn)
        root.m_aMarken.insert(root.m_aMarken.begin(), m);
    else
        root.m_aMarken.push_back(m);
}

// Returns before touching the root if the tree is not a multiple one. Otherwise size, width and
// shift have to be set before Bild reads them, and the old markers cleared before it adds new
// ones.
bool CNavZeichnungMF::Ansicht(CNavigate& root, int nVerschiebung, bool bPanel)
{
    if (!root.m_bMehrfach) return false;
    const int n = m_a.Belegungen();
    m_nE = CNavigate::BildGroesseMF(n);
    m_bBreit = m_a.VielePositionen() || m_a.nLage != 0;
    root.m_bBreit = m_bBreit ? 1 : 0;
    // The shift depends on both the caller and the width. The view's 200 gives 0 in the wide
    // picture and 200 in the narrow one; the panel's -1 gives -300 and 0.
    if (m_bBreit)
        m_nU = nVerschiebung < 0 ? -300 : 0;
    else
        m_nU = std::max(nVerschiebung, 0);
    m_bDrucken = bPanel ? 0 : 1;

    CNavZeichnung& z = m_z;
    z.m_schrift = NavSchrift{"Arial", -25, 0, 400, false};
    z.Fuellung(0, 0, m_nE, m_nE, NavRgb(255, 255, 210));
    if (bPanel) {
        CNavZeichnung::Sichern s(z);
        z.m_schrift = NavSchrift{"Arial", 200, 50, 400, false};
        z.Text(0, 0, brn::LoadString(IDS_NAVIGATOR));
    }
    root.m_aMarken.clear();
    Bild(root);
    // Has to follow Bild, because the selected marker is looked up in the list Bild has just
    // built.
    DrawPosMAuswahl(root, !bPanel);
    return true;
}

void CNavZeichnungMF::Bild(CNavigate& root)
{
    CNavZeichnung& z = m_z;
    const int n = m_a.Belegungen();
    const int E = m_nE, u = m_nU;
    const bool bBreit = m_bBreit;
    const NavStift wand{kDunkelgruen, 8}, rahmen{NavRgb(255, 128, 0), 8}, dach{kDunkelrot, 8};
    if (n < 8) z.m_schrift.hoehe = -16;
    const int lh = std::abs(z.m_schrift.hoehe) + 4;

    if (!(n == 5 && bBreit)) {
        z.m_stift = dach;
        z.Linie(E, 220, 420, 50);
        z.m_stift = wand;
        z.Linie(E - 10, 220, 420, 220);
    }
    z.m_stift = wand;
    // Another position than 0 makes the picture wide, with the chimney between E - 70 and E - 20.
    // At E - 77 the wall then stands to the left of an unshifted chimney, which is thus outside
    // the building.
    const int xWand = m_a.nLage != 0 ? E - 77 : E - 10;
    const int yBoden = bBreit ? E - 55 : E - 15;
    z.Linie(xWand, 220, xWand, yBoden);
    if (!bBreit) z.Linie(xWand, yBoden, 500, yBoden);

    int xc = 0, h = 0;
    z.m_stift = rahmen;
    z.m_pinsel = NavPinsel{NavPinsel::Voll, kDunkelrot};
    if (bBreit) {
        z.Rechteck(u + E - 70, 50, u + E - 20, E - 55);
        xc = E - 45;
        // At least five floor heights are reserved, so few floors do not get stretched over the
        // whole picture. With E 1250 and three floors, h is 1150 / 5 = 230; the narrow picture
        // reserves six and gets 191.
        h = (E - 100) / std::max(n, 5);
    } else {
        z.Rechteck(E / 2 + u - 25, 50, E / 2 + u + 25, E - 15);
        xc = E / 2;
        h = (E - 100) / (n < 6 ? 6 : n + 1);
    }

    int nLetzte = 0, wLetzte = 0;
    for (int j = 1; j <= n; ++j) {
        const int nPos = m_a.anPositionen[static_cast<std::size_t>(j - 1)];
        // An empty floor is skipped but keeps its height, because w is computed from j. This also
        // means the topmost drawn floor can be lower than n, hence nLetzte.
        if (nPos <= 0) continue;
        // w is the level of the connecting pieces and F the top of the boxes. In the wide picture
        // with E 1250 and h 230, floor 1 has w 995 and F 1045; its boxes end at 1195, exactly on
        // yBoden.
        const int w = E - 25 - j * h;
        const int F = w + 50;
        int dir = -1, xs = 0;
        if (bBreit) {
            xs = E - 70;
        } else if (j % 2 == 1) {
            xs = xc - 25;
        } else {
            dir = 1;
            xs = xc + 25;
        }
        const int g = m_a.Gruppe(j);
        // Counts the pieces still to be placed. A box takes two, the stretch of collector and the
        // branch down to it, and the outermost takes one unless the group is 1. Three boxes run 5,
        // 3, 1, 0, or 6, 4, 2, 0 in group 1.
        int zaehler = 2 * nPos - 1 + (g == 1 ? 1 : 0);

        // The floor line starts 6 units off the chimney. On floor 1, which lies to the left, it
        // starts 50 further right and so passes under the chimney as well.
        z.m_stift = wand;
        // 190 * 3.5 wide, else 190 * 2.
        z.Linie(xs + (j == 1 ? 50 : 0) + dir * 6 + u, F + 150, xs + dir * (bBreit ? 665 : 380) + u, F + 150);

        // A connecting piece: black under silver.
        auto rohr = [&](std::vector<NavPunkt> weg) {
            // The whole path is drawn in black before any silver goes on top, leaving a black edge
            // of 2 units on each side. Finishing one segment at a time would let black edges cut
            // across the corners.
            for (const NavStift& s : {NavStift{kSchwarz, 24}, NavStift{kSilber, 20}}) {
                z.m_stift = s;
                for (std::size_t k = 1; k < weg.size(); ++k)
                    z.Linie(weg[k - 1].x, weg[k - 1].y, weg[k].x, weg[k].y);
            }
        };

        int x = xs;
        // Runs from the chimney outwards, so the highest number stands next to the chimney and
        // position 1 is outermost.
        for (int p = nPos; p >= 1; --p) {
            const int x2 = x + 110 * dir;  // the box's centre
            if (g != 2) {
                const bool bDoppelt = zaehler > 1 || (zaehler == 1 && g == 1);
                if (bDoppelt) {
                    // Two markers share the same kind, floor and position here: the collector
                    // stretch goes to the back of the list, the branch above the box to the front.
                    Marke(root, false, kMarkeVerb, j, p, x + 20, F - 75, x + 20 + 110 * dir, F - 25);
                    Marke(root, true, kMarkeVerb, j, p, x2 - 20, w, x2 + 20, F);
                    zaehler -= 2;
                } else {
                    Marke(root, false, kMarkeVerb, j, p, x, w, x2, F);
                    zaehler -= 1;
                }
                if (zaehler == 0 && g == 1) {
                    // The last piece of a collector floor reaches past its heat generator.
                    rohr({{x + u, w}, {x2 + 30 * dir + u, w}});
                    rohr({{x2 + u, w}, {x2 + u, F}});
                } else {
                    rohr({{x + u, w}, {x2 + u, w}, {x2 + u, F}});
                }
            } else if (zaehler == 3) {
                // In group 2 with two boxes the count starts at 3. The nearer box's piece leaves
                // the chimney 50 above w, runs 160 out, drops to w and turns back to the box at
                // 110. Setting the count to 1 then sends the second box into the other branch.
                rohr({{x + u, F - 100}, {x + 160 * dir + u, F - 100}, {x + 160 * dir + u, w}, {x2 + u, w}, {x2 + u, F}});
                Marke(root, false, kMarkeVerb, j, p, x + 20, F - 150, x + 20 + 160 * dir, F - 70);
                Marke(root, false, kMarkeVerb, j, p, x + 160 * dir, F - 90, x + 160 * dir + 50, F);
                zaehler = 1;
            } else {
                rohr({{x2 + u, F}, {x2 + u, w}, {x + u - 45, w}});
                Marke(root, false, kMarkeVerb, j, p, x2, F - 90, x2 + 50, F);
                zaehler -= 1;
            }

            // The heat generator in its fuel-class colour.
            const Klasse k = KlassenFarbe(m_z.m_pDoc ? m_z.m_pDoc->GetWert(DwBrennstoffKlasse, j, p).Int() : 3);
            z.m_stift = NavStift{kSchwarz, 1};
            z.m_pinsel = NavPinsel{NavPinsel::Voll, k.fuellung};
            z.Rechteck(x2 + u - 50, F, x2 + u + 50, F + 150);
            Marke(root, true, kMarkeWrz, j, p, x2 - 50, F, x2 + 50, F + 150);
            if (m_bDrucken == 1) {
                z.m_textfarbe = k.text;
                z.Text(x2 + u - 10, F, Nummer(j, p));
                // The lines advance by lh - 4, so neighbours overlap slightly. With font height
                // 16, lh is 20 and the fourth line ends 84 below the box's top, well inside its
                // 150.
                int y = F + lh - 4;
                for (int id : {DwTextQn, DwTextTw, DwTextPw, DwTextDhw}) {
                    z.TextGeklippt(x2 + u - 50, y, x2 + u + 50, y + lh, Text(id, j, p));
                    y += lh - 4;
                }
                z.m_textfarbe = kSchwarz;
            }
            // The next piece starts at the centre of this box, which chains the boxes along the
            // floor.
            x = x2;
        }
        Marke(root, true, kMarkeSchorn, j, 0, xc - 25, w - h, xc + 25, w);
        nLetzte = j;
        wLetzte = w;
    }

    if (nLetzte > 0) {
        const int r = m_a.nAbsSchorn;
        // The top floor's chimney marker is the first kind-4 marker of the list.
        auto it = std::find_if(root.m_aMarken.begin(), root.m_aMarken.end(), [&](const CNavPosM& m) {
            return m.m_nArt == kMarkeSchorn && m.m_nBelegung == nLetzte;
        });
        // Without sections above, the top floor's marker is stretched up to just below the
        // chimney's mouth at 50.
        if (r < 1) {
            if (it != root.m_aMarken.end()) it->m_rect.top = 60;
        } else {
            // The height above the top floor is shared by that floor's own marker and the r
            // sections. With wLetzte 420 and r 2, b is 140: the floor keeps 280 to 420, the
            // sections get 140 to 280 and 0 to 140.
            const int b = wLetzte / (r + 1);
            // Must come before the loop, because Marke inserts into the same vector and the
            // iterator may not be used after that.
            if (it != root.m_aMarken.end()) it->m_rect.top = wLetzte - b;
            for (int k = 1; k <= r; ++k)
                Marke(root, true, kMarkeSchorn, nLetzte + k, 0, xc - 25, wLetzte - (k + 1) * b, xc + 25,
                      wLetzte - k * b);
        }
    }

    if (m_a.nKopfDaemmung != 0) {
        const bool bKurz = m_a.nKopfDaemmung == 1;
        z.m_stift = NavStift{kGrau, 20};
        z.Linie(xc + u - 30, 50, xc + u + 30, 50);
        z.Linie(xc + u + 30, 50, xc + u + 30, bKurz ? 115 : 205);
        z.Linie(xc + u - 30, 50, xc + u - 30, bKurz ? 105 : 205);
        Marke(root, true, kMarkeKopf, 0, 0, xc - 30, 0, xc + 30, 70);
    }
}

// Compares kind, floor and position and stops at the first match. For a connecting piece with two
// markers that is the one put in front, the branch above its box.
void CNavZeichnungMF::DrawPosMAuswahl(const CNavigate& root, bool bAnsicht)
{
    if (root.m_nSelMarke == 0 || bAnsicht) return;
    for (const CNavPosM& m : root.m_aMarken) {
        if (m.m_nArt != root.m_nSelArt || m.m_nBelegung != root.m_nSelIndex || m.m_nPosition != root.m_nSelSubIndex)
            continue;
        // Markers hold unshifted coordinates, so the panel's shift is added again here. It must
        // equal the one Ansicht derives for the panel, or the outline misses its shape.
        const int d = root.m_bBreit ? -300 : 0;
        CNavZeichnung::Sichern s(m_z);
        m_z.m_stift = NavStift{kSchwarz, 1};
        m_z.m_pinsel = NavPinsel{NavPinsel::Voll, NavRgb(0, 255, 0)};
        m_z.Rechteck(m.m_rect.left + d, m.m_rect.top, m.m_rect.right + d, m.m_rect.bottom);
        m_z.m_pinsel = NavPinsel{NavPinsel::Kreuzschraffur, kSchwarz};
        m_z.Rechteck(m.m_rect.left + d, m.m_rect.top, m.m_rect.right + d, m.m_rect.bottom);
        return;
    }
}

namespace {

// The text as one line when it takes no more than nLaenge in the drawing's font, else its words
// one per line.
std::vector<std::string> Spalten(const CNavZeichnung& z, const std::string& text, int nLaenge)
{
    if (text.empty()) return {};
    // The width is measured in the font set at that moment, so the caller has to choose the font
    // first.
    if (z.TextBreite(text) <= nLaenge) return {text};
    std::vector<std::string> w;
    std::size_t i = 0;
    while (i < text.size()) {
        // Without a further blank the end of the text serves as the end of the word, which also
        // ends the loop. Doubled blanks give an empty stretch and are left out.
        const std::size_t b = std::min(text.find(' ', i), text.size());
        if (b > i) w.push_back(text.substr(i, b - i));
        i = b + 1;
    }
    return w;
}

}  // namespace

// b and c are the left and right edges, t and d the top and bottom. Pen, brush, font and fitting
// flag of m_z are left changed on return. Here only the number of positions decides on the wide
// layout, not the chimney's place as in Ansicht.
void CNavZeichnungMF::Druck(int b, int t, int c, int d)
{
    CNavZeichnung& z = m_z;
    const int n = m_a.Belegungen();
    const NavSchrift G{"Arial", 25, 0, 400, false};
    NavSchrift F = G;
    F.nWinkel = 900;
    const NavSchrift T{"Arial", 50, 0, 900, false};
    const NavSchrift S{"Arial", 30, 0, 400, false};
    const int lh = z.m_nZeilenAbstand;
    const bool bBreit = m_a.VielePositionen();
    z.m_textfarbe = kSchwarz;
    z.m_bEinpassen = true;

    const int left3 = c - 400, V = (c - b) / 2;
    int h = 0, xc = 0, links = 0;
    if (bBreit) {
        h = (d - 600) / 5;
        xc = c - 350;
        links = left3;
    } else {
        h = (d - 600) / (n < 6 ? 7 : n + 2);
        xc = V;
        links = b + V - 50;
    }
    const int schornRechts = links + 100;
    // The floors stand so high that the lowest heat generator ends above the heading of the
    // assessment (d - 400); on a low picture they move up together.
    const int nKastenTiefe = n < 6 ? 360 : 220;
    // For a first floor with h 200 and the deep box, X0 is d - 500 - (360 - 90 - 200) = d - 570.
    // Its pieces lie at d - 770 and its boxes end at d - 410, 10 above the heading. The shallow
    // box leads to the same end when h is below 130.
    const int X0 = d - 500 - std::max(0, nKastenTiefe - 90 - h);

    z.m_stift = NavStift{kSchwarz, 8};
    z.m_pinsel = NavPinsel{NavPinsel::Voll, NavRgb(166, 202, 240)};
    z.Rechteck(links, t, links + 100, d - 430);
    z.Linie(b + 400, d - 430, left3, d - 430);

    int i = 0;
    for (int j = 1; j <= n; ++j) {
        const int nPos = m_a.anPositionen[static_cast<std::size_t>(j - 1)];
        if (nPos <= 0) continue;
        // Height follows the count of drawn floors, so an empty floor leaves no gap, unlike in
        // Bild. Labels and document texts still go by j.
        ++i;
        const int X = X0 - i * h;
        int dir = -1, xs = 0;
        if (bBreit) {
            xs = left3;
        } else if (j % 2 == 1) {
            xs = b + V - 50;
        } else {
            dir = 1;
            xs = b + V + 50;
        }
        const int g = m_a.Gruppe(j);
        // Group 2 leaves the chimney 100 higher; its branches down to the boxes are longer by as
        // much.
        const int o = g == 2 ? -100 : 0;
        int zaehler = 2 * nPos - 1 + (g == 1 ? 1 : 0);

        // The chimney of this floor, its number and the floor's mark; the chimney's texts run up
        // the floor, below the label of a connecting piece that leaves to the right.
        const int yOberkante = dir > 0 && n <= 5 && !bBreit ? X + o + 12 + 2 * lh + 5 : X + 10;
        const int nSchornLaenge = X + h - 10 - yOberkante;
        // The upright font has to be set before Spalten, which measures with it.
        z.m_schrift = F;
        // On a floor too low for a text its words take a line each, rather than being cut.
        int nSpalte = 0;
        for (int id : {DwTextSchorn, DwTextSchornDh}) {
            for (const std::string& zeile : Spalten(z, Text(id, j, 0), nSchornLaenge))
                z.TextBegrenzt(schornRechts + 5 + nSpalte++ * lh, X + h - 10, zeile, nSchornLaenge);
        }
        z.m_schrift = G;
        // The number stands to the right of all text columns, and of at least two, so floors with
        // short texts keep their numbers in line.
        z.Text(schornRechts + std::max(2, nSpalte) * lh + 10, X + h / 2, std::to_string(j));
        z.m_stift = NavStift{kSchwarz, 1};
        z.Linie(xs - dir * 10, X + o, xs - dir * 90, X + o);

        int x = xs;
        for (int p = nPos; p >= 1; --p) {
            // The last piece of a group 1 floor is 40 longer. The count is 2 there and nowhere
            // else on such a floor.
            const int lang = zaehler == 2 && g == 1 ? 290 : 250;
            const int x2 = x + lang * dir;
            z.m_stift = NavStift{kSchwarz, 16};
            if (g == 2) {
                z.Linie(x, X + o, x2, X + o);
                z.Linie(x2, X + o, x2, X + 130);
            } else {
                z.Linie(x, X, x2, X);
                z.Linie(x2, X, x2, X + 130);
            }
            if (m_z.m_pDoc && m_z.m_pDoc->GetWert(DwAbsperrArt, j, p).Int() != 0) {
                z.m_stift = NavStift{kSchwarz, 8};
                z.Linie(x2 - 20, X + 60, x2 + 20, X + 60);
            }
            if (n <= 5) {
                z.m_schrift = G;
                // Takes the left end of the piece whichever way it runs, so the label reads along
                // it; 10 in and 230 wide fits the shortest piece of 250.
                const int l = std::min(x, x2) + 10;
                z.TextGeklippt(l, X + o + 12, l + 230, X + o + 12 + lh, Text(DwTextVerb, j, p));
                z.Text(l, X + o + 12 + lh, " " + Nummer(j, zaehler));
            }
            // The count doubles as the number printed on the piece, so it may change only after
            // the label is drawn. Three boxes are labelled 5, 3, 1, or 6, 4, 2 in group 1.
            zaehler -= zaehler > 1 ? 2 : 1;

            z.m_stift = NavStift{kSchwarz, 2};
            z.m_pinsel = NavPinsel{NavPinsel::Voll, kWeiss};
            if (n < 6) {
                z.Rechteck(x2 - 100, X + 130, x2 + 100, X + 360);
                z.m_schrift = G;
                z.Text(x2 - 10, X + 135, Nummer(j, p));
                // Six lines start one line below the number. At lh 30 they end at X + 345 inside a
                // box ending at X + 360; a spacing above 32 would run over its edge.
                int y = X + lh + 135;
                for (int id : {DwTextHersteller, DwTextTyp, DwTextWrzArt, DwTextBrennstoff, DwTextQn, DwTextDhw}) {
                    z.TextGeklippt(x2 - 95, y, x2 + 95, y + lh, Text(id, j, p));
                    y += lh;
                }
            } else {
                // The small box still says which heat generator it is and its output.
                z.Rechteck(x2 - 50, X + 130, x2 + 50, X + 220);
                z.m_schrift = G;
                z.TextGeklippt(x2 - 48, X + 135, x2 + 48, X + 135 + lh, Nummer(j, p), NavForm::Mitte);
                z.TextGeklippt(x2 - 48, X + 135 + lh, x2 + 48, X + 135 + 2 * lh, Text(DwTextQn, j, p), NavForm::Mitte);
            }
            x = x2;
        }
    }

    // The sections above the top floor.
    const int k = m_a.nAnzahlSchornAbschnitte;
    const int yOben = X0 - i * h;
    // The inner maximum prevents a division by zero without sections, the outer one a height below
    // 1. With yOben 1000, h 285 and two sections, s is 307.
    const int s = std::max(1, (yOben - h - 100) / std::max(k, 1));
    for (int q = 1; q <= k; ++q) {
        const int yu = yOben - (q - 1) * s, yo = yOben - q * s;
        const int nNummer = n + q;
        std::string text = Text(DwTextSchorn, nNummer, 0);
        // The text is split at its first blank into two upright columns. The next text keeps the
        // third column even if there was no blank.
        const std::size_t blank = text.find(' ');
        z.m_schrift = F;
        z.TextBegrenzt(schornRechts + 5, yu - 10, blank == std::string::npos ? text : text.substr(0, blank), s - 20);
        if (blank != std::string::npos) z.TextBegrenzt(schornRechts + 5 + lh, yu - 10, text.substr(blank + 1), s - 20);
        z.TextBegrenzt(schornRechts + 5 + 2 * lh, yu - 10, Text(DwTextSchornDh, nNummer, 0), s - 20);
        z.m_schrift = G;
        // The number beside the section's three lines of text.
        z.Text(std::max(xc + 135, schornRechts + 10 + 3 * lh), (yu + yo) / 2, std::to_string(nNummer));
        z.m_stift = NavStift{kSchwarz, 1};
        z.Linie(xc + 50, yo, xc + 130, yo);
        // The label belongs to the topmost section, so none is printed when there are no sections.
        if (q == k && m_a.bAufsatz) z.TextBegrenzt(links + 10, (yu + yo) / 2, brn::LoadString(IDS_AUFSATZ), 85);
    }

    if (m_a.nKopfDaemmung != 0) {
        // The cladding reaches down to one floor height and 100 units above the topmost drawn
        // floor, as a hatched strip on each side of the chimney.
        const int unten = X0 - (i + 1) * h - 100;
        z.m_stift = NavStift{kSchwarz, 1};
        z.m_pinsel = NavPinsel{NavPinsel::Kreuzschraffur, kSchwarz};
        if (bBreit) {
            z.Rechteck(left3, t, c - 420, unten);
            z.Rechteck(c - 300, t, c - 280, unten);
        } else {
            z.Rechteck(b + V - 75, t, b + V - 54, unten);
            z.Rechteck(b + V + 54, t, b + V + 75, unten);
        }
    }

    z.m_schrift = T;
    z.Text(b, t, brn::LoadString(IDS_BELEGUNGSSKIZZE));
    z.m_schrift = S;
    if (m_z.m_pDoc) {
        // Tabs have to go first: a label followed by a tab would not end in a colon for
        // OhneLeereAngaben and would stay on the page.
        z.TextUmbrochen(b, t + 100, b + 750, t + 1100,
                        OhneLeereAngaben(OhneTabs(m_z.m_pDoc->GetWert(DwTextSchornInfo).Text())));
    }
    z.m_schrift = T;
    z.TextGeklippt(b, d - 400, c, d - 300, brn::LoadString(IDS_BEWERTUNG), NavForm::Mitte);
    z.m_schrift = S;
    // Without a valid result there is no verdict to print, only that there is none.
    if (m_z.m_pDoc && m_a.bErgebnisGueltig) {
        z.TextUmbrochen(V - 250, d - 300, V + 700, d - 300 + 5 * lh, OhneTabs(m_z.m_pDoc->GetWert(DwTextNachweisMF).Text()));
    }

    // Stays in force unless all operating states are covered; only then do the overpressure flag
    // and the proof choose among the four verdicts.
    int nUrteil = IDS_NICHT_ALLE_ZUSTAENDE;
    if (m_a.bAlleBetriebszustaende) {
        if (m_a.bWrzUeberdruck)
            nUrteil = m_a.bNachweis ? IDS_ERFUELLT : IDS_NICHT_ERFUELLT;
        else
            nUrteil = m_a.bNachweis ? IDS_ERFUELLT_TEIL2 : IDS_NICHT_ERFUELLT_TEIL2;
    }
    // Leaves the five lines of the assessment text above and one line free.
    const int yUrteil = d - 300 + 6 * lh;
    z.TextGeklippt(b, yUrteil, c, yUrteil + 2 * lh,
                   m_a.bErgebnisGueltig ? brn::LoadString(nUrteil) : std::string(kKeinErgebnis), NavForm::Mitte);
    // The fan note is printed even without a valid result, whereas the sentence naming the
    // condition appears only together with a verdict.
    if (m_a.bSaugerHinweis)
        z.TextGeklippt(b, yUrteil + 2 * lh, c, yUrteil + 4 * lh, brn::LoadString(IDS_SAUGER_HINWEIS), NavForm::Mitte);
    else if (m_a.bErgebnisGueltig && !m_a.strSaugerBedingung.empty())
        z.TextUmbrochen(b, yUrteil + 2 * lh, c, yUrteil + 5 * lh, m_a.strSaugerBedingung, NavForm::Mitte);
}
