#include "exchange/CWebProjekt.h"

#include "document/CBrantelDoc.h"
#include "platform/Archive.h"
#include "platform/Codepage.h"
#include "platform/Folders.h"
#include "platform/Numbers.h"
#include "platform/StringTable.h"

bool IstSichereProjektId(std::string_view id)
{
    if (id.empty() || id.size() > 100 || id.find("..") != std::string_view::npos) return false;
    for (const char c : id) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false;
        if (c == '/' || c == '\\' || c == ':' || c == '"' || c == '\'' || c == '<' || c == '>') return false;
    }
    return true;
}

std::filesystem::path JerDatei(const std::filesystem::path& programmOrdner, std::string_view id)
{
    return programmOrdner / (std::string(id) + ".JER");
}

std::string ZepArgument(std::string_view id)
{
    return "<KESTRAL FORMAT=1 PROJEKTID=\"" + std::string(id) + "\"></KESTRAL>";
}

void WriteErgebnisWeb(const ErgebnisZeileFn& zeile, const WriteErgebnisFn& schreibe)
{
    int nGruppe = 0;
    int nZeile = -1;
    int nNummer = 0;
    std::string text, wert, einheit;
    while (zeile(nNummer, text, wert, einheit)) {
        ++nZeile;
        if (text.empty()) continue;
        if (const auto at = text.find('@'); at != std::string::npos) {
            text.resize(at);
            nZeile = 0;
        }
        std::string label;
        if (nZeile == 0) {
            const int n = nGruppe++;
            if (schreibe(brn::Format("%d0", n), brn::LoadString(n == 0 ? 10338 : 10339), "", "", 0) == 0) return;
            label = brn::LoadString(10033);
        } else if (nZeile == 2) {
            label = brn::LoadString(10034);
        }
        const int flag = wert.starts_with('-') ? 0 : 1;
        if (schreibe(brn::Format("%02d", nNummer + 1), label, text, wert + " " + einheit, flag) == 0) return;
    }
}

bool OnBerechnungFertigWeb(CBrantelDoc& doc, const std::string& id, const WebBibliothek& bib,
                           const std::filesystem::path& programmOrdner, const StarteAngebotFn& starte,
                           std::string* meldung)
{
    if (!IstSichereProjektId(id)) {
        if (meldung) *meldung = "Die Projekt-Id \"" + id + "\" ist ungültig.";
        return false;
    }
    if (bib.writeBerechnung) {
        brn::CArchive ar(std::string{}, CBrantelDoc::DATEI_VERSION);
        doc.Serialize(ar);
        bib.writeBerechnung(id, std::string(ar.Bytes().begin(), ar.Bytes().end()));
    }
    if (bib.writeErgebnis) {
        // Row number, row text, value and unit of the head's listing, the full-load flag in the upper 16 bits.
        int nKontext = 0;
        WriteErgebnisWeb(
            [&](int& nNummer, std::string& text, std::string& wert, std::string& einheit) {
                text.clear();
                wert.clear();
                einheit.clear();
                nNummer = nKontext;
                const bool bWeiter = doc.SKopf.GetListZeile(&nKontext, text, wert, einheit, 1 << 16, 0);
                if (bWeiter) nNummer = nKontext - 1;
                return bWeiter;
            },
            [&](const std::string& c, const std::string& l, const std::string& t, const std::string& w, int f) {
                return bib.writeErgebnis(id, c, l, t, w, f);
            });
    }

    std::string tags;
    doc.WriteAbgasanlage(tags);
    const std::filesystem::path jer = JerDatei(programmOrdner, id);
    std::string fehler;
    if (!brn::WriteFileAtomic(jer, brn::Utf8ToCp1252(tags), &fehler)) {
        if (meldung) *meldung = fehler;
        return false;
    }
    if (starte) starte(programmOrdner / "ZEP.EXE", ZepArgument(id), programmOrdner);
    std::error_code ec;
    std::filesystem::remove(jer, ec);
    doc.SetModifiedFlag(false);
    return true;
}

void WriteMeldungenWeb(const WebBibliothek& bib, const std::string& id, const std::string& text)
{
    if (bib.writeErgebnis) bib.writeErgebnis(id, "00", text, "", "", 0);
}
