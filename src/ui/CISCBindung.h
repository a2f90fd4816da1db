#pragma once
// The value binding that the toolkit's dialog and page bases share: bound value objects of one model
// object (reached through CISCBase), the exchange between values and controls, the function-key
// messages, the list of faulty fields with their colours, the prompt line, help and the Enter rule.
// CISCDialog ends with SaveAndClose, CISCPropertyPage with SaveAndNext.
#include <cstddef>
#include <string>
#include <vector>

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>
#include <QtWidgets/QStatusBar>

#include "ui/ZidMsg.h"

class CISCBase;
class CWerte;
class CPromptMessage;
class IZidFeld;
class QEvent;
class QObject;
class QKeyEvent;

// PromptModus: where hints and error texts go.
enum PromptModus { PROMPT_KEINE = 0, PROMPT_FENSTER = 1, PROMPT_STATUSLEISTE = 2 };

class CISCBindung : public brn::ui::IZidEmpfaenger {
public:
    CISCBindung(QWidget* pFenster, CISCBase* pWerteObjekt, int nPromptModus);
    ~CISCBindung() override;
    CISCBindung(const CISCBindung&) = delete;
    CISCBindung& operator=(const CISCBindung&) = delete;

    void AddWert(CWerte* pWert);
    void RemoveWert(CWerte* pWert);
    void AddHighlightId(int nId);
    // The control of this dialog with the id; controls of nested rows and pages are not searched.
    QWidget* GetDlgItem(int nId) const;

    // Moves the bound values into the controls (false) or back (true); 0 when a modified typed edit
    // fails its syntax check, which stops the store.
    virtual int ExchangeWerte(bool bSpeichern);
    // Hook after F3 set a proposal.
    virtual void OnVorschlagDone(CWerte* pWert) {}

    // True when the dialog may proceed; with a failed last check, checks again and puts the focus
    // on the first faulty field.
    bool CheckWerte();
    // A fault found elsewhere (the check before a run): the field joins the faulty ones at the
    // front, turns red and gets the focus; the prompt line shows the rule.
    void ZeigeFeldFehler(int nControlId, const std::string& strRegel);
    // The walk of the faulty fields (F8) comes over from another page of the same object: this one
    // goes on with that list at nControlId, which gets the focus and its message. False when this
    // dialog does not show that field.
    bool SetzeFehlerWegFort(const std::vector<int>& listFehler, int nControlId);
    // 1 all values valid, 2 errors.
    int ValidateWerte();
    void NotifyModifiedEdits();
    void ClearFehler();

    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    // After a store that a syntax error stopped: the field that failed (else null).
    QWidget* SyntaxFehlerFeld() const { return m_pSyntaxFehler; }

    // The dialog's own data exchange alone (controls that are no bound values), as a field's F6
    // runs it around the switch.
    bool UpdateData(bool bSpeichern) { return DatenAustausch(bSpeichern); }

    // The application's help for the context; message 61703 when it cannot be shown. Fields that
    // answer F1 themselves call it with the dialog's help id.
    void Hilfe(int nKontext);

