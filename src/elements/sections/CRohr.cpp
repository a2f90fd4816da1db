// The flue section: construction, copy, comparison, project file, and what it answers to the
// chain walks and the input pages. The catalogue lookups are in CRohrKatalog.cpp, the geometry
// and the air-flue set-up in CRohrGeometrie.cpp.
#include "elements/sections/CRohr.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "database/CBauartTab.h"
#include "database/CDatenbank.h"
#include "database/CMaterialTab.h"
#include "document/CAufBauE.h"
#include "elements/fittings/CSKopf.h"
#include "elements/sections/RohrDach.h"
#include "elements/sections/SchichtVorschlag.h"
#include "kernel/CMEinheitListe.h"
#include "kernel/Hilfsfunktionen.h"
#include "kernel/TagText.h"
#include "platform/Archive.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

// Attachment codes of the outlet (its kind character): blank none, CR rain hood, '!' top piece,
// '"' air-flue top piece.
constexpr int kAufsatzKeiner = 32;
constexpr int kAufsatzRegenhaube = 13;
constexpr int kAufsatzAufsatz = 33;
constexpr int kAufsatzLas = 34;

// Sections alive: the first loads the inner-dimension lists, the last frees them.
int g_nRohre = 0;

// String ids.
constexpr unsigned short IDS_PROMPT_HILFE = 40;
constexpr unsigned short IDS_PROMPT_BAUART = 214;
constexpr unsigned short IDS_PROMPT_BAUART_SCHACHT = 215;
constexpr unsigned short IDS_PROMPT_DAEMMUNG = 222;
constexpr unsigned short IDS_PROMPT_SCHICHTEN = 223;
constexpr unsigned short IDS_BEREICH_WINKEL = 91;
constexpr unsigned short IDS_BEREICH_VERSATZ = 59;
constexpr int IDS_BOGEN_MITTEL = 155;
constexpr int IDS_KNICK = 280;
constexpr int IDS_ABZWEIGE = 281;

constexpr double kEintrittWinkel_Grad = 87.0;  // inlet angle of a new section
constexpr double kUnbegrenzt_m = 9999.0;       // length above the shaft without a bound

// The index of a record of the array; the invalid-argument error when there is none.
std::size_t Index(const CRechnenListe& a, int n)
{
    if (n < 0 || static_cast<std::size_t>(n) >= a.size())
        throw std::out_of_range("flue section: no calculation record " + std::to_string(n));
    return static_cast<std::size_t>(n);
}

}  // namespace

// ---- Construction ----

CRohr::CRohr()
{
    ++g_nRohre;
    if (!InnenTab().bGeladen) LoadInnenTab();
    InitWerte();
    brn::ProgramState().m_nRSVariante = brn::AppIni().GetInt("Global", "RSVariante", 1) != 0 ? 1 : 0;
}

CRohr::CRohr(const CRohr& other) : CRohr()
{
    Kopiere(other, KOPIERE_ALLES);
}

