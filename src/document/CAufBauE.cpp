/*
 * Holds the choices that describe a flue system's layout, together with an occupancy table of rows
 * (floors) and heat-generator positions. The two sizes m_nBelegMax and m_nBelegFst govern every
 * row vector and matrix, so whoever changes them must run InitMatrizen, which also discards the
 * old contents. Construction, growth, assignment and loading all follow that path. The arrangement
 * is one code whose hexadecimal digits are matched separately; older files lack it and have it
 * derived from earlier choices. CheckWerte sets the status but also repairs table values, and
 * whether it looks at the table at all depends on the attached document.
 */
#include "document/CAufBauE.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <stdexcept>

#include "database/CVarianteTab.h"
#include "document/ZumFuellen.h"
#include "kernel/CDocWertQuelle.h"
#include "kernel/EingabeFehler.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr int kAnordnungStart = 0x10000000;  // room-air dependent, no shaft
constexpr int kTextAnzahlBelegung = 1048;    // "Anzahl Belegung:\t\t%.0f bis %.0f"
constexpr int kTextTabelleZuGross = 19810;   // a file's occupancy table beyond the limit

// The six values a variant key holds, in this order.
constexpr int kSchluesselFelder = 6;

// Selection values: no unit, no precision; the pages bind them by control id.
void InitAuswahl(CWShort& w, int nId)
{
    w.Init(nId, 0, 0, 0, EA_GANZZAHL, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0, 0);
}

void InitBereich(CWShort& w, int nId, int nText, int nMin, int nMax)
{
    // nText is the text that goes with the permitted range nMin to nMax.
    w.Init(nId, 0, 0, 0, EA_GANZZAHL, 0, 0, 0, WS_EINGABE, nText, nMin, nMax, 0);
}

int Summe(const std::vector<CWShort>& werte)
{
    int n = 0;
    for (const CWShort& w : werte) n += w.m_sW;
    return n;
}

}  // namespace

// ---- Matrix ----

void CAufBauE::Matrix::Init(int nZeilen, int nSpalten)
{
    m_nZeilen = std::max(0, nZeilen);
    m_nSpalten = std::max(0, nSpalten);
    // A new vector replaces the old one, so no earlier value survives a change of size. Cells lie
    // row by row, and the product is formed as size_t.
    m_aZellen = std::vector<CWShort>(static_cast<std::size_t>(m_nZeilen) * m_nSpalten);
}

CWShort& CAufBauE::Matrix::Zelle(int r, int c)
{
    // The explicit test is needed because a wrong column could still hit a valid index: with ten
    // columns, (0, 10) would address the cell (1, 0).
    if (!Gueltig(r, c)) throw std::out_of_range("CAufBauE::Matrix");
    return m_aZellen[static_cast<std::size_t>(r) * m_nSpalten + c];
}

const CWShort& CAufBauE::Matrix::Zelle(int r, int c) const
{
    if (!Gueltig(r, c)) throw std::out_of_range("CAufBauE::Matrix");
    return m_aZellen[static_cast<std::size_t>(r) * m_nSpalten + c];
}

// ---- Arrangement codes ----

const std::vector<CAufBauE::AnordnungEintrag>& CAufBauE::AnordnungsTabelle()
{
    static const std::vector<AnordnungEintrag> tabelle = {
        {0x10000000, 0, 10805, 0},      {0x10000120, 10806, 10807, 2},  {0x10000110, 10806, 10808, 3},
        {0x10000220, 10809, 10807, 5},  {0x10000210, 10809, 10808, 6},  {0x20010000, 10783, 10784, 0},
        {0x20012000, 10783, 10785, 17}, {0x20001000, 10783, 10786, 1},  {0x20003000, 10783, 10787, 18},
        {0x20010130, 10788, 10789, 2},  {0x20001130, 10788, 10790, 3},  {0x20010230, 10791, 10792, 4},
        {0x20001230, 10791, 10793, 5},  {0x20012120, 10794, 10795, 6},  {0x20003120, 10794, 10796, 7},
        {0x20001120, 10794, 10797, 8},  {0x20012110, 10798, 10799, 9},  {0x20003110, 10798, 10800, 10},
        {0x20001110, 10798, 10801, 11}, {0x20001220, 10802, 10803, 20}, {0x20001210, 10802, 10804, 21},
    };
    return tabelle;
}

bool CAufBauE::IsAnordnung(int nCode, int nMuster)
{
    // Compares the code digit by digit in hexadecimal, where a 0 in the pattern accepts any digit.
    // The code 0x20010130 matches the pattern 0x30 because its second digit from the right is 3,
    // but not 0x200, because its third is 1. The unsigned copies keep the shifts free of sign
    // bits.
    const auto code = static_cast<std::uint32_t>(nCode);
    const auto muster = static_cast<std::uint32_t>(nMuster);
    for (int stelle = 0; stelle < 8; ++stelle) {
        const std::uint32_t m = (muster >> (4 * stelle)) & 0xFu;
        if (m != 0 && m != ((code >> (4 * stelle)) & 0xFu)) return false;
    }
    return true;
}

int CAufBauE::GetSchachtArt(int nCode)
{
    // The second hexadecimal digit from the right decides: 0x20012120 gives 2, and 0x10000000
    // gives 0, no shaft.
    if (IsAnordnung(nCode, 0x30)) return 3;
    if (IsAnordnung(nCode, 0x20)) return 2;
    if (IsAnordnung(nCode, 0x10)) return 1;
    return 0;
}

int CAufBauE::GetRingspaltArt(int nCode)
{
    // Only shaft kinds 2 and 3 give an annular gap kind, numbered 1 and 2; kind 1 and no shaft
    // both give 0.
    switch (GetSchachtArt(nCode)) {
    case 2: return 1;
    case 3: return 2;
    default: return 0;
    }
}

