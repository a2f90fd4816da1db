#pragma once
// The installation-room page of single occupancy (template 168): how the combustion air reaches the
// room (kind) and the supply-air draught it offers. Kinds 0 and 1 fix the draught, kind 2 lets the
// user type it, kind 3 takes it from the combustion-air line, whose page the tree then lists as the
// room's sub-item. Works on a copy of the room.
#include <memory>

#include "dialogs/elements/CBrnDialog.h"
#include "elements/heatgen/CAufRaum.h"

class QButtonGroup;

class CDlgAufRaum : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 168;
    enum : int {
        IDC_HEIZRAUM = 1121, IDC_VERBUND = 1122, IDC_MANUELL = 1123, IDC_LEITUNG = 1126,
        IDC_FOERDERDRUCK = 1124, IDC_EINHEIT = 1125, IDC_GRUPPE_ART = 1271, IDC_GRUPPE_ZULUFT = 1272,
        IDC_BILD = 1641,
    };

    explicit CDlgAufRaum(CAufRaum& kopie, QWidget* pParent = nullptr);

    // A radio button of the kind (0 to 3).
    void OnArt(int nArt);
    // Stores, validates and sets the status of the room and its line; posts the close notice.
    void SaveAndClose() override;
    void reject() override;
    void InsertTreeItems(CMaskenItem& item) override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    CAufRaum& m_Raum;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Kind 3 hides the draught and lists the line's page in the tree; other kinds show it and take
    // the line's page out.
    void Unterseite();
    void SetzeDruck(double dDruck, int nStatus, bool bNurLesen);

    QButtonGroup* m_pArt = nullptr;
};
