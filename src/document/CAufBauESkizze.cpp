// The occupancy picture of a multiple-occupancy layout as shapes and hit fields; the desktop
// paints the shapes (font "Arial", height 16, weight 800, transparent text background).
#include <algorithm>

#include "document/CAufBauE.h"
#include "platform/Numbers.h"

namespace {

constexpr std::uint32_t Rgb(int r, int g, int b)
{
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

constexpr std::uint32_t kOrange = Rgb(255, 128, 0);
constexpr std::uint32_t kWeiss = Rgb(255, 255, 255);
constexpr std::uint32_t kBlau = Rgb(0, 0, 255);
constexpr std::uint32_t kHellgelb = Rgb(255, 255, 128);

constexpr int kKastenBreite = 30;    // heat-generator box
constexpr int kKastenHoehe = 25;
constexpr int kStummel = 35;         // connecting-piece stub
constexpr int kAbstand = 45;         // from one heat generator to the next
constexpr int kSammlerZugabe = 10;   // extra length of a collector with more than one heat generator
constexpr int kBodenUnten = 40;      // first floor line above the bottom

}  // namespace

std::vector<CAufBauE::SkizzeElement> CAufBauE::SkizzeAufbau(int W, int H, int nFlags)
{
    using E = SkizzeElement;
    std::vector<E> bild;
    SkizzeFelder.clear();
    bild.push_back({E::Rahmen, 0, 0, W, H, 1, kOrange, {}});

    // The chimney stands at the right edge when a floor needs the room of more than three heat
    // generators; otherwise in the middle with the floors alternating left and right.
    bool rand = false;
    for (int k = 0; k < std::min(5, m_nBelegMax); ++k)
        if (AnzFst[k].m_sW > 3) rand = true;
    const int schornL = rand ? W - 40 : W / 2 - 10;
    const int schornR = rand ? W - 20 : W / 2 + 10;
    bild.push_back({E::Kasten, schornL, 5, schornR, H - 5, 4, kOrange, {}});

    const int belegungen = std::clamp(Belegungen.m_sW, 1, m_nBelegMax);
    const int teiler = belegungen < 6 ? (rand ? 5 : 6) : belegungen;
    const int schritt = (H - 50) / teiler;
    const int abfall = rand ? 10 : 20;

    for (int k = 0; k < belegungen; ++k) {
        const int boden = H - kBodenUnten - k * schritt;
        const bool links = rand || k % 2 == 0;
        const int d = links ? -1 : 1;
        const int xs = links ? schornL : schornR;
        const int n = AnzFst[k].m_sW;
        if (n <= 0) continue;
        const int art = VerbArt[k].m_sW;
        const bool sammler = art == 1 && n > 1;
        const int anschluss = boden - abfall;

        int nummer = sammler ? 2 * n : 2 * n - 1;
        for (int p = n, i = 0; p >= 1; --p, ++i) {
            // Distance of the box's near edge from the chimney.
            const int nah = (art == 2 ? (rand ? 60 : 40) : kStummel) + i * kAbstand + (sammler ? kSammlerZugabe : 0);
            const int mitte = xs + d * (nah + kKastenBreite / 2);
            bild.push_back({E::Linie, xs, anschluss, mitte, anschluss, 8, kOrange, {}});
            bild.push_back({E::Linie, mitte, anschluss, mitte, boden, 8, kOrange, {}});

            SkizzeFeld feld;
            feld.left = std::min(xs + d * nah, xs + d * (nah + kKastenBreite));
            feld.right = feld.left + kKastenBreite;
            feld.top = boden;
            feld.bottom = boden + kKastenHoehe;
            feld.Belegung = k + 1;
            feld.Position = p;
            SkizzeFelder.push_back(feld);
            bild.push_back({E::Kasten, feld.left, feld.top, feld.right, feld.bottom, 1, kOrange, {}});

            if (nFlags & 1)
                bild.push_back({E::Text, feld.left + 2, feld.top + 4, 0, 0, 1, kWeiss, brn::Format("%d.%d", k + 1, p)});
            if (nFlags & 2) {
                const int xText = std::min(xs, mitte) + std::abs(mitte - xs) / 2 - 10;
                for (int t = 0; t < 2 && nummer >= 1; ++t, --nummer)
                    bild.push_back({E::Text, t == 0 ? xText : mitte + 4, t == 0 ? anschluss - 18 : anschluss + 2, 0, 0,
                                    1, kBlau, brn::Format(" %d.%d", k + 1, nummer)});
            }
        }
        if (nFlags & 4)
            bild.push_back({E::Text, links ? schornL - 14 : schornR + 4, boden - 16, 0, 0, 1, kWeiss,
                            brn::Format("%d", k + 1)});
    }
    if (nFlags & 4) {
        const int oben = H - kBodenUnten - (belegungen - 1) * schritt - 45;
        for (int s = 1; s <= AbsSchorn.m_sW; ++s)
            bild.push_back({E::Text, schornL, oben, 0, 0, 1, kHellgelb, brn::Format("%d", belegungen + s)});
    }
    return bild;
}

bool CAufBauE::GetSkizzeRect(SkizzeFeld& feld, int nBelegung, int nPosition) const
{
    for (const SkizzeFeld& f : SkizzeFelder)
        if (f.Belegung == nBelegung && f.Position == nPosition) {
            feld = f;
            return true;
        }
    return false;
}

bool CAufBauE::HitTestSkizze(int x, int y, int& nBelegung, int& nPosition) const
{
    for (const SkizzeFeld& f : SkizzeFelder)
        if (f.Enthaelt(x, y)) {
            nBelegung = f.Belegung;
            nPosition = f.Position;
            return true;
        }
    return false;
}