bool CAufBauE::IsLuftUeberRingspalt() const
{
    if (Zuluft.m_sW == 0) return false;
    // These are complete codes compared for equality, not patterns, so a new arrangement code has
    // to be entered here to count.
    static constexpr int codes[] = {0x20001130, 0x20001230, 0x20003110, 0x20003120, 0x20010000,
                                    0x20010130, 0x20010230, 0x20012110, 0x20012120, 0x20012000};
    return std::find(std::begin(codes), std::end(codes), AnordnungCode.m_sW) != std::end(codes);
}

bool CAufBauE::IsMehrfachbelegung() const
{
    // A layout without a document counts as single occupancy. That choice reaches far: it selects
    // the tree pages, the checks and which parts of an older file are read.
    return m_pDoc != nullptr && m_pDoc->GetWert(DwMehrfachbelegung).Int() != 0;
}

bool CAufBauE::IsAlleBetriebszustaende() const
{
    if (OhneIteration.m_sW != 0) return false;
    // One nonzero cell in any of the operating matrices is enough for the answer false, as is a
    // set OhneIteration.
    for (const Matrix* m : Betriebsmatrizen())
        for (const CWShort& z : m->Zellen())
            if (z.m_sW != 0) return false;
    return true;
}

// ---- Construction and sizes ----

bool& brn::LayoutZumFuellen()
{
    // One flag for the whole program: while it is true, each layout made without a source starts
    // with the smallest table. Whoever sets it has to reset it, or later new layouts ignore the
    // sizes from the INI file.
    static bool bZumFuellen = false;
    return bZumFuellen;
}

CAufBauE::CAufBauE() : CAufBauE(nullptr) {}

// Made as a new layout is and then assigned, but with the source's table from the start: the
// assignment keeps it instead of building it a second time.
CAufBauE::CAufBauE(const CAufBauE& other) : CAufBauE(&other) { *this = other; }

CAufBauE::CAufBauE(const CAufBauE* pTabelleVon)
{
    InitWerte();
    Belegungen.m_sW = 1;
    AnordnungCode.m_sW = kAnordnungStart;

    const brn::CProfile& ini = brn::AppIni();
    // A layout to be filled from a file or a copy gets its table from there.
    if (pTabelleVon)
        SetGroesse(pTabelleVon->m_nBelegMax, pTabelleVon->m_nBelegFst);
    else if (brn::LayoutZumFuellen())
        SetGroesse(kBelegMin, kBelegMin);
    else
        SetGroesse(ini.GetInt("Global", "Belegung", 0), ini.GetInt("Global", "BelegFst", 0));
    AnzFst[0].m_sW = 1;

    // The variant's key text lives in the VARIANTE table: whoever holds the open table applies it
    // with SetVarianteAusTabelle (joins here with the program's database object).
    Variante.m_cs = ini.GetString("INIT-EINFACH", "Variante", "");

    // Comes after the arrangement code and the size are set, because the defaults depend on
    // Ueberdruck and on the shaft kind taken from the code.
    SetGrunddatenVorgaben();
}

CAufBauE::~CAufBauE() = default;

void CAufBauE::InitWerte()
{
    InitAuswahl(Anordnung, 1006);
    InitAuswahl(AltAusfuehrung, 1012);
    InitAuswahl(AbsSchorn, 1037);
    InitAuswahl(Sanierung, 1036);
    InitAuswahl(Aufsatz, 1407);
    InitAuswahl(AbgasAbluftAnlage, 0);
    InitAuswahl(Hosenstueck, 1290);
    InitAuswahl(HoseSchacht, 0);
    InitAuswahl(HoseNachTeil1, 0);
    InitAuswahl(AbsVerb, 1009);
    InitAuswahl(AnzWrz, 1012);
    InitAuswahl(Feuerstaette, 1127);
    InitAuswahl(Zuluft, 1668);
    InitAuswahl(Nebenluft, 1017);
    InitAuswahl(NebenluftOrt, 1019);
    InitAuswahl(Waermetauscher, 1579);
    InitAuswahl(Ueberstroemoeffnung, 1321);
    InitAuswahl(Belegungen, 1215);
    InitAuswahl(OhneIteration, 1783);
    // F2 on the variant list keeps the chosen variant as the default of new layouts.
    Variante.Init(1670, 0, 0, WT_VOREINSTELLUNG | WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0, 0);
    InitAuswahl(Ueberdruck, 1666);
    InitAuswahl(Feucht, 1667);
    InitAuswahl(Lage, 1669);
    InitAuswahl(AnordnungCode, 1671);
}

namespace {
// A size from the INI file: below 6 the table has 5 rows or positions.
int IniGroesse(int n)
{
    // A missing entry arrives as 0 and gives 5, an 8 stays 8, and anything above kBelegGrenze is
    // cut to it.
    return std::clamp(n < 6 ? CAufBauE::kBelegMin : n, CAufBauE::kBelegMin, CAufBauE::kBelegGrenze);
}
}  // namespace

void CAufBauE::SetGroesse(int nBelegMax, int nBelegFst)
{
    // Both sizes are brought into range before the table is built, and all earlier table contents
    // are lost. Use Vergroessere to keep them.
    m_nBelegMax = IniGroesse(nBelegMax);
    m_nBelegFst = IniGroesse(nBelegFst);
    InitMatrizen();
}

int CAufBauE::GetAufsatzNummerMF() const
{
    if (Aufsatz.m_sW == 0) return 0;
    // The structure numbers the sections down from the floors it builds plus those above them.
    return std::min<int>(Belegungen.m_sW, GetBelegMax()) + AbsSchorn.m_sW + 1;
}

