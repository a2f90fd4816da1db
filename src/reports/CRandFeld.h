#pragma once
// The edit of a margin in the print dialogs: a plain line edit with the field interface the dialog
// base binds (decimal number, the program's separator). It stands in until the toolkit's typed
// edit field serves here.
#include <QtWidgets/QLineEdit>

#include "ui/IZidFeld.h"

class CWerte;

namespace brn::reports {

class CRandFeld : public QLineEdit, public IZidFeld {
public:
    explicit CRandFeld(CWerte* pWert, QWidget* parent = nullptr);

    bool IstEingabeFeld() const override { return true; }
    bool IstGeaendert() const override { return isModified(); }
    bool PruefeSyntax() const override;
    QString FeldText() const override { return text(); }
    void SetFeldText(const QString& t) override { setText(t); }
    std::string PruefeWert() override;

    CWerte* m_pWert;
};

}  // namespace brn::reports
