/*
 * Adds a navigation bar to an element page when the alternative operation is on. BaueLeiste
 * enlarges the page, shifts its content and lays out two button groups; it reads the enabling
 * members and the go-to pair, so these must be set before the page initialises. A click arrives in
 * OnZidMsg as a group message and goes on to OnKnopf, which writes m_nResult and the go-to pair
 * and then calls SaveAndClose. The same pair preselects the buttons when a bar is built.
 */
#include "dialogs/elements/CDLGBrnAlternate.h"

#include <algorithm>

#include <QtGui/QGuiApplication>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QLayout>

#include "platform/ProgramState.h"
#include "ui/CISCBitmapButton.h"

namespace {

struct KnopfBilder {
    const char* up;
    const char* down;
    const char* text;
};
constexpr KnopfBilder kElemente[] = {
    {"GRUND_B_N", "GRUND_B_D", "Grunddaten"},   {"HEIZ_B_N", "HEIZ_B_D", "Aufstellraum"},
    {"WRZ_B_N", "WRZ_B_D", "Feuerstätte"},      {"VERB_B_N", "VERB_B_D", "Verbindung"},
    {"SCHORN_B_N", "SCHORN_B_D", "Schornstein"}, {"KOPF_B_N", "KOPF_B_D", "Kopf"},
    {"NLV_B_N", "NLV_B_D", "Nebenluft"},
};
constexpr KnopfBilder kNummern[] = {{"EINS_B_N", "EINS_B_D", "1"}, {"ZWEI_B_N", "ZWEI_B_D", "2"}, {"DREI_B_N", "DREI_B_D", "3"}};

// The element bar's own pictures: the input's name on a face, pressed darker, disabled greyed.
QPixmap Bild(const QSize& s, const QString& text, int nArt)
{
    QPixmap pm(s);
    const QColor grund = nArt == 1 ? QColor(170, 190, 220) : QColor(225, 232, 245);
    pm.fill(grund);
    QPainter p(&pm);
    p.setPen(QColor(90, 100, 130));
    p.drawRect(0, 0, s.width() - 1, s.height() - 1);
    p.setPen(nArt == 3 ? QColor(150, 150, 150) : QColor(0, 0, 0));
    QFont f = p.font();
    f.setPixelSize(std::max(8, s.height() / 2));
    p.setFont(f);
    p.drawText(QRect(QPoint(0, 0), s), Qt::AlignCenter, text);
    return pm;
}

void Ausstatten(CISCBitmapButton* b, const KnopfBilder& k, const std::string& prefix, bool bMitFokus)
{
    if (!b) return;
    const QSize s = b->size();
    const QString text = QString::fromUtf8(k.text);
    b->setProperty("brn_bild", QString::fromStdString(prefix + k.up));
    b->setToolTip(text);
    b->SetBitmaps(Bild(s, text, 0), Bild(s, text, 1), bMitFokus ? Bild(s, text, 0) : QPixmap(),
                  bMitFokus ? Bild(s, text, 3) : QPixmap());
}

}  // namespace

CDLGBrnAlternate::CDLGBrnAlternate(int nVorlage, QWidget* pParent, CISCBase* pWerteObjekt, int nPromptModus)
    : CBrnDialog(nVorlage, pParent, pWerteObjekt, nPromptModus), m_pPlatzFenster(pParent)
{
}

int CDLGBrnAlternate::KnopfBreite(int nBildschirmBreite, int nSchriftHoehe, std::string* pPrefix)
{
    const bool bKlein = nBildschirmBreite < 800 || nSchriftHoehe < 17;
    if (pPrefix) *pPrefix = bKlein ? "M_" : "";
    return bKlein ? 84 : 104;
}

int CDLGBrnAlternate::Vorauswahl(long nGeheZu, long* pDanach)
{
    struct Zeile {
        long nVor;
        int nKnopf;
        long nNach;
    };
    static constexpr Zeile kTabelle[] = {{2, 2, 0},     {3, 6, 0},         {4, 4, 4},    {5, 3, 5},
                                         {7, 5, 0},     {40001, 0, 40006}, {40006, 1, 2}};
    // One kind can lead on to another: 40001 gives button 0 and leaves 40006, which gives button 1
    // and leaves 2, which gives button 2 and leaves 0. Kinds 4 and 5 leave themselves, and
    // BaueLeiste clears them once it has picked a number button.
    for (const Zeile& z : kTabelle)
        if (z.nVor == nGeheZu) {
            if (pDanach) *pDanach = z.nNach;
            return z.nKnopf;
        }
    if (pDanach) *pDanach = nGeheZu;
    return -1;
}

