#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/CBauartTab.h"
#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "database/CMaterialTab.h"
#include "database/CPictTab.h"
#include "database/CPlzOrtTab.h"
#include "database/CVarianteTab.h"
#include "database/CWaermeDBTab.h"
#include "database/CZetaZubTab.h"
#include "database/DatenbankTexte.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using brn::test::TempFolder;

class Katalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        brn::ResetProgramState();
        ResetDatenbank();
    }
    void TearDown() override { ResetDatenbank(); }
    TempFolder dir;
};

std::vector<std::string> Texte(const std::vector<ListenZeile>& zeilen)
{
    std::vector<std::string> t;
    for (const auto& z : zeilen) t.push_back(z.text);
    return t;
}
std::vector<long> Daten(const std::vector<ListenZeile>& zeilen)
{
    std::vector<long> d;
    for (const auto& z : zeilen) d.push_back(z.data);
    return d;
}

// ---------------------------------------------------------------- construction types

class Bauart : public Katalog {
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        tab.emplace(dir / "BAUART");
        struct S { const char* name; long sysnr; double wa; bool hl, nhl; };
        for (const S& s : {S{"Edelstahl doppelwandig", 100, 0.025, false, false}, S{"Edelstahl", 101, 0.001, false, false},
                           S{"LAS 'Plus'", 200, 0.05, true, false}, S{"LAS Keramik", 201, 0.04, false, true}}) {
            tab->GetData()->AppendBlank();
            tab->m_BEZEICHNUN.SetStr(s.name);
            tab->m_SYSNR.SetInt(s.sysnr);
            tab->m_WA.SetDouble(s.wa);
            tab->m_LAS_HL.SetBool(s.hl);
            tab->m_LAS_NHL.SetBool(s.nhl);
        }
    }
    std::optional<CBauartTab> tab;
};

TEST_F(Bauart, FindBezeichnungFindsExactlyTheNamedSystem)
{
    struct Fall { const char* name; bool found; long rec; };
    for (const Fall& f : {Fall{"Edelstahl", true, 2},       // not the longer name that begins the same
                          Fall{"LAS 'Plus'", true, 3},      // a quote is part of the name
                          Fall{"Edelstahl ", true, 2},      // trailing blanks do not count
                          Fall{"edelstahl", false, 5},      // case counts
                          Fall{"x' .OR. 'a", false, 5},     // no text can widen the query
                          Fall{"", false, 5}}) {
        SCOPED_TRACE(f.name);
        long rec = -1;
        EXPECT_EQ(tab->FindBezeichnung(f.name, &rec), f.found);
        EXPECT_EQ(rec, f.rec);  // not found: the end of file, one past the last record
        if (f.found) {
            EXPECT_EQ(tab->m_BEZEICHNUN.GetStr(), CTabelle::OhneEndLeer(f.name));
            // The query stays set on the relation.
            EXPECT_EQ(tab->GetRelation()->Count(), 1);
        }
    }
}

TEST_F(Bauart, SystemValuesBySystemNumberAndTheTagIsKept)
{
    struct Fall { long sysnr; const char* name; double wa; bool las; };
    for (const Fall& f : {Fall{100, "Edelstahl doppelwandig", 0.025, false}, Fall{200, "LAS 'Plus'", 0.05, true},
                          Fall{201, "LAS Keramik", 0.04, true}, Fall{999, "", 0.0, false}}) {
        SCOPED_TRACE(f.sysnr);
        EXPECT_EQ(tab->GetBezeichnung(f.sysnr), f.name);
        EXPECT_DOUBLE_EQ(tab->GetWandstaerke(f.sysnr), f.wa);
        EXPECT_EQ(tab->IsLAS(f.sysnr), f.las);
        EXPECT_EQ(tab->GetData()->SelectedTag(), tab->m_tagPRIMARY);
    }
    // A caller on another order keeps it.
    tab->GetData()->SelectTag(-1);
    EXPECT_EQ(tab->GetBezeichnung(101), "Edelstahl");
    EXPECT_EQ(tab->GetData()->SelectedTag(), -1);
}

