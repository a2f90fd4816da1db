// The text of a form's text object: values, parts left out with their separators, empty lines.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "reports/LlText.h"

using brn::reports::FuelleText;

namespace {

struct Fall {
    const char* vorlage;
    std::map<std::string, std::string> werte;
    const char* erwartet;
};

TEST(LlText, EmptyPartsGoWithTheirSeparatorsAndEmptyLinesWithThem)
{
    const char* kStandort = "[Bauvorhaben: [{StoName1}][ {StoName2}][, {StoStr}][, {StoPLZOrt}]]";
    const char* kAnschrift = "[{AnwStr}][, {AnwPLZOrt}][, Tel. {AnwTel}][, Fax {AnwFax}]";
    const Fall faelle[] = {
        {kStandort, {{"StoName1", "Haus"}, {"StoName2", "Nord"}, {"StoStr", "Weg 1"}, {"StoPLZOrt", "12345 Ort"}},
         "Bauvorhaben: Haus Nord, Weg 1, 12345 Ort"},
        {kStandort, {{"StoStr", "Weg 1"}, {"StoPLZOrt", "12345 Ort"}}, "Bauvorhaben: Weg 1, 12345 Ort"},
        {kStandort, {{"StoName2", "Nord"}}, "Bauvorhaben: Nord"},
        // Nothing to say: the line goes, label and all.
        {kStandort, {{"StoPLZOrt", " "}}, ""},
        {kAnschrift, {{"AnwTel", "0711 1"}, {"AnwFax", "0711 2"}}, "Tel. 0711 1, Fax 0711 2"},
        {kAnschrift, {}, ""},
        {"Projekt: {PrNr}\nBearbeiter: {Bearbeiter}\nDatum: {Datum}", {{"Bearbeiter", "Ms"}}, "Bearbeiter: Ms"},
        // Lines without values stay, blank ones too.
        {"Kopf\n\n{A}\nFuss", {}, "Kopf\n\nFuss"},
        {"Abgasanlage nach EN 13384[ ([{A}][, {V}])]", {{"V", "innen"}}, "Abgasanlage nach EN 13384 (innen)"},
        {"Abgasanlage nach EN 13384[ ([{A}][, {V}])]", {}, "Abgasanlage nach EN 13384"},
        {"Projekt:\t{PrNr}\n[Projekt {PrNr}: ]Daten", {}, "Daten"},
        {"Titel 2[ - Projekt {P}]", {{"P", "7"}}, "Titel 2 - Projekt 7"},
        // Values lose their surrounding blanks; a name without value prints nothing.
        {"<{A}|{Fehlt}>", {{"A", "  x  y  "}}, "<x y|>"},
        {"\\[{A}\\]", {{"A", "1"}}, "[1]"},
        {"Seite {S}{", {{"S", "2"}}, "Seite 2{"},
        {"[offen {A}", {{"A", "1"}}, "offen 1"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.vorlage);
        const std::string text = FuelleText(f.vorlage, [&](const std::string& name) -> std::optional<std::string> {
            auto it = f.werte.find(name);
            if (it == f.werte.end()) return std::nullopt;
            return it->second;
        });
        EXPECT_EQ(text, f.erwartet);
    }
}

}  // namespace