bool CDLGBrnAlternate::Alternate() const
{
    return m_nAlternate < 0 ? brn::ProgramState().m_alternate : m_nAlternate != 0;
}

void CDLGBrnAlternate::OnInitDialog()
{
    if (Alternate()) BaueLeiste();
    CBrnDialog::OnInitDialog();
}

void CDLGBrnAlternate::BaueLeiste()
{
    // The smallest client size of a page with the bar: 368 × 317 dialog units, once per run.
    static QSize s_min;
    if (s_min.isEmpty()) {
        const QFontMetrics fm(font());
        const int nBreite = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // Average width over the 52 letters, rounded: 364 pixels give 14, then 15 / 2 = 7, so 368
        // units become 368 * 7 / 4 = 644 pixels.
        const int x = (nBreite / 26 + 1) / 2;
        s_min = QSize(368 * x / 4, 317 * fm.height() / 8);
    }
    // Without an explicit size the page must first take its content's size, as the missing width
    // and height are measured against it.
    if (!testAttribute(Qt::WA_Resized)) adjustSize();
    const int w = std::max(0, s_min.width() - width());
    const int h = std::max(0, s_min.height() - height());
    // A page laid out by a layout moves its children through the layout's margins.
    if (QLayout* l = layout()) {
        const QMargins m = l->contentsMargins();
        // The missing size is split between both sides, the odd pixel going right and down: with w
        // = 7 the left gains 3 + 5 and the right 4 + 5, together the w + 10 of the resize below.
        l->setContentsMargins(m.left() + w / 2 + 5, m.top() + h / 2 + 48, m.right() + w - w / 2 + 5,
                              m.bottom() + h - h / 2);
    } else {
        // Runs before the bar's buttons exist, so they are not shifted along with the page's
        // content.
        for (QWidget* c : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!c->isWindow()) c->move(c->pos() + QPoint(w / 2 + 5, h / 2 + 48));
    }
    resize(width() + w + 10, height() + h + 48);

    const int nSchirm = m_nTestBildschirm ? m_nTestBildschirm
                                          : (screen() ? screen()->geometry().width() : 1024);
    const int nSchrift = m_nTestSchrift ? m_nTestSchrift : QFontMetrics(font()).height();
    m_nKnopfBreite = KnopfBreite(nSchirm, nSchrift, &m_strPrefix);
    const int b = m_nKnopfBreite;
    const int x0 = (width() - 7 * b) / 2;
    m_grpElemente.m_pAuswahl = &m_nElement;
    for (int i = 0; i < 7; ++i) {
        const int n = m_grpElemente.CreateButton(this, QRect(x0 + i * b, 0, b, kKnopfHoehe));
        // Just the three buttons that can be disabled below get focus and greyed pictures.
        const bool bMitFokus = i == 1 || i == 5 || i == 6;
        Ausstatten(m_grpElemente.Button(n), kElemente[i], m_strPrefix, bMitFokus);
    }
    m_grpElemente.EnableButton(1, m_bRaum != 0);
    m_grpElemente.EnableButton(5, m_bKopf != 0);
    m_grpElemente.EnableButton(6, m_bNLV != 0);

    m_grpNummern.m_pAuswahl = &m_nNummer;
    // The number buttons sit under their element button: counted from x0, the two rows of three
    // start at 252 and 352 for width 84, and at 332 and 436 for width 104.
    const double dErste = b == 84 ? 3.0 : 3.2;
    for (int i = 0; i < 6; ++i) {
        const int xStart = x0 + static_cast<int>((i < 3 ? dErste : 4.2) * b);
        const int n = m_grpNummern.CreateButton(this, QRect(xStart + (i % 3) * kNummerBreite, 35, kNummerBreite, 14));
        Ausstatten(m_grpNummern.Button(n), kNummern[i % 3], {}, false);
        const int c = i < 3 ? m_nVerb : m_nSchorn;
        // c is the count minus 1: at 0 there is nothing to choose and all three stay disabled, 1
        // enables the first two, 2 also the third.
        m_grpNummern.EnableButton(n, (i % 3) < 2 ? c >= 1 : c >= 2);
    }

    long nDanach = m_nGeheZuW;
    const int nKnopf = Vorauswahl(m_nGeheZuW, &nDanach);
    if (nKnopf >= 0) m_grpElemente.SelectButton(nKnopf, false);
    // The old kind is kept because the number choice depends on it: kind 4 with m_nGeheZuL 1
    // selects button 3 + 1 = 4 and clears the kind. With m_nGeheZuL outside 0 to 2 the kind stays.
    const long nVorher = m_nGeheZuW;
    m_nGeheZuW = nDanach;
    m_nElement = m_grpElemente.GetCheckedIndex();
    if ((nVorher == 5 || nVorher == 4) && m_nGeheZuL >= 0 && m_nGeheZuL <= 2) {
        m_grpNummern.SelectButton(static_cast<int>(m_nGeheZuL) + (nVorher == 4 ? 3 : 0), false);
        m_nGeheZuW = 0;
    }
}

