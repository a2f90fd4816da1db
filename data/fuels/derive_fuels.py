#!/usr/bin/env python3
"""Works out the flue-gas coefficients of the fuel table BRST from fuel compositions.

EN 13384-1 writes the flue-gas properties with per-fuel coefficients:
  mass flow     m = (f_m1 / sigma(CO2) + f_m2) * Q_F            g/s, Q_F in kW
  water vapour  sigma(H2O) = 100 / (f_w / sigma(CO2) + 1) + 1.1  % by volume
  heat capacity c_p = (1011 + 0.05 t + 0.0003 t^2 + (f_c0 + f_c1 t + f_c2 t^2) sigma) / (1 + f_c3 sigma)
  gas constant  R = R_L (1 + f_R sigma(CO2)),  R_L = 288 J/(kg K)
Each follows from the combustion of one kg of fuel with excess air: the dry flue gas is
100 V_CO2 / sigma, so every quantity is a constant plus a constant over sigma (see Coefficients).

  derive_fuels.py            prints the derived coefficients of every fuel in composition.csv
  derive_fuels.py --check    checks that the derivation reproduces the published wood and pellet
                             rows closely and that every row of ../BRST.csv marked as derived
                             holds the derived values; exit status 1 when not
"""
import csv
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
VM = 22.414        # m3/kmol, ideal gas at 0 degC, 1013.25 hPa
RHO_AIR = 1.293    # kg/m3, dry air at the same state
RU = 8314.46       # J/(kmol K)
R_L = 288.0        # J/(kg K), gas constant of air in EN 13384-1
O2_AIR = 0.2095    # volume fraction of oxygen in dry air
MOL = {"C": 12.011, "H2": 2.016, "S": 32.06, "O2": 31.998, "N2": 28.013, "H2O": 18.015,
       "CO2": 44.009, "SO2": 64.06}
# Gases: atoms (C, H) of each component and its net calorific value, MJ/kg.
GASES = {"CH4": (1, 4, 50.03), "C2H6": (2, 6, 47.51), "C3H8": (3, 8, 46.35), "C4H10": (4, 10, 45.75),
         "N2": (0, 0, 0.0), "CO2": (1, 0, 0.0)}
GAS_MOLAR = {"CH4": 16.043, "C2H6": 30.069, "C3H8": 44.096, "C4H10": 58.122, "N2": 28.013, "CO2": 44.009}

# Ideal-gas heat capacities, kJ/(kg K), at 0, 100, ..., 500 degC (common engineering tables).
T_TAB = [0, 100, 200, 300, 400, 500]
CP_TAB = {"N2": [1.039, 1.041, 1.052, 1.070, 1.092, 1.116], "O2": [0.915, 0.934, 0.963, 0.995, 1.025, 1.052],
          "CO2": [0.819, 0.918, 0.995, 1.060, 1.114, 1.160], "H2O": [1.859, 1.887, 1.935, 1.990, 2.049, 2.111],
          "SO2": [0.607, 0.662, 0.712, 0.754, 0.787, 0.812]}

# Published values of EN 13384-1, Table B.1, that the derivation must come close to.
PUBLISHED = {
    11: {"FM1": 6.89, "FM2": 0.076, "FR_OK": 0.0038, "FR_MK": -0.0041, "FC0": 15.4, "FC1": 0.016,
         "FC2": -0.000011, "FC3": 0.0111, "FW": 90},
    13: {"FM1": 6.66, "FM2": 0.060, "FR_OK": 0.0037, "FR_MK": -0.0041, "FC0": 11.6, "FC1": 0.015,
         "FC2": -0.000012, "FC3": 0.0091, "FW": 127},
}
# Relative tolerance of "closely". The dry-operation f_R is not reproduced: for the humid flue gas of
# wood the model gives nearly the gas constant of air (f_R about 0), the table gives 0.0038; the
# table's values are kept for wood and pellets and this column is reported, not checked.
TOLERANCE = {"FM1": 0.02, "FM2": 0.03, "FW": 0.04, "FC3": 0.03, "FC0": 0.04, "FC1": 0.10, "FC2": 0.25,
             "FR_MK": 0.20}
