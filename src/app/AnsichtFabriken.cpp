/*
 * Fills the document view's table of factories with functions that open the real dialogs, so that
 * the view itself only deals with interfaces. Four small adapters wrap a dialog that stays open
 * beside the view, and each adapter owns its dialog through a QPointer. The element adapters also
 * carry the edited data back into the document when the view calls Anwenden. The remaining entries
 * run a dialog or a print job directly and hold nothing afterwards. SetzeAnsichtFabriken has to
 * run before a view asks for one of these entries.
 */
#include "app/AnsichtFabriken.h"

#include <memory>

#include <QtCore/QPointer>
#include <QtCore/QSignalBlocker>

#include "app/CBrantelView.h"
#include "dialogs/calculation/CDlgInfo.h"
#include "dialogs/calculation/CDlgOptiQuerschnitt.h"
#include "dialogs/calculation/CDlgQTab.h"
#include "dialogs/calculation/CLBQtabStd.h"
#include "dialogs/calculation/MassnahmenKatalog.h"
#include "dialogs/calculation/RechenDialoge.h"
#include "dialogs/elements/CDlgOberFlTemp.h"
#include "dialogs/elements/CDlgSauger.h"
#include "dialogs/masterdata/CDlgSonstBearb.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "reports/CBrnPrint.h"
#include "reports/CDlgDruckerDEF.h"

