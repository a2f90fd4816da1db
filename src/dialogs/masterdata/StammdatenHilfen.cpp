#include "dialogs/masterdata/StammdatenHilfen.h"

#include <algorithm>

#include <QtGui/QPalette>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include "database/CDatenbank.h"
#include "database/CPlzOrtTab.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "platform/xbase/CXBaseTable.h"
#include "ui/CISCBindung.h"
#include "ui/CISCFont.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"

namespace brn::dlg {

CPlzOrtTab* OffeneOrte()
{
    CPlzOrtTab* t = Datenbank().m_pPLZORT.get();
    return t && t->GetData() ? t : nullptr;
}

QPushButton* Knopf(QWidget* dlg, int nId, const char* text)
{
    auto* b = new QPushButton(QString::fromUtf8(text), dlg);
    brn::ui::SetControlId(b, nId);
    b->setAutoDefault(false);
    return b;
}

QGroupBox* BlaetterGruppe(QWidget* dlg, const char* titel, std::initializer_list<int> ids, const char* speichern)
{
    auto* g = new QGroupBox(QString::fromUtf8(titel), dlg);
    brn::ui::SetControlId(g, IDC_GRUPPE_SATZ);
    auto* l = new QGridLayout(g);
    int n = 0;
    for (int id : ids) {
        const char* text = "";
        switch (id) {
        case IDC_NEU: text = "&Neu"; break;
        case IDC_LOESCH: text = "&Löschen"; break;
        case IDC_AKTUALL: text = speichern; break;
        case IDC_SUCHE: text = "Su&che"; break;
        case IDC_ZURUECKBL: text = "&<"; break;
        case IDC_VORBL: text = "&>"; break;
        default: break;
        }
        QPushButton* b = Knopf(dlg, id, text);
        l->addWidget(b, n / 2, n % 2);
        ++n;
    }
    return g;
}

void BlaettereVor(brn::CXBaseTable& t)
{
    if (t.Eof() || t.RecCount() == 0) {
        Meldung(IDS_LETZTER_SATZ, brn::MB_ICONINFORMATION);
        return;
    }
    const long nSatz = t.RecNo();
    t.Skip(1);
    if (t.Eof()) {
        t.Go(nSatz);
        Meldung(IDS_LETZTER_SATZ, brn::MB_ICONINFORMATION);
    }
}

void BlaettereZurueck(brn::CXBaseTable& t)
{
    if (t.Bof() || t.RecCount() == 0) {
        Meldung(IDS_ERSTER_SATZ, brn::MB_ICONINFORMATION);
        return;
    }
    t.Skip(-1);
    if (t.Bof()) {
        t.Top();
        Meldung(IDS_ERSTER_SATZ, brn::MB_ICONINFORMATION);
    }
}

void Meldung(int nStringId, int nIcon)
{
    brn::Messages().Show(brn::LoadString(nStringId), brn::MB_OK, nIcon, brn::IDOK);
}

namespace {

// The failed write named by the folder that cannot be written, else by the table's file.
void MeldeFehler(const brn::CXBaseTable& t, const char* was, int nIdsOrdner, int nIdsTabelle)
{
    const std::filesystem::path ordner = t.DbfPath().has_parent_path() ? t.DbfPath().parent_path() : ".";
    const std::string text = brn::OrdnerBeschreibbar(ordner)
        ? brn::FormatString(nIdsTabelle, was, t.DbfPath().string().c_str())
        : brn::FormatString(nIdsOrdner, was, ordner.string().c_str());
    brn::Messages().Show(text, brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
}

}  // namespace

void MeldeSchreibfehler(const brn::CXBaseTable& t, const char* was)
{
    constexpr int IDS_ORDNER_GESPERRT = 39522, IDS_TABELLE_GESPERRT = 39523;
    MeldeFehler(t, was, IDS_ORDNER_GESPERRT, IDS_TABELLE_GESPERRT);
}

bool LoescheSatz(brn::CXBaseTable& t, const char* was)
{
    constexpr int IDS_ORDNER_NICHT_GELOESCHT = 39529, IDS_TABELLE_NICHT_GELOESCHT = 39530;
    const long nSatz = t.RecNo();
    t.Delete();
    if (t.Pack() == 0) return true;
    // Not written: the record stays, as the file still holds it, and is shown again.
    t.Go(nSatz);
    t.Recall();
    MeldeFehler(t, was, IDS_ORDNER_NICHT_GELOESCHT, IDS_TABELLE_NICHT_GELOESCHT);
    return false;
}

void ZeigeGespeichert(CISCBindung& dlg, int nStringId)
{
    const std::string text = brn::LoadString(nStringId);
    if (dlg.m_pPrompt) dlg.m_pPrompt->Show(CPromptMessage::ART_HINWEIS, &text);
}

QFont FesteSchrift(const QFont& dialogSchrift)
{
    QFont f = dialogSchrift;
    f.setFamily(CISCFont::Familie("Courier New"));
    f.setStyleHint(QFont::TypeWriter);
    f.setFixedPitch(true);
    f.setWeight(QFont::Normal);
    return f;
}

long SatzNrAusZeile(const QString& zeile)
{
    const qsizetype pos = std::max(zeile.lastIndexOf('\t'), zeile.lastIndexOf(' '));
    bool ok = false;
    const long n = zeile.mid(pos + 1).toLong(&ok);
    return ok ? n : 0;
}

QString Spalte(const QString& text, int n, int width)
{
    return text.left(n).leftJustified(width, ' ');
}

int SortiertEinfuegen(QListWidget* liste, const QString& zeile)
{
    int lo = 0, hi = liste->count();
    while (lo < hi) {
        const int mitte = (lo + hi) / 2;
        if (QString::compare(liste->item(mitte)->text(), zeile, Qt::CaseInsensitive) <= 0)
            lo = mitte + 1;
        else
            hi = mitte;
    }
    liste->insertItem(lo, zeile);
    return lo;
}

void SetzeToolTips(CISCBindung& dlg, std::initializer_list<std::pair<int, int>> tips)
{
    const bool bAn = brn::AppIni().GetInt("Global", "ToolTip", 1) != 0;
    for (const auto& [nId, nText] : tips)
        if (QWidget* w = dlg.GetDlgItem(nId)) w->setToolTip(bAn ? QString::fromStdString(brn::LoadString(nText)) : QString());
}

void Hervorheben(QGroupBox* g)
{
    // The title in the colour of the toolkit's highlighted labels; what the frame holds keeps the
    // dialog's colours.
    QPalette normal = g->palette();
    // Set as a colour of its own, so that it is not inherited from the frame.
    normal.setColor(QPalette::WindowText, normal.color(QPalette::WindowText));
    QPalette p = normal;
    p.setColor(QPalette::WindowText, QColor(0, 0, 255));
    g->setPalette(p);
    for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->setPalette(normal);
}

void MacheRot(QLabel* l)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(255, 0, 0));
    l->setPalette(p);
    l->setWordWrap(true);
}

}  // namespace brn::dlg
