#pragma once
// PLZORT: places with post code and altitude.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/AuswahlListe.h"
#include "database/CBoolCol.h"
#include "database/CCharCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CPlzOrtTab : public CTabelle {
public:
    static constexpr const char* kName = "PLZORT";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PLZ.
    explicit CPlzOrtTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    // The places of a post code (tag PLZ; a shorter text finds every post code that begins
    // with it) fill liste. When ort is empty, plz is not empty and the list is not empty, ort
    // receives the first place, that entry is selected and the answer is true; otherwise nothing
    // is selected and the answer is false.
    bool FillOrtCombo(const std::string& plz, std::string& ort, AuswahlListe& liste);
    // Altitude GEOH of the place, m; -99 when the post code is empty or no record of that post
    // code has exactly that ORT (case counts). *land receives LAND (emptied first). When the
    // table has the field JPG, *ortId receives the place's ID (the place of the site); the
    // caller hands it to the document.
    double GetGeoHoehe(const std::string& plz, const std::string& ort, std::string* land = nullptr,
                       std::optional<long>* ortId = nullptr);
    // Picture name JPG and supplier LIEFER of the place with that ID (tag ID); both empty when
    // there is none.
    void GetBildLieferant(long id, std::string* jpg, std::string* liefer);

    // Answer of GetGeoHoehe for a place that is not in the table.
    static constexpr double kKeineHoehe = -99.0;
    // An altitude as typed, m: a whole number that fits GEOH (5 places, -9999 to 99999; "350.0"
    // counts as 350), blanks around it allowed; nullopt for anything else, empty text included.
    static std::optional<long> HoeheAusText(std::string_view text);

    CCharCol m_PLZ;
    CCharCol m_ORT;
    CCharCol m_LAND;
    CNumericCol m_GEOH;
    CBoolCol m_HAND;
    CCharCol m_JPG;
    CNumericCol m_ID;
    CCharCol m_LIEFER;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagPLZ = -1;
    int m_tagKEYORT = -1;
    int m_tagID = -1;
};
