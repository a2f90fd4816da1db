#include "exchange/ElementBau.h"

#include "document/CBrantelDoc.h"
#include "elements/heatgen/CWaerme.h"
#include "elements/sections/CRohr.h"
#include "kernel/Hilfsfunktionen.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"

void PruefeElement(CISCBase& element, std::string& fehler)
{
    std::string text;
    if (element.CheckWerte(&text, nullptr) != 0) {
        element.m_nStatus = 2;
        fehler += text.empty() ? std::string(" ") : text;  // a failed check never reads as valid
    } else {
        element.m_nStatus = 1;
    }
}

void SetzeSchichtWand(CRohr& rohr, int nBauart, bool bVorschlaege)
{
    if (bVorschlaege) {
        for (CWDouble* w : {&rohr.m_cwdWangendicke, &rohr.m_cwdRauhigkeit, &rohr.m_cwdRauhigkeitAussen,
                            &rohr.m_cwdRauhigkeitSchacht})
            w->m_nStatus = WS_VORSCHLAG;
    }
    rohr.m_Wdw.SetBauartNrOderLeer(nBauart, 0, &rohr.m_cwdRauhigkeit.m_dW, &rohr.m_cwdRauhigkeitAussen.m_dW,
                           &rohr.m_cwdRauhigkeitSchacht.m_dW, false);
    rohr.m_cwsSchichten.m_sW = 1;
    rohr.m_cwsWandArt.m_sW = CRohr::WANDART_SCHICHTEN;
    rohr.m_cwdWdw.m_nStatus = WS_NICHT_GESETZT;
}

void SetzeRund(CRohr& rohr, double d)
{
    rohr.SetQuerschnitt(d, d, 0.0, QUERSCHNITT_RUND, rohr.m_cwdDhSchacht.m_dW, rohr.m_cwdWeite1Schacht.m_dW,
                        rohr.m_cwdWeite2Schacht.m_dW, rohr.m_cwsQFormSchacht.m_sW);
}

void MeldeFehlendeWaende(CBrantelDoc& doc)
{
    std::string text;
    int fehler = 0;
    for (auto& v : doc.VerbListe) v->CheckWandAufbau(text, nullptr, fehler);
    for (auto& s : doc.SchornListe) s->CheckWandAufbau(text, nullptr, fehler);
    if (fehler) brn::Messages().Show(text, brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
}

void PruefeSchalterWaerme(CBrantelDoc& doc)
{
    bool bMarkiert = false;
    for (auto& w : doc.WaermeListe) bMarkiert = w->PruefeSchalter() || bMarkiert;
    if (bMarkiert) doc.ErgebnisGueltig = 0;
}