void CDLGBrnAlternate::PositionWindow()
{
    QWidget* p = m_pPlatzFenster;
    if (!p || isWindow() == false) {
        CBrnDialog::PositionWindow();
        return;
    }
    const QPoint mitte = p->mapToGlobal(p->rect().center());
    const QRect rahmen = p->window()->frameGeometry();
    QRect r(QPoint(mitte.x() - frameGeometry().width() / 2, rahmen.bottom() + 1 - frameGeometry().height()),
            frameGeometry().size());
    // A main window that reaches past the screen's free area leaves the page on the screen.
    if (const QScreen* s = p->screen()) {
        const QRect frei = s->availableGeometry();
        // Left and top are corrected last, so a page larger than the free area keeps its upper
        // left corner on the screen.
        if (r.right() > frei.right()) r.moveRight(frei.right());
        if (r.bottom() > frei.bottom()) r.moveBottom(frei.bottom());
        if (r.left() < frei.left()) r.moveLeft(frei.left());
        if (r.top() < frei.top()) r.moveTop(frei.top());
    }
    move(r.topLeft());
}

void CDLGBrnAlternate::OnKnopf(bool bNummer, int nIndex)
{
    if (!bNummer) {
        // Buttons 0 and 1 answer with a command and leave the go-to pair alone; the others answer
        // 1 and name their input in the pair, where 5 and 6 keep the old m_nGeheZuL.
        switch (nIndex) {
        case 0: m_nResult = 40001; break;
        case 1: m_nResult = 40006; break;
        case 2: m_nResult = 1, m_nGeheZuW = 2, m_nGeheZuL = 0; break;
        case 3: m_nResult = 1, m_nGeheZuW = 5, m_nGeheZuL = 0; break;
        case 4: m_nResult = 1, m_nGeheZuW = 4, m_nGeheZuL = 0; break;
        case 5: m_nResult = 1, m_nGeheZuW = 7; break;
        case 6: m_nResult = 1, m_nGeheZuW = 3; break;
        default: return;
        }
    } else {
        if (nIndex < 0 || nIndex > 5) return;
        m_nResult = 1;
        m_nGeheZuW = nIndex < 3 ? 5 : 4;
        m_nGeheZuL = nIndex % 3;
    }
    SaveAndClose();
}

long CDLGBrnAlternate::OnZidMsg(const brn::ui::ZidNachricht& msg)
{
    if (msg.nMsg == brn::ui::WM_ZID_GRUPPE) {
        QWidget* w = msg.Widget();
        if (m_grpElemente.HasButton(w)) OnKnopf(false, static_cast<int>(msg.WZahl()));
        else if (m_grpNummern.HasButton(w)) OnKnopf(true, static_cast<int>(msg.WZahl()));
        return 1;
    }
    return CBrnDialog::OnZidMsg(msg);
}

void CDLGBrnAlternate::paintEvent(QPaintEvent* e)
{
    CBrnDialog::paintEvent(e);
    if (!Alternate()) return;
    QPainter p(this);
    p.setPen(QPen(m_clrRahmen, 5));
    p.setBrush(Qt::NoBrush);
    // The top edge at 30 runs between the element buttons, which end at 24, and the number
    // buttons, which start at 35.
    p.drawRect(rect().adjusted(3, 30, -3, -28));
}