int CAufBauE::GetBelegungenAngebot() const
{
    // The larger of the two sizes is offered, so a loaded layout with more rows than the INI file
    // names still finds its own number in the choice.
    return std::max(m_nBelegMax, IniGroesse(brn::AppIni().GetInt("Global", "Belegung", 0)));
}

int CAufBauE::GetFstAngebot() const
{
    return std::max(m_nBelegFst, IniGroesse(brn::AppIni().GetInt("Global", "BelegFst", 0)));
}

bool CAufBauE::Vergroessere(int nBelegMax, int nBelegFst)
{
    // Too large a request is refused before anything changes. The table never shrinks here: a
    // request that already fits leaves it alone and succeeds.
    if (nBelegMax > kBelegGrenze || nBelegFst > kBelegGrenze) return false;
    if (nBelegMax <= m_nBelegMax && nBelegFst <= m_nBelegFst) return true;

    // InitMatrizen replaces all rows and matrices, so their contents are copied out first. The
    // matrices are collected in the order in which they are paired up again below.
    const std::vector<CWShort> anzFst = AnzFst, verbArt = VerbArt, abluft = Abluft;
    std::vector<Matrix> alt;
    for (Matrix* m : GruppenMatrizen()) alt.push_back(*m);
    for (Matrix* m : Betriebsmatrizen()) alt.push_back(*m);

    // Each size grows on its own, so a request for more rows does not reduce the positions per
    // row.
    m_nBelegMax = std::max(m_nBelegMax, nBelegMax);
    m_nBelegFst = std::max(m_nBelegFst, nBelegFst);
    InitMatrizen();
    for (std::size_t r = 0; r < anzFst.size(); ++r) {
        AnzFst[r].Copy(anzFst[r]);
        AnzFst[r].m_dMax = m_nBelegFst;  // the range follows the wider rows
        VerbArt[r].Copy(verbArt[r]);
        Abluft[r].Copy(abluft[r]);
    }
    std::vector<Matrix*> neu = GruppenMatrizen();
    for (Matrix* m : Betriebsmatrizen()) neu.push_back(m);
    // Copied by row and column, since wider rows shift the linear index: the group cell (1, 0)
    // moves from index 10 to 12 when the positions grow from 5 to 6.
    for (std::size_t i = 0; i < neu.size(); ++i)
        for (int r = 0; r < alt[i].Zeilen(); ++r)
            for (int c = 0; c < alt[i].Spalten(); ++c) neu[i]->Zelle(r, c).Copy(alt[i].Zelle(r, c));
    return true;
}

bool CAufBauE::SetBelegungen(int nBelegungen)
{
    // The table is widened first, so Belegungen never exceeds the rows through this call. If the
    // request is refused, both stay as they were.
    if (nBelegungen < 1 || !Vergroessere(nBelegungen, m_nBelegFst)) return false;
    Belegungen.m_sW = static_cast<short>(nBelegungen);
    return true;
}

void CAufBauE::InitMatrizen()
{
    const int zeilen = m_nBelegMax;
    // The group matrices have two columns for each position, the operating matrices only one.
    // Loops over both kinds must take the column count from the matrix itself.
    const int spalten = 2 * m_nBelegFst;
    AnzFst = std::vector<CWShort>(zeilen);
    VerbArt = std::vector<CWShort>(zeilen);
    Abluft = std::vector<CWShort>(zeilen);
    for (Matrix* m : GruppenMatrizen()) m->Init(zeilen, spalten);
    for (Matrix* m : Betriebsmatrizen()) m->Init(zeilen, m_nBelegFst);

    for (int r = 0; r < zeilen; ++r) {
        InitBereich(Abluft[r], 1223 + r, 0, 0, 2);
        Abluft[r].m_sW = 1;
        InitBereich(AnzFst[r], 1218 + r, kTextAnzahlBelegung, 0, m_nBelegFst);
        InitAuswahl(VerbArt[r], 1461 + r);
        for (int c = 0; c < spalten; ++c) {
            const int id = GetMatrixId(r, c);
            for (Matrix* m : {&GruppeFst, &GruppeVerb, &GruppeSchorn, &GruppeRaum, &AbschnitteVerb})
                InitAuswahl(m->Zelle(r, c), id);
            // Each row starts with its own room number, counted from 1, and each connecting piece
            // with one section.
            GruppeRaum.Zelle(r, c).m_sW = r + 1;
            AbschnitteVerb.Zelle(r, c).m_sW = 1;
        }
    }
}

int CAufBauE::GetMatrixId(int nZeile, int nSpalte)
{
    static constexpr int ids[5][10] = {
        {1404, 1405, 1406, 1407, 1408, 1430, 1431, 1432, 1433, 1450},
        {1409, 1410, 1411, 1412, 1413, 1434, 1438, 1439, 1440, 1451},
        {1414, 1415, 1416, 1417, 1418, 1435, 1441, 1442, 1443, 1452},
        {1419, 1420, 1421, 1422, 1423, 1436, 1444, 1445, 1446, 1453},
        {1424, 1425, 1426, 1427, 1428, 1437, 1447, 1448, 1449, 1454},
    };
    // Only the first five rows and ten columns have control ids; cells of a larger table get 0.
    // The ids are not consecutive along a row, so they cannot be calculated from the first one.
    if (nZeile < 0 || nZeile >= 5 || nSpalte < 0 || nSpalte >= 10) return 0;
    return ids[nZeile][nSpalte];
}

std::vector<CAufBauE::Matrix*> CAufBauE::GruppenMatrizen()
{
    // The order is a contract with the const overload: assignment, comparison and growth pair the
    // matrices by their place in these lists.
    return {&GruppeFst, &ReserveMatrix, &GruppeVerb, &GruppeSchorn, &GruppeRaum, &AbschnitteVerb};
}

