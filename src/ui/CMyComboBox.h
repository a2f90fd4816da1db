#pragma once
// The combo box of bound fields: a choice from a list, paired with a free-entry twin edit (F6) or
// standing behind a linked text field that shows the choice while the list is hidden. The
// selection-change notification (CBN_SELCHANGE) is the activated signal.
#include <QtWidgets/QComboBox>
#include <QtWidgets/QStyledItemDelegate>

#include "kernel/CWString.h"
#include "ui/CDlgItem.h"
#include "ui/IZidFeld.h"
#include "ui/ZidMsg.h"

class CParsedEdit;
class CComboEdit;

class CMyComboBox : public QComboBox, public CDlgItem, public IZidFeld, public brn::ui::IZidEmpfaenger {
    Q_OBJECT
public:
    // Binding modes; any other non-zero mode is the control id of a linked text field.
    enum { MODUS_NUR_LISTE = 0, MODUS_LISTE_UND_EINGABE = 2 };

    explicit CMyComboBox(QWidget* parent = nullptr);
    ~CMyComboBox() override;

    // Binds the value and takes the place of the dialog's control with the value's id; false when
    // the dialog has none.
    virtual bool BindWert(CWerte* pWert, QWidget* pDialog, int nModus, bool bMitListe, int nHinweisId,
                          unsigned short nTasten, bool bEigenerStil = false);
    // The text the dialog stores: the twin's or linked field's while the list is hidden.
    virtual QString GetText() const;
    // Shows a value's text: selects the equal item, writes the twin, the linked field or itself.
    virtual void SetText(const QString& text);
    virtual QString GetItemText(int nIndex) const;
    // The window style of a twin created with the own-style flag; the base: a child with tab stop.
    struct EditStil {
        bool bNurLesen = false;
        bool bTabStop = true;
        bool bRahmen = false;
    };
    virtual EditStil GetEditStyle() const { return {}; }

    int AddString(int nStringId);
    void ResetContent();
    int SelectString(int nStart, const QString& text);
    void SetCurSel(int nIndex);
    void EnableWindow(bool bAn);
    void SetFocus();
    void SetToggleLock(bool bAn);
    int SetReadOnly(bool bNurLesen);
    void ShowList(bool bNoToggle);
    void ShowEdit(bool bNoToggle);

    // The text of an item as shown: the parent may replace it through WM_ZID_ANZEIGETEXT (item
    // index, combo box) by calling SetzeAnzeigeText while it handles the message and answering non-zero.
    QString AnzeigeText(int nIndex);
    void SetzeAnzeigeText(const QString& text) { m_strAnzeige = text; }

    CParsedEdit* Twin() const { return m_pEdit; }
    CComboEdit* Verknuepft() const { return m_pVerknuepft; }

    bool OnCommand(int nBefehl) override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    // IZidFeld: the dialog reads and writes the combo box through GetText and SetText.
    bool IstEingabeFeld() const override { return false; }
    bool IstGeaendert() const override { return false; }
    bool PruefeSyntax() const override { return true; }
    QString FeldText() const override { return GetText(); }
    void SetFeldText(const QString& t) override { SetText(t); }
    std::string PruefeWert() override { return {}; }

    // The next control id of a twin field (counting down from 0xFFFE).
    static int NaechsteTwinId();

    // Members in their given order.
    int m_nItemHoehe = -1;           // height of the selection field, -1 the system's
    int m_bEntfLoescht = 0;          // Delete clears the choice
    CParsedEdit* m_pEdit = nullptr;  // twin or inner edit (the widget tree owns it)
    CWString m_strWert;              // the value the twin or inner edit is bound to
    CComboEdit* m_pVerknuepft = nullptr;  // linked text field (the widget tree owns it)
    int m_nModus = 0;
    int m_bListeGezeigt = 1;
    int m_nTwinId = 0;
    int m_bComboVerlassenMelden = 1;  // WM_ZID_COMBOVERLASSEN
    int m_bComboBetretenMelden = 1;   // WM_ZID_COMBOBETRETEN
    int m_bBreiteOffen = 1;           // the drop-down width is to be measured again

protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    // Posts the selection-change notification to the parent.
    void PostSelChange();

    void ShowTwin() override;

    // The twin or the linked field stands in place of the hidden combo box.
    bool ZweitesFeldGezeigt() const { return isHidden() && (m_pTwin || m_pVerknuepft); }

private:
    bool InCombo(const QWidget* w) const;
    void FokusErhalten(QWidget* alt);
    void FokusVerloren(QWidget* neu);
    bool GehoertZumDialog(const QWidget* w) const;
    void MesseBreite();

    QString m_strAnzeige;
    QMetaObject::Connection m_fokus;
};

// The owner drawing of the bound combo box's items: a text beginning with "@" is a heading, blue on
// green and centred without the "@"; other items one line, left-aligned.
class CComboDelegate : public QStyledItemDelegate {
public:
    explicit CComboDelegate(CMyComboBox* pCombo);
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    CMyComboBox* m_pCombo;
};
