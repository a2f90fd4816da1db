#pragma once
// What a layer material of the catalogue proposes for the fields of its wall: the usual thickness
// of such a layer (MATERIAL column DICKE) and the mean roughness of its surface (RAUHIGKEIT), each
// inside the range of the field it goes into. Where the catalogue says nothing (an older table
// without the columns, a material without a value) the program cannot know the wall and takes what
// gives the less favourable result: the thinnest wall the field takes (the least insulation) and
// the roughest surface (the most friction and cooling).
#include <optional>
#include <string>

class CWDouble;
class CWdw;

// MATERIAL: the single-wall steel pipe the program takes itself for a wall nobody chose.
constexpr int kMaterialStahlrohr = 3;

// The thickness proposal of material nMatNr for a layer's thickness field, m.
double MaterialDickeVorschlag(int nMatNr, const CWDouble& feld);
// The roughness proposal of material nMatNr for a roughness field, m.
double MaterialRauhigkeitVorschlag(int nMatNr, const CWDouble& feld);
// Layer nSchicht of the wall takes material nMatNr (CWdw::SetSchichtWert) as a planner meets it on
// a page: a thickness he typed stays his, any other is the material's proposal; a field without a
// range (the air gap of a wall with a shaft, whose width the gap gives) keeps what it holds. 0, or
// the table's answer.
int SetzeSchichtMaterial(CWdw& wdw, int nSchicht, int nMatNr);
// The MATNR of the material of exactly that name; none when the table holds no such material.
std::optional<int> MaterialNummer(const std::string& strName);
