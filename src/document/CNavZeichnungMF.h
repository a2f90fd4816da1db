#pragma once
// The picture of a multiple-occupancy system as geometry: a building section with one chimney and
// the floors one above the other, each with its heat generators and connecting pieces. The view's
// and the panel's picture span E x E units with y pointing down and record every clickable part as
// a marker of the root; the report picture is drawn into a rectangle of the page's units.
#include <string>
#include <vector>

#include "document/CNavZeichnung.h"

class CBrantelDoc;

// What the occupancy picture reads of the document.
struct NavAnlageMF {
    std::vector<int> anPositionen;  // heat generators of each floor (Belegung 1 first)
    std::vector<int> anGruppe;      // how each floor's pieces are grouped (DwGruppe)
    int nLage = 0;                  // 0 in the building
    int nKopfDaemmung = 0;          // cladding kind of the head
    int nAbsSchorn = 0;             // chimney sections above the top floor, the top piece included
    int nAnzahlSchornAbschnitte = 0;  // the same for the report (DwAnzahlSchornAbschnitte)
    bool bAufsatz = false;
    bool bAlleBetriebszustaende = true;
    bool bWrzUeberdruck = false;
    bool bNachweis = false;         // DwNachweisMF
    bool bErgebnisGueltig = true;   // the document holds a valid result: the verdict is one
    bool bSaugerHinweis = false;    // a chosen fan reaches the operating point: the note that it ensures the function
    std::string strSaugerBedingung;  // otherwise the fan the verdict counts on, in a sentence; empty without one

    // The floors and flags of the document; the sections above the top floor from the program
    // state, which the view sets before drawing.
    static NavAnlageMF Aus(CBrantelDoc& doc);
    int Belegungen() const { return static_cast<int>(anPositionen.size()); }
    int Gruppe(int nBelegung) const;
    // Any of the first five floors has more than three positions.
    bool VielePositionen() const;
};

class CNavZeichnungMF {
public:
    // doc may be null (tests): the boxes then carry no texts.
    CNavZeichnungMF(CBrantelDoc* pDoc, const NavAnlageMF& anlage, int nZeilenAbstand = 30);

    // The view's (nVerschiebung 200, bPanel false) or the panel's (-1, true) picture; empties and
    // rebuilds the root's markers and sets its wide flag. False for a single-occupancy tree.
    bool Ansicht(CNavigate& root, int nVerschiebung, bool bPanel);
    // The report picture ("Belegungsskizze") in the rectangle, y growing downwards.
    void Druck(int b, int t, int c, int d);
    // The outline of the selected marker in the panels; never in the view.
    void DrawPosMAuswahl(const CNavigate& root, bool bAnsicht);

    int m_nE = 1250;       // picture side of the view and the panel
    int m_nU = 0;          // horizontal shift of the drawing
    bool m_bBreit = false;
    CNavZeichnung m_z;     // shapes with pen, brush, font and text colour

private:
    void Bild(CNavigate& root);
    std::string Text(int nId, int nBelegung, int nPosition) const;
    void Marke(CNavigate& root, bool bVorn, int nArt, int nBelegung, int nPosition, int x1, int y1, int x2, int y2);
    NavAnlageMF m_a;
    int m_bDrucken = 1;    // 1 the view: the boxes carry their texts
};
