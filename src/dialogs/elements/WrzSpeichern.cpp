/*
 * Appends a heat generator's values as a new record and enters its manufacturer. SpeichereWrz
 * settles the questions first and remembers a duplicate's record number, then appends a blank
 * record, lets SchreibeFelder fill it and flushes. After that the duplicate is deleted and
 * SchreibeHersteller runs. Both helpers write through columns that act on the table's current
 * record, so the position in the table matters at each step. A return before the end leaves
 * bGespeichert false.
 */
#include "dialogs/elements/WrzSpeichern.h"

#include <algorithm>

#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "database/CWaermeDBTab.h"
#include "elements/heatgen/CWaerme.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace brn::dlg {

namespace {

constexpr int IDS_SPEICHERN_FRAGE = 10009;
// Takes the type's name as its argument.
constexpr int IDS_DUPLIKAT = 217;
constexpr int IDS_NICHT_AKTUALISIERT = 218;
constexpr int IDS_SCHREIBFEHLER = 219;

// Expects the newly appended record to be current and leaves flushing to the caller. Columns not
// set here stay blank.
void SchreibeFelder(const CWaerme& w, CWaermeDBTab& t, int nBrst)
{
    t.m_BRST.SetInt(nBrst);
    t.m_BRENNSTOFF.SetInt(-1);
    // Pairs the values with their columns, so that one routine stores full and part load. Both
    // lists below fill it by position: two swapped pointers of the same type would compile and
    // store a value in the wrong column.
    struct Last {
        const CWDouble *qn, *qf, *eta, *co2, *m, *tw, *pw, *pwu;
        CNumericCol *cqn, *cqf, *cqff, *ceta, *cetaf, *cco2, *cco2f, *cm, *cmf, *ctw, *cpw, *cpwf, *cpwu;
    };
    const Last voll{&w.Qn, &w.Qf, &w.Eta, &w.CO2, &w.M, &w.Tw, &w.Pw, &w.Pwu, &t.m_QN, &t.m_QF, &t.m_QF_F,
                    &t.m_ETA, &t.m_ETA_F, &t.m_CO2, &t.m_CO2_F, &t.m_M, &t.m_M_F, &t.m_TW, &t.m_PW, &t.m_PW_F, &t.m_PWU};
    const Last teil{&w.Qn_TL, &w.Qf_TL, &w.Eta_TL, &w.CO2_TL, &w.M_TL, &w.Tw_TL, &w.Pw_TL, &w.Pwu_TL,
                    &t.m_QN_TL, &t.m_QF_TL, &t.m_QF_F_TL, &t.m_ETA_TL, &t.m_ETA_F_TL, &t.m_CO2_TL, &t.m_CO2_F_TL,
                    &t.m_M_TL, &t.m_M_F_TL, &t.m_TW_TL, &t.m_PW_TL, &t.m_PW_F_TL, &t.m_PWU_TL};
    // Qf, Eta, CO2, M and Pw have a second column for their status, stored beside the number; Qn,
    // Tw and Pwu are stored as numbers only.
    auto last = [](const Last& l) {
        l.cqn->SetDouble(l.qn->m_dW);
        l.cqf->SetDouble(l.qf->m_dW);
        l.cqff->SetInt(l.qf->m_nStatus);
        l.ceta->SetDouble(l.eta->m_dW);
        l.cetaf->SetInt(l.eta->m_nStatus);
        l.cco2->SetDouble(l.co2->m_dW);
        l.cco2f->SetInt(l.co2->m_nStatus);
        l.cm->SetDouble(l.m->m_dW);
        l.cmf->SetInt(l.m->m_nStatus);
        l.ctw->SetDouble(l.tw->m_dW);
        l.cpw->SetDouble(l.pw->m_dW);
        l.cpwf->SetInt(l.pw->m_nStatus);
        l.cpwu->SetDouble(l.pwu->m_dW);
    };
    last(voll);
    t.m_TLFLAG.SetInt(w.Teillast.m_sW);
    // Without part load its columns stay blank, whatever the _TL values hold.
    if (w.Teillast.m_sW != 0) last(teil);
    t.m_QFORM.SetInt(w.QForm.m_sW);
    t.m_DHW.SetDouble(w.Dhw.m_dW);
    t.m_L1.SetDouble(w.L1.m_dW);
    t.m_L2.SetDouble(w.L2.m_dW);
    t.m_DHA.SetDouble(w.Dha.m_dW);  // a table without the field leaves the column unbound
    t.m_FEU_BR.SetDouble(w.FeuBr.m_dW);
    t.m_FEU_H.SetDouble(w.FeuH.m_dW);
    t.m_HERSTELLER.SetStr(w.Hersteller.m_cs);
    t.m_TYPSOUND.SetStr(CDatenbank::GetSoundex(w.Typ.m_cs));
    t.m_TYP.SetStr(w.Typ.m_cs);
    t.m_BAUJAHR.SetStr(w.Baujahr.m_cs);
    t.m_VOLFLAG.SetInt(w.VolFlag);
    t.m_VOLO2.SetInt(w.O2Flag);
    t.m_PWUFLAG.SetInt(w.PwuFlag);
    t.m_HAND.SetBool(true);
    // The field BETA stands for the whole group: a table without it gets none of the four columns
    // and draws no new number.
    if (t.GetData()->FieldIndex("BETA") >= 0) {
        t.m_BETA.SetDouble(w.Beta.m_dW);
        t.m_KONZ.SetInt(w.Konz.m_sW);
        t.m_CENR.SetStr(w.CENR.m_cs);
        t.m_WRZNR.SetInt(t.GetNeueWrzNr());
    }
    if (t.GetData()->FieldIndex("PFMAX") >= 0) t.m_PFMAX.SetDouble(w.PfMax.m_dW);
}

// The manufacturer record of heat generators: a new one numbered from 2000, else the fuel added.
void SchreibeHersteller(CHerstellerTab& h, const std::string& strHersteller, int nBrst)
{
    // A closed manufacturer table is passed over; the heat generator is already stored by then.
    if (!h.IsOpen()) return;
    brn::CXBaseTable& d = *h.GetData();
    const std::string brst = brn::Format("%02d;", nBrst);
    long nGefunden = 0, nMax = 0;
    // Goes through the records by number. nMax counts live records of every VONWAS kind, so a new
    // number is not one of theirs; the match must be of kind 1, and the first one found is kept.
    for (long r = 1; r <= d.RecCount(); ++r) {
        d.Go(r);
        if (d.Deleted()) continue;
        nMax = std::max(nMax, static_cast<long>(h.m_HNR.GetInt()));
        if (!nGefunden && h.m_VONWAS.GetInt() == 1 && CTabelle::OhneEndLeer(h.m_HERSTELLER.GetStr()) == strHersteller)
            nGefunden = r;
    }
    if (!nGefunden) {
        d.AppendBlank();
        h.m_VONWAS.SetInt(1);
        // With 1540 as the highest number the new one is 2000, with 2003 it is 2004.
        h.m_HNR.SetInt(std::max(nMax + 1, 2000L));
        h.m_HERSTELLER.SetStr(strHersteller);
        h.m_BRST.SetStr(brst);
    } else {
        d.Go(nGefunden);
        // Trimmed first, so that the new fuel follows the last entry directly: "01;03;" becomes
        // "01;03;05;". A fuel already listed changes nothing.
        const std::string alt = CTabelle::OhneEndLeer(h.m_BRST.GetStr());
        if (alt.find(brst) == std::string::npos) h.m_BRST.SetStr(alt + brst);
    }
    d.Flush();
}

}  // namespace

