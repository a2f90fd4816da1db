#pragma once
// The drawing of the single-occupancy schematic as geometry: one drawing context carries what the
// node drawings share (cursor, layout values, lane cursors, printing flag) and collects the shapes
// in picture units, 1250 x 1250 with y pointing up. The desktop maps them onto a window, a page
// or a picture and paints them in order; the node drawings set their hit rectangles on the way.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/CNavigate.h"

class CBrantelDoc;
class CISCBase;

// Colours as 0x00BBGGRR.
constexpr std::uint32_t NavRgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

// The colours the schematic draws with.
namespace NavFarbe {
inline constexpr std::uint32_t kSchwarz = NavRgb(0, 0, 0);
inline constexpr std::uint32_t kWeiss = NavRgb(255, 255, 255);
inline constexpr std::uint32_t kSilber = NavRgb(192, 192, 192);
inline constexpr std::uint32_t kGrau = NavRgb(128, 128, 128);
inline constexpr std::uint32_t kBlau = NavRgb(0, 0, 255);
inline constexpr std::uint32_t kRot = NavRgb(255, 0, 0);
inline constexpr std::uint32_t kDunkelrot = NavRgb(128, 0, 0);
inline constexpr std::uint32_t kGelb = NavRgb(255, 255, 0);
inline constexpr std::uint32_t kHellgruen = NavRgb(0, 255, 0);
inline constexpr std::uint32_t kDunkelgruen = NavRgb(0, 128, 0);
}  // namespace NavFarbe

struct NavStift {
    std::uint32_t farbe = 0;
    int breite = 1;
    bool operator==(const NavStift&) const = default;
};

struct NavPinsel {
    // Kreuzschraffur is the diagonal cross; the others are the platform's hatches of those names.
    enum Art { Keiner, Voll, Kreuzschraffur, Kreuz, Rueckdiagonal, Senkrecht, Waagerecht };
    Art art = Voll;
    std::uint32_t farbe = NavRgb(255, 255, 255);
    bool operator==(const NavPinsel&) const = default;
};

// A font as the platform describes it: a negative height is the character height, a positive one
// the cell height, in picture units; width 0 keeps the face's proportions.
struct NavSchrift {
    std::string name = "Arial";
    int hoehe = -25;
    int breite = 0;
    int gewicht = 400;
    bool bKyrillisch = false;
    int nWinkel = 0;  // tenths of a degree, counter-clockwise
    bool operator==(const NavSchrift&) const = default;
};

// One shape of the picture, in picture units.
struct NavForm {
    enum Art {
        Polygon,       // punkte, outlined with the pen and filled with the brush
        Rechteck,      // rect, outlined with the pen and filled with the brush
        Linie,         // punkte[0] to punkte[1] with the pen
        Text,          // one line with the upper left corner of its cell at punkte[0]
        TextGeklippt,  // one line in rect, its cell's top at rect.bottom, cut at the rectangle
        Fuellung,      // rect filled with the brush's colour, no outline
        Invertieren,   // rect inverted (only drawn on screen)
        Bild,          // the program's bitmap named text, stretched into rect
    };
    enum Ausrichtung { Links, Mitte, Rechts };
    Art art = Linie;
    std::vector<NavPunkt> punkte;
    NavRect rect;  // y-up: top is the lower edge
    std::string text;
    NavStift stift;
    NavPinsel pinsel;
    NavSchrift schrift;
    std::uint32_t textfarbe = 0;
    Ausrichtung ausrichtung = Links;
    bool bUmbruch = false;  // TextGeklippt: wrapped at word boundaries inside rect
    int nMaxBreite = 0;     // Text on paper: the length it may take along its line (0 any)
};

// One row of an element's listing as the boxes show it.
struct NavZeile {
    int nId = 0;
    std::string name, wert, einheit;
};

class CRohr;

// How the picture draws the wall of a single-walled chimney section: a masonry wall, or the thin
// wall of a flue pipe, with insulation between its two skins when the wall resists the heat. A wall
// thinner than any masonry (5 cm) is a pipe's; a pipe with a thermal resistance of 0.1 m² K/W or
// more is insulated (a stainless steel double-walled system has some 0.4, a bare pipe next to 0).
enum class NavWandbild { Mauerwerk, Rohr, RohrGedaemmt };
NavWandbild NavWandbildVon(const CRohr& rohr);