void CRohr::InitWerte()
{
    m_cwsSchichten.m_sW = 1;
    m_cwstrKlassifizierung.Init(IDC_KLASSIFIZIERUNG, 0, IDS_PROMPT_HILFE, WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0,
                                0.0, 0.0);
    m_cwstrBauart.Init(IDC_BAUART, 0, IDS_PROMPT_BAUART, 26, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwstrBauartSchacht.Init(IDC_BAUART_SCHACHT, 0, IDS_PROMPT_BAUART_SCHACHT, 24, EA_TEXT, 0, 0, 0, WS_EINGABE,
                              0, 0.0, 0.0);
    m_cwstrDaemmung.Init(IDC_DAEMMUNG, 0, IDS_PROMPT_DAEMMUNG, 56, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwsSchichten.Init(IDC_SCHICHTEN, 0, IDS_PROMPT_SCHICHTEN, WT_HILFE, EA_TEXT, 0, 0, 0, WS_EINGABE, 0, 0.0,
                        0.0);
    m_cwdHges.Init(IDC_HGES, 0, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL, EH_M, EH_M, 0, WS_EINGABE, 0, 0.0, 0.0);
    m_cwdVersatzWinkel.Init(IDC_VERSATZ_WINKEL, 0, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL_POSITIV, 0, 0, 0,
                            WS_EINGABE, IDS_BEREICH_WINKEL, 0.0, 80.0);
    const unsigned short ids[] = {IDC_VERSATZ_V, IDC_VERSATZ_L, IDC_VERSATZ_H};
    CWDouble* werte[] = {&m_cwdVersatzV, &m_cwdVersatzL, &m_cwdVersatzH};
    for (int i = 0; i < 3; ++i)
        werte[i]->Init(ids[i], 0, IDS_PROMPT_HILFE, WT_HILFE, EA_ZAHL_POSITIV, 0, 0, 0, WS_EINGABE,
                       IDS_BEREICH_VERSATZ, 0.0, 99999.0);
}

CRohr::~CRohr()
{
    --g_nRohre;
    m_aRechnenDruck.clear();
    m_aRechnenTemp.clear();
    if (g_nRohre == 0) InnenTab().Leeren();
    m_aBauartRohr.clear();
    m_aBauartSchacht.clear();
    m_aBauartDaemmung.clear();
}

int CRohr::AddRechnen(CRechnenListe& a)
{
    a.push_back(std::make_unique<CRechnen>(nullptr));
    return static_cast<int>(a.size()) - 1;
}

void CRohr::ClearBauartListe(int nListe)
{
    if (nListe == 0)
        m_aBauartRohr.clear();
    else if (nListe == 1)
        m_aBauartSchacht.clear();
}


CGrunddaten* CRohr::Grunddaten() const { return m_pAufbau ? &m_pAufbau->Grunddaten : nullptr; }

CDocWert CRohr::DokWert(int nId, int nParam2) const
{
    CDocWertQuelle* doc = GetDokument();
    return doc ? doc->GetWert(nId, nParam2) : CDocWert();
}

bool CRohr::IstObersterSchornAbschnitt() const
{
    return !m_bVerb && m_nBelegung == DokWert(DwLetzterSchornAbschnitt).Int();
}

CRechnen* CRohr::Satz(bool bTemp, int nFall) const
{
    const CRechnenListe& a = bTemp ? m_aRechnenTemp : m_aRechnenDruck;
    if (nFall < 0 || static_cast<std::size_t>(nFall) >= a.size()) return nullptr;
    return a[static_cast<std::size_t>(nFall)].get();
}

// ---- Copy and comparison ----

void CRohr::Kopiere(const CRohr& o, int nMaske)
{
    if (this == &o) return;
    // The copy may change the path or the lengths it was worked out from.
    m_nNusseltLauf = 0;

    if (nMaske & KOPIERE_REST) {
        CopyModul(o);
        // A copy belongs to the same document (the pages' working copies ask it too).
        SetDokument(o.GetDokument());
        m_nStatus = o.m_nStatus;
        m_cwdL = o.m_cwdL;
        m_cwdH = o.m_cwdH;
        m_cwdHges = o.m_cwdHges;
        m_cwdAnteilFrei = o.m_cwdAnteilFrei;
        m_cwdLaengeFrei = o.m_cwdLaengeFrei;
        m_bFreiNullGetippt = o.m_bFreiNullGetippt;
        m_cwdAnteilKalt = o.m_cwdAnteilKalt;
        m_cwdLaengeKalt = o.m_cwdLaengeKalt;
        m_cwdAnteilWarm = o.m_cwdAnteilWarm;
        m_cwdLaengeWarm = o.m_cwdLaengeWarm;
        m_cwdLaengeRaum = o.m_cwdLaengeRaum;
        m_cwdAnteilRaum = o.m_cwdAnteilRaum;
        m_cwdSummeZeta = o.m_cwdSummeZeta;
        m_cwdAlphaA = o.m_cwdAlphaA;
        m_cwdTu = o.m_cwdTu;
        m_dHoehe = o.m_dHoehe;
        m_Zeta = o.m_Zeta;
        m_cwdLaengeUeberSchacht = o.m_cwdLaengeUeberSchacht;
        m_cwdEintrittWinkel = o.m_cwdEintrittWinkel;
        m_cwsEintrittArt = o.m_cwsEintrittArt;
        m_bEintritt = o.m_bEintritt;
        m_ZetaSchacht = o.m_ZetaSchacht;
        m_cwdSummeZetaSchacht = o.m_cwdSummeZetaSchacht;
        m_bMantelLaenge = o.m_bMantelLaenge;
        m_bAufsatz = o.m_bAufsatz;
        m_bUeberStroem = o.m_bUeberStroem;
        m_pUeberStroem.reset();
        if (o.m_pUeberStroem) m_pUeberStroem = std::make_unique<CUeberStroem>(*o.m_pUeberStroem);
        m_AbluftVentil.Copy(o.m_AbluftVentil);
        m_nArt = o.m_nArt;
        // A line of its own, for the source's layout, with the source line's values.
        m_pVerbLuft.reset();
        if (o.m_pVerbLuft) {
            m_pVerbLuft = std::make_unique<CVerbLuft>(o.m_pAufbau);
            m_pVerbLuft->Copy(*o.m_pVerbLuft);
        }
        m_cwdVersatzWinkel = o.m_cwdVersatzWinkel;
        m_cwdVersatzV = o.m_cwdVersatzV;
        m_cwdVersatzL = o.m_cwdVersatzL;
        m_cwdVersatzH = o.m_cwdVersatzH;
        for (int i = 0; i < 5; ++i) m_nVersatz[i] = o.m_nVersatz[i];
        m_bSchachtManuell = o.m_bSchachtManuell;
        m_nFall = o.m_nFall;
        KopiereRechnenListe(m_aRechnenTemp, o.m_aRechnenTemp);
        KopiereRechnenListe(m_aRechnenDruck, o.m_aRechnenDruck);
        m_Kennzeichnung = o.m_Kennzeichnung;
    }

    if (nMaske & KOPIERE_QUERSCHNITT) {
        m_cwsQForm = o.m_cwsQForm;
        m_cwdDh = o.m_cwdDh;
        m_cwdA = o.m_cwdA;
        m_cwdU = o.m_cwdU;
        m_cwdWeite1 = o.m_cwdWeite1;
        m_cwdWeite2 = o.m_cwdWeite2;
        m_cwdDha = o.m_cwdDha;
        m_cwsQFormSchacht = o.m_cwsQFormSchacht;
        m_cwdDhSchacht = o.m_cwdDhSchacht;
        m_cwdASchacht = o.m_cwdASchacht;
        m_cwdUSchacht = o.m_cwdUSchacht;
        m_cwdWeite1Schacht = o.m_cwdWeite1Schacht;
        m_cwdWeite2Schacht = o.m_cwdWeite2Schacht;
        m_cwdUaSchacht = o.m_cwdUaSchacht;
        m_cwdDhaSchacht = o.m_cwdDhaSchacht;
    }

    if (nMaske & KOPIERE_BAUART) {
        m_pAufbau = o.m_pAufbau;
        m_bAuswahlRohr = o.m_bAuswahlRohr;
        m_bAuswahlSchacht = o.m_bAuswahlSchacht;
        m_bAuswahlDaemmung = o.m_bAuswahlDaemmung;
        m_cwstrBauart = o.m_cwstrBauart;
        m_cwstrKlassifizierung = o.m_cwstrKlassifizierung;
        m_nHerstellerSchacht = o.m_nHerstellerSchacht;
        m_cwsWandArt = o.m_cwsWandArt;
        m_cwdWangendicke = o.m_cwdWangendicke;
        m_cwdWdw = o.m_cwdWdw;
        m_cwdRauhigkeit = o.m_cwdRauhigkeit;
        m_cwdRauhigkeitAussen = o.m_cwdRauhigkeitAussen;
        m_Wdw = o.m_Wdw;
        m_cwsSchichten = o.m_cwsSchichten;
        m_cwdWandInnenrohr = o.m_cwdWandInnenrohr;
        m_cwdDaemmDicke = o.m_cwdDaemmDicke;
        m_cwstrDaemmung = o.m_cwstrDaemmung;
        m_cwstrBauartSchacht = o.m_cwstrBauartSchacht;
        m_cwsWandArtSchacht = o.m_cwsWandArtSchacht;
        m_cwdWdwSchacht = o.m_cwdWdwSchacht;
        m_cwdWandSchacht = o.m_cwdWandSchacht;
        m_cwdRauhigkeitSchacht = o.m_cwdRauhigkeitSchacht;
        m_nAuswahlRohr = o.m_nAuswahlRohr;
        m_nAuswahlSchacht = o.m_nAuswahlSchacht;
        m_nAuswahlDaemmung = o.m_nAuswahlDaemmung;
        // The lists belong to the file the section was loaded from; a taken-over type has none.
        m_aBauartRohr.clear();
        m_aBauartSchacht.clear();
        m_aBauartDaemmung.clear();
        m_nHersteller = o.m_nHersteller;
        m_nSystemKlasse = o.m_nSystemKlasse;
    }
}

CRohr::Ort CRohr::NimmOrt()
{
    return {m_nBelegung, m_nPosition, m_nGruppe, m_bEintritt, m_bAufsatz, m_bUeberStroem, m_nArt,
            std::move(m_pUeberStroem)};
}

void CRohr::GibOrt(Ort&& ort)
{
    m_nBelegung = ort.nBelegung;
    m_nPosition = ort.nPosition;
    m_nGruppe = ort.nGruppe;
    m_bEintritt = ort.bEintritt;
    m_bAufsatz = ort.bAufsatz;
    m_bUeberStroem = ort.bUeberStroem;
    m_nArt = ort.nArt;
    m_pUeberStroem = std::move(ort.pUeberStroem);
}

void CRohr::NachbarAlsVorschlag(const CRohr& nachbar)
{
    for (auto w : EingabeWerte())
        if ((this->*w).m_nStatus == WS_EINGABE) (this->*w).m_nStatus = WS_VORSCHLAG;
    // The wall's layers are the neighbour's too, not the planner's for this piece.
    for (SCHICHT& s : m_Wdw.m_aSchicht)
        for (CWDouble* w : {&s.m_cwdDicke, &s.m_cwdLambda, &s.m_cwdWdw})
            if (w->m_nStatus == WS_EINGABE) w->m_nStatus = WS_VORSCHLAG;
    if (nachbar.m_bEintritt && !m_bEintritt) m_Zeta.DeleteTyp(ZT_ABZWEIG);
    if (m_bEintritt && !HasAbzweig()) {
        // The inlet's fitting is proposed as for a piece not yet entered.
        const int nStatus = m_nStatus;
        m_nStatus = STATUS_UNGEPRUEFT;
        InitEintritt();
        m_nStatus = nStatus;
    }
}

bool CRohr::IsEqual(const CRohr& o) const
{
    const CWDouble CRohr::*ergebnisse[] = {&CRohr::m_cwdSummeZeta, &CRohr::m_cwdSummeZetaSchacht, &CRohr::m_cwdAlphaA,
                                          &CRohr::m_cwdTu};
    for (auto w : ergebnisse)
        if ((this->*w).m_dW != (o.*w).m_dW) return false;
    if (!m_Zeta.IsEqual(o.m_Zeta) || !m_ZetaSchacht.IsEqual(o.m_ZetaSchacht)) return false;
    if (m_nStatus != o.m_nStatus || m_bEintritt != o.m_bEintritt || m_nArt != o.m_nArt || m_bAufsatz != o.m_bAufsatz ||
        m_bUeberStroem != o.m_bUeberStroem || m_dHoehe != o.m_dHoehe || m_Zeta.m_nStatus != o.m_Zeta.m_nStatus ||
        m_ZetaSchacht.m_nStatus != o.m_ZetaSchacht.m_nStatus || m_Wdw.m_nStatus != o.m_Wdw.m_nStatus)
        return false;
    if (m_pVerbLuft && o.m_pVerbLuft && m_pVerbLuft->m_nStatus != o.m_pVerbLuft->m_nStatus) return false;
    // The air-transfer openings only when both sections have one.
    if (m_pUeberStroem && o.m_pUeberStroem && !m_pUeberStroem->IsEqual(*o.m_pUeberStroem)) return false;
    // A proposal typed as it stood is the planner's value from then on: a change, though no number moved.
    for (auto w : EingabeWerte())
        if ((this->*w).m_nStatus != (o.*w).m_nStatus) return false;
    return GleicheEingabe(o);
}

namespace {

// a.IsEqual(b) with b given a's status: the verdict of a page is not input.
template <class T>
bool GleichOhneStatus(const T& a, T b)
{
    b.m_nStatus = a.m_nStatus;
    return a.IsEqual(b);
}

// Row 0 is the inlet's fitting only on a section with an inlet; on one without, it is a row the
// user types like the others. Where only one of two sections has an inlet, the other's row 0 must
// hold nothing, as the inlet's section has no typed row there.
bool GleicheWiderstaende(const CRohr& a, const CRohr& b)
{
    if (a.m_bEintritt == b.m_bEintritt) return a.m_Zeta.GleicheEingabe(b.m_Zeta);
    const ZetaEintrag& ohne = (a.m_bEintritt ? b : a).m_Zeta.m_aZeta[0];
    if (ohne.nTyp != ZT_LEER || ohne.cwdZeta.m_dW != 0.0 || !ohne.csBez.m_cs.empty()) return false;
    CZeta k = b.m_Zeta;
    k.m_aZeta[0] = a.m_Zeta.m_aZeta[0];
    return a.m_Zeta.GleicheEingabe(k);
}

}  // namespace

const std::vector<CWDouble CRohr::*>& CRohr::EingabeWerte()
{
    static const std::vector<CWDouble CRohr::*> werte = {
        &CRohr::m_cwdL, &CRohr::m_cwdH, &CRohr::m_cwdHges, &CRohr::m_cwdDh, &CRohr::m_cwdA, &CRohr::m_cwdU,
        &CRohr::m_cwdWeite1, &CRohr::m_cwdWeite2, &CRohr::m_cwdWangendicke, &CRohr::m_cwdDha, &CRohr::m_cwdWdw,
        &CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei, &CRohr::m_cwdAnteilKalt, &CRohr::m_cwdLaengeKalt,
        &CRohr::m_cwdAnteilWarm, &CRohr::m_cwdLaengeWarm,
        // Zone 4 and the shaft wall's resistance are input too: an edit of only them must count.
        &CRohr::m_cwdLaengeRaum, &CRohr::m_cwdAnteilRaum, &CRohr::m_cwdWdwSchacht,
        &CRohr::m_cwdRauhigkeit, &CRohr::m_cwdRauhigkeitAussen, &CRohr::m_cwdLaengeUeberSchacht,
        &CRohr::m_cwdWandInnenrohr, &CRohr::m_cwdDaemmDicke, &CRohr::m_cwdDhSchacht, &CRohr::m_cwdASchacht,
        &CRohr::m_cwdUSchacht, &CRohr::m_cwdWeite1Schacht, &CRohr::m_cwdWeite2Schacht,
        &CRohr::m_cwdRauhigkeitSchacht, &CRohr::m_cwdWandSchacht,
        &CRohr::m_cwdVersatzWinkel, &CRohr::m_cwdVersatzV, &CRohr::m_cwdVersatzL, &CRohr::m_cwdVersatzH};
    return werte;
}

bool CRohr::GleicheEingabe(const CRohr& o) const
{
    // The fitting at the inlet belongs to a place where another element joins: sections that
    // differ in that are compared without it.
    const bool bEintritt = m_bEintritt == o.m_bEintritt;
    for (auto w : EingabeWerte())
        if ((this->*w).m_dW != (o.*w).m_dW) return false;
    if (bEintritt && m_cwdEintrittWinkel.m_dW != o.m_cwdEintrittWinkel.m_dW) return false;
    // What a run works out at the element's place (the sums with the transitions to the neighbours,
    // the ambient temperature and the outer heat transfer there) is no input; only IsEqual sees it.

    const CWString CRohr::*texte[] = {&CRohr::m_cwstrBauart, &CRohr::m_cwstrKlassifizierung,
                                      &CRohr::m_cwstrDaemmung, &CRohr::m_cwstrBauartSchacht};
    for (auto t : texte)
        if ((this->*t).m_cs != (o.*t).m_cs) return false;

    const CWShort CRohr::*kurz[] = {&CRohr::m_cwsQForm, &CRohr::m_cwsWandArt, &CRohr::m_cwsQFormSchacht,
                                    &CRohr::m_cwsWandArtSchacht, &CRohr::m_cwsSchichten};
    for (auto s : kurz)
        if ((this->*s).m_sW != (o.*s).m_sW) return false;
    if (bEintritt && m_cwsEintrittArt.m_sW != o.m_cwsEintrittArt.m_sW) return false;

    for (int i = 0; i < 5; ++i)
        if (m_nVersatz[i] != o.m_nVersatz[i]) return false;
    if (m_bAuswahlRohr != o.m_bAuswahlRohr || m_bAuswahlSchacht != o.m_bAuswahlSchacht ||
        m_bAuswahlDaemmung != o.m_bAuswahlDaemmung || m_bMantelLaenge != o.m_bMantelLaenge ||
        m_nAuswahlRohr != o.m_nAuswahlRohr || m_nAuswahlSchacht != o.m_nAuswahlSchacht ||
        m_nHersteller != o.m_nHersteller || m_nHerstellerSchacht != o.m_nHerstellerSchacht ||
        m_nSystemKlasse != o.m_nSystemKlasse || m_bSchachtManuell != o.m_bSchachtManuell)
        return false;

    if (!m_AbluftVentil.IsEqual(o.m_AbluftVentil) || !GleicheWiderstaende(*this, o) ||
        !m_ZetaSchacht.GleicheEingabe(o.m_ZetaSchacht) || !GleichOhneStatus(m_Wdw, o.m_Wdw))
        return false;
    // The combustion-air lines only when both sections have one.
    if (m_pVerbLuft && o.m_pVerbLuft && !GleichOhneStatus(*m_pVerbLuft, CVerbLuft(*o.m_pVerbLuft))) return false;
    return true;
}

// ---- Project file ----

void CRohr::Serialize(brn::CArchive& ar)
{
    const bool laden = ar.IsLoading();
    const int v = ar.GetFileVersion();
    auto ab = [&](int version) { return !laden || v >= version; };

    // 1. Value objects.
    m_cwstrBauart.Serialize(ar);
    m_cwdL.Serialize(ar);
    m_cwdH.Serialize(ar);
    if (ab(11)) m_cwdHges.Serialize(ar);
    for (CWerte* w : std::initializer_list<CWerte*>{
             &m_cwsQForm, &m_cwdDh, &m_cwdA, &m_cwdU, &m_cwdWeite1, &m_cwdWeite2, &m_cwsWandArt,
             &m_cwdWangendicke, &m_cwdDha, &m_cwdWdw, &m_cwdAnteilFrei, &m_cwdLaengeFrei, &m_cwdAnteilKalt,
             &m_cwdLaengeKalt, &m_cwdRauhigkeit, &m_cwdSummeZeta, &m_cwdAlphaA, &m_cwdTu, &m_cwdRauhigkeitAussen,
             &m_cwdLaengeUeberSchacht, &m_cwdWandInnenrohr, &m_cwdDaemmDicke, &m_cwstrDaemmung, &m_cwsSchichten,
             &m_cwdEintrittWinkel, &m_cwsEintrittArt, &m_cwstrBauartSchacht, &m_cwsWandArtSchacht,
             &m_cwdWdwSchacht, &m_cwsQFormSchacht, &m_cwdDhSchacht, &m_cwdASchacht, &m_cwdUSchacht,
             &m_cwdWeite1Schacht, &m_cwdWeite2Schacht, &m_cwdRauhigkeitSchacht, &m_cwdWandSchacht,
             &m_cwdSummeZetaSchacht})
        w->Serialize(ar);
    m_ZetaSchacht.Serialize(ar);
    m_Wdw.Serialize(ar);
    m_Zeta.Serialize(ar);
    m_cwdANachfolger.Serialize(ar);

    // 2. Fixed fields.
    int bVerbLuft = HatVerbLuft() ? 1 : 0;
    brn::SerializeInt(ar, bVerbLuft);
    brn::SerializeDouble(ar, m_dHoehe);
    brn::SerializeInt(ar, m_bMantelLaenge);
    brn::SerializeInt(ar, m_nAuswahlRohr);
    brn::SerializeInt(ar, m_nAuswahlSchacht);
    brn::SerializeInt(ar, m_nAuswahlDaemmung);
    brn::SerializeShort(ar, m_nFall);
    brn::SerializeInt(ar, m_nStatus);
    brn::SerializeInt(ar, m_bEintritt);
    brn::SerializeInt(ar, m_bAuswahlRohr);
    brn::SerializeInt(ar, m_bAuswahlSchacht);
    brn::SerializeInt(ar, m_bAuswahlDaemmung);
    brn::SerializeInt(ar, m_nHersteller);
    brn::SerializeInt(ar, m_nSystemKlasse);

    CBauartListe* listen[] = {&m_aBauartRohr, &m_aBauartSchacht, &m_aBauartDaemmung};
    if (laden) {
        // Each record is read before the next is made, so a short file stops after what it holds.
        constexpr std::size_t kMaxBauarten = 0x10000;
        std::size_t n[3];
        for (std::size_t& k : n) k = ar.ReadCount(kMaxBauarten);
        for (int l = 0; l < 3; ++l) {
            listen[l]->clear();
            for (std::size_t i = 0; i < n[l]; ++i) {
                auto b = std::make_unique<CBauart>();
                b->Serialize(ar);
                listen[l]->push_back(std::move(b));
            }
        }
    } else {
        for (CBauartListe* l : listen) ar << static_cast<std::int32_t>(l->size());
        for (CBauartListe* l : listen)
            for (auto& b : *l) b->Serialize(ar);
    }

    // 3. The combustion-air line.
    if (bVerbLuft) {
        if (laden) CreateVerbLuft(m_pAufbau);
        m_pVerbLuft->Serialize(ar);
    }

    // 4. and 5. The case records.
    if (ab(87)) {
        // Here the case index is stored as 16 bits.
        std::int16_t fall = m_nFall;
        if (laden) {
            ar >> fall;
            m_nFall = fall;
        } else {
            ar << fall;
        }
    }
    if (laden) {
        if (m_nFall < -1)
            throw brn::CArchiveException(brn::CArchiveException::badCount,
                                         "Flue section: case index " + std::to_string(m_nFall));
        m_aRechnenDruck.clear();
        m_aRechnenTemp.clear();
    }
    for (int i = 0; i <= m_nFall; ++i) {
        if (laden) {
            AddRechnen(m_aRechnenTemp);
            AddRechnen(m_aRechnenDruck);
            m_aRechnenTemp.back()->m_pGrunddaten = Grunddaten();
            m_aRechnenDruck.back()->m_pGrunddaten = Grunddaten();
        }
        m_aRechnenTemp[Index(m_aRechnenTemp, i)]->Serialize(ar);
        m_aRechnenDruck[Index(m_aRechnenDruck, i)]->Serialize(ar);
    }

    // 6. Top piece.
    if (ab(9)) brn::SerializeInt(ar, m_bAufsatz);

    // 7. Exhaust-air valves; a file named "*.SPD" (in any case) goes without them.
    if (ab(24) && !ar.IsSpdFile(true)) m_AbluftVentil.Serialize(ar);

    // 8. Zone 3, or the wall of an older file.
    if (ab(53)) {
        m_cwdAnteilWarm.Serialize(ar);
        m_cwdLaengeWarm.Serialize(ar);
    } else {
        MigriereWand();
    }

    // 9. Offset.
    if (ab(56)) {
        m_cwdVersatzWinkel.Serialize(ar);
        m_cwdVersatzV.Serialize(ar);
        m_cwdVersatzL.Serialize(ar);
        m_cwdVersatzH.Serialize(ar);
        for (int& s : m_nVersatz) brn::SerializeInt(ar, s);
    }

    // 10. to 16.
    if (ab(65)) m_Kennzeichnung.Serialize(ar);
    if (ab(66)) brn::SerializeInt(ar, m_nHerstellerSchacht);
    if (ab(78)) {
        m_cwdLaengeRaum.Serialize(ar);
        m_cwdAnteilRaum.Serialize(ar);
    } else {
        VerteileZonen();
    }
    if (ab(85)) {
        brn::SerializeInt(ar, m_bUeberStroem);
        if (m_bUeberStroem) {
            // The flag promises the opening's part: a section without one gets one, either way.
            if (!m_pUeberStroem) {
                m_pUeberStroem = std::make_unique<CUeberStroem>();
                m_pUeberStroem->SetDokument(GetDokument());
            }
            m_pUeberStroem->Serialize(ar);
        }
    }
    if (ab(90)) brn::SerializeInt(ar, m_bSchachtManuell);
    if (ab(109)) m_cwstrKlassifizierung.Serialize(ar);
    if (ab(115)) {
        m_cwdUaSchacht.Serialize(ar);
        m_cwdDhaSchacht.Serialize(ar);
    }

    // 17.
    m_bRingspaltOk = CheckRingspaltWdw() ? 1 : 0;
    if (laden) BerechneAussenUmfang();
}

void CRohr::MigriereWand()
{
    if (m_cwsSchichten.m_sW == 1) {
        CMaterialTab* material = Datenbank().m_pMATERIAL.get();
        for (SCHICHT& s : m_Wdw.m_aSchicht) {
            std::string& name = s.m_cwstrName.m_cs;
            const std::size_t tab = name.find('\t');
            if (tab != std::string::npos) {
                // The text before the tab; the character before the tab goes only when it is a blank.
                name.erase(tab);
                while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\r' ||
                                         name.back() == '\n'))
                    name.pop_back();
            }
            if (!material || !material->Exists(name)) SetKatalogSchicht(s, 0);
            // A layer with a thickness was entered: the wall counts as built by hand.
            if (s.m_cwdDicke.m_dW > 0.0) m_Wdw.m_aSchicht[0].m_bAktiv = 1;
        }
        return;
    }

    SCHICHT& s = m_Wdw.m_aSchicht[0];
    CBauartTab* bauart = Datenbank().m_pBAUART.get();
    const bool gefunden = bauart && bauart->FindBezeichnung(m_cwstrBauart.m_cs);
    SetKatalogSchicht(s, gefunden ? m_bAuswahlRohr : 0);
    s.m_cwstrName.m_cs = m_cwstrBauart.m_cs;
    s.m_bWlzGegeben = 0;  // described by its thermal resistance
    s.m_bAktiv = 1;
    s.m_bTabelle = 0;
    s.m_bLuft = 0;
    s.m_nSysNr = bauart && bauart->IsOpen() ? bauart->m_SYSNR.GetInt() : 0;
    if (m_nArt != ART_OHNE_SCHACHT) {
        s.m_cwdDicke.m_dW = m_cwdWandInnenrohr.m_dW;
        s.m_cwdWdw.m_dW = 0.0;
    } else {
        s.m_cwdDicke.m_dW = m_cwdWangendicke.m_dW;
        s.m_cwdWdw.m_dW = m_cwdWdw.m_dW;
        for (int i = 1; i < CWdw::ANZ_SCHICHTEN; ++i) m_Wdw.m_aSchicht[i] = SCHICHT();
    }
}

