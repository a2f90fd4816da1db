#pragma once
// The stored user addresses of table BRNANWENDER (template 529): pick one or delete one.
#include <QtWidgets/QDialog>

class QTreeWidget;

class CDlgMandanten : public QDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 529;
    enum : int { IDC_LISTE = 1733, IDC_LOESCHEN = 1732 };

    explicit CDlgMandanten(QWidget* pParent = nullptr);

    void FillListe();
    // The record number of the selected row, 0 when none.
    long GetSelected() const;
    void OnUebernehmen();
    void OnLoeschen();
    void reject() override;

    long m_lSatzNr = 0;

    QTreeWidget* Liste() const { return m_pListe; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QTreeWidget* m_pListe;
};
