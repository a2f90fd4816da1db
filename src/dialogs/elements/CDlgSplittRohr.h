#pragma once
// Where a device sits in a run of two flue sections: the combined length and height divided into
// the part before and after the device, the single resistances moved one by one between the two
// lists, and (breeches piece only) the cross-section after the split. Mode 0 is the page of the
// secondary-air device, mode 2 that of the heat exchanger (template 450); mode 1 is the modal
// dialog of the breeches piece (template 366).
#include <string>

#include "dialogs/elements/CBrnDialog.h"
#include "kernel/CWDouble.h"
#include "kernel/CWShort.h"
#include "kernel/CZeta.h"

class QComboBox;
class QListWidget;
struct SplittRohrDaten;

class CDlgSplittRohr : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 450, IDD_MODAL = 366;
    enum : int {
        IDC_L1 = 1218, IDC_H1 = 1219, IDC_L2 = 1220, IDC_H2 = 1221,
        IDC_EH_L1 = 1471, IDC_EH_H1 = 1190, IDC_EH_L2 = 1191, IDC_EH_H2 = 1192,
        IDC_GRUPPE_VOR = 1469, IDC_GRUPPE_NACH = 1470,
        IDC_LISTE_VOR = 1473, IDC_NACH_RECHTS = 1474, IDC_LISTE_NACH = 1475, IDC_NACH_LINKS = 1476,
        IDC_BILD = 1477,
        IDC_QFORM = 1216, IDC_LBL_QFORM = 1512,
        IDC_DH = 1222, IDC_LBL_DH = 1478, IDC_EH_DH = 1193,
        IDC_WEITE2 = 1223, IDC_LBL_WEITE2 = 1472, IDC_EH_WEITE2 = 1194,
    };
    enum Modus { MODUS_NEBENLUFT = 0, MODUS_HOSE = 1, MODUS_WAERMETAUSCHER = 2 };

    // pParent null: the modal dialog of mode 1.
    explicit CDlgSplittRohr(int nModus, QWidget* pParent = nullptr);

    // After the owner filled the members: refills both lists, sets the limits, reloads the fields.
    void Refresh();
    // Stores the fields and keeps the sums as after an edit of l1 and h1.
    void Apply() override;
    // "Weiter" of the modal dialog: refused, with the field named, while a length lies out of range.
    void SaveAndClose() override;
    void reject() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    // "-->" (true) and "<--" (false): one unit of the selected resistance to the other list.
    void OnVerschiebe(bool bNachRechts);
    void OnFormWechsel();

    // The bitmap name of the sketch for the mode and the section before.
    std::string BildName() const;

    // The owner's filling and reading back of the breeches-piece data.
    void Uebernimm(const SplittRohrDaten& d);
    void Gib(SplittRohrDaten& d) const;

    int m_nModus;
    bool m_bModal;
    double m_dL = 0.0, m_dH = 0.0;  // totals of both sections, m
    int m_bSchornstein = 0;          // the section before is a chimney section
    CWDouble m_cwdL1, m_cwdH1, m_cwdL2, m_cwdH2;
    CZeta m_ZetaVor, m_ZetaNach;
    CWShort m_cwsQForm;
    CWDouble m_cwdDh, m_cwdWeite1, m_cwdWeite2;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QListWidget* Liste(bool bVor) const;
    void FuelleListen();
    void Zeige(int nId, bool bAn);
    void Beschrifte(int nId, int nString);
    bool HalteSummen(CWerte* pWert, bool bGetippt = false);
};

// Makes the document ask through the modal dialog where the breeches piece splits its sections.
void SetzeSplittDialog(CBrantelDoc& doc, QWidget* pParent);
