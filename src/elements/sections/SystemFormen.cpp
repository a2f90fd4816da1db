#include "elements/sections/SystemFormen.h"

#include "database/CDatenbank.h"
#include "database/CQuerschnTab.h"
#include "platform/Numbers.h"

int SystemFormErsatz(int nSystem, int nForm)
{
    CQuerschnTab* q = Datenbank().m_pQUERSCHN.get();
    brn::CXBaseTable* t = q ? q->GetData() : nullptr;
    if (!t || q->m_tagPRIMARY < 0) return -1;
    const int nVorher = t->SelectedTag();
    t->SelectTag(q->m_tagPRIMARY);
    int nHoechste = -1;
    bool bGefunden = false;
    for (int f = 0; f <= 3 && !bGefunden; ++f) {
        if (t->Seek(brn::Format("%5d%2d", nSystem, f)) != brn::XB_OK) continue;
        if (f == nForm)
            bGefunden = true;
        else
            nHoechste = f;
    }
    t->SelectTag(nVorher);
    return bGefunden || nHoechste < 0 ? -1 : nHoechste;
}
