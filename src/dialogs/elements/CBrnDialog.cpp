/*
 * Base behaviour of pages that run either as windows of their own or as child widgets inside a
 * host. CreateMaske embeds the page and reads its heading and colours, and OnInitDialog then joins
 * the host's prompt, scales the page and adds the focus trap. ExchangeWerte moves values between
 * fields and object, but stores nothing before OnInitDialog has run. Closing goes through
 * MeldeEnde, which either posts to m_pMeldeFenster or ends the dialog itself. The keyboard
 * shortcuts and the messages of the focus trap meet in OnNextTab and OnPrevTab, which turn the
 * sub-pages.
 */
#include "dialogs/elements/CBrnDialog.h"

#include <algorithm>
#include <cstdio>

#include <QtGui/QCursor>
#include <QtGui/QKeyEvent>
#include <QtGui/QFontInfo>
#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QTabBar>

#include "database/CDatenbank.h"
#include "dialogs/elements/CBrnMasterDLG.h"
#include "dialogs/elements/MasterMeldung.h"
#include "document/CBrantelDoc.h"
#include "kernel/CISCBase.h"
#include "kernel/CModul.h"
#include "kernel/CWerte.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "resources/ControlIds.h"
#include "ui/CISCCtrlTab.h"
#include "ui/CISCStatic.h"
#include "ui/CPromptMessage.h"
#include "ui/CSteuerTabControl.h"
#include "ui/ControlId.h"
#include "ui/Kurzwahl.h"

using brn::ui::ControlId;
using brn::ui::ZidNachricht;

namespace brn::dlg {

namespace {

// A format with one placeholder simply ignores b. Text beyond 63 characters is cut off by
// snprintf.
std::string Ids(const char* fmt, int a, int b = 0)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, fmt, a, b);
    return buf;
}

// The first matching case decides: overflow opening, attachment, Hosenstueck 2, then the numbered
// standard heading. Without an element both numbers are 0.
std::string SchornKopf(const CBrantelDoc& doc, const CModul* pElement)
{
    const auto* pRohr = dynamic_cast<const CRohr*>(pElement);
    const int nB = pElement ? pElement->m_nBelegung : 0;
    const int nP = pElement ? pElement->m_nPosition : 0;
    if (pRohr && pRohr->m_bUeberStroem)
        return LoadString(145) + " (" + LoadString(10946) + ")";  // "Abgasanlage senkrecht (Überströmöffnung)"
    if (pRohr && pRohr->m_bAufsatz) return LoadString(1072);     // "Aufsatz"
    const CAufBauE& aufbau = doc.Aufbau;
    if (aufbau.Hosenstueck.m_sW == 2)
        return LoadString(nB == 1 && aufbau.HoseNachTeil1.m_sW == 0 ? 245 : 248);
    const int nAbschnitte = static_cast<int>(doc.SchornListe.size());
    bool bAufsatz = false;
    for (const auto& s : doc.SchornListe)
        if (s && s->m_bAufsatz) bAufsatz = true;
    std::string s = LoadString(145);  // "Abgasanlage senkrecht"
    // An attachment does not turn a second list entry into a numbered section. Two entries without
    // one give " (2)" for occupancy 2; two entries with one fall through to the position number,
    // and only if AbsSchorn is at least 1.
    if (nAbschnitte > 2 || (nAbschnitte == 2 && !bAufsatz))
        s += Ids(" (%d)", nB);
    else if (aufbau.AbsSchorn.m_sW >= 1)
        s += Ids(" (%d)", nP);
    return s;
}

}  // namespace

// With multiple occupancy, occupancy 2 and position 1 add " (2.1)" to the heading of a WRZ or VERB
// page. A null pElement counts as 0 for both, and a section that matches nothing yields an empty
// heading.
std::string SeitenKopf(const std::string& strSection, const CBrantelDoc& doc, const CModul* pElement)
{
    const int nB = pElement ? pElement->m_nBelegung : 0;
    const int nP = pElement ? pElement->m_nPosition : 0;
    const bool bMF = doc.Mehrfachbelegung != 0;
    if (strSection == "WRZ") return LoadString(32772) + (bMF ? Ids(" (%d.%d)", nB, nP) : std::string());
    if (strSection == "VERB") {
        if (doc.Aufbau.Hosenstueck.m_sW == 1) return LoadString(nP == 1 ? 243 : 244);
        std::string s = LoadString(97);  // "Verbindungsstück"
        if (bMF)
            s += Ids(" (%d.%d)", nB, nP);
        else if (doc.Aufbau.AbsVerb.m_sW >= 1)
            s += Ids(" (%d)", nP);
        return s;
    }
    if (strSection == "SCHORN") return SchornKopf(doc, pElement);
    struct Fest {
        const char* section;
        int nString;
    };
    static constexpr Fest kFeste[] = {
        {"MUENDUNG", 1084},  {"PROJEKT", 10725},   {"INIT-EINFACH", 10058}, {"Grunddaten", 10095},
        {"AufRaum", 10404},  {"WTAUSCHER", 10590}, {"Nebenluft", 10039},    {"ABGASABL", 10612},
    };
    for (const Fest& f : kFeste)
        if (strSection == f.section) return LoadString(f.nString);
    return {};
}

