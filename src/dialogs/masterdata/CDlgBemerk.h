#pragma once
// The remarks editor (template 147): a remark as rich text with face, size, bold, italic and
// underline; stored remarks of table BEMERKUN can be inserted, and the text stored as one. The
// table is open while an editor exists.
#include <string>

#include <QtWidgets/QDialog>

class QComboBox;
class QMenu;
class QPushButton;
class QTextCharFormat;
class QTextEdit;

class CDlgBemerk : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 147;
    enum : int {
        IDC_TEXT = 1031, IDC_SCHRIFT = 9000, IDC_GROESSE = 9005, IDC_FETT = 9011, IDC_KURSIV = 9017,
        IDC_UNTERSTRICHEN = 9013, IDC_AUS_DB = 5, IDC_IN_DB = 6, IDC_LOESCHEN = 1718,
    };
    // Commands of the text's context menu.
    enum : int { ID_AUSSCHNEIDEN = 40047, ID_KOPIEREN = 40048, ID_EINFUEGEN = 40049 };

    explicit CDlgBemerk(QWidget* pParent = nullptr);
    ~CDlgBemerk() override;

    // The menu of a right click into the text, built and not shown.
    QMenu* BaueKontextMenu();

    void OnSelchange();
    void OnSchrift();
    void OnGroesse();
    void OnFormat(int nId);
    void OnLoeschen();
    void OnAusDatenbank();
    void OnInDatenbank();
    void OnWeiter();
    void reject() override;

    QTextEdit* Text() const { return m_pText; }

    std::string m_strText;   // in: the remark (rich or plain text); after IDOK: the plain text
    std::string m_strRtf;    // after IDOK: the remark as RTF
    std::string m_strTitel;
    bool m_bKursiv = false, m_bFett = false, m_bUnterstrichen = false;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void OnInitDialog();
    // Fills the size list for the face of the selection and shows the selection's size.
    void FuelleGroessen();
    // Changes one property of the selection's characters and leaves the others as they are.
    void Setze(const QTextCharFormat& f);

    QTextEdit* m_pText;
    QComboBox* m_pSchrift;
    QComboBox* m_pGroesse;
    QPushButton* m_pFett;
    QPushButton* m_pKursiv;
    QPushButton* m_pUnterstrichen;
    bool m_bInitialisiert = false;
};
