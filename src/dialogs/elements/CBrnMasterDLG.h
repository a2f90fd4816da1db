#pragma once
// The guided input window of a document: the tree of everything to enter (with the object's check
// status as icon), the pages of the selected object on its working copy, a header line with the
// page caption and "Weiter"/"Zurück" through all pages up to the calculation. Leaving an object
// takes its values over; "Abbruch" discards them. One per view, hidden between uses.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QtCore/QStringList>

#include "dialogs/elements/CSeitenFabrik.h"
#include "kernel/EingabeFehler.h"
#include "platform/Interfaces.h"
#include "ui/CISCDialog.h"

class CBrantelDoc;
class CBrnDialog;
class CISCBindung;
class CISCStatic;
class CNavigate;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class CBrnMasterDLG : public CISCDialog {
    Q_OBJECT
public:
    // pAnsicht: the view, which receives the commands (WM_COMMAND) and WM_MASTER_SCHLIESSEN.
    CBrnMasterDLG(QWidget* pAnsicht, CBrantelDoc* pDokument, CNavigate* pNavigator);
    ~CBrnMasterDLG() override;

    // Selects the object's item (by pointer, else by class and element number) and shows the dialog.
    void ShowElement(CISCBase* pObjekt);
    // After the document rebuilt its structure: pages gone, tree refilled.
    void RebuildTree();
    // Takes the current object's values over, closes and answers the command that reopens its kind.
    // A page with a field it cannot read keeps everything: it is shown with the focus on that field,
    // and the answer is KEINE_UEBERNAHME.
    int CloseAndGetCommand();
    // The check before a run failed: opens the object's page that shows the faulty field, marks and
    // focuses the field and tells the user what, where and why. False when the object has no item.
    bool ZeigeEingabeFehler(const brn::EingabeFehlerOrt& ort);
    // The walk of the faulty fields (F8) reached a field that another page of the current element
    // shows: that page comes to the front and goes on with the list there. False when no page
    // shows the field.
    bool ZeigeFehlerfeld(int nControlId, const std::vector<int>& listFehler);
    int GetPageCommand() const;
    // The view's reaction to "ZIDDlgCloseMessage" codes -1, -3 and -4 (the view posts the answered
    // command for -3 itself).
    int OnDlgCloseCode(long nCode);

    void SaveAndClose() override;
    // Escape and "Abbruch": the element's pages are discarded; when a page of it was left for the
    // next one with its input changed, and the input still differs, the planner is asked first
    // (yes takes the input over as the pages show it, no discards it, cancel stays on the page).
    void reject() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;
    void PositionWindow() override;

    // Read by the view and the tests.
    QTreeWidget* Baum() const { return m_treeElemente; }
    const std::vector<CBrnDialog*>& Seiten() const { return m_arrSeiten; }
    int AktSeite() const { return m_nAktSeite; }
    QTreeWidgetItem* AktElement() const { return m_hAktElement; }
    QString Kopfzeile() const;

