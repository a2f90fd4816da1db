/*
 * Sets the axes by whether the screen is narrow; drawing stays with the base class.
 */
#include "ui/CWndDiagKennlinie_PW.h"

#include "ui/DiagrammSchirm.h"

CWndDiagKennlinie_PW::CWndDiagKennlinie_PW(QWidget* parent) : CWndDiagWaerme(parent)
{
    SetzeAchsenPw(*this, SchmalerBildschirm());
}
