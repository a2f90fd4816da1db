// The element page base and the master with respect to the user's pointer and keys: a page opening
// under the pointer puts it onto its button 1, the page left by Tab takes no keys until shown again,
// the master's Alt keys reach it from a field of a hosted page, Ctrl+Enter goes to the next element,
// and a page on a small screen takes its scaled Arial font.
#include <gtest/gtest.h>

#include <memory>

#include <QtGui/QCursor>
#include <QtGui/QFontInfo>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include "MasterHarness.h"
#include "dialogs/elements/CBrnDialog.h"
#include "dialogs/elements/CSeitenFabrik.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/CVerb.h"
#include "support/QtFakeWerteObjekt.h"
#include "support/QtStandInFeld.h"
#include "support/QtTestHilfen.h"
#include "ui/ControlId.h"

namespace {

using brn::test::CFakeWerteObjekt;
using brn::test::CMasterLauf;
using brn::test::CStandInFeld;

// A page with one field and, when asked, a button 1.
class CKnopfSeite : public CBrnDialog {
public:
    CKnopfSeite(CFakeWerteObjekt* pObjekt, bool bKnopf, QWidget* pParent = nullptr)
        : CBrnDialog(0, pParent, pObjekt, PROMPT_KEINE)
    {
        auto* layout = new QVBoxLayout(this);
        m_pFeld = new CStandInFeld(&pObjekt->m_cwdH, this);
        layout->addWidget(m_pFeld);
        if (bKnopf) {
            m_pKnopf = new QPushButton(QStringLiteral("&Weiter"), this);
            brn::ui::SetControlId(m_pKnopf, 1);
            layout->addWidget(m_pKnopf);
        }
        AddWert(&pObjekt->m_cwdH);
    }
    CStandInFeld* m_pFeld;
    QPushButton* m_pKnopf = nullptr;
};

TEST(BrnSeite, ZeigerAufKnopfEins)
{
    CFakeWerteObjekt objekt;
    {
        CKnopfSeite seite(&objekt, true);
        seite.setGeometry(100, 100, 300, 200);
        QCursor::setPos(150, 150);
        if (QCursor::pos() != QPoint(150, 150)) GTEST_SKIP() << "the platform does not move the pointer";
        seite.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(QCursor::pos(), seite.m_pKnopf->mapToGlobal(seite.m_pKnopf->rect().center()));
    }
    // Outside the page, or without a button 1, the pointer stays.
    for (bool bKnopf : {true, false}) {
        CKnopfSeite seite(&objekt, bKnopf);
        seite.setGeometry(100, 100, 300, 200);
        const QPoint p = bKnopf ? QPoint(20, 20) : QPoint(150, 150);
        QCursor::setPos(p);
        seite.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(QCursor::pos(), p) << bKnopf;
    }
}

TEST(BrnSeite, KleinerSchirmSkaliertDieSchrift)
{
    CFakeWerteObjekt objekt;
    CKnopfSeite seite(&objekt, false);
    const QSize schirm = seite.screen()->geometry().size();
    if (schirm.width() >= 1024) GTEST_SKIP() << "the screen is not small";
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(16);
    seite.setFont(f);
    seite.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(seite.font().family(), "Arial");
    EXPECT_EQ(seite.font().pixelSize(), 16 * schirm.height() / 768);
    // A page that must not be scaled keeps its font.
    CKnopfSeite fest(&objekt, false);
    fest.m_bNichtSkalieren = 1;
    fest.setFont(f);
    fest.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(fest.font().pixelSize(), 16);
}

// The master with two test pages for the chimney head (the last element) and one for the connecting
// piece.
class MasterTasten : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_lauf = std::make_unique<CMasterLauf>("Holzofen-Mauerwerk.bn1");
        for (const char* art : {"SKopf", "Verb"}) {
            brn::dlg::CSeitenEintrag e;
            e.erstellen = [this](CISCBase&, CBrantelDoc& doc, const CMaskenItem&, QWidget* pFlaeche,
                                 std::vector<CBrnDialog*>& seiten) {
                m_objekte.clear();
                for (int i = 0; i < 2; ++i) {
                    m_objekte.push_back(std::make_unique<CFakeWerteObjekt>());
                    auto* s = new CKnopfSeite(m_objekte.back().get(), false);
                    s->CreateMaske(pFlaeche, {}, &doc);
                    s->m_strKopf = "Seite " + std::to_string(i);
                    seiten.push_back(s);
                }
                auto satz = std::make_unique<brn::dlg::CSeitenSatz>();
                satz->uebernehmen = [](CMaskenItem&) { return false; };
                return satz;
            };
            brn::dlg::RegistriereSeiten(art, e);
        }
    }
    void TearDown() override
    {
        m_lauf.reset();
        brn::dlg::SetzeSeitenZurueck();
    }
    CBrnMasterDLG& Master() { return *m_lauf->m_master; }
    CKnopfSeite* Seite(int i) { return static_cast<CKnopfSeite*>(Master().Seiten().at(static_cast<std::size_t>(i))); }

    std::unique_ptr<CMasterLauf> m_lauf;
    std::vector<std::unique_ptr<CFakeWerteObjekt>> m_objekte;
};

