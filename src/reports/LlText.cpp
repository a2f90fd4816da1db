#include "reports/LlText.h"

#include <vector>

namespace brn::reports {
namespace {

// A value in a line of text: without surrounding blanks, a run of blanks inside as one (padding
// means nothing in a proportional font).
std::string Einzeilig(const std::string& s)
{
    std::string r;
    for (char c : s) {
        if (c == ' ' && !r.empty() && r.back() == ' ') continue;
        r += c;
    }
    return r;
}

std::string OhneRand(const std::string& s)
{
    const auto leer = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t a = 0, e = s.size();
    while (a < e && leer(s[a])) ++a;
    while (e > a && leer(s[e - 1])) --e;
    return s.substr(a, e - a);
}

bool IstTrenner(char c) { return c == ' ' || c == ',' || c == ';' || c == '/' || c == '-'; }

class Fueller {
public:
    Fueller(const std::string& t, const std::function<std::optional<std::string>(const std::string&)>& w)
        : m_t(t), m_wert(w)
    {
    }

    // One part from m_i up to its closing bracket (or the end). bWerte: it holds a value or a part;
    // bGedruckt: one of them printed text.
    struct Teil {
        std::string text;
        bool bWerte = false;
        bool bGedruckt = false;
        bool bEigeneWerte = false;     // values outside parts
        bool bEigeneGedruckt = false;  // one of them printed
    };

    Teil Lies(bool bInnen)
    {
        Teil t;
        bool bZeileGedruckt = false;  // a value or part of this line printed
        while (m_i < m_t.size()) {
            const char c = m_t[m_i];
            if (c == '\\' && m_i + 1 < m_t.size() && (m_t[m_i + 1] == '[' || m_t[m_i + 1] == ']')) {
                t.text += m_t[m_i + 1];
                m_i += 2;
            } else if (c == ']' && bInnen) {
                ++m_i;
                return t;
            } else if (c == '[') {
                ++m_i;
                Teil innen = Lies(true);
                t.bWerte = true;
                if (innen.bWerte && !innen.bGedruckt) continue;
                std::string text = innen.text;
                // A separator with nothing printed before it, after a blank, a bracket or at the
                // start, goes; blanks after a blank too.
                std::size_t n = 0;
                bool bZeichen = false;
                for (; n < text.size() && IstTrenner(text[n]); ++n)
                    if (text[n] != ' ') bZeichen = true;
                const bool bAmAnfang = t.text.empty() || t.text.back() == ' ' || t.text.back() == '\n' ||
                                       t.text.back() == '\t' || t.text.back() == '(';
                if (!bZeileGedruckt && bZeichen && bAmAnfang) text.erase(0, n);
                if (bAmAnfang)
                    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
                t.text += text;
                if (!text.empty()) {
                    bZeileGedruckt = true;
                    t.bGedruckt = true;
                }
            } else if (c == '{') {
                const std::size_t zu = m_t.find('}', m_i);
                if (zu == std::string::npos) {
                    t.text += m_t.substr(m_i);
                    m_i = m_t.size();
                    break;
                }
                const std::string name = m_t.substr(m_i + 1, zu - m_i - 1);
                m_i = zu + 1;
                t.bWerte = true;
                t.bEigeneWerte = true;
                const std::optional<std::string> w = m_wert(name);
                const std::string text = w ? Einzeilig(OhneRand(*w)) : std::string();
                t.text += text;
                if (!text.empty()) {
                    bZeileGedruckt = true;
                    t.bGedruckt = true;
                    t.bEigeneGedruckt = true;
                }
            } else {
                if (c == '\n') bZeileGedruckt = false;
                t.text += c;
                ++m_i;
            }
        }
        return t;
    }

private:
    const std::string& m_t;
    const std::function<std::optional<std::string>(const std::string&)>& m_wert;
    std::size_t m_i = 0;
};

// The lines of the text that lie outside brackets.
std::vector<std::string> Zeilen(const std::string& t)
{
    std::vector<std::string> zeilen(1);
    int tiefe = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '\\' && i + 1 < t.size() && (t[i + 1] == '[' || t[i + 1] == ']')) {
            zeilen.back() += t.substr(i, 2);
            ++i;
            continue;
        }
        if (c == '[') ++tiefe;
        if (c == ']' && tiefe > 0) --tiefe;
        if (c == '\n' && tiefe == 0) {
            zeilen.emplace_back();
            continue;
        }
        zeilen.back() += c;
    }
    return zeilen;
}

}  // namespace

std::string FuelleText(const std::string& vorlage, const std::function<std::optional<std::string>(const std::string&)>& wert)
{
    std::string out;
    bool bErste = true;
    for (const std::string& zeile : Zeilen(vorlage)) {
        Fueller f(zeile, wert);
        const Fueller::Teil t = f.Lies(false);
        if ((t.bEigeneWerte && !t.bEigeneGedruckt) || (t.bWerte && OhneRand(t.text).empty())) continue;
        if (!bErste) out += '\n';
        out += t.text;
        bErste = false;
    }
    return out;
}

}  // namespace brn::reports
