// The layout's pages: the arrangement tree, the air-transfer opening, the variants on the program's
// VARIANTE table, the components lists, the structure wizard in the master with cancel, and end to
// end on the two-storey sample.
#include <gtest/gtest.h>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

#include "../calculation/BeispielAnlagen.h"
#include "MasterHarness.h"
#include "database/CDatenbank.h"
#include "database/CVarianteTab.h"
#include "dialogs/elements/CDlgAufbau.h"
#include "dialogs/elements/CDlgGruppe.h"
#include "dialogs/elements/CDlgKomponenten.h"
#include "dialogs/elements/CDlgVariante.h"
#include "dialogs/elements/CPInitBeleg.h"
#include "dialogs/elements/PInitAnzVerb.h"
#include "dialogs/elements/PInitFSTBerech.h"
#include "dialogs/elements/PInitGruppe.h"
#include "platform/ProgramState.h"
#include "support/QtTestHilfen.h"
#include "support/TempFolder.h"
#include "ui/CCustComboBox.h"
#include "ui/CListDlg.h"

namespace {

using brn::test::CMasterLauf;

// A choice as the user makes it: the selection, then the notice.
void Waehle(QComboBox* c, int n)
{
    ASSERT_NE(c, nullptr);
    c->setCurrentIndex(n);
    emit c->activated(n);
}

std::vector<int> Daten(const QComboBox* c)
{
    std::vector<int> d;
    for (int i = 0; i < c->count(); ++i) d.push_back(c->itemData(i).toInt());
    return d;
}

std::vector<std::string> Kinder(const QTreeWidgetItem* item)
{
    std::vector<std::string> t;
    for (int i = 0; i < item->childCount(); ++i) t.push_back(item->child(i)->text(0).toStdString());
    return t;
}

class AufbauSeiten : public ::testing::Test {
protected:
    void Oeffne(const std::string& beispiel)
    {
        m_lauf = std::make_unique<CMasterLauf>(beispiel);
        m_kopie = std::make_unique<CAufBauE>();
        *m_kopie = Doc().Aufbau;
        m_kopie->SetDokument(&Doc());
        m_kopie->SetSeitenForm();
    }
    void SetUp() override { m_fnName = CDlgAufbau::s_fnVarianteName; }
    void TearDown() override { CDlgAufbau::s_fnVarianteName = m_fnName; }
    decltype(CDlgAufbau::s_fnVarianteName) m_fnName;
    CBrantelDoc& Doc() { return *m_lauf->m_doc; }
    template <class Seite>
    Seite& Zeige(std::unique_ptr<Seite>& seite)
    {
        seite->show();
        CMasterLauf::Verarbeite();
        return *seite;
    }
    static bool Sichtbar(const CBrnDialog& s, int nId) { return !s.GetDlgItem(nId)->isHidden(); }

    std::unique_ptr<CMasterLauf> m_lauf;
    std::unique_ptr<CAufBauE> m_kopie;
};

TEST_F(AufbauSeiten, RaumluftunabhaengigWaehltKonzentrischImSchacht)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    ASSERT_EQ(m_kopie->Zuluft.m_sW, 0);
    auto seite = std::make_unique<CDlgAufbau>(*m_kopie, &Doc());
    Zeige(seite);
    QTreeWidget* baum = seite->Baum();
    EXPECT_EQ(baum->topLevelItemCount(), 3);  // without shaft, in the shaft, partly in the shaft
    EXPECT_EQ(baum->currentItem()->data(0, Qt::UserRole).toInt(), m_kopie->AnordnungCode.m_sW);

    Waehle(seite->Liste(CDlgAufbau::IDC_ZULUFT), 1);
    EXPECT_EQ(m_kopie->Zuluft.m_sW, 1);
    EXPECT_EQ(m_kopie->AnordnungCode.m_sW, 0x20010130);
    EXPECT_EQ(baum->topLevelItemCount(), 6);
    ASSERT_NE(baum->currentItem(), nullptr);
    EXPECT_EQ(baum->currentItem()->text(0), QString::fromUtf8("Verbindungsstück konzentrisch"));
    EXPECT_EQ(baum->currentItem()->parent()->text(0), QString::fromUtf8("im Schacht, konzentrisch"));

