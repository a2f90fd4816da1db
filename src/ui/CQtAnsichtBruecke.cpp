#include "ui/CQtAnsichtBruecke.h"

#include <algorithm>

#include "ui/Befehle.h"
#include "ui/ZidMsg.h"

void CQtAnsichtBruecke::PostCommand(int commandId) { brn::ui::PostBefehl(commandId); }

std::vector<CQtAnsichtBruecke::Eintrag> CQtAnsichtBruecke::Lebende()
{
    std::erase_if(m_ansichten, [](const Eintrag& e) { return !e.fenster; });
    return m_ansichten;  // a copy: a view may unregister while it is told
}

void CQtAnsichtBruecke::UpdateAllViews(int hint)
{
    for (const Eintrag& e : Lebende())
        if (e.fenster) e.ansicht->OnUpdate(hint);
}

bool CQtAnsichtBruecke::CloseElementDialogs(int closeKind)
{
    bool bAlle = true;
    for (const Eintrag& e : Lebende())
        if (e.fenster && brn::ui::ZidSendAn(e.fenster, brn::ui::ZID_DLG_CLOSE_MESSAGE, static_cast<long>(closeKind)) ==
                             brn::ui::ZID_SEITE_BLEIBT)
            bAlle = false;
    return bAlle;
}

void CQtAnsichtBruecke::Anmelden(brn::ui::IAnsicht* pAnsicht)
{
    Abmelden(pAnsicht);
    if (pAnsicht && pAnsicht->AnsichtFenster()) m_ansichten.push_back(Eintrag{pAnsicht, pAnsicht->AnsichtFenster()});
}

void CQtAnsichtBruecke::Abmelden(brn::ui::IAnsicht* pAnsicht)
{
    std::erase_if(m_ansichten, [pAnsicht](const Eintrag& e) { return e.ansicht == pAnsicht; });
}