namespace {

// The cross-section table as the view fills it; it posts its choice and its end to the view.
class CQTabPanel : public IQTabPanel {
public:
    explicit CQTabPanel(CBrantelView& view) : m_pDlg(new CDlgQTab(&view)) {}
    // The QPointer turns null if Qt has already destroyed the dialog, for instance together with
    // its parent; deleting null then does nothing, so there is no double delete.
    ~CQTabPanel() override { delete m_pDlg.data(); }
    // Only lends the widget: the panel remains the owner and deletes it in its destructor.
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

// The fan page beside the master: made from the document's operating data, taken over on close.
class CSaugerDialog : public IElementDialog {
public:
    explicit CSaugerDialog(CBrantelView& view) : m_pDlg(ErzeugeSaugerDialog(view.GetDocument(), &view))
    {
        // Set after the page has been built, so code that runs inside ErzeugeSaugerDialog cannot
        // count on this pointer yet.
        m_pDlg->m_pMeldeFenster = &view;
    }
    ~CSaugerDialog() override { delete m_pDlg.data(); }
    QWidget* Fenster() override { return m_pDlg; }
    void CloseWithoutNotify() override
    {
        if (m_pDlg) m_pDlg->CloseWithoutNotify();
    }
    CBrantelDoc::Folgebefehle Anwenden(CBrantelDoc& doc, int nCode, bool bAussen) override
    {
        // Without a page there are no values to take over: the document stays untouched and no
        // command follows.
        if (!m_pDlg) return {};
        // With nCode 5 and bAussen false, 5 is added to the commands returned here; with nCode 3,
        // or with bAussen true, they go back as they came.
        CBrantelDoc::Folgebefehle folge = doc.UebernehmeSauger(m_pDlg->m_Sauger, nCode);
        // A command the page's navigation bar chose follows once the fan is taken over.
        if (nCode > 3 && !bAussen) folge.Add(nCode);
        return folge;
    }
    // A page that no longer exists counts as changed, because the null check yields false first.
    bool IsUnveraendert() const override { return m_pDlg && m_pDlg->IsVorschlag(); }
    std::pair<long, long> GeheZu() const override
    {
        if (!m_pDlg) return {0, 0};
        return {m_pDlg->m_nGeheZuW, m_pDlg->m_nGeheZuL};
    }

private:
    QPointer<CDlgSauger> m_pDlg;
};

// The surface-temperature check beside the master: a copy of the document's, taken over on close.
class COberFlTempDialog : public IElementDialog {
public:
    explicit COberFlTempDialog(CBrantelView& view) : m_pDlg(ErzeugeOberFlTempDialog(view.GetDocument(), &view))
    {
        m_pDlg->m_pMeldeFenster = &view;
    }
    ~COberFlTempDialog() override { delete m_pDlg.data(); }
    QWidget* Fenster() override { return m_pDlg; }
    void CloseWithoutNotify() override
    {
        if (m_pDlg) m_pDlg->CloseWithoutNotify();
    }
    CBrantelDoc::Folgebefehle Anwenden(CBrantelDoc& doc, int nCode, bool bAussen) override
    {
        if (!m_pDlg) return {};
        // Unlike the fan page, this one adds no command itself: bAussen goes to the document along
        // with nCode, and its answer is returned as it is.
        return doc.UebernehmeOberflTemp(m_pDlg->m_OberflTemp, nCode, bAussen);
    }

private:
    QPointer<CDlgOberFlTemp> m_pDlg;
};

}  // namespace

// The table is reached without a view and the lambdas capture nothing, so each call works on the
// view it is handed. Calling this again merely replaces the entries.
void SetzeAnsichtFabriken()
{
    CAnsichtFabriken& f = CBrantelView::Fabriken();
    f.qtabPanel = [](CBrantelView& v) -> std::unique_ptr<IQTabPanel> { return std::make_unique<CQTabPanel>(v); };
    f.infoPanel = [](CBrantelView& v) -> std::unique_ptr<IInfoPanel> { return std::make_unique<CInfoPanel>(v); };
    // The return type has to be spelled out: the branches yield pointers to different classes and
    // a nullptr, from which no common type could be deduced.
    f.elementDialog = [](CBrantelView& v, int nDlgId) -> std::unique_ptr<IElementDialog> {
        if (nDlgId == CBrantelView::IDD_SAUGER) return std::make_unique<CSaugerDialog>(v);
        if (nDlgId == CBrantelView::IDD_OBERFLTEMP) return std::make_unique<COberFlTempDialog>(v);
        // Any other dialog id yields null, which the caller must be ready for.
        return nullptr;
    };
    f.interneWerte = [](CBrantelView& v, const std::string&) { brn::rechnen::ZeigeInterneWerte(v.GetDocument(), &v); };
    f.sonstBearb = [](CBrantelView& v) {
        CDlgSonstBearb dlg(&v);
        dlg.exec();
    };
    // The copy comes in by reference, so what the dialog changes in it reaches the caller, next to
    // the returned choice.
    f.massnahmenE = [](CBrantelView& v, COpti_E& kopie) { return WaehleMassnahmen(kopie, &v); };
    f.massnahmenMF = [](CBrantelView& v, COpti_M& kopie) {
        int nBefehl = 0;
        const bool bOk = WaehleMassnahmen(kopie, v.GetDocument().Aufbau, &v, &nBefehl);
        // Handed on even when the dialog returns false, so a command left from an earlier call is
        // overwritten, with 0 if none was chosen.
        v.SetBefehlNachMassnahmen(nBefehl);
        return bOk;
    };
    f.drucken = [](CBrantelView& v, int nModus, const std::string& format, const std::string& datei,
                   const std::string& ordner) {
        brn::reports::CBrnPrint druck(&v);
        return druck.Print(nModus, v.GetDocument(), format, datei, ordner);
    };
    f.druckerDefinieren = [](CBrantelView& v) {
        brn::reports::CDlgDruckerDEF dlg(&v);
        // The printer files belong to the form of the document's occupancy.
        dlg.m_pDoc = &v.GetDocument();
        dlg.exec();
    };
    f.druckverhaeltnisse = [](CBrantelView& v) { brn::rechnen::OnDruckverhaeltnisse(v.GetDocument(), &v); };
    f.legende = [](CBrantelView& v, const std::string& text) { brn::rechnen::ZeigeLegende(&v, text); };
    // The air-flue notice, the start cross-section and the progress window of a EN 13384-2 run.
    f.dokumentHaken = [](CBrantelView& v) {
        brn::rechnen::SetzeRechenDialoge(v.GetDocument(), &v);
        SetzeOptimierungsDialoge(v.GetDocument(), &v);
    };
    // Takes effect at once, whereas the entries above do nothing until a view calls them.
    brn::rechnen::SetzeFehlerListe();
}
