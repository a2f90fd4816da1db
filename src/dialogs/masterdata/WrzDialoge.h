#pragma once
// The heat-generator page's dialogs of the database side: the search behind button 1239, the
// database notice and the manufacturer information. Called once at start of the desktop.
#include <string>

class QWidget;

namespace brn::wdb {

void SetzeWrzDialoge();

// The hooks' bodies (tests call them with their own answers to the modal dialogs).
long WrzSuche(QWidget* pParent, int nBrstNr, const std::string& strHersteller);
int Haftung(QWidget* pParent);
void HerstellerInfo(QWidget* pParent, long nSatz);

}  // namespace brn::wdb
