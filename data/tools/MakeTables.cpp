// Writes the default catalogue tables from their CSV sources:
//   brn_make_tables <folder of the CSV files> <output folder>
// Each NAME.csv (UTF-8, first line after the '#' comments: field names) becomes the table NAME with the
// field list of its record class. The column QUELLE names the source of a row's numbers and is not written.
// Every value must fit its field: a text too long, a number too wide or not a number stops the tool.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/CAdresseTab.h"
#include "database/CAnwenderTab.h"
#include "database/CBauartTab.h"
#include "database/CBemerkungTab.h"
#include "database/CBrstTab.h"
#include "database/CDatenbank.h"
#include "database/CHerstellerTab.h"
#include "database/CInfoTab.h"
#include "database/CMatKennwTab.h"
#include "database/CMaterialTab.h"
#include "database/CPictTab.h"
#include "database/CPlzOrtTab.h"
#include "database/CQuerschnTab.h"
#include "database/CSaugerTab.h"
#include "database/CSonstTab.h"
#include "database/CVarianteTab.h"
#include "database/CWaermeDBTab.h"
#include "database/CZetaZubTab.h"
#include "platform/Codepage.h"
#include "platform/Numbers.h"
#include "platform/xbase/CXBaseTable.h"

namespace fs = std::filesystem;

namespace {

struct Layout {
    const std::vector<brn::XBaseFieldDef>& (*fields)();
    const std::vector<brn::XBaseTagDef>& (*tags)();
};

const std::map<std::string, Layout>& Layouts()
{
    static const std::map<std::string, Layout> layouts = {
        {"BAUART", {CBauartTab::FieldDefs, CBauartTab::TagDefs}},
        {"QUERSCHN", {CQuerschnTab::FieldDefs, CQuerschnTab::TagDefs}},
        {"MATERIAL", {CMaterialTab::FieldDefs, CMaterialTab::TagDefs}},
        {"MATKENNW", {CMatKennwTab::FieldDefs, CMatKennwTab::TagDefs}},
        {"HERSTELL", {CHerstellerTab::FieldDefs, CHerstellerTab::TagDefs}},
        {"ZETAZUB", {CZetaZubTab::FieldDefs, CZetaZubTab::TagDefs}},
        {"SAUGER", {CSaugerTab::FieldDefs, CSaugerTab::TagDefs}},
        {"SONST", {CSonstTab::FieldDefs, CSonstTab::TagDefs}},
        {"INFODB", {CInfoTab::FieldDefs, CInfoTab::TagDefs}},
        {"BRST", {CBrstTab::FieldDefs, CBrstTab::TagDefs}},
        {"WAERMEDB", {CWaermeDBTab::FieldDefs, CWaermeDBTab::TagDefs}},
        {"ADRESSE", {CAdresseTab::FieldDefs, CAdresseTab::TagDefs}},
        {"BEMERKUN", {CBemerkungTab::FieldDefs, CBemerkungTab::TagDefs}},
        {"PLZORT", {CPlzOrtTab::FieldDefs, CPlzOrtTab::TagDefs}},
        {"BRNPICT", {CPictTab::FieldDefs, CPictTab::TagDefs}},
        {"VARIANTE", {CVarianteTab::FieldDefs, CVarianteTab::TagDefs}},
        {"BRNANWENDER", {CAnwenderTab::FieldDefs, CAnwenderTab::TagDefs}}};
    return layouts;
}

struct Row {
    int line = 0;
    std::vector<std::string> cells;
};

// CSV with quoted cells ("" for a quote, line breaks allowed inside quotes); lines starting with '#'
// outside a quoted cell are comments.
bool ReadCsv(const fs::path& file, std::vector<Row>& rows, std::string& error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    if (!brn::IsValidUtf8(text)) {
        error = file.string() + ": not UTF-8";
        return false;
    }
    Row row;
    std::string cell;
    bool quoted = false, atLineStart = true, cellStarted = false;
    int line = 1;
    row.line = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (atLineStart && !quoted && c == '#') {
            while (i < text.size() && text[i] != '\n') ++i;
            ++line;
            row.line = line;
            continue;
        }
        atLineStart = false;
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++line;
                cell += c;
            }
            continue;
        }
        if (c == '"' && !cellStarted) {
            quoted = cellStarted = true;
        } else if (c == ',') {
            row.cells.push_back(cell);
            cell.clear();
            cellStarted = false;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            row.cells.push_back(cell);
            cell.clear();
            cellStarted = false;
            if (!(row.cells.size() == 1 && row.cells[0].empty())) rows.push_back(row);
            row = Row();
            row.line = ++line;
            atLineStart = true;
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    if (quoted) {
        error = file.string() + ": quote not closed";
        return false;
    }
    if (cellStarted || !row.cells.empty()) {
        row.cells.push_back(cell);
        rows.push_back(row);
    }
    return true;
}

