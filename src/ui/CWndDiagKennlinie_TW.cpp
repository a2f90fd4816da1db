/*
 * Chooses the axes to suit a narrow or normal screen; the base class draws.
 */
#include "ui/CWndDiagKennlinie_TW.h"

#include "ui/DiagrammSchirm.h"

CWndDiagKennlinie_TW::CWndDiagKennlinie_TW(QWidget* parent) : CWndDiagWaerme(parent)
{
    SetzeAchsenTw(*this, SchmalerBildschirm());
}