DECIMALS = {"CO2MAX": 2, "FM1": 2, "FM2": 3, "FR_OK": 4, "FR_MK": 4, "FC0": 1, "FC1": 3, "FC2": 6, "FC3": 4,
            "FW": 0, "HU": 2}
# Fuels without fan use the coefficients of their twin with fan.
TWINS = {1: 0, 3: 2, 5: 4}


def cp(gas, t):
    """Heat capacity of one component, J/(kg K), at t degC (linear between the table points)."""
    values = CP_TAB[gas]
    for i in range(len(T_TAB) - 1):
        if t <= T_TAB[i + 1]:
            return 1000.0 * (values[i] + (values[i + 1] - values[i]) * (t - T_TAB[i]) / (T_TAB[i + 1] - T_TAB[i]))
    return 1000.0 * values[-1]


def cp_air(t):
    """Heat capacity of air in EN 13384-1, J/(kg K)."""
    return 1011.0 + 0.05 * t + 0.0003 * t * t


def fit_quadratic(xs, ys):
    """Least-squares a + b x + c x^2; returns (a, b, c)."""
    s = [[sum(x ** (i + j) for x in xs) for j in range(3)] for i in range(3)]
    v = [sum(y * x ** i for x, y in zip(xs, ys)) for i in range(3)]
    for i in range(3):
        for j in range(i + 1, 3):
            f = s[j][i] / s[i][i]
            for k in range(3):
                s[j][k] -= f * s[i][k]
            v[j] -= f * v[i]
    r = [0.0, 0.0, 0.0]
    for i in (2, 1, 0):
        r[i] = (v[i] - sum(s[i][k] * r[k] for k in range(i + 1, 3))) / s[i][i]
    return tuple(r)


def elements(row):
    """Mass fractions (kg/kg) C, H, S, O, N, W, A and the net calorific value Hu in MJ/kg."""
    if row["KIND"] == "gas":
        mass = {g: float(row[g]) / 100.0 * GAS_MOLAR[g] for g in GASES}
        total = sum(mass.values())
        c = sum(mass[g] / GAS_MOLAR[g] * GASES[g][0] * MOL["C"] for g in GASES) / total
        h = sum(mass[g] / GAS_MOLAR[g] * GASES[g][1] / 2 * MOL["H2"] for g in GASES) / total
        o = mass["CO2"] / GAS_MOLAR["CO2"] * MOL["O2"] / total
        n = mass["N2"] / total
        hu = sum(mass[g] * GASES[g][2] for g in GASES) / total
        return dict(C=c, H=h, S=0.0, O=o, N=n, W=0.0, A=0.0), hu
    f = {k: float(row[k]) / 100.0 for k in ("C", "H", "S", "O", "N", "W", "A")}
    # Net calorific value after Boie, MJ/kg.
    hu = 34.8 * f["C"] + 93.9 * f["H"] + 10.5 * f["S"] + 6.3 * f["N"] - 10.8 * f["O"] - 2.45 * f["W"]
    return f, hu


