#pragma once
// The view bridge of the desktop: posted commands go queued to their QAction; UpdateAllViews and the
// close request for open element dialogs ("ZIDDlgCloseMessage") go to the views registered for the
// document. One bridge per document; the one installed in the program state serves the rest.
#include <vector>

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include "platform/Interfaces.h"

namespace brn::ui {

// A view of a document. It receives "ZIDDlgCloseMessage" through the toolkit's dispatch.
class IAnsicht {
public:
    virtual ~IAnsicht() = default;
    virtual void OnUpdate(int nHint) = 0;
    // The widget that receives "ZIDDlgCloseMessage" (an IZidEmpfaenger); it also tells whether the
    // view still exists.
    virtual QWidget* AnsichtFenster() = 0;
};

}  // namespace brn::ui

class CQtAnsichtBruecke : public brn::IViewBridge {
public:
    void PostCommand(int commandId) override;
    void UpdateAllViews(int hint) override;
    // False when a view kept an open page (a field it cannot read).
    bool CloseElementDialogs(int closeKind) override;

    void Anmelden(brn::ui::IAnsicht* pAnsicht);
    void Abmelden(brn::ui::IAnsicht* pAnsicht);

private:
    struct Eintrag {
        brn::ui::IAnsicht* ansicht;
        QPointer<QWidget> fenster;  // null once the view's window is gone
    };
    std::vector<Eintrag> Lebende();
    std::vector<Eintrag> m_ansichten;
};
