/*
 * Builds a combo box and a label side by side and passes each later call straight to one of them,
 * so the Qt widgets themselves hold the entries, the selection and the text.
 */
#include "app/CdlgSkizzeBar.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"

namespace {
constexpr int kTipp = 10460;
constexpr int kInfo = 1294;
}  // namespace

CdlgSkizzeBar::CdlgSkizzeBar(QWidget* parent) : QWidget(parent)
{
    setObjectName("SkizzeBar");
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    m_pListe = new QComboBox(this);
    m_pListe->setObjectName(QString::number(brn::ID_LASTFALL_LISTE));
    m_pListe->setMinimumWidth(160);
    // The list is empty when the bar is first shown; it grows with the load cases a run adds.
    m_pListe->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The setting is read once, while the bar is built; a missing entry counts as 1, so only a
    // stored 0 leaves the list without its tip.
    if (brn::AppIni().GetInt("Global", "ToolTip", 1) != 0)
        m_pListe->setToolTip(QString::fromStdString(brn::LoadString(kTipp)));
    m_pInfo = new QLabel(this);
    m_pInfo->setObjectName(QString::number(kInfo));
    layout->addWidget(m_pListe);
    layout->addWidget(m_pInfo, 1);
}

int CdlgSkizzeBar::AddString(int nStringId)
{
    const std::string text = brn::LoadString(nStringId);
    if (text.empty()) return -1;
    m_pListe->addItem(QString::fromStdString(text));
    // The new entry is the last one: with two entries present, the third returns 2. Qt selects the
    // first entry added to an empty list by itself.
    return m_pListe->count() - 1;
}

void CdlgSkizzeBar::ResetContent() { m_pListe->clear(); }
// An index of -1 clears the selection, and GetCurSel gives -1 back while nothing is selected.
void CdlgSkizzeBar::SetCurSel(int nIndex) { m_pListe->setCurrentIndex(nIndex); }
int CdlgSkizzeBar::GetCurSel() const { return m_pListe->currentIndex(); }

void CdlgSkizzeBar::EnableControls(bool bEnable)
{
    m_pListe->setEnabled(bEnable);
    m_pInfo->setEnabled(bEnable);
}

void CdlgSkizzeBar::SetInfoText(const QString& text) { m_pInfo->setText(text); }
