#pragma once
// "Startquerschnitt Optimieren": the cross-section an optimisation starts from. It lists the
// chimney system's cross-sections of the form (or those of the table file) and preselects the
// smallest whose area reaches the area the run proposes.
#include <QtWidgets/QDialog>

#include "document/CBrantelDoc.h"

class QListWidget;

class CDlgOptiQuerschnitt : public QDialog {
    Q_OBJECT
public:
    enum { IDD = 377, IDC_TEXT = 1495, IDC_LISTE = 1497 };

    // The offer as the run makes it.
    CDlgOptiQuerschnitt(QWidget* pParent, CBrantelDoc::StartQuerschnittWahl wahl);
    // The offer for a form (0 round, 1 square, 2 rectangular, 3 oval), chimney system and
    // proposed area in m².
    CDlgOptiQuerschnitt(QWidget* pParent, int nForm, int nSystem, double dFlaecheVorschlag);

    // After OK: the chosen entry and its dimensions in m (d the hydraulic diameter); -1 and 0
    // otherwise.
    int Auswahl() const { return m_nAuswahl; }
    double m_dDurchmesser = 0.0, m_dSeiteA = 0.0, m_dSeiteB = 0.0;

    // OK and a double click: without a selected entry the dialog ends with Cancel.
    void accept() override;

private:
    CBrantelDoc::StartQuerschnittWahl m_wahl;
    QListWidget* m_pListe = nullptr;
    int m_nAuswahl = -1;
};

// Fills the document's start cross-section hook and its progress window of multiple-occupancy
// runs with these dialogs; pView is the view they belong to (parent and placement).
void SetzeOptimierungsDialoge(CBrantelDoc& doc, QWidget* pView);
