#pragma once
// The page "Verbrennungsluftleitung" (template 507): the geometry of a combustion-air line above the
// fittings of its own single-resistance list. The line is the bound object; variant 233 shows the
// fittings without silencer, transition and damper.
#include <functional>
#include <optional>

#include "dialogs/elements/CDlgZeta.h"

class CVerbLuft;

class CDlgVLuftLeitung : public CDlgZeta {
    Q_OBJECT
public:
    static constexpr int IDD = 507;
    enum : int { IDC_BILD = 1641, IDC_LBL_WEITE1 = 1250, IDC_LBL_WEITE2 = 1253, IDC_GRUPPE_GEOMETRIE = 1248 };

    // The roughness selection of the master-data dialogs: the chosen roughness in m, nothing on
    // cancel. Tests put their answer here.
    static std::function<std::optional<double>(QWidget*)> s_fnRauhAuswahl;

    explicit CDlgVLuftLeitung(CVerbLuft& leitung, QWidget* pParent = nullptr);

    void OnForm();
    void reject() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    CVerbLuft& m_Leitung;

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;
    void paintEvent(QPaintEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};
