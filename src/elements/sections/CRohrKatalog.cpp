// The section's catalogue lookups: its system numbers, the cross-sections of its chimney system
// (table QUERSCHN), the standard inner dimensions of "INNENTAB.INI" when the system has none, and
// the default construction types. Every table operation leaves the table's tag PRIMARY selected.
#include <algorithm>
#include <cmath>
#include <new>

#include "database/CBauartTab.h"
#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "database/CQuerschnTab.h"
#include "elements/sections/CRohr.h"
#include "elements/sections/InnenTabDatei.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr int IDS_KEIN_SPEICHER = 57645;
constexpr std::size_t kMaxIniWert = 80;   // characters of one INNENTAB value
constexpr double kGleich_m = 1e-9;        // widths closer than this count as the same

// One row of a system's cross-sections.
struct QZeile {
    // The first three values describe the inner pipe, the s fields the shaft around it. A round
    // pipe keeps its diameter in w1 and a square one its side; w2 counts for rectangle and oval.
    double w1 = 0.0, w2 = 0.0, wa = 0.0;
    int qformS = 0;
    double w1s = 0.0, w2s = 0.0, waS = 0.0;
};

// Copies the table's current record, so the caller must have positioned it first. The copy stays
// usable after the tag or the record changes.
QZeile LeseZeile(const CQuerschnTab& q)
{
    QZeile z;
    z.w1 = q.m_WEITE1.GetDouble();
    z.w2 = q.m_WEITE2.GetDouble();
    z.wa = q.m_WA.GetDouble();
    z.qformS = q.m_QFORM_S.GetInt();
    z.w1s = q.m_W1_S.GetDouble();
    z.w2s = q.m_W2_S.GetDouble();
    z.waS = q.m_WA_S.GetDouble();
    return z;
}

// The open cross-section table, or null.
CQuerschnTab* Querschnitte()
{
    CQuerschnTab* q = Datenbank().m_pQUERSCHN.get();
    return q && q->IsOpen() ? q : nullptr;
}

// Selects PRIMARY again when the lookup ends.
class PrimaerAmEnde {
public:
    // Create the guard before the first SelectTag or query, so that each early return restores the
    // tag too. It holds a reference and must not outlive the table.
    PrimaerAmEnde(brn::CXBaseTable& t, int primary) : m_t(t), m_primary(primary) {}
    ~PrimaerAmEnde() { m_t.SelectTag(m_primary); }
    PrimaerAmEnde(const PrimaerAmEnde&) = delete;
    PrimaerAmEnde& operator=(const PrimaerAmEnde&) = delete;

private:
    brn::CXBaseTable& m_t;
    int m_primary;
};

// The rows of the system and form, ordered as the key orders them; empty when the system has
// no row of this form (sought on PRIMARY first, as the table's index would answer).
std::vector<QZeile> SystemZeilen(CQuerschnTab& q, int nSys, int nForm, brn::CXBaseKey sortierung)
{
    std::vector<QZeile> zeilen;
    brn::CXBaseTable& t = *q.GetData();
    PrimaerAmEnde ende(t, q.m_tagPRIMARY);
    t.SelectTag(q.m_tagPRIMARY);
    // The key is fixed-width text: system 123 with form 1 is sought as "  123 1". A missing tag or
    // a failed seek gives the empty list, which callers take as "no rows of this form".
    if (q.m_tagPRIMARY < 0 || t.Seek(brn::Format("%5d%2d", nSys, nForm)) != brn::XB_OK) return zeilen;
    q.SetQuery([&q, nSys, nForm](const brn::CXBaseTable&) {
        return q.m_SYSNR.GetLong() == nSys && q.m_QFORM.GetLong() == nForm;
    }, std::move(sortierung));
    brn::CXBaseRelation& rel = *q.GetRelation();
    // Any return code other than XB_OK ends the loop, so a read error ends the list just as the
    // last row does.
    for (int rc = rel.Top(); rc == brn::XB_OK; rc = rel.Skip()) zeilen.push_back(LeseZeile(q));
    return zeilen;
}

// Widths are compared as text of 5 characters with 3 decimals, so 0.18 sorts as "0.180" before
// "0.200". WEITE2 decides between rows of equal WEITE1. The searches for the first covering row
// rely on this ascending order.
brn::CXBaseKey KWeite() { return brn::CXBaseKey::Str("WEITE1", 5, 3) + brn::CXBaseKey::Str("WEITE2", 5, 3); }

