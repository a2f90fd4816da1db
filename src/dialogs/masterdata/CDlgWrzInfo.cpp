#include "dialogs/masterdata/CDlgWrzInfo.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>

#include "database/CDatenbank.h"
#include "database/CWaermeDBTab.h"
#include "platform/Numbers.h"
#include "ui/ControlId.h"

namespace {

// Index of the texts: pairs of full and part load, then Dhw, Erf.jahr and the draught label.
enum { T_QN, T_QN_TL, T_ETA, T_ETA_TL, T_CO2, T_CO2_TL, T_M, T_M_TL, T_TW, T_TW_TL, T_PW, T_PW_TL, T_DHW, T_JAHR, T_PWTEXT };

constexpr int kIds[15] = {1008, 1010, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1009};

std::string Zahl(double d) { return brn::Format("%g", d); }

}  // namespace

CDlgWrzInfo::CDlgWrzInfo(QWidget* parent) : QFrame(parent, Qt::ToolTip)
{
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    setPalette(p);
    auto* g = new QGridLayout(this);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(0);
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
    g->addWidget(m_pFelder[T_DHW], 6, 1, 1, 3);
    g->addWidget(new QLabel("m", this), 6, 4);
    g->addWidget(new QLabel("Erf.jahr", this), 7, 0);
    g->addWidget(m_pFelder[T_JAHR], 7, 1, 1, 4);
    Leeren();
}

void CDlgWrzInfo::Leeren()
{
    for (std::string& t : m_strTexte) t.clear();
    m_strTexte[T_PWTEXT] = "Pw";
    UpdateData();
}

void CDlgWrzInfo::UpdateData()
{
    for (int i = 0; i < 15; ++i) m_pFelder[i]->setText(QString::fromStdString(m_strTexte[i]));
}

void CDlgWrzInfo::UpdateWrzInfo(const CWaermeDBTab* pTabelle)
{
    const CWaermeDBTab* t = pTabelle ? pTabelle : Datenbank().m_pWAERMEDB.get();
    if (!t || !t->IsOpen()) return;
    const bool bUeberdruck = t->m_PWUFLAG.GetDouble() != 0.0;
    m_strTexte[T_QN] = Zahl(t->m_QN.GetDouble());
    m_strTexte[T_ETA] = Zahl(t->m_ETA.GetDouble());
    m_strTexte[T_CO2] = Zahl(t->m_CO2.GetDouble());
    m_strTexte[T_M] = Zahl(t->m_M.GetDouble() * 1000.0);
    m_strTexte[T_TW] = Zahl(t->m_TW.GetDouble());
    m_strTexte[T_PW] = Zahl(bUeberdruck ? t->m_PWU.GetDouble() : t->m_PW.GetDouble());
    m_strTexte[T_PWTEXT] = bUeberdruck ? "Pwo" : "Pw";
    m_strTexte[T_DHW] = Zahl(t->m_DHW.GetDouble());
    if (t->m_DHA.GetDouble() != 0.0) m_strTexte[T_DHW] += " / " + Zahl(t->m_DHA.GetDouble());
    m_strTexte[T_JAHR] = brn::Format("%s/%ld", CTabelle::OhneEndLeer(t->m_BAUJAHR.GetStr()).c_str(), static_cast<long>(t->m_WRZNR.GetDouble()));
    const bool bTeillast = t->m_TLFLAG.GetDouble() != 0.0;
    m_strTexte[T_QN_TL] = bTeillast ? Zahl(t->m_QN_TL.GetDouble()) : std::string();
    m_strTexte[T_ETA_TL] = bTeillast ? Zahl(t->m_ETA_TL.GetDouble()) : std::string();
    m_strTexte[T_CO2_TL] = bTeillast ? Zahl(t->m_CO2_TL.GetDouble()) : std::string();
    m_strTexte[T_M_TL] = bTeillast ? Zahl(t->m_M_TL.GetDouble() * 1000.0) : std::string();
    m_strTexte[T_TW_TL] = bTeillast ? Zahl(t->m_TW_TL.GetDouble()) : std::string();
    m_strTexte[T_PW_TL] = bTeillast ? Zahl(bUeberdruck ? t->m_PWU_TL.GetDouble() : t->m_PW_TL.GetDouble()) : std::string();
    UpdateData();
}
