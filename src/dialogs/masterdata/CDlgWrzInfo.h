#pragma once
// The information panel of one heat-generator record (template 131): a small yellow window beside
// a list that shows the record's output, efficiency, CO2, mass flow, temperature and draught at full
// and part load. Stand-in until the master-data dialogs bring the full panel.
#include <array>
#include <string>

#include <QtWidgets/QFrame>

class CWaermeDBTab;
class QLabel;

class CDlgWrzInfo : public QFrame {
    Q_OBJECT
public:
    static constexpr int IDD = 131;
    static constexpr int IDC_PW_TEXT = 1009;

    explicit CDlgWrzInfo(QWidget* parent = nullptr);

    // Fills the texts from the table's current record (the program's table when null) and shows them.
    void UpdateWrzInfo(const CWaermeDBTab* pTabelle = nullptr);
    // Empties every text; the draught label reads "Pw".
    void Leeren();
    // Writes the texts into the controls.
    void UpdateData();

    // Full-load and part-load texts of the rows Leistung, Eta, CO2, m, Tw, Pw; Dhw; Erf.jahr; Pw label.
    std::array<std::string, 15> m_strTexte;

private:
    std::array<QLabel*, 15> m_pFelder{};
};
