#pragma once
// The dialog base of the toolkit: binds the value objects of one model object to its controls (see
// CISCBindung) and ends with a result code. Derived dialogs build their controls with layouts, give
// each bound control its id, bind the values with AddWert and load them in OnInitDialog.
#include <QtWidgets/QDialog>

#include "ui/CISCBindung.h"

class QTabBar;

class CISCDialog : public QDialog, public CISCBindung {
    Q_OBJECT
public:
    // nTemplateId names the dialog (help context, shots); the layout is built in code.
    CISCDialog(int nTemplateId, QWidget* pParent, CISCBase* pWerteObjekt, int nPromptModus);
    CISCDialog();

    int TemplateId() const { return m_nTemplateId; }

    // Places the window; the base centres it on its parent.
    virtual void PositionWindow();
    // Stores and ends the dialog with m_nResult. A modified field that fails its syntax check keeps
    // the dialog open with the focus on that field.
    virtual void SaveAndClose();

    // Fills the parent's page area beside its tab bar, 4 pixels inside; nothing for -1.
    void PlaceInTabCtrl(int nIndex);

    // Enter and the OK button (id 1).
    void accept() override;

protected:
    // Called once before the dialog is first shown; derived dialogs load their controls here.
    virtual void OnInitDialog();
    void Abschliessen() override { SaveAndClose(); }

    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int m_nTemplateId = 0;
    bool m_bInitialisiert = false;
};