// Coordinates are meant for a 1024 x 768 screen. At 800 x 600 a left edge of 512 becomes 400, and
// a height of 374 becomes (374 + 10) * 600 / 768 = 300. The product is formed before the integer
// division, as w / 1024 alone would be 0 on a smaller screen.
QRect SkaliereFenster(const QRect& r, const QSize& b)
{
    const int w = b.width(), h = b.height();
    return {r.left() * w / 1024, r.top() * h / 768, r.width() * w / 1024, (r.height() + 10) * h / 768};
}

// Rounds down: 16 pixels at a screen height of 600 become 12. The result can reach 0, so
// ScaleToScreen holds it at 1 or more.
int SkaliereSchrift(int nHoehe, const QSize& b) { return nHoehe * b.height() / 768; }

// Parts that cannot be read stay 0, so "12 x" gives 12, 0, 0. Larger numbers are not clamped but
// wrap to their low byte: 256 becomes 0.
std::array<int, 3> LeseFarbe(const std::string& strText)
{
    int r = 0, g = 0, b = 0;
    std::sscanf(strText.c_str(), "%d %d %d", &r, &g, &b);
    return {r & 0xFF, g & 0xFF, b & 0xFF};
}

}  // namespace brn::dlg

using namespace brn::dlg;

CBrnDialog::CBrnDialog(int nVorlage, QWidget* pParent, CISCBase* pWerteObjekt, int nPromptModus)
    : CISCDialog(nVorlage, pParent, pWerteObjekt, nPromptModus), m_nVorlage(nVorlage)
{
    AddHighlightId(IDC_RAHMEN_NAVI);
    m_bProgrammwerteGruen = true;
}

CBrnDialog::~CBrnDialog() = default;

bool CBrnDialog::CreateMaske(QWidget* pParent, const std::string& strSection, const CBrantelDoc* pDoc)
{
    // Qt::Widget drops the window flags, so the page becomes a plain child of pParent. Qt hides a
    // widget when its parent is set, so the page has to be shown afterwards.
    setParent(pParent, Qt::Widget);
    brn::ui::SetEigenerDialog(this);
    m_bErstellt = true;
    if (!m_pWerteObjekt) return true;
    const std::string section = strSection.empty() ? m_pWerteObjekt->GetIniSection() : strSection;
    // A value object that is no CModul arrives as null, which SeitenKopf accepts. Without pDoc the
    // heading keeps its previous text.
    if (pDoc) m_strKopf = SeitenKopf(section, *pDoc, dynamic_cast<const CModul*>(m_pWerteObjekt));
    if (!section.empty()) {
        const auto kopf = LeseFarbe(brn::AppIni().GetString(section, "CLHEADER", "255 255 128"));
        const auto text = LeseFarbe(brn::AppIni().GetString(section, "CLFONT", "0 0 0"));
        m_clrKopf = QColor(kopf[0], kopf[1], kopf[2]);
        m_clrKopfText = QColor(text[0], text[1], text[2]);
    }
    return true;
}

int CBrnDialog::ExchangeWerte(bool bSpeichern)
{
    // Before OnInitDialog the fields need not hold the object's values, and storing them could
    // overwrite good data. The 1 reports success, so closing or turning away from a page that was
    // never opened goes through.
    if (bSpeichern && !m_bInitialisiert) return 1;
    return CISCDialog::ExchangeWerte(bSpeichern);
}

void CBrnDialog::PositionWindow()
{
    // The place of an embedded page is its host's affair; only a window of its own is positioned.
    if (isWindow()) CISCDialog::PositionWindow();
}

