#pragma once
// The question "Anschnitte zusammenführen" after a device that split a flue section was removed:
// a sketch of the two sections and the question; "&Ja" merges, "&Nein" keeps both.
#include <string>

#include <QtWidgets/QDialog>

class CBrantelDoc;
class QLabel;

class CDlgZusammRohr : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 371;
    static constexpr int IDC_TEXT = 1479;
    static constexpr int IDC_SKIZZE = 1477;
    static constexpr int IDH_ZUSAMMROHR = 203;

    explicit CDlgZusammRohr(QWidget* pParent = nullptr);
    int exec() override;
    // Chooses sketch and text by variant and chimney flag (the start of the modal run).
    void Initialisiere();
    void OnHilfe();

    std::string m_strText;
    int m_nVariante = 0;     // 0 secondary-air device, 1 breeches piece, 2 heat exchanger
    int m_bSchornstein = 0;  // the device was in the chimney
    std::string m_strSkizze;  // empty: no sketch

    QLabel* TextFeld() const { return m_pText; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* m_pText;
    QWidget* m_pSkizze;
};

// Makes the document ask through the dialog (pParent: its owner window).
void SetzeZusammenfuehrenDialog(CBrantelDoc& doc, QWidget* pParent);