void CRohr::MergeRaumZone()
{
    if (m_cwdLaengeRaum.m_dW > 0.0 && DokWert(DwMitAufstellraum, m_nBelegung).Int() == 0) {
        m_cwdLaengeWarm.m_dW += m_cwdLaengeRaum.m_dW;
        m_cwdAnteilWarm.m_dW += m_cwdAnteilRaum.m_dW;
        m_cwdLaengeRaum.m_dW = 0.0;
        m_cwdAnteilRaum.m_dW = 0.0;
    }
}


// ---- Chain operations ----

void CRohr::SetWertA(double d)
{
    m_cwdANachfolger.m_dW = d == -1.0 ? m_cwdA.m_dW : d;
}

void CRohr::SetWertB(double d)
{
    if (m_pVerbLuft) m_pVerbLuft->WertB = d;
}

double CRohr::GetWertB()
{
    if (!m_pVerbLuft) return 0.0;
    if (m_nArt == ART_LAS) UpdateRingspaltLuft();
    return m_pVerbLuft->Flaeche.m_dW;
}

void CRohr::UebergabeWerte(int& nArt, double& dWert1, double& dWert2)
{
    // The values of the element downstream become the exit transition; the entry transition goes on.
    const int art = m_Zeta.m_cwsEintrittArt.m_sW;
    const double zeta = m_Zeta.m_cwdEintrittZeta.m_dW;
    const double wkl = m_Zeta.m_cwdEintrittWkl.m_dW;
    m_Zeta.m_cwsAustrittArt.m_sW = nArt;
    m_Zeta.m_cwdAustrittZeta.m_dW = dWert1;
    m_Zeta.m_cwdAustrittWkl.m_dW = dWert2;
    nArt = art;
    dWert1 = zeta;
    dWert2 = wkl;
}

