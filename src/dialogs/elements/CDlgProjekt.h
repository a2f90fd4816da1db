#pragma once
// The project data page (template 388) on a working copy of the project: number, editor and date
// (the base page CDlgProjekt, which also keeps the editor list), the recipient and the site of the
// installation with their post codes, the copy buttons between the two blocks, the place search,
// the address take-over from the address book or the sibling address library and the look-up of
// the responsible sweep.
#include <string>

#include "dialogs/elements/CBrnDialog.h"
#include "document/CProjekt.h"

class QComboBox;

class CDlgProjekt : public CBrnDialog {
    Q_OBJECT
public:
    enum : int {
        IDC_NUMMER = 1203, IDC_BEARBEITER = 1215, IDC_DATUM = 1205, IDC_ENAME1 = 1207, IDC_ENAME2 = 1208,
        IDC_ESTRASSE = 1209, IDC_EORT = 1210, IDC_SNAME1 = 1217, IDC_SNAME2 = 1218, IDC_SSTRASSE = 1219,
        IDC_SORT = 1220, IDC_STANDORT_IN_DB = 1442,
    };

    CDlgProjekt(int nVorlage, QWidget* pParent, CProjekt& kopie);

    // Stores the controls and keeps the editor list in the settings.
    virtual void OnOK();

    CProjekt& m_Projekt;  // the working copy
    // The copy as the page shows it before anything is typed (with the date it proposes for a
    // project without one); set when the page is first shown.
    CProjekt m_Angezeigt;
    QComboBox* Bearbeiter() const;

    // Storing the page, however it comes (the master's "Weiter", a tree click, the take-over before a
    // calculation or a save), also keeps the editor typed in the list.
    int ExchangeWerte(bool bSpeichern) override;

protected:
    void OnInitDialog() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

private:
    void NimmBearbeiterAuf();
};

class CDlgProjektV2 : public CDlgProjekt {
    Q_OBJECT
public:
    static constexpr int IDD = 388;
    enum : int {
        IDC_EPLZ = 1544, IDC_SPLZ = 1545, IDC_ANSPRECH = 1211, IDC_TEL = 1212, IDC_FAX = 1213, IDC_HANDY = 1225,
        IDC_EMAIL = 1558, IDC_DATENBANK = 1170, IDC_EMPFAENGER_IN_DB = 1441, IDC_NACH_STANDORT = 1553,
        IDC_NACH_EMPFAENGER = 1554, IDC_BSM_GRUPPE = 1561, IDC_BSM_TEXT = 1560, IDC_BSM_SUCHEN = 1443,
    };

    CDlgProjektV2(CProjekt& kopie, QWidget* pParent = nullptr);

    // Stores the page, sets both place heights from the place table and keeps the editor list;
    // the page stays open.
    void SaveAndClose() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    // Handlers (also called by tests).
    void OnDatenbank();
    void OnEmpfaengerInDatenbank();
    void OnStandortInDatenbank();
    void OnEmpfaengerNachStandort();
    void OnStandortNachEmpfaenger();
    // F4 on a post code: the place search.
    void OnAuswahl(CWerte* pWert);
    // A post code edited: its places fill the block's list.
    void OnPostleitzahl(CWerte* pWert);
    void OnBsmSuchen();

    // Appends one address record to ADRESSE.
    void SpeichereAdresse(const std::string& name1, const std::string& name2, const std::string& strasse,
                          const std::string& ort, const std::string& plz, const std::string& ansprech,
                          const std::string& tel, const std::string& fax, const std::string& handy,
                          const std::string& email);
    void SpeichereAdresseExtern();

    QComboBox* OrtListe(bool bStandort) const;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    void ZeigeNeu(int nFokus);
    void Fokus(int nId);
};
