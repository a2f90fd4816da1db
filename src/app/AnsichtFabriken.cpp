#include "app/AnsichtFabriken.h"

#include <memory>

#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>

#include "app/CBrantelView.h"
#include "calculation/gui/CDlgInfo.h"
#include "calculation/gui/CDlgOptiQuerschnitt.h"
#include "calculation/gui/CDlgQTab.h"
#include "calculation/gui/CLBQtabStd.h"
#include "calculation/gui/RechenDialoge.h"

namespace {

// The cross-section table as the view fills it; it posts its choice and its end to the view.
class CQTabPanel : public IQTabPanel {
public:
    explicit CQTabPanel(CBrantelView& view) : m_pDlg(new CDlgQTab(&view)) {}
    ~CQTabPanel() override { delete m_pDlg.data(); }
    QWidget* Fenster() override { return m_pDlg; }
    void SetAlterQuerschnitt(int nForm, double d, double a, double b) override
    {
        m_pDlg->m_nForm = nForm;
        m_pDlg->m_dD = d;
        m_pDlg->m_dA = a;
        m_pDlg->m_dB = b;
    }
    void SetLegende(const std::string& text) override { m_pDlg->SetLegende(text); }
    void ResetContent() override { m_pDlg->Liste()->DeleteZeilen(); }
    void AddString(const std::string& zeile) override { m_pDlg->Liste()->AddZeile(zeile); }
    void SetCurSel(int nIndex) override
    {
        // The view shows the row it selects itself; the table reports only the user's choice.
        const QSignalBlocker stumm(m_pDlg->Liste());
        m_pDlg->Liste()->setCurrentRow(nIndex);
    }
    bool IsAbbruch() const override { return m_pDlg->m_bAbgebrochen != 0; }

private:
    QPointer<CDlgQTab> m_pDlg;
};

class CInfoPanel : public IInfoPanel {
public:
    explicit CInfoPanel(CBrantelView& view) : m_pDlg(new CDlgInfo(&view)) {}
    ~CInfoPanel() override { delete m_pDlg.data(); }
    QWidget* Fenster() override { return m_pDlg; }
    void SetInfo(const std::string& text) override { m_pDlg->SetText(text); }

private:
    QPointer<CDlgInfo> m_pDlg;
};

}  // namespace

void SetzeAnsichtFabriken()
{
    CAnsichtFabriken& f = CBrantelView::Fabriken();
    f.qtabPanel = [](CBrantelView& v) -> std::unique_ptr<IQTabPanel> { return std::make_unique<CQTabPanel>(v); };
    f.infoPanel = [](CBrantelView& v) -> std::unique_ptr<IInfoPanel> { return std::make_unique<CInfoPanel>(v); };
    f.interneWerte = [](CBrantelView& v, const std::string&) { brn::rechnen::ZeigeInterneWerte(v.GetDocument(), &v); };
    f.druckverhaeltnisse = [](CBrantelView& v) { brn::rechnen::OnDruckverhaeltnisse(v.GetDocument(), &v); };
    // The air-flue notice, the start cross-section and the progress window of a part-2 run.
    f.dokumentHaken = [](CBrantelView& v) {
        brn::rechnen::SetzeRechenDialoge(v.GetDocument(), &v);
        SetzeOptimierungsDialoge(v.GetDocument(), &v);
    };
    brn::rechnen::SetzeFehlerListe();
}