// ---------------------------------------------------------------- materials

class Material : public Katalog {
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        tab.emplace(dir / "MATERIAL");
        struct M { const char* bez; long nr; bool luft, erohr, schacht, daemm, wand; };
        // Appended out of MATNR order: the list comes in MATNR order.
        for (const M& m : {M{"Stahl", 3, false, true, false, false, false}, M{"Luft", 1, true, false, false, false, false},
                           M{"Mineralwolle", 5, false, false, false, true, false},
                           M{"Schamotte", 4, false, true, true, false, true}}) {
            tab->GetData()->AppendBlank();
            tab->m_BEZ.SetStr(m.bez);
            tab->m_MATNR.SetInt(m.nr);
            tab->m_LUFT.SetBool(m.luft);
            tab->m_EROHR.SetBool(m.erohr);
            tab->m_SCHACHT.SetBool(m.schacht);
            tab->m_DAEMM.SetBool(m.daemm);
            tab->m_WAND.SetBool(m.wand);
        }
    }
    std::optional<CMaterialTab> tab;
};

TEST_F(Material, FillComboListsTheMaterialsTheFlagsLetThrough)
{
    struct Fall { int flags; bool dash; std::vector<std::string> texte; };
    const Fall faelle[] = {
        {0xFFFF, false, {"Luft", "Stahl", "Schamotte", "Mineralwolle"}},
        {0, false, {}},
        {0, true, {"-"}},
        {1, false, {"Luft"}},
        {2, true, {"-", "Stahl", "Schamotte"}},
        {4 | 8, false, {"Schamotte", "Mineralwolle"}},
        {16, false, {"Schamotte"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.flags);
        EXPECT_EQ(Texte(tab->FillCombo(3, f.flags, f.dash)), f.texte);
    }
    EXPECT_EQ(Daten(tab->FillCombo(-1, 0xFFFF, false)), (std::vector<long>{-1, -3, -4, -5}));
    EXPECT_EQ(tab->GetData()->SelectedTag(), tab->m_tagPRIMARY);
}

TEST_F(Material, ExistsOnlyForTheWholeName)
{
    EXPECT_TRUE(tab->Exists("Stahl"));
    EXPECT_TRUE(tab->Exists("Mineralwolle"));
    EXPECT_FALSE(tab->Exists("Sta"));
    EXPECT_FALSE(tab->Exists("stahl"));
    EXPECT_FALSE(tab->Exists(""));
    EXPECT_EQ(tab->GetData()->SelectedTag(), tab->m_tagPRIMARY);
}

// ---------------------------------------------------------------- manufacturers

TEST_F(Katalog, ManufacturersByNameAndNumber)
{
    CHerstellerTab h(dir / "HERSTELL");
    struct H { const char* hersteller; const char* name; long hnr; };
    for (const H& x : {H{"Schiedel", "Schiedel GmbH & Co. KG", 10}, H{"O'Neill", "", 11}, H{"Schiedel Nord", "", 12}}) {
        h.GetData()->AppendBlank();
        h.m_HERSTELLER.SetStr(x.hersteller);
        h.m_NAME.SetStr(x.name);
        h.m_HNR.SetInt(x.hnr);
    }
    EXPECT_EQ(h.FindHerstellerNr("Schiedel"), 10);
    EXPECT_EQ(h.FindHerstellerNr("O'Neill"), 11);
    EXPECT_EQ(h.FindHerstellerNr("Schied"), -1);
    EXPECT_EQ(h.FindHerstellerNr("' .OR. .T. .OR. '"), -1);
    EXPECT_EQ(h.GetHerstellerName(10), "Schiedel GmbH & Co. KG");
    EXPECT_EQ(h.GetHerstellerName(11), "O'Neill");  // NAME blank: HERSTELLER
    EXPECT_EQ(h.GetHerstellerName(99), "");
    EXPECT_EQ(h.GetData()->SelectedTag(), h.m_tagPRIMARY);
}

TEST_F(Katalog, VariantByName)
{
    CVarianteTab v(dir / "VARIANTE");
    for (const char* name : {"Standard", "Keller 'alt'"}) {
        v.GetData()->AppendBlank();
        v.m_VARIANTE.SetStr(name);
    }
    long rec = 0;
    EXPECT_TRUE(v.FindVariante("Keller 'alt'", &rec));
    EXPECT_EQ(rec, 2);
    EXPECT_FALSE(v.FindVariante("Stand"));
    EXPECT_TRUE(v.FindVariante("Standard", &rec));
    EXPECT_EQ(rec, 1);
}

// ---------------------------------------------------------------- heat generators

TEST_F(Katalog, NewHeatGeneratorNumbersFollowTheHighestAndNeverRepeat)
{
    CWaermeDBTab w(dir / "WAERMEDB");
    for (long nr : {17, 1200, 300}) {
        w.GetData()->AppendBlank();
        w.m_WRZNR.SetInt(nr);
    }
    w.GetData()->Go(3);
    long kept = 0;
    EXPECT_EQ(w.GetNeueWrzNr(kept), 1201);  // highest 1200 + 1
    EXPECT_EQ(w.GetData()->RecNo(), 3);     // back on the record it was on
    // A record added since is not seen: the kept number only grows.
    w.GetData()->AppendBlank();
    w.m_WRZNR.SetInt(5000);
    EXPECT_EQ(w.GetNeueWrzNr(kept), 1202);

    // The program keeps its number in the database object.
    EXPECT_EQ(w.GetNeueWrzNr(), 5001);
    EXPECT_EQ(w.GetNeueWrzNr(), 5002);
    EXPECT_EQ(Datenbank().m_nNeueWrzNr, 5002);

    CWaermeDBTab leer(dir / "LEER");
    long k2 = 0;
    EXPECT_EQ(leer.GetNeueWrzNr(k2), 1);
}

// ---------------------------------------------------------------- pictures

TEST_F(Katalog, PicturesAreTheStoredBytes)
{
    CPictTab p(dir / "BRNPICT");
    const std::string bild("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16);
    p.GetData()->AppendBlank();
    p.m_PICID.SetInt(30);
    p.m_PICTURE.SetMemo(bild);
    p.GetData()->AppendBlank();
    p.m_PICID.SetInt(31);
    EXPECT_EQ(p.GetBild(30), bild);
    EXPECT_EQ(p.GetBild(31), std::string());  // a picture without bytes
    EXPECT_EQ(p.GetBild(99), std::nullopt);
}

// ---------------------------------------------------------------- places

class PlzOrt : public Katalog {
protected:
    void Fuelle(CPlzOrtTab& t)
    {
        struct P { const char* plz; const char* ort; const char* land; int geoh; long id; const char* jpg; };
        for (const P& p : {P{"80331", "München", "D", 519, 7, "muc.jpg"}, P{"79098", "Freiburg", "D", 278, 8, ""},
                           P{"79100", "Freiburg-Süd", "D", 300, 9, ""}, P{"79098", "Altstadt", "D", 0, 10, ""},
                           P{"1010", "Wien", "A", 171, 11, ""}}) {
            t.GetData()->AppendBlank();
            t.m_PLZ.SetStr(p.plz);
            t.m_ORT.SetStr(p.ort);
            t.m_LAND.SetStr(p.land);
            t.m_GEOH.SetInt(p.geoh);
            t.m_ID.SetInt(p.id);
            t.m_JPG.SetStr(p.jpg);
            t.m_LIEFER.SetStr(p.id == 7 ? "Stadtwerke" : "");
        }
    }
};

TEST_F(PlzOrt, FillOrtComboSelectsTheFirstPlaceOnlyWhenNoneIsEntered)
{
    CPlzOrtTab t(dir / "PLZORT");
    Fuelle(t);
    AuswahlListe liste;
    std::string ort;
    EXPECT_TRUE(t.FillOrtCombo("79098", ort, liste));
    EXPECT_EQ(Texte(liste.zeilen), (std::vector<std::string>{"Freiburg", "Altstadt"}));
    EXPECT_EQ(ort, "Freiburg");
    EXPECT_EQ(liste.auswahl, 0);

    ort = "Altstadt";
    EXPECT_FALSE(t.FillOrtCombo("79098", ort, liste));
    EXPECT_EQ(liste.zeilen.size(), 2u);
    EXPECT_EQ(ort, "Altstadt");
    EXPECT_EQ(liste.auswahl, -1);

    ort.clear();
    EXPECT_FALSE(t.FillOrtCombo("12345", ort, liste));
    EXPECT_TRUE(liste.zeilen.empty());
    EXPECT_FALSE(t.FillOrtCombo("", ort, liste));
    EXPECT_EQ(ort, "");
    EXPECT_EQ(t.GetData()->SelectedTag(), t.m_tagPLZ);
}

TEST_F(PlzOrt, GetGeoHoeheAnswersMinus99ForAPlaceNotInTheTable)
{
    CPlzOrtTab t(dir / "PLZORT");
    Fuelle(t);
    struct Fall { const char* plz; const char* ort; double hoehe; const char* land; std::optional<long> id; };
    const Fall faelle[] = {
        {"80331", "München", 519, "D", 7},
        {"79098", "Altstadt", 0, "D", 10},         // 0 m is an altitude, not "none"
        {"79098", "Freiburg", 278, "D", 8},
        {"80331", "münchen", -99, "", std::nullopt},  // other spelling of case
        {"79098", "Freiburg-Süd", -99, "", std::nullopt},
        {"", "München", -99, "x", std::nullopt},     // empty post code: at once, land untouched
        {"99999", "Nirgendwo", -99, "", std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.plz) + " " + f.ort);
        std::string land = "x";
        std::optional<long> id;
        EXPECT_EQ(t.GetGeoHoehe(f.plz, f.ort, &land, &id), f.hoehe);
        EXPECT_EQ(land, f.land);
        EXPECT_EQ(id, f.id);
    }
    EXPECT_EQ(t.GetGeoHoehe("1010", "Wien"), 171);
    t.GetData()->SelectTag(t.m_tagKEYORT);
    EXPECT_EQ(t.GetGeoHoehe("1010", "Wien"), 171);
    EXPECT_EQ(t.GetData()->SelectedTag(), t.m_tagKEYORT);  // the caller's tag comes back
}

TEST_F(PlzOrt, WithoutThePictureFieldNoPlaceNumberIsHandedOver)
{
    auto fields = CPlzOrtTab::FieldDefs();
    fields.erase(std::remove_if(fields.begin(), fields.end(), [](const auto& f) { return f.name == "JPG"; }), fields.end());
    {
        brn::CXBaseTable alt;
        ASSERT_EQ(alt.Create(dir / "PLZORT", fields), 0);
    }
    CPlzOrtTab t(dir / "PLZORT");
    Fuelle(t);
    std::optional<long> id;
    EXPECT_EQ(t.GetGeoHoehe("80331", "München", nullptr, &id), 519);
    EXPECT_EQ(id, std::nullopt);
}

TEST_F(PlzOrt, PictureAndSupplierOfAPlace)
{
    CPlzOrtTab t(dir / "PLZORT");
    Fuelle(t);
    std::string jpg = "x", liefer = "x";
    t.GetBildLieferant(7, &jpg, &liefer);
    EXPECT_EQ(jpg, "muc.jpg");
    EXPECT_EQ(liefer, "Stadtwerke");
    t.GetBildLieferant(99, &jpg, &liefer);
    EXPECT_EQ(jpg, "");
    EXPECT_EQ(liefer, "");
    EXPECT_EQ(t.GetData()->SelectedTag(), t.m_tagPLZ);
}

// ---------------------------------------------------------------- accessories

class ZetaZub : public Katalog {
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        tab.emplace(dir / "ZETAZUB");
        struct Z { const char* hersteller; const char* bez; int typ; double zoffen, zzu, poffen; };
        for (const Z& z : {Z{"Kutzner", "KW 1", 1, 1.5, 6.7, 0}, Z{"Kutzner", "KW 2", 1, 2.5, 4, 0},
                           Z{"kutzner", "kw 3", 1, 0, 0, 0}, Z{"Wöhler", "NZ 150", 2, 0.8, 0, 12.5},
                           Z{"Kutzner 1", "Fremd", 3, 9, 9, 0}, Z{"Kutzner", "KW 9", 3, 1, 1, 0}}) {
            tab->GetData()->AppendBlank();
            tab->m_HERSTELLER.SetStr(z.hersteller);
            tab->m_BEZ.SetStr(z.bez);
            tab->m_TYP.SetInt(z.typ);
            tab->m_ZOFFEN.SetDouble(z.zoffen);
            tab->m_ZZU.SetDouble(z.zzu);
            tab->m_POFFEN.SetDouble(z.poffen);
        }
    }
    std::optional<CZetaZubTab> tab;
};