// The position a step lands on: pos is where the search stopped (n: after the last row).
// Direction 1 goes one row back, direction 0 (after a search) one forward; the ends hold.
std::size_t Schritt(std::size_t pos, std::size_t n, int nRichtung, bool bGesucht)
{
    // With 5 rows and pos 5 (nothing found) a step back gives 4, the last row; from row 0 it stays
    // at 0.
    if (nRichtung == 1) return pos == 0 ? 0 : std::min(pos, n) - 1;
    // n must be at least 1, because n - 1 would wrap around for an empty list; callers check for
    // that. With 5 rows, pos 4 and pos 5 both end at 4. Without a search the step forward stays on
    // row 0, so a section with no dimensions yet starts at the smallest size.
    if (nRichtung == 0 && bGesucht) return std::min(pos + 1, n - 1);
    return pos;
}

// The value of an INNENTAB entry: the first ',' read as '.'.
double InnenTabZahl(std::string text)
{
    // Just one comma is replaced, so "0,14" becomes "0.14". In a pair each width therefore has to
    // come in with its own string.
    if (const std::size_t k = text.find(','); k != std::string::npos) text[k] = '.';
    return brn::Atof(text);
}

}  // namespace

std::filesystem::path InnenTabDatei()
{
    const std::string name = brn::AppIni().GetString("INNENTAB", "DatName", "INNENTAB");
    // A name set in the INI is used as the path just as it stands, without the program folder in
    // front. The default name means INNENTAB.INI in the program folder, found whatever its case;
    // if there is none, the plain path is returned all the same.
    if (name != "INNENTAB") return name;
    const std::filesystem::path ordner = fnProgPfad();
    if (auto p = brn::FindFileNoCase(ordner, "INNENTAB.INI")) return *p;
    return ordner / "INNENTAB.INI";
}

// ---- System numbers and names ----

int CRohr::GetHerstellerSys() const
{
    // The inner pipe's system hangs on layer 0. The result is -1 when the layer is not from the
    // catalogue or has no positive number, and callers pass that on as a number to search for.
    const SCHICHT& s = m_Wdw.m_aSchicht[0];
    return IstKatalogSchicht(s) && s.m_nSysNr > 0 ? s.m_nSysNr : -1;
}

int CRohr::GetHerstellerSysSchacht() const
{
    // Layer 4 is the shaft's own row, so the shaft may belong to another system than the pipe.
    const SCHICHT& s = m_Wdw.m_aSchicht[4];
    return IstKatalogSchicht(s) && s.m_nSysNr > 0 ? s.m_nSysNr : -1;
}

std::string CRohr::GetHerstellerName() const
{
    CHerstellerTab* h = Datenbank().m_pHERSTELL.get();
    return h ? h->GetHerstellerName(m_nHersteller) : std::string();
}

std::string CRohr::GetZertifikatText() const
{
    // The certificate references belong to the manufacturer's catalogue: INI section
    // "Zertifikat", the system number as key.
    if (m_nHersteller == 0) return {};
    return brn::AppIni().GetString("Zertifikat", brn::Format("%d", GetHerstellerSys()), "");
}

double CRohr::GetMaxWinkel() const
{
    const int nSys = GetHerstellerSys();
    CBauartTab* b = Datenbank().m_pBAUART.get();
    // All the ways of having no limit end in -1.0: no system, no open table, no tag, no matching
    // row.
    if (nSys <= 0 || !b || !b->IsOpen() || b->m_tagKEY_SYS < 0) return -1.0;
    brn::CXBaseTable& t = *b->GetData();
    PrimaerAmEnde ende(t, b->m_tagPRIMARY);
    t.SelectTag(b->m_tagKEY_SYS);
    if (t.SeekDouble(nSys) != brn::XB_OK) return -1.0;
    const double w = b->m_MAXWINKEL.GetDouble();
    // A stored 0 means no angle was entered, not that no bend is allowed, so it is reported like a
    // missing row.
    return w == 0.0 ? -1.0 : w;
}

std::string CRohr::GetDefBauArt(int nArt, bool bSchacht) const
{
    std::string key = brn::Format("DefBauArt%d", nArt);
    // The shaft suffix wins over the one for top pieces. Class 16 on a top piece gives
    // "DefBauArt16_A", for its shaft "DefBauArt16_S"; class 8 stays "DefBauArt8" on a top piece.
    // Without an entry the result is empty.
    if (bSchacht)
        key += "_S";
    else if (m_bAufsatz && (nArt == 2 || nArt == 16))
        key += "_A";
    return brn::AppIni().GetString(GetIniSection(), key, "");
}