    // A group item stands for its first child.
    baum->setCurrentItem(baum->topLevelItem(4));
    EXPECT_EQ(baum->currentItem()->parent(), baum->topLevelItem(4));
    EXPECT_EQ(m_kopie->AnordnungCode.m_sW, 0x20012110);
    seite->ExchangeWerte(true);
    EXPECT_EQ(m_kopie->AnordnungCode.m_sW, 0x20012110);

    Waehle(seite->Liste(CDlgAufbau::IDC_ZULUFT), 0);
    EXPECT_EQ(m_kopie->AnordnungCode.m_sW, 0x10000000);
    EXPECT_EQ(baum->topLevelItemCount(), 3);
}

// The four lists of the installation kind name a bitmap with each text and draw it before the text;
// the choice still reaches the layout by its index.
TEST_F(AufbauSeiten, AnlagenartListenZeigenIhreBilder)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    auto seite = std::make_unique<CDlgAufbau>(*m_kopie, &Doc());
    Zeige(seite);
    const struct { int nId; std::vector<std::string> texte; } listen[] = {
        {CDlgAufbau::IDC_BETRIEBSWEISE, {"Unterdruck;@485", "Überdruck;@486"}},
        {CDlgAufbau::IDC_FEUCHT, {"trocken;@487", "feucht;@488"}},
        {CDlgAufbau::IDC_ZULUFT, {"raumluftabhängig;@489", "raumluftunabhängig;@490"}},
        {CDlgAufbau::IDC_LAGE, {"im Gebäude;@491", "am Gebäude;@492", "freistehend;@493"}},
    };
    for (const auto& l : listen) {
        auto* c = dynamic_cast<CCustComboBox*>(seite->Liste(l.nId));
        ASSERT_NE(c, nullptr) << l.nId;
        ASSERT_EQ(c->count(), static_cast<int>(l.texte.size()));
        for (int i = 0; i < c->count(); ++i) {
            EXPECT_EQ(c->GetItemText(i).toStdString(), l.texte[static_cast<std::size_t>(i)]);
            EXPECT_FALSE(ZidBitmap(c->GetItemText(i).section('@', 1).toInt()).isNull()) << l.texte[static_cast<std::size_t>(i)];
        }
    }
    Waehle(seite->Liste(CDlgAufbau::IDC_LAGE), 2);
    seite->ExchangeWerte(true);
    EXPECT_EQ(m_kopie->Lage.m_sW, 2);
    // Shown without the picture's name.
    EXPECT_EQ(dynamic_cast<CCustComboBox*>(seite->Liste(CDlgAufbau::IDC_LAGE))->GetText().toStdString(), "freistehend");
}

// Every item of both arrangement trees has its picture: entries after their arrangement, groups
// after their kind.
TEST_F(AufbauSeiten, AnordnungsbaumZeigtEinBildJeEintrag)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    auto seite = std::make_unique<CDlgAufbau>(*m_kopie, &Doc());
    Zeige(seite);
    QTreeWidget* baum = seite->Baum();
    const auto bild = [](const QTreeWidgetItem* item) {
        return item->icon(0).pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const auto soll = [](int nIcon) { return ZidIcon(nIcon).toImage().convertToFormat(QImage::Format_ARGB32); };
    const auto pruefeAlle = [&] {
        for (QTreeWidgetItemIterator it(baum); *it; ++it) EXPECT_FALSE((*it)->icon(0).isNull()) << (*it)->text(0).toStdString();
    };
    pruefeAlle();
    EXPECT_EQ(bild(baum->topLevelItem(0)), soll(501));  // without shaft
    EXPECT_EQ(bild(baum->topLevelItem(1)), soll(511));  // group "im Schacht"
    EXPECT_EQ(bild(baum->topLevelItem(1)->child(1)), soll(508));  // in the shaft, not ventilated

    Waehle(seite->Liste(CDlgAufbau::IDC_ZULUFT), 1);
    pruefeAlle();
    EXPECT_EQ(bild(baum->topLevelItem(0)), soll(501));  // group "ohne Schacht"
    EXPECT_EQ(bild(baum->topLevelItem(0)->child(1)), soll(514));
    EXPECT_EQ(bild(baum->topLevelItem(5)), soll(516));  // group "teilweise im Schacht"
    EXPECT_EQ(bild(baum->currentItem()), soll(493));    // concentric in the shaft
    // Different arrangements look different.
    EXPECT_NE(soll(493), soll(494));
}

