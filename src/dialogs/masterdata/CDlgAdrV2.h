#pragma once
// The second address form (template 387): the first form with match code, mobile number, e-mail,
// internet address and discount group, a place list from table PLZORT, the place dialogs and the
// match-code list.
#include "dialogs/masterdata/CDlgAdr.h"

class QComboBox;

class CDlgAdrV2 : public CDlgAdr {
    Q_OBJECT
public:
    static constexpr int IDD = 387;
    enum : int {
        IDC_MATCH = 1061, IDC_EMAIL = 1059, IDC_URL = 1060, IDC_HANDY = 1063, IDC_ORT_COMBO = 1543,
        IDC_ORTE_DLG = 1538, IDC_MATCH_LISTE = 1539,
    };

    explicit CDlgAdrV2(QWidget* pParent = nullptr);

    void LeseDatensatz() override;
    bool SchreibeDatensatz() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    // A new post code: its places fill the list; an empty place takes the first.
    void OnPlzGeaendert();
    // A place chosen from the list: its region is taken when the place has an altitude.
    void OnOrtGewaehlt();
    // F4 on post code or place: the place search ordered by names.
    void OnOrtSuche();
    // "..." beside the post code: the place table.
    void OnOrteDialog();
    // "..." beside the match code, F4 on it: the match-code list.
    void OnMatchListe();

    QComboBox* OrtCombo() const { return m_pOrt; }

    CWString m_cwsMatch, m_cwsEMail, m_cwsURL, m_cwsHandy;

protected:
    void OnInitDialog() override;
    bool FormularLeer() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QComboBox* m_pOrt;
};
