// The measures catalogue's choice taken over into the document. "&Lösung" either changes the
// system and calculates it again, or says why it cannot: nothing to offer, nothing chosen, or
// measures that change nothing in this system.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "calculation/COpti_E.h"
#include "calculation/COpti_M.h"
#include "document/CBrantelDoc.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr int kBefehlBerechnung = 40005;
constexpr int kBefehlOptimieren = 40014;

constexpr int kMeldungKeineMassnahme = 10960;   // the catalogue offers nothing for this result
constexpr int kMeldungNichtsGewaehlt = 10961;   // offered, none chosen
constexpr int kMeldungOhneWirkung = 10962;      // every chosen measure leaves the system as it was
constexpr int kMeldungTeilsOhneWirkung = 10963; // some did, the others are applied

void Melde(const std::string& text)
{
    if (brn::ProgramState().m_anfrage) return;
    brn::Messages().Show(text, brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
}

std::string Liste(const std::vector<std::string>& namen)
{
    std::string t;
    for (const std::string& n : namen) t += "\n- " + n;
    return t;
}

// Flags of the multiple-occupancy engine, cells included, with their labels.
template <class F>
void JedesFlag(const COpti_M& o, F&& f)
{
    for (int i = 0; i < COpti_M::kAllgemein; ++i) f(o.Allgemein(i), COpti_M::KatalogAllgemein()[static_cast<std::size_t>(i)].pszText);
    for (int m = 0; m < COpti_M::kMatrizen; ++m) {
        const MassnahmenMatrix& z = o.Zellen(m);
        for (int r = 0; r < z.Zeilen(); ++r)
            for (int c = 0; c < z.Spalten(); ++c) f(z.At(r, c), COpti_M::KatalogMatrix()[static_cast<std::size_t>(m)].pszText);
    }
    for (int i = 0; i < COpti_M::kTemperatur; ++i)
        f(o.Temperatur(i), COpti_M::KatalogTemperatur()[static_cast<std::size_t>(i)].pszText);
    for (int i = 0; i < COpti_M::kGeschwindigkeit; ++i)
        f(o.Geschwindigkeit(i), COpti_M::KatalogGeschwindigkeit()[static_cast<std::size_t>(i)].pszText);
}

}  // namespace

CBrantelDoc::Folgebefehle CBrantelDoc::UebernehmeMassnahmen(const COpti_E& kopie)
{
    Folgebefehle folge;
    if (!OptiE) return folge;
    if (kopie == *OptiE) {
        bool bAngeboten = false;
        for (int n = 0; n < COpti_E::kAnzahl; ++n) bAngeboten = bAngeboten || OptiE->Flag(n) == COpti::kAngeboten;
        Melde(brn::LoadString(bAngeboten ? kMeldungNichtsGewaehlt : kMeldungKeineMassnahme));
        return folge;
    }
    const COpti_E vorher = *OptiE;
    *OptiE = kopie;
    OptiE->SetDokument(this);

    // Each chosen measure alone, in the order of the catalogue's application, so one that leaves
    // the system as it was can be named.
    std::vector<std::string> ohneWirkung;
    bool bWirkung = OptiE->IsGewaehlt(COpti_E::OPTIM_) || OptiE->IsGewaehlt(COpti_E::SAUGER_);
    bool bGeaendert = false;
    for (int n : COpti_E::Reihenfolge()) {
        if (!OptiE->IsGewaehlt(n)) continue;
        const std::string abbild = EingabeAbbild();
        OptiE->FuehreAus(n);
        if (EingabeAbbild() == abbild) {
            ohneWirkung.push_back(COpti_E::Eintraege()[static_cast<std::size_t>(n)].pszText);
        } else {
            bWirkung = true;
            bGeaendert = true;
        }
    }
    if (!bWirkung) {
        // Nothing changed: the result still belongs to the system, and the catalogue offers the
        // same again.
        *OptiE = vorher;
        Melde(brn::FormatString(kMeldungOhneWirkung, Liste(ohneWirkung).c_str()));
        return folge;
    }
    if (!ohneWirkung.empty()) Melde(brn::FormatString(kMeldungTeilsOhneWirkung, Liste(ohneWirkung).c_str()));

    // A measure that changed the system is an edit: closing must ask before it is lost.
    if (bGeaendert) SetModifiedFlag(true);
    ErgebnisGueltig = 0;
    brn::ProgramState().m_ergebnisGueltig = false;
    m_bMassnahmeGenommen = true;
    folge.Add(OptiE->IsGewaehlt(COpti_E::OPTIM_) ? kBefehlOptimieren : kBefehlBerechnung);
    return folge;
}

CBrantelDoc::Folgebefehle CBrantelDoc::UebernehmeMassnahmen(const COpti_M& kopie)
{
    Folgebefehle folge;
    if (!OptiM) return folge;
    if (kopie == *OptiM) {
        bool bAngeboten = false;
        JedesFlag(*OptiM, [&](int f, const char*) { bAngeboten = bAngeboten || f == COpti::kAngeboten; });
        Melde(brn::LoadString(bAngeboten ? kMeldungNichtsGewaehlt : kMeldungKeineMassnahme));
        return folge;
    }
    const COpti_M vorher = *OptiM;
    *OptiM = kopie;
    OptiM->SetDokument(this);
    const bool bOptimieren = OptiM->Allgemein(COpti_M::OPTIM_P) == COpti::kGewaehlt ||
                             OptiM->Geschwindigkeit(COpti_M::OPTIM_W) == COpti::kGewaehlt;
    const bool bSauger = OptiM->Allgemein(COpti_M::SAUGER_P) == COpti::kGewaehlt ||
                         OptiM->Geschwindigkeit(COpti_M::SAUGER_W) == COpti::kGewaehlt;

    // The measures act together (every connecting piece gets its own group back whatever is
    // chosen), so they are judged together.
    const std::string abbild = EingabeAbbild();
    OptiM->FuehreMassnahmenAus();
    const bool bGeaendert = EingabeAbbild() != abbild;
    if (!bOptimieren && !bSauger && !bGeaendert) {
        std::vector<std::string> gewaehlt;
        JedesFlag(*OptiM, [&](int f, const char* text) {
            if (f == COpti::kGewaehlt && std::find(gewaehlt.begin(), gewaehlt.end(), text) == gewaehlt.end())
                gewaehlt.push_back(text);
        });
        *OptiM = vorher;
        Melde(brn::FormatString(kMeldungOhneWirkung, Liste(gewaehlt).c_str()));
        return folge;
    }

    if (bGeaendert) SetModifiedFlag(true);
    ErgebnisGueltig = 0;
    brn::ProgramState().m_ergebnisGueltig = false;
    m_bMassnahmeGenommen = true;
    folge.Add(bOptimieren ? kBefehlOptimieren : kBefehlBerechnung);
    return folge;
}
