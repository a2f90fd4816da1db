#pragma once
// The pressure conditions after a multiple-occupancy run with positive-pressure heat generators:
// per operating state, which heat generator sees under- or over-pressure, whether it ran and
// whether its connecting piece has a shut-off device. Offers to give every heat generator one;
// the opener then marks the document modified and calculates again.
#include <QtWidgets/QDialog>

class CBrantelDoc;
class QComboBox;
class QLabel;
class QTreeWidget;

class CDlgDruckVerH : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 512;
    static constexpr int IDC_BETRIEBSZUSTAND = 1215;
    static constexpr int IDC_LISTE = 1707;
    static constexpr int IDC_ABSPERRUNG = 1708;
    static constexpr int IDC_MELDUNG = 1706;

    explicit CDlgDruckVerH(QWidget* pParent = nullptr);

    // Fills the states and the list of the first one (the start of the modal run).
    void Initialisiere();
    int exec() override;

    QComboBox* Zustaende() const { return m_pZustand; }
    QTreeWidget* Liste() const { return m_pListe; }

    CBrantelDoc* m_pDoc = nullptr;  // set by the opener
    int m_bGeaendert = 0;           // the shut-off devices were added

private:
    void OnSelchangeBetriebszustand();
    void OnAbsperrvorrichtung();
    void OnHilfe();

    QComboBox* m_pZustand;
    QTreeWidget* m_pListe;
    QLabel* m_pMeldung;
};