TEST_F(AufbauSeiten, UeberdruckVerbirgtUndLeertUeberstroemoeffnung)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    auto seite = std::make_unique<CDlgAufbau>(*m_kopie, &Doc());
    Zeige(seite);
    EXPECT_FALSE(Sichtbar(*seite, CDlgAufbau::IDC_UEBERSTROEM));  // room-air dependent
    Waehle(seite->Liste(CDlgAufbau::IDC_ZULUFT), 1);
    EXPECT_TRUE(Sichtbar(*seite, CDlgAufbau::IDC_UEBERSTROEM));
    EXPECT_TRUE(Sichtbar(*seite, CDlgAufbau::IDC_UEBERSTROEM_LABEL));
    Waehle(seite->Liste(CDlgAufbau::IDC_UEBERSTROEM), 1);
    seite->ExchangeWerte(true);
    EXPECT_EQ(m_kopie->Ueberstroemoeffnung.m_sW, 1);

    Waehle(seite->Liste(CDlgAufbau::IDC_BETRIEBSWEISE), 1);  // "Überdruck"
    EXPECT_EQ(m_kopie->Ueberdruck.m_sW, 1);
    EXPECT_FALSE(Sichtbar(*seite, CDlgAufbau::IDC_UEBERSTROEM));
    EXPECT_FALSE(Sichtbar(*seite, CDlgAufbau::IDC_UEBERSTROEM_LABEL));
    EXPECT_EQ(m_kopie->Ueberstroemoeffnung.m_sW, 0);

    // The components page leaves out the secondary air under positive pressure.
    auto komponenten = std::make_unique<CDlgKomponenten>(*m_kopie);
    Zeige(komponenten);
    for (int id : {CDlgKomponenten::IDC_NEBENLUFT, CDlgKomponenten::IDC_NEBENLUFT_ORT, CDlgKomponenten::IDC_NEBENLUFT_LABEL})
        EXPECT_FALSE(Sichtbar(*komponenten, id)) << id;
    komponenten.reset();
    m_kopie->Ueberdruck.m_sW = 0;
    komponenten = std::make_unique<CDlgKomponenten>(*m_kopie);
    Zeige(komponenten);
    EXPECT_TRUE(Sichtbar(*komponenten, CDlgKomponenten::IDC_NEBENLUFT));
}

