#pragma once
// The measures catalogue as the view opens it: the dialog of the document's occupancy on a copy of
// its measures, and on "&Lösung" with a changed choice the measures applied to the document.
#include "document/CBrantelDoc.h"

class QWidget;

struct MassnahmenAntwort {
    // The document took the measures: its result is invalid, the master's element tree is rebuilt.
    bool bUebernommen = false;
    // What the view posts, in order: the calculation the measures ask for (40014 or 40005), then a
    // view command that closed the multiple-occupancy sheet.
    CBrantelDoc::Folgebefehle folge;
};

MassnahmenAntwort ZeigeMassnahmen(CBrantelDoc& doc, QWidget* pParent);

// The dialogs alone, on a copy the caller applies: true on "&Lösung". The multiple-occupancy sheet
// reports the view command that closed it in *pnBefehl (0 when none).
bool WaehleMassnahmen(COpti_E& kopie, QWidget* pParent);
bool WaehleMassnahmen(COpti_M& kopie, CAufBauE& aufbau, QWidget* pParent, int* pnBefehl);
