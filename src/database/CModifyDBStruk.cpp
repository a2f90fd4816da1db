#include "database/CModifyDBStruk.h"

#include <cmath>
#include <exception>
#include <system_error>

#include "database/DatenbankTexte.h"
#include "platform/Folders.h"
#include "platform/Interfaces.h"
#include "platform/Numbers.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxDateiBytes = std::size_t{1} << 30;

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

std::string_view TrimRechts(std::string_view s)
{
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}

bool IstZahl(char type) { return type == 'N' || type == 'F'; }

fs::path Ordner(const fs::path& p) { return p.parent_path().empty() ? fs::path(".") : p.parent_path(); }

// The file of that name beside the table, whatever its case; empty when there is none.
fs::path Finde(const fs::path& folder, const std::string& name)
{
    const auto found = brn::FindFileNoCase(folder, name);
    return found ? *found : fs::path();
}

}  // namespace

CModifyDBStruk::~CModifyDBStruk()
{
    CloseAll();
}

int CModifyDBStruk::Modify(const fs::path& path, const std::vector<brn::XBaseFieldDef>& fields,
                           const std::vector<brn::XBaseTagDef>* /*tags*/)
{
    // The tags need no copy: our tables build their indexes when they are opened.
    m_nAbbruch = 0;
    m_strPfad = path;
    m_neueFelder = fields;
    m_strSicherung.clear();
    SetTempName();

    if (!OpenAlt()) return 0;
    if (!StrukturGeaendert()) {
        CloseAll();
        return 0;
    }
    if (!PruefeExklusiv()) return 0;

    std::string fehler;
    if (!OpenAlt()) return Fehlschlag(m_pAlt ? m_pAlt->ErrorText() : std::string());
    if (!CreateNeu(fehler)) return Fehlschlag(fehler);
    try {
        if (!KopiereSaetze()) return Fehlschlag(m_pNeu && m_pNeu->Error() ? m_pNeu->ErrorText() : std::string());
    } catch (const std::exception& e) {
        return Fehlschlag(e.what());
    }
    m_neuDbt = m_pNeu->MemoPath();
    if (!m_pNeu->IsOpen() || m_pNeu->Close() != 0) return Fehlschlag(m_pNeu->ErrorText());
    CloseAll();
    if (!PruefeKopie(fehler)) return Fehlschlag(fehler);
    if (!SichereAlt(fehler)) return Fehlschlag(fehler);
    if (!UebernehmeNeu(fehler)) return Fehlschlag(fehler);
    return 1;
}

void CModifyDBStruk::SetTempName()
{
    // Beside the table, so that the copy replaces it by a rename on the same file system.
    m_strTempPfad = m_strPfad.parent_path() / ("~" + m_strPfad.filename().string());
}

bool CModifyDBStruk::OpenAlt()
{
    m_pAlt = std::make_unique<brn::CXBaseTable>();
    if (m_pAlt->Open(m_strPfad) != 0) return false;
    m_alteFelder = m_pAlt->Fields();
    m_dbfDatei = m_pAlt->DbfPath();
    const fs::path folder = Ordner(m_dbfDatei);
    const std::string stem = m_dbfDatei.stem().string();
    m_dbtDatei = m_pAlt->MemoPath().empty() ? Finde(folder, stem + ".DBT") : m_pAlt->MemoPath();
    m_mdxDatei = Finde(folder, stem + ".MDX");
    return true;
}

int CModifyDBStruk::AlteFeldNr(const std::string& name) const
{
    // Names compare exactly, case included.
    for (std::size_t i = 0; i < m_alteFelder.size(); ++i)
        if (m_alteFelder[i].name == name) return static_cast<int>(i);
    return -1;
}

bool CModifyDBStruk::StrukturGeaendert() const
{
    for (const brn::XBaseFieldDef& f : m_neueFelder) {
        const int i = AlteFeldNr(f.name);
        if (i < 0) return true;
        const brn::XBaseFieldInfo& alt = m_alteFelder[static_cast<std::size_t>(i)];
        if (alt.type != f.type || alt.length != f.length || alt.decimals != f.decimals) return true;
    }
    return false;
}

bool CModifyDBStruk::PruefeExklusiv()
{
    CloseAll();
    std::string name;
    if (brn::CXBaseTable::InUse(m_dbfDatei)) name = m_strPfad.string();
    else if (brn::CXBaseTable::InUse(m_strTempPfad.string() + ".DBF")) name = m_strTempPfad.string();
    if (name.empty()) return true;
    m_nAbbruch = 1;
    brn::Messages().Show(brn::FormatString(IDS_DB_KONVERTIEREN, name.c_str(), name.c_str()), brn::MB_OK,
                         brn::MB_ICONERROR, brn::IDOK);
    brn::ProgramState().m_view->PostCommand(kBefehlBeenden);
    return false;
}

