#pragma once
// What the master-data dialogs over the place and address tables share: the browse buttons with
// their messages at either end, the pick-list lines in the fixed-pitch font with the record number
// at their end, tool tips switched by the INI file, red notes and the cancel result.
#include <initializer_list>
#include <string>
#include <utility>

#include <QtGui/QFont>
#include <QtCore/QString>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class CISCBindung;
class CPlzOrtTab;

namespace brn {
class CXBaseTable;
}

namespace brn::dlg {

// The program's place table when it is open, else none.
CPlzOrtTab* OffeneOrte();

// The record buttons of the table dialogs.
enum : int {
    IDC_NEU = 1052, IDC_LOESCH = 1053, IDC_ZURUECKBL = 1054, IDC_VORBL = 1055, IDC_SUCHE = 1056,
    IDC_AKTUALL = 1057, IDC_GRUPPE_SATZ = 1282,
};
// Messages of the browse buttons and of a failed append.
enum : int { IDS_ADR_NICHT_AKTUALISIERT = 187, IDS_ERSTER_SATZ = 188, IDS_LETZTER_SATZ = 189 };

// A button with its control id; it never becomes the default button, so Enter stays with the dialog.
QPushButton* Knopf(QWidget* dlg, int nId, const char* text);

// The group frame 1282 with the record buttons in the given order (ids of the enum above); the
// caption of 1057 is speichern ("Akt&ualisieren" or "S&peichern").
QGroupBox* BlaetterGruppe(QWidget* dlg, const char* titel, std::initializer_list<int> ids, const char* speichern);

// "&>": at the end only 189; else one record on, and past the end back to the record it came
// from with 189. "&<": at the beginning only 188; else one record back, and before the first to
// the first with 188. The caller shows the current record afterwards.
void BlaettereVor(brn::CXBaseTable& t);
void BlaettereZurueck(brn::CXBaseTable& t);

// Shows the string id in a message box (answer OK).
void Meldung(int nStringId, int nIcon);

// A table write that failed: says what was not stored (was, e.g. "Der Ort") and why, naming the
// folder that cannot be written, else the table's file.
void MeldeSchreibfehler(const brn::CXBaseTable& t, const char* was);
// Deletes the current record and packs the table. A pack that cannot write keeps the record (in
// the table as in its file), current again, says so as MeldeSchreibfehler does and answers false.
bool LoescheSatz(brn::CXBaseTable& t, const char* was);
// A confirmation in the dialog's own prompt line, so that a store that worked is seen without a
// box to click away.
void ZeigeGespeichert(CISCBindung& dlg, int nStringId);

// The dialog font with the face "Courier New" (its packaged stand-in) at normal weight.
QFont FesteSchrift(const QFont& dialogSchrift);
// The record number behind the last tab or blank of a pick-list line; 0 when none.
long SatzNrAusZeile(const QString& zeile);
// The text cut to n characters and filled with blanks to width.
QString Spalte(const QString& text, int n, int width);
// Inserts the line where a sorted list box puts it (by the line text, without regard to case);
// answers its row.
int SortiertEinfuegen(QListWidget* liste, const QString& zeile);

// Tool tips by string id while INI "Global"/"ToolTip" (default 1) is not 0.
void SetzeToolTips(CISCBindung& dlg, std::initializer_list<std::pair<int, int>> tips);
// A group frame whose title is drawn as a highlighted label.
void Hervorheben(QGroupBox* g);
// A static in red text (hints about missing altitudes).
void MacheRot(QLabel* l);

// The texts of a CP-1252 field cut as the table cuts them.
inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

}  // namespace brn::dlg
