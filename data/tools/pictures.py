#!/usr/bin/env python3
"""Draws the program's own pictures as SVG line drawings:
  - the numbered pictures of the input pages into data/BRNPICT.csv (table BRNPICT, one SVG per row),
  - the pictures of the layout lists (bitmaps 487-493, 20 x 18) and the arrangement tree (icons 491-518,
    32 x 32) into src/resources/images.
Run from anywhere: python3 data/tools/pictures.py. The outputs are committed; the build only reads them.
Attributes use single quotes so that a picture needs no escaping in its CSV cell."""
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))

LINIE = "#202020"
ABGAS = "#d2691e"
LUFT = "#1f5fbf"
WAND = "#d8c8a8"
DAEMM = "#f2e38c"
ROHR = "#b8b8b8"
GERAET = "#e6e6e6"
FONT = "font-family='DejaVu Sans, Arial, sans-serif'"


class Bild:
    def __init__(self, w, h):
        self.w, self.h, self.teile = w, h, []

    def add(self, s):
        self.teile.append(s)

    def rect(self, x, y, w, h, fill="none", stroke=LINIE, sw=1.5, extra=""):
        self.add(f"<rect x='{x}' y='{y}' width='{w}' height='{h}' fill='{fill}' stroke='{stroke}' stroke-width='{sw}' {extra}/>")

    def line(self, x1, y1, x2, y2, stroke=LINIE, sw=1.5, dash=None):
        d = f" stroke-dasharray='{dash}'" if dash else ""
        self.add(f"<line x1='{x1}' y1='{y1}' x2='{x2}' y2='{y2}' stroke='{stroke}' stroke-width='{sw}'{d}/>")

    def poly(self, pts, fill="none", stroke=LINIE, sw=1.5, closed=True):
        p = " ".join(f"{x:g},{y:g}" for x, y in pts)
        tag = "polygon" if closed else "polyline"
        self.add(f"<{tag} points='{p}' fill='{fill}' stroke='{stroke}' stroke-width='{sw}' stroke-linejoin='round'/>")

    def circle(self, cx, cy, r, fill="none", stroke=LINIE, sw=1.5):
        self.add(f"<circle cx='{cx}' cy='{cy}' r='{r}' fill='{fill}' stroke='{stroke}' stroke-width='{sw}'/>")

    def text(self, x, y, s, size=10, anchor="middle", fill=LINIE, bold=False):
        b = " font-weight='bold'" if bold else ""
        # Character references: the table stores its memos in the ANSI code page.
        s = "".join(c if ord(c) < 128 else f"&#{ord(c)};" for c in s)
        self.add(f"<text x='{x}' y='{y}' font-size='{size}' text-anchor='{anchor}' fill='{fill}' {FONT}{b}>{s}</text>")

    def arrow(self, x1, y1, x2, y2, color=LINIE, sw=1.5, head=5):
        self.line(x1, y1, x2, y2, color, sw)
        a = math.atan2(y2 - y1, x2 - x1)
        p1 = (x2 - head * math.cos(a - 0.45), y2 - head * math.sin(a - 0.45))
        p2 = (x2 - head * math.cos(a + 0.45), y2 - head * math.sin(a + 0.45))
        self.poly([(x2, y2), p1, p2], fill=color, stroke=color, sw=1)

    def dim(self, x1, y1, x2, y2, label, off=(0, -4), size=10):
        """A dimension line with arrows at both ends and its label beside the middle."""
        self.arrow((x1 + x2) / 2, (y1 + y2) / 2, x1, y1, LINIE, 1, 4)
        self.arrow((x1 + x2) / 2, (y1 + y2) / 2, x2, y2, LINIE, 1, 4)
        self.text((x1 + x2) / 2 + off[0], (y1 + y2) / 2 + off[1], label, size)

    def svg(self):
        return (f"<svg xmlns='http://www.w3.org/2000/svg' width='{self.w}' height='{self.h}' "
                f"viewBox='0 0 {self.w} {self.h}'>" + "".join(self.teile) + "</svg>")