void CRohr::GetFallWerte(bool bTemp, double& dWert1, double& dWert2)
{
    const CRechnenListe& a = bTemp ? m_aRechnenTemp : m_aRechnenDruck;
    const CRechnen& r = *a[Index(a, m_nFall)];
    dWert1 = r.m_cwdRsTe.m_dW;
    dWert2 = r.m_cwdRsTo.m_dW;
}

void CRohr::GetLuftAnschlussWerte(double& dMassenstrom, double& dFlaeche, double& dLuftFlaeche, double& dLuftWert,
                                  bool bTemp)
{
    const CRechnenListe& a = bTemp ? m_aRechnenTemp : m_aRechnenDruck;
    const CRechnen& r = *a[Index(a, m_nFall)];
    dMassenstrom = r.m_dMassenstrom;
    dFlaeche = m_cwdA.m_dW;
    dLuftFlaeche = m_pVerbLuft ? m_pVerbLuft->Flaeche.m_dW : 0.0;
    dLuftWert = m_pVerbLuft ? r.m_dMassenstromVerbrennLuft : 0.0;
}

int CRohr::GetAbzweigZeile() const
{
    for (int i = 0; i < CZeta::ANZ_ZEILEN; ++i)
        if (m_Zeta.m_aZeta[i].nTyp == ZT_ABZWEIG) return i;
    return CZeta::ANZ_ZEILEN;
}

int CRohr::HasAbzweig() { return GetAbzweigZeile() < CZeta::ANZ_ZEILEN ? 1 : 0; }

void CRohr::SetEintrittWinkel(double& dWinkel)
{
    if (dWinkel != 0.0 && m_bEintritt) {
        m_cwdEintrittWinkel.m_dW = dWinkel;
        dWinkel = 0.0;
    } else if (m_bWinkelZuruecksetzen) {
        m_bWinkelZuruecksetzen = 0;
        dWinkel = brn::AppIni().GetDouble("Eintritt", "WKL", 60.0);
    }
}

void CRohr::InitHoehe() { m_dHoehe = m_cwdL.m_dW + m_cwdLaengeUeberSchacht.m_dW; }

void CRohr::AddHoehe(double dHoehe)
{
    if (m_dHoehe == 0.0) InitHoehe();
    m_dHoehe += dHoehe;
}

double CRohr::GetKennwert(bool bFlag)
{
    if (bFlag) return -1.0;
    CalcUmgebungsTemp();
    return m_cwdTu.m_dW;
}

