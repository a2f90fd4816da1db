#pragma once
// The page base of the measures pages and the element pages: its own prompt line; every command
// marks the page modified; with "Bedienung" Enter moves on like Tab.
#include "ui/CISCPropertyPage.h"

class CISCPropPage : public CISCPropertyPage {
    Q_OBJECT
public:
    CISCPropPage(int nTemplateId, int nTitelId, CISCBase* pWerteObjekt);

protected:
    void OnInitDialog() override;
    bool eventFilter(QObject* o, QEvent* e) override;
};