std::vector<const CAufBauE::Matrix*> CAufBauE::GruppenMatrizen() const
{
    return {&GruppeFst, &ReserveMatrix, &GruppeVerb, &GruppeSchorn, &GruppeRaum, &AbschnitteVerb};
}

std::vector<CAufBauE::Matrix*> CAufBauE::Betriebsmatrizen()
{
    // This order is also the order in the file, because Serialize writes each cell through this
    // list. Reordering it would make existing files load into the wrong matrices.
    return {&NwAlleVolllast, &NwAlleTeillast, &NwEinzelVolllast, &NwEinzelTeillast, &NwTemperatur, &NwUnterdruck};
}

std::vector<const CAufBauE::Matrix*> CAufBauE::Betriebsmatrizen() const
{
    return {&NwAlleVolllast, &NwAlleTeillast, &NwEinzelVolllast, &NwEinzelTeillast, &NwTemperatur, &NwUnterdruck};
}

// ---- Copy and equality ----

CAufBauE& CAufBauE::operator=(const CAufBauE& o)
{
    if (this == &o) return *this;
    m_nStatus = o.m_nStatus;
    Anordnung.Copy(o.Anordnung);
    AltAusfuehrung.Copy(o.AltAusfuehrung);
    AbsSchorn.Copy(o.AbsSchorn);
    Sanierung.Copy(o.Sanierung);
    Aufsatz.Copy(o.Aufsatz);
    AbgasAbluftAnlage.Copy(o.AbgasAbluftAnlage);
    Hosenstueck.Copy(o.Hosenstueck);
    HoseSchacht.Copy(o.HoseSchacht);
    HoseNachTeil1.Copy(o.HoseNachTeil1);
    AbsVerb.Copy(o.AbsVerb);
    AnzWrz.Copy(o.AnzWrz);
    Feuerstaette.Copy(o.Feuerstaette);
    Zuluft.Copy(o.Zuluft);
    Nebenluft.Copy(o.Nebenluft);
    NebenluftOrt.Copy(o.NebenluftOrt);
    Grunddaten.Copy(o.Grunddaten);
    Waermetauscher.Copy(o.Waermetauscher);
    Belegungen.Copy(o.Belegungen);

    // The copy takes the source's table size, so every row and cell below has its counterpart.
    // A table of that size already is kept: every undo step and every input check copies the
    // structure, and new tables cost more than the copy. Each cell below then ends as a new one
    // would (Copy sets all of it but the armed undo).
    if (m_nBelegMax != o.m_nBelegMax || m_nBelegFst != o.m_nBelegFst) {
        m_nBelegMax = o.m_nBelegMax;
        m_nBelegFst = o.m_nBelegFst;
        InitMatrizen();
    }
    // Clearing m_bUndo makes a reused cell equal to one in a newly built table.
    const auto kopiere = [](CWShort& ziel, const CWShort& quelle) {
        ziel.Copy(quelle);
        ziel.m_bUndo = 0;
    };
    for (int r = 0; r < m_nBelegMax; ++r) {
        kopiere(AnzFst[r], o.AnzFst[r]);
        kopiere(VerbArt[r], o.VerbArt[r]);
        kopiere(Abluft[r], o.Abluft[r]);
    }
    {
        // Source and target lists have the same order and, after the size adjustment above, the
        // same number of cells, so plain indices are enough to pair them.
        auto ziel = GruppenMatrizen();
        auto quelle = o.GruppenMatrizen();
        for (std::size_t m = 0; m < ziel.size(); ++m)
            for (std::size_t i = 0; i < ziel[m]->Zellen().size(); ++i)
                kopiere(ziel[m]->Zellen()[i], quelle[m]->Zellen()[i]);
    }
    Variante.Copy(o.Variante);
    Ueberdruck.Copy(o.Ueberdruck);
    Feucht.Copy(o.Feucht);
    Lage.Copy(o.Lage);
    AnordnungCode.Copy(o.AnordnungCode);
    Ueberstroemoeffnung.Copy(o.Ueberstroemoeffnung);
    VarianteNr = o.VarianteNr;
    {
        // The operating states take the values alone, on cells as a new table has them.
        static const CWShort kNeu;
        auto ziel = Betriebsmatrizen();
        auto quelle = o.Betriebsmatrizen();
        for (std::size_t m = 0; m < ziel.size(); ++m)
            for (std::size_t i = 0; i < ziel[m]->Zellen().size(); ++i) {
                CWShort& z = ziel[m]->Zellen()[i];
                kopiere(z, kNeu);
                z.m_sW = quelle[m]->Zellen()[i].m_sW;
            }
    }
    OhneIteration.Copy(o.OhneIteration);
    return *this;
}

