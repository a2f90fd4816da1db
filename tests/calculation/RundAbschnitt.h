#pragma once
// The round flue section the calculation tests build their systems from.
#include "document/CAufBauE.h"
#include "elements/sections/CRohr.h"
#include "elements/sections/RohrDach.h"
#include "kernel/Hilfsfunktionen.h"

// A round section with its wall given by the thermal resistance 1/Λ.
inline void RunderAbschnitt(CRohr& r, double d, double L, double H, double dWdw, double dWange, double dRauh)
{
    r.m_cwsQForm.m_sW = QUERSCHNITT_RUND;
    r.m_cwdWeite1.m_dW = d;
    // The areas as the section's page works them out, so that a page taken over finds them unchanged.
    fnQuerschnitt(d, d, 0.0, dWange, QUERSCHNITT_RUND, &r.m_cwdA.m_dW, &r.m_cwdU.m_dW, &r.m_cwdDh.m_dW,
                  &r.m_cwdUa.m_dW, &r.m_cwdDha.m_dW);
    r.m_cwdL.m_dW = L;
    r.m_cwdH.m_dW = H;
    r.m_cwdRauhigkeit.m_dW = dRauh;
    r.m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
    r.m_cwdWdw.m_dW = dWdw;
    r.m_cwdWangendicke.m_dW = dWange;
    r.m_cwdSummeZeta.m_dW = 0.0;
    // The wall page shows the wall as its first layer.
    r.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = dWange;
    // Inside the building the single-occupancy systems worked by hand have the whole chimney in the
    // room air, none of it above the roof: typed so, where the program would propose the roof section
    // in the open. Those of multiple occupancy give their top section its zones themselves.
    if (brn::dach::IstDachAbschnitt(r) && r.m_pAufbau && r.m_pAufbau->Lage.m_sW == 0 &&
        r.GetDokument()->GetWert(DwMehrfachbelegung).Int() == 0)
        for (CWDouble* w : {&r.m_cwdAnteilFrei, &r.m_cwdLaengeFrei}) {
            w->m_dW = 0.0;
            w->m_nStatus = WS_EINGABE;
        }
    r.m_nStatus = 1;
}
