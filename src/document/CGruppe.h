#pragma once
// What a group of multiple occupancy holds: the heat generators, connecting pieces, chimney sections
// or installation rooms of one group number, which of them hold the same input, and the values in
// which they differ. What belongs to a member's place (occupancy, position, inlet, top piece,
// air-transfer opening, section kind, the room of a heat generator) is its own and never compared.
// The document answers it (CBrantelDoc::GruppeDerArt); the layout's take-over, the tree of the guided
// input and the take-over of a group's pages all ask it.
#include <cstddef>
#include <string>
#include <vector>

class CISCBase;

struct CGruppe {
    enum Art { WAERME, VERB, SCHORN, RAUM };
    static constexpr Art kArten[] = {WAERME, VERB, SCHORN, RAUM};

    struct Mitglied {
        CISCBase* pElement = nullptr;
        int nBelegung = 0;      // a section's number
        int nPosition = 0;      // 0 for a section
        int nGruppeBisher = 0;  // its group as the document stands
        std::size_t nWie = 0;   // the first member holding the same input (its own index when none before)
    };

    Art art = WAERME;
    int nGruppe = 0;
    std::vector<Mitglied> mitglieder;  // by occupancy and position, sections by number

    // "1.1", a section "3"; in a line of values a section is "Abschnitt 3".
    std::string Name(std::size_t i) const;
    std::string Kurzname(std::size_t i) const;
    // Member i holds the input of member j.
    bool Gleich(std::size_t i, std::size_t j) const { return mitglieder[i].nWie == mitglieder[j].nWie; }
    // The index of the member with that element; the size when it is none.
    std::size_t Index(const CISCBase* pElement) const;
    // One line per value in which the members differ from member q, each naming the members' values:
    // "Nennwärmeleistung Qn: 1.1 20 kW, 2.1 18 kW". Only the members in nur (all when empty).
    std::vector<std::string> Unterschiede(std::size_t q, const std::vector<std::size_t>& nur = {}) const;

    // The input of two elements of the kind agrees.
    static bool GleicheEingabe(Art art, const CISCBase& a, const CISCBase& b);
    // Member ziel takes the input of quelle and keeps its place; without bWerte (the input agrees
    // already) only the statuses of the pages, so that its results stay.
    static void Uebertrage(Art art, const CISCBase& quelle, CISCBase& ziel, bool bWerte);
};

// The names as a German enumeration: "a", "a und b", "a, b und c".
std::string Aufzaehlung(const std::vector<std::string>& namen);
