#pragma once
// A font made for one device from a size in tenths of a point, so that pictures and print keep their
// proportions on any resolution. The faces the dialogs name resolve to the packaged metric-compatible
// fonts.
#include <string>

#include <QtGui/QFont>

class QPaintDevice;

class CISCFont : public QFont {
public:
    // Style bits of CreateDeviceFont.
    enum Stil { STIL_FETT = 1, STIL_KURSIV = 2, STIL_UNTERSTRICHEN = 4, STIL_DURCHGESTRICHEN = 8 };

    // Sizes by the device's physical resolution, or by its logical one with bLogInch. nBreite 0 keeps
    // the face's own width; otherwise the characters are stretched to nBreite tenths of a point.
    // nEscapement (tenths of a degree) is kept for the painter, which rotates the text itself.
    // Answers non-zero when the font was created.
    int CreateDeviceFont(const QPaintDevice* pDC, const std::string& strFace, int nHoehe, int nBreite,
                         int nEscapement, int nStil, bool bLogInch);

    int Escapement() const { return m_nEscapement; }

    // The installed family for a face name of the dialogs ("Arial", "MS Arial", "Courier New").
    static QString Familie(const std::string& strFace);

private:
    int m_nEscapement = 0;
};