    // Members in their given order.
    int m_bTastenAktiv = 1;         // F2 and F3 act only while set
    int m_nEckBitmap = 0;           // bitmap in the lower right corner, 0 none
    std::string m_strTitel;         // caption set at initialisation when not empty
    int m_nVoreinstellungCmd = 0;   // F2 sends this command instead of calling Voreinstellung
    int m_nHilfeId = 0;
    CISCBase* m_pWerteObjekt;       // not owned; may be null
    std::vector<CWerte*> m_listWerte;     // not owned, each once, in binding order
    std::vector<int> m_arrHervorheben;    // static texts painted blue
    std::vector<int> m_listFehler;        // control ids of the faulty fields
    std::size_t m_nFehlerPos = 0;         // the current faulty field (cursor into m_listFehler)
    std::string m_strFehler;              // the joined error text of the last check
    int m_nPromptModus;
    QPointer<CPromptMessage> m_pPrompt;   // own prompt line (mode 1)
    QPointer<QStatusBar> m_pStatusBar;    // the main window's (mode 2), not owned
    int m_nResult = 1;                    // IDOK
    int m_bKeinAustausch = 0;             // while set the exchange does nothing and succeeds
    long m_nGeheZuW = 0, m_nGeheZuL = 0;  // parameters of the last WM_ZID_GEHEZU

protected:
    // The data exchange of derived dialogs for controls that are not bound values; true = success.
    virtual bool DatenAustausch(bool bSpeichern) { return true; }
    // SaveAndClose of a dialog, SaveAndNext of a page.
    virtual void Abschliessen() = 0;
    // A faulty field of the object that this dialog does not show: the window hosting it may show
    // it on another of its pages, which then goes on with the walk (true).
    virtual bool ZeigeFehlerAnderswo(int nControlId)
    {
        (void)nControlId;
        return false;
    }
    virtual long OnSchliessen(long nErgebnis);

    // Steps of the initialisation shared by dialog and page: caption, prompt line, buttons, colours.
    void InitBindung();
    // The Enter key (OnOK): moves to the next field under "Bedienung", else ends.
    void OnOKTaste(Qt::KeyboardModifiers mods);
    // A key press that reached the window: true when it was Enter and went to OnOKTaste.
    bool EnterTaste(QKeyEvent* e);
    // Posts the OK command to the window itself (WM_ZID_GEHEZU).
    void PostOK();
    // F1 released on a control of the dialog that is no field (fields answer F1 themselves): the
    // dialog's help. True when the event was taken.
    bool FilterTaste(QObject* o, QEvent* e);
    // A field that cannot be read in a row or sub-page the dialog stores with its own fields stops
    // the dialog's store as one of its own would.
    void SetzeSyntaxFehler(QWidget* pFeld) { m_pSyntaxFehler = pFeld; }
    void FokusAufSyntaxFehler();

    // Paints the corner bitmap onto the window (from its paint event).
    void DrawCornerBitmap();
    // Colours by precedence: highlighted statics blue, with m_bProgrammwerteGruen an unfocused edit
    // whose value the program set green, faulty fields red, the focused edit cyan.
    void AktualisiereFarben();
    // Keeps the prompt line along the bottom edge, outside the layout's area.
    void PlatzierePrompt();

    QWidget* m_pFenster;
    // Element pages paint the fields whose value the program set green.
    bool m_bProgrammwerteGruen = false;

private:
    long OnVorschlag(CWerte* pWert);
    long OnVoreinstellung(CWerte* pWert);
    long OnEinheit(CWerte* pWert);
    long OnWertGeaendert(CWerte* pWert);
    long OnPrompt(int nArt, const std::string* pText);
    long OnNaechsterFehler(CWerte* pWert);
    long OnZeigeFehler();
    // The field's message (its own range check, else the object's text) with the F8 hint, as an error.
    void ZeigeFeldMeldung(QWidget* pControl);
    std::string FeldMeldung(QWidget* pControl);
    // The control with the id when this dialog shows it; a field a page hides does not count.
    QWidget* GezeigtesFeld(int nId) const;
    // Step to the field at the cursor: shown here, it gets the focus (a typed field its message);
    // shown on another page, the walk goes on there; shown nowhere, the cursor passes it. At the
    // end of the list the dialog ends as after the last correction.
    long ZumFehlerAmCursor();
    bool IstBunden(const CWerte* pWert) const;

    QPointer<QWidget> m_pSyntaxFehler;
    QMetaObject::Connection m_fokusVerbindung;
};

// The typed edit field of a control, null for any other control.
IZidFeld* EingabeFeld(QWidget* pControl);

// The colours of a control that is neither faulty nor focused: a read-only edit (a value the
// program derives) on the window's grey, every other control as its style draws it.
void GrundFarben(QWidget* pControl);