void CRohr::DeleteLetzterFall()
{
    const int n = m_nFall;
    m_aRechnenDruck.erase(m_aRechnenDruck.begin() + static_cast<std::ptrdiff_t>(Index(m_aRechnenDruck, n)));
    --m_nFall;
    m_aRechnenTemp.erase(m_aRechnenTemp.begin() + static_cast<std::ptrdiff_t>(Index(m_aRechnenTemp, n)));
    if (m_pUeberStroem) m_pUeberStroem->DeleteLetzterFall();
}

void CRohr::DeleteFall(int nFall)
{
    if (nFall <= m_nFall) {
        for (CRechnenListe* a : {&m_aRechnenDruck, &m_aRechnenTemp}) {
            const std::size_t f = Index(*a, nFall);
            const std::size_t letzter = Index(*a, m_nFall);
            if (f != letzter) (*a)[f] = std::move((*a)[letzter]);
            a->erase(a->begin() + static_cast<std::ptrdiff_t>(letzter));
        }
        --m_nFall;
    }
    if (m_pUeberStroem) m_pUeberStroem->DeleteFall(nFall);
}

void CRohr::WriteWiderstand(std::string& text)
{
    std::string s;
    for (const ZetaEintrag& z : m_Zeta.m_aZeta) {
        const int n = z.cwsAnz.m_sW;
        if (n == 0) continue;
        const std::string bez = fnTagText(z.csBez.m_cs);
        const double wkl = z.cwdWkl.m_dW;
        s += "<WIDERSTAND ";
        switch (z.nTyp) {
        case 1: case 2: case 19: case 21: case 22: case 23: case 25:
            s += brn::Format("ANZAHL=%d TYP=\"KNICK\" BEZEICHNUNG=\"%s\" WINKEL=%.1f DURCHM=0>", n, bez.c_str(), wkl);
            break;
        case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11:
            s += brn::Format("ANZAHL=%d TYP=\"BOGEN\" BEZEICHNUNG=\"\" WINKEL=%.1f DURCHM=0>", n,
                             wkl > 0.0 ? wkl : 90.0);
            break;
        case 12:
            s += brn::Format("ANZAHL=%d TYP=\"ABZWEIGE\" BEZEICHNUNG=\"\" WINKEL=%.1f DURCHM=0>", n, wkl);
            break;
        case 14:
            s += brn::Format("ANZAHL=%d TYP=\"HOSE\" BEZEICHNUNG=\"\" WINKEL=%.1f DURCHM=0>", n, wkl);
            break;
        case 15: case 16: case 17: case 18:
            s += brn::Format("ANZAHL=%d TYP=\"UEBERG\" BEZEICHNUNG=\"\" WINKEL=0 DURCHM=0>", n);
            break;
        case 20:
            s += brn::Format("ANZAHL=%d TYP=\"REV\" BEZEICHNUNG=\"\" WINKEL=0 DURCHM=0>", n);
            break;
        default:
            s += brn::Format("ANZAHL=%d TYP=\"UNBEKANNT\" BEZEICHNUNG=\"%s\" WINKEL=0 DURCHM=0>", n, bez.c_str());
            break;
        }
    }
    if (!m_Zeta.m_cwstrSchallBez.m_cs.empty())
        s += brn::Format("<WIDERSTAND ANZAHL=1 TYP=\"SCHALLDAEMPFER\" BEZEICHNUNG=\"%s\" WINKEL=0 DURCHM=0>",
                         fnTagText(m_Zeta.m_cwstrSchallBez.m_cs).c_str());
    // A chimney of one section names the head's attachment.
    if (!IstKlasse(ModulKlasse::Verb) && DokWert(DwLetzterSchornAbschnitt).Int() == 1) {
        if (const CSKopf* kopf = DokWert(DwSKopf).Zeiger<CSKopf>()) {
            const CMuendung& m = kopf->muendung;
            const int code = m.cwsTyp.m_sW;
            const char* typ = code == kAufsatzRegenhaube ? "REGENHAUBE"
                              : code == kAufsatzAufsatz  ? "AUFSATZ"
                              : code == kAufsatzLas      ? "LASAUFSATZ"
                                                         : "UNBEKANNT";
            if (code != kAufsatzKeiner)
                s += brn::Format("<WIDERSTAND ANZAHL=1 TYP=\"%s\" BEZEICHNUNG=\"%s\" WINKEL=0 DURCHM=0>", typ,
                                 fnTagText(m.csGestaltung.m_cs).c_str());
        }
    }
    text += s;
}

// ---- Ambient temperature and zones ----

void CRohr::CalcUmgebungsTemp()
{
    const CGrunddaten* gd = Grunddaten();
    if (!gd) return;
    const double x = m_cwdLaengeKalt.m_dW + m_cwdLaengeFrei.m_dW + m_cwdLaengeUeberSchacht.m_dW;
    double tWarm = 0.0, tKalt = 0.0, tRest = 0.0, tFrei = 0.0;
    gd->GetUmgebungsWerte(x, m_pAufbau->Feucht.m_sW != 0, m_nArt, tWarm, tKalt, tRest, tFrei);

    const double frei = m_cwdAnteilFrei.m_dW, kalt = m_cwdAnteilKalt.m_dW, warm = m_cwdAnteilWarm.m_dW;
    double tu = ((100.0 - frei - kalt - warm) * tRest + kalt * tKalt + warm * tWarm + frei * tFrei) / 100.0;

    // Lower bound by kind for a section mostly inside.
    const double L = m_cwdL.m_dW;
    bool bGrenze = false;
    double grenze = 0.0;
    switch (m_nArt) {
    case ART_OHNE_SCHACHT:
    case ART_SCHACHT:
        bGrenze = L > 0.0 && x / L <= 0.25;
        grenze = 15.0;
        break;
    case ART_SCHACHT_BELUEFTET:
        bGrenze = x <= 5.0;
        grenze = 15.0;
        break;
    case ART_LAS:
        bGrenze = x <= 5.0;
        grenze = 0.0;
        break;
    default:
        break;
    }
    if (bGrenze && grenze > tu) tu = grenze;
    m_cwdTu.m_dW = tu;
}

void CRohr::CheckZonen(bool bMitWarm, std::string& meldung, std::vector<int>* pFehlerIds, int& fehler)
{
    const bool bLaenge = m_bMantelLaenge != 0;
    CWDouble& kalt = bLaenge ? m_cwdLaengeKalt : m_cwdAnteilKalt;
    CWDouble& frei = bLaenge ? m_cwdLaengeFrei : m_cwdAnteilFrei;
    CWDouble& warm = bLaenge ? m_cwdLaengeWarm : m_cwdAnteilWarm;
    int nZone = 0;
    meldung += kalt.CheckWert(pFehlerIds, &nZone);
    meldung += frei.CheckWert(pFehlerIds, &nZone);
    if (bMitWarm) meldung += warm.CheckWert(pFehlerIds, &nZone);
    if (nZone) {
        fehler = 1;
        return;
    }
    CWDouble summe(bMitWarm ? frei : kalt);
    summe.m_dW = kalt.m_dW + frei.m_dW + warm.m_dW;
    if (bLaenge) {
        summe.m_nStatus = WS_EINGABE;
        summe.m_dMax = m_cwdL.m_dW;
        summe.m_nBereichID = IDS_BEREICH_SUMME_LAENGEN;
    } else {
        summe.m_dMax = 100.0;
        summe.m_nBereichID = IDS_BEREICH_SUMME_ANTEILE;
    }
    meldung += summe.CheckWert(pFehlerIds, &fehler);
}

void CRohr::CheckRauhigkeitSchacht(double dVorschlag, std::string& meldung, std::vector<int>* pFehlerIds, int& fehler)
{
    CWDouble& r = m_cwdRauhigkeitSchacht;
    if (m_nArt != ART_LAS && !r.CheckWert().empty()) {
        SetVorschlag(&r);
        if (!r.CheckWert().empty()) r.m_dW = dVorschlag;
        r.m_nStatus = WS_VORSCHLAG;
    }
    meldung += r.CheckWert(pFehlerIds, &fehler);
}

bool CRohr::FuelleRaumZone()
{
    if (DokWert(DwMitAufstellraum, m_nBelegung).Int() == 0) return false;
    // The calculation puts what the other zones leave at the room's temperature.
    const double rest = m_cwdL.m_dW - m_cwdLaengeKalt.m_dW - m_cwdLaengeFrei.m_dW;
    m_cwdLaengeRaum.m_dW = std::max(0.0, rest - m_cwdLaengeWarm.m_dW);
    m_cwdAnteilRaum.m_dW = std::max(0.0, 100.0 - m_cwdAnteilKalt.m_dW - m_cwdAnteilFrei.m_dW - m_cwdAnteilWarm.m_dW);
    return true;
}

int CRohr::VerteileZonen()
{
    const int a = FuelleRaumZone() ? 1 : 0;
    const double rest = m_cwdL.m_dW - m_cwdLaengeKalt.m_dW - m_cwdLaengeFrei.m_dW;
    if (!a) {
        m_cwdLaengeRaum.m_dW = 0.0;
        m_cwdAnteilRaum.m_dW = 0.0;
        m_cwdLaengeWarm.m_dW = std::max(0.0, rest);
        m_cwdAnteilWarm.m_dW = std::max(0.0, 100.0 - m_cwdAnteilKalt.m_dW - m_cwdAnteilFrei.m_dW);
    }
    return a;
}