void CBrnDialog::ScaleToScreen()
{
    const QScreen* schirm = screen();
    if (!schirm || m_bNichtSkalieren) return;
    const QSize b = schirm->geometry().size();
    if (b.width() >= 1024) return;
    QFont f = font();
    // pixelSize() is -1 for a font set in points, so the size really in use is asked for then.
    const int nPixel = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    f.setFamily(QStringLiteral("Arial"));
    f.setPixelSize(std::max(1, SkaliereSchrift(nPixel, b)));
    setFont(f);
    if (isWindow()) setGeometry(SkaliereFenster(geometry(), b));
    PositionWindow();
}

void CBrnDialog::OnInitDialog()
{
    m_bInitialisiert = true;
    // A page hosted in another window (the master, a page with sub-pages) shows its hints in the
    // host's prompt line: a line of its own would be a second one beneath the host's.
    if (m_nPromptModus == PROMPT_FENSTER && !m_pPrompt && !isWindow())
        for (QWidget* w = parentWidget(); w; w = w->parentWidget())
            if (auto* host = dynamic_cast<CISCBindung*>(w); host && host->m_pPrompt) {
                m_pPrompt = host->m_pPrompt;
                break;
            }
    CISCDialog::OnInitDialog();
    // The schematic of a dialog the view opens itself, where its template has the place for it.
    if (m_pNavigator && !m_pNaviBild && GetDlgItem(IDC_NAVIBILD) &&
        brn::AppIni().GetInt("Global", "Navigate", 1) != 0)
        m_pNaviBild = new CISCStatic(m_pNavigator, this, IDC_NAVIBILD, 0);
    ScaleToScreen();
    // Tips of the navigation buttons, switched by INI "Global"/"ToolTip".
    const bool bTips = brn::AppIni().GetInt("Global", "ToolTip", 1) != 0;
    // Pairs of control id and string id of its tip. With tips switched off an empty text is set,
    // which removes the tip.
    static constexpr std::array<std::array<int, 2>, 4> kTips{{{1, 10421}, {3, 10422}, {32773, 10423}, {2, 10424}}};
    for (const auto& t : kTips)
        if (QWidget* w = GetDlgItem(t[0])) w->setToolTip(bTips ? QString::fromStdString(brn::LoadString(t[1])) : QString());
    // A page that opens under the mouse pointer puts it onto its button 1.
    if (QWidget* knopf = GetDlgItem(brn::IDC_OK)) {
        const QRect fenster(mapToGlobal(QPoint(0, 0)), size());
        if (fenster.contains(QCursor::pos())) QCursor::setPos(knopf->mapToGlobal(knopf->rect().center()));
    }
    // The focus trap: a page in the master's page area asks the master for the next page (mode 1), a
    // sub-page inside a tab control moves on in its host (mode 0); a page in the view has none.
    QWidget* parent = parentWidget();
    // An existing trap is kept, so running this again does not add a second one.
    if (parent && !m_editTabEnde) {
        const bool bFlaeche = ControlId(parent) == IDC_SEITENFLAECHE;
        const bool bTab = qobject_cast<QTabBar*>(parent) || ControlId(parent) == IDC_TABSEITEN ||
                          parent->property("brn_tabseiten").toBool();
        if (bFlaeche || bTab) {
            m_editTabEnde = new CSteuerTabControl(this, bFlaeche ? 1 : 0);
            brn::ui::SetControlId(m_editTabEnde, IDC_TABENDE);
            m_editTabEnde->setText(QStringLiteral("@@@@CSteuerTabControl§§§§"));
            m_editTabEnde->show();
        }
    }
}

// While m_pMeldeFenster is null, MeldeEnde ends the dialog with done() instead of posting a
// message. The window is put back afterwards, and the QPointer gives null if it was destroyed
// meanwhile. A syntax error still keeps the page open, as in SaveAndClose.
void CBrnDialog::CloseWithoutNotify()
{
    const QPointer<QWidget> melde = m_pMeldeFenster;
    m_pMeldeFenster = nullptr;
    SaveAndClose();
    m_pMeldeFenster = melde;
}

// Returns the widget that had the focus before, which may be null, whether or not the focus moved.
// If CheckWerte fails, the focus is left alone.
QWidget* CBrnDialog::FocusFirstField()
{
    QWidget* vorher = QApplication::focusWidget();
    if (CheckWerte()) {
        // The first stop in the tab order, which need not be the first widget made. The chain is a
        // ring through the window, so it holds every field of the page.
        for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
            // isVisibleTo asks whether the field would show once the page does, so this also works
            // before the host window is visible. The trap is left out because focusing it would
            // ask for the next page.
            if (!isAncestorOf(w) || w == m_editTabEnde || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(this) ||
                !w->isEnabled())
                continue;
            w->setFocus(Qt::TabFocusReason);
            return vorher;
        }
        // A page without fields keeps the focus where it is: the trap would turn the page at once.
    }
    return vorher;
}

