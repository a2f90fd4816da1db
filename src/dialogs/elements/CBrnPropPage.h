#pragma once
// The page base of the measures pages of multiple occupancy: the toolkit's property page with the
// schematic panel, and the view commands that close the sheet first and run after it has closed.
#include "ui/CISCPropPage.h"

class CISCStatic;
class CNavigate;

class CBrnPropPage : public CISCPropPage {
    Q_OBJECT
public:
    CBrnPropPage(int nTemplateId, int nTitelId, CISCBase* pWerteObjekt);
    CBrnPropPage();

    // "&Aufbau..." (32777), "Aufstell&raum..." (40006), "&Berechnung durchführen" (40005) and
    // "&Grunddaten..." (40001): remembered as the last go-to (-1, command) for the sheet's owner,
    // then the sheet closes through SaveAndNext.
    void OnBefehl(int nBefehl);

    CNavigate* m_pNavigator = nullptr;
    CISCStatic* m_pNaviBild = nullptr;  // a child of the page

protected:
    void OnInitDialog() override;
};