void CRohr::ErneuereVorschlagFrei(bool bHinaus)
{
    CWDouble& anteil = m_cwdAnteilFrei;
    CWDouble& laenge = m_cwdLaengeFrei;
    const bool bGetippt = anteil.m_nStatus == WS_EINGABE || laenge.m_nStatus == WS_EINGABE;
    // What the planner typed outside is his from then on.
    if (bGetippt) m_bFreiNullGetippt = 0;
    if (bHinaus && anteil.m_dW == 0.0 && laenge.m_dW == 0.0) {
        m_bFreiNullGetippt = bGetippt ? 1 : 0;
        anteil.m_nStatus = laenge.m_nStatus = WS_VORSCHLAG;
    }
    const double dAnteilVorher = anteil.m_dW, dLaengeVorher = laenge.m_dW;
    if (!bHinaus && m_bFreiNullGetippt && m_pAufbau && m_pAufbau->Lage.m_sW == 0) {
        m_bFreiNullGetippt = 0;
        anteil.m_dW = laenge.m_dW = 0.0;
        anteil.m_nStatus = laenge.m_nStatus = WS_EINGABE;
        if ((dAnteilVorher != 0.0 || dLaengeVorher != 0.0) && GetDokument()) VerteileZonen();
        return;
    }
    if (anteil.m_nStatus == WS_EINGABE || laenge.m_nStatus == WS_EINGABE) return;
    SetVorschlag(&laenge);
    if (anteil.m_dW > 0.0 && anteil.m_dW + m_cwdAnteilKalt.m_dW > 100.0) {
        anteil.m_dW = std::max(0.0, 100.0 - m_cwdAnteilKalt.m_dW);
        laenge.m_dW = std::max(0.0, m_cwdL.m_dW - m_cwdLaengeKalt.m_dW);
    }
    // The rest of the surface (warm zone or installation room) follows only a changed proposal: a
    // file's own split stays as it was read.
    if ((anteil.m_dW != dAnteilVorher || laenge.m_dW != dLaengeVorher) && GetDokument()) VerteileZonen();
}

namespace {

// The zones of a section as lengths, in the order they follow from the bottom: installation room,
// warm, cold, open. The roof's proposal of the whole section in the open (inside the building) is
// no zone that lies somewhere: it counts as none, and bDachVorschlag says so.
std::array<double, 4> ZonenVonUnten(const CRohr& r, bool& bDachVorschlag)
{
    const double L = r.m_cwdL.m_dW;
    const auto laenge = [&](const CWDouble& anteil, const CWDouble& l) {
        return std::max(0.0, r.m_bMantelLaenge != 0 ? l.m_dW : anteil.m_dW * L / 100.0);
    };
    std::array<double, 4> z = {laenge(r.m_cwdAnteilRaum, r.m_cwdLaengeRaum), laenge(r.m_cwdAnteilWarm, r.m_cwdLaengeWarm),
                               laenge(r.m_cwdAnteilKalt, r.m_cwdLaengeKalt), laenge(r.m_cwdAnteilFrei, r.m_cwdLaengeFrei)};
    const bool bFreiGetippt = r.m_cwdAnteilFrei.m_nStatus == WS_EINGABE || r.m_cwdLaengeFrei.m_nStatus == WS_EINGABE;
    const bool bDrinnen = r.m_pAufbau && r.m_pAufbau->Lage.m_sW == 0;
    bDachVorschlag = bDrinnen && !bFreiGetippt && L > 0.0 && z[3] >= L - 1e-9;
    if (bDachVorschlag) z[3] = 0.0;
    return z;
}

}  // namespace

double CRohr::LaengeUnterDach() const
{
    bool bDach = false;
    const std::array<double, 4> zonen = ZonenVonUnten(*this, bDach);
    return std::max(0.0, m_cwdL.m_dW - zonen[2] - zonen[3]);
}

bool CRohr::TeileStreckeMit(CRohr& oben)
{
    if (m_cwdL.m_dW <= 0.0) return false;
    const double dUnterDach = LaengeUnterDach();
    // The new floor's inlet lies below the roof: the lower part holds the bottom zones.
    return TeileStreckeBei(oben, dUnterDach > 0.0 ? dUnterDach / 2.0 : m_cwdL.m_dW / 2.0);
}

bool CRohr::TeileStreckeBei(CRohr& oben, double dUnten)
{
    const double L = m_cwdL.m_dW, H = m_cwdH.m_dW;
    if (oben.m_nStatus != STATUS_UNGEPRUEFT || L <= 0.0 || !(dUnten > 0.0 && dUnten < L) ||
        oben.m_nArt != m_nArt || oben.m_bAufsatz || m_bAufsatz)
        return false;
    bool bDachVorschlag = false;
    const std::array<double, 4> zonen = ZonenVonUnten(*this, bDachVorschlag);
    // A zone the planner typed stays his on both parts, 0 included.
    const std::pair<CWDouble CRohr::*, CWDouble CRohr::*> felder[] = {{&CRohr::m_cwdAnteilRaum, &CRohr::m_cwdLaengeRaum},
                                                                     {&CRohr::m_cwdAnteilWarm, &CRohr::m_cwdLaengeWarm},
                                                                     {&CRohr::m_cwdAnteilKalt, &CRohr::m_cwdLaengeKalt},
                                                                     {&CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei}};
    bool getippt[4];
    for (int i = 0; i < 4; ++i)
        getippt[i] = (this->*felder[i].first).m_nStatus == WS_EINGABE || (this->*felder[i].second).m_nStatus == WS_EINGABE;

    Ort ort = oben.NimmOrt();
    oben.Kopiere(*this, KOPIERE_ALLES);
    oben.GibOrt(std::move(ort));
    // A bend or fitting of this stretch stands once and stays below: the new one keeps only the
    // junction at its own inlet.
    for (int i = 0; i < CZeta::ANZ_WIDERSTAENDE; ++i)
        if (oben.m_Zeta.m_aZeta[i].nTyp != ZT_ABZWEIG) oben.m_Zeta.ClearRow(i);
    oben.NachbarAlsVorschlag(*this);

    // Each zone lies where it lies: what of it is below dUnten stays below. The roof's zones lie at
    // the top, the others below them; what they leave is at the bottom.
    double unten[4] = {}, obenZ[4] = {};
    double dBis = L;
    for (int i = 3; i >= 0; --i) {
        const double dVon = std::max(0.0, dBis - zonen[i]);
        unten[i] = std::clamp(dUnten - dVon, 0.0, dBis - dVon);
        obenZ[i] = (dBis - dVon) - unten[i];
        dBis = dVon;
    }
    const double L2 = L - dUnten;

    // A zone typed stays typed where it was typed, and on the new part where it reaches it; a typed
    // none does not reach the new one, which asks for its own.
    const auto setze = [&](CRohr& r, double l, const double* z) {
        const auto vorschlag = [](CWDouble& w, double d) {
            w.m_dW = d;
            w.m_nStatus = WS_VORSCHLAG;
        };
        vorschlag(r.m_cwdL, l);
        vorschlag(r.m_cwdH, H * l / L);
        for (int i = 0; i < 4; ++i) {
            CWDouble& a = r.*felder[i].first;
            CWDouble& lz = r.*felder[i].second;
            vorschlag(lz, z[i]);
            vorschlag(a, z[i] * 100.0 / l);
            if (getippt[i] && (&r == this || z[i] > 0.0)) a.m_nStatus = lz.m_nStatus = WS_EINGABE;
        }
        if (r.GetDokument()) r.VerteileZonen();
    };
    setze(*this, dUnten, unten);
    // The roof's proposal is made again for the part that leaves the building now.
    if (bDachVorschlag) ErneuereVorschlagFrei(false);
    if (m_nStatus != STATUS_UNGEPRUEFT)
        m_nStatus = CheckWerte(nullptr, nullptr) == 0 ? STATUS_GUELTIG : STATUS_FEHLERHAFT;
    // The new one's page is still to be looked at, as every new section's.
    setze(oben, L2, obenZ);
    if (bDachVorschlag) oben.ErneuereVorschlagFrei(false);
    oben.m_nStatus = STATUS_UNGEPRUEFT;
    return true;
}

const std::vector<CWDouble CRohr::*>& CRohr::StreckenWerte()
{
    static const std::vector<CWDouble CRohr::*> werte = {
        &CRohr::m_cwdL,          &CRohr::m_cwdH,          &CRohr::m_cwdAnteilFrei, &CRohr::m_cwdLaengeFrei,
        &CRohr::m_cwdAnteilKalt, &CRohr::m_cwdLaengeKalt, &CRohr::m_cwdAnteilWarm, &CRohr::m_cwdLaengeWarm,
        &CRohr::m_cwdAnteilRaum, &CRohr::m_cwdLaengeRaum};
    return werte;
}