bool CAufBauE::operator==(const CAufBauE& o) const
{
    // While ArtUnveraendert is not 1, the layout is unequal to every other one, even to an exact
    // copy of itself.
    if (ArtUnveraendert != 1) return false;
    // Has to come first: the loops below index the other layout with this one's sizes.
    if (m_nBelegMax != o.m_nBelegMax || m_nBelegFst != o.m_nBelegFst) return false;
    if (Variante.m_cs != o.Variante.m_cs || VarianteNr != o.VarianteNr || m_nStatus != o.m_nStatus) return false;
    // Compared by number only; status and ranges of the individual values play no part. A new
    // selection value needs an entry here as well as in the assignment and in Serialize.
    const CWShort CAufBauE::*werte[] = {
        &CAufBauE::AnordnungCode, &CAufBauE::Lage,           &CAufBauE::Feucht,
        &CAufBauE::Ueberdruck,    &CAufBauE::OhneIteration,  &CAufBauE::Belegungen,
        &CAufBauE::Ueberstroemoeffnung, &CAufBauE::Waermetauscher, &CAufBauE::NebenluftOrt,
        &CAufBauE::Nebenluft,     &CAufBauE::Zuluft,         &CAufBauE::Feuerstaette,
        &CAufBauE::AnzWrz,        &CAufBauE::AbsVerb,        &CAufBauE::HoseNachTeil1,
        &CAufBauE::HoseSchacht,   &CAufBauE::Hosenstueck,    &CAufBauE::AbgasAbluftAnlage,
        &CAufBauE::Aufsatz,       &CAufBauE::Sanierung,      &CAufBauE::AbsSchorn,
        &CAufBauE::AltAusfuehrung, &CAufBauE::Anordnung,
    };
    for (auto w : werte)
        if ((this->*w).m_sW != (o.*w).m_sW) return false;
    for (int r = 0; r < m_nBelegMax; ++r)
        if (AnzFst[r].m_sW != o.AnzFst[r].m_sW || VerbArt[r].m_sW != o.VerbArt[r].m_sW ||
            Abluft[r].m_sW != o.Abluft[r].m_sW)
            return false;
    auto gleich = [](const std::vector<const Matrix*>& a, const std::vector<const Matrix*>& b) {
        for (std::size_t m = 0; m < a.size(); ++m)
            for (std::size_t i = 0; i < a[m]->Zellen().size(); ++i)
                if (a[m]->Zellen()[i].m_sW != b[m]->Zellen()[i].m_sW) return false;
        return true;
    };
    return gleich(GruppenMatrizen(), o.GruppenMatrizen()) && gleich(Betriebsmatrizen(), o.Betriebsmatrizen());
}

// ---- Options ----

std::string CAufBauE::GetVarianteSchluessel() const
{
    // The code is printed in decimal: with the other values 0, the arrangement 0x10000000 gives "0
    // 0 0 0 268435456 0". SetVarianteSchluessel reads the fields in the same order.
    return brn::Format("%d %d %d %d %d %d", Ueberdruck.m_sW, Feucht.m_sW, Zuluft.m_sW, Lage.m_sW,
                       AnordnungCode.m_sW, Aufsatz.m_sW);
}

void CAufBauE::SetVarianteSchluessel(std::string_view s)
{
    // Cleared beforehand because it is the last field: a key with only five numbers then means no
    // top piece instead of keeping the previous one.
    Aufsatz.m_sW = 0;
    CWShort* ziele[kSchluesselFelder] = {&Ueberdruck, &Feucht, &Zuluft, &Lage, &AnordnungCode, &Aufsatz};
    // Read like "%d %d %d %d %d %d": each field skips blanks, then a sign and digits; the first
    // field without digits ends the reading and the rest keep their values.
    std::size_t i = 0;
    for (CWShort* ziel : ziele) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        std::size_t j = i;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t ziffern = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) ++j;
        // From "1 0 x" the first two values are taken and the reading stops at the x. Fields
        // already read stay set, as there is no way back to the old values.
        if (j == ziffern) return;
        ziel->m_sW = brn::Atoi(s.substr(i, j - i));
        i = j;
    }
}

bool CAufBauE::SetVarianteAusTabelle(CVarianteTab& tab)
{
    // Without a variant name or an open relation the layout stays unchanged.
    if (Variante.m_cs.empty() || tab.GetRelation() == nullptr) return false;
    const std::string name = Variante.m_cs;
    tab.SetQuery([&tab, name](const brn::CXBaseTable&) { return tab.m_VARIANTE.GetStr() == name; });
    // Only the first record with this name is used. Its text must be read before the query is
    // removed below.
    const bool gefunden = tab.GetRelation()->Top() == 0;
    if (gefunden) SetVarianteSchluessel(tab.m_CONFIG.GetText());
    tab.SetQuery({});
    return gefunden;
}

void CAufBauE::SetAnordnungNachTyp(int nTyp)
{
    // Translates a type number into an arrangement code. Numbers not listed, such as 10 or 16,
    // change nothing, and Lage is touched only for 6 and 19.
    switch (nTyp) {
    case 1: case 2: case 3: case 4: case 5: case 7: case 8: case 9:
        AnordnungCode.m_sW = 0x10000000;
        break;
    case 6: case 19:
        AnordnungCode.m_sW = 0x10000000;
        Lage.m_sW = 1;
        break;
    case 11: case 12: case 13: case 14: case 15:
        AnordnungCode.m_sW = 0x10000110;
        break;
    case 17: AnordnungCode.m_sW = 0x10000120; break;
    case 18: AnordnungCode.m_sW = 0x20010130; break;
    case 20: AnordnungCode.m_sW = 0x20010000; break;
    default: break;
    }
}

void CAufBauE::CopyAnlagenArt(const CAufBauE& o)
{
    Ueberdruck.Copy(o.Ueberdruck);
    Feucht.Copy(o.Feucht);
    Lage.Copy(o.Lage);
    AnordnungCode.Copy(o.AnordnungCode);
    Zuluft.Copy(o.Zuluft);
    Grunddaten.m_cwdGeoHoehe.Copy(o.Grunddaten.m_cwdGeoHoehe);
    // The copied values can make the layout faulty or valid again, so both states are worked out
    // anew. The check may also tidy the occupancy table, as it does on any other call.
    m_nStatus = CheckWerte(nullptr, nullptr) != 0 ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    Grunddaten.m_nStatus = Grunddaten.CheckWerte(nullptr, nullptr) != 0 ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
}