TEST_F(ZetaZub, ManufacturerListsOfEachKind)
{
    const std::string frei = brn::LoadString(IDS_DB_FREIE_EINGABE);
    ASSERT_EQ(frei, "freie Eingabe");
    AuswahlListe l1 = tab->FillHerstellerCombo("KUTZNER", 1);
    EXPECT_EQ(Texte(l1.zeilen), (std::vector<std::string>{frei, "Kutzner"}));  // "kutzner" is the same one
    EXPECT_EQ(l1.auswahl, 1);
    AuswahlListe l2 = tab->FillHerstellerCombo("Unbekannt", 2);
    EXPECT_EQ(Texte(l2.zeilen), (std::vector<std::string>{"nicht vorhanden", "vorhanden, Typ unbekannt",
                                                          "nach DIN3388-2 (mechanisch)", "nach DIN3388-4 (thermisch)",
                                                          "Rückströmsicherung", "Wöhler"}));
    EXPECT_EQ(l2.auswahl, 0);
    AuswahlListe l4 = tab->FillHerstellerCombo("", 4);
    EXPECT_TRUE(l4.zeilen.empty());
    EXPECT_EQ(l4.auswahl, -1);
    EXPECT_EQ(tab->GetData()->SelectedTag(), tab->m_tagPRIMARY);
}