void CModifyDBStruk::LoescheTemp()
{
    std::error_code ec;
    for (const char* ext : {".DBF", ".DBT", ".MDX"}) fs::remove(m_strTempPfad.string() + ext, ec);
}

bool CModifyDBStruk::CreateNeu(std::string& fehler)
{
    LoescheTemp();
    m_pNeu = std::make_unique<brn::CXBaseTable>();
    if (m_pNeu->Create(m_strTempPfad, m_neueFelder) == 0) return true;
    fehler = m_pNeu->ErrorText();
    return false;
}

void CModifyDBStruk::CloseAll()
{
    if (m_pAlt) m_pAlt->Close();
    if (m_pNeu) m_pNeu->Close();
    m_pAlt.reset();
    m_pNeu.reset();
}

int CModifyDBStruk::Fehlschlag(const std::string& fehler)
{
    // The table stays as it was; the start-up goes on with it.
    if (m_pNeu) m_pNeu->ResetError();
    m_pAlt.reset();  // read only: nothing to write
    m_pNeu.reset();  // the copy is thrown away below
    LoescheTemp();
    brn::Messages().Show(brn::FormatString(IDS_DB_KONVERT_FEHLER, m_strPfad.string().c_str(), fehler.c_str()),
                         brn::MB_OK, brn::MB_ICONERROR, brn::IDOK);
    return 0;
}

// ---------------------------------------------------------------- copy

bool CModifyDBStruk::KopiereSaetze()
{
    for (long r = 1; r <= m_pAlt->RecCount(); ++r) {
        if (m_pAlt->Go(r) != brn::XB_OK || !KopiereSatz()) return false;
    }
    return true;
}

bool CModifyDBStruk::KopiereSatz()
{
    brn::CXBaseTable& alt = *m_pAlt;
    brn::CXBaseTable& neu = *m_pNeu;
    if (neu.AppendBlank() != 0) return false;
    for (std::size_t j = 0; j < m_neueFelder.size(); ++j) {
        const brn::XBaseFieldDef& nf = m_neueFelder[j];
        const int oi = AlteFeldNr(nf.name);
        if (oi < 0) continue;  // a new field stays blank
        const int ni = static_cast<int>(j);
        const char alterTyp = m_alteFelder[static_cast<std::size_t>(oi)].type;
        const int alteDez = m_alteFelder[static_cast<std::size_t>(oi)].decimals;
        const std::string_view roh = alt.RawField(oi);

        if (brn::XBaseIsMemoType(nf.type)) {
            const std::string bytes = brn::XBaseIsMemoType(alterTyp) ? alt.Memo(oi) : std::string(TrimRechts(roh));
            if (!bytes.empty() && !neu.SetMemo(ni, bytes)) return false;
        } else if (nf.type == 'C') {
            const std::string bytes = brn::XBaseIsMemoType(alterTyp) ? alt.Memo(oi)
                                    : IstZahl(alterTyp)              ? std::string(Trim(roh))
                                                                     : std::string(roh);
            if (!neu.SetRaw(ni, bytes)) return false;
        } else if (IstZahl(nf.type)) {
            const std::string_view text = Trim(brn::XBaseIsMemoType(alterTyp) ? std::string_view() : roh);
            if (text.empty()) continue;
            if (IstZahl(alterTyp) && alteDez == nf.decimals) {
                // The digits as they are, right-aligned: no round trip through a double.
                if (static_cast<int>(text.size()) > nf.length) return false;
                if (!neu.SetRaw(ni, std::string(static_cast<std::size_t>(nf.length) - text.size(), ' ') + std::string(text)))
                    return false;
            } else if (const auto zahl = brn::ParseDouble(text)) {
                if (!neu.SetDouble(ni, *zahl)) return false;
            }
        } else if (nf.type == 'L') {
            const char c = roh.empty() ? ' ' : roh.front();
            if (std::string_view("TtFfYyNn?").find(c) != std::string_view::npos && !neu.SetRaw(ni, std::string(1, c)))
                return false;
        } else if (nf.type == 'D') {
            if ((alterTyp == 'D' || alterTyp == 'C') && !neu.SetRaw(ni, roh)) return false;
        }
    }
    if (alt.Deleted()) neu.Delete();
    return true;
}

// ---------------------------------------------------------------- check, back up, replace