def coefficients(f, hu_mj):
    """The BRST coefficients of a fuel with mass fractions f and net calorific value hu_mj (MJ/kg)."""
    n_c = f["C"] / MOL["C"]          # kmol per kg fuel
    n_h2 = f["H"] / MOL["H2"]
    n_s = f["S"] / MOL["S"]
    n_o2 = f["O"] / MOL["O2"]
    n_n2 = f["N"] / MOL["N2"]
    n_w = f["W"] / MOL["H2O"]
    n_o2_st = n_c + n_h2 / 2 + n_s - n_o2               # oxygen needed
    v_air = n_o2_st * VM / O2_AIR                       # m3 air per kg fuel
    v_co2 = n_c * VM
    v_dry = v_co2 + n_s * VM + v_air * (1 - O2_AIR) + n_n2 * VM   # dry stoichiometric flue gas
    v_h2o = (n_h2 + n_w) * VM
    hu = hu_mj * 1000.0                                 # kJ/kg
    # Flue gas per kg fuel at sigma: A + B / sigma; B is the excess air that each 1/sigma brings.
    b = 100.0 * RHO_AIR * v_co2
    a = (1.0 - f["A"]) + RHO_AIR * v_air - RHO_AIR * v_dry
    out = {"CO2MAX": 100.0 * v_co2 / v_dry, "FM1": 1000.0 * b / hu, "FM2": 1000.0 * a / hu,
           "FW": 100.0 * v_co2 / v_h2o, "FC3": a / b, "HU": hu_mj / 3.6}
    # c_p: the air part carries the standard's air formula, the rest its components.
    a_air = a - (1.0 - f["A"])

    def g(t):
        d = (-cp("O2", t) * n_o2_st * MOL["O2"] + cp("CO2", t) * n_c * MOL["CO2"] + cp("SO2", t) * n_s * MOL["SO2"]
             + cp("H2O", t) * (n_h2 + n_w) * MOL["H2O"] + cp("N2", t) * n_n2 * MOL["N2"])
        return (cp_air(t) * a_air + d) / b
    ts = list(range(0, 401, 50))
    out["FC0"], out["FC1"], out["FC2"] = fit_quadratic(ts, [g(t) for t in ts])

    # Gas constant over sigma, fitted through the origin between 4 % and CO2max.
    def r_ratio(sigma, wet):
        v = 100.0 * v_co2 / sigma
        kmol = v / VM + (0.0 if wet else v_h2o / VM)
        kg = a + b / sigma - ((n_h2 + n_w) * MOL["H2O"] if wet else 0.0)
        return RU * kmol / kg / R_L - 1.0
    sigmas = [4.0 + i * (out["CO2MAX"] - 4.0) / 10 for i in range(11)]
    for key, wet in (("FR_OK", False), ("FR_MK", True)):
        ys = [r_ratio(s, wet) for s in sigmas]
        out[key] = sum(s * y for s, y in zip(sigmas, ys)) / sum(s * s for s in sigmas)
    return out


def rounded(values):
    return {k: round(v, DECIMALS[k]) for k, v in values.items()}


def derive_all():
    result = {}
    with open(os.path.join(HERE, "composition.csv"), newline="", encoding="utf-8") as fh:
        rows = csv.DictReader(line for line in fh if not line.startswith("#"))
        for row in rows:
            f, hu = elements(row)
            result[int(row["BRSTNR"])] = coefficients(f, hu)
    for twin, source in TWINS.items():
        result[twin] = result[source]
    return result


def check():
    derived = derive_all()
    ok = True
    for nr, published in PUBLISHED.items():
        for key, value in published.items():
            got = derived[nr][key]
            if key not in TOLERANCE:
                print(f"fuel {nr} {key}: published {value}, derived {got:.4f} (not reproduced, published value kept)")
                continue
            dev = abs(got - value) / abs(value)
            good = dev <= TOLERANCE[key]
            ok = ok and good
            print(f"fuel {nr} {key}: published {value}, derived {got:.6g}, off {100 * dev:.1f} % "
                  f"({'ok' if good else 'TOO FAR'}, allowed {100 * TOLERANCE[key]:.0f} %)")
    with open(os.path.join(HERE, "..", "BRST.csv"), newline="", encoding="utf-8") as fh:
        for row in csv.DictReader(line for line in fh if not line.startswith("#")):
            nr = int(row["BRSTNR"])
            expected = rounded(derived[nr])
            for key, value in expected.items():
                if key in ("FR_OK", "FR_MK", "FM1", "FM2", "FC0", "FC1", "FC2", "FC3", "FW") and nr in PUBLISHED:
                    continue  # published values
                if abs(float(row[key]) - value) > 0.5 * 10 ** -DECIMALS[key] + 1e-12:
                    ok = False
                    print(f"BRST.csv fuel {nr} {key}: {row[key]}, derived {value}")
    print("all checks passed" if ok else "CHECK FAILED")
    return ok


def main(argv):
    if len(argv) > 1 and argv[1] == "--check":
        return 0 if check() else 1
    derived = derive_all()
    keys = ["CO2MAX", "FM1", "FM2", "FR_OK", "FR_MK", "FC0", "FC1", "FC2", "FC3", "FW", "HU"]
    print("BRSTNR," + ",".join(keys))
    for nr in sorted(derived):
        r = rounded(derived[nr])
        print(f"{nr}," + ",".join(str(r[k]) for k in keys))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
