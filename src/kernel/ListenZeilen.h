#pragma once
// Appends the rows of one listing group of one element: the group number and the element's two
// ids stay the same for every row, so a table reads as a sequence of labels and values.
#include <string>

#include "kernel/CAusgabeZeile.h"

class CWDouble;

class ListenZeilen {
public:
    ListenZeilen(CAusgabeZeilen& zeilen, int nGruppe, int nBelegung, int nPosition)
        : m_zeilen(zeilen), m_nGruppe(nGruppe), m_nBelegung(nBelegung), m_nPosition(nPosition)
    {
    }

    // A row of the kind (CAusgabeZeile::Art) with the label.
    CAusgabeZeile* Zeile(int nArt, const std::string& strBezeichnung = {});
    // A row labelled by a string id; a missing text leaves the label empty.
    CAusgabeZeile* ZeileId(int nArt, int nText);
    // An info row: the label and one text in value 1.
    CAusgabeZeile* Info(int nText, const std::string& strText = {});
    // A value row of a value object: its compact text in value 1 and its unit's name.
    CAusgabeZeile* Wert(int nText, const CWDouble& w);
    CAusgabeZeile* Wert(const std::string& strBezeichnung, const CWDouble& w);
    // A value row of a number in value 1 with a fixed unit text.
    CAusgabeZeile* Zahl(int nText, double x, const char* pszEinheit);
    CAusgabeZeile* Zahl(const std::string& strBezeichnung, double x, const char* pszEinheit);

    // The compact text of a number as a value object without unit shows it (CWDouble::GetKurzText).
    static std::string KurzText(double x);

    int Gruppe() const { return m_nGruppe; }

private:
    CAusgabeZeilen& m_zeilen;
    int m_nGruppe;
    int m_nBelegung;
    int m_nPosition;
};