// ---- The system's cross-sections ----

bool CRohr::SucheFindwa(CQuerschnTab& q, double w1, double w2) const
{
    brn::CXBaseTable& t = *q.GetData();
    if (q.m_tagFINDWA < 0) return false;
    // FINDWA stays selected and, on a hit, the record stays current so that the caller can read it
    // with LeseZeile. The caller must therefore hold a PrimaerAmEnde.
    t.SelectTag(q.m_tagFINDWA);
    // System, form and both widths are joined without separators: system 123, form 1, width 0.18
    // gives "  123 10.1800.000". Widths are thus matched to the millimetre, and 0.1804 finds the
    // row of 0.180.
    const bool gefunden =
        t.Seek(brn::Format("%5d%2d%5.3f%5.3f", GetHerstellerSys(), static_cast<int>(m_cwsQForm.m_sW), w1, w2)) ==
        brn::XB_OK;
    return gefunden;
}

bool CRohr::CheckQuerschnittTabelle() const
{
    // Without a manufacturer there is no catalogue to compare with, so any cross-section passes;
    // with one, a closed table counts as not found.
    if (m_nHersteller == 0) return true;
    CQuerschnTab* q = Querschnitte();
    if (!q) return false;
    PrimaerAmEnde ende(*q->GetData(), q->m_tagPRIMARY);
    // Round and square are both sought by m_cwdDh with a second width of 0, so for a square
    // m_cwdDh must already hold the side length.
    const bool zweiWeiten = m_cwsQForm.m_sW == QUERSCHNITT_RECHTECK || m_cwsQForm.m_sW == QUERSCHNITT_OVAL;
    return SucheFindwa(*q, zweiWeiten ? m_cwdWeite1.m_dW : m_cwdDh.m_dW, zweiWeiten ? m_cwdWeite2.m_dW : 0.0);
}

double CRohr::FindNaechsteWeite(double d, double* pSchachtWeite)
{
    // -1 asks for the section's own diameter. When the table or its rows are missing, the width
    // comes back unchanged and *pSchachtWeite is not touched.
    if (d == -1.0) d = m_cwdDh.m_dW;
    CQuerschnTab* q = Querschnitte();
    if (!q) return d;
    const int nSys = GetHerstellerSys();
    const int nForm = m_cwsQForm.m_sW;

    std::vector<QZeile> zeilen;
    {
        PrimaerAmEnde ende(*q->GetData(), q->m_tagPRIMARY);
        // Sorted by WEITE1 ascending, which the loop below needs to know the neighbours on both
        // sides of d.
        q->SetQuery([q, nSys, nForm](const brn::CXBaseTable&) {
            return q->m_SYSNR.GetLong() == nSys && q->m_QFORM.GetLong() == nForm;
        }, brn::CXBaseKey::Field("WEITE1"));
        brn::CXBaseRelation& rel = *q->GetRelation();
        for (int rc = rel.Top(); rc == brn::XB_OK; rc = rel.Skip()) zeilen.push_back(LeseZeile(*q));
    }
    if (zeilen.empty()) return d;

    // So large that a d below the first width counts as far from any predecessor and takes the
    // first row.
    double vorher = 999999.99;
    const QZeile* vorherZeile = nullptr;
    for (const QZeile& z : zeilen) {
        const double w = z.w1;
        if (w == d) {
            if (pSchachtWeite) *pSchachtWeite = z.w1s;
            return w;
        }
        if (w > d) {
            if (w == 0.0) return w;
            // The nearer of the two neighbours; a tie goes to the smaller width.
            if (std::fabs(d - vorher) - (w - d) > kGleich_m) {
                if (pSchachtWeite) *pSchachtWeite = z.w1s;
                return w;
            }
            if (pSchachtWeite && vorherZeile) *pSchachtWeite = vorherZeile->w1s;
            return vorher;
        }
        vorher = w;
        // The pointer stays valid because the list is not changed during the loop.
        vorherZeile = &z;
    }
    // Every width is smaller: the largest, and no shaft width.
    return vorher;
}