TEST_F(ZetaZub, DesignationsOfOneManufacturerAndKind)
{
    // "Kutzner 1" of kind 3 has the key text "Kutzner 1 3", which begins with the key "Kutzner 1"
    // of Kutzner's kind 1: it must not be listed.
    AuswahlListe l = tab->FillBezCombo("Kutzner", "KW 2", 1);
    EXPECT_EQ(Texte(l.zeilen), (std::vector<std::string>{"KW 1", "KW 2"}));
    EXPECT_EQ(Daten(l.zeilen), (std::vector<long>{1, 2}));
    EXPECT_EQ(l.auswahl, 1);
    AuswahlListe l3 = tab->FillBezCombo("Kutzner", "gibt es nicht", 3);
    EXPECT_EQ(Texte(l3.zeilen), std::vector<std::string>{"KW 9"});
    EXPECT_EQ(l3.auswahl, -1);
    EXPECT_EQ(tab->GetData()->SelectedTag(), tab->m_tagPRIMARY);
}

TEST_F(ZetaZub, ValuesOfARecordOrTheirDefaults)
{
    int zo = 0, zz = 0;
    tab->GetWerteInt(&zo, &zz, 1);
    EXPECT_EQ(zo, 1);  // 1.5 read as an integer
    EXPECT_EQ(zz, 6);  // 6.7
    tab->GetWerteInt(&zo, &zz, 2);
    EXPECT_EQ(zo, 2);
    EXPECT_EQ(zz, 4);
    tab->GetWerteInt(&zo, &zz, 99);
    EXPECT_EQ(zo, 1);
    EXPECT_EQ(zz, 6);

    double p = -1, z = -1, offen = -1, zu = -1;
    int mode = -1;
    tab->GetDruckOderZeta(&p, &z, &mode, 1);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(z, 1.5);
    EXPECT_EQ(mode, 0);
    tab->GetDruckOderZeta(&p, &z, &mode, 4);  // POFFEN set: a pressure
    EXPECT_EQ(p, 12.5);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(mode, 1);
    tab->GetDruckOderZeta(&p, &z, &mode, 0);
    EXPECT_EQ(p, 0.0);
    EXPECT_EQ(z, 0.0);
    EXPECT_EQ(mode, 1);

    tab->GetZetaOffenZu(&offen, &zu, 2);
    EXPECT_EQ(offen, 2.5);
    EXPECT_EQ(zu, 4.0);
    tab->GetZetaOffenZu(&offen, &zu, 7);
    EXPECT_EQ(offen, 0.0);
    EXPECT_EQ(zu, 0.0);
}

