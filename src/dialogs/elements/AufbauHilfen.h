#pragma once
// What the layout's pages share: the row count of the connecting pieces, the prompt line of the
// master, the occupancy picture painted into a picture area, and filling a list from strings.
class CAufBauE;
class CISCBindung;
class QComboBox;
class QPainter;
class QWidget;

namespace brn::dlg {

// Connecting pieces of occupancy b (0-based): "Kaskade" 2n - 1, "Sammler" 2n for n >= 2, else 1;
// 0 without heat generators.
int AnzahlVerbindungen(const CAufBauE& aufbau, int b);
// A hosted page shows its hints in the prompt line of the window that hosts it.
void TeilePrompt(CISCBindung& seite, QWidget* pSeite);
// The layout's occupancy picture in the area (modes: 0 plain, 1 heat generators, 2 connecting
// pieces, 4 floors and chimney sections).
void ZeichneAufbau(QPainter& p, QWidget* pBereich, CAufBauE& aufbau, int nModus);
// Empties the combo box and adds the texts of the string ids nErster..nLetzter, each up to a ';'.
void FuelleAusStrings(QComboBox* combo, int nErster, int nLetzter);

}  // namespace brn::dlg
