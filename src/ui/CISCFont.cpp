/*
 * Maps the dialogs' face names to font families and turns point sizes into pixel sizes for a
 * device. The font is built in a local object and assigned at the end, so a call that answers 0
 * leaves this font as it was.
 */
#include "ui/CISCFont.h"

#include <cmath>
#include <cstdlib>

#include <QtGui/QPaintDevice>

QString CISCFont::Familie(const std::string& strFace)
{
    if (strFace == "Arial" || strFace == "MS Arial" || strFace == "MS Sans Serif") return "Liberation Sans";
    if (strFace == "Courier New" || strFace == "Courier") return "Liberation Mono";
    if (strFace == "Times New Roman") return "Liberation Serif";
    return QString::fromStdString(strFace);
}

int CISCFont::CreateDeviceFont(const QPaintDevice* pDC, const std::string& strFace, int nHoehe, int nBreite,
                               int nEscapement, int nStil, bool bLogInch)
{
    if (!pDC || nHoehe == 0) return 0;
    // The physical resolution gives true points on paper and screen alike.
    const int dpiX = bLogInch ? pDC->logicalDpiX() : pDC->physicalDpiX();
    const int dpiY = bLogInch ? pDC->logicalDpiY() : pDC->physicalDpiY();
    if (dpiX <= 0 || dpiY <= 0) return 0;
    // Tenths of a pixel, sign dropped: nHoehe 100 at 96 dpi gives 133.3, hence 13 pixels below.
    const double hoehe = std::abs(static_cast<double>(nHoehe) * dpiY / 72.0);
    const int nPixel = static_cast<int>(std::lround(hoehe / 10.0));
    if (nPixel <= 0) return 0;

    QFont f(Familie(strFace));
    f.setPixelSize(nPixel);
    f.setWeight((nStil & STIL_FETT) ? QFont::Bold : QFont::Normal);
    f.setItalic((nStil & STIL_KURSIV) != 0);
    f.setUnderline((nStil & STIL_UNTERSTRICHEN) != 0);
    f.setStrikeOut((nStil & STIL_DURCHGESTRICHEN) != 0);
    if (nBreite != 0) {
        // Width and height in the same device units; the face's average width scales with the ratio.
        const double breite = std::abs(static_cast<double>(nBreite) * dpiX / 72.0);
        // In percent: nBreite 50 with nHoehe 100 at equal resolutions gives 50. The limits are the
        // range setStretch accepts.
        const int nStretch = static_cast<int>(std::lround(100.0 * breite / hoehe));
        f.setStretch(std::max(1, std::min(4000, nStretch)));
    }
    QFont::operator=(f);
    m_nEscapement = nEscapement;
    return 1;
}
