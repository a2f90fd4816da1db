// The application's starts of outside programs: the quotation hand-over (command 40017), the
// quotation program with the program's own command line, and the diagnosis program.
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

#include "app/CBrantelApp.h"
#include "app/CMainFrame.h"
#include "app/exchange/AussenProgramme.h"
#include "app/exchange/CBrantelDDE.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"

void CBrantelApp::OnAngebotErstellen()
{
    const int nAntwort = brn::Messages().Show(brn::aussen::AngebotFrage(), brn::MB_YESNO, brn::MB_ICONQUESTION, brn::IDYES);
    if (nAntwort == brn::IDYES)
        StartKelvaro();
    else
        brn::aussen::StartZep(BrantelDDE(), brn::InstallFolder());
}

void CBrantelApp::StartKelvaro()
{
    if (!m_pAktDoc) return;
    QWidget* pParent = nullptr;
    if (m_pMainFrame)
        if (QMdiSubWindow* w = m_pMainFrame->MdiArea()->activeSubWindow()) pParent = w->widget();
    brn::aussen::StartKelvaro(*m_pAktDoc, pParent);
}

bool CBrantelApp::StartAngebot()
{
    std::vector<std::string> argumente;
    const QStringList liste = QCoreApplication::arguments();
    for (qsizetype i = 1; i < liste.size(); ++i) argumente.push_back(liste[i].toStdString());
    return brn::aussen::StartAngebot(brn::InstallFolder(), argumente);
}

void CBrantelApp::StartDiagnose()
{
    if (!brn::aussen::StartDiagnose(brn::InstallFolder())) return;
    // The program ends through its ordinary close handling.
    if (CMainFrame* f = m_pMainFrame.get()) QTimer::singleShot(0, f, [f] { f->close(); });
}
