#pragma once
// Where the section pages and the application reach the chimney-system database and the tables of
// inner dimensions and roughness values.
#include <optional>

struct CAppDialoge;
class QWidget;

namespace brn::stamm {

// The answer of the inner-dimension selection for a page.
struct InnenWahl {
    bool bGewaehlt = false;         // OK with a chosen dimension
    double d1 = 0.0, d2 = 0.0;      // m
    bool bDateiGeschrieben = false; // the table file was written, whatever the end
};
// Opens "Auswahl Innenmaße" for the form (0 to 3), the shaft flag and the system number (0 or
// less: none).
InnenWahl InnenmassAuswahl(QWidget* pParent, int nForm, int bSchacht, int nSysNr);
// Opens "Auswahl mittlere Rauhigkeit Innenschale": the chosen roughness in m, none on cancel. The
// pages of the combustion-air line and of the installation room call it from F4 of their roughness.
std::optional<double> RauhigkeitAuswahl(QWidget* pParent);
// The chimney-system database dialog, modal; the tables are packed when it closes.
void SchornsteinDatenbank(QWidget* pParent);

// Puts the selections into the pages' hooks and the database dialog into the application's.
void SetzeStammdatenAuswahl(CAppDialoge& dialoge);

}  // namespace brn::stamm
