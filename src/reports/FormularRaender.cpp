#include "reports/FormularRaender.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/Folders.h"
#include "platform/Profile.h"

namespace fs = std::filesystem;

namespace brn::reports {
namespace {

std::string KleinGetrimmt(std::string_view s)
{
    std::size_t a = 0, e = s.size();
    while (a < e && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (e > a && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    std::string out(s.substr(a, e - a));
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// 1/10000 cm, cut towards zero; the small allowance keeps 0.29 cm from becoming 2899.
long Zehntausendstel(double cm) { return static_cast<long>(std::trunc(cm * 10000.0 + (cm >= 0 ? 1e-6 : -1e-6))); }

}  // namespace

FormularRaender LeseRaender(const fs::path& form)
{
    FormularRaender r;
    r.dOben = static_cast<std::uint32_t>(ReadIniInt(form, "Layout", "yOffset", 0)) / 10000.0;
    r.dLinks = static_cast<std::uint32_t>(ReadIniInt(form, "Layout", "xOffset", 0)) / 10000.0;
    return r;
}

fs::path RaenderSicherung(const fs::path& form)
{
    std::string s = form.string();
    if (!s.empty()) s.pop_back();
    return fs::path(s);
}

bool SchreibeRaender(const fs::path& form, const FormularRaender& raender)
{
    const auto alt = ReadWholeFile(form);
    if (!alt || !WriteFileAtomic(RaenderSicherung(form), *alt)) return false;

    std::string neu;
    neu.reserve(alt->size() + 32);
    bool bLayout = false;
    std::size_t i = 0;
    while (i < alt->size()) {
        std::size_t e = alt->find('\n', i);
        e = e == std::string::npos ? alt->size() : e + 1;
        const std::string_view zeile(alt->data() + i, e - i);
        std::size_t inhalt = zeile.size();  // without its line end
        while (inhalt > 0 && (zeile[inhalt - 1] == '\n' || zeile[inhalt - 1] == '\r')) --inhalt;
        const std::string_view text = zeile.substr(0, inhalt);
        const std::string k = KleinGetrimmt(text);
        if (!k.empty() && k.front() == '[') {
            bLayout = k.rfind("[layout]", 0) == 0;
        } else if (bLayout && text.find('=') != std::string_view::npos) {
            const std::string key = KleinGetrimmt(text.substr(0, text.find('=')));
            if (key == "xoffset" || key == "yoffset") {
                char buf[48];
                std::snprintf(buf, sizeof buf, " %s=%ld", key == "xoffset" ? "xOffset" : "yOffset",
                              Zehntausendstel(key == "xoffset" ? raender.dLinks : raender.dOben));
                neu += buf;
                neu += zeile.substr(inhalt);
                i = e;
                continue;
            }
        }
        neu += zeile;
        i = e;
    }
    return WriteFileAtomic(form, neu);
}

}  // namespace brn::reports
