#pragma once
// The entries of a selection list as the catalogue lookups fill it: text, item data (a record or
// material number) and the selected entry. The desktop puts them into its combo boxes.
#include <string>
#include <string_view>
#include <vector>

struct ListenZeile {
    std::string text;
    long data = 0;
};

struct AuswahlListe {
    std::vector<ListenZeile> zeilen;
    int auswahl = -1;  // index of the selected entry; -1 none

    void Add(std::string text, long data = 0) { zeilen.push_back({std::move(text), data}); }
    // The first entry that begins with text / equals text, without regard to case; -1 when none.
    int FindeAnfang(std::string_view text) const;
    int FindeGleich(std::string_view text) const;
    // Text of the selected entry, empty when none is selected.
    std::string Auswahl() const;
};

// Equal without regard to case: ASCII and the accented letters that Windows-1252 holds.
bool GleichOhneFall(std::string_view a, std::string_view b);
// Whether text begins with head, without regard to case.
bool BeginntOhneFall(std::string_view text, std::string_view head);
