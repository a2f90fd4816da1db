#pragma once
// A bound dialog, a bound page and a three-page sheet over CFakeWerteObjekt, as the toolkit's tests
// and screenshots use them: per value a label, a stand-in edit field and the unit label.
#include <QtWidgets/QPushButton>

#include "support/QtFakeWerteObjekt.h"
#include "support/QtStandInFeld.h"
#include "ui/CISCDialog.h"
#include "ui/CISCPropPage.h"
#include "ui/CISCPropSheet.h"

namespace brn::test {

// Ids of the labels in front of the fields.
inline constexpr int ID_TEXT_H = 1201, ID_TEXT_L = 1202, ID_TEXT_D = 1203;

class CTestDialog : public CISCDialog {
public:
    CTestDialog(CFakeWerteObjekt* pObjekt, int nPromptModus, QWidget* parent = nullptr);
    CStandInFeld* Feld(int nId) const;
    QPushButton* m_pOK;
    QPushButton* m_pAbbrechen;
    QPushButton* m_pZurueck;

protected:
    void OnInitDialog() override;
};

class CTestSeite : public CISCPropPage {
public:
    CTestSeite(CFakeWerteObjekt* pObjekt, const QString& titel);
    CStandInFeld* Feld(int nId) const;

protected:
    void OnInitDialog() override;
};

// A sheet of three pages, each over its own object.
class CTestSheet : public CISCPropSheet {
public:
    explicit CTestSheet(QWidget* parent = nullptr);
    CTestSeite* Seite(int i) const { return static_cast<CTestSeite*>(GetPage(i)); }
    CFakeWerteObjekt m_objekte[3];
};

}  // namespace brn::test
