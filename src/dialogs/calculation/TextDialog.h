#pragma once
// The read-only text dialogs of the results (legend, error list): a text field over an OK button
// and a help button that opens the given help context.
#include <QtWidgets/QDialog>

class QPlainTextEdit;

QPlainTextEdit* BaueTextDialog(QDialog& dlg, int nTextId, const QString& titel, int nMinHoehe, const QString& okText,
                               const QString& hilfeText, int nHilfeKontext);
