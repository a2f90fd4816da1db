/*
 * Edit line bound to one value: the syntax check reads only the text, while the value check writes
 * the text into the value and returns its verdict.
 */
#include "support/QtStandInFeld.h"

#include "kernel/CWerte.h"
#include "platform/ProgramState.h"
#include "ui/ControlId.h"

namespace brn::test {

CStandInFeld::CStandInFeld(CWerte* pWert, QWidget* parent) : QLineEdit(parent), m_pWert(pWert)
{
    brn::ui::SetControlId(this, pWert->m_nID);
}

bool CStandInFeld::PruefeSyntax() const
{
    const QString t = text().trimmed();
    const QChar trenner = QChar::fromLatin1(brn::ProgramState().m_decimal.empty() ? ',' : brn::ProgramState().m_decimal[0]);
    bool bZiffer = false, bTrenner = false;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit())
            bZiffer = true;
        else if (c == trenner && !bTrenner)
            bTrenner = true;
        else if (!(i == 0 && (c == '-' || c == '+')))
            return false;
    }
    // A digit is required: "-,5" passes with a comma as separator, but an empty text, a lone "-"
    // or "," does not.
    return bZiffer;
}

std::string CStandInFeld::PruefeWert()
{
    m_pWert->SetText(text().toStdString());
    return m_pWert->CheckWert();
}

}  // namespace brn::test
