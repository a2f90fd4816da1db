#include "app/navigator/NavPopup.h"

#include <algorithm>
#include <cstdint>

#include "document/CBrantelDoc.h"
#include "ui/CWndWerteInfo.h"

namespace brn::nav {

namespace {

CWndWerteInfo& Info(QWidget* pFenster, CPopupHalter& halter)
{
    if (!halter.pInfo) {
        halter.pInfo = new CWndWerteInfo(pFenster);
        halter.pInfo->setObjectName(QString::number(IDC_WERTEINFO));
        halter.pInfo->setGeometry(0, 0, 200, 200);
    }
    return *halter.pInfo;
}

// The elements list the values of one load case: the index in the low word of the selection code
// (0xFFFF while none is chosen, then the first).
int Lastfall(int nAuswahl)
{
    const int n = static_cast<std::int16_t>(nAuswahl & 0xFFFF);
    return n < 0 ? 0 : n;
}

}  // namespace

void ShowPopup(QWidget* pFenster, CPopupHalter& halter, CNavigate& knoten, CNavigate& root, CBrantelDoc* pDoc,
               int nArt)
{
    CWndWerteInfo& info = Info(pFenster, halter);
    const int nArtEff = nArt == -1 ? knoten.m_nArt : nArt;
    CISCBase* pElement = nArtEff == NK_SAUGER ? (pDoc ? &pDoc->Sauger : nullptr) : knoten.m_pElement;
    info.hide();
    // The window shows the picture's whole reach: the node's place counts from its lower left corner.
    const NavRect& a = root.m_ausschnitt;
    const NavRect r{knoten.m_rect.left - a.left, knoten.m_rect.top - a.top, knoten.m_rect.right - a.left,
                    knoten.m_rect.bottom - a.top};
    info.ShowWerte(pElement, POPUP_BREITE, POPUP_LAYOUT_BREITE, Lastfall(root.m_nLetzteAuswahl), r, nArtEff,
                   a.right - a.left, a.bottom - a.top);
}

void ShowPopupMF(QWidget* pFenster, CPopupHalter& halter, CISCBase* pElement, int nArt, const NavRect& rectMarke,
                 int nVerschiebung, int nBelegungen, int nAuswahl)
{
    const int nGroesse = CNavigate::BildGroesseMF(nBelegungen);
    // Markers are kept y-down and without the drawing's shift; the pop-up takes the y-up picture.
    NavRect r;
    const int x1 = rectMarke.left + nVerschiebung, x2 = rectMarke.right + nVerschiebung;
    const int y1 = nGroesse - rectMarke.top, y2 = nGroesse - rectMarke.bottom;
    r.left = std::min(x1, x2);
    r.right = std::max(x1, x2);
    r.top = std::min(y1, y2);
    r.bottom = std::max(y1, y2);
    if (r == halter.rectLetztes) return;
    halter.rectLetztes = r;
    CWndWerteInfo& info = Info(pFenster, halter);
    info.hide();
    info.ShowWerte(pElement, POPUP_BREITE, POPUP_LAYOUT_BREITE, Lastfall(nAuswahl), r, nArt, nGroesse, nGroesse);
}

bool HidePopup(CPopupHalter& halter)
{
    bool bSichtbar = false;
    if (halter.pInfo) {
        bSichtbar = halter.pInfo->isVisible();
        halter.pInfo->hide();
    }
    halter.rectLetztes = NavRect{};
    return bSichtbar;
}

}  // namespace brn::nav
