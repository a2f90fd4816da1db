#pragma once
// The element page the view opens by itself (the fan page derives from it). With the alternative
// operation (INI "Global"/"Alternate") it grows and shows a bar of seven element buttons with
// number buttons under the connecting piece and the chimney; a click closes the page and asks the
// view for the chosen input. It is placed centred over the view with its bottom on the main
// frame's bottom.
#include <string>

#include <QtCore/QPointer>
#include <QtGui/QColor>

#include "dialogs/elements/CBrnDialog.h"
#include "ui/CISCBitmapButtonGroup.h"

class CDLGBrnAlternate : public CBrnDialog {
    Q_OBJECT
public:
    static constexpr int kKnopfHoehe = 24;
    static constexpr int kNummerBreite = 21;

    CDLGBrnAlternate(int nVorlage, QWidget* pParent, CISCBase* pWerteObjekt, int nPromptModus);

    // Width of the element buttons and their picture prefix: 84 with "M_" on a screen narrower than
    // 800 pixels or with a font below 17 pixels, else 104 without.
    static int KnopfBreite(int nBildschirmBreite, int nSchriftHoehe, std::string* pPrefix = nullptr);
    // The button a stored go-to kind preselects (-1 none) and the kind it leaves behind.
    static int Vorauswahl(long nGeheZu, long* pGeheZuDanach);

    void PositionWindow() override;
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;
    // A click on button nIndex of the element bar (bNummer false) or the number bar.
    void OnKnopf(bool bNummer, int nIndex);

    int m_bNLV = 1;
    int m_bKopf = 0;
    int m_bRaum = 1;
    int m_nSchorn = 0;  // selectable chimney sections minus 1
    int m_nVerb = 0;    // selectable connecting pieces minus 1
    CISCBitmapButtonGroup m_grpElemente;
    int m_nElement = -1;
    CISCBitmapButtonGroup m_grpNummern;
    QColor m_clrRahmen{0, 0, 128};
    QPointer<QWidget> m_pPlatzFenster;
    // Screen width and font height the bar is laid out for; 0 takes the real ones (tests set them).
    int m_nTestBildschirm = 0;
    int m_nTestSchrift = 0;
    int m_nAlternate = -1;       // -1 the program's setting, else 0 or 1 (shots, tests)
    bool Alternate() const;
    int m_nKnopfBreite = 0;      // chosen at the layout
    std::string m_strPrefix;

protected:
    void OnInitDialog() override;
    void paintEvent(QPaintEvent* e) override;

private:
    void BaueLeiste();
    int m_nNummer = -1;
};