// The positions offered follow the sections: item data are the values of the full lists.
TEST_F(AufbauSeiten, KomponentenListenFolgenDenAbschnitten)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    struct Fall {
        short nVerb, nSchorn;
        std::vector<int> orte, wt, hose;
    } faelle[] = {
        {0, 2, {0, 1, 3, 4, 5, 6}, {0, 1, 2}, {0, 1, 2, 3}},  // 1 section: no "Abschnitt 2 und 3" of the piece
        {2, 0, {0, 1, 2, 3, 4, 5}, {0, 1, 2}, {0, 1, 2, 3}},  // 1 chimney section: none of its "2 und 3"
        {3, 2, {0, 5, 6}, {0, 2}, {0, 2, 3}},                  // "ohne Verbindungsstück"
    };
    for (const Fall& f : faelle) {
        m_kopie->AbsVerb.m_sW = f.nVerb;
        m_kopie->AbsSchorn.m_sW = f.nSchorn;
        m_kopie->Nebenluft.m_sW = 1;
        auto seite = std::make_unique<CDlgKomponenten>(*m_kopie);
        Zeige(seite);
        EXPECT_EQ(Daten(seite->Liste(CDlgKomponenten::IDC_NEBENLUFT_ORT)), f.orte) << f.nVerb;
        EXPECT_EQ(Daten(seite->Liste(CDlgKomponenten::IDC_WTAUSCHER)), f.wt) << f.nVerb;
        EXPECT_EQ(Daten(seite->Liste(CDlgKomponenten::IDC_HOSE)), f.hose) << f.nVerb;
    }

    // Choosing "ohne Verbindungsstück" rebuilds the lists; a position no longer offered gives way.
    m_kopie->AbsVerb.m_sW = 2;
    m_kopie->NebenluftOrt.m_sW = 2;
    auto seite = std::make_unique<CDlgKomponenten>(*m_kopie);
    Zeige(seite);
    EXPECT_EQ(seite->Liste(CDlgKomponenten::IDC_NEBENLUFT_ORT)->currentData().toInt(), 2);
    Waehle(seite->Liste(CDlgKomponenten::IDC_VERB), 3);
    EXPECT_EQ(m_kopie->AbsVerb.m_sW, 3);
    EXPECT_EQ(Daten(seite->Liste(CDlgKomponenten::IDC_NEBENLUFT_ORT)), (std::vector<int>{0, 5, 6}));
    EXPECT_EQ(m_kopie->NebenluftOrt.m_sW, 0);
    // The breeches piece's shafts show only with a breeches piece.
    m_kopie->Hosenstueck.m_sW = 0;
    seite->ExchangeWerte(false);
    Waehle(seite->Liste(CDlgKomponenten::IDC_HOSE), 1);
    EXPECT_EQ(m_kopie->Hosenstueck.m_sW, 2);  // data of the second entry without a connecting piece
    EXPECT_TRUE(Sichtbar(*seite, CDlgKomponenten::IDC_HOSE_SCHACHT));
    Waehle(seite->Liste(CDlgKomponenten::IDC_HOSE), 0);
    EXPECT_FALSE(Sichtbar(*seite, CDlgKomponenten::IDC_HOSE_SCHACHT));
}

// The table holds 50 characters: a longer name is cut at a character, never inside an umlaut.
TEST_F(AufbauSeiten, EinLangerVariantennameWirdNachZeichenGekuerzt)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    CVarianteTab* tab = Datenbank().m_pVARIANTE.get();
    ASSERT_TRUE(tab && tab->IsOpen());
    std::string name;
    for (int i = 0; i < 26; ++i) name += "Üb";  // 52 characters, 78 bytes
    CDlgAufbau::s_fnVarianteName = [name](QWidget*) { return std::optional<std::string>(name); };
    auto seite = std::make_unique<CDlgAufbau>(*m_kopie, &Doc());
    Zeige(seite);
    QTest::mouseClick(static_cast<QWidget*>(seite->GetDlgItem(CDlgAufbau::IDC_VARIANTE_SPEICHERN)), Qt::LeftButton);
    ASSERT_EQ(tab->GetData()->RecCount(), 1);
    ASSERT_EQ(tab->GetData()->Go(1), 0);
    std::string erwartet;
    for (int i = 0; i < 25; ++i) erwartet += "Üb";
    EXPECT_EQ(CTabelle::OhneEndLeer(tab->m_VARIANTE.GetStr()), erwartet);
    EXPECT_EQ(m_kopie->Variante.m_cs, erwartet);
}

