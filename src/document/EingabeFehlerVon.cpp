#include "document/EingabeFehlerVon.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "document/CAufBauE.h"
#include "document/CProjekt.h"
#include "elements/fittings/CAbgasAbluft.h"
#include "elements/fittings/CAbluftVentil.h"
#include "elements/fittings/CMuendung.h"
#include "elements/fittings/CNebenLuft.h"
#include "elements/fittings/CSKopf.h"
#include "elements/fittings/CUeberStroem.h"
#include "elements/fittings/CWTauscher.h"
#include "elements/heatgen/CAufRaum.h"
#include "elements/heatgen/CAufRaum_MF.h"
#include "elements/heatgen/CVerbLuft.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CSchorn.h"
#include "elements/sections/CVerb.h"
#include "kernel/CGrunddaten.h"
#include "kernel/CWdw.h"
#include "kernel/CZeta.h"

namespace {

// A copy as the pages make their working copies: by the copy constructor, the assignment or Copy,
// reading the same document.
template <class T>
std::unique_ptr<T> Kopie(const T& o)
{
    std::unique_ptr<T> k;
    if constexpr (std::is_copy_constructible_v<T>) {
        k = std::make_unique<T>(o);
    } else if constexpr (std::is_copy_assignable_v<T>) {
        k = std::make_unique<T>();
        *k = o;
    } else if constexpr (std::is_same_v<T, CWaerme>) {
        k = std::make_unique<T>(o.Aufbau);
        k->Copy(o);
    } else {
        k = std::make_unique<T>();
        k->Copy(o);
    }
    if constexpr (requires { k->SetDokument(o.GetDokument()); }) k->SetDokument(o.GetDokument());
    return k;
}

template <class T>
bool AufKopie(const CISCBase& objekt, std::optional<std::vector<CEingabeFehler>>& fehler)
{
    const auto* p = dynamic_cast<const T*>(&objekt);
    if (!p) return false;
    const std::unique_ptr<T> kopie = Kopie(*p);
    fehler = EingabeFehler(*kopie);
    return true;
}

template <class... T>
std::optional<std::vector<CEingabeFehler>> Pruefe(const CISCBase& objekt)
{
    std::optional<std::vector<CEingabeFehler>> fehler;
    // The most derived kinds first: a section is a pipe, a connecting piece too.
    (AufKopie<T>(objekt, fehler) || ...);
    return fehler;
}

}  // namespace

std::optional<std::vector<CEingabeFehler>> EingabeFehlerVon(const CISCBase& objekt)
{
    return Pruefe<CSchorn, CVerb, CWaerme, CSKopf, CNebenLuft, CWTauscher, CAbgasAbluft, CAufRaum_MF, CAufRaum,
                  CAufBauE, CGrunddaten, CProjekt, CZeta, CVerbLuft, CUeberStroem, CAbluftVentil, CMuendung, CWdw>(
        objekt);
}

bool EingabeSteht(const CISCBase& objekt)
{
    if (objekt.m_nStatus != CISCBase::STATUS_GUELTIG) return false;
    const std::optional<std::vector<CEingabeFehler>> fehler = EingabeFehlerVon(objekt);
    return !fehler || std::none_of(fehler->begin(), fehler->end(), [](const CEingabeFehler& f) { return f.bBereich; });
}
