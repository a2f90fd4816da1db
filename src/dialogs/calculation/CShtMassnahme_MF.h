#pragma once
// The measures catalogue of multiple occupancy ("Maßnahmenkatalog"): the pages P (pressure),
// T (temperature) and W (velocity) over the sheet's own copy of the engine. OK reads "&Lösung".
// The view commands "&Aufbau...", "Aufstell&raum...", "&Berechnung durchführen" and
// "&Grunddaten..." (Ctrl+A, Ctrl+M, Ctrl+E, Ctrl+G) close the sheet with OK; the page keeps the
// command for the caller, who carries it out.
#include "calculation/COpti_M.h"
#include "ui/CISCPropSheet.h"

class CAufBauE;
class CPgeMsn_P;
class CPgeMsn_T;
class CPgeMsn_W;

class CShtMassnahme_MF : public CISCPropSheet {
    Q_OBJECT
public:
    CShtMassnahme_MF(int nTitelId, QWidget* pParent, int nErsteSeite);
    ~CShtMassnahme_MF() override;

    // Gives the pages the engine, adds them in the order P, T, W, then runs the sheet.
    int DoModal();
    // The first step of DoModal alone (for a sheet shown without its modal run); once.
    void LegeSeitenAn();
    // The command a page took to close the sheet; 0 when none did.
    int GeheZuBefehl() const;

    COpti_M m_opti;  // the working copy

    CPgeMsn_P* SeiteP() const { return m_pSeiteP; }
    CPgeMsn_T* SeiteT() const { return m_pSeiteT; }
    CPgeMsn_W* SeiteW() const { return m_pSeiteW; }

    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    CPgeMsn_P* m_pSeiteP;
    CPgeMsn_T* m_pSeiteT;
    CPgeMsn_W* m_pSeiteW;
    bool m_bAngelegt = false;
};