// Steps to the next smaller (1) or larger (0) size and changes just the dimensions that belong to
// the form. Mind the order of the parameters: b comes before a. bSchacht selects the shaft's
// system number, while the widths are still read from w1 and w2.
void CRohr::GetNextQuerschnitt(int nRichtung, int nForm, double& d, double& b, double& a, bool bSchacht)
{
    const int nSys = bSchacht ? GetHerstellerSysSchacht() : GetHerstellerSys();
    CQuerschnTab* q = Querschnitte();
    // A closed table gives an empty list as well, and so leads to the standard dimensions further
    // down.
    const std::vector<QZeile> zeilen = q ? SystemZeilen(*q, nSys, nForm, KWeite()) : std::vector<QZeile>();

    if (!zeilen.empty()) {
        const std::size_t n = zeilen.size();
        // All dimensions zero means nothing is set yet; the first row is then taken without a
        // search.
        const bool bGesucht = d != 0.0 || a != 0.0 || b != 0.0;
        std::size_t pos = 0;
        if (bGesucht) {
            pos = n;
            for (std::size_t i = 0; i < n; ++i) {
                const QZeile& z = zeilen[i];
                bool deckt = false;
                switch (nForm) {
                case QUERSCHNITT_RUND: deckt = z.w1 >= d; break;
                case QUERSCHNITT_QUADRAT: deckt = z.w1 >= a; break;
                // A rectangle may lie either way round: 0.20 x 0.14 is covered by a row 0.14 x
                // 0.20. The result takes the row's orientation, so a and b can swap.
                default: deckt = (z.w1 >= a && z.w2 >= b) || (z.w2 >= a && z.w1 >= b); break;
                }
                if (deckt) {
                    pos = i;
                    break;
                }
            }
        }
        pos = Schritt(pos, n, nRichtung, bGesucht);
        if (pos >= n) return;  // after the last row: nothing to take
        const QZeile& z = zeilen[pos];
        if (nForm == QUERSCHNITT_RUND) {
            d = z.w1;
        } else if (nForm == QUERSCHNITT_QUADRAT) {
            a = z.w1;
        } else {
            a = z.w1;
            b = z.w2;
        }
        return;
    }

    // The system has no rows of this form: the standard inner dimensions.
    InnenTabListen& tab = InnenTab();
    if (nForm == QUERSCHNITT_RUND || nForm == QUERSCHNITT_QUADRAT) {
        const std::vector<InnenTabEintrag>& liste = nForm == QUERSCHNITT_RUND ? tab.R : tab.Q;
        double& x = nForm == QUERSCHNITT_RUND ? d : a;
        // The list is sorted ascending, so the first larger entry is the next size: with 0.14,
        // 0.16, 0.18 and x = 0.16 it is 0.18, and the backward search gives 0.14. Past either end
        // x keeps its value.
        if (nRichtung == 0) {
            for (const InnenTabEintrag& e : liste)
                if (e.a > x) {
                    x = e.a;
                    return;
                }
        } else if (nRichtung == 1) {
            for (auto it = liste.rbegin(); it != liste.rend(); ++it)
                if (it->a < x) {
                    x = it->a;
                    return;
                }
        }
    } else if (nForm == QUERSCHNITT_RECHTECK || nForm == QUERSCHNITT_OVAL) {
        // Pairs are compared by the same function that sorted the list; another order here would
        // make the first hit the wrong neighbour.
        const InnenTabEintrag paar{a, b};
        if (nRichtung == 1) {
            for (auto it = tab.O.rbegin(); it != tab.O.rend(); ++it)
                if (CompareInnenTabPaar(&*it, &paar) < 0) {
                    a = it->a;
                    b = it->b;
                    return;
                }
        } else {
            for (const InnenTabEintrag& e : tab.O)
                if (CompareInnenTabPaar(&e, &paar) > 0) {
                    a = e.a;
                    b = e.b;
                    return;
                }
        }
    }
}