void CAufBauE::SetGrunddatenVorgaben()
{
    // The default depends on Ueberdruck: 1.2 when it is set, otherwise 1.5. It reaches the value
    // itself only as long as the user has not entered one.
    const double se = Ueberdruck.m_sW != 0 ? 1.2 : 1.5;
    Grunddaten.m_dSEVorgabe = se;
    Grunddaten.m_dSHVorgabe = 0.5;
    Grunddaten.m_dFaktor = 0.9;
    if (Grunddaten.m_cwdSH.m_nStatus != WS_EINGABE) Grunddaten.m_cwdSH.m_dW = 0.5;
    if (Grunddaten.m_cwdSE.m_nStatus != WS_EINGABE) Grunddaten.m_cwdSE.m_dW = se;
    Grunddaten.ApplyVorgaben(GetSchachtArt());
}

void CAufBauE::LeiteAnordnungAb()
{
    // The values set below come from the old choices, so a variant name would no longer describe
    // them.
    Variante.m_cs.clear();
    const int anordnung = Anordnung.m_sW;
    Ueberdruck.m_sW = anordnung == 2 ? 1 : 0;
    Feucht.m_sW = anordnung != 0 ? 1 : 0;

    struct Zeile { int code; int lage; int zuluft; };
    if (anordnung == 2) {
        static constexpr Zeile ueberdruck[] = {
            {0x10000120, 0, 0}, {0x20010130, 0, 1}, {0x10000000, 1, 0},
            {0x20010000, 1, 1}, {0x20001130, 0, 1}, {0x10000000, 0, 0},
        };
        const int alt = AltAusfuehrung.m_sW;
        // Outside 0 to 5 the arrangement code, Lage and Zuluft keep their values. Within it
        // AltAusfuehrung is the row: 1 gives the code 0x20010130, Lage 0 and Zuluft 1.
        if (alt < 0 || alt > 5) return;
        AnordnungCode.m_sW = ueberdruck[alt].code;
        Lage.m_sW = ueberdruck[alt].lage;
        Zuluft.m_sW = ueberdruck[alt].zuluft;
        return;
    }
    // Sanierung decides between the two codes for the choices 0 to 3; choice 4 has a code of its
    // own. Zuluft is not changed on this path and keeps what was read from the file.
    const int ohneSchacht = Sanierung.m_sW != 0 ? 0x10000110 : 0x10000000;
    switch (AltAusfuehrung.m_sW) {
    case 0: AnordnungCode.m_sW = ohneSchacht; Lage.m_sW = 0; break;
    case 1: AnordnungCode.m_sW = ohneSchacht; Lage.m_sW = 2; break;
    case 2: case 3: AnordnungCode.m_sW = ohneSchacht; Lage.m_sW = 1; break;
    case 4: AnordnungCode.m_sW = 0x10000120; Lage.m_sW = 0; break;
    default: break;
    }
}

void CAufBauE::SetSeitenForm()
{
    // Counterpart of SetDateiForm. The file form -1 becomes the page value 3, and a Hosenstueck
    // with HoseNachTeil1 set is shown as choice 3.
    if (AbsVerb.m_sW == -1) AbsVerb.m_sW = 3;
    if (HoseNachTeil1.m_sW != 0) Hosenstueck.m_sW = 3;
}

void CAufBauE::SetDateiForm()
{
    if (AbsVerb.m_sW == 3) AbsVerb.m_sW = -1;
    // The page choice 3 is split into Hosenstueck 2 and the flag. The two conversions have to
    // alternate: a second call in a row would find 2 instead of 3 and clear the flag.
    if (Hosenstueck.m_sW == 3) {
        Hosenstueck.m_sW = 2;
        HoseNachTeil1.m_sW = 1;
    } else {
        HoseNachTeil1.m_sW = 0;
    }
}

// ---- Tree items ----

void CAufBauE::InsertMaskenItems(CMaskenItem& item) const
{
    auto hatSeite = [&item](int seite) {
        // A page is recognised by its number in nDaten, not by its text, so changed captions do
        // not lead to a second entry.
        return std::any_of(item.kinder.begin(), item.kinder.end(),
                           [seite](const CMaskenItem& k) { return k.nDaten == seite; });
    };
    auto neu = [&](int nText, int seite) {
        if (hatSeite(seite)) return;  // the tree is refilled after every commit
        item.kinder.push_back({brn::LoadString(nText), seite, m_nStatus, {}});
    };
    if (item.kinder.empty()) neu(10728, 1);  // "Belegungstabelle"
    if (IsMehrfachbelegung()) {
        neu(10729, 2);  // "Gruppierungen"
        neu(10862, 3);  // "Anzahl Verbindungsstücke"
        // This page appears only when the INI file sets "Tuev" to 0; a missing entry counts as 1
        // and hides it.
        if (brn::AppIni().GetInt("Global", "Tuev", 1) == 0) neu(10969, 5);  // "Berechnungsnachweis"
    } else {
        neu(10861, 4);  // "Komponenten"
    }
}

// ---- Value interface ----

void CAufBauE::SetVorschlag(CWerte* pWert)
{
    struct Vorschlag { CWShort* wert; const char* schluessel; };
    const Vorschlag vorschlaege[] = {
        {&Anordnung, "Anordnung"}, {&AbsSchorn, "AbsSchorn"},   {&Sanierung, "Sanierung"},
        {&AbsVerb, "AbsVerb"},     {&Hosenstueck, "Hosenstueck"}, {&AnzWrz, "AnzWrz"},
        {&Zuluft, "Zuluft"},       {&Nebenluft, "Nebenluft"},   {&NebenluftOrt, "Nebenluft-Ort"},
    };
    for (const Vorschlag& v : vorschlaege)
        if (static_cast<CWerte*>(v.wert) == pWert) {
            v.wert->m_sW = brn::AppIni().GetInt(GetIniSection(), v.schluessel, 0);
            return;
        }
}

