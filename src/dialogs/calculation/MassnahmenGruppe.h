#pragma once
// The measures dialogs' groups: a frame with its caption (a static with the group's id, which the
// dialog paints in the highlight colour) and one row per measure: the placeholder button, whose
// text names its pictures, and the label after it. The dialog then attaches the buttons as toggles.
#include <string>
#include <vector>

#include <QtCore/QString>

class QGroupBox;
class QWidget;

namespace brn::massnahmen {

struct Zeile {
    const char* pszButton;  // bitmap resource name
    int nControl;
    const char* pszText;
};

// The object name of the label after the button nControl.
QString TextName(int nControl);
// Shows the measure's label as the engine words it for this system (what it requires).
void SetzeText(QWidget* pDialog, int nControl, const std::string& text);

QGroupBox* BaueGruppe(QWidget* pEltern, int nGruppenId, const QString& titel, const std::vector<Zeile>& zeilen);

}  // namespace brn::massnahmen
