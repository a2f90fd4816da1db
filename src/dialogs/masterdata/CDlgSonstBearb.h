#pragma once
// The text-list editor (template 1537): overwrites the display texts that live in the tables SONST,
// MATERIAL, BAUART, INFODB and ZETAZUB one by one, and deletes records. A maintenance aid for
// translators; "OK" packs all five tables.
#include <string>

#include <QtWidgets/QDialog>

class QListWidget;
class QPlainTextEdit;
class QRadioButton;

class CDlgSonstBearb : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1537;
    enum : int { IDC_LISTE = 1537, IDC_TEXT = 1539, IDC_SONST = 1615, IDC_UEBERNAHME = 1538, IDC_LOESCHEN = 3 };
    enum : int { SONST = 0, MATERIAL = 1, BAUART = 2, INFOTEXTE = 3, ZUSAETZE = 4 };

    explicit CDlgSonstBearb(QWidget* pParent = nullptr);

    void OnTabelle();
    void OnSelchangeListe();
    void OnUebernahme();
    void OnLoeschen();
    void OnOK();
    void reject() override;

    std::string m_strText;
    int m_nTabelle = SONST;

    QListWidget* Liste() const { return m_pListe; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void DatenAustausch(bool bSpeichern);
    void FuelleListe();
    // Selects the row and shows its text; nothing when the row does not exist.
    void Zeige(int nZeile);

    QListWidget* m_pListe;
    QPlainTextEdit* m_pText;
    QRadioButton* m_apTabelle[5] = {};
};
