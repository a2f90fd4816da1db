#include "reports/CRandFeld.h"

#include "kernel/CWerte.h"
#include "platform/ProgramState.h"
#include "ui/ControlId.h"

namespace brn::reports {

CRandFeld::CRandFeld(CWerte* pWert, QWidget* parent) : QLineEdit(parent), m_pWert(pWert)
{
    brn::ui::SetControlId(this, pWert->m_nID);
}

bool CRandFeld::PruefeSyntax() const
{
    const QString t = text().trimmed();
    const QChar trenner = QChar::fromLatin1(ProgramState().m_decimal.empty() ? ',' : ProgramState().m_decimal[0]);
    bool bZiffer = false, bTrenner = false;
    for (const QChar c : t) {
        if (c.isDigit()) bZiffer = true;
        else if (c == trenner && !bTrenner) bTrenner = true;
        else return false;
    }
    return bZiffer;
}

std::string CRandFeld::PruefeWert()
{
    m_pWert->SetText(text().toStdString());
    return m_pWert->CheckWert();
}

}  // namespace brn::reports
