// Every registered window, dialog and page fits its content on the screen this run is given (the
// program's ctest runs it once on a large screen and once on 1366 x 768): no two visible siblings
// overlap, no child reaches out of its parent, no scrolled area has to scroll sideways on a screen
// that has room for it, one prompt line at most, no label, button or group title is cut, every value
// field is wide (and high) enough for the value it shows, and no "&" shows literally.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QtGui/QScreen>
#include <QtGui/QTextDocument>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAbstractScrollArea>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QSizeGrip>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOption>
#include <QtWidgets/QToolButton>

#include "app/ToolkitHaken.h"
#include "platform/ProgramState.h"
#include "support/BeispielKontext.h"
#include "ui/CCustComboBox.h"
#include "ui/CISCPropSheet.h"
#include "ui/CPromptMessage.h"
#include "ui/ControlId.h"
#include "ui/ShotRegistry.h"

namespace {

// Lets layouts and queued calls settle, as the shots do before they take the picture.
void Beruhige()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QTest::qWait(10);
    }
}

// "QLabel 1213 "Fax"": how a finding names the widget.
QString Name(const QWidget* w)
{
    QString s = QString::fromLatin1(w->metaObject()->className());
    if (const int id = brn::ui::ControlId(w)) s += QStringLiteral(" %1").arg(id);
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    else if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    else if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    else if (auto* e = qobject_cast<const QLineEdit*>(w)) text = e->text();
    else if (auto* c = qobject_cast<const QComboBox*>(w)) text = c->currentText();
    if (!text.isEmpty()) s += QStringLiteral(" \"%1\"").arg(text.left(40));
    return s;
}

QString Rechteck(const QRect& r) { return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()); }

// The text as shown: a mnemonic's "&" is not drawn, "&&" is drawn once.
QString OhneKuerzel(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

int Breite(const QFontMetrics& fm, const QString& t)
{
    int n = 0;
    for (const QString& zeile : t.split(QLatin1Char('\n'))) n = std::max(n, fm.horizontalAdvance(zeile));
    return n;
}

// The style's own parts of a widget: scroll bars, a list's or a spin box's line edit. The views
// of scroll areas and tab widgets hold the program's widgets.
bool IstIntern(const QWidget* w)
{
    const QString n = w->objectName();
    if (n == QLatin1String("qt_scrollarea_viewport") || n == QLatin1String("qt_tabwidget_stackedwidget")) return false;
    const QWidget* p = w->parentWidget();
    return n.startsWith(QLatin1String("qt_")) || (p && (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)));
}

// A size grip lies in its window's corner on purpose.
bool Geprueft(const QWidget* w)
{
    return w->isVisible() && !w->isWindow() && !IstIntern(w) && !w->size().isEmpty() && !qobject_cast<const QSizeGrip*>(w);
}

class CBefunde {
public:
    void Pruefe(const QWidget& fenster)
    {
        if (fenster.windowTitle().contains(QLatin1Char('&')))
            Neu(QStringLiteral("window title shows \"&\": \"%1\"").arg(fenster.windowTitle()));
        PruefeKinder(fenster);
        // A page in a host shows its hints in the host's prompt line.
        int nPrompts = 0;
        // (The prompt line has no meta-object of its own: findChildren would take every widget.)
        for (const QWidget* w : fenster.findChildren<QWidget*>()) nPrompts += dynamic_cast<const CPromptMessage*>(w) && w->isVisible() ? 1 : 0;
        if (nPrompts > 1) Neu(QStringLiteral("%1 prompt lines show at once").arg(nPrompts));
        PruefeRollen(fenster);
        for (const QWidget* w : fenster.findChildren<QWidget*>()) {
            if (!Geprueft(w)) continue;
            // A window's internal widgets (scroll bars, a combo box's line edit) are the style's.
            bool bIntern = false;
            for (const QWidget* p = w; p && p != &fenster; p = p->parentWidget()) bIntern = bIntern || IstIntern(p);
            if (bIntern) continue;
            PruefeKinder(*w);
            if (auto* l = qobject_cast<const QLabel*>(w)) PruefeLabel(*l);
            else if (auto* b = qobject_cast<const QPushButton*>(w)) PruefeKnopf(*b);
            else if (auto* c = qobject_cast<const QCheckBox*>(w)) PruefeKaestchen(*c, QStyle::SE_CheckBoxContents);
            else if (auto* r = qobject_cast<const QRadioButton*>(w)) PruefeKaestchen(*r, QStyle::SE_RadioButtonContents);
            else if (auto* t = qobject_cast<const QToolButton*>(w)) PruefeWerkzeug(*t);
            else if (auto* g = qobject_cast<const QGroupBox*>(w)) PruefeGruppe(*g);
            else if (auto* e = qobject_cast<const QLineEdit*>(w)) PruefeFeld(*e);
            else if (auto* k = qobject_cast<const QComboBox*>(w)) PruefeListe(*k);
        }
    }

