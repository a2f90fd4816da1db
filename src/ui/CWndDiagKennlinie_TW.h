#pragma once
// Flue-gas temperature characteristic of a heat generator over the relative load.
#include "ui/CWndDiagWaerme.h"

class CWndDiagKennlinie_TW : public CWndDiagWaerme {
public:
    explicit CWndDiagKennlinie_TW(QWidget* parent = nullptr);

protected:
    DiagYBereich YBereich(CWaerme& w) const override { return TwYBereich(w); }
    KennlinienKurven Kurven(CWaerme& w) const override { return TwKurven(w); }
};
