#include "dialogs/masterdata/CDlgWrzInfo.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include "database/CDatenbank.h"
#include "database/CWaermeDBTab.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/Numbers.h"
#include "ui/ControlId.h"

namespace {

constexpr int kIds[15] = {1008, 1010, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1009};

// g/s from kg/s, formatted as a plain value.
std::string Gramm(double dKgS)
{
    CWDouble w;
    w.m_dW = dKgS * 1000.0;
    return w.GetText(true);
}

}  // namespace

CDlgWrzInfo::CDlgWrzInfo(QWidget* parent) : QFrame(parent, Qt::ToolTip)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // The panel only shows; clicks go through to nothing and it never takes the focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(0);
    g->setHorizontalSpacing(4);
    const char* zeilen[] = {"Leistung", "Eta", "CO2", "m", "Tw", nullptr};
    const char* einheiten[] = {"kW", "%", "%", "g/s", "°C", "Pa"};
    for (int i = 0; i < 15; ++i) {
        m_pFelder[i] = new QLabel(this);
        brn::ui::SetControlId(m_pFelder[i], kIds[i]);
    }
    for (int r = 0; r < 6; ++r) {
        if (zeilen[r])
            g->addWidget(new QLabel(QString::fromUtf8(zeilen[r]), this), r, 0);
        else
            g->addWidget(m_pFelder[T_PWTEXT], r, 0);
        g->addWidget(m_pFelder[2 * r], r, 1, Qt::AlignRight);
        g->addWidget(new QLabel("/", this), r, 2);
        g->addWidget(m_pFelder[2 * r + 1], r, 3, Qt::AlignRight);
        g->addWidget(new QLabel(QString::fromUtf8(einheiten[r]), this), r, 4);
    }
    g->addWidget(new QLabel("Dhw", this), 6, 0);
    g->addWidget(m_pFelder[T_DHW], 6, 1, 1, 3, Qt::AlignRight);
    g->addWidget(new QLabel("m", this), 6, 4);
    g->addWidget(new QLabel("Erf.jahr", this), 7, 0);
    g->addWidget(m_pFelder[T_JAHR], 7, 1, 1, 4);
    m_pHand = new QLabel(QString::fromUtf8("--> selbst erfasste Feuerstätte"), this);
    brn::ui::SetControlId(m_pHand, IDC_HAND);
    QPalette rot = m_pHand->palette();
    rot.setColor(QPalette::WindowText, QColor(255, 0, 0));
    m_pHand->setPalette(rot);
    g->addWidget(m_pHand, 8, 0, 1, 5);
    g->setColumnMinimumWidth(1, 40);
    g->setColumnMinimumWidth(3, 40);
    // The template's placeholders, replaced when the panel is filled.
    for (int i : {T_QN, T_QN_TL, T_ETA, T_ETA_TL, T_CO2, T_CO2_TL, T_M, T_M_TL, T_TW, T_TW_TL, T_PW, T_PW_TL})
        m_pFelder[i]->setText("100");
    m_pFelder[T_JAHR]->setText("2002");
    m_pFelder[T_PWTEXT]->setText("Pw");
    adjustSize();
    m_pHand->hide();
}

void CDlgWrzInfo::Leeren()
{
    for (std::string& t : m_strTexte) t.clear();
    m_strTexte[T_PWTEXT] = "Pw";
    m_bHand = false;
    UpdateData();
}

void CDlgWrzInfo::UpdateData()
{
    for (int i = 0; i < 15; ++i) m_pFelder[i]->setText(QString::fromStdString(m_strTexte[i]));
    m_pHand->setVisible(m_bHand);
}

void CDlgWrzInfo::UpdateWrzInfo(CWaermeDBTab* pTabelle)
{
    CWaermeDBTab* t = pTabelle ? pTabelle : Datenbank().m_pWAERMEDB.get();
    if (!t || !t->IsOpen()) return;
    CWaerme w;
    w.ReadWaermeDB(*t);
    const bool bUeberdruck = w.PwuFlag != 0;
    m_strTexte[T_QN] = w.Qn.GetText(true);
    m_strTexte[T_ETA] = w.Eta.GetText(true);
    m_strTexte[T_CO2] = w.CO2.GetText(true);
    m_strTexte[T_M] = Gramm(w.M.m_dW);
    m_strTexte[T_TW] = w.Tw.GetText(true);
    m_strTexte[T_PW] = bUeberdruck ? w.Pwu.GetText(true) : w.Pw.GetText(true);
    m_strTexte[T_PWTEXT] = bUeberdruck ? "Pwo" : "Pw";
    m_strTexte[T_DHW] = w.Dhw.GetText(true);
    if (w.Dha.m_dW != 0.0) m_strTexte[T_DHW] += " / " + w.Dha.GetText(true);
    m_strTexte[T_JAHR] = brn::Format("%s/%ld", w.Baujahr.m_cs.c_str(), t->m_WRZNR.GetLong());
    m_bHand = t->m_HAND.GetBool();
    const bool bTeillast = w.Teillast.m_sW != 0;
    m_strTexte[T_QN_TL] = bTeillast ? w.Qn_TL.GetText(true) : std::string();
    m_strTexte[T_ETA_TL] = bTeillast ? w.Eta_TL.GetText(true) : std::string();
    m_strTexte[T_CO2_TL] = bTeillast ? w.CO2_TL.GetText(true) : std::string();
    m_strTexte[T_M_TL] = bTeillast ? Gramm(w.M_TL.m_dW) : std::string();
    m_strTexte[T_TW_TL] = bTeillast ? w.Tw_TL.GetText(true) : std::string();
    m_strTexte[T_PW_TL] = bTeillast ? (bUeberdruck ? w.Pwu_TL.GetText(true) : w.Pw_TL.GetText(true)) : std::string();
    UpdateData();
    adjustSize();
}