TEST_F(AufbauSeiten, VariantenSpeichernAnwendenLoeschen)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    CVarianteTab* tab = Datenbank().m_pVARIANTE.get();
    ASSERT_TRUE(tab && tab->IsOpen());
    ASSERT_EQ(tab->GetData()->RecCount(), 0);
    CDlgAufbau::s_fnVarianteName = [](QWidget*) { return std::optional<std::string>("Keller"); };
    auto seite = std::make_unique<CDlgAufbau>(*m_kopie, &Doc());
    Zeige(seite);
    QComboBox* varianten = seite->Liste(CDlgAufbau::IDC_VARIANTE);
    EXPECT_EQ(varianten->count(), 0);

    Waehle(seite->Liste(CDlgAufbau::IDC_LAGE), 2);
    QTest::mouseClick(static_cast<QWidget*>(seite->GetDlgItem(CDlgAufbau::IDC_VARIANTE_SPEICHERN)), Qt::LeftButton);
    ASSERT_EQ(tab->GetData()->RecCount(), 1);
    ASSERT_EQ(tab->GetData()->Go(1), 0);
    EXPECT_EQ(CTabelle::OhneEndLeer(tab->m_VARIANTE.GetStr()), "Keller");
    EXPECT_EQ(tab->m_CONFIG.GetText(), m_kopie->GetVarianteSchluessel());
    EXPECT_EQ(varianten->currentText(), QStringLiteral("Keller"));
    EXPECT_EQ(m_kopie->Variante.m_cs, "Keller");

    // A manual change forgets the variant; choosing it applies its key again.
    Waehle(seite->Liste(CDlgAufbau::IDC_LAGE), 0);
    EXPECT_EQ(varianten->currentIndex(), -1);
    EXPECT_EQ(m_kopie->Variante.m_cs, "");
    EXPECT_EQ(m_kopie->VarianteNr, -1);
    Waehle(varianten, 0);
    EXPECT_EQ(m_kopie->Lage.m_sW, 2);
    EXPECT_EQ(seite->Liste(CDlgAufbau::IDC_LAGE)->currentIndex(), 2);
    EXPECT_EQ(m_kopie->Variante.m_cs, "Keller");

    // Another page lists the stored variant.
    {
        CAufBauE andere;
        andere = Doc().Aufbau;
        auto zweite = std::make_unique<CDlgAufbau>(andere, &Doc());
        Zeige(zweite);
        EXPECT_EQ(zweite->Liste(CDlgAufbau::IDC_VARIANTE)->itemText(0), QStringLiteral("Keller"));
    }

    // Deleting the only variant asks, empties the list and applies nothing; the table is packed when the page goes.
    m_lauf->m_meldungen.m_entries.clear();
    QTest::mouseClick(static_cast<QWidget*>(seite->GetDlgItem(CDlgAufbau::IDC_VARIANTE_LOESCHEN)), Qt::LeftButton);
    ASSERT_EQ(m_lauf->m_meldungen.m_entries.size(), 1u);
    EXPECT_EQ(m_lauf->m_meldungen.m_entries[0].text, "Soll die ausgewählte Variante \"Keller\" gelöscht werden ?");
    EXPECT_EQ(varianten->count(), 0);
    EXPECT_EQ(m_kopie->Variante.m_cs, "");
    EXPECT_EQ(m_kopie->Lage.m_sW, 2);
    seite.reset();
    EXPECT_EQ(tab->GetData()->RecCount(), 0);
}

// F2 on the variant list keeps the chosen variant as the default, which the next new layout
// applies; without a chosen variant F2 keeps the default there was.
TEST_F(AufbauSeiten, F2AufDerVarianteMachtSieZurVoreinstellung)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    CDlgAufbau::s_fnVarianteName = [](QWidget*) { return std::optional<std::string>("Dachgeschoss"); };
    auto seite = std::make_unique<CDlgAufbau>(*m_kopie, &Doc());
    Zeige(seite);
    Waehle(seite->Liste(CDlgAufbau::IDC_LAGE), 2);
    QTest::mouseClick(static_cast<QWidget*>(seite->GetDlgItem(CDlgAufbau::IDC_VARIANTE_SPEICHERN)), Qt::LeftButton);
    QComboBox* varianten = seite->Liste(CDlgAufbau::IDC_VARIANTE);
    ASSERT_EQ(varianten->currentText(), QStringLiteral("Dachgeschoss"));
    ASSERT_EQ(brn::AppIni().GetString("INIT-EINFACH", "Variante", ""), "");

    varianten->setFocus();
    brn::test::Taste(varianten, Qt::Key_F2);
    EXPECT_EQ(brn::AppIni().GetString("INIT-EINFACH", "Variante", ""), "Dachgeschoss");
    {
        CAufBauE neu;
        EXPECT_EQ(neu.Variante.m_cs, "Dachgeschoss");
    }

    Waehle(seite->Liste(CDlgAufbau::IDC_LAGE), 0);  // forgets the variant
    ASSERT_EQ(varianten->currentIndex(), -1);
    brn::test::Taste(varianten, Qt::Key_F2);
    EXPECT_EQ(brn::AppIni().GetString("INIT-EINFACH", "Variante", ""), "Dachgeschoss");
}

