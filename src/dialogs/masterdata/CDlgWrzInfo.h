#pragma once
// The information panel of one heat-generator record (template 131): a small yellow window beside
// a list that shows the record's output, efficiency, CO2, mass flow, temperature and draught at full
// and part load, the spigot diameters, year and number, and a red line for a record entered by hand.
// Its owner (the type list of the heat-generator page, the heat-generator search) places it, fills
// it from the record the table stands on and shows or hides it.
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
    static constexpr int IDC_HAND = 1024;
    // Index of the texts: pairs of full and part load, then Dhw, Erf.jahr and the draught label.
    enum Text { T_QN, T_QN_TL, T_ETA, T_ETA_TL, T_CO2, T_CO2_TL, T_M, T_M_TL, T_TW, T_TW_TL, T_PW, T_PW_TL,
                T_DHW, T_JAHR, T_PWTEXT };

    explicit CDlgWrzInfo(QWidget* parent = nullptr);

    // Takes the table's current record (the program's table when null) over into a scratch heat
    // generator and shows its values as stored, without conversion to display units.
    void UpdateWrzInfo(CWaermeDBTab* pTabelle = nullptr);
    // Empties every text; the draught label reads "Pw", the hand-entry line is hidden.
    void Leeren();
    // Writes the texts into the controls.
    void UpdateData();

    std::array<std::string, 15> m_strTexte;
    bool m_bHand = false;  // the record was entered by hand: the red line shows

private:
    std::array<QLabel*, 15> m_pFelder{};
    QLabel* m_pHand = nullptr;
};