void CRohr::LaengeGesetzt()
{
    const double dRaum = m_cwdAnteilRaum.m_dW;
    WertGeaendert(&m_cwdL);
    if (!m_bMantelLaenge) m_cwdAnteilRaum.m_dW = dRaum;
}

// ---- Inlet ----

void CRohr::InitEintritt()
{
    if (!m_bEintritt || !m_pAufbau || m_pAufbau->AbsVerb.m_sW < 0 || m_nStatus != STATUS_UNGEPRUEFT) return;

    m_cwdEintrittWinkel.m_dW = kEintrittWinkel_Grad;
    if (m_pAufbau->Ueberdruck.m_sW) m_cwsEintrittArt.m_sW = EINTRITT_BOGEN;

    m_Zeta.m_cwsKlappe.m_sW = 0;
    ZetaEintrag& z = m_Zeta.m_aZeta[0];
    z.cwdWkl.m_dW = kEintrittWinkel_Grad;
    z.cwdZeta.m_nStatus = WS_NICHT_GESETZT;
    z.cwsAnz.m_sW = 1;
    z.bWahlListe = 1;

    struct Art { int nText; short nTyp; double dUG, dOG, dMin, dMax; bool bZeta; };
    Art art;
    switch (m_cwsEintrittArt.m_sW) {
    case EINTRITT_BOGEN: art = {IDS_BOGEN_MITTEL, 5, 60.0, 90.0, 60.0, 90.0, true}; break;
    case EINTRITT_KNICK: art = {IDS_KNICK, ZT_KNICK, 10.0, 90.0, 0.0, 90.0, true}; break;
    case EINTRITT_ABZWEIG: art = {IDS_ABZWEIGE, ZT_ABZWEIG, 0.0, 90.0, 0.0, 90.0, false}; break;
    default: return;
    }
    z.csBez.m_cs = brn::LoadString(art.nText);
    z.nTyp = art.nTyp;
    z.bWkl = 1;
    z.dUG = art.dUG;
    z.dOG = art.dOG;
    z.cwdWkl.m_dMin = art.dMin;
    z.cwdWkl.m_dMax = art.dMax;
    if (art.bZeta) m_Zeta.CalcZeta(0);
}

// ---- Value interface ----

namespace {

// The catalogue material the inner layer is, chosen from the list; none for a construction type or
// a typed-in name.
std::optional<int> InnenMaterial(const CRohr& r)
{
    const SCHICHT& s = r.m_Wdw.m_aSchicht[0];
    if (s.m_nSysNr != 0 || !CRohr::IstKatalogSchicht(s)) return std::nullopt;
    return MaterialNummer(s.m_cwstrName.m_cs);
}

}  // namespace

void CRohr::SetVorschlag(CWerte* pWert)
{
    const CBauart* rohr = m_bAuswahlRohr && m_nAuswahlRohr >= 0 &&
                                  static_cast<std::size_t>(m_nAuswahlRohr) < m_aBauartRohr.size()
                              ? m_aBauartRohr[static_cast<std::size_t>(m_nAuswahlRohr)].get()
                              : nullptr;
    const CBauart* schacht = m_bAuswahlSchacht && m_nAuswahlSchacht >= 0 &&
                                     static_cast<std::size_t>(m_nAuswahlSchacht) < m_aBauartSchacht.size()
                                 ? m_aBauartSchacht[static_cast<std::size_t>(m_nAuswahlSchacht)].get()
                                 : nullptr;
    auto vorschlag = [](CWDouble& w, double x) {
        w.m_dW = x;
        w.m_nStatus = WS_VORSCHLAG;
    };

    if (pWert == &m_cwdH) {
        vorschlag(m_cwdH, m_cwdL.m_dW);
    } else if (pWert == &m_cwdDh) {
        m_cwdDh.m_dW = m_dVorschlagDh;
    } else if (pWert == &m_cwdRauhigkeit) {
        if (rohr)
            vorschlag(m_cwdRauhigkeit, rohr->m_dRauhigkeit);
        else if (const std::optional<int> nr = InnenMaterial(*this))
            vorschlag(m_cwdRauhigkeit, MaterialRauhigkeitVorschlag(*nr, m_cwdRauhigkeit));
    } else if (pWert == &m_Wdw.m_aSchicht[0].m_cwdDicke) {
        CWDouble& dicke = m_Wdw.m_aSchicht[0].m_cwdDicke;
        // A construction type or name that gives no thickness proposes what a material without one
        // does: the thinnest wall the field takes.
        if (const std::optional<int> nr = InnenMaterial(*this))
            vorschlag(dicke, MaterialDickeVorschlag(*nr, dicke));
        else if (dicke.m_dW <= 0.0 && !m_Wdw.m_aSchicht[0].m_cwstrName.m_cs.empty() && dicke.m_dMin < dicke.m_dMax)
            vorschlag(dicke, dicke.m_dMin);
    } else if (pWert == &m_cwdRauhigkeitAussen) {
        if (rohr) vorschlag(m_cwdRauhigkeitAussen, rohr->m_dRauhigkeitAussen);
        if (m_bAuswahlRohr) vorschlag(m_cwdRauhigkeitAussen, m_cwdRauhigkeit.m_dW);
    } else if (pWert == &m_cwsWandArt) {
        if (rohr) m_cwsWandArt.m_nStatus = WS_VORSCHLAG;
    } else if (pWert == &m_cwsWandArtSchacht) {
        if (rohr && m_bAuswahlSchacht) {
            m_cwsWandArt.m_nStatus = WS_VORSCHLAG;
            m_cwdWdwSchacht.m_nStatus = WS_VORSCHLAG;
        }
    } else if (pWert == &m_cwdWandSchacht) {
        if (schacht) vorschlag(m_cwdWandSchacht, schacht->m_dWandDicke);
    } else if (pWert == &m_cwdRauhigkeitSchacht) {
        if (schacht) vorschlag(m_cwdRauhigkeitSchacht, schacht->m_dRauhigkeit);
    } else if (pWert == &m_cwdLaengeFrei || pWert == &m_cwdAnteilFrei) {
        // Standing at the building or free, the whole surface is in the open. Inside, the chimney
        // still leaves the building through its roof section, and how far it stands above the roof
        // is asked nowhere: that section is proposed in the open as a whole, the coldest it can be,
        // the safe side of the temperature condition and of the draught. Below it none is, so a
        // proposal made while the chimney stood outside does not outlive the move back in.
        const bool bDraussen = (m_pAufbau && m_pAufbau->Lage.m_sW != 0) || m_bAufsatz || brn::dach::IstDachAbschnitt(*this);
        const double dAnteilVorher = m_cwdAnteilFrei.m_dW, dLaengeVorher = m_cwdLaengeFrei.m_dW;
        vorschlag(m_cwdLaengeFrei, bDraussen ? m_cwdL.m_dW : 0.0);
        vorschlag(m_cwdAnteilFrei, bDraussen ? 100.0 : 0.0);
        // Beside a cold zone the open one takes what is left, within 100 % and L.
        if (m_cwdAnteilFrei.m_dW > 0.0 && m_cwdAnteilFrei.m_dW + m_cwdAnteilKalt.m_dW > 100.0) {
            m_cwdAnteilFrei.m_dW = std::max(0.0, 100.0 - m_cwdAnteilKalt.m_dW);
            m_cwdLaengeFrei.m_dW = std::max(0.0, m_cwdL.m_dW - m_cwdLaengeKalt.m_dW);
        }
        // A typed share taken back (F3, an emptied field) gives the rest of the surface back to the
        // warm zone or the installation room, as a typed one takes it; an unchanged one leaves it.
        if ((m_cwdAnteilFrei.m_dW != dAnteilVorher || m_cwdLaengeFrei.m_dW != dLaengeVorher) && GetDokument())
            VerteileZonen();
    }
    m_Wdw.SetVorschlag(pWert);
}

bool CRohr::LeerIstVorschlag(const CWerte* pWert) const
{
    return pWert == &m_cwdAnteilFrei || pWert == &m_cwdLaengeFrei;
}

void CRohr::DaemmungNachSpalt()
{
    if (m_cwdDaemmDicke.m_nStatus != WS_EINGABE && m_nAuswahlDaemmung > 0) m_cwdDaemmDicke.m_dW = CalcSpaltweite();
}

void CRohr::BerechneQuerschnitt()
{
    fnQuerschnitt(m_cwdDh.m_dW, m_cwdWeite1.m_dW, m_cwdWeite2.m_dW, m_cwdWangendicke.m_dW, m_cwsQForm.m_sW,
                  &m_cwdA.m_dW, &m_cwdU.m_dW, &m_cwdDh.m_dW, &m_cwdUa.m_dW, &m_cwdDha.m_dW);
}