void CBrnDialog::SetTabPage(int nIndex, CBrnDialog* pSeite)
{
    if (m_tabSeiten) m_tabSeiten->SetzeSeite(nIndex, pSeite);
}

void CBrnDialog::DrawPicture(QPainter& dc, int nControlId, long nBild)
{
    QWidget* control = GetDlgItem(nControlId);
    if (!control || !Datenbank().m_pBRNPICT) return;
    const auto bild = Datenbank().m_pBRNPICT->GetBild(nBild);
    if (!bild) return;
    // The painter works in the dialog's coordinates, while the control may sit deeper in a child
    // widget.
    const QRect r(control->mapTo(this, QPoint(0, 0)), control->size());
    // fromRawData copies nothing, so bild has to stay alive as long as daten is used.
    const QByteArray daten = QByteArray::fromRawData(bild->data(), static_cast<qsizetype>(bild->size()));
    if (daten.trimmed().startsWith("<")) {
        // A line drawing: rendered at the area's size, its proportions kept and centred.
        QBuffer puffer;
        puffer.setData(daten);
        QImageReader leser(&puffer, "svg");
        // A 200 x 100 drawing in a 100 x 100 area is scaled to 100 x 50 and drawn 25 pixels down.
        // If the SVG reader fails, control falls through to the raster attempt below.
        const QSize groesse = leser.size().scaled(r.size(), Qt::KeepAspectRatio);
        if (groesse.isValid()) {
            leser.setScaledSize(groesse);
            const QImage img = leser.read();
            if (!img.isNull()) {
                dc.drawImage(QPoint(r.x() + (r.width() - groesse.width()) / 2, r.y() + (r.height() - groesse.height()) / 2), img);
                return;
            }
        }
    }
    QImage img;
    // Unlike the line drawing, a raster picture is stretched over the whole area without regard to
    // its proportions.
    if (img.loadFromData(daten))
        dc.drawImage(r, img);
    else
        dc.drawRect(r.adjusted(0, 0, -1, -1));  // a metafile: Qt plays none, the frame stands for it
}

void CBrnDialog::FillComboFromStrings(int nControlId, int nErster, int nLetzter)
{
    auto* combo = qobject_cast<QComboBox*>(GetDlgItem(nControlId));
    if (!combo) return;
    combo->clear();
    // The ids may also run downwards: 12 to 10 adds the texts of 12, 11 and 10 in that order.
    const int nSchritt = nErster < nLetzter ? 1 : -1;
    std::string text;
    for (int id = nErster;; id += nSchritt) {
        // An empty string repeats the previous text instead of being skipped, so the list index
        // always matches the distance from nErster.
        if (const std::string& t = brn::LoadString(id); !t.empty()) text = t;
        combo->addItem(QString::fromStdString(text));
        // Tested after adding, so equal first and last ids give exactly one entry.
        if (id == nLetzter) break;
    }
}

// Moves b to the place of a and hides a; whether b is visible is left to the caller. If either
// control is missing, nothing changes.
void CBrnDialog::ReplaceControl(int nIdA, int nIdB)
{
    QWidget* a = GetDlgItem(nIdA);
    QWidget* b = GetDlgItem(nIdB);
    if (!a || !b) return;
    b->setGeometry(a->geometry());
    a->hide();
}

// Fails only when the exchange fails and a field with a syntax error is known; a failure without
// such a field counts as saved.
bool CBrnDialog::SpeichereWerte() { return ExchangeWerte(true) != 0 || !SyntaxFehlerFeld(); }

void CBrnDialog::ZeigeSyntaxFehler() { FokusAufSyntaxFehler(); }