// Writes the row straight into the section, pipe and shaft together. Area, perimeter and other
// derived values are not recomputed here.
void CRohr::SetQuerschnittAusTabelle(int nRichtung)
{
    CQuerschnTab* q = Querschnitte();
    if (!q) return;
    const int nForm = m_cwsQForm.m_sW;
    const std::vector<QZeile> zeilen = SystemZeilen(*q, GetHerstellerSys(), nForm, KWeite());
    if (zeilen.empty()) return;

    const double dh = m_cwdDh.m_dW, a = m_cwdWeite1.m_dW, b = m_cwdWeite2.m_dW;
    const std::size_t n = zeilen.size();
    const bool bGesucht = dh != 0.0 || a != 0.0 || b != 0.0;
    std::size_t pos = 0;
    if (bGesucht) {
        pos = n;
        for (std::size_t i = 0; i < n; ++i) {
            const QZeile& z = zeilen[i];
            bool passt = false;
            switch (nForm) {
            case QUERSCHNITT_RUND: passt = z.w1 >= dh; break;
            case QUERSCHNITT_QUADRAT: passt = z.w1 >= a; break;
            // For rectangle and oval one equal width is enough, compared exactly;
            // GetNextQuerschnitt instead looks for a row that covers both widths.
            default: passt = z.w1 == a || z.w1 == b || z.w2 == a || z.w2 == b; break;
            }
            if (passt) {
                pos = i;
                break;
            }
        }
    }
    pos = Schritt(pos, n, nRichtung, bGesucht);
    // No row fits and no step was asked for: the section keeps its dimensions rather than take
    // the blank values after the last row.
    if (pos >= n) return;
    const QZeile& z = zeilen[pos];

    if (nForm == QUERSCHNITT_RUND) {
        m_cwdDh.m_dW = z.w1;
    } else if (nForm == QUERSCHNITT_QUADRAT) {
        m_cwdWeite1.m_dW = z.w1;
    } else {
        m_cwdWeite1.m_dW = z.w1;
        m_cwdWeite2.m_dW = z.w2;
    }
    // A wall thickness typed by the planner (WS_EINGABE) is kept, and a row without one leaves the
    // present value. The shaft wall below follows the same rule.
    if (z.wa > 0.0 && m_cwdWandInnenrohr.m_nStatus != WS_EINGABE) m_cwdWandInnenrohr.m_dW = z.wa;
    m_cwsQFormSchacht.m_sW = z.qformS;
    if (z.qformS == QUERSCHNITT_RUND) {
        m_cwdDhSchacht.m_dW = z.w1s;
    } else if (z.qformS == QUERSCHNITT_QUADRAT) {
        m_cwdWeite1Schacht.m_dW = z.w1s;
    } else {
        m_cwdWeite1Schacht.m_dW = z.w1s;
        m_cwdWeite2Schacht.m_dW = z.w2s;
    }
    if (z.waS > 0.0 && m_cwdWandSchacht.m_nStatus != WS_EINGABE) m_cwdWandSchacht.m_dW = z.waS;
}

bool CRohr::FindInnenrohrZuSchacht()
{
    CQuerschnTab* q = Querschnitte();
    const int formS = m_cwsQFormSchacht.m_sW;
    if (!q || q->m_tagK_SYS < 0 || formS < QUERSCHNITT_RUND || formS > QUERSCHNITT_OVAL) return false;
    const int nSys = GetHerstellerSys();
    brn::CXBaseTable& t = *q->GetData();
    PrimaerAmEnde ende(t, q->m_tagPRIMARY);
    t.SelectTag(q->m_tagK_SYS);
    const double dS = m_cwdDhSchacht.m_dW, aS = m_cwdWeite1Schacht.m_dW, bS = m_cwdWeite2Schacht.m_dW;
    // K_SYS brings the rows of one system together: the seek finds the first, and the loop ends as
    // soon as the system number changes.
    for (int rc = t.Seek(brn::Format("%5d", nSys)); rc == brn::XB_OK && !t.Eof() && q->m_SYSNR.GetLong() == nSys;
         rc = t.Skip()) {
        const QZeile z = LeseZeile(*q);
        if (z.qformS != formS) continue;
        bool passt = false;
        switch (formS) {
        // Shaft widths are compared exactly, so a size matches when it equals the stored value,
        // not when it is merely close. The first matching row wins.
        case QUERSCHNITT_RUND: passt = z.w1s == dS; break;
        case QUERSCHNITT_QUADRAT: passt = z.w1s == aS; break;
        default: passt = (z.w1s == aS && z.w2s == bS) || (z.w2s == aS && z.w1s == bS); break;
        }
        if (!passt) continue;
        const int form = q->m_QFORM.GetInt();
        // The pipe's form comes from the row too, so a search by shaft can turn a round pipe into
        // a square one. If no row matches, the section stays as it was.
        m_cwsQForm.m_sW = form;
        if (form == QUERSCHNITT_RUND) {
            m_cwdDh.m_dW = z.w1;
        } else if (form == QUERSCHNITT_QUADRAT) {
            m_cwdWeite1.m_dW = z.w1;
        } else {
            m_cwdWeite1.m_dW = z.w1;
            m_cwdWeite2.m_dW = z.w2;
        }
        if (z.wa != 0.0 && m_cwdWandInnenrohr.m_nStatus != WS_EINGABE) m_cwdWandInnenrohr.m_dW = z.wa;
        return true;
    }
    return false;
}

