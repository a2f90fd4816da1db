#pragma once
// SAUGER: flue-gas fans with the coefficients of their characteristic curves (stored as text).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "database/AuswahlListe.h"
#include "database/CBoolCol.h"
#include "database/CCharCol.h"
#include "database/CNumericCol.h"
#include "database/CTabelle.h"

class CSaugerTab : public CTabelle {
public:
    static constexpr const char* kName = "SAUGER";

    // Opens or creates the table (path without extension, for example folder / kName);
    // selects the working tag PRIMARY.
    explicit CSaugerTab(const std::filesystem::path& file);
    // The open-or-create rule; 0 or the error code.
    int Open(const std::filesystem::path& file);
    using CTabelle::SetQuery;

    // The data of one fan as the fan page takes it over.
    struct SaugerDaten {
        double a = 0.0, b = 0.0, c = 0.0, d = 0.0;  // curve coefficients, dp in Pa over V in m3/h
        double volMin = 0.0, volMax = 0.0;          // m3/h
        std::string bmp;
        double omega = 0.0;
        double c4 = 0.0;
    };
    // Goes to record recNo and hands over its data; nullopt when the record does not exist.
    std::optional<SaugerDaten> GetSaugerDaten(long recNo);
    // Pressure of the current record's curve at the volume flow v, Pa (at 1.2 kg/m3):
    // dp(V) = A V^3 + B V^2 + C V + D, the coefficients read from their text fields.
    double fnKennlinie(double v) const;
    // Axis maxima of the fan diagram for the current record: the next multiple of 50 Pa above D
    // and the next multiple of 500 m3/h above VOLMAX.
    void GetDiagrammGrenzen(double* dpMax, double* volMax) const;

    // Fills liste with the fans of manufacturer hersteller, in rising VOLMAX: with fanList the
    // fans marked ISFAN, else those of the country of INI "Sauger"/"Land" whose EINSATZ shares a
    // bit with useMask. It chooses the fan with the smallest pressure dp(v) * density / 1.2 that
    // still reaches dpRequired at the volume flow v (below its VOLMAX), among the fans whose text
    // holds the INI filter "Sauger"/"<hersteller>_<useMask>". *chosen receives its text.
    // An entered fan in *current (cut at a tab) stays selected: answer true. Without one,
    // *current takes the chosen fan and it is selected; when no fan fits, *chosen receives
    // "Keinen passenden Rauchsauger gefunden." and the answer is false.
    // The relation keeps the query and the sort set here.
    bool FillSaugerCombo(AuswahlListe& liste, double v, double dpRequired, std::string* chosen, long hersteller,
                         std::string* current, int useMask, double density, bool fanList);
    // Whether any fan of the country of INI "Sauger"/"Land", of any manufacturer, whose EINSATZ
    // shares a bit with useMask reaches dpRequired at the volume flow v (below its VOLMAX) at that
    // density: what the page's choice would find with every manufacturer. The relation keeps the
    // query set here.
    bool HatPassenden(double v, double dpRequired, int useMask, double density);

    // The field list a missing table is created from and the tag list of its index.
    static const std::vector<brn::XBaseFieldDef>& FieldDefs();
    static const std::vector<brn::XBaseTagDef>& TagDefs();

    CCharCol m_BEZEICHNUN;
    CCharCol m_TYP;
    CNumericCol m_VOLMIN;
    CNumericCol m_VOLMAX;
    CCharCol m_A;
    CCharCol m_B;
    CCharCol m_C;
    CCharCol m_D;
    CCharCol m_LAND;
    CCharCol m_BMP;
    CNumericCol m_HERSTELLER;
    CNumericCol m_EINSATZ;
    CNumericCol m_OMEGA;
    CBoolCol m_ISFAN;
    CCharCol m_C4;

    // Tag handles (-1 when the table lacks the tag).
    int m_tagHERSTELLER = -1;
    int m_tagPRIMARY = -1;
    int m_tagLAND = -1;
};