// What the picture reads of the document beside the tree.
struct NavAnlage {
    int nHosenstueck = 0;      // 0 none, 1 in the connecting pieces, 2 in the chimney
    bool bAufsatz = false;     // the last chimney section is a top piece
    bool bNebenluft = false;   // secondary-air device
    int nNebenluftOrt = 0;
    int nWaermetauscher = 0;   // 0 none, 1 in the connecting pieces, 2 in the chimney
    bool bUeberdruck = false;  // positive-pressure operation
    int nLage = 0;             // 0 in the building, 1 at the building, 2 free-standing
    int nAnordnungCode = 0;
    bool bImFreien = false;    // the valid sections' shares in the open add up to 0.75 or more
    int nArtSchorn1 = 0;       // wall kind of the first chimney section (0 single-walled)
    bool bZetaTypen = false;   // some section has a resistance of kind 1, 2 or 19 in its first rows
    bool bSaugerAktiv = false;
    bool bDin18160 = false;    // the fan is proved to DIN 18160 (INI "Sauger"/"DIN18160")
    int nFeuerstaette = 0;     // 1 open fireplace, 2 exhaust-air system
    bool bGasOhneGeblaese = false;
    double dSchornWinkel = 0.0;  // angle of the first chimney section's first resistance row
    int nVerbDoppelwandig = 0; // wall kind of the first connecting piece
    int nKopfDaemmung = 0;     // cladding kind of the head
    int nSaugerSymbol = 0;     // 0 the hood, 1 the fan drawing
    bool bSaugerZusammen = false;  // the fan joins both flues of a breeches pair
    int nRaumArt = 0;          // supply kind of the installation room (3 combustion-air line)
    int nAbsSchorn = 0;        // chimney sections of the layout minus one

    static NavAnlage Aus(CBrantelDoc& doc);
};

class CNavZeichnung {
public:
    // The four lanes of info boxes on paper, from the top.
    enum Leiste { NACHWEIS = 0, WAAGR = 1, SENKR = 2, DIVERSE = 3 };
    static constexpr int kBild = 1250;        // picture side
    static constexpr int kBandBreite = 25;    // blue band of the lane titles
    static constexpr int kLeisteOben[4] = {1250, 1015, 780, 545};
    static constexpr int kLeisteUnten = 310;

    // How a box treats its rows.
    struct KastenArt {
        int nMaxZeilen = 0;          // 0: no limit
        int nBisId = -1;             // rows end at an id above this; -1: no end by id
        bool bOhneId0 = false;       // rows with id 0 are skipped (fan)
        bool bNurNameQuer = false;   // a row with a name only runs across the box
        bool bTitelZeilen = false;   // a row with id 0 is a title across the box
        int nVersatz = 0;            // the columns 1 further right in some boxes
    };

    // doc may be null (tests): the facts then come from anlage alone. nZeilenAbstand: text height
    // plus external leading of the current font, measured by the painter.
    CNavZeichnung(CBrantelDoc* pDoc, const NavAnlage& anlage, int nZeilenAbstand = 35);

    // Text width in picture units, measured by the painter; without one a rough estimate.
    std::function<int(const std::string&, const NavSchrift&)> m_fnTextBreite;
    // Line height of a font in picture units, measured by the painter; without one from the
    // drawing's line height in proportion.
    std::function<int(const NavSchrift&)> m_fnZeilenHoehe;
    // On paper every text keeps to its cell (m_bEinpassen, set by the printed pictures): a text
    // wider than its cell is set smaller, down to half its size, and cut with "…" beyond that.
    static constexpr double kMinSchrift = 0.5;

    // ---- Entry points ----
    // The layout values for the tree; false when it has no chimney rows (nothing to draw).
    // nHoehe: the height the rows share.
    bool Layout(const CNavigate& first, int nHoehe);
    // The view's or the panel's picture; the panel shows the "Navigator" watermark.
    bool Ansicht(CNavigate& first, int nAuswahl, bool bPanel);
    // The picture of a report page or of a report picture.
    bool Druck(CNavigate& first, int nAuswahl);
    // The view's row height: 710 without connecting pieces, 920 with the heat exchanger in the
    // chimney, else 990.
    int AnsichtHoehe(int nSpalten) const;

    // ---- For the node drawings ----
    // Shapes with the current pen, brush, font and text colour.
    void Polygon(std::vector<NavPunkt> punkte);
    void Rechteck(int x1, int y1, int x2, int y2);
    void Linie(int x1, int y1, int x2, int y2);
    void Text(int x, int y, const std::string& text);
    // A text at a point that may take at most nMaxBreite along its line (on paper it is set
    // smaller to keep to it).
    void TextBegrenzt(int x, int y, const std::string& text, int nMaxBreite);
    void TextGeklippt(int links, int oben, int rechts, int unten, const std::string& text,
                      NavForm::Ausrichtung a = NavForm::Links);
    // The same wrapped at word boundaries inside the rectangle.
    void TextUmbrochen(int links, int oben, int rechts, int unten, const std::string& text,
                       NavForm::Ausrichtung a = NavForm::Links);
    void TextImKasten(int links, int oben, int rechts, int unten, const std::string& text, NavForm::Ausrichtung a,
                      bool bUmbruch);
    void Fuellung(int x1, int y1, int x2, int y2, std::uint32_t farbe);
    void Invertiere(const NavRect& r);
    int TextBreite(const std::string& text) const;
    int TextBreite(const std::string& text, const NavSchrift& s) const;
    int ZeilenHoehe(const NavSchrift& s) const;
    // Makes the last shape, a text in its cell, fit the cell (see m_fnTextBreite above).
    void Einpassen(NavForm& f) const;

