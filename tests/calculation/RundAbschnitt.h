#pragma once
// The round flue section the calculation tests build their systems from.
#include "elements/sections/CRohr.h"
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
    r.m_nStatus = 1;
}