// Returns 1 and marks the layout faulty if anything is wrong, otherwise 0. The call can change the
// table even when it finds no fault. A faulty result may come without a message or an id.
int CAufBauE::CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds)
{
    std::string meldungen;
    bool fehler = false;
    if (IsMehrfachbelegung()) {
        const int zeilen = m_nBelegMax;
        // Close gaps: a row moves up by at most one place per check.
        for (int i = 0; i + 1 < zeilen; ++i) {
            // Counts of 2, 0, 0, 3 become 2, 0, 3, 0 after one check and 2, 3, 0, 0 after the
            // next. The connection kind moves along with its count.
            if (AnzFst[i].m_sW == 0 && AnzFst[i + 1].m_sW >= 1) {
                AnzFst[i].m_sW = AnzFst[i + 1].m_sW;
                VerbArt[i].m_sW = VerbArt[i + 1].m_sW;
                AnzFst[i + 1].m_sW = 0;
                VerbArt[i + 1].m_sW = 0;
            }
        }
        for (CWShort& anz : AnzFst) {
            int f = 0;
            const std::string m = anz.CheckWert(nullptr, &f);
            if (!m.empty()) meldungen += m + "\r\n";
            // A set flag or a message alone is enough to make the value faulty.
            if (f != 0 || !m.empty()) {
                fehler = true;
                if (pFehlerIds) pFehlerIds->push_back(anz.m_nID);
            }
        }
        // Floors beyond the table's rows have no heat generators to build.
        if (Belegungen.m_sW < 1 || Belegungen.m_sW > zeilen) {
            MeldeEingabeFehler(Belegungen.m_nID, brn::FormatString(kTextAnzahlBelegung, 1.0, static_cast<double>(zeilen)));
            meldungen += brn::FormatString(kTextAnzahlBelegung, 1.0, static_cast<double>(zeilen)) + "\r\n";
            fehler = true;
            if (pFehlerIds) pFehlerIds->push_back(Belegungen.m_nID);
        }
        // Multiple occupancy needs at least two heat generators in total. This is tested only when
        // nothing else was found, and it sets the status without a message of its own.
        if (!fehler && Summe(AnzFst) < 2) fehler = true;

        const int spalten = AbschnitteVerb.Spalten();
        for (int i = 0; i < zeilen; ++i) {
            const int n = AnzFst[i].m_sW;
            int geklemmt = 0;
            if (n > 0) {
                // Works out how many section cells a row uses: 2n - 1 as a rule, and 2n for
                // connection kind 1 with at least two heat generators. For n = 3 that is 5 or 6,
                // limited to the columns of the table.
                const int g = (VerbArt[i].m_sW == 1 && n >= 2) ? 2 : 1;
                geklemmt = std::clamp(2 * n + g - 2, 0, spalten);
            }
            for (int c = 0; c < spalten; ++c) {
                CWShort& z = AbschnitteVerb.Zelle(i, c);
                // Cells in use are held between 1 and 3; those beyond go back to 1, so no old
                // section count lingers when a heat generator is removed.
                z.m_sW = c < geklemmt ? std::clamp(z.m_sW, 1, 3) : 1;
            }
        }
    }
    if (!IsMehrfachbelegung() && Nebenluft.m_sW != 0 && !IsNebenluftOrtVorhanden()) {
        // The structure could not link the device at that place: it would silently calculate without it.
        MeldeEingabeFehler(NebenluftOrt.m_nID, brn::LoadString(19800));
        meldungen += brn::LoadString(19800) + "\r\n";
        fehler = true;
        if (pFehlerIds) pFehlerIds->push_back(NebenluftOrt.m_nID);
    }
    if (pstrFehler) *pstrFehler = meldungen;
    m_nStatus = fehler ? STATUS_FEHLERHAFT : STATUS_GUELTIG;
    return fehler ? 1 : 0;
}

bool CAufBauE::IsNebenluftOrtVorhanden() const
{
    // Section counts as the structure builder makes them, after its own adjustments.
    const int nVerb = AbsVerb.m_sW;
    // The top piece adds one section, and so does an arrangement whose third hexadecimal digit
    // from the right is 2.
    const int nSchorn = AbsSchorn.m_sW + (Aufsatz.m_sW != 0 ? 1 : 0) + (IsAnordnung(0x200) ? 1 : 0);
    switch (NebenluftOrt.m_sW) {
    case 0:
    // An AbsVerb of -1, the file form's special value, fails here, while 0 still passes.
    case 1: return nVerb >= 0;
    case 2: return nVerb >= 2;
    // With one chimney section, place 6 exists only if the top piece or the arrangement adds a
    // second.
    case 6: return nSchorn >= 2;
    default: return true;
    }
}

// ---- File part ----

