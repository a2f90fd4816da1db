#pragma once
// What the view and the program call to open the calculation's dialogs, and the document hooks
// that the desktop fills with them.
#include <string>

class CBrantelDoc;
class QWidget;

namespace brn::rechnen {

// The legend of the proof, modal.
void ZeigeLegende(QWidget* pParent, const std::string& text);
// The list of faulty inputs, modal.
void ZeigeFehler(QWidget* pParent, const std::string& text);
// Command 41043 "&Druckverhältnisse...": the pressure-conditions dialog of the document; when the
// user added the shut-off devices, the document is marked modified and 40005 goes to its view.
// True when the calculation was asked for.
bool OnDruckverhaeltnisse(CBrantelDoc& doc, QWidget* pParent);
// The internal values of the document's result (empty without a result or template), modal.
void ZeigeInterneWerte(CBrantelDoc& doc, QWidget* pParent);

// Fills the document's hook of the air-flue notice before a run ("LAS - Berechnung").
void SetzeRechenDialoge(CBrantelDoc& doc, QWidget* pAnsicht);
// Fills the toolkit's hook of the error list (F8 / the list of every error).
void SetzeFehlerListe();

}  // namespace brn::rechnen
