#pragma once
// The address book (template 176): the form over table ADRESSE with browsing, new, save, delete and
// the sound-alike search. It hands nothing back in members: it leaves ADRESSE on the chosen record
// and ends with 1058 (take as recipient) or 4 (take as site); the opener reads that record.
#include <initializer_list>
#include <utility>

#include "kernel/CWString.h"
#include "ui/CISCDialog.h"

class CAdresseTab;
namespace brn {
class CXBaseTable;
}

class CDlgAdr : public CISCDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 176;
    enum : int {
        IDC_NAME1 = 1042, IDC_NAME2 = 1043, IDC_STRASSE = 1044, IDC_PLZ = 1045, IDC_ORT = 1046, IDC_LAND = 1047,
        IDC_TELEFON = 1048, IDC_TELEFAX = 1049, IDC_ANSPRECH = 1050, IDC_BEMERKUNG = 1051, IDC_RABATT = 1062,
        IDC_EMPFAENGER = 1058, IDC_STANDORT = 4,
    };
    // Results of DoModal besides cancel.
    static constexpr int ERGEBNIS_EMPFAENGER = 1058;
    static constexpr int ERGEBNIS_STANDORT = 4;

    explicit CDlgAdr(QWidget* pParent = nullptr);

    // The current ADRESSE record into the values and the controls.
    virtual void LeseDatensatz();
    // The controls into the values and the current record (with the sound-alike code of name 1);
    // the table is flushed. False when there is no table or it could not be written.
    virtual bool SchreibeDatensatz();

    void OnNeu();
    void OnSpeichern();
    void OnLoesch();
    void OnSuche();
    void OnVor();
    void OnZurueck();
    void reject() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    CWString m_cwsName1, m_cwsName2, m_cwsStrasse, m_cwsPLZ, m_cwsOrt, m_cwsLand, m_cwsTelefon, m_cwsTelefax,
        m_cwsAnsprech, m_cwsBemerkung;
    // The eleventh value: the discount group of the second form.
    CWString m_cwsRabatt;

protected:
    // The second form builds its own layout on its template.
    CDlgAdr(QWidget* pParent, int nIDD);
    void OnInitDialog() override;
    // The form's values do not go anywhere on OK: the dialog only ends.
    void SaveAndClose() override;
    static CAdresseTab* Tabelle();
    // True when no field of the form holds text (the controls are read first).
    virtual bool FormularLeer();
    // Sets up a value: its control id, help topic, prompt text and keys.
    static void Richte(CWString& w, int nId, int nHilfe, int nPrompt, unsigned short nTasten);
    // Widths of the bound edits (the edit that takes a control's place keeps none of its size rules).
    void SetzeBreiten(std::initializer_list<std::pair<int, int>> breiten);

private:
    // Whether the current record holds nothing (a record "&Neu" appended and nobody filled).
    static bool SatzLeer(const brn::CXBaseTable& d);
    // The record shown before "&Neu" appended a blank one; 0 when none.
    long m_nVorNeu = 0;

private:
    void BaueErsteForm();
};