bool CModifyDBStruk::PruefeKopie(std::string& fehler)
{
    brn::CXBaseTable alt, neu;
    if (alt.Open(m_strPfad) != 0) {
        fehler = alt.ErrorText();
        return false;
    }
    if (neu.Open(m_strTempPfad) != 0) {
        fehler = neu.ErrorText();
        return false;
    }
    if (alt.RecCount() != neu.RecCount()) {
        fehler = brn::Format("%ld / %ld", alt.RecCount(), neu.RecCount());
        return false;
    }
    for (long r = 1; r <= alt.RecCount(); ++r) {
        alt.Go(r);
        neu.Go(r);
        bool gleich = alt.Deleted() == neu.Deleted();
        for (std::size_t j = 0; gleich && j < m_neueFelder.size(); ++j) {
            const brn::XBaseFieldDef& nf = m_neueFelder[j];
            const int oi = AlteFeldNr(nf.name);
            if (oi < 0) continue;
            const int ni = static_cast<int>(j);
            const char at = m_alteFelder[static_cast<std::size_t>(oi)].type;
            if (brn::XBaseIsMemoType(nf.type) && brn::XBaseIsMemoType(at)) {
                gleich = alt.Memo(oi) == neu.Memo(ni);
            } else if (nf.type == 'C' && at == 'C') {
                const std::string_view a = alt.RawField(oi);
                gleich = TrimRechts(a.substr(0, static_cast<std::size_t>(nf.length))) == TrimRechts(neu.RawField(ni));
            } else if (IstZahl(nf.type) && IstZahl(at)) {
                const std::string_view a = Trim(alt.RawField(oi)), n = Trim(neu.RawField(ni));
                if (a.empty() || n.empty()) {
                    gleich = a.empty() == n.empty();
                } else {
                    // Equal within the rounding to the new decimals.
                    const auto x = brn::ParseDouble(a), y = brn::ParseDouble(n);
                    const double halbeStelle = 0.5 * std::pow(10.0, -nf.decimals);
                    gleich = (!x && a == n) || (x && y && std::fabs(*x - *y) <= halbeStelle * (1.0 + 1e-9) + 1e-9 * std::fabs(*x));
                }
            } else if (nf.type == 'L' && at == 'L') {
                gleich = alt.Bool(oi) == neu.Bool(ni);
            }
            if (!gleich) fehler = brn::Format("%ld %s", r, nf.name.c_str());
        }
        if (!gleich) {
            if (fehler.empty()) fehler = brn::Format("%ld", r);
            return false;
        }
    }
    return true;
}

bool CModifyDBStruk::SichereAlt(std::string& fehler)
{
    std::vector<fs::path> dateien;
    for (const fs::path& p : {m_dbfDatei, m_mdxDatei, m_dbtDatei})
        if (!p.empty()) dateien.push_back(p);
    // The first ending that none of the files has yet: an earlier backup is kept as it is.
    for (int n = 1;; ++n) {
        m_strSicherung = n == 1 ? std::string(".OLD") : ".OLD" + std::to_string(n);
        bool frei = true;
        for (const fs::path& p : dateien)
            frei = frei && !brn::FindFileNoCase(Ordner(p), p.filename().string() + m_strSicherung);
        if (frei) break;
        if (n > 999) {
            fehler = m_dbfDatei.string() + ".OLD";
            return false;
        }
    }
    for (const fs::path& p : dateien) {
        const auto bytes = brn::ReadWholeFile(p, kMaxDateiBytes);
        if (!bytes) {
            fehler = p.string();
            return false;
        }
        if (!brn::WriteFileAtomic(p.string() + m_strSicherung, *bytes, &fehler)) return false;
    }
    return true;
}

bool CModifyDBStruk::UebernehmeNeu(std::string& fehler)
{
    std::error_code ec;
    const fs::path folder = Ordner(m_dbfDatei);
    const std::string stem = m_dbfDatei.stem().string();
    const bool klein = m_dbfDatei.extension() == ".dbf";
    // The memo file first; should the table's rename fail, the old memo file comes back.
    fs::path dbt;
    if (!m_neuDbt.empty() && fs::exists(m_neuDbt)) {
        dbt = m_dbtDatei.empty() ? folder / (stem + (klein ? ".dbt" : ".DBT")) : m_dbtDatei;
        fs::rename(m_neuDbt, dbt, ec);
        if (ec) {
            fehler = ec.message();
            return false;
        }
    }
    fs::rename(m_strTempPfad.string() + ".DBF", m_dbfDatei, ec);
    if (!ec) return true;
    fehler = ec.message();
    if (!dbt.empty()) {
        std::error_code ec2;
        if (m_dbtDatei.empty()) {
            fs::remove(dbt, ec2);
        } else if (const auto alt = brn::ReadWholeFile(m_dbtDatei.string() + m_strSicherung, kMaxDateiBytes)) {
            brn::WriteFileAtomic(m_dbtDatei, *alt);
        }
    }
    return false;
}
