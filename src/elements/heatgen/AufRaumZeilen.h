#pragma once
// The rows of the multiple-occupancy room page: one per installation room, for every heat generator
// that shares it.
#include <memory>
#include <string>
#include <vector>

class CAufRaum_MF;

struct AufRaumZeile {
    std::string strNummer;             // the room's number as the row shows it
    std::vector<std::size_t> saetze;   // indexes of its records in the list
};

// The number is the room group, else the occupancy. The records of a room group that hold the same
// input share a row; without a group, records that repeat the number of the record before do.
std::vector<AufRaumZeile> AufRaumZeilen(const std::vector<std::unique_ptr<CAufRaum_MF>>& liste);
// Kind, exponent and supply-air pressure (with their status) of quelle into ziel, a record of the
// same room.
void GleicheAufRaum(const CAufRaum_MF& quelle, CAufRaum_MF& ziel);
