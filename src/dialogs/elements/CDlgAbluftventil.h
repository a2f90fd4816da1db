#pragma once
// The exhaust-air valves page of a chimney section (template 400): volume flow and temperature of
// the exhaust air and one or two valves, each chosen from the catalogue (which brings its zeta
// limits and proposal) or typed in. Works directly on the valve set of the section's copy; Apply is
// its commit.
#include <array>
#include <string>
#include <vector>

#include "dialogs/elements/CBrnDialog.h"

class CAbluftVentil;
class CMyComboBox;

class CDlgAbluftventil : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 400;
    enum : int {
        IDC_VOLUMEN = 1218, IDC_TEMP = 1221, IDC_EH_TEMP = 1545, IDC_TYP1 = 1215, IDC_ZETA1 = 1219,
        IDC_ZWEITES = 1008, IDC_TYP2 = 1216, IDC_ZETA2 = 1220,
    };

    explicit CDlgAbluftventil(CAbluftVentil& ventile, QWidget* pParent = nullptr);

    // Stores and validates; the result becomes the valve set's status.
    void Apply() override;
    void SaveAndClose() override;
    void reject() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;

    // Handlers (also called by tests).
    void OnVentilGewaehlt(int nVentil);
    void OnZweitesVentil();
    // F6 on valve nVentil's name: list and free entry switched.
    void OnUmschalten(int nVentil);

    CMyComboBox* Typ(int nVentil) const;

    CAbluftVentil& m_Ventile;
    std::vector<std::string> m_aWerte;  // catalogue line per list entry: "min;max#parameter"

protected:
    void OnInitDialog() override;
    bool DatenAustausch(bool bSpeichern) override;

private:
    // The catalogue line of the list entry into the valve; nothing without a selection.
    void WendeAn(int nVentil);
    // Selects the first entry that begins with the valve's name; entry 0 (and its name) for none.
    void WaehleName(int nVentil);
    void Freigabe();
    int& Auswahl(int nVentil) const;
};
