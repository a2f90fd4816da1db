#!/usr/bin/env python3
"""Compares the text of an exported project report with a sample's stored results.

    BerichtPruefen.py <name>.ergebnis.txt <report text>

The stored results are read as they stand (another change may write them anew). The report must
say the stored verdict ("erfuellt") and print every key value that it shows for the kind of system:
draught and required draught of a single-occupancy load case (PZ, PZe), draught and required
pressure of each heat generator of a multiple occupancy (PZ, PB), and the inner wall and dew-point
temperatures (Tiob, Tg). A printed number stands for the stored value when they differ by no more
than its own rounding and the samples' tolerance (0.01 Pa, 0.01 K); a printed pressure has two
decimals at least, a temperature one. The results file keeps the sign of the calculation, while a
positive-pressure system's report names its over-pressures and prints their amounts: a number is
compared by its amount. Exit status 1 names what the report lacks.
"""
import re
import sys

TOLERANZ = {"Pa": 0.01, "K": 0.01}
# Key of the results file: (kind of value, fewest decimals the report prints it with).
EINFACH = {"PZ": ("Pa", 2), "PZe": ("Pa", 2), "Tiob": ("K", 1), "Tg": ("K", 1)}
MEHRFACH = {"PZ": ("Pa", 2), "PB": ("Pa", 2), "Tiob": ("K", 1), "Tg": ("K", 1)}


def zahlen(text):
    """Every number of the text with a decimal part: (value, decimals)."""
    gefunden = []
    for m in re.finditer(r"(?<![\d.,])-?\d+[.,](\d+)(?![\d])", text):
        gefunden.append((float(m.group(0).replace(",", ".")), len(m.group(1))))
    return gefunden


def main():
    ergebnis, bericht = sys.argv[1], sys.argv[2]
    with open(bericht, encoding="utf-8", errors="replace") as f:
        text = f.read()
    with open(ergebnis, encoding="utf-8") as f:
        zeilen = [z.split() for z in f if z.strip()]
    mehrfach = any(z[0] == "Zustand" for z in zeilen)
    kennwerte = MEHRFACH if mehrfach else EINFACH
    gedruckt = zahlen(text)
    fehler = []
    gueltig = erfuellt = None
    gesucht = 0
    for z in zeilen:
        if len(z) < 2:
            continue
        schluessel, wert = z[0], z[1]
        if schluessel == "gueltig":
            gueltig = wert == "1"
        elif schluessel == "erfuellt":
            erfuellt = wert == "1"
        elif schluessel in kennwerte:
            art, stellen = kennwerte[schluessel]
            soll = float(wert)
            gesucht += 1
            if not any(d >= stellen and abs(abs(n) - abs(soll)) <= 0.5 * 10 ** -d + TOLERANZ[art] + 1e-9 for n, d in gedruckt):
                fehler.append("%s %s: the report prints no such value" % (schluessel, wert))
    if not gueltig:
        fehler.append("the stored results are not valid")
    if gesucht == 0:
        fehler.append("the stored results hold no key value")
    if erfuellt is None:
        fehler.append("the stored results hold no verdict")
    else:
        # In words ("nicht erfüllt") or as a flag ("erfüllt: 0").
        verneint = "nicht erfüllt" in text or re.search(r"erfüllt\s*:\s*0", text) is not None
        if erfuellt and (verneint or "erfüllt" not in text):
            fehler.append("the stored verdict is fulfilled, the report does not say so")
        elif not erfuellt and not verneint:
            fehler.append("the stored verdict is not fulfilled, the report does not say so")
    for f in fehler:
        print(f, file=sys.stderr)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
