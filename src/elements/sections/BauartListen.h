#pragma once
// The catalogue lists of the construction-type page: manufacturers of the systems a section may
// use, the systems of one manufacturer with the layer materials, and the use code of the section's
// default construction type.
#include <string>
#include <vector>

#include "database/AuswahlListe.h"

class CRohr;

// Headings of the type lists (drawn as headings, never chosen).
inline constexpr const char* kUeberschriftSysteme = "@Systeme";
inline constexpr const char* kUeberschriftMaterialien = "@Schichtmaterialien";

// "-" (item data 0: no manufacturer, whose list holds the layer materials), then the manufacturers
// (item data HNR) of the BAUART records in table order that the section admits (bSchacht: whose
// SCHACHT is true), each once: a name that an earlier entry begins with (without regard to case) is
// not added again.
std::vector<ListenZeile> BauartHerstellerListe(CRohr& r, bool bSchacht);
// The systems of manufacturer nHersteller sorted by BEZEICHNUN (item data: the record number; a
// name whose second character is '-' loses its first two), for manufacturer 0 under the heading
// "@Systeme" and followed by "@Schichtmaterialien" and the materials for the inner pipe (or the
// shaft), item data minus MATNR.
std::vector<ListenZeile> BauartTypListe(CRohr& r, long nHersteller, bool bSchacht);
// The number in the INI keys "DefBauArt%d" of the section.
int BauartNutzung(CRohr& r);
// The first entry whose text begins with the text (without regard to case); -1 none.
int SucheAnfang(const std::vector<ListenZeile>& liste, const std::string& text);
