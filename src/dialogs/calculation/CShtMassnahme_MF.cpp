#include "dialogs/calculation/CShtMassnahme_MF.h"

#include <array>

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractButton>

#include "dialogs/calculation/CPgeMsn_P.h"
#include "dialogs/calculation/CPgeMsn_T.h"
#include "dialogs/calculation/CPgeMsn_W.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/CommandIds.h"
#include "resources/ControlIds.h"
#include "ui/ControlId.h"

namespace {
constexpr int kMeldungNichtsGewaehlt = 10961;  // offered, none chosen
}  // namespace

CShtMassnahme_MF::CShtMassnahme_MF(int nTitelId, QWidget* pParent, int nErsteSeite)
    : CISCPropSheet(nTitelId, pParent, nErsteSeite),
      m_pSeiteP(new CPgeMsn_P),
      m_pSeiteT(new CPgeMsn_T),
      m_pSeiteW(new CPgeMsn_W)
{
    m_nHilfeId = COpti_M::kHilfe;
    // Owned by the sheet from the start; adding them moves them into its page stack.
    for (QWidget* s : {static_cast<QWidget*>(m_pSeiteP), static_cast<QWidget*>(m_pSeiteT), static_cast<QWidget*>(m_pSeiteW)}) {
        s->setParent(this);
        s->hide();
    }
    // The view's commands reach the page that is active, as the menu's keys would.
    static constexpr struct {
        const char* taste;
        int nBefehl;
    } kBefehle[] = {
        {"Ctrl+A", brn::ID_AUFBAU},
        {"Ctrl+M", brn::ID_AUFSTELLRAUM},
        {"Ctrl+E", brn::ID_BERECHNUNG},
        {"Ctrl+G", brn::ID_GRUNDDATEN},
    };
    for (const auto& b : kBefehle) {
        auto* kurz = new QShortcut(QKeySequence(QString::fromLatin1(b.taste)), this);
        const int nBefehl = b.nBefehl;
        connect(kurz, &QShortcut::activated, this, [this, nBefehl] {
            if (auto* seite = dynamic_cast<CBrnPropPage*>(GetActivePage())) seite->OnBefehl(nBefehl);
        });
    }
}

CShtMassnahme_MF::~CShtMassnahme_MF() = default;

void CShtMassnahme_MF::LegeSeitenAn()
{
    if (m_bAngelegt) return;
    m_bAngelegt = true;
    m_pSeiteP->m_pOpti = &m_opti;
    m_pSeiteT->m_pOpti = &m_opti;
    m_pSeiteW->m_pOpti = &m_opti;
    // A page for a condition only where it fails or offers a measure, named for whether it fails.
    const std::array<CISCPropertyPage*, COpti_M::kSeiten> seiten = {m_pSeiteP, m_pSeiteT, m_pSeiteW};
    for (int n : m_opti.Seiten()) {
        CISCPropertyPage* s = seiten[static_cast<std::size_t>(n)];
        s->setWindowTitle(QString::fromStdString(COpti_M::SeitenTitel(n, m_opti.IsVerletzt(n))));
        AddPage(s);
        s->m_nHilfeId = COpti_M::kHilfe;
    }
}

int CShtMassnahme_MF::DoModal()
{
    LegeSeitenAn();
    return CISCPropSheet::DoModal();
}

void CShtMassnahme_MF::showEvent(QShowEvent* e)
{
    CISCPropSheet::showEvent(e);
    m_nHilfeId = COpti_M::kHilfe;
    if (auto* ok = qobject_cast<QAbstractButton*>(brn::ui::FindControl(this, brn::IDC_OK)))
        ok->setText(QString::fromStdString(brn::LoadString(COpti_M::kIdsLoesung)));
}

void CShtMassnahme_MF::accept()
{
    // The flags of the heat generator selected last are still in page P's working copies.
    m_pSeiteP->OnOK();
    // "&Lösung" with measures offered and none chosen says so and keeps the choice open; a command
    // of a page (layout, base data, ...) leaves as it is.
    if (GeheZuBefehl() == 0) {
        bool bAngeboten = false, bGewaehlt = false;
        const auto sieh = [&](int nFlag) {
            bAngeboten = bAngeboten || nFlag == COpti::kAngeboten;
            bGewaehlt = bGewaehlt || nFlag == COpti::kGewaehlt;
        };
        for (int i = 0; i < COpti_M::kAllgemein; ++i) sieh(m_opti.Allgemein(i));
        for (int m = 0; m < COpti_M::kMatrizen; ++m) {
            const MassnahmenMatrix& z = m_opti.Zellen(m);
            for (int r = 0; r < z.Zeilen(); ++r)
                for (int c = 0; c < z.Spalten(); ++c) sieh(z.At(r, c));
        }
        for (int i = 0; i < COpti_M::kTemperatur; ++i) sieh(m_opti.Temperatur(i));
        for (int i = 0; i < COpti_M::kGeschwindigkeit; ++i) sieh(m_opti.Geschwindigkeit(i));
        if (bAngeboten && !bGewaehlt) {
            brn::Messages().Show(brn::LoadString(kMeldungNichtsGewaehlt), brn::MB_OK, brn::MB_ICONINFORMATION, brn::IDOK);
            return;
        }
    }
    CISCPropSheet::accept();
}

int CShtMassnahme_MF::GeheZuBefehl() const
{
    for (const CISCPropertyPage* s : {static_cast<const CISCPropertyPage*>(m_pSeiteP), static_cast<const CISCPropertyPage*>(m_pSeiteT),
                                      static_cast<const CISCPropertyPage*>(m_pSeiteW)})
        if (s->m_nGeheZuW == -1 && s->m_nGeheZuL != 0) return static_cast<int>(s->m_nGeheZuL);
    return 0;
}