    CNavigate* m_pNavigator;
    CBrantelDoc* m_pDokument;

protected:
    void OnInitDialog() override;
    void showEvent(QShowEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void FillTree();
    void OnSelChanged(QTreeWidgetItem* neu);
    // The selection change itself (OnSelChanged marks that it runs).
    void WaehleAus(QTreeWidgetItem* neu);
    void ZeigeSeite(int nIndex, bool bFokus);
    void OnFokus();
    // A page reported on Enter that its check failed: its first faulty field gets the focus and
    // the check's message; nothing is discarded or taken over.
    void ZeigePruefFehler();
    int FindFirstInvalidPage();
    void OnNextPage(long wParam);
    void OnPrevPage();
    void OnNextElement();
    void Abbrechen();
    void MerkeAngenommen();
    void OnGeheZu(long nArt, long lParam);
    long OnSchliessen(long wParam);
    long OnEintrag(long nDaten);
    long OnEintragLoeschen(long nDaten);
    long OnZetaLaden(long nRichtung, long nVorlage);
    // Stores every page and lets the object take the copy over; true when the structure was rebuilt.
    bool CommitPages();
    // Stores page n (every page for -1); false when a field cannot be read: that page is shown with
    // the focus on the field and its message, and nothing is taken over.
    bool SpeichereSeiten(int nSeite);
    // Puts the tree's selection on the page shown, once the tree's own handling of a click or key
    // is done (after a refused switch, and after every page shown).
    void ZurueckZurSeite();
    // Selects the item without a page switch, and scrolls it into view.
    void WaehleStill(QTreeWidgetItem* item);
    // The item of page n of the current element (the element's own item for page 0).
    QTreeWidgetItem* SeitenItem(int nSeite) const;
    // Icons and tips of the current element's page items from what each page shows; with
    // bElement the element's item too (its page 0 and the sum of its pages), once pages were used.
    void AktualisiereSeitenStatus(bool bElement = false);
    // The rules the values of page n break: of the objects the page and its rows and sub-pages
    // edit, each rule whose field the page shows, and the page's own object's rules without field.
    std::vector<CEingabeFehler> FehlerAufSeite(int nSeite) const;
    // The expanded items by their text path, kept while the tree is filled anew.
    std::vector<QStringList> Aufgeklappt() const;
    void KlappeAuf(const std::vector<QStringList>& pfade);
    // Room for the widest item, so that every item reads whole.
    void PasseBaumBreite();
    void DestroyPages();
    // Hides the master; when it held the keyboard, the view takes it.
    void Verstecke();
    // The page of the current element that shows the field (itself, a list row or a sub-page, given
    // back in *ppBindung); -1 when none does.
    int SeiteMitFeld(int nControlId, CISCBindung** ppBindung) const;
    // Page n comes to the front without the jump to its first faulty field; a sub-page that holds
    // the binding gets its tab. False when the page shown keeps a field that cannot be read.
    bool ZeigeSeiteMit(int nSeite, CISCBindung* bindung);
    void SetzeMarke(QTreeWidgetItem* item, int nMarke);
    void AktualisiereItem(QTreeWidgetItem* item, const CMaskenItem& beschreibung);
    // The items of the elements other than the current one, as the document describes them now.
    void AktualisiereAndereItems();
    // The tree's items follow the document's list when members of a group came to differ (or to
    // agree): refilled, the element shown and its page kept.
    void GleicheBaumAb();
    void FokusAufErstesFeld(CBrnDialog* seite);
    void PostAnAnsicht(int nMsg, long w, long l = 0);
    QTreeWidgetItem* FindElementItem(CISCBase* pObjekt) const;
    QTreeWidgetItem* NaechstesTopItem(QTreeWidgetItem* item, int nRichtung) const;
    QTreeWidgetItem* KindMitDaten(QTreeWidgetItem* element, int nDaten) const;
    void Waehle(QTreeWidgetItem* item);
    // Selects, in the tree filled anew, the item of that text and its page item nSeite (0: the
    // element's own); false when the tree holds no such element.
    bool WaehleNachUmbau(const QString& strElement, int nSeite);

    std::vector<CBrnDialog*> m_arrSeiten;
    std::unique_ptr<brn::dlg::CSeitenSatz> m_pSatz;
    int m_nAktSeite = 0;
    QTreeWidgetItem* m_hAktElement = nullptr;
    unsigned char m_bPruefen = 0;
    QTreeWidget* m_treeElemente = nullptr;
    CISCBase* m_pZeigeElement = nullptr;
    QWidget* m_pAnsicht;
    CISCStatic* m_pNaviBild = nullptr;  // the schematic panel, a child
    QLabel* m_pKopf = nullptr;
    QWidget* m_pSeitenFlaeche = nullptr;
    QPushButton* m_pWeiter = nullptr;
    QPushButton* m_pZurueck = nullptr;
    QPoint m_ptZiehen{-1, -1};
    unsigned char m_bAuswahlIgnorieren = 0;
    unsigned char m_bKeinFokus = 0;
    unsigned char m_bBeschaeftigt = 0;
    unsigned char m_bFokusGepostet = 0;  // a WM_MASTER_FOKUS is on its way: one is enough
    unsigned char m_bImFokus = 0;        // the fault list of OnFokus is open
    unsigned char m_bInAuswahl = 0;      // inside the tree's selection change
    unsigned char m_bAngenommen = 0;     // a page was left for another of the element's pages with its input changed
    // What the move in progress names (the element's text, the page item's data): a take-over that
    // rebuilds the tree makes every item stale, and the click or command still opens what it named.
    QString m_strZielElement;
    int m_nZielSeite = 0;
    // The fault list last shown for (element, page): an unchanged list is not shown again.
    std::map<std::pair<const void*, int>, std::string> m_gezeigteListen;
};