bool CRohr::FindSchachtZuInnenrohr()
{
    CQuerschnTab* q = Querschnitte();
    if (!q) return false;
    PrimaerAmEnde ende(*q->GetData(), q->m_tagPRIMARY);
    const int form = m_cwsQForm.m_sW;
    const double w1 = form == QUERSCHNITT_RUND ? m_cwdDh.m_dW : m_cwdWeite1.m_dW;
    const double w2 = form == QUERSCHNITT_RECHTECK || form == QUERSCHNITT_OVAL ? m_cwdWeite2.m_dW : 0.0;
    if (!SucheFindwa(*q, w1, w2)) return false;
    const QZeile z = LeseZeile(*q);
    // A row without a shaft width is refused before anything is written. A false result thus
    // leaves the section unchanged, and UpdateSchacht then skips recomputing the shaft's
    // cross-section.
    if (!(z.w1s > 0.0)) return false;

    m_cwsQFormSchacht.m_sW = z.qformS;
    if (z.qformS == QUERSCHNITT_RUND) {
        m_cwdDhSchacht.m_dW = z.w1s;
    } else if (z.qformS == QUERSCHNITT_QUADRAT) {
        m_cwdWeite1Schacht.m_dW = z.w1s;
    } else {
        m_cwdWeite1Schacht.m_dW = z.w1s;
        m_cwdWeite2Schacht.m_dW = z.w2s;
    }
    if (z.waS != 0.0 && m_cwdWandSchacht.m_nStatus != WS_EINGABE) m_cwdWandSchacht.m_dW = z.waS;
    if (z.wa != 0.0 && m_cwdWandInnenrohr.m_nStatus != WS_EINGABE) m_cwdWandInnenrohr.m_dW = z.wa;
    return true;
}

void CRohr::GetWandDickenAusTabelle(double& dSchichtSchacht, double& dSchichtInnen)
{
    CQuerschnTab* q = Querschnitte();
    if (!q) return;
    PrimaerAmEnde ende(*q->GetData(), q->m_tagPRIMARY);
    const bool zweiWeiten = m_cwsQForm.m_sW == QUERSCHNITT_RECHTECK || m_cwsQForm.m_sW == QUERSCHNITT_OVAL;
    // Both results are written just where the row has a value, so the caller must preset them.
    if (!SucheFindwa(*q, zweiWeiten ? m_cwdWeite1.m_dW : m_cwdDh.m_dW, zweiWeiten ? m_cwdWeite2.m_dW : 0.0)) return;
    const QZeile z = LeseZeile(*q);
    if (z.w1s == 0.0) {
        if (z.wa != 0.0) dSchichtInnen = z.wa;
        return;
    }
    if (z.wa > 0.0) dSchichtInnen = z.wa;
    if (z.waS > 0.0) {
        // From the inner pipe's outer face to the outside of the shaft.
        const double t = fnRunden((z.w1s - z.w1) * 0.5 + z.waS, 1000.0);
        // With w1 = 0.18, w1s = 0.26 and waS = 0.05, t is 0.04 + 0.05 = 0.09. Without a shaft the
        // whole build-up counts as one wall, so t replaces the wa set above.
        if (m_nArt != ART_OHNE_SCHACHT)
            dSchichtSchacht = t;
        else
            dSchichtInnen = t;
    }
}