TEST(VarianteDefinieren, HoechstensFuenfzigZeichen)
{
    CDlgVariante dlg;
    dlg.show();
    QTest::keyClicks(dlg.Bezeichnung(), QString(51, QLatin1Char('a')));
    EXPECT_EQ(dlg.Bezeichnung()->text().size(), 50);
    dlg.accept();
    EXPECT_EQ(dlg.m_strName, std::string(50, 'a'));
}

// Connecting pieces of one occupancy with n heat generators: "Kaskade" 2n - 1, "Sammler" 2n, one for n = 1.
TEST_F(AufbauSeiten, VerbindungsstueckZeilenNachArt)
{
    Oeffne("Holzofen-Mauerwerk.bn1");
    struct Fall {
        short n, art;
        int zeilen;
    } faelle[] = {{3, 0, 5}, {3, 1, 6}, {1, 0, 1}, {1, 1, 1}};
    for (const Fall& f : faelle) {
        m_kopie->AnzFst[0].m_sW = f.n;
        m_kopie->VerbArt[0].m_sW = f.art;
        auto anz = std::make_unique<PInitAnzVerb>(*m_kopie, &Doc());
        Zeige(anz);
        EXPECT_EQ(anz->Zeilen()->GetCount(), f.zeilen) << f.n << " " << f.art;
        auto gruppe = std::make_unique<PInitGruppe>(*m_kopie, &Doc());
        Zeige(gruppe);
        Waehle(gruppe->AuswahlListe(), PInitGruppe::VERBINDUNGSSTUECKE);
        EXPECT_EQ(gruppe->Zeilen()->GetCount(), f.zeilen) << f.n << " " << f.art;
        EXPECT_EQ(gruppe->m_nBildModus, 2);
    }
    // The section page stores 1 for its first entry "1".
    m_kopie->AbschnitteVerb.Zelle(0, 0).m_sW = 3;
    auto anz = std::make_unique<PInitAnzVerb>(*m_kopie, &Doc());
    Zeige(anz);
    auto* zeile = dynamic_cast<CDlgGruppe*>(anz->Zeilen()->Row(0));
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->Auswahl()->currentText(), QStringLiteral("3"));
    Waehle(zeile->Auswahl(), 0);
    EXPECT_EQ(m_kopie->AbschnitteVerb.Zelle(0, 0).m_sW, 1);
}

