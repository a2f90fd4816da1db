#pragma once
// The input page of one heat generator (template 102): fuel, manufacturer and type, the firing data
// of full load, part load and setting value, the flue outlet and the combustion-air connection. It
// edits a working copy; the heat generator takes it back after PruefeEingabe.
#include <functional>
#include <string>

#include <QtCore/QMetaObject>
#include <QtCore/QPointer>

#include "dialogs/elements/CBrnDialog.h"
#include "kernel/CWDouble.h"

class CBrantelDoc;
class CCalcMassenstrom;
class CLuftAnschluss;
class QGridLayout;
class CParsedEdit;
class CWaerme;
class CWerte;
class QCheckBox;
class QComboBox;
class QLabel;

class CDlgWaerme : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 102;
    // The rows that show one of two values in the same edits.
    enum Zeile { ZEILE_LEISTUNG, ZEILE_WIRKUNGSGRAD, ZEILE_CO2, ZEILE_FOERDERDRUCK };

    CDlgWaerme(CWaerme& kopie, CBrantelDoc* pDoc, QWidget* pParent = nullptr);
    ~CDlgWaerme() override;

    // Stores the controls and records the input status in the working copy (1 valid, 2 faulty);
    // valid: the outlet's cross-section follows form and dimensions.
    virtual void PruefeEingabe();
    virtual void AktualisiereKennlinie() {}
    // After a record was taken over: setting values cleared, rows shown anew, status checked.
    virtual void OnDatenUebernommen();

    // "<number> <unit>": the unit text chooses the display unit, the number is read in it and the
    // value becomes an entry of the user. Without a blank the whole text is the number.
    static void ParseWertEinheit(const std::string& text, CWerte& wert);

    // The manufacturer list for the fuel (then the type list when the manufacturer is in it), and
    // the type list for manufacturer and fuel; both keep a text typed by hand.
    void FillHerstellerListe();
    void FillTypListe();
    void OnSelchangeHersteller();
    // The chosen type's record is taken over into the working copy.
    void OnSelchangeTyp();
    // Stores the working copy as a record of the heat-generator table (button 1238).
    void OnWrzSave();
    // The heat-generator search (button 1239): the chosen record is taken over.
    void OnWrzSearch();
    // The information on the selected manufacturer (button 1645).
    void OnWrzInfo();
    // A list entered while a new heat generator has no text there opens itself.
    void OnHerstellerFocus();
    void OnTypFocus();
    // The open type list shows the record information beside it, without taking the focus.
    void OnTypDropDown();
    // The steam-boiler calculator (button 1750): its results become the full-load values.
    void OnMassenstrom();

    // The dialogs of the master-data side, replaceable (tests answer for the user). A missing one
    // disables its button; a missing notice leaves the table as it is.
    // The database notice: 1 accepted, 2 not accepted.
    static std::function<int(QWidget* pParent)> s_fnHaftung;
    // The search for fuel number and manufacturer: the chosen record, 0 or less for none.
    static std::function<long(QWidget* pParent, int nBrstNr, const std::string& strHersteller)> s_fnWrzSuche;
    // The manufacturer information for its record of the manufacturer table.
    static std::function<void(QWidget* pParent, long nSatz)> s_fnHrstInfo;
    // Edits the calculator modally; true when the user took the results over.
    static std::function<bool(QWidget* pParent, CCalcMassenstrom& calc)> s_fnMassenstrom;

    void ShowFeldPaar(Zeile zeile);
    void ShowFeldPaare();
    void EnableTeillast(bool bAn);
    void SetAbluftanlage();
    // The setting-value column takes input exactly while the heat generator counts with it.
    void ZeigeEinstellwertSpalte();

    // Handlers of the check boxes and combo boxes (also called by tests).
    void OnTeillast();
    void OnEinstellwert();
    void OnMitPfMax();
    void OnBrennstoff();
    void OnQForm();
    void OnKonz();

    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    CParsedEdit* Edit(int nId) const;
    QCheckBox* Schalter(int nId) const;
    QComboBox* Liste(int nId) const;

    CWaerme& m_Waerme;
    CBrantelDoc* m_pDoc;
    long m_nLetzterSatz = 0;  // record last taken over
    bool m_bPacken = false;   // a record was deleted: the table is packed when the page goes
    bool m_bBestaetigen = true;  // ask before storing and before replacing a duplicate
    long m_nTypSatz = 0;  // record of the type chosen in the list, 0 after a refill
    // The working copy, not yet entered, was made from another heat generator (a new floor starts
    // with the one below): it keeps that one's fuel, kind and curves instead of the presets of a
    // new heat generator. Set by the page's creator before the page is built.
    bool m_bVorbelegt = false;
    // The heat generator's status when its page was made: the curves of one not yet valid take the
    // page's verdict, those of a valid one keep what was stored when the page leaves them unchanged.
    int m_nStatusAnfang = 0;

    // ---- Records of outside programs and the data request (CDlgWaermeUebernahme.cpp) ----
    static constexpr int IDC_ANFRAGE = 1757, IDC_VIEWER = 1734, IDC_TEXTDATEI = 1735, IDC_VONKAM = 1494;
    // Takes one record text over: read into a fresh heat generator, air connection asked, shown on
    // the page and stored as a new record of the heat-generator table without questions. False
    // (nothing changed) when the text is no record.
    bool UebernehmeFeuerstaette(const std::string& text);
    static void TrenneHerstellerTyp(const std::string& text, std::string& hersteller, std::string& typ);
    static void ParseWertPaar(const std::string& text, CWerte& voll, CWerte& teil);
    // Viewer mode on or off (button 1734): while on, every record copied to the clipboard is taken over.
    void OnClipboardViewer();
    void OnDrawClipboard();
    // Records of a text file (button 1735).
    void OnTextUebernahme();
    void OnVonKam();
    void OnCloseupTyp();
    void OnTabSelected(int nIndex) override;
    // The request for a missing heat generator by mail (button 1757).
    void OnAnfrageEmail();
    // The buttons of these functions beside the database buttons of the type row.
    void BaueUebernahmeKnoepfe(QGridLayout* pGrid);
    // Replaceable for tests: the text file to read (empty: cancelled) and the air-connection query
    // (true on OK).
    static std::function<std::string(QWidget* pParent)> s_fnTextDatei;
    static std::function<bool(CLuftAnschluss& dlg)> s_fnLuftAnschluss;
    // The support address of the heat-generator database, set by the operator; empty: the request
    // mail has no recipient unless INI "WRZ"/"Email" names one.
    static std::string s_strSupportAdresse;
    // The tab index that every new multiple-occupancy page starts with.
    static int s_nMerkTab;
    bool m_bViewer = false;
    bool m_bInUebernahme = false;
    QPointer<CLuftAnschluss> m_pLuftAnschluss;

    // The over-pressure the appliance had in the last calculation (full load, part load, setting value).
    CWDouble m_cwdUeberdruckIst[3];

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // F6 on a field; 1 when handled.
    long Umschalten(CWerte* pWert);
    // F6 on manufacturer or type: both go to the table's lists or to free entry; 1 when handled.
    long ListeOderFrei(bool bHersteller);
    void OeffneListeNeu(int nId, const std::string& text);
    void FoerderdruckUmschalten();
    // The database notice while it was not answered; refused, the table is closed for the run.
    void Haftung();
    bool IstMehrfach() const;
    int Feuerstaette() const;
    void Binde(CWerte& w);
    void Setze(int nEdit, CWerte& w);
    void Zeige(int nId, bool bAn);
    // The row "tatsächlicher Überdruck" after a valid calculation of a negative-pressure system
    // whose appliance is given with over-pressure.
    void ZeigeUeberdruckIst();
    // The values whose meaning a switch of the operating mode changed wait red on the page, the
    // first with the focus and the reason when bFokus; false when there are none.
    bool MarkiereDruckart(bool bFokus);
    void Beschrifte(int nId, int nString);

    QMetaObject::Connection m_fokusVerbindung;  // the lists' opening on entry
};
