// The address and sweep libraries through stand-ins built with the tests.
#include <gtest/gtest.h>

#include <filesystem>

#include <QtCore/QCoreApplication>

#include "app/exchange/AdressBibliotheken.h"
#include "platform/Profile.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

fs::path Neben(const char* datei) { return fs::path(QCoreApplication::applicationDirPath().toStdString()) / datei; }

class AdressBibliothek : public ::testing::Test {
protected:
    // The stand-in under the name the program looks for.
    fs::path Lege(const char* quelle, const fs::path& ordner, const char* name)
    {
        fs::create_directories(ordner);
        fs::copy_file(Neben(quelle), ordner / name, fs::copy_options::overwrite_existing);
        return ordner;
    }
    AdressTexte Hole(const fs::path& ordner, const char* kdnr)
    {
        CPratzBibliothek lib;
        EXPECT_TRUE(lib.Lade(ordner, "GetAdresse"));
        AdressTexte t;
        t[0] = "1";
        t[1] = kdnr;
        lib.Rufe(t);
        return t;
    }
    brn::test::TempFolder m_ordner;
};

TEST_F(AdressBibliothek, GetAdresseAntwortetNachArt)
{
    // The library lies in the "Root" folder that "Veskor.INI" of the program folder names.
    const fs::path root = m_ordner / "kunden";
    Lege("libbrn_fake_adressbib.so", root, "_Pratz.so");
    brn::CProfile(m_ordner / "Veskor.INI").WriteString("Datenbank", "Root", root.string());
    ASSERT_EQ(CPratzBibliothek::Ordner(m_ordner.Path()), root);

    const AdressTexte empfaenger = Hole(root, "4711");
    EXPECT_EQ(empfaenger[0], "0");
    EXPECT_EQ(empfaenger[4], "Müller GmbH");  // Windows-1252 from the library
    EXPECT_EQ(empfaenger[8], "München");
    EXPECT_EQ(empfaenger[14], "Herr Müller");
    // A buffer filled to its last byte is read up to its 255th.
    EXPECT_EQ(empfaenger[2], std::string(255, 'x'));
    EXPECT_EQ(Hole(root, "-1")[0], "-1");
    EXPECT_EQ(Hole(root, "2")[0], "2");
}

TEST_F(AdressBibliothek, EinRootOhneVollenPfadWirdNichtGeladen)
{
    Lege("libbrn_fake_adressbib.so", m_ordner / "kunden", "_Pratz.so");
    // From the current folder a relative "Root" would name the library: it is refused, as is an
    // empty one, which would send the loader along the system's library path.
    const fs::path vorher = fs::current_path();
    fs::current_path(m_ordner.Path());
    CPratzBibliothek lib;
    const bool bRelativ = lib.Lade("kunden", "GetAdresse");
    const bool bPunkt = lib.Lade("./kunden", "GetAdresse");
    const bool bLeer = lib.Lade("", "GetAdresse");
    fs::current_path(vorher);
    EXPECT_FALSE(bRelativ);
    EXPECT_FALSE(bPunkt);
    EXPECT_FALSE(bLeer);
    EXPECT_TRUE(lib.Lade(m_ordner / "kunden", "GetAdresse"));
}

TEST_F(AdressBibliothek, SetAdresseGibtDieKundennummer)
{
    const fs::path ordner = Lege("libbrn_fake_adressbib.so", m_ordner / "root", "_Pratz.so");
    CPratzBibliothek lib;
    ASSERT_TRUE(lib.Lade(ordner, "SetAdresse"));
    AdressTexte t;
    t[0] = "1";
    t[4] = "Kessler " + std::string(300, 'k');  // cut to the buffer on the way in
    lib.Rufe(t);
    EXPECT_EQ(t[1], "K-255");  // the library saw 255 bytes and the terminating zero
}

TEST_F(AdressBibliothek, BsmTextFuelltDenPufferOhneNull)
{
    EXPECT_FALSE(BsmSucheVorhanden(m_ordner.Path()));
    EXPECT_FALSE(SucheBsm(m_ordner.Path(), "80331", "München", "Ring 1"));
    Lege("libbrn_fake_adressbib.so", m_ordner.Path(), "BSMSearch.so");
    EXPECT_TRUE(BsmSucheVorhanden(m_ordner.Path()));
    const std::optional<std::string> text = SucheBsm(m_ordner.Path(), "80331", "München", "Ring 1");
    ASSERT_TRUE(text);
    ASSERT_EQ(text->size(), 1024u + 1u);  // 1024 bytes; the umlaut takes two in UTF-8
    EXPECT_EQ(text->substr(0, 26), "BSM 80331 München Ring 1.");
}

TEST_F(AdressBibliothek, BibliothekOhneFunktionen)
{
    const fs::path ordner = Lege("libbrn_fake_leerbib.so", m_ordner / "leer", "_Pratz.so");
    Lege("libbrn_fake_leerbib.so", ordner, "BSMSearch.so");
    CPratzBibliothek lib;
    EXPECT_FALSE(lib.Lade(ordner, "GetAdresse"));
    AdressTexte t;
    t[1] = "unverändert";
    lib.Rufe(t);  // nothing loaded: nothing happens
    EXPECT_EQ(t[1], "unverändert");
    EXPECT_FALSE(SucheBsm(ordner, "1", "2", "3"));
    // No file at all.
    CPratzBibliothek keine;
    EXPECT_FALSE(keine.Lade(m_ordner / "fehlt", "GetAdresse"));
}

}  // namespace
