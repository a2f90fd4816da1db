#pragma once
// The administrative data of one flue-gas system: project number, editor, date, the address of
// the calculation's recipient and the site of the installation. The project page (desktop) edits
// a working copy and hands it back through TakeMaskenWerte; what the page does with the settings
// (editor list, date, automatic number) is here, so it needs no widgets to be tested.
#include <string>
#include <vector>

#include "kernel/CISCBase.h"
#include "kernel/CWString.h"

namespace brn {
class CArchive;
}
class CBrantelDoc;
struct CMaskenItem;

class CProjekt : public CISCBase {
public:
    // A place height not known; the place table answers the same for a place it lacks.
    static constexpr double kUnbekannteHoehe_m = -99.0;

    // A calendar date (day, month, four-digit year).
    struct Tag {
        int nTag = 1, nMonat = 1, nJahr = 2000;
    };

    CProjekt();
    CProjekt(const CProjekt& other);
    CProjekt& operator=(const CProjekt& other);

    // The project's part of the project file; the gates follow the archive's file version.
    void Serialize(brn::CArchive& ar);
    // Takes every member of the other object (of EHandy and EAnsprech only the texts).
    void Copy(const CProjekt& other);
    // Equal when the texts of every text value and of the three reserve texts are; status,
    // ZustBSM, ReserveZahl and the heights do not count.
    bool operator==(const CProjekt& other) const;
    bool operator!=(const CProjekt& other) const { return !(*this == other); }

    // Older files kept the post code in the place text ("12345 Musterstadt"): the part before
    // the first blank becomes the post code, the rest the place. Without a blank the post code
    // stays empty and the place as it is.
    static void TrennePlz(std::string& plz, std::string& ort);

    // ---- What the project page calls ----
    // The editor list of the settings (section "Bearbeiter", keys "0", "1", ... up to the first
    // empty one), sorted as the page's list shows it.
    static std::vector<std::string> LeseBearbeiterListe();
    // When the page opens: an empty editor becomes the last one used; an empty date (a new
    // project) becomes the date given, and with automatic numbering ("Projekt"/"Nr" not 0) the
    // project takes the next running number ("Projekt"/"LfdNr" + 1, written back).
    void InitSeite(const Tag& heute);
    // The same with today's local date.
    void InitSeite();
    // When the page stores: a new editor joins the list, which is written back in its order;
    // the editor becomes "Letzter". An empty editor changes nothing. The list is the page's.
    void SpeichereBearbeiter(std::vector<std::string>& liste) const;

    // Takes the page's working copy back. When it differs, the page's store step runs first
    // (seiteSpeichern, on the copy) and the document is marked modified; the texts enter no
    // calculation, so the result stays. Afterwards the project is complete, a document without a
    // file gets its default path as a proposal, and the base data take the project's place height
    // (a new height makes the result invalid).
    template <class Speichern>
    void TakeMaskenWerte(CProjekt& kopie, CBrantelDoc& doc, CMaskenItem& item, Speichern&& seiteSpeichern)
    {
        if (kopie != *this) {
            seiteSpeichern(kopie);
            MarkiereGeaendert(doc, false);
        }
        Uebernehmen(kopie, doc, item);
    }
    void TakeMaskenWerte(CProjekt& kopie, CBrantelDoc& doc, CMaskenItem& item)
    {
        TakeMaskenWerte(kopie, doc, item, [](CProjekt&) {});
    }

    // The path a document without one gets: the data folder (INI "Global"/"DatPfad", else the
    // current folder) and the project number as file name, ".BN1" or ".BN3" by the occupancy;
    // without a number "Unbenannt.BN1" or "Unbenannt.BN3".
    std::string GetStandardPfad(bool bMehrfachbelegung) const;
    // The project number as a file name: folder separators, control characters and dots that
    // would make ".." become '_' (it is typed by the user and must not lead the file elsewhere).
    static std::string DateinamenTeil(const std::string& nummer);

    // ---- CISCBase ----
    void SetVorschlag(CWerte*) override {}
    void Voreinstellung() override {}
    void EinheitGeaendert(CWerte*) override {}
    int WertGeaendert(CWerte*) override { return 0; }
    void RefreshWerte() override {}
    std::string GetIniSection() const override { return "PROJEKT"; }
    // The project data has no range checks.
    int CheckWerte(std::string* pstrFehler, std::vector<int>* pFehlerIds) override;
    bool GetListZeile(int*, std::string&, std::string&, std::string&, int, int) override { return false; }

    // m_nStatus (CISCBase): 0 new, 1 complete, 2 faulty; the picture of the tree item.
    CWString Nummer;      // project number
    CWString Bearbeiter;  // editor
    CWString Datum;       // "dd.mm.yyyy" when the program fills it
    CWString EName1;      // recipient
    CWString EName2;
    CWString EStrasse;
    CWString EOrt;
    CWString ETel;
    CWString EFax;
    CWString EEmail;
    CWString EHandy;
    CWString EInternet;
    CWString EAnsprech;   // contact person
    CWString KdNr;        // customer number
    CWString MatchCode;
    CWString VertNr;      // representative number
    CWString SName1;      // site
    CWString SName2;
    CWString SStrasse;
    CWString SOrt;
    CWString Anrede;      // salutation of the recipient
    CWString EPlz;
    CWString SPlz;
    CWString Rabatt;
    std::string ZustBSM;  // responsible district chimney sweep
    std::string Reserve1, Reserve2, Reserve3;
    int ReserveZahl = 0;
    double GeoHoeheEmpfaenger = kUnbekannteHoehe_m;  // geodetic height of the recipient's place, m
    double GeoHoeheStandort = kUnbekannteHoehe_m;    // geodetic height of the site's place, m; never stored

private:
    // The 24 text values in declaration order.
    std::vector<const CWString*> TextWerte() const;
    // bRechnung: the change enters the calculation, whose result no longer belongs to the input.
    static void MarkiereGeaendert(CBrantelDoc& doc, bool bRechnung);
    void Uebernehmen(const CProjekt& kopie, CBrantelDoc& doc, CMaskenItem& item);
};