    // An info box in its lane at the lane's cursor: frame, header band with the title, the rows;
    // the lane's cursor moves on by the box width minus 1.
    void DrawInfoBox(Leiste leiste, const std::string& titel, const std::vector<NavZeile>& zeilen,
                     const KastenArt& art);
    // The rows of an element's listing, with the selection code and result flag of this drawing.
    std::vector<NavZeile> Zeilen(CISCBase* pElement) const;
    // The fan's rows, its pressure as the proof counts it: what the chosen fan delivers ("Prs"),
    // or without one what the system needs of it ("Prse").
    std::vector<NavZeile> SaugerZeilen() const;
    // The head's condition rows (row codes as ids), or its value block ("Ergebnis" box).
    std::vector<NavZeile> KopfZeilen(bool bWerte) const;
    // The head's result boxes in the Nachweis lane.
    void DrawErgebnisKaesten(const std::vector<NavZeile>& zeilen);
    // The lanes' band and titles (printing only).
    void DrawLeisten();
    // The start of a tree drawing on the first node.
    void Beginne(CNavigate& first);
    // An info box drawn by a node, only on paper, in the plain look of the boxes.
    void DrawKnotenKasten(Leiste leiste, const std::string& titel, const std::vector<NavZeile>& zeilen,
                          const KastenArt& art);
    void Bild(const std::string& name, int x1, int y1, int x2, int y2);
    // Window or colour print.
    bool Farbig() const { return !m_bDrucken || m_bFarbe; }

    // Keeps pen, brush, font and text colour of a symbol's drawing to itself.
    class Sichern {
    public:
        explicit Sichern(CNavZeichnung& z)
            : m_z(z), m_stift(z.m_stift), m_pinsel(z.m_pinsel), m_schrift(z.m_schrift), m_textfarbe(z.m_textfarbe)
        {
        }
        ~Sichern()
        {
            m_z.m_stift = m_stift;
            m_z.m_pinsel = m_pinsel;
            m_z.m_schrift = m_schrift;
            m_z.m_textfarbe = m_textfarbe;
        }
        Sichern(const Sichern&) = delete;
        Sichern& operator=(const Sichern&) = delete;

    private:
        CNavZeichnung& m_z;
        NavStift m_stift;
        NavPinsel m_pinsel;
        NavSchrift m_schrift;
        std::uint32_t m_textfarbe;
    };

    // ---- Shared state of the node drawings ----
    CBrantelDoc* m_pDoc;
    NavAnlage m_anlage;
    int m_nX = 20, m_nY = 980;          // cursor: where the next element up the flue path begins
    int m_nXSave = 0, m_nYSave = 0;     // saved by a chimney section for the second flue
    int m_nSpalten = 0, m_nZeilen = 0;  // connecting pieces and chimney rows
    int m_nSpaltenBreite = 0, m_nZeilenHoehe = 0;
    int m_bDrucken = 0;
    bool m_bEinpassen = false;          // texts fit their cells (paper)
    int m_bErgebnis = 0;                // passed to the elements' listings
    int m_nAuswahl = 0;                 // selection code of this drawing
    int m_bFarbe = 0;                   // colour on paper
    int m_nZeilenAbstand = 35;          // line height
    int m_nKastenBreite = 222, m_nKastenHoehe = 200, m_nKopfHoehe = 40;
    int m_anLeiste[4] = {23, 23, 23, 23};
    int m_bUnterteilt = 0;              // the chimney is drawn in three sub-parts
    int m_nTiefe = 0;                   // recursion depth of DrawTree

    NavStift m_stift;
    NavPinsel m_pinsel;
    NavSchrift m_schrift;
    std::uint32_t m_textfarbe = 0;
    std::vector<NavForm> m_formen;

private:
    // One row of a box: name, "=", value and unit in their cells up to nRechts.
    void Zeile(int x, int y, const NavZeile& z, int nVersatz, int nRechts, int nGleich = 85);
    // Where the rows of a box put their "=" on paper (from the row's left x).
    int GleichVersatz(const std::vector<NavZeile>& zeilen) const;
    NavForm Neu(NavForm::Art art) const;
};