void CAufBauE::Serialize(brn::CArchive& ar)
{
    // Loading follows the file's version; storing writes the newest layout.
    const int v = ar.IsLoading() ? ar.GetFileVersion() : std::numeric_limits<int>::max();
    Anordnung.Serialize(ar);
    Anordnung.Serialize(ar);  // written twice; on loading the second wins
    AltAusfuehrung.Serialize(ar);
    AbsSchorn.Serialize(ar);
    Sanierung.Serialize(ar);
    // Each threshold is the first file version that contains the value. The sequence of calls is
    // the file layout itself, so moving a line, or adding one without its own threshold, would
    // shift everything read after it.
    if (v >= 9) Aufsatz.Serialize(ar);
    Hosenstueck.Serialize(ar);
    AbsVerb.Serialize(ar);
    if (v >= 16) HoseSchacht.Serialize(ar);
    if (v >= 29) HoseNachTeil1.Serialize(ar);
    AnzWrz.Serialize(ar);
    Feuerstaette.Serialize(ar);
    Zuluft.Serialize(ar);
    Nebenluft.Serialize(ar);
    NebenluftOrt.Serialize(ar);
    Grunddaten.Serialize(ar);
    if (ar.IsStoring()) {
        // The status is stored as a fixed 32-bit number and takes its place between the basic data
        // and the occupancy table.
        ar << static_cast<std::int32_t>(m_nStatus);
    } else {
        std::int32_t s = 0;
        ar >> s;
        m_nStatus = s;
    }
    // Either branch sets the table size on loading, which the operating matrices further down rely
    // on for their loops.
    if (v >= 97)
        SerializeBelegung(ar);
    else
        SerializeBelegungAlt(ar, v);
    if (v >= 30) Waermetauscher.Serialize(ar);
    if (v >= 54) {
        Variante.Serialize(ar);
        Ueberdruck.Serialize(ar);
        Feucht.Serialize(ar);
        Lage.Serialize(ar);
        AnordnungCode.Serialize(ar);
    } else if (ar.IsLoading()) {
        // Files before version 54 have no arrangement code. The choices it is derived from have
        // all been read by this point.
        LeiteAnordnungAb();
    }
    if (v >= 85) Ueberstroemoeffnung.Serialize(ar);
    if (v >= 113) {
        // Stored cell by cell, with all operating matrices for one cell before the next. For older
        // files the cells stay as the newly built table made them.
        for (int r = 0; r < m_nBelegMax; ++r)
            for (int c = 0; c < m_nBelegFst; ++c)
                for (Matrix* m : Betriebsmatrizen()) m->Zelle(r, c).Serialize(ar);
    }
    if (v >= 114) OhneIteration.Serialize(ar);
}

void CAufBauE::SerializeBelegung(brn::CArchive& ar)
{
    if (ar.IsStoring()) {
        // The sizes come first, because a reader needs them to know how many values follow.
        ar << static_cast<std::int32_t>(m_nBelegMax) << static_cast<std::int32_t>(m_nBelegFst);
    } else {
        std::int32_t belegMax = 0, belegFst = 0;
        ar >> belegMax >> belegFst;
        // Bounded before anything is allocated; the rest of the file cannot be read without it.
        if (belegMax < 1 || belegMax > kBelegGrenze || belegFst < 1 || belegFst > kBelegGrenze)
            throw CBelegungsTabelleException(brn::FormatString(kTextTabelleZuGross, static_cast<int>(belegMax),
                                                               static_cast<int>(belegFst), kBelegGrenze));
        // Assigned directly rather than through SetGroesse, which would raise a size below 5 and
        // then read more cells than the file holds.
        m_nBelegMax = belegMax;
        m_nBelegFst = belegFst;
        InitMatrizen();
    }
    const int spalten = 2 * m_nBelegFst;
    Belegungen.Serialize(ar);
    for (CWShort& w : AnzFst) w.Serialize(ar);
    // The five matrices are interleaved, so the order in this list is part of the file format.
    for (int r = 0; r < m_nBelegMax; ++r)
        for (int c = 0; c < spalten; ++c)
            for (Matrix* m : {&GruppeFst, &GruppeVerb, &GruppeSchorn, &GruppeRaum, &AbschnitteVerb})
                m->Zelle(r, c).Serialize(ar);
    for (int r = 0; r < m_nBelegMax; ++r) {
        VerbArt[r].Serialize(ar);
        for (int c = 0; c < spalten; ++c) {
            ReserveMatrix.Zelle(r, c).Serialize(ar);
            GruppeVerb.Zelle(r, c).Serialize(ar);  // second copy; on loading it wins
        }
    }
    AbgasAbluftAnlage.Serialize(ar);
    for (CWShort& w : Abluft) w.Serialize(ar);
}

void CAufBauE::SerializeBelegungAlt(brn::CArchive& ar, int v)
{
    // Files before version 97 hold a fixed table of five rows (only loading comes here).
    constexpr int kAltZeilen = 5;
    // Older files carry no size, so the table is set to five rows and five positions before the
    // first value is read into it.
    if (ar.IsLoading()) SetGroesse(kAltZeilen, kAltZeilen);
    if (v >= 4) {
        Belegungen.Serialize(ar);
        for (int r = 0; r < kAltZeilen; ++r) AnzFst[r].Serialize(ar);
    }
    // Before version 13 the file has 3 positions and thus 5 columns, afterwards 5 positions and 9
    // columns. The table has ten columns, so the last one keeps its initial value.
    const int c = v < 13 ? 3 : 5;
    const int spalten = 2 * c - 1;
    // The document decides whether these cells are in the file, so its occupancy setting must
    // already be loaded. With the wrong setting, everything after this point would be read from
    // the wrong place.
    if (v >= 7 && IsMehrfachbelegung()) {
        for (int r = 0; r < kAltZeilen; ++r)
            for (int s = 0; s < spalten; ++s) {
                GruppeFst.Zelle(r, s).Serialize(ar);
                GruppeVerb.Zelle(r, s).Serialize(ar);
                GruppeSchorn.Zelle(r, s).Serialize(ar);
                GruppeRaum.Zelle(r, s).Serialize(ar);
                // Section counts joined the cells with version 76; for older files they stay at
                // their initial 1.
                if (v >= 76) AbschnitteVerb.Zelle(r, s).Serialize(ar);
            }
    }
    if (v >= 15) {
        for (int r = 0; r < kAltZeilen; ++r) {
            CWShort reserve;  // a spare value: read and dropped, written empty
            reserve.Serialize(ar);
            VerbArt[r].Serialize(ar);
            for (int s = 0; s < spalten; ++s) ReserveMatrix.Zelle(r, s).Serialize(ar);
        }
    }
    if (v >= 24) {
        AbgasAbluftAnlage.Serialize(ar);
        for (int r = 0; r < kAltZeilen; ++r) Abluft[r].Serialize(ar);
    }
}