// ---------------------------------------------------------------- tables that are not open

TEST_F(Katalog, LookupsOnATableThatIsNotOpenAnswerNotFound)
{
    const fs::path nirgends = dir / "fehlt" / "X";  // a folder that does not exist: no table
    CBauartTab b(nirgends);
    CMaterialTab m(nirgends);
    CHerstellerTab h(nirgends);
    CWaermeDBTab w(nirgends);
    CPictTab p(nirgends);
    CPlzOrtTab o(nirgends);
    CZetaZubTab z(nirgends);
    CVarianteTab v(nirgends);
    ASSERT_FALSE(b.IsOpen());

    long rec = -1;
    EXPECT_FALSE(b.FindBezeichnung("A", &rec));
    EXPECT_EQ(rec, 0);
    EXPECT_EQ(b.GetBezeichnung(1), "");
    EXPECT_EQ(b.GetWandstaerke(1), 0.0);
    EXPECT_FALSE(b.IsLAS(1));
    EXPECT_TRUE(m.FillCombo(0, 0xFFFF, false).empty());
    EXPECT_FALSE(m.Exists("Stahl"));
    EXPECT_EQ(h.FindHerstellerNr("A"), -1);
    EXPECT_EQ(h.GetHerstellerName(1), "");
    long kept = 0;
    EXPECT_EQ(w.GetNeueWrzNr(kept), 0);
    EXPECT_EQ(w.KonvertiereBrennstoffe(), 0);
    EXPECT_EQ(p.GetBild(1), std::nullopt);
    AuswahlListe liste;
    std::string ort;
    EXPECT_FALSE(o.FillOrtCombo("1", ort, liste));
    EXPECT_EQ(o.GetGeoHoehe("1", "A"), -99);
    std::string jpg = "x";
    o.GetBildLieferant(1, &jpg, nullptr);
    EXPECT_EQ(jpg, "");
    EXPECT_EQ(z.FillBezCombo("A", "", 1).zeilen.size(), 0u);
    EXPECT_EQ(z.FillHerstellerCombo("", 1).zeilen.size(), 1u);  // only "freie Eingabe"
    int zo = 0, zz = 0;
    z.GetWerteInt(&zo, &zz, 1);
    EXPECT_EQ(zo, 1);
    EXPECT_EQ(zz, 6);
    EXPECT_FALSE(v.FindVariante("A"));
}

}  // namespace
