#include "elements/sections/BauartListen.h"

#include <algorithm>
#include <cctype>

#include "database/CBauartTab.h"
#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "database/CMaterialTab.h"
#include "document/CAufBauE.h"
#include "elements/sections/CRohr.h"

namespace {

constexpr int kMaterialEinsatzrohr = 2, kMaterialSchacht = 4;  // MATERIAL use flags EROHR, SCHACHT

std::string Gross(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Runs f on every BAUART record in table order; the table's tag is restored afterwards.
template <class F>
void JedeBauart(F f)
{
    CBauartTab* b = Datenbank().m_pBAUART.get();
    brn::CXBaseTable* t = b ? b->GetData() : nullptr;
    if (!t) return;
    const int nTag = t->SelectedTag();
    t->SelectTag(-1);
    for (int rc = t->Top(); rc == brn::XB_OK && !t->Eof(); rc = t->Skip(1)) f(*b, t->RecNo());
    t->SelectTag(nTag);
}

std::string HerstellerName(long nHnr)
{
    CHerstellerTab* h = Datenbank().m_pHERSTELL.get();
    brn::CXBaseTable* t = h ? h->GetData() : nullptr;
    if (!t) return {};
    const int nTag = t->SelectedTag();
    t->SelectTag(-1);
    std::string name;
    for (int rc = t->Top(); rc == brn::XB_OK && !t->Eof(); rc = t->Skip(1))
        if (h->m_HNR.GetLong() == nHnr) {
            name = h->m_HERSTELLER.GetStr();
            break;
        }
    t->SelectTag(nTag);
    return name;
}

}  // namespace

int SucheAnfang(const std::vector<ListenZeile>& liste, const std::string& text)
{
    const std::string g = Gross(text);
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (Gross(liste[i].text).rfind(g, 0) == 0) return static_cast<int>(i);
    return -1;
}

std::vector<ListenZeile> BauartHerstellerListe(CRohr& r, bool bSchacht)
{
    std::vector<long> nummern;
    JedeBauart([&](CBauartTab& b, long) {
        if (bSchacht ? !b.m_SCHACHT.GetBool() : !r.IsBauartZulaessig()) return;
        const long n = b.m_HERSTELLER.GetLong();
        if (std::find(nummern.begin(), nummern.end(), n) == nummern.end()) nummern.push_back(n);
    });
    // "-" stands for no manufacturer: the systems without one and the layer materials.
    std::vector<ListenZeile> liste{{"-", 0}};
    for (long n : nummern) {
        const std::string name = HerstellerName(n);
        if (n != 0 && !name.empty() && SucheAnfang(liste, name) < 0) liste.push_back({name, n});
    }
    return liste;
}

std::vector<ListenZeile> BauartTypListe(CRohr& r, long nHersteller, bool bSchacht)
{
    std::vector<ListenZeile> systeme;
    JedeBauart([&](CBauartTab& b, long nSatz) {
        if (b.m_HERSTELLER.GetLong() != nHersteller) return;
        if (bSchacht ? !b.m_SCHACHT.GetBool() : !r.IsBauartZulaessig()) return;
        std::string name = b.m_BEZEICHNUN.GetStr();
        if (name.size() > 1 && name[1] == '-') name.erase(0, 2);
        systeme.push_back({name, nSatz});
    });
    std::stable_sort(systeme.begin(), systeme.end(),
                     [](const ListenZeile& a, const ListenZeile& b) { return a.text < b.text; });
    std::vector<ListenZeile> liste;
    if (nHersteller == 0) liste.push_back({kUeberschriftSysteme, 0});
    liste.insert(liste.end(), systeme.begin(), systeme.end());
    if (nHersteller == 0) {
        liste.push_back({kUeberschriftMaterialien, 0});
        if (CMaterialTab* m = Datenbank().m_pMATERIAL.get()) {
            const auto mat = m->FillCombo(0, bSchacht ? kMaterialSchacht : kMaterialEinsatzrohr, false);
            liste.insert(liste.end(), mat.begin(), mat.end());
        }
    }
    return liste;
}

int BauartNutzung(CRohr& r)
{
    const bool bUeberdruck = r.m_pAufbau && r.m_pAufbau->Ueberdruck.m_sW != 0;
    const int nArt = r.GetArt();
    if (r.m_bVerb) return bUeberdruck ? 8 : 1;
    if (r.m_bAufsatz || nArt == CRohr::ART_SCHACHT_BELUEFTET || nArt == CRohr::ART_LAS) {
        if (nArt == CRohr::ART_OHNE_SCHACHT) return 2;
        return bUeberdruck ? 8 : 16;
    }
    if (nArt == CRohr::ART_SCHACHT) return 16;
    return 2;
}