TEST_F(AufbauSeiten, ListenOhneIniBisFuenfStrichUnd98)
{
    Oeffne("Mehrfach-2-Geschosse.bn3");
    auto beleg = std::make_unique<CPInitBeleg>(*m_kopie, &Doc());
    Zeige(beleg);
    ASSERT_EQ(beleg->Belegungen()->count(), 5);
    EXPECT_EQ(beleg->Belegungen()->itemText(4), QStringLiteral("5"));
    EXPECT_EQ(beleg->Belegungen()->currentText(), QStringLiteral("2"));
    ASSERT_EQ(beleg->Zeilen()->GetCount(), 2);
    auto* zeile = dynamic_cast<CDlgBelegung*>(beleg->Zeilen()->Row(1));
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->Liste(CDlgBelegung::IDC_ANZAHL)->count(), 5);

    auto gruppe = std::make_unique<PInitGruppe>(*m_kopie, &Doc());
    Zeige(gruppe);
    EXPECT_EQ(gruppe->AuswahlListe()->itemText(3), QString::fromUtf8("Aufstellräume"));
    m_kopie->GruppeFst.Zelle(0, 0).m_sW = 0;
    Waehle(gruppe->AuswahlListe(), PInitGruppe::FEUERSTAETTEN);
    ASSERT_EQ(gruppe->Zeilen()->GetCount(), 2);  // 1.1 and 2.1
    auto* g = dynamic_cast<CDlgGruppe*>(gruppe->Zeilen()->Row(0));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Auswahl()->currentText(), QStringLiteral("-"));
    EXPECT_EQ(g->Auswahl()->itemText(g->Auswahl()->count() - 1), QStringLiteral("98"));
    Waehle(g->Auswahl(), 98);
    EXPECT_EQ(m_kopie->GruppeFst.Zelle(0, 0).m_sW, 98);
    // The chimney sections: one row per occupancy, picture mode 4.
    Waehle(gruppe->AuswahlListe(), PInitGruppe::SCHORNSTEINABSCHNITTE);
    EXPECT_EQ(gruppe->Zeilen()->GetCount(), 2);
    EXPECT_EQ(gruppe->m_nBildModus, 4);
}

// The occupancy table in the master: a second heat generator switches the document to multiple
// occupancy and the wizard's items follow; cancel puts single occupancy back.
TEST(AufbauAssistent, ZweiteFeuerstaetteUndAbbruch)
{
    CMasterLauf lauf("Holzofen-Mauerwerk.bn1");
    CBrantelDoc& doc = *lauf.m_doc;
    lauf.Zeige();
    lauf.m_master->ShowElement(&doc.Aufbau);
    CMasterLauf::Verarbeite();
    QTreeWidgetItem* element = lauf.m_master->AktElement();
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(Kinder(element), (std::vector<std::string>{"Belegungstabelle", "Komponenten"}));
    lauf.m_master->Baum()->setCurrentItem(element->child(0));
    CMasterLauf::Verarbeite();
    auto* seite = dynamic_cast<CPInitBeleg*>(lauf.m_master->Seiten()[1]);
    ASSERT_NE(seite, nullptr);
    ASSERT_TRUE(seite->isVisible());
    auto* zeile = dynamic_cast<CDlgBelegung*>(seite->Zeilen()->Row(0));
    ASSERT_NE(zeile, nullptr);
    EXPECT_FALSE(zeile->Liste(CDlgBelegung::IDC_ART)->isEnabled());

    Waehle(zeile->Liste(CDlgBelegung::IDC_ANZAHL), 1);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(doc.Mehrfachbelegung, 1);
    EXPECT_TRUE(zeile->Liste(CDlgBelegung::IDC_ART)->isEnabled());
    EXPECT_EQ(Kinder(element), (std::vector<std::string>{"Belegungstabelle", "Gruppierungen", "Anzahl Verbindungsstücke"}));
    EXPECT_EQ(lauf.m_master->Baum()->currentItem(), element->child(0));

    // Back to one: single occupancy again.
    Waehle(zeile->Liste(CDlgBelegung::IDC_ANZAHL), 0);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(doc.Mehrfachbelegung, 0);
    EXPECT_EQ(Kinder(element), (std::vector<std::string>{"Belegungstabelle", "Komponenten"}));

    // Two occupancies, then Escape on the page: the document is single occupancy as before.
    Waehle(seite->Belegungen(), 1);
    CMasterLauf::Verarbeite();
    EXPECT_EQ(doc.Mehrfachbelegung, 1);
    EXPECT_EQ(doc.Aufbau.Belegungen.m_sW, 2);
    EXPECT_EQ(seite->Zeilen()->GetCount(), 2);
    QTest::keyClick(seite, Qt::Key_Escape);
    CMasterLauf::Verarbeite();
    EXPECT_FALSE(lauf.m_master->isVisible());
    EXPECT_EQ(doc.Mehrfachbelegung, 0);
    EXPECT_EQ(doc.Aufbau.Belegungen.m_sW, 1);
    EXPECT_EQ(doc.Aufbau.AnzFst[0].m_sW, 1);
    QTreeWidgetItem* layout = lauf.m_master->Baum()->topLevelItem(1);
    EXPECT_EQ(Kinder(layout), (std::vector<std::string>{"Belegungstabelle", "Komponenten"}));
}