// Searches in two rounds, the page itself before its children each time. The first accepts a
// binding that holds both the control and a value with this id; the second only looks at bindings
// whose value list is still empty.
CISCBindung* CBrnDialog::FeldBindung(int nControlId) const
{
    if (nControlId == 0) return nullptr;
    const auto bindet = [nControlId](const CISCBindung* b) {
        return b->GetDlgItem(nControlId) &&
               std::any_of(b->m_listWerte.begin(), b->m_listWerte.end(),
                           [nControlId](const CWerte* w) { return w && w->m_nID == nControlId; });
    };
    auto* selbst = const_cast<CBrnDialog*>(this);
    if (bindet(selbst)) return selbst;
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* b = dynamic_cast<CISCBindung*>(w); b && bindet(b)) return b;
    // A page not shown yet has bound nothing: the field itself tells.
    const auto hat = [nControlId](const CISCBindung* b) {
        // A label carrying the id does not count as the field.
        const QWidget* feld = b->GetDlgItem(nControlId);
        return feld && !qobject_cast<const QLabel*>(feld);
    };
    if (m_listWerte.empty() && hat(selbst)) return selbst;
    for (QWidget* w : findChildren<QWidget*>())
        if (auto* b = dynamic_cast<CISCBindung*>(w); b && b->m_listWerte.empty() && hat(b)) return b;
    return nullptr;
}

std::string CBrnDialog::FeldName(int nControlId) const
{
    CISCBindung* b = FeldBindung(nControlId);
    QWidget* feld = b ? b->GetDlgItem(nControlId) : nullptr;
    return feld ? brn::ui::FeldBeschriftung(feld).toStdString() : std::string();
}

void CBrnDialog::SaveAndClose()
{
    // On a failed exchange the focus goes to the faulty field and no end is reported, so the page
    // stays open.
    if (!ExchangeWerte(true)) {
        FokusAufSyntaxFehler();
        return;
    }
    MeldeEnde(m_nResult);
}

// Ends with result 2 and stores nothing; lParam lets the receiver tell this apart from
// SaveAndClose, which leaves it at its default.
void CBrnDialog::reject() { MeldeEnde(2, CLOSE_SEITE_ABBRUCH); }

void CBrnDialog::MeldeEnde(int nErgebnis, long lParam)
{
    // With a window to notify, the dialog is not ended here: the message is posted and counted,
    // and the page stays as it is. Otherwise done() closes it, and lParam is dropped.
    if (m_pMeldeFenster) {
        ++m_nMeldungenOffen;
        brn::ui::ZidPostAn(m_pMeldeFenster, brn::ui::ZID_DLG_CLOSE_MESSAGE, static_cast<long>(nErgebnis), lParam);
    } else
        done(nErgebnis);
}

bool CBrnDialog::ZeigeFehlerAnderswo(int nControlId)
{
    // Only a page somewhere below the master can pass the search on; elsewhere the answer is
    // false.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* master = dynamic_cast<CBrnMasterDLG*>(w)) return master->ZeigeFehlerfeld(nControlId, m_listFehler);
    return false;
}

long CBrnDialog::OnZidMsg(const ZidNachricht& msg)
{
    switch (msg.nMsg) {
    case WM_MASTER_KINDMELDUNG: OnChildNotify(msg.WZahl(), msg.Widget()); return 1;
    case brn::ui::WM_ZID_TABENDE: return m_editTabEnde ? IDC_TABENDE : 0;
    case brn::ui::WM_ZID_SEITEVOR:
    case brn::ui::WM_ZID_SEITEZURUECK:
        // The focus trap of a sub-page on the page's own tab control: Tab left that sub-page.
        if (!m_tabSeiten || m_tabSeiten->count() == 0) return CISCDialog::OnZidMsg(msg);
        if (msg.nMsg == brn::ui::WM_ZID_SEITEVOR)
            OnNextTab();
        else
            OnPrevTab();
        return 1;
    default: return CISCDialog::OnZidMsg(msg);
    }
}

void CBrnDialog::OnTabSelChange()
{
    if (!m_tabSeiten) return;
    const int cur = m_tabSeiten->currentIndex();
    m_bTabGewechselt = 1;
    if (cur < 0) return;
    for (int i = 0; i < m_tabSeiten->count(); ++i) {
        auto* seite = dynamic_cast<CBrnDialog*>(m_tabSeiten->Seite(i));
        if (!seite) continue;
        // The pages being left are stored, and the result is ignored, so faulty input does not
        // stop the change of tab.
        if (i != cur) seite->ExchangeWerte(true);
        // The chosen page is hidden too and shown again below, so its showEvent runs even if it
        // was already in front; pages that rebuild their rows there rely on it.
        seite->hide();
    }
    if (auto* seite = dynamic_cast<CBrnDialog*>(m_tabSeiten->Seite(cur))) {
        seite->show();
        seite->FocusFirstField();
    }
    m_nAktTab = cur;
    OnTabSelected(cur);
}

