#pragma once
// The cross-section table of an optimisation: the user picks one of the calculated candidates; the
// view shows the proof of the selected row and, on closing, takes that cross-section over or, after
// "Abbruch", puts the start cross-section back. A modeless panel of the view, to which it posts
// its messages; without a parent it ends as a modal dialog.
#include <string>

#include <QtCore/QPointer>

#include "dialogs/elements/CBrnDialog.h"

class CLBQtabStd;
class CTextControl;
class QLabel;

class CDlgQTab : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 200;
    static constexpr int IDC_LISTE = 1286;
    static constexpr int IDC_ALTER_QUERSCHNITT = 2024;
    static constexpr int IDC_LEGENDE = 2040;
    static constexpr int IDC_HINWEIS = 1374;

    explicit CDlgQTab(QWidget* pParent = nullptr);

    CLBQtabStd* Liste() const { return m_pListe; }
    // The legend of the row marks (the view sets the one of its occupancy).
    void SetLegende(const std::string& text);

    // The old cross-section's caption: empty when shape and dimensions are all 0 (m).
    static std::string AlterQuerschnittText(int nForm, double dD, double dA, double dB);

    void SaveAndClose() override;
    void reject() override;

    // The start cross-section, set by the view before the panel is shown.
    int m_nForm = 0;
    double m_dD = 0.0, m_dA = 0.0, m_dB = 0.0;
    int m_bAbgebrochen = 0;          // "Abbruch": the view restores the start cross-section
    QPointer<QWidget> m_pEltern;     // the view; null: a modal dialog

protected:
    void OnInitDialog() override;

private:
    void OnSelChange();

    CLBQtabStd* m_pListe;
    CTextControl* m_pAlt;
    QLabel* m_pLegende;
};
