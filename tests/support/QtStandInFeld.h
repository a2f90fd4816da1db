#pragma once
// A plain QLineEdit standing in for the typed edit field in the toolkit's tests and shots: it has the
// field interface the dialog base uses, and nothing of the field's own keys.
#include <QtWidgets/QLineEdit>

#include "ui/IZidFeld.h"

class CWerte;

namespace brn::test {

class CStandInFeld : public QLineEdit, public IZidFeld {
public:
    // The field takes the value's control id.
    CStandInFeld(CWerte* pWert, QWidget* parent = nullptr);

    bool IstEingabeFeld() const override { return true; }
    bool IstGeaendert() const override { return isModified(); }
    // Digits with at most one decimal separator (the program's) and a leading sign.
    bool PruefeSyntax() const override;
    QString FeldText() const override { return text(); }
    void SetFeldText(const QString& t) override { setText(t); }
    std::string PruefeWert() override;

    CWerte* m_pWert;
};

}  // namespace brn::test
