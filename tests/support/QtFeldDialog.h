#pragma once
// A dialog with the toolkit's real bound fields, as the field tests and shots use them: three typed
// edits over CFakeWerteObjekt's lengths, an integer and a text edit, a combo box (list with a twin
// edit), a bound button, OK and Cancel. The placeholders of the layout are put in place by binding.
#include <map>
#include <vector>

#include "kernel/CWShort.h"
#include "kernel/CWString.h"
#include "support/QtFakeWerteObjekt.h"
#include "ui/CISCDialog.h"
#include "ui/CMyButton.h"
#include "ui/CMyComboBox.h"
#include "ui/CParsedEdit.h"

class QPushButton;

namespace brn::test {

class CFeldDialog : public CISCDialog {
public:
    static constexpr int ID_ANZAHL = 1004, ID_NAME = 1005, ID_BAUART = 1010, ID_KNOPF = 1020;

    // nModus: the combo box's binding mode; bMitListe: it starts with the list; bFreiText: a combo
    // box with free text (an edit inside).
    CFeldDialog(CFakeWerteObjekt* pObjekt, int nModus = CMyComboBox::MODUS_LISTE_UND_EINGABE, bool bMitListe = true,
                bool bFreiText = false);
    // Hidden before the values below die: the fields' last focus change still reads them.
    ~CFeldDialog() override { hide(); }

    CParsedEdit* Edit(int nId) const { return dynamic_cast<CParsedEdit*>(GetDlgItem(nId)); }
    CMyComboBox* Combo() const { return dynamic_cast<CMyComboBox*>(GetDlgItem(ID_BAUART)); }
    CMyButton* Knopf() const { return dynamic_cast<CMyButton*>(GetDlgItem(ID_KNOPF)); }

    // Every toolkit message that reached the dialog, and the answers to give (else the base's).
    long OnZidMsg(const brn::ui::ZidNachricht& msg) override;
    std::vector<brn::ui::ZidNachricht> m_msgs;
    std::map<int, long> m_antworten;
    // The numbers of the recorded messages, in order.
    std::vector<int> Nummern() const;

    CWShort m_cwsAnzahl;   // integer with sign, 1 .. 9
    CWString m_cwsName;    // free text
    CWString m_cwsBauart;  // the combo box's value
    QPushButton* m_pOK = nullptr;
    QPushButton* m_pAbbrechen = nullptr;

protected:
    void OnInitDialog() override;
};

}  // namespace brn::test
