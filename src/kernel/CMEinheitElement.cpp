#include "kernel/CMEinheitElement.h"

#include <utility>
#include <vector>

#include "kernel/FormulaEvaluator.h"
#include "platform/Interfaces.h"
#include "platform/ProgramState.h"
#include "platform/StringTable.h"

namespace {

constexpr int kIdsUmrechnenFehler = 39;  // "Fehler beim Umrechnen von %0xd nach %0xd !"

}  // namespace

CMEinheitElement::CMEinheitElement(unsigned short key, std::string name, std::string formeln)
    : m_nKey(key), m_csName(std::move(name)), m_csFormeln(std::move(formeln))
{
}

double CMEinheitElement::Umrechnen(double x, unsigned short nachKey) const
{
    if (nachKey == m_nKey) return x;
    if (m_csFormeln.empty()) return x;  // alone in its group

    // The pieces before each "@"; an index beyond them takes the last one.
    std::vector<std::string> stuecke;
    for (std::size_t von = 0, at; (at = m_csFormeln.find('@', von)) != std::string::npos; von = at + 1)
        stuecke.push_back(m_csFormeln.substr(von, at - von));
    const std::size_t i = nachKey & 0xFF;
    const std::string formel = stuecke.empty() ? std::string() : stuecke[i < stuecke.size() ? i : stuecke.size() - 1];

    if (formel.empty()) {
        brn::Messages().Show(brn::FormatString(kIdsUmrechnenFehler, static_cast<unsigned>(i), static_cast<unsigned>(m_nKey)),
                             brn::MB_OK, brn::MB_ICONWARNING, brn::IDOK);
        return 0.0;
    }
    FormulaEvaluator eval(formel, x);
    return eval.GetResult();
}