std::string CrLf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

bool WriteTable(const std::string& name, const Layout& layout, const fs::path& csv, const fs::path& outDir,
                std::string& error)
{
    std::vector<Row> rows;
    if (!ReadCsv(csv, rows, error)) return false;
    if (rows.empty()) {
        error = csv.string() + ": no header line";
        return false;
    }
    for (const char* ext : {".DBF", ".DBT"}) fs::remove(outDir / (name + ext));
    brn::CXBaseTable table;
    if (table.Create(outDir / name, layout.fields(), layout.tags()) != 0) {
        error = table.ErrorText();
        return false;
    }
    const std::vector<std::string>& header = rows.front().cells;
    std::vector<int> index;
    for (const std::string& column : header) {
        const int j = column == "QUELLE" ? -1 : table.FieldIndex(column);
        if (j < 0 && column != "QUELLE") {
            error = csv.string() + ": no field " + column + " in " + name;
            return false;
        }
        index.push_back(j);
    }
    // A table with a sound-alike key of its type gets it as the program stores it, where the CSV leaves it out.
    const int jSound = table.FieldIndex("TYPSOUND");
    std::ptrdiff_t cTyp = -1, cSound = -1;
    for (std::size_t c = 0; c < header.size(); ++c) {
        if (header[c] == "TYP") cTyp = static_cast<std::ptrdiff_t>(c);
        if (header[c] == "TYPSOUND") cSound = static_cast<std::ptrdiff_t>(c);
    }
    for (std::size_t r = 1; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const std::string where = csv.string() + ":" + std::to_string(row.line);
        if (row.cells.size() != header.size()) {
            error = where + ": " + std::to_string(row.cells.size()) + " cells, the header has " + std::to_string(header.size());
            return false;
        }
        table.AppendBlank();
        for (std::size_t c = 0; c < header.size(); ++c) {
            const int j = index[c];
            const std::string& value = row.cells[c];
            if (j < 0 || value.empty()) continue;
            const brn::XBaseFieldInfo& f = table.Field(j);
            bool ok = true;
            if (brn::Cp1252ToUtf8(brn::Utf8ToCp1252(value)) != value) {
                ok = false;
            } else if (f.type == 'N' || f.type == 'F') {
                const auto number = brn::ParseDouble(value);
                ok = number && table.SetDouble(j, *number);
            } else if (f.type == 'L') {
                ok = (value == "T" || value == "F") && table.SetBool(j, value == "T");
            } else if (f.type == 'M') {
                ok = table.SetMemo(j, brn::Utf8ToCp1252(CrLf(value)));
            } else {
                ok = static_cast<int>(brn::Utf8ToCp1252(value).size()) <= f.length && table.SetText(j, value);
            }
            if (!ok) {
                error = where + ": value \"" + value + "\" does not fit field " + f.name;
                return false;
            }
        }
        if (jSound >= 0 && cTyp >= 0 && (cSound < 0 || row.cells[static_cast<std::size_t>(cSound)].empty()))
            table.SetText(jSound, CDatenbank::GetSoundex(row.cells[static_cast<std::size_t>(cTyp)]));
    }
    if (table.Close() != 0) {
        error = table.ErrorText();
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: brn_make_tables <csv folder> <output folder>\n");
        return 2;
    }
    const fs::path source = argv[1], outDir = argv[2];
    std::error_code ec;
    fs::create_directories(outDir, ec);
    int written = 0;
    for (const auto& [name, layout] : Layouts()) {
        const fs::path csv = source / (name + ".csv");
        if (!fs::exists(csv)) continue;
        std::string error;
        if (!WriteTable(name, layout, csv, outDir, error)) {
            std::fprintf(stderr, "brn_make_tables: %s\n", error.c_str());
            return 1;
        }
        ++written;
    }
    std::printf("brn_make_tables: %d tables written to %s\n", written, outDir.string().c_str());
    return 0;
}