// End to end: heat generator 1.1 "Aus" for all at full load, set on the load-case page, taken over
// and calculated, gives what the engine gives for the same change; saved and reopened it shows "Aus".
TEST(AufbauEndeZuEnde, LastfallAusRechnenSpeichernOeffnen)
{
    const char* kBeispiel = "Mehrfach-2-Geschosse.bn3";
    brn::test::TempFolder ordner;
    const std::filesystem::path datei = ordner.Path() / kBeispiel;
    std::string vorher, direkt;
    {
        CMasterLauf lauf(kBeispiel);
        lauf.Rechne();
        ASSERT_TRUE(lauf.m_doc->ErgebnisGueltig);
        vorher = beispiel::Kennwerte(*lauf.m_doc);
        lauf.m_doc->Aufbau.NwAlleVolllast.Zelle(0, 0).m_sW = 1;
        lauf.Rechne();
        ASSERT_TRUE(lauf.m_doc->ErgebnisGueltig);
        direkt = beispiel::Kennwerte(*lauf.m_doc);
    }
    ASSERT_NE(vorher, direkt);
    {
        CMasterLauf lauf(kBeispiel);
        brn::AppIni().WriteInt("Global", "Tuev", 0);  // the load-case page has its item
        lauf.m_master->RebuildTree();
        lauf.Zeige();
        lauf.m_master->ShowElement(&lauf.m_doc->Aufbau);
        CMasterLauf::Verarbeite();
        QTreeWidgetItem* element = lauf.m_master->AktElement();
        ASSERT_NE(element, nullptr);
        ASSERT_EQ(element->childCount(), 4);
        lauf.m_master->Baum()->setCurrentItem(element->child(3));
        CMasterLauf::Verarbeite();
        auto* seite = dynamic_cast<PInitFSTBerech*>(lauf.m_master->Seiten()[5]);
        ASSERT_NE(seite, nullptr);
        ASSERT_TRUE(seite->isVisible());
        ASSERT_EQ(seite->Zeilen()->GetCount(), 2);
        auto* zeile = dynamic_cast<CDlfFSTNachweis*>(seite->Zeilen()->Row(0));
        ASSERT_NE(zeile, nullptr);
        Waehle(zeile->Auswahl(0), 1);
        lauf.GeheAllesDurch();
        ASSERT_TRUE(lauf.m_ansicht.HatBefehl(brn::ID_BERECHNUNG));
        EXPECT_EQ(lauf.m_doc->Aufbau.NwAlleVolllast.Zelle(0, 0).m_sW, 1);
        lauf.Rechne();
        ASSERT_TRUE(lauf.m_doc->ErgebnisGueltig);
        EXPECT_EQ(beispiel::Kennwerte(*lauf.m_doc), direkt);
        ASSERT_TRUE(lauf.m_doc->OnSaveDocument(datei));
    }
    CMasterLauf wieder(kBeispiel);
    auto doc = std::make_unique<CBrantelDoc>();
    ASSERT_TRUE(doc->OnOpenDocument(datei));
    CAufBauE kopie;
    kopie = doc->Aufbau;
    kopie.SetDokument(doc.get());
    auto seite = std::make_unique<PInitFSTBerech>(kopie, doc.get());
    seite->show();
    CMasterLauf::Verarbeite();
    auto* zeile = dynamic_cast<CDlfFSTNachweis*>(seite->Zeilen()->Row(0));
    ASSERT_NE(zeile, nullptr);
    EXPECT_EQ(zeile->Auswahl(0)->currentText(), QStringLiteral("Aus"));
    EXPECT_EQ(zeile->Auswahl(1)->currentText(), QStringLiteral("Norm"));
}

}  // namespace