    const QStringList& Liste() const { return m_liste; }

private:
    void Neu(const QString& s) { m_liste << s; }

    // A page area that scrolls sideways cuts the page's right-hand columns and the start of its
    // labels once scrolled. Only a window that already fills the screen's width may do so.
    void PruefeRollen(const QWidget& fenster)
    {
        const QScreen* s = fenster.screen();
        if (!s || fenster.frameGeometry().width() >= s->availableGeometry().width()) return;
        for (const QScrollArea* a : fenster.findChildren<QScrollArea*>()) {
            if (!a->isVisible() || !a->widget() || !a->widgetResizable()) continue;
            const int inhalt = std::max(a->widget()->width(), a->widget()->minimumSizeHint().width());
            if (inhalt > a->viewport()->width() || a->horizontalScrollBar()->isVisible())
                Neu(QStringLiteral("%1 scrolls sideways: its page needs %2 px, the area shows %3")
                        .arg(Name(a))
                        .arg(inhalt)
                        .arg(a->viewport()->width()));
        }
    }

    // Siblings side by side, each inside its parent. The content of a scroll area is larger than
    // its view on purpose.
    void PruefeKinder(const QWidget& eltern)
    {
        std::vector<const QWidget*> kinder;
        for (QObject* o : eltern.children())
            if (auto* w = qobject_cast<const QWidget*>(o); w && Geprueft(w)) kinder.push_back(w);
        const bool bAnsicht = eltern.parentWidget() && qobject_cast<const QAbstractScrollArea*>(eltern.parentWidget());
        for (std::size_t i = 0; i < kinder.size(); ++i) {
            const QRect a = kinder[i]->geometry();
            if (!bAnsicht && !eltern.rect().contains(a))
                Neu(QStringLiteral("%1 (%2) reaches out of %3 (%4x%5)")
                        .arg(Name(kinder[i]), Rechteck(a), Name(&eltern))
                        .arg(eltern.width())
                        .arg(eltern.height()));
            for (std::size_t j = i + 1; j < kinder.size(); ++j)
                if (a.intersects(kinder[j]->geometry()))
                    Neu(QStringLiteral("%1 (%2) overlaps %3 (%4)")
                            .arg(Name(kinder[i]), Rechteck(a), Name(kinder[j]), Rechteck(kinder[j]->geometry())));
        }
    }

