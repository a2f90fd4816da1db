#pragma once
// The base of every element input page: a modeless child page inside a host (the master dialog's
// page area, a tab control or the view), with a caption from the kind and the ids of the element it
// edits, header colours from the element's INI section, its own tab control of sub-pages, the focus
// trap through which Tab leaves the page, and close notices ("ZIDDlgCloseMessage") to the window
// that owns it instead of a modal end.
#include <array>
#include <string>

#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtGui/QColor>

#include "kernel/CMaskenItem.h"
#include "ui/CISCDialog.h"
#include "ui/CSteuerTabControl.h"

class CBrantelDoc;
class CISCCtrlTab;
class CISCStatic;
class CModul;
class CNavigate;
class QPainter;

namespace brn::dlg {

// Caption of a page for the INI section of its element (exact, case-sensitive names); empty for
// an unknown section. pElement may be null (a page without element ids).
std::string SeitenKopf(const std::string& strSection, const CBrantelDoc& doc, const CModul* pElement);
// A page's window on a screen narrower than 1024 pixels (W x H): x and width by W/1024, y by H/768,
// the height with 10 pixels added first (integer multiply-divide).
QRect SkaliereFenster(const QRect& r, const QSize& bildschirm);
// A font height by H/768.
int SkaliereSchrift(int nHoehe, const QSize& bildschirm);
// "%d %d %d" red, green, blue; missing numbers count as 0, each taken as a byte.
std::array<int, 3> LeseFarbe(const std::string& strText);

}  // namespace brn::dlg

class CBrnDialog : public CISCDialog {
    Q_OBJECT
public:
    CBrnDialog(int nVorlage, QWidget* pParent, CISCBase* pWerteObjekt, int nPromptModus);
    ~CBrnDialog() override;

    // Creates the page as a child of pParent; with a bound object builds the caption and reads the
    // header colours (section empty: the bound object's). pDoc: the document the element belongs to.
    bool CreateMaske(QWidget* pParent, const std::string& strSection = {}, const CBrantelDoc* pDoc = nullptr);

    // The four operations through which the master and parent pages talk to a page.
    virtual void Apply() {}
    // Adds the page's sub-items under the element's item (a description the master turns into items).
    virtual void InsertTreeItems(CMaskenItem& item) {}
    virtual void OnTabSelected(int nIndex) {}
    virtual void OnChildNotify(long wParam, QWidget* pKind) {}

    // Stores and ends without a notice (the view's commit).
    void CloseWithoutNotify();
    // The focus to the page's first field when all values are valid; otherwise CheckWerte already
    // put it on the first faulty field. Answers the widget that had the focus.
    QWidget* FocusFirstField();
    void SetTabPage(int nIndex, CBrnDialog* pSeite);
    // Plays picture n of the picture table stretched into the control's rectangle.
    void DrawPicture(QPainter& dc, int nControlId, long nBild);
    // Empties the combo box and adds the texts of the string ids from the first to the last (either
    // direction); an id without a text adds the previous text again.
    void FillComboFromStrings(int nControlId, int nErster, int nLetzter);
    // Moves control b onto the rectangle of control a and hides a.
    void ReplaceControl(int nIdA, int nIdB);

    // Stores the page; false when a typed field cannot be read (its value and every later one stay
    // unstored). ZeigeSyntaxFehler then puts the focus on that field with its message.
    bool SpeichereWerte();
    virtual void ZeigeSyntaxFehler();
    // What shows the bound value of that control id on this page: the page itself, or a list row
    // or sub-page inside it; null when none does.
    CISCBindung* FeldBindung(int nControlId) const;
    bool HatFeld(int nControlId) const { return FeldBindung(nControlId) != nullptr; }
    // The text that names the field on the page (its label, without the mnemonic); empty when none.
    std::string FeldName(int nControlId) const;

    void SaveAndClose() override;
    void reject() override;
    // A page never shown has loaded nothing: storing it would overwrite its values with empty fields.
    int ExchangeWerte(bool bSpeichern) override;
    // On screens narrower than 1024 pixels: an Arial font scaled to the screen height, and a page of
    // its own a scaled window; the layouts place the children.
    void ScaleToScreen();
    // A hosted page stays where its host's layout puts it.
    void PositionWindow() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    // Sub-page switching (for control 1603 and the keys).
    void OnTabSelChange();
    void OnNextTab();
    void OnPrevTab();
    void OnNextElement();

    std::string m_strKopf;
    QColor m_clrKopf{255, 255, 128};
    QColor m_clrKopfText{0, 0, 0};
    CNavigate* m_pNavigator = nullptr;          // set only by the view
    CISCStatic* m_pNaviBild = nullptr;          // the schematic panel, a child
    QPointer<QWidget> m_pMeldeFenster;           // receives the close notices; null = modal
    int m_nVorlage;
    CISCCtrlTab* m_tabSeiten = nullptr;          // attached by derived pages (control 1603)
    int m_bTabGewechselt = 0;
    int m_nAktTab = -1;
    unsigned char m_bNichtSkalieren = 0;
    QPointer<CSteuerTabControl> m_editTabEnde;   // the focus trap, control 4711
    // Close notices posted and not yet answered: the host tells its page's own notice from that of
    // a page it has left since.
    int m_nMeldungenOffen = 0;

protected:
    // Ends the page: a close notice to the window that waits for it, else the dialog's own end.
    void MeldeEnde(int nErgebnis, long lParam = 0L);
    // A faulty field of the element on another of its pages: the master shows that page and the
    // walk goes on there.
    bool ZeigeFehlerAnderswo(int nControlId) override;
    void OnInitDialog() override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool m_bErstellt = false;
    bool m_bInitialisiert = false;
};
