// The document's part of the tag text: the root tag, the project, the layout and the walk from the
// chimney head; and the ".VEL" file that every save leaves beside the project file.
#include <filesystem>

#include "document/CBrantelDoc.h"
#include "elements/sections/CRohr.h"
#include "kernel/TagText.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

namespace {

constexpr int kAppTitelId = 57344;  // the application's title in the string table

std::string T(const CWString& w) { return fnTagText(w.m_cs); }

std::string ProjektTag(const CProjekt& p)
{
    std::string s = brn::Format("<PROJEKT NUMMER=\"%s\" BEARBEITER=\"%s\" DATUM=\"%s\"", T(p.Nummer).c_str(),
                                T(p.Bearbeiter).c_str(), T(p.Datum).c_str());
    s += brn::Format(" KDNR=\"%s\" MATCHCODE=\"%s\" VERTNR=\"%s\" RABATT=\"%s\"", T(p.KdNr).c_str(),
                     T(p.MatchCode).c_str(), T(p.VertNr).c_str(), T(p.Rabatt).c_str());
    s += brn::Format(" ENAME1=\"%s\" ENAME2=\"%s\" ESTR=\"%s\" EPLZ=\"%s\" EORT=\"%s\" ETEL=\"%s\" EFAX=\"%s\""
                     " EHANDY=\"%s\" EEMIAL=\"%s\" EANSPRECH=\"%s\" ANREDE=\"%s\"",
                     T(p.EName1).c_str(), T(p.EName2).c_str(), T(p.EStrasse).c_str(), T(p.EPlz).c_str(),
                     T(p.EOrt).c_str(), T(p.ETel).c_str(), T(p.EFax).c_str(), T(p.EHandy).c_str(),
                     T(p.EEmail).c_str(), T(p.EAnsprech).c_str(), T(p.Anrede).c_str());
    s += brn::Format(" SNAME1=\"%s\" SNAME2=\"%s\" SSTR=\"%s\" SPLZ=\"%s\" SORT=\"%s\">", T(p.SName1).c_str(),
                     T(p.SName2).c_str(), T(p.SStrasse).c_str(), T(p.SPlz).c_str(), T(p.SOrt).c_str());
    return s;
}

}  // namespace

bool CBrantelDoc::WriteAbgasanlage(std::string& text)
{
    text.clear();
    // The layout part reads the first chimney section; without one there is no system to describe.
    if (SchornListe.empty() || !SchornListe.front()) return false;
    CRohr& schorn = *SchornListe.front();
    CRohr* verb = VerbListe.empty() ? nullptr : VerbListe.front().get();
    const bool bMF = Mehrfachbelegung != 0;
    CAufBauE& a = Aufbau;

    std::string strTyp = "KONV", strLas = "NEIN", strHinterluft = "NEIN";
    if (a.Ueberdruck.m_sW != 0) {
        strTyp = "AL";
        if (a.IsAnordnung(0x30) || a.IsAnordnung(0x10000)) strLas = "Ja";
    } else if (a.Feucht.m_sW != 0) {
        strTyp = "FU";
        if (a.IsAnordnung(0x20)) strHinterluft = "JA";
    } else if (a.AltAusfuehrung.m_sW == 4) {
        strHinterluft = "JA";
    }

    text = brn::Format("<ABGASANLAGE FORMAT=%d ERZEUGER=\"%s\">", 1,
                       fnTagText(brn::LoadString(kAppTitelId)).c_str());
    text += ProjektTag(Projekt);
    text += brn::Format(
        "<AUFBAU BELEGUNGEN=%d ABSCHNITTE=%d TYP=\"%s\" LAS=\"%s\" AUSSEN=%d SCHACHT=\"%s\" SANIERUNG=\"%s\" "
        "HINTERLUFT=\"%s\" AUFSATZ=%d NLV=%d NLVORT=%d DHZ=%d GEGV=%d GEGS=%d LUFT=%d>",
        bMF ? a.Belegungen.m_sW : 1, static_cast<int>(SchornListe.size()), strTyp.c_str(), strLas.c_str(),
        a.Lage.m_sW != 0 ? 1 : 0, fnTagJaNein(schorn.GetArt() != 0), fnTagJaNein(a.Sanierung.m_sW != 0),
        strHinterluft.c_str(), a.Aufsatz.m_sW, a.Nebenluft.m_sW, a.NebenluftOrt.m_sW, a.AbsVerb.m_sW < 0 ? 1 : 0,
        verb && verb->IsLas(&a) ? 1 : 0, schorn.IsLas(&a) ? 1 : 0, SKopf.muendung.GetLasTyp());
    if (bMF) {
        for (int i = 1; i <= a.GetBelegMax() && static_cast<std::size_t>(i) <= a.AnzFst.size(); ++i) {
            const int n = a.AnzFst[static_cast<std::size_t>(i - 1)].m_sW;
            if (n == 0) break;
            text += brn::Format("<BELEGUNG POS=%d ANZAHL=%d>", i, n);
        }
    } else {
        text += brn::Format("<HOSE EINBAU=%d>", a.Hosenstueck.m_sW);
        text += "<BELEGUNG POS=1 ANZAHL=1>";
    }
    text += "</AUFBAU>";
    SKopf.WriteTags(text, 0);
    text += "</ABGASANLAGE>";
    return true;
}

std::string CBrantelDoc::GetVelPfad(const std::string& projektPfad)
{
    if (projektPfad.size() < 3) return {};
    return projektPfad.substr(0, projektPfad.size() - 3) + "VEL";
}

void CBrantelDoc::SetVorschlagPfad(std::string path)
{
    m_strPathName = std::move(path);
    m_bPfadVorschlag = true;
}

std::string CBrantelDoc::GetTitel() const
{
    if (m_strPathName.empty()) return {};
    std::filesystem::path name = std::filesystem::path(m_strPathName).filename();
    // A proposal follows the kind: the occupancy may have changed since the name was proposed.
    if (m_bPfadVorschlag) name.replace_extension(Mehrfachbelegung != 0 ? ".BN3" : ".BN1");
    return name.string();
}

void CBrantelDoc::SetPathName(std::string path)
{
    m_strPathName = std::move(path);
    m_bPfadVorschlag = false;
    if (!ExportFaellig) return;
    ExportFaellig = 0;
    std::filesystem::path vel = GetVelPfad(m_strPathName);
    std::string text;
    // Nothing is reported: the file is a courtesy to other programs, the project itself is saved.
    if (vel.empty() || !WriteAbgasanlage(text)) return;
    // An export of the same name in another case is the same file and is replaced.
    const std::filesystem::path ordner = vel.has_parent_path() ? vel.parent_path() : std::filesystem::path(".");
    if (auto vorhanden = brn::FindFileNoCase(ordner, vel.filename().string())) vel = *vorhanden;
    brn::WriteFileAtomic(vel, brn::Utf8ToCp1252(text));
}
