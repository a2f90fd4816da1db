#pragma once
// The round flue section the calculation tests build their systems from.
#include "elements/sections/CRohr.h"

// A round section with its wall given by the thermal resistance 1/Λ.
inline void RunderAbschnitt(CRohr& r, double d, double L, double H, double dWdw, double dWange, double dRauh)
{
    constexpr double pi = 3.14159265358979323846;
    r.m_cwsQForm.m_sW = 0;
    r.m_cwdDh.m_dW = d;
    r.m_cwdWeite1.m_dW = d;
    r.m_cwdA.m_dW = pi * d * d / 4.0;
    r.m_cwdU.m_dW = pi * d;
    r.m_cwdL.m_dW = L;
    r.m_cwdH.m_dW = H;
    r.m_cwdRauhigkeit.m_dW = dRauh;
    r.m_cwsWandArt.m_sW = CRohr::WANDART_WDW;
    r.m_cwdWdw.m_dW = dWdw;
    r.m_cwdWangendicke.m_dW = dWange;
    r.m_cwdDha.m_dW = d + 2.0 * dWange;
    r.m_cwdUa.m_dW = pi * (d + 2.0 * dWange);
    r.m_cwdSummeZeta.m_dW = 0.0;
    // The wall page shows the wall as its first layer.
    r.m_Wdw.m_aSchicht[0].m_cwdDicke.m_dW = dWange;
    r.m_nStatus = 1;
}