void CRohr::SetDaemmendeBauart()
{
    if (!IstKatalogSchicht(m_Wdw.m_aSchicht[0]) || m_nArt != ART_OHNE_SCHACHT) return;
    CBauartTab* b = Datenbank().m_pBAUART.get();
    if (!b || !b->IsOpen()) return;
    BauartFilter filter = GetBauartFilter(0, m_nHersteller, -1);
    // Better insulating than the section is now (its resistance as the filter wrote it, 3 decimals).
    const double wdw = fnRunden(m_cwdWdw.m_dW, 1000.0);
    // Sorted by WDW, the first row is the smallest improvement: from 0.12, with 0.12, 0.22 and
    // 0.40 on offer, it is 0.22. An empty filter lets all types through.
    b->SetQuery([b, filter, wdw](const brn::CXBaseTable& t) {
        return (!filter || filter(t)) && b->m_WDW.GetDouble() > wdw;
    }, brn::CXBaseKey::Field("WDW"));
    long satz = 0;
    {
        PrimaerAmEnde ende(*b->GetData(), b->m_tagPRIMARY);
        if (b->GetRelation()->Top() != brn::XB_OK) return;
        // The record number is kept because the guard ends with this block and SetBauart then
        // fetches the type by that number.
        satz = b->GetData()->RecNo();
    }
    double r = 0.0, rAussen = 0.0, rSchacht = 0.0;
    // 0 means success here, unlike the bool of SetBauartName. On failure the roughness values stay
    // as they are.
    if (m_Wdw.SetBauart(0, satz, &r, &rAussen, &rSchacht, false) == 0) {
        // The roughness belongs to the type the measure chose: the program's proposal.
        const auto vorschlag = [](CWDouble& w, double d) {
            w.m_dW = d;
            w.m_nStatus = WS_VORSCHLAG;
        };
        vorschlag(m_cwdRauhigkeit, r);
        vorschlag(m_cwdRauhigkeitAussen, rAussen);
        vorschlag(m_cwdRauhigkeitSchacht, rSchacht);
    }
}

// ---- Standard inner dimensions ----

namespace {

// One list of the file; the file is looked up once for all three lists (a search of the folder
// when the name differs in case).
bool LadeInnenTabListe(const std::filesystem::path& datei, const char* pszBuchstabe, std::vector<InnenTabEintrag>& liste)
{
    // Emptied first, so that loading again does not double the entries.
    liste.clear();
    const bool paare = std::string_view(pszBuchstabe) == "O";
    bool ok = true;
    // Keys are numbered from 1 without gaps (R1, R2, ...); the first missing or empty one ends the
    // list, and entries after a gap are not read.
    for (int k = 1;; ++k) {
        std::string wert = brn::ReadIniString(datei, "INNENTAB", brn::Format("%s%d", pszBuchstabe, k), "");
        wert = brn::Utf8Prefix(wert, kMaxIniWert);
        if (wert.empty()) break;
        InnenTabEintrag e;
        e.a = InnenTabZahl(wert);
        if (paare) {
            // "a\tx\tb": the second width follows the first "x".
            if (const std::size_t x = wert.find('x'); x != std::string::npos) e.b = InnenTabZahl(wert.substr(x + 1));
        }
        try {
            liste.push_back(e);
        } catch (const std::bad_alloc&) {
            brn::Messages().Show(brn::LoadString(IDS_KEIN_SPEICHER), brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
            // The entries read so far are kept and still sorted; the return value alone tells that
            // the list is incomplete.
            ok = false;
            break;
        }
    }
    // The file may list sizes in any order; GetNextQuerschnitt depends on ascending lists in both
    // directions.
    if (paare)
        std::sort(liste.begin(), liste.end(),
                  [](const InnenTabEintrag& x, const InnenTabEintrag& y) { return CompareInnenTabPaar(&x, &y) < 0; });
    else
        std::sort(liste.begin(), liste.end(),
                  [](const InnenTabEintrag& x, const InnenTabEintrag& y) { return CompareInnenTabWert(&x.a, &y.a) < 0; });
    return ok;
}

}  // namespace

void CRohr::LoadInnenTab()
{
    InnenTabListen& tab = InnenTab();
    const std::filesystem::path datei = InnenTabDatei();
    LadeInnenTabListe(datei, "R", tab.R);
    LadeInnenTabListe(datei, "Q", tab.Q);
    LadeInnenTabListe(datei, "O", tab.O);
    // Set whatever the three loads returned, so it says that loading was tried, not that the lists
    // have entries.
    tab.bGeladen = true;
}

bool CRohr::LoadInnenTabListe(const char* pszBuchstabe, std::vector<InnenTabEintrag>& liste)
{
    // Looks the file up anew on each call and reloads a single list. False means memory ran out; a
    // list without entries still gives true.
    return LadeInnenTabListe(InnenTabDatei(), pszBuchstabe, liste);
}
