#!/usr/bin/env python3
"""Reads the text of an exported project report (pdftotext -layout) as a planner reads its pages.

    BerichtTexte.py <report text>

A layer row of a "SCHICHTENAUFBAU" table names its layer: a row of figures alone leaves the
planner guessing which wall it is. The pictures print their labels whole: a label cut with "…" to
fit its cell hides the value it carries. The result box prints the temperatures it rounds to tenths
with one decimal. A verdict stands beside what it judges: a relation that fails ("Tiob = 13,3 °C <
Tg = 61,2 °C") is "nicht erfüllt", and no line says "nein" and "erfüllt" at once. Exit status 1
names each finding with its line.
"""
import re
import sys

ZAHL = r"-?\d+(?:[.,]\d+)?\*?"
NUR_ZAHLEN = re.compile(r"^\s+(?:%s\s*){1,3}$" % ZAHL)
# A relation of the proof that does not hold: a value with its unit, then "<" or ">".
VERFEHLT = re.compile(r"\d (?:Pa|°C) [<>] ")
# The result box of the sketch: Tiob, Tob and Tg are rounded to tenths; not the difference rows
# ("Tiob - Tg = 10.20"), which the box writes with two decimals.
ZEHNTEL = re.compile(r"(?<!- )\b(?:Tiob|Tob|Tg)\s+=\s*-?\d+[.,]\d\d\s*°C")


def main():
    with open(sys.argv[1], encoding="utf-8", errors="replace") as f:
        zeilen = f.read().split("\n")
    fehler = []
    in_schichten = False
    for nr, z in enumerate(zeilen, 1):
        if z.strip().startswith("SCHICHTENAUFBAU"):
            in_schichten = True
            continue
        if in_schichten:
            # The table ends at an empty line (page end) or a row that is no layer row: a new
            # element's number or a heading without figures.
            if not z.strip() or not re.search(r"\d\s*$", z):
                in_schichten = False
            elif NUR_ZAHLEN.match(z):
                fehler.append("line %d: a layer row without a name: %r" % (nr, z.strip()))
        if "…" in z:
            fehler.append("line %d: a cut label: %r" % (nr, z.strip()))
        if VERFEHLT.search(z) and not z.rstrip().endswith("nicht erfüllt"):
            fehler.append("line %d: a relation that fails without \"nicht erfüllt\": %r" % (nr, z.strip()))
        if re.search(r"\bnein\b", z) and re.search(r"(?<!nicht )erfüllt", z):
            fehler.append("line %d: \"nein\" beside \"erfüllt\": %r" % (nr, z.strip()))
        for m in ZEHNTEL.finditer(z):
            fehler.append("line %d: a temperature rounded to tenths printed with two decimals: %r" % (nr, m.group(0)))
    for f in fehler:
        print(f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
