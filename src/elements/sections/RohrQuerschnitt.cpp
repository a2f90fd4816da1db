#include "elements/sections/RohrQuerschnitt.h"

#include "elements/sections/CRohr.h"
#include "kernel/Hilfsfunktionen.h"

bool SetzeRohrQuerschnitt(CRohr& r, int nForm, double d, double a, double b)
{
    r.m_cwsQForm.m_sW = static_cast<short>(nForm);
    r.m_cwdWeite1.m_dW = a;
    r.m_cwdWeite2.m_dW = b;
    double A = 0.0, U = 0.0, Dh = 0.0, Ua = 0.0, Dha = 0.0;
    fnQuerschnitt(d, a, b, r.m_cwdWangendicke.m_dW, nForm, &A, &U, &Dh, &Ua, &Dha);
    r.m_cwdA.m_dW = A;
    r.m_cwdU.m_dW = U;
    r.m_cwdDh.m_dW = nForm == 0 ? d : Dh;
    r.m_cwdUa.m_dW = Ua;
    r.m_cwdDha.m_dW = Dha;
    return r.UpdateSchacht() != 0;
}