// π d_a for a round pipe, the perimeter of the outer contour for the other forms: the surface over
// which the ring gap's air takes the flue gas's heat.
void CRohr::BerechneAussenUmfang()
{
    fnQuerschnitt(m_cwdDh.m_dW, m_cwdWeite1.m_dW, m_cwdWeite2.m_dW, m_cwdWangendicke.m_dW, m_cwsQForm.m_sW, nullptr,
                  nullptr, nullptr, &m_cwdUa.m_dW, nullptr);
}

void CRohr::BerechneQuerschnittSchacht()
{
    fnQuerschnitt(m_cwdDhSchacht.m_dW, m_cwdWeite1Schacht.m_dW, m_cwdWeite2Schacht.m_dW, m_cwdWandSchacht.m_dW,
                  m_cwsQFormSchacht.m_sW, &m_cwdASchacht.m_dW, &m_cwdUSchacht.m_dW, &m_cwdDhSchacht.m_dW,
                  &m_cwdUaSchacht.m_dW, &m_cwdDhaSchacht.m_dW);
}

int CRohr::WertGeaendert(CWerte* pWert)
{
    auto eingabe = [](CWerte& w) { w.m_nStatus = WS_EINGABE; };
    const double L = m_cwdL.m_dW;

    if (pWert == &m_cwdDh || pWert == &m_cwdWeite1 || pWert == &m_cwdWeite2) {
        BerechneQuerschnitt();
        if (m_nArt != ART_OHNE_SCHACHT) DaemmungNachSpalt();
        // Above the top section of a shaft the pipe may stand out at most three diameters.
        m_cwdLaengeUeberSchacht.m_dMax =
            m_nArt != ART_OHNE_SCHACHT && m_nBelegung == DokWert(DwLetzterSchornAbschnitt).Int() ? 3.0 * m_cwdDh.m_dW
                                                                                                  : kUnbegrenzt_m;
        SCHICHT& innen = m_Wdw.m_aSchicht[0];
        if (innen.m_cwdDicke.m_nStatus != WS_EINGABE) {
            GetWandDickenAusTabelle(m_Wdw.m_aSchicht[4].m_cwdDicke.m_dW, innen.m_cwdDicke.m_dW);
            // The wall of the layers is the wall the pages show and the calculation uses.
            if (m_cwsWandArt.m_sW == WANDART_SCHICHTEN) {
                WandstaerkeAusSchichten();
                BerechneQuerschnitt();
            }
        }
        return 1;
    }
    if (pWert == &m_cwdWdw) {
        m_cwsWandArt.m_sW = WANDART_WDW;
        eingabe(m_cwsWandArt);
        eingabe(m_cwdWdw);
        return 1;
    }
    if (pWert == &m_cwdWangendicke || pWert == &m_cwdRauhigkeitAussen || pWert == &m_cwdWandSchacht ||
        pWert == &m_cwdRauhigkeitSchacht || pWert == &m_cwdDaemmDicke) {
        eingabe(*pWert);
        return 1;
    }
    if (pWert == &m_cwdWandInnenrohr) {
        eingabe(m_cwdWandInnenrohr);
        DaemmungNachSpalt();
        return 1;
    }
    if (pWert == &m_cwdRauhigkeit) {
        eingabe(m_cwdRauhigkeit);
        if (m_cwdRauhigkeitAussen.m_nStatus != WS_EINGABE) m_cwdRauhigkeitAussen.m_dW = m_cwdRauhigkeit.m_dW;
        return 1;
    }

    struct Zone { CWDouble* anteil; CWDouble* laenge; };
    const Zone zonen[] = {{&m_cwdAnteilFrei, &m_cwdLaengeFrei},
                          {&m_cwdAnteilKalt, &m_cwdLaengeKalt},
                          {&m_cwdAnteilWarm, &m_cwdLaengeWarm}};
    // The check follows the form the zone was typed in, so a typed length is reported as a length.
    for (const Zone& z : zonen) {
        if (pWert == z.anteil) {
            m_bMantelLaenge = 0;
            z.laenge->m_dW = z.anteil->m_dW * L / 100.0;
            eingabe(*z.anteil);
            eingabe(*z.laenge);
            VerteileZonen();
            return 1;
        }
        if (pWert == z.laenge) {
            m_bMantelLaenge = 1;
            eingabe(*z.anteil);
            eingabe(*z.laenge);
            if (L != 0.0) z.anteil->m_dW = z.laenge->m_dW * 100.0 / L;
            VerteileZonen();
            return 1;
        }
    }

    if (pWert == &m_cwdDhSchacht || pWert == &m_cwdWeite1Schacht || pWert == &m_cwdWeite2Schacht) {
        BerechneQuerschnittSchacht();
        if (m_nArt != ART_OHNE_SCHACHT) DaemmungNachSpalt();
        return 1;
    }
    if (pWert == &m_cwdEintrittWinkel) {
        m_Zeta.m_aZeta[0].cwdWkl.m_dW = m_cwdEintrittWinkel.m_dW;
        return 1;
    }
    return m_Wdw.WertGeaendert(pWert);
}

// ---- Per-case accessors ----

void CRohr::GetWerteGeschwindigkeit(int nFall, short& nPos, double& w, double& wMin)
{
    nPos = 0;
    w = 0.0;
    wMin = 0.0;
    const CRechnen* r = Satz(false, nFall);
    if (!r) return;
    nPos = static_cast<short>(m_nBelegung - 1);
    w = r->m_cwdW.m_dW;
    const int belegungen = m_pAufbau ? m_pAufbau->Belegungen.m_sW : 0;
    // Minimum velocity: 0.1 m/s below the top occupancy, else 0.5 (A / 0.01 m²)^0.25 m/s.
    wMin = m_nBelegung < belegungen ? 0.1 : 0.5 * std::pow(m_cwdA.m_dW / 0.01, 0.25);
}

void CRohr::GetWerteTemperatur(int nFall, short& nPos, double& tiob, double& tGrenz, double& dNull1,
                               double& dNull2)
{
    nPos = 0;
    tiob = 0.0;
    tGrenz = 0.0;
    const CRechnen* r = Satz(true, nFall);
    if (!r) return;
    nPos = static_cast<short>(m_nBelegung - 1);
    tiob = r->m_cwdTiob.m_dW;
    const bool feucht = m_pAufbau && m_pAufbau->Feucht.m_sW != 0;
    tGrenz = feucht ? 0.0 : r->m_cwdTp.m_dW + r->m_cwdDeltaTps.m_dW;
    dNull1 = 0.0;
    dNull2 = 0.0;
}

bool CRohr::GetRechnenWert(bool bTemp, int nFall, int nTyp, double& dWert)
{
    dWert = 0.0;
    if (nFall < 0 || static_cast<std::size_t>(nFall) >= m_aRechnenTemp.size()) return false;
    const CRechnenListe& a = bTemp ? m_aRechnenTemp : m_aRechnenDruck;
    const CRechnen& r = *a[Index(a, nFall)];
    switch (nTyp) {
    case 1: dWert = r.m_cwdTo.m_dW; return true;
    case 2: dWert = r.m_cwdWA.m_dW; return true;
    case 3: dWert = r.m_cwdRhoA.m_dW; return true;
    case 4: dWert = r.m_dMassenstrom; return true;
    case 5: dWert = r.m_cwdR.m_dW; return true;
    case 6: dWert = r.m_cwdW.m_dW; return true;
    case 7: dWert = r.m_cwdRho.m_dW; return true;
    case 8: dWert = r.m_cwdPH.m_dW - r.m_cwdPE.m_dW; return true;
    case 9: dWert = r.m_cwdCp.m_dW; return true;
    case 10: dWert = r.m_dAnschluss; return true;
    default: return false;
    }
}

int CRohr::GetRechnenStatus(int nFall, bool bTemp)
{
    // The record's status: the Reynolds number had to be raised to the minimum.
    const CRechnen* r = Satz(bTemp, nFall);
    return r ? r->m_bReBegrenzt : 0;
}

double CRohr::GetTiob(int nFall)
{
    const CRechnen* r = Satz(true, nFall);
    return r ? r->m_cwdTiob.m_dW : -1.0;
}

// A unit chosen for one value of a group is taken by the whole group and remembered.
void CRohr::EinheitGeaendert(CWerte* pWert)
{
    const std::vector<std::vector<CWerte*>> gruppen = {
        {&m_cwdL, &m_cwdH},
        {&m_cwdDh, &m_cwdWeite1, &m_cwdWeite2},
        {&m_cwdLaengeKalt, &m_cwdLaengeFrei, &m_cwdLaengeWarm},
        {&m_cwdDhSchacht, &m_cwdWeite1Schacht, &m_cwdWeite2Schacht},
        {&m_cwdRauhigkeit, &m_cwdRauhigkeitAussen, &m_cwdRauhigkeitSchacht},
    };
    for (const auto& g : gruppen) {
        if (std::find(g.begin(), g.end(), pWert) == g.end()) continue;
        for (CWerte* w : g) {
            if (w == pWert) continue;
            w->m_nEinheit = pWert->m_nEinheit;
            WriteEinheit(w);
        }
        return;
    }
    m_Wdw.EinheitGeaendert(pWert);
}