    void PruefeLabel(const QLabel& l)
    {
        const QString text = l.text();
        if (text.isEmpty()) return;
        const bool bRich = l.textFormat() == Qt::RichText || (l.textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        // Without a buddy a label draws its "&" as it stands.
        if (!bRich && !l.buddy() && text.contains(QLatin1Char('&')))
            Neu(QStringLiteral("%1 shows \"&\"").arg(Name(&l)));
        const QFontMetrics fm(l.font());
        int rand = 2 * l.margin();
        if (l.indent() > 0) rand += l.indent();
        else if (l.indent() < 0 && l.frameWidth() > 0) rand += fm.horizontalAdvance(QLatin1Char('x')) / 2;
        const int platz = l.contentsRect().width() - rand;
        const int hoehe = l.contentsRect().height() - 2 * l.margin();
        if (bRich) {
            QTextDocument doc;
            doc.setDefaultFont(l.font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            if (l.wordWrap()) {
                doc.setTextWidth(platz);
                if (doc.size().height() > hoehe + 1)
                    Neu(QStringLiteral("%1 is cut: its text needs %2 px in height, it has %3").arg(Name(&l)).arg(doc.size().height()).arg(hoehe));
            } else if (doc.idealWidth() > platz + 1) {
                Neu(QStringLiteral("%1 is cut: its text needs %2 px, it has %3").arg(Name(&l)).arg(doc.idealWidth()).arg(platz));
            }
            return;
        }
        const QString gezeigt = l.buddy() ? OhneKuerzel(text) : text;
        if (l.wordWrap()) {
            if (l.heightForWidth(l.width()) > l.height())
                Neu(QStringLiteral("%1 is cut: it needs %2 px in height, it has %3").arg(Name(&l)).arg(l.heightForWidth(l.width())).arg(l.height()));
            return;
        }
        if (Breite(fm, gezeigt) > platz)
            Neu(QStringLiteral("%1 is cut: its text needs %2 px, it has %3").arg(Name(&l)).arg(Breite(fm, gezeigt)).arg(platz));
        const int nZeilen = static_cast<int>(gezeigt.count(QLatin1Char('\n'))) + 1;
        if (fm.height() * nZeilen > hoehe + 1)
            Neu(QStringLiteral("%1 is squashed: %2 px high for text of %3 px").arg(Name(&l)).arg(hoehe).arg(fm.height() * nZeilen));
    }

    static int IconBreite(const QAbstractButton& b) { return b.icon().isNull() ? 0 : b.iconSize().width() + 4; }

    void PruefeKnopf(const QPushButton& b)
    {
        if (b.text().isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(&b);
        opt.text = b.text();
        opt.icon = b.icon();
        opt.iconSize = b.iconSize();
        if (b.autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
        if (b.isFlat()) opt.features |= QStyleOptionButton::Flat;
        const QRect inhalt = b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b);
        const int noetig = Breite(b.fontMetrics(), OhneKuerzel(b.text())) + IconBreite(b);
        if (noetig > inhalt.width())
            Neu(QStringLiteral("%1 is cut: its text needs %2 px, it has %3").arg(Name(&b)).arg(noetig).arg(inhalt.width()));
        if (b.height() < b.minimumSizeHint().height())
            Neu(QStringLiteral("%1 is squashed: %2 px high, it needs %3").arg(Name(&b)).arg(b.height()).arg(b.minimumSizeHint().height()));
    }

    void PruefeKaestchen(const QAbstractButton& b, QStyle::SubElement element)
    {
        if (b.text().isEmpty()) return;
        QStyleOptionButton opt;
        opt.initFrom(&b);
        opt.text = b.text();
        opt.icon = b.icon();
        opt.iconSize = b.iconSize();
        const QRect inhalt = b.style()->subElementRect(element, &opt, &b);
        const int noetig = Breite(b.fontMetrics(), OhneKuerzel(b.text())) + IconBreite(b);
        if (noetig > inhalt.width())
            Neu(QStringLiteral("%1 is cut: its text needs %2 px, it has %3").arg(Name(&b)).arg(noetig).arg(inhalt.width()));
        if (b.height() < b.fontMetrics().height())
            Neu(QStringLiteral("%1 is squashed: %2 px high").arg(Name(&b)).arg(b.height()));
    }

    void PruefeWerkzeug(const QToolButton& t)
    {
        if (t.text().isEmpty() || t.toolButtonStyle() == Qt::ToolButtonIconOnly) return;
        if (t.width() < t.sizeHint().width())
            Neu(QStringLiteral("%1 is cut: %2 px wide, its text needs %3").arg(Name(&t)).arg(t.width()).arg(t.sizeHint().width()));
    }

    void PruefeGruppe(const QGroupBox& g)
    {
        if (g.title().isEmpty()) return;
        QStyleOptionGroupBox opt;
        opt.initFrom(&g);
        opt.text = g.title();
        opt.lineWidth = 1;
        opt.midLineWidth = 0;
        opt.textAlignment = g.alignment();
        opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (g.isCheckable()) opt.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (g.isFlat()) opt.features |= QStyleOptionFrame::Flat;
        const QRect titel = g.style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, &g);
        if (!g.rect().contains(titel))
            Neu(QStringLiteral("%1 is cut: its title needs %2, the box is %3 px wide").arg(Name(&g), Rechteck(titel)).arg(g.width()));
    }

    // The room a line edit has for its text: its contents less the frame and the edit's own margin
    // of 2 px on either side.
    void PruefeFeld(const QLineEdit& e, const QWidget* pName = nullptr)
    {
        const QWidget* name = pName ? pName : &e;
        const int rahmen = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &e) : 0;
        const QMargins m = e.textMargins();
        const int platz = e.contentsRect().width() - 2 * rahmen - m.left() - m.right() - 4;
        const QString gezeigt = e.echoMode() == QLineEdit::Normal ? e.text() : QString();
        const int noetig = e.fontMetrics().horizontalAdvance(gezeigt) + 1;  // and the cursor
        if (noetig > platz)
            Neu(QStringLiteral("%1 is too narrow: its value needs %2 px, it has %3").arg(Name(name)).arg(noetig).arg(platz));
        if (!pName && e.height() < e.minimumSizeHint().height())
            Neu(QStringLiteral("%1 is squashed: %2 px high, it needs %3").arg(Name(name)).arg(e.height()).arg(e.minimumSizeHint().height()));
    }

    // An editable list's text is its line edit's, checked as a field.
    void PruefeListe(const QComboBox& c)
    {
        if (c.height() < c.minimumSizeHint().height())
            Neu(QStringLiteral("%1 is squashed: %2 px high, it needs %3").arg(Name(&c)).arg(c.height()).arg(c.minimumSizeHint().height()));
        if (c.isEditable()) {
            if (c.lineEdit()) PruefeFeld(*c.lineEdit(), &c);
            return;
        }
        // The program's drawn list shows the part before ";" behind its picture.
        const auto* eigene = dynamic_cast<const CCustComboBox*>(&c);
        const QString text = eigene ? CCustComboBox::AnzeigeTeil(c.currentText()) : c.currentText();
        if (text.isEmpty()) return;
        QStyleOptionComboBox opt;
        opt.initFrom(&c);
        opt.editable = false;
        opt.frame = c.hasFrame();
        opt.subControls = QStyle::SC_All;
        opt.currentText = c.currentText();
        const QRect feld = c.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &c);
        int noetig = c.fontMetrics().horizontalAdvance(text) + (eigene ? eigene->m_nTextOffset : 0);
        if (!c.itemIcon(c.currentIndex()).isNull()) noetig += c.iconSize().width() + 4;
        if (noetig > feld.width())
            Neu(QStringLiteral("%1 is too narrow: its entry \"%4\" needs %2 px, it has %3").arg(Name(&c)).arg(noetig).arg(feld.width()).arg(text));
    }