WrzSpeichernErgebnis SpeichereWrz(const CWaerme& w, CWaermeDBTab& wdb, CHerstellerTab* pHerst, bool bBestaetigen,
                                  const WrzFrage& frage)
{
    WrzSpeichernErgebnis erg;
    if (!wdb.IsOpen()) return erg;
    // With bBestaetigen false neither this question nor the search for a duplicate takes place,
    // and the record is added beside an equal one.
    if (bBestaetigen && frage(brn::LoadString(IDS_SPEICHERN_FRAGE), brn::MB_YESNO, brn::MB_ICONQUESTION) != brn::IDYES)
        return erg;
    const int nBrst = w.GetBrennstoffZeile().BRSTNR;
    brn::CXBaseTable& d = *wdb.GetData();

    // The duplicate: the same manufacturer, type and fuel number, compared as values.
    long nAlt = 0;
    if (bBestaetigen) {
        const std::string hersteller = w.Hersteller.m_cs, typ = w.Typ.m_cs;
        // The predicate holds its own copies of the texts to compare but reads the columns of wdb,
        // which follow the record being tested.
        wdb.SetQuery([&wdb, hersteller, typ, nBrst](const brn::CXBaseTable& t) {
            return !t.Deleted() && CTabelle::OhneEndLeer(wdb.m_HERSTELLER.GetStr()) == hersteller &&
                   CTabelle::OhneEndLeer(wdb.m_TYP.GetStr()) == typ && wdb.m_BRST.GetInt() == nBrst;
        });
        if (wdb.GetRelation() && wdb.GetRelation()->Top() == brn::XB_OK && wdb.GetRelation()->Count() > 0) {
            // Just one record is remembered for replacement, even when several match.
            nAlt = d.RecNo();
            const std::string text = brn::FormatString(IDS_DUPLIKAT, CTabelle::OhneEndLeer(wdb.m_TYP.GetStr()).c_str());
            if (frage(text, brn::MB_YESNO, brn::MB_ICONQUESTION) != brn::IDYES) {
                // The filter is lifted on this way out as well, or the table would go on showing
                // only the duplicates.
                wdb.SetQuery({});
                return erg;
            }
        }
        wdb.SetQuery({});
    }

    if (d.AppendBlank() != brn::XB_OK) {
        frage(brn::LoadString(IDS_NICHT_AKTUALISIERT), brn::MB_OK, brn::MB_ICONINFORMATION);
        return erg;
    }
    SchreibeFelder(w, wdb, nBrst);
    const long nNeu = d.RecNo();
    // On a failed write the duplicate has not been touched.
    if (d.Flush() != brn::XB_OK) {
        frage(brn::LoadString(IDS_SCHREIBFEHLER), brn::MB_OK, brn::MB_ICONERROR);
        return erg;
    }
    // Only now that the new record is written does the old one go.
    if (nAlt && d.Go(nAlt) == brn::XB_OK) {
        d.Delete();
        d.Flush();
        // Delete only marks the record; the caller packs the table later.
        erg.bPacken = true;
    }
    // Handling the duplicate moved the table away from the new record.
    d.Go(nNeu);
    erg.bGespeichert = true;
    erg.nSatz = nNeu;
    if (pHerst) SchreibeHersteller(*pHerst, w.Hersteller.m_cs, nBrst);
    return erg;
}

}  // namespace brn::dlg
