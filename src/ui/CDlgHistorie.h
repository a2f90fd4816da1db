#pragma once
// Dialog 155 "Historie": the last values entered in a field, newest first; the chosen one goes
// back into the field (F7).
#include <string>

#include <QtWidgets/QDialog>

class CWerte;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// The list box with the buttons "&Weiter" (OK, id 1) and "Abbruch" (Cancel, id 2) below it, as the
// unit and the history dialog lay them out.
struct CListeMitKnoepfen {
    QListWidget* liste;
    QPushButton* weiter;
    QPushButton* abbruch;
};
CListeMitKnoepfen BaueListeMitKnoepfen(QDialog* dlg, QVBoxLayout* layout, int nListeId);

class CDlgHistorie : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 155;
    static constexpr int IDC_LISTE = 1000;

    explicit CDlgHistorie(QWidget* pParent = nullptr);

    // Without a value the dialog ends at once with Cancel.
    int exec() override;
    void accept() override;

    QListWidget* Liste() const { return m_pListe; }

    CWerte* m_pWert = nullptr;  // set by the caller, not owned
    std::string m_strText;      // the chosen entry after OK

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FuelleListe();
    QListWidget* m_pListe;
    bool m_bGefuellt = false;
};
