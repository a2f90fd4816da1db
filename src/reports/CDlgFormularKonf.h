#pragma once
// Dialog 163 "Ausdruck konfigurieren": the options of the project report (INI section "LuL") and
// the margins of its form, the single- or multiple-occupancy one.
#include "kernel/CWShort.h"
#include "reports/CDlgFormularRand.h"

class QAbstractButton;

namespace brn::reports {

class CDlgFormularKonf : public CDlgFormularRand {
    Q_OBJECT
public:
    static constexpr int IDD = 163;
    static constexpr int IDC_KURZ = 1292, IDC_STANDARD = 1293, IDC_BRIEFKOPF = 1041, IDC_ABSENDER = 1042,
                         IDC_DETAIL = 1433, IDC_FARBE = 1502, IDC_GEBAEUDE = 1043, IDC_HRST_WRZ = 1741,
                         IDC_HRST_VERB = 1009, IDC_HRST_SCHORN = 1010, IDC_FORMULAR = 1311, IDC_HERSTELLER = 1312;

    explicit CDlgFormularKonf(QWidget* pParent = nullptr);

    // Chooses the form by the occupancy and reads its margins.
    void ReadFormularRaender();
    // Short or standard print chosen.
    void OnFormularArt();

    bool m_bMehrfach = false;  // the document's occupancy (DwMehrfachbelegung), set by the opener
    CWShort m_cwsFormular, m_cwsKopfdruck, m_cwsAbsenderdruck, m_cwsDetail, m_cwsFarbe, m_cwsGebauede,
        m_cwsPrintHrstWRZ, m_cwsPrintHrstVerb, m_cwsPrintHrstSchorn;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void SchreibeOptionen() override;

private:
    void DetailRegel();
    QAbstractButton* Knopf(int nId) const;
};

}  // namespace brn::reports
