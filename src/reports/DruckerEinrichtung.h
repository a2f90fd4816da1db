#pragma once
// "Drucker&einrichtung": the system's print dialog chooses the printer that the report's
// default-printer mode prints on for the rest of the run.
#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace brn::reports {

// Shows the chooser on the current printer; the chosen printer's name, nothing when cancelled.
using DruckerWahl = std::function<std::optional<std::string>(QWidget* pParent, const std::string& aktuell)>;
// The chooser that DruckerEinrichten runs (the print dialog; tests answer it in its place).
DruckerWahl& DruckerWahlDialog();

// Runs the chooser and keeps its choice as the default printer of the reports.
void DruckerEinrichten(QWidget* pParent);

}  // namespace brn::reports
