#pragma once
// The heat-generator type list: each item shows its type text and, right-aligned, the output range
// of its heat-generator record (the item's data is the record number); the information window
// beside the highlighted item shows that record.
#include <QtCore/QPointer>

#include "ui/CMyComboBox.h"

class CDlgWrzInfo;
class CWaermeDBTab;

class CComboWrzTyp : public CMyComboBox {
    Q_OBJECT
public:
    explicit CComboWrzTyp(QWidget* parent = nullptr);
    ~CComboWrzTyp() override;

    // Empties the information window and creates it on first use beside the combo box; answers 1
    // when it was created now.
    int InitWrzInfo();
    CDlgWrzInfo* WrzInfo() const { return m_pInfo; }

    // The output text of a record: "%.1f - %.1f kW" (part load first) or "%.1f kW"; empty when the
    // table has no such record. The table is left on that record.
    static std::string LeistungsText(CWaermeDBTab& tabelle, long nRecord);

    // The table the items' records belong to; null: the program's heat-generator table.
    CWaermeDBTab* m_pTabelle = nullptr;
    CWaermeDBTab* Tabelle() const;

private:
    QPointer<CDlgWrzInfo> m_pInfo;
};
