// The symbols of the schematic's nodes: each draws its element at the shared cursor (the heat
// generator at its fixed place), sets its hit rectangle and moves the cursor on; on paper it also
// puts its element's info box into its lane.
#include <algorithm>
#include <cmath>
#include <string>

#include "document/CAufBauE.h"
#include "document/CBrantelDoc.h"
#include "document/CNavZeichnung.h"
#include "elements/sections/CRohr.h"
#include "platform/StringTable.h"

namespace {

using namespace NavFarbe;


constexpr int IDS_ABSCHNITT = 10327;        // "Abschnitt %d"
constexpr int IDS_AUFSATZ = 10269;          // "Aufsatz"
constexpr int IDS_NEBENLUFT = 10039;
constexpr int IDS_WAERMETAUSCHER = 10590;
constexpr int IDS_HOSENSTUECK = 10359;
constexpr int IDS_ABLUFTOEFFNUNG = 10612;
constexpr int IDS_ERGEBNIS = 10402;
constexpr int IDS_VERBRENNUNGSLUFT = 10356;
constexpr int IDS_RAUCHSAUGER = 10544;

constexpr int kKopfOben = 1040;  // hit rectangles reach no higher

NavPinsel Voll(std::uint32_t farbe) { return NavPinsel{NavPinsel::Voll, farbe}; }
NavPinsel Schraffur(NavPinsel::Art art, std::uint32_t farbe) { return NavPinsel{art, farbe}; }

NavRect Rect(int x1, int y1, int x2, int y2)
{
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// A band filled with its colour, then hatched over.
void Band(CNavZeichnung& z, std::vector<NavPunkt> punkte, std::uint32_t farbe, NavPinsel schraffur)
{
    z.m_pinsel = Voll(farbe);
    z.Polygon(punkte);
    z.m_pinsel = schraffur;
    z.Polygon(std::move(punkte));
}

std::vector<NavPunkt> Viereck(int x1, int y1, int x2, int y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
}

std::string Abschnitt(int n) { return brn::FormatString(IDS_ABSCHNITT, n); }

CRohr* AlsRohr(CISCBase* p) { return dynamic_cast<CRohr*>(p); }

constexpr double kWandDuenn_m = 0.05;          // thinner than any masonry wall
constexpr double kWandGedaemmt_m2KW = 0.1;      // a pipe's wall that resists heat this much is insulated

}  // namespace

NavWandbild NavWandbildVon(const CRohr& rohr)
{
    if (!(rohr.m_cwdWangendicke.m_dW < kWandDuenn_m)) return NavWandbild::Mauerwerk;
    return rohr.m_cwdWdw.m_dW >= kWandGedaemmt_m2KW ? NavWandbild::RohrGedaemmt : NavWandbild::Rohr;
}

// ---- Heat generator ----

void CNavWrz::DrawNode(CNavZeichnung& z)
{
    CNavZeichnung::Sichern sichern(z);
    const NavAnlage& a = z.m_anlage;
    const bool bSpalten = z.m_nSpalten > 0;
    const bool bFarbig = z.Farbig();
    z.m_stift = NavStift{kSchwarz, 1};
    z.m_pinsel = Voll(bFarbig ? kSilber : kWeiss);
    int xDaten = 0, yDaten = 0;
    bool bTitelZeile = false;

    if (a.nFeuerstaette == 2) {
        // Exhaust-air duct.
        const int x0 = bSpalten ? 200 : 900;
        if (bSpalten) {
            z.m_stift = NavStift{kSchwarz, 5};
            z.m_pinsel = Voll(kSchwarz);
            z.Rechteck(390, 200, 410, 270);
            z.Linie(390, 270, x0 + 100, 270);
            z.Linie(x0 + 100, 270, x0 + 100, 200);
            z.Linie(x0 + 100, 200, x0 + 30, 50);
            z.Linie(390, 200, x0 + 150, 200);
            z.Linie(x0 + 150, 200, x0 + 220, 50);
        }
        z.m_nX = bSpalten ? x0 + 210 : x0 + 140;
        z.m_nY = 260;
        m_rect = Rect(x0 + 40, 20, x0 + 190, 280);
        xDaten = x0, yDaten = 200;
    } else if (a.nFeuerstaette == 1) {
        // Open fireplace.
        const int x0 = bSpalten ? 200 : 970;
        const int e = x0 + 40;
        z.m_pinsel = Voll(bFarbig ? NavRgb(128, 64, 0) : kWeiss);
        z.Polygon({{e, 10}, {x0 + 190, 10}, {x0 + 190, 280}, {e, 200}, {e, 185}, {x0 + 180, 185}, {x0 + 180, 35},
                   {e, 35}, {e, 10}});
        if (bSpalten) {
            z.m_pinsel = Voll(kSchwarz);
            z.Rechteck(x0 + 190, 200, x0 + 210, 270);
        }
        z.m_nX = bSpalten ? x0 + 210 : x0 + 140;
        z.m_nY = 260;
        m_rect = Rect(e, 20, x0 + 190, 280);
        xDaten = e, yDaten = 190;
    } else if (a.bGasOhneGeblaese) {
        // Gas appliance with draught diverter.
        const int x0 = bSpalten ? 200 : 935;
        z.Polygon({{x0 + 10, 10}, {x0 + 225, 10}, {x0 + 225, 100}, {x0 + 160, 100}, {x0 + 160, 250}, {x0 + 10, 250}});
        z.m_pinsel = Voll(bFarbig ? kHellgruen : kWeiss);
        z.Rechteck(x0, 185, x0 + 10, 205);
        z.m_pinsel = Voll(bFarbig ? kGelb : kSchwarz);
        z.Rechteck(x0 + 175, 100, x0 + 225, 140);
        z.Polygon({{x0 + 165, 140}, {x0 + 175, 155}, {x0 + 175, 165}, {x0 + 225, 165}, {x0 + 225, 155}, {x0 + 235, 140}});
        if (bSpalten)
            z.Rechteck(375, 165, 425, 250);
        else
            z.Rechteck(1110, 165, 1160, 250);
        z.m_nX = bSpalten ? 425 : 1110;
        z.m_nY = 250;
        m_rect = Rect(x0, 10, x0 + 190, 300);
        xDaten = x0 + 10, yDaten = 250;
        bTitelZeile = true;
    } else {
        // Boiler.
        const int x0 = bSpalten ? 240 : 975;
        z.Rechteck(x0, 60, x0 + 150, 280);
        z.m_pinsel = Voll(bFarbig ? kBlau : kWeiss);
        z.Rechteck(x0 - 20, 80, x0, 160);
        z.m_pinsel = Voll(bFarbig ? kHellgruen : kWeiss);
        z.Rechteck(x0 + 20, 280, x0 + 35, 295);
        z.m_pinsel = Voll(kSchwarz);
        z.Rechteck(x0 + 20, 20, x0 + 40, 60);
        z.Rechteck(x0 + 110, 20, x0 + 130, 60);
        if (bSpalten) z.Rechteck(x0 + 150, 100, x0 + 170, 170);
        z.m_nX = bSpalten ? 410 : 1045;
        z.m_nY = bSpalten ? 160 : 280;
        m_rect = Rect(x0, 60, x0 + 150, 280);
        xDaten = x0, yDaten = 280;
        bTitelZeile = true;
    }

    if (!z.m_bDrucken) return;
    // The element's data inside its symbol.
    const int h = z.m_nZeilenAbstand;
    z.m_schrift = NavSchrift{"Arial", 27, 0, 400, false};
    z.m_textfarbe = kSchwarz;
    int x = xDaten, y = yDaten;
    for (const NavZeile& r : z.Zeilen(m_pElement)) {
        if (r.nId > 5) break;
        if (r.nId == 2) {
            if (!bTitelZeile) continue;
            z.TextUmbrochen(x, y - 3 * h, x + 150, y, r.name.empty() ? r.wert : r.name);
            y -= 2 * h;
            continue;
        }
        if (r.wert.empty()) {
            z.TextGeklippt(x + 2, y - h, x + 145, y, r.name);
        } else {
            // "=" just before the right-aligned value, so a long value does not run over it; the
            // name's cell ends at the "=", the unit's at the symbol's edge.
            const int nWert = std::min(60, z.TextBreite(r.wert));
            const int nGleich = z.TextBreite("=");
            const int xGleich = x + 110 - nWert - nGleich - 2;
            z.TextGeklippt(x + 2, y - h, std::min(x + 85, xGleich - 1), y, r.name);
            z.TextGeklippt(xGleich, y - h, xGleich + nGleich + 1, y, "=");
            z.TextGeklippt(x + 50, y - h, x + 110, y, r.wert, NavForm::Rechts);
            z.TextGeklippt(x + 112, y - h, x + 148, y, r.einheit);
        }
        y -= h;
    }
}

// ---- Connecting piece ----

void CNavRohr::DrawNode(CNavZeichnung& z)
{
    CNavZeichnung::Sichern sichern(z);
    const NavAnlage& a = z.m_anlage;
    const bool bHose = a.nHosenstueck == 1;
    if (bHose && m_nNummer == 3) return;
    const bool bGeteilt = bHose && m_nNummer >= 2;
    const bool bFarbig = z.Farbig();
    z.m_pinsel = Voll(bFarbig ? kSilber : kWeiss);
    z.m_textfarbe = kSchwarz;

    const int x = z.m_nX, y = z.m_nY;
    const int cw = z.m_nSpaltenBreite;
    const int b = m_nNummer == z.m_nSpalten ? 100 : 0;
    double alpha = a.dSchornWinkel;
    if (alpha < 45.0)
        alpha = 90.0;
    else if (alpha <= 80.0)
        alpha = 80.0;
    constexpr double kGrad = 3.14159265358979323846 / 180.0;
    // Truncated toward zero, as the picture units are whole.
    const int dx = static_cast<int>(cw * std::sin(alpha * kGrad));
    const int dy = static_cast<int>(cw * std::cos(alpha * kGrad));

    if (bGeteilt) {
        z.Polygon({{x, y - 50}, {x + dx / 2, y - 73}, {x + dx + b, y - 73}, {x + dx + b, y - 50}, {x + dx / 2, y - 50},
                   {x, y - 27}});
        z.Polygon({{x, y - 23}, {x + dx / 2, y + 23}, {x + dx + b, y + 23}, {x + dx + b, y + 46}, {x + dx / 2, y + 46},
                   {x, y}});
    } else {
        z.Polygon({{x, y - 50}, {x + b + dx, y - 50 + dy}, {x + b + dx, y + dy}, {x, y}});
        if (a.nVerbDoppelwandig != 0) {
            z.m_pinsel = Voll(bFarbig ? kBlau : kWeiss);
            z.Polygon({{x, y + 12}, {x + b + dx, y + dy + 12}, {x + b + dx, y + dy}, {x, y}});
            z.Polygon({{x, y - 50}, {x + b + dx, y - 50 + dy}, {x + b + dx, y - 62 + dy}, {x, y - 62}});
        }
    }
    z.DrawKnotenKasten(CNavZeichnung::WAAGR, Abschnitt(m_nNummer), z.Zeilen(m_pElement),
                       {.nMaxZeilen = 6, .bTitelZeilen = true});
    if (!bGeteilt && CAufBauE::IsAnordnung(a.nAnordnungCode, 0x1000)) {
        // Combustion-air line to the heat generator.
        z.m_pinsel = Voll(bFarbig ? kBlau : kWeiss);
        z.Rechteck(m_nNummer == 1 ? x - 20 : x, 70, x + b + cw, 90);
    }
    m_rect = Rect(x, y - 50, x + dx, y + dy);
    if (bGeteilt) {
        z.m_nX = x + dx + b;
        z.m_nY = y + 46;
    } else {
        z.m_nX = x + b + dx;
        z.m_nY = y + dy;
    }
}

// ---- Secondary-air device ----

void CNavNeb::DrawNode(CNavZeichnung& z)
{
    CNavZeichnung::Sichern sichern(z);
    const NavAnlage& a = z.m_anlage;
    const bool bVersetzt = z.m_bUnterteilt && a.nNebenluftOrt > 4 && a.nAbsSchorn + 1 == 2;
    const int xAlt = z.m_nX;
    if (bVersetzt) z.m_nX += 20;
    const int x = z.m_nX, y = z.m_nY;
    z.m_pinsel = z.Farbig() ? Voll(NavRgb(255, 0, 255)) : Schraffur(NavPinsel::Kreuzschraffur, kSchwarz);
    z.m_stift = NavStift{kSchwarz, 2};
    z.DrawKnotenKasten(CNavZeichnung::DIVERSE, brn::LoadString(IDS_NEBENLUFT), z.Zeilen(m_pElement), {});
    if (m_bFlag1) {
        const int u = m_bFlag2 ? 20 : y + 40;
        z.Rechteck(x - 65, u, x - 25, u + 80);
        z.Linie(x - 65, u + 40, x - 85, u + 10);
        m_rect = Rect(x - 65, u, x - 25, u + 80);
        z.m_nX = xAlt;
    } else {
        z.Rechteck(x, y - 50, x + 40, y);
        z.Linie(x, y - 50, x + 40, y);
        z.Linie(x, y, x + 40, y - 50);
        m_rect = Rect(x, y - 50, x + 40, y);
        z.m_nX = xAlt + 40;
    }
}

// ---- Heat exchanger ----

void CNavWTauscher::DrawNode(CNavZeichnung& z)
{
    CNavZeichnung::Sichern sichern(z);
    const int x = z.m_nX, y = z.m_nY;
    z.DrawKnotenKasten(CNavZeichnung::WAAGR, brn::LoadString(IDS_WAERMETAUSCHER), z.Zeilen(m_pElement), {});
    NavRect r;
    if (z.m_anlage.nWaermetauscher == 1) {
        r = Rect(x, y - 100, x + 80, y + 50);
        z.m_nX = x + 80;
    } else if (z.m_bUnterteilt) {
        r = Rect(x - 80, 350, x + 32, 420);
    } else {
        r = Rect(x - 30, y, x + 82, y + 70);
        z.m_nY = y + 70;
    }
    const bool bFarbig = z.Farbig();
    z.m_stift = NavStift{kSchwarz, 2};
    // Divided along the diagonal from the upper right to the lower left corner (y up: bottom is high).
    z.m_pinsel = bFarbig ? Voll(kRot) : Schraffur(NavPinsel::Senkrecht, kSchwarz);
    z.Polygon({{r.left, r.bottom}, {r.right, r.bottom}, {r.left, r.top}});
    z.m_pinsel = bFarbig ? Voll(kBlau) : Schraffur(NavPinsel::Waagerecht, kSchwarz);
    z.Polygon({{r.right, r.bottom}, {r.right, r.top}, {r.left, r.top}});
    z.m_pinsel = NavPinsel{NavPinsel::Keiner, kSchwarz};
    z.Rechteck(r.left, r.top, r.right, r.bottom);
    m_rect = r;
}

// ---- Breeches piece and exhaust-air opening ----

void CNavHose::DrawNode(CNavZeichnung& z)
{
    z.DrawKnotenKasten(CNavZeichnung::DIVERSE, brn::LoadString(IDS_HOSENSTUECK), z.Zeilen(m_pElement), {});
}

void CNavAbgasABL::DrawNode(CNavZeichnung& z)
{
    const int x = z.m_nX, y = z.m_nY;
    const int unten = y <= 170 ? 40 : y - 170;
    m_rect = Rect(x - 31, unten, x + 1, unten + 50);
    z.DrawKnotenKasten(CNavZeichnung::DIVERSE, brn::LoadString(IDS_ABLUFTOEFFNUNG), z.Zeilen(m_pElement),
                       {.nMaxZeilen = 6, .bNurNameQuer = true});
}

// ---- Chimney section ----

void CNavSchorn::DrawNode(CNavZeichnung& z)
{
    CNavZeichnung::Sichern sichern(z);
    const NavAnlage& a = z.m_anlage;
    const bool bZweiterZug = m_bFlag2 != 0;
    const int x = z.m_nX, yStart = z.m_nY;
    const int rh = z.m_nZeilenHoehe;

    if (m_nNummer > z.m_nZeilen) {
        // The top piece; a fan that joins both flues sits in its place.
        if (a.bSaugerAktiv && a.bSaugerZusammen) return;
        const int h = a.bSaugerAktiv ? 90 : 180;
        z.m_stift = NavStift{kSchwarz, 1};
        Band(z, Viereck(x, yStart, x + 50, yStart + h), z.Farbig() ? kSilber : kWeiss,
             Schraffur(NavPinsel::Kreuz, z.Farbig() ? kDunkelgruen : kSchwarz));
        if (!bZweiterZug) {
            m_rect = Rect(x, yStart, x + 50, yStart + h);
            z.DrawKnotenKasten(CNavZeichnung::SENKR, brn::LoadString(IDS_AUFSATZ), z.Zeilen(m_pElement),
                               {.nMaxZeilen = 6, .bTitelZeilen = true});
        }
        z.m_nY = yStart + h;
        return;
    }

    z.m_bUnterteilt = a.bZetaTypen ? 1 : 0;
    if (z.m_bUnterteilt) {
        if (z.m_nZeilen == 1) {
            for (int k = 1; k <= 3; ++k) DrawAbschnitt(z, k, rh / 3);
        } else if (z.m_nZeilen == 2) {
            if (m_nNummer == 1) {
                for (int k = 1; k <= 3; ++k) DrawAbschnitt(z, k, 2 * rh / 3);
            } else if (!bZweiterZug) {
                // Its place is taken by the three parts of section 1: only its box.
                const int y = z.m_nY;
                z.m_nY = y - rh;
                z.DrawKnotenKasten(CNavZeichnung::SENKR, Abschnitt(m_nNummer), z.Zeilen(m_pElement),
                                   {.nMaxZeilen = 6, .bTitelZeilen = true});
                z.m_nY = y;
            }
        } else {
            DrawAbschnitt(z, m_nNummer, rh);
        }
    } else {
        DrawAbschnitt(z, m_nNummer, rh);
    }

    if (!bZweiterZug) {
        const int links = z.m_bUnterteilt ? x - 81 : x - 31;
        m_rect = Rect(links, yStart, x + 81, std::min(yStart + rh, kKopfOben));
        if (m_rect.top > m_rect.bottom) m_rect.top = m_rect.bottom;
    }
}

void CNavSchorn::DrawAbschnitt(CNavZeichnung& z, int nNummer, int rh)
{
    const NavAnlage& a = z.m_anlage;
    const bool bFarbig = z.Farbig();
    const bool bZweiterZug = m_bFlag2 != 0;
    const bool bAufsatz = a.bAufsatz && m_nNummer > z.m_nZeilen;
    CRohr* pRohr = AlsRohr(m_pElement);
    const bool bDaemmung = pRohr && pRohr->HasDaemmung();
    const int nArt = pRohr ? pRohr->GetArt() : 0;
    const int x = z.m_nX, y = z.m_nY;

    if (nNummer <= z.m_nZeilen && (nNummer == 1 || !z.m_bUnterteilt) && !bZweiterZug)
        z.DrawKnotenKasten(CNavZeichnung::SENKR, bAufsatz ? brn::LoadString(IDS_AUFSATZ) : Abschnitt(nNummer),
                           z.Zeilen(m_pElement), {.nMaxZeilen = 6, .bTitelZeilen = true});

    const int code = a.nAnordnungCode;
    const bool bSchacht = code == 0x10000010 || code == 0x10000020 || code == 0x10000030;
    const std::uint32_t zugFarbe = bFarbig && bSchacht ? kSilber : kWeiss;
    const std::uint32_t daemmFarbe = bFarbig ? NavRgb(0, 192, 0) : kWeiss;
    // Mono paper shows the walls by their hatch on white, like every other fill.
    const std::uint32_t wandFarbe = bFarbig ? kRot : kWeiss;
    const NavPinsel schraffur = Schraffur(NavPinsel::Rueckdiagonal, kSchwarz);
    z.m_stift = NavStift{kSchwarz, 1};

    const bool bFuss = nNummer == 1 && z.m_nSpalten > 0;
    const bool bVersatz = z.m_bUnterteilt && nNummer == 2;
    const int v = bVersatz ? 50 : 0;  // the offset slants this far to the right over its height

    // Bottom and top of walls and flue.
    int yUnten = y, yOben = y + rh;
    int yZug = y;
    int yEinOben = 0, yEinUnten = 0;  // the inlet notch of the foot
    if (bFuss) {
        const bool bHosePaar = a.nHosenstueck == 1;
        yEinOben = y - (bHosePaar && m_bFlag1 ? 96 : 0);
        yEinUnten = yEinOben - (bHosePaar ? 25 : 50);
        yUnten = 15;
        yOben = rh + 50;
        const int nEintritt = pRohr ? pRohr->m_cwsEintrittArt.m_sW : 0;
        yZug = nEintritt == 1 || nEintritt == 2 ? yEinUnten : 50;
    }

    // A band between x1 and x2 over the section's height, slanted like the section.
    auto band = [&](int x1, int x2, int yu, int yo, std::uint32_t farbe, NavPinsel muster) {
        const int vu = bVersatz ? v * (yu - yUnten) / std::max(1, yOben - yUnten) : 0;
        const int vo = bVersatz ? v * (yo - yUnten) / std::max(1, yOben - yUnten) : 0;
        Band(z, {{x1 + vu, yu}, {x2 + vu, yu}, {x2 + vo, yo}, {x1 + vo, yo}}, farbe, muster);
    };

    if (bDaemmung) {
        band(x - 8, x, yZug, yOben, daemmFarbe, schraffur);
        band(x, x + 58, yZug, yOben, daemmFarbe, schraffur);
    }

    // The walls; the foot's left wall stops below the inlet and goes on above it.
    auto wand = [&](int x1, int x2, bool bLinks, std::uint32_t farbe, NavPinsel muster) {
        if (bFuss && bLinks) {
            band(x1, x2, yUnten, std::max(yUnten, yEinUnten), farbe, muster);
            if (yEinOben < yOben) band(x1, x2, std::max(yUnten, yEinOben), yOben, farbe, muster);
        } else {
            band(x1, x2, yUnten, yOben, farbe, muster);
        }
    };
    const bool bMehrwandig = nArt != 0;
    // A single wall as the section has it: masonry, or a pipe's skin with its insulation.
    const NavWandbild wandbild = pRohr && !bMehrwandig ? NavWandbildVon(*pRohr) : NavWandbild::Mauerwerk;
    // A pipe's skin is too thin for a hatch: solid, silver in colour and black on mono paper. The
    // insulation between two skins has the cross hatch that tells it from masonry.
    const std::uint32_t hautFarbe = bFarbig ? kSilber : kSchwarz;
    const NavPinsel haut = Voll(hautFarbe);
    const NavPinsel daemmung = Schraffur(NavPinsel::Kreuzschraffur, kSchwarz);
    const int nFussBreite = wandbild == NavWandbild::Mauerwerk ? 31 : wandbild == NavWandbild::Rohr ? 4 : 16;
    if (!bMehrwandig) {
        if (!CAufBauE::IsAnordnung(code, 0x200)) {
            switch (wandbild) {
            case NavWandbild::Mauerwerk:
                wand(x - 31, x, true, wandFarbe, schraffur);
                wand(x + 50, x + 81, false, wandFarbe, schraffur);
                break;
            case NavWandbild::Rohr:
                wand(x - 4, x, true, hautFarbe, haut);
                wand(x + 50, x + 54, false, hautFarbe, haut);
                break;
            case NavWandbild::RohrGedaemmt:
                wand(x - 16, x - 13, true, hautFarbe, haut);
                wand(x - 13, x - 3, true, daemmFarbe, daemmung);
                wand(x - 3, x, true, hautFarbe, haut);
                wand(x + 50, x + 53, false, hautFarbe, haut);
                wand(x + 53, x + 63, false, daemmFarbe, daemmung);
                wand(x + 63, x + 66, false, hautFarbe, haut);
                break;
            }
        }
    } else {
        wand(x - 31, x - 16, true, wandFarbe, schraffur);
        wand(x + 66, x + 81, false, wandFarbe, schraffur);
        // The gap between the walls and the inner pipe.
        const std::uint32_t spalt = bFarbig && CAufBauE::IsAnordnung(code, 0x30) ? kBlau : kWeiss;
        const int w = bDaemmung ? 8 : 0;
        z.m_pinsel = Voll(spalt);
        const int vo = v;
        z.Polygon({{x - 16, yZug}, {x - w, yZug}, {x - w + vo, yOben}, {x - 16 + vo, yOben}});
        z.Polygon({{x + 50 + w, yZug}, {x + 66, yZug}, {x + 66 + vo, yOben}, {x + 50 + w + vo, yOben}});
    }
    if (bFuss) {
        // The foot as wide as the walls it carries.
        const int b = bMehrwandig ? 31 : nFussBreite;
        z.m_pinsel = Voll(wandFarbe);
        z.Rechteck(x - b, 15, x + 50 + b, 40);
        z.m_pinsel = schraffur;
        z.Rechteck(x - b, 15, x + 50 + b, 40);
    }

    // The flue's outline last; the foot has its inlet notch on the left.
    z.m_pinsel = Voll(zugFarbe);
    if (bFuss) {
        z.Polygon({{x, yZug}, {x + 50, yZug}, {x + 50, yOben}, {x, yOben}, {x, yEinOben}, {x - 16, yEinOben},
                   {x - 16, yEinUnten}, {x, yEinUnten}});
    } else {
        z.Polygon({{x, yZug}, {x + 50, yZug}, {x + 50 + v, yOben}, {x + v, yOben}});
    }
    if (bZweiterZug && bFuss && a.nHosenstueck != 0) {
        // The joint into the second flue.
        z.m_pinsel = Voll(bFarbig ? kSilber : kWeiss);
        z.Rechteck(x - 70, yEinUnten, x - 16, yEinOben);
    }

    if (z.m_bDrucken && bFuss && !bZweiterZug) {
        // The angle of the first section; the old "Symbol" font's g is the gamma.
        const int nWinkel = static_cast<int>(a.dSchornWinkel);
        const std::string winkel = nWinkel == 0 ? "90" : std::to_string(nWinkel);
        const int w = bDaemmung ? 8 : 16;
        z.m_textfarbe = kSchwarz;
        z.m_schrift = NavSchrift{"Arial", 27, 0, 400, false};
        z.Text(x - w - 70, y - 70, "\xCE\xB3=" + winkel + "\xC2\xB0");
    }

    z.m_nY = yOben;
    if (bVersatz) z.m_nX = x + 50;
}

// ---- Head ----

void CNavKopf::DrawNode(CNavZeichnung& z)
{
    CNavZeichnung::Sichern sichern(z);
    const NavAnlage& a = z.m_anlage;
    const int x = z.m_nX, y = z.m_nY;
    const bool bHose = a.nHosenstueck != 0;
    z.DrawKnotenKasten(CNavZeichnung::DIVERSE, brn::LoadString(IDS_ERGEBNIS), z.KopfZeilen(true), {.nBisId = 105});

    const std::uint32_t kopfFarbe = z.Farbig() ? kSilber : kWeiss;
    const NavPinsel schraffur = Schraffur(NavPinsel::Kreuz, z.Farbig() ? kDunkelgruen : kSchwarz);
    z.m_stift = NavStift{kSchwarz, 4};

    const int code = a.nAnordnungCode;
    if (CAufBauE::IsAnordnung(code, 0x20) || CAufBauE::IsAnordnung(code, 0x30)) {
        if (!a.bAufsatz) {
            z.m_pinsel = Voll(kopfFarbe);
            z.Rechteck(x, y, x + 50, y + 60);
            if (bHose) z.Rechteck(x + 120, y, x + 170, y + 60);
        }
        const int yLinie = z.m_nSpalten > 0 ? 1070 : y + 30;
        z.Linie(x - 31, yLinie, x + 81, yLinie);
        if (bHose) z.Linie(x + 89, yLinie, x + 201, yLinie);
    }

    if (a.nKopfDaemmung != 0) {
        const bool bKurz = a.nKopfDaemmung == 1 || a.nKopfDaemmung == 3;
        const std::uint32_t gelb = z.Farbig() ? kGelb : kWeiss;
        z.m_stift = NavStift{kSchwarz, 1};
        for (int d = 0; d <= (bHose ? 120 : 0); d += 120) {
            Band(z, Viereck(x - 39 + d, y - (bKurz ? 65 : 290), x - 31 + d, y), gelb, schraffur);
            Band(z, Viereck(x + 81 + d, y - (bKurz ? 120 : 290), x + 89 + d, y), gelb, schraffur);
        }
    }

    if (a.nRaumArt == 3 && z.m_pDoc)
        z.DrawKnotenKasten(CNavZeichnung::DIVERSE, brn::LoadString(IDS_VERBRENNUNGSLUFT), z.Zeilen(&z.m_pDoc->AufRaum),
                           {});

    m_rect = Rect(x + 81, y - 290, x + 89, kKopfOben);

    if (z.m_bDrucken) {
        CNavZeichnung::Sichern s(z);
        z.m_stift = NavStift{kSchwarz, 2};
        z.m_pinsel = Voll(kWeiss);
        z.m_schrift = NavSchrift{"Arial", 27, 0, 400, false};
        z.m_textfarbe = kSchwarz;
        z.DrawErgebnisKaesten(z.KopfZeilen(false));
    }

    if (a.bSaugerAktiv) {
        if (a.nSaugerSymbol == 1) {
            z.Bild("IDB_FAN", 500, 162, 600, 262);
            m_rect = Rect(x + 60, y + 108, x + 110, y + 208);
        } else if (bHose && a.bSaugerZusammen) {
            z.m_stift = NavStift{kSchwarz, 2};
            z.m_pinsel = Voll(kopfFarbe);
            z.Polygon({{x, y}, {x + 60, y + 100}, {x + 60, y + 110}, {x + 110, y + 110}, {x + 110, y + 100}, {x + 170, y}});
            z.Linie(x + 50, y, x + 86, y + 60);
            z.Linie(x + 86, y + 60, x + 120, y);
            z.Bild("IDB_SAUGER", x + 60, y + 108, x + 110, y + 208);
            m_rect = Rect(x + 60, y + 108, x + 110, y + 208);
        } else {
            z.Bild("IDB_SAUGER", x, y, x + 50, y + 100);
            if (bHose) z.Bild("IDB_SAUGER", x + 120, y, x + 170, y + 100);
            m_rect = Rect(x, y, x + 50, y + 100);
        }
        if (z.m_pDoc)
            z.DrawKnotenKasten(CNavZeichnung::DIVERSE, brn::LoadString(IDS_RAUCHSAUGER), z.SaugerZeilen(),
                               {.bOhneId0 = true});
    }
}