namespace {

// The page that owns a sub-page (the sub-page's parent is that page's tab host).
CBrnDialog* BesitzerSeite(CBrnDialog* seite)
{
    QWidget* p = seite->parentWidget();
    // A page whose direct parent is no tab host has no owner and turns its own tabs, even if
    // another page lies further up.
    if (!p || !(qobject_cast<QTabBar*>(p) || p->property("brn_tabseiten").toBool())) return nullptr;
    for (QWidget* w = p->parentWidget(); w; w = w->parentWidget())
        if (auto* d = dynamic_cast<CBrnDialog*>(w)) return d;
    return nullptr;
}

// Whether the focus is on a field of the page itself (in a group box too), not on one of its
// sub-pages or outside it.
bool EigenesFeldHatFokus(const CBrnDialog& seite)
{
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus || !seite.isAncestorOf(fokus)) return false;
    if (const CISCCtrlTab* tab = seite.m_tabSeiten)
        for (int i = 0; i < tab->count(); ++i)
            if (QWidget* unter = tab->Seite(i); unter && unter->isAncestorOf(fokus)) return false;
    return true;
}

}  // namespace

void CBrnDialog::OnNextTab()
{
    // A sub-page hands the step to its owner, which may hand it on again, so the outermost page of
    // the nesting turns.
    if (CBrnDialog* besitzer = BesitzerSeite(this)) {
        besitzer->OnNextTab();
        return;
    }
    if (!m_tabSeiten || m_tabSeiten->count() == 0) return;
    const int cur = m_tabSeiten->currentIndex();
    if (cur < 0) return;
    // With three sub-pages the order is own fields, 0, 1, 2, own fields: from 2 the next index is
    // 3, the count, and the focus returns to the page's first field.
    const int next = EigenesFeldHatFokus(*this) ? 0 : cur + 1;
    if (next == m_tabSeiten->count()) {
        FocusFirstField();
        return;
    }
    m_tabSeiten->setCurrentIndex(next);
    // Called directly, so sub-page 0 is also brought up when its tab was already the current one.
    OnTabSelChange();
}

void CBrnDialog::OnPrevTab()
{
    if (CBrnDialog* besitzer = BesitzerSeite(this)) {
        besitzer->OnPrevTab();
        return;
    }
    if (!m_tabSeiten || m_tabSeiten->count() == 0) return;
    int cur = m_tabSeiten->currentIndex();
    if (cur < 0) return;
    // The mirror of OnNextTab: from the page's own fields the count stands in as the index, so
    // with three sub-pages the step leads to 2. From sub-page 0 it leads back to the own fields.
    if (EigenesFeldHatFokus(*this)) cur = m_tabSeiten->count();
    if (cur > 0) {
        m_tabSeiten->setCurrentIndex(cur - 1);
        OnTabSelChange();
    } else {
        FocusFirstField();
    }
}

void CBrnDialog::OnNextElement()
{
    // The host's dialog: the first dialog above the widget holding the page (the master's page
    // area lies inside a scroll area).
    QWidget* p = parentWidget();
    // The search starts above the direct parent. If no CISCDialog is found, it ends at the topmost
    // widget, which then gets the message; without a grandparent nothing is sent.
    QWidget* host = p ? p->parentWidget() : nullptr;
    while (host && !dynamic_cast<CISCDialog*>(host) && host->parentWidget()) host = host->parentWidget();
    if (host) brn::ui::ZidPostAn(host, brn::ui::WM_ZID_STRGENTER);
}

bool CBrnDialog::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        const bool bStrg = k->modifiers() & Qt::ControlModifier;
        if (bStrg && k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier)) {
            OnNextTab();  // 1054
            return true;
        }
        // Qt usually reports Shift+Tab as Key_Backtab, but Key_Tab with Shift is accepted as well.
        // The check above excludes Shift so that this case is reached.
        if (bStrg && (k->key() == Qt::Key_Backtab || (k->key() == Qt::Key_Tab && (k->modifiers() & Qt::ShiftModifier)))) {
            OnPrevTab();  // 1055
            return true;
        }
        if (bStrg && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            OnNextElement();  // 1060
            return true;
        }
        // The key-down of F6 never reaches a field; its key-up does (the field's F6 acts on release).
        if (k->key() == Qt::Key_F6) return true;
    }
    return CISCDialog::eventFilter(o, e);
}

void CBrnDialog::keyPressEvent(QKeyEvent* e)
{
    // Keys that arrive at the page itself pass through the same shortcuts as those of its fields;
    // true means the key is used up and the base must not see it.
    if (eventFilter(this, e)) return;
    CISCDialog::keyPressEvent(e);
}