TEST_F(MasterTasten, VerlasseneSeiteGesperrtBisSieWiederGezeigtWird)
{
    Master().show();
    Master().ShowElement(&m_lauf->m_doc->SKopf);
    CMasterLauf::Verarbeite();
    QTreeWidgetItem* element = Master().AktElement();
    ASSERT_NE(element, nullptr);
    ASSERT_GE(element->childCount(), 1);
    QTreeWidgetItem* seiteEins = element->child(0);
    ASSERT_EQ(seiteEins->data(0, Qt::UserRole).toInt(), 1);
    Master().Baum()->setCurrentItem(seiteEins);
    CMasterLauf::Verarbeite();
    ASSERT_EQ(Master().AktSeite(), 1);
    // Tab past the last page of the last element: the calculation, the page left disabled.
    brn::ui::ZidSendAn(&Master(), brn::ui::WM_ZID_SEITEVOR, 0L);
    CMasterLauf::Verarbeite();
    EXPECT_TRUE(m_lauf->m_ansicht.HatBefehl(brn::ID_BERECHNUNG));
    EXPECT_FALSE(Seite(1)->isEnabled());
    Master().Baum()->setCurrentItem(element);
    Master().Baum()->setCurrentItem(seiteEins);
    CMasterLauf::Verarbeite();
    EXPECT_TRUE(Seite(1)->isEnabled());
    EXPECT_TRUE(Seite(1)->isVisible());
}

TEST_F(MasterTasten, AltTasteDesMastersAusDemFeldEinerSeite)
{
    ASSERT_TRUE(brn::test::ZeigeAktiv(&Master()));
    Master().ShowElement(m_lauf->m_doc->VerbListe.front().get());
    CMasterLauf::Verarbeite();
    ASSERT_EQ(Master().AktSeite(), 0);
    Seite(0)->m_pFeld->setFocus();
    QTest::keyClick(Seite(0)->m_pFeld, Qt::Key_W, Qt::AltModifier);
    QTest::qWait(300);  // a mnemonic clicks its button animated
    CMasterLauf::Verarbeite();
    EXPECT_EQ(Master().AktSeite(), 1);
    EXPECT_EQ(Master().Kopfzeile(), "Seite 1");
}

TEST_F(MasterTasten, StrgEnterZumNaechstenElement)
{
    Master().show();
    Master().ShowElement(m_lauf->m_doc->VerbListe.front().get());
    CMasterLauf::Verarbeite();
    QTreeWidgetItem* vorher = Master().AktElement();
    Seite(0)->m_pFeld->setFocus();
    QTest::keyClick(Seite(0)->m_pFeld, Qt::Key_Return, Qt::ControlModifier);
    CMasterLauf::Verarbeite();
    ASSERT_NE(Master().AktElement(), nullptr);
    EXPECT_NE(Master().AktElement(), vorher);
    EXPECT_EQ(Master().Baum()->indexOfTopLevelItem(Master().AktElement()),
              Master().Baum()->indexOfTopLevelItem(vorher) + 1);
}

}  // namespace

namespace {

// The letter Alt reaches a text by ("&Weiter" W), 0 for none; "&&" is a plain ampersand.
QChar Mnemonik(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&') continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        return text[i + 1].toUpper();
    }
    return {};
}

}  // namespace

// The master's "&Weiter" and "&Zurück" work by Alt from every page of the samples: no label or button
// of a page shown takes their letter, which would make Alt move the focus there instead.
TEST(MasterMnemoniks, NoPageTakesTheLettersOfTheMastersButtons)
{
    for (const char* beispiel : {"Holzofen-Mauerwerk.bn1", "Mehrfach-2-Geschosse.bn3", "Luft-Abgas-konzentrisch.bn1"}) {
        SCOPED_TRACE(beispiel);
        CMasterLauf lauf(beispiel);
        lauf.Zeige();
        for (int i = 0; i < 400 && !lauf.m_ansicht.HatBefehl(brn::ID_BERECHNUNG); ++i) {
            const auto& seiten = lauf.m_master->Seiten();
            const int n = lauf.m_master->AktSeite();
            ASSERT_TRUE(n >= 0 && n < static_cast<int>(seiten.size()));
            const QWidget* seite = seiten.at(static_cast<std::size_t>(n));
            const std::string kopf = lauf.m_master->Kopfzeile().toStdString();
            for (const QWidget* w : seite->findChildren<QWidget*>()) {
                if (!w->isVisibleTo(seite)) continue;
                QString text;
                if (const auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
                if (const auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
                const QChar c = Mnemonik(text);
                EXPECT_TRUE(c != 'W' && c != 'Z') << kopf << ": " << text.toStdString();
            }
            lauf.m_master->accept();
            CMasterLauf::Verarbeite();
        }
    }
}