    QStringList m_liste;
};

const brn::ui::Shot& Finde(const std::string& name)
{
    for (const brn::ui::Shot& s : brn::ui::RegisteredShots())
        if (s.name == name) return s;
    throw std::runtime_error("no shot " + name);
}

std::vector<std::string> ShotNamen()
{
    std::vector<std::string> namen;
    for (const brn::ui::Shot& s : brn::ui::RegisteredShots()) namen.push_back(s.name);
    return namen;
}

class Fenster : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { SetzeToolkitHaken(); }
};

TEST_P(Fenster, ZeigtSeinenInhaltGanz)
{
    brn::ResetProgramState();
    brn::test::CBeispielKontext kontext;
    std::unique_ptr<QWidget> w = Finde(GetParam()).factory(kontext);
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QStringList befunde;
    if (auto* sheet = qobject_cast<CISCPropSheet*>(w.get())) {
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            ASSERT_TRUE(sheet->SetActivePage(i));
            Beruhige();
            CBefunde b;
            b.Pruefe(*w);
            for (const QString& s : b.Liste()) befunde << QStringLiteral("page %1: %2").arg(i + 1).arg(s);
        }
    } else {
        Beruhige();
        CBefunde b;
        b.Pruefe(*w);
        befunde = b.Liste();
    }
    befunde.removeDuplicates();
    EXPECT_TRUE(befunde.isEmpty()) << GetParam() << " (" << w->width() << "x" << w->height() << "):\n  "
                                   << befunde.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shots, Fenster, ::testing::ValuesIn(ShotNamen()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string s = info.param;
                             for (char& c : s)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return s;
                         });

// The run is on the screen its ctest entry chose (BRN_LAYOUT_SCHIRM, "1366x768"), not on the
// offscreen platform's default of 800 x 600.
TEST(Bildschirm, HatDieGewaehlteGroesse)
{
    const char* soll = std::getenv("BRN_LAYOUT_SCHIRM");
    ASSERT_TRUE(soll) << "BRN_LAYOUT_SCHIRM is not set";
    const QSize s = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()).toStdString(), soll);
}

}  // namespace
