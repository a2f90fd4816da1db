#pragma once
// Draught characteristic of a heat generator over the relative load.
#include "ui/CWndDiagWaerme.h"

class CWndDiagKennlinie_PW : public CWndDiagWaerme {
public:
    explicit CWndDiagKennlinie_PW(QWidget* parent = nullptr);

protected:
    DiagYBereich YBereich(CWaerme& w) const override { return PwYBereich(w); }
    KennlinienKurven Kurven(CWaerme& w) const override { return PwKurven(w); }
};
