#pragma once
// The decision whether to update the identical record of the heat-generator database or to add a
// new one (dialog 196 "Wärmeerzeugerdatenbank"). Storing a heat generator asks this with a message
// instead, so nothing opens it; the class keeps the template and its choice.
#include <QtWidgets/QDialog>

class QRadioButton;

class CDlgWDBEntscheid : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 196;
    static constexpr int IDC_AKTUALISIEREN = 1239, IDC_HINZUFUEGEN = 1240;

    explicit CDlgWDBEntscheid(QWidget* pParent = nullptr);
    ~CDlgWDBEntscheid() override;

    // The radio group 1239: false loads m_nAuswahl into the buttons, true stores the choice.
    void DoDataExchange(bool bSpeichern);
    void accept() override;

    int m_nAuswahl = -1;  // 0 update, 1 add, -1 none

protected:
    void showEvent(QShowEvent* e) override;

private:
    QRadioButton* m_pKnopf[2] = {};
};