# ---------------------------------------------------------------- pieces of the page pictures

def kessel(b, x, y, w=70, h=70, flamme=True):
    b.rect(x, y, w, h, GERAET)
    if flamme:
        cx, cy = x + w / 2, y + h - 14
        b.poly([(cx - 10, cy + 6), (cx - 6, cy - 8), (cx - 2, cy - 2), (cx + 2, cy - 14), (cx + 6, cy - 2), (cx + 10, cy + 6)],
               fill="#f6b26b", stroke=ABGAS, sw=1)


def dach(b, x1, x2, yFirst, yTraufe):
    """A gable roof from x1 to x2 whose ridge is in the middle."""
    m = (x1 + x2) / 2
    b.poly([(x1, yTraufe), (m, yFirst), (x2, yTraufe)], closed=False, sw=2)


def daemmung(b, x, y, w, h):
    b.rect(x, y, w, h, DAEMM, LINIE, 1)
    for i in range(int(h // 8)):
        yy = y + 4 + i * 8
        b.line(x + 1, yy + 3, x + w - 1, yy - 3, "#a08a30", 0.8)


def raum(b, x, y, w, h):
    b.rect(x, y, w, h, "none", LINIE, 3)


def bild_waerme(konzentrisch):
    b = Bild(200, 150)
    kessel(b, 55, 60, 80, 75)
    if konzentrisch:
        b.rect(77, 22, 36, 38, ROHR)
        b.rect(86, 8, 18, 52, "#ffffff")
        b.arrow(95, 50, 95, 14, ABGAS, 2)
        b.arrow(81, 26, 81, 54, LUFT, 1.5, 4)
        b.arrow(109, 26, 109, 54, LUFT, 1.5, 4)
        b.dim(86, 4, 104, 4, "", size=9)
        b.text(125, 12, "(1)", 10, "start")
        b.line(104, 4, 122, 9, LINIE, 0.8)
        b.dim(77, 70 - 55, 113, 70 - 55, "", size=9)
        b.text(125, 30, "(2)", 10, "start")
        b.line(113, 15, 122, 27, LINIE, 0.8)
    else:
        b.rect(85, 20, 20, 40, ROHR)
        b.arrow(95, 52, 95, 8, ABGAS, 2)
        b.dim(85, 15, 105, 15, "")
        b.text(118, 19, "D", 11, "start", bold=True)
        b.arrow(10, 125, 50, 125, LUFT, 2)
        b.text(12, 118, "Luft", 9, "start", LUFT)
        b.text(158, 28, "Abgas", 9, "start", ABGAS)
    return b


def bild_wand_schnitt():
    """Plan section of a multi-layer wall: inner pipe 1, insulation 2 and 3, air 4, shaft 5."""
    b = Bild(200, 150)
    cx, cy = 80, 75
    b.rect(cx - 62, cy - 62, 124, 124, WAND, LINIE, 1.5)
    b.rect(cx - 50, cy - 50, 100, 100, "#ffffff", LINIE, 1.5)
    b.circle(cx, cy, 42, DAEMM, LINIE, 1)
    b.circle(cx, cy, 35, "#f7eeb8", LINIE, 1)
    b.circle(cx, cy, 28, ROHR, LINIE, 1.5)
    b.circle(cx, cy, 25, "#ffffff", LINIE, 1)
    marken = [("1", cx + 26.5 * 0.707, cy - 26.5 * 0.707, 150, 22),
              ("2", cx + 31.5, cy, 150, 48),
              ("3", cx + 38.5 * 0.866, cy + 38.5 * 0.5, 150, 74),
              ("4", cx + 44, cy + 40, 150, 100),
              ("5", cx + 56, cy + 56, 150, 126)]
    for t, x, y, tx, ty in marken:
        b.line(x, y, tx - 8, ty - 4, LINIE, 0.8)
        b.circle(tx, ty - 4, 7, "#ffffff", LINIE, 1)
        b.text(tx, ty, t, 10)
    b.text(cx, cy + 4, "Abgas", 9, fill=ABGAS)
    return b


def bild_wand_laengs():
    """Longitudinal section of the same wall with its thickness and the inner roughness."""
    b = Bild(200, 150)
    y0, y1 = 20, 120
    schichten = [(ROHR, 6, "1"), (DAEMM, 22, "2"), ("#f7eeb8", 16, "3"), ("#ffffff", 22, "4"), (WAND, 24, "5")]
    x = 60
    b.rect(20, y0, 40, y1 - y0, "#ffffff", "none", 0)
    b.arrow(40, y1 - 10, 40, y0 + 10, ABGAS, 2)
    for farbe, w, t in schichten:
        b.rect(x, y0, w, y1 - y0, farbe, LINIE, 1)
        b.text(x + w / 2, y0 - 5, t, 10)
        x += w
    b.line(20, y0, 20, y1, LINIE, 0.8, "4,3")
    b.text(14, 74, "Achse", 8, "middle")
    b.dim(60, y1 + 14, x, y1 + 14, "Wangendicke", (0, 12), 9)
    b.line(60, y1, 60, y1 + 18, LINIE, 0.8)
    b.line(x, y1, x, y1 + 18, LINIE, 0.8)
    for i in range(6):
        yy = y0 + 8 + i * 16
        b.poly([(60, yy), (57, yy + 4), (60, yy + 8)], closed=False, sw=0.8)
    b.text(48, 34, "r", 10, bold=True)
    return b


def bild_muendung():
    b = Bild(200, 150)
    dach(b, 10, 190, 60, 140)
    b.rect(110, 30, 26, 110, WAND)
    b.rect(110, 24, 26, 6, ROHR)
    b.arrow(123, 22, 123, 4, ABGAS, 2)
    b.line(100, 60, 150, 60, LINIE, 0.8, "4,3")
    b.dim(160, 24, 160, 60, "", (0, 0))
    b.line(136, 24, 166, 24, LINIE, 0.8)
    b.text(168, 45, "H", 11, "start", bold=True)
    b.text(100, 56, "First", 9, "end")
    return b


def bild_muendung_detail():
    b = Bild(200, 150)
    b.rect(70, 70, 60, 75, WAND)
    b.rect(82, 70, 36, 75, "#ffffff")
    b.poly([(82, 70), (90, 40), (110, 40), (118, 70)], ROHR)
    b.arrow(100, 120, 100, 78, ABGAS, 2)
    b.arrow(100, 38, 100, 8, ABGAS, 2)
    b.dim(90, 32, 110, 32, "")
    b.text(118, 30, "Mündung", 10, "start")
    b.arrow(10, 60, 55, 60, LUFT, 1.5)
    b.text(12, 52, "Wind", 9, "start", LUFT)
    return b


def bild_grunddaten():
    b = Bild(200, 150)
    b.poly([(0, 130), (40, 112), (90, 120), (140, 100), (200, 108), (200, 150), (0, 150)], "#cfe3c0", LINIE, 1)
    b.rect(60, 80, 60, 40, GERAET)
    dach(b, 54, 126, 56, 82)
    b.rect(100, 50, 10, 26, WAND)
    b.arrow(105, 48, 112, 22, "#909090", 1.5)
    b.line(10, 146, 40, 146, LINIE, 1)
    b.dim(25, 146, 25, 116, "", (0, 0))
    b.text(30, 136, "Höhe ü. NN", 8, "start")
    # Thermometer: the outside temperature of the site.
    b.rect(160, 30, 8, 44, "#ffffff", LINIE, 1.2)
    b.circle(164, 80, 7, "#e05050", LINIE, 1.2)
    b.rect(162, 50, 4, 28, "#e05050", "none", 0)
    b.text(164, 22, "t", 11, bold=True)
    return b


def bild_geometrie_schorn():
    b = Bild(150, 200)
    b.rect(50, 20, 30, 165, WAND)
    b.rect(58, 20, 14, 165, "#ffffff", LINIE, 1)
    b.rect(10, 150, 40, 12, ROHR)
    b.arrow(65, 178, 65, 30, ABGAS, 2)
    b.line(80, 156, 130, 156, LINIE, 0.8)
    b.line(80, 20, 130, 20, LINIE, 0.8)
    b.dim(120, 156, 120, 20, "", (0, 0))
    b.text(126, 92, "H", 11, "start", bold=True)
    b.text(66, 196, "Eintritt", 9)
    return b


def bild_geometrie_verb():
    b = Bild(200, 150)
    kessel(b, 10, 80, 55, 60)
    b.poly([(30, 80), (30, 55), (150, 40), (150, 52), (42, 66), (42, 80)], ROHR)
    b.rect(150, 10, 36, 135, WAND)
    b.arrow(40, 60, 140, 47, ABGAS, 2)
    b.dim(36, 28, 150, 14, "L", (0, -4))
    b.line(30, 48, 30, 24, LINIE, 0.8)
    b.line(150, 40, 150, 10, LINIE, 0.8)
    b.line(10, 55, 28, 55, LINIE, 0.8)
    b.line(110, 40, 148, 40, LINIE, 0.8)
    b.dim(120, 55, 120, 40, "", (0, 0))
    b.text(112, 72, "H", 11, "end", bold=True)
    return b


def bild_versatz():
    b = Bild(150, 200)
    b.poly([(30, 190), (30, 120), (80, 70), (80, 10), (102, 10), (102, 78), (52, 128), (52, 190)], WAND)
    b.arrow(41, 180, 41, 128, ABGAS, 2)
    b.arrow(46, 122, 86, 82, ABGAS, 2)
    b.arrow(91, 76, 91, 20, ABGAS, 2)
    b.line(102, 78, 135, 78, LINIE, 0.8)
    b.line(52, 128, 135, 128, LINIE, 0.8)
    b.dim(128, 128, 128, 78, "", (0, 0))
    b.text(122, 106, "H", 11, "end", bold=True)
    b.text(20, 92, "L", 11, bold=True)
    b.line(24, 96, 52, 104, LINIE, 0.8)
    return b


def bild_querschnitte(konzentrisch):
    b = Bild(200, 150)
    b.circle(40, 60, 26, ROHR)
    b.circle(40, 60, 22, "#ffffff", LINIE, 1)
    b.dim(18, 60, 62, 60, "d", (0, -5))
    b.rect(82, 38, 44, 44, ROHR)
    b.rect(86, 42, 36, 36, "#ffffff", LINIE, 1)
    b.dim(86, 92, 122, 92, "a", (0, 12))
    b.rect(142, 30, 48, 60, ROHR)
    b.rect(146, 34, 40, 52, "#ffffff", LINIE, 1)
    b.dim(146, 100, 186, 100, "a", (0, 12))
    b.dim(196, 34, 196, 86, "", (0, 0))
    b.text(196, 28, "b", 11, bold=True)
    if konzentrisch:
        b.circle(40, 120, 22, "#cfe0f7")
        b.circle(40, 120, 12, "#ffffff")
        b.text(72, 124, "konzentrisch", 9, "start")
    return b


def bild_aufstellraum(art):
    b = Bild(200, 150)
    raum(b, 20, 20, 160, 120)
    kessel(b, 100, 80, 55, 58)
    b.rect(120, 20, 14, 60, ROHR, LINIE, 1)
    if art == 0:
        b.rect(17, 100, 6, 22, "#ffffff", LINIE, 1)
        b.arrow(0, 111, 60, 111, LUFT, 2)
        b.text(30, 96, "Zuluftöffnung", 9, "start", LUFT)
    elif art == 1:
        b.line(90, 20, 90, 100, LINIE, 3)
        b.arrow(40, 112, 95, 112, LUFT, 2)
        b.text(30, 40, "Raum 1", 9, "start")
        b.text(100, 40, "Raum 2", 9, "start")
        b.text(24, 134, "Lüftungsverbund", 9, "start", LUFT)
    else:
        b.poly([(0, 50), (60, 50), (60, 105), (100, 105)], closed=False, stroke=LUFT, sw=6)
        b.poly([(0, 50), (60, 50), (60, 105), (100, 105)], closed=False, stroke="#ffffff", sw=3)
        b.arrow(26, 50, 44, 50, LUFT, 1.5, 4)
        b.arrow(60, 66, 60, 86, LUFT, 1.5, 4)
        b.text(30, 44, "Verbrennungsluftleitung", 9, "start", LUFT)
    return b


def bild_leitung_verb():
    """Concentric connecting piece: the air comes back in the outer ring to the heat generator."""
    b = Bild(200, 150)
    kessel(b, 10, 80, 55, 60)
    b.rect(150, 10, 36, 135, WAND)
    b.rect(158, 10, 20, 135, "#ffffff", LINIE, 1)
    b.rect(28, 40, 130, 24, "#cfe0f7")
    b.rect(28, 46, 130, 12, "#ffffff", LINIE, 1)
    b.rect(28, 52, 14, 28, ROHR, LINIE, 1)
    b.arrow(44, 52, 150, 52, ABGAS, 2)
    b.arrow(140, 43, 60, 43, LUFT, 1.5, 4)
    b.arrow(140, 61, 60, 61, LUFT, 1.5, 4)
    b.text(90, 30, "Verbrennungsluft", 9, fill=LUFT)
    return b


def bild_leitung_schorn():
    """Air-flue chimney: the air comes down in the ring around the flue."""
    b = Bild(150, 200)
    b.rect(40, 10, 60, 170, "#cfe0f7")
    b.rect(56, 10, 28, 170, "#ffffff", LINIE, 1)
    kessel(b, 2, 140, 36, 50, False)
    b.rect(38, 150, 18, 12, ROHR, LINIE, 1)
    b.arrow(70, 170, 70, 20, ABGAS, 2)
    b.arrow(48, 20, 48, 130, LUFT, 1.5, 4)
    b.arrow(92, 20, 92, 130, LUFT, 1.5, 4)
    b.text(104, 60, "Luft", 9, "start", LUFT)
    b.text(104, 74, "im Ring-", 9, "start", LUFT)
    b.text(104, 88, "spalt", 9, "start", LUFT)
    return b


def bild_kopf(kalt):
    b = Bild(200, 150)
    dach(b, 0, 200, 60, 130)
    b.line(0, 140, 200, 140, LINIE, 2)
    b.rect(80, 20, 30, 120, WAND)
    b.rect(88, 20, 14, 120, "#ffffff", LINIE, 1)
    b.arrow(95, 130, 95, 6, ABGAS, 2)
    oben = 22
    unten = 140 if kalt else 83
    daemmung(b, 70, oben, 10, unten - oben)
    daemmung(b, 110, oben, 10, unten - oben)
    if kalt:
        b.text(150, 112, "Kaltbereich", 9)
        b.text(160, 40, "(b)", 12, bold=True)
    else:
        b.text(160, 40, "(a)", 12, bold=True)
    b.text(30, 38, "im Freien", 9)
    return b


SEITENBILDER = [
    (10, bild_waerme(False), "Wärmeerzeuger"),
    (11, bild_waerme(True), "Wärmeerzeuger konzentrisch"),
    (20, bild_wand_schnitt(), "Aufbau Querschnitt"),
    (21, bild_wand_laengs(), "Aufbau Wangendicke"),
    (30, bild_muendung(), "Mündung über Dach"),
    (31, bild_muendung_detail(), "Mündung"),
    (40, bild_grunddaten(), "Grunddaten"),
    (50, bild_geometrie_schorn(), "Geometrie Abgasanlage"),
    (51, bild_geometrie_verb(), "Geometrie Verbindungsstück"),
    (52, bild_versatz(), "Versatz"),
    (53, bild_querschnitte(False), "Querschnittsformen"),
    (54, bild_querschnitte(True), "Querschnitte Verbindungsstück"),
    (60, bild_aufstellraum(0), "Heizraum mit Zuluftöffnung"),
    (61, bild_aufstellraum(1), "Lüftungsverbund"),
    (62, bild_aufstellraum(3), "Verbrennungsluftleitung"),
    (63, bild_leitung_verb(), "Luft im Verbindungsstück"),
    (64, bild_leitung_schorn(), "Luft im Schacht"),
    (70, bild_kopf(False), "Dämmung im Freien"),
    (71, bild_kopf(True), "Dämmung Freien u. Kaltbereich"),
]

# ---------------------------------------------------------------- the layout lists' small pictures


def mini_tropfen(voll):
    b = Bild(20, 18)
    b.add("<path d='M10,2 C10,2 4,9 4,12 A6,5 0 0 0 16,12 C16,9 10,2 10,2 Z' "
          f"fill='{LUFT if voll else '#ffffff'}' stroke='{LUFT}' stroke-width='1.5'/>")
    if not voll:
        b.line(3, 16, 17, 3, "#c03030", 1.5)
    return b


def mini_luft(unabhaengig):
    b = Bild(20, 18)
    b.rect(9, 6, 9, 10, GERAET, LINIE, 1)
    if unabhaengig:
        b.circle(5, 6, 4, "#cfe0f7", LUFT, 1)
        b.circle(5, 6, 1.8, "#ffffff", LUFT, 1)
        b.poly([(5, 10), (5, 13), (9, 13)], closed=False, stroke=LUFT, sw=1.5)
    else:
        b.arrow(1, 11, 8, 11, LUFT, 1.5, 3)
    return b


def mini_lage(lage):
    b = Bild(20, 18)
    haus_x = 2 if lage != 2 else 1
    b.poly([(haus_x, 17), (haus_x, 8), (haus_x + 6, 3), (haus_x + 12, 8), (haus_x + 12, 17)], GERAET, LINIE, 1)
    if lage == 0:
        b.rect(haus_x + 5, 1, 3, 16, "#a05030", "none", 0)
    elif lage == 1:
        b.rect(haus_x + 12, 1, 3, 16, "#a05030", "none", 0)
    else:
        b.rect(16, 1, 3, 16, "#a05030", "none", 0)
    return b


BITMAPS = [
    (487, mini_tropfen(False)), (488, mini_tropfen(True)),
    (489, mini_luft(False)), (490, mini_luft(True)),
    (491, mini_lage(0)), (492, mini_lage(1)), (493, mini_lage(2)),
]

# The arrangement tree's icons: flue (grey), shaft (brown), combustion air (blue).


def icon(schacht="", konz_schacht=False, konz_verb=False, luft="", hinterlueftet=None, gruppe=False):
    """schacht: "" none, "voll", "teil"; luft: "" none, "sep" separate line, "sepws" horizontal and vertical,
    "wrz" from the shaft to the heat generator; hinterlueftet: True/False for a shaft's gap."""
    b = Bild(32, 32)
    if gruppe:
        b.rect(0.5, 0.5, 31, 31, "#f4f4f4", "#909090", 1)
    b.rect(2, 22, 9, 9, GERAET, LINIE, 1)
    schacht_oben = 3 if schacht == "voll" else 16
    if schacht:
        fill = "#cfe0f7" if konz_schacht else ("#ffffff" if hinterlueftet is not False else "#e8dcc4")
        b.rect(15, schacht_oben, 12, 30 - schacht_oben, fill, "#8a5a2a", 2)
    # flue and connecting piece
    if konz_verb:
        b.rect(6, 15, 15, 5, "#cfe0f7", LUFT, 1)
    b.line(6.5, 22, 6.5, 17.5, "#404040", 2)
    b.line(6.5, 17.5, 21, 17.5, "#404040", 2)
    b.line(21, 30, 21, 1, "#404040", 2.5)
    if hinterlueftet and schacht:
        b.arrow(17.5, 27, 17.5, schacht_oben + 3, LUFT, 1, 2.5)
    if konz_schacht:
        b.arrow(25, schacht_oben + 2, 25, 26, LUFT, 1, 2.5)
    if luft in ("sep", "sepws"):
        # A separate line comes in through the wall; "sepws" runs down from the roof first.
        b.poly([(32, 27), (12, 27)] if luft == "sep" else [(30, 4), (30, 27), (12, 27)], closed=False,
               stroke=LUFT, sw=1.5)
        b.arrow(15, 27, 11.5, 27, LUFT, 1, 3)
    elif luft == "wrz":
        b.poly([(15, 26), (11, 26)], closed=False, stroke=LUFT, sw=1.5)
        b.arrow(15, 26, 11.5, 26, LUFT, 1, 2.5)
    return b


ICONS = [
    (491, icon(konz_verb=True)),
    (492, icon(luft="sep")),
    (493, icon("voll", konz_schacht=True, konz_verb=True)),
    (494, icon("voll", konz_schacht=True, luft="wrz")),
    (495, icon("teil", konz_schacht=True, konz_verb=True)),
    (496, icon("teil", konz_schacht=True, luft="wrz")),
    (497, icon("voll", konz_verb=True, luft="sep", hinterlueftet=True)),
    (498, icon("voll", luft="sepws", hinterlueftet=True)),
    (499, icon("voll", konz_verb=True, luft="sep", hinterlueftet=False)),
    (500, icon("voll", luft="sepws", hinterlueftet=False)),
    (501, icon(gruppe=True)),
    (502, icon("voll", konz_schacht=True, gruppe=True)),
    (503, icon("teil", konz_schacht=True, gruppe=True)),
    (504, icon("voll", hinterlueftet=True, gruppe=True)),
    (505, icon("voll", hinterlueftet=False, gruppe=True)),
    (506, icon("voll", hinterlueftet=True)),
    (507, icon("teil", hinterlueftet=True)),
    (508, icon("voll", hinterlueftet=False)),
    (509, icon("teil", hinterlueftet=False)),
    (510, icon("teil", gruppe=True)),
    (511, icon("voll", gruppe=True)),
    (512, icon("voll", luft="sep", hinterlueftet=True)),
    (513, icon("voll", luft="sep", hinterlueftet=False)),
    (514, icon(konz_verb=True, luft="sep")),
    (515, icon(luft="sepws")),
    (516, icon("teil", luft="sep", gruppe=True)),
    (517, icon("teil", luft="sep", hinterlueftet=True)),
    (518, icon("teil", luft="sep", hinterlueftet=False)),
]


def main():
    zeilen = ["# Numbered pictures of the input pages (table BRNPICT): SVG line drawings written by",
              "# data/tools/pictures.py; edit that script, not this file.",
              "PICID,PICTURE,KBZ,FNAME"]
    for nr, bild, kbz in SEITENBILDER:
        svg = bild.svg()
        assert '"' not in svg and "\n" not in svg
        zeilen.append(f'{nr},"{svg}",{kbz},{nr}.svg')
    with open(os.path.join(ROOT, "data", "BRNPICT.csv"), "w", encoding="utf-8") as f:
        f.write("\n".join(zeilen) + "\n")
    for ordner, liste in (("bitmaps", BITMAPS), ("icons", ICONS)):
        for nr, bild in liste:
            with open(os.path.join(ROOT, "src", "resources", "images", ordner, f"{nr}.svg"), "w", encoding="utf-8") as f:
                f.write(bild.svg() + "\n")


if __name__ == "__main__":
    main()
