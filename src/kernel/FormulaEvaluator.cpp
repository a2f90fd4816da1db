#include "kernel/FormulaEvaluator.h"

#include <cmath>
#include <utility>

#include "platform/Numbers.h"

namespace {

// The formulas take π as 3.14 in their cosine; kept so converted angles stay as before.
constexpr double kPiFormel = 3.14;

std::string Gross(std::string s)
{
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

}  // namespace

FormulaEvaluator::FormulaEvaluator(std::string formel, double x) : m_csFormel(std::move(formel)), m_dVariable(x) {}

void FormulaEvaluator::SetFormula(const std::string& text) { m_csFormel = text; }

void FormulaEvaluator::SetVariable(double x) { m_dVariable = x; }

double FormulaEvaluator::GetResult()
{
    Evaluate();
    return m_dErgebnis;
}

void FormulaEvaluator::Push(double d) { m_adStack.push_back(d); }

double FormulaEvaluator::Pop()
{
    if (m_adStack.empty()) return 0.0;
    const double d = m_adStack.back();
    m_adStack.pop_back();
    return d;
}

void FormulaEvaluator::Evaluate()
{
    m_adStack.clear();
    std::string rest = m_csFormel;
    // A token counts only when a comma follows it; an empty token ends the formula.
    for (std::size_t komma = rest.find(','); komma != std::string::npos && komma >= 1; komma = rest.find(',')) {
        const std::string token = Gross(rest.substr(0, komma));
        rest.erase(0, komma + 1);
        if (token == "+" || token == "-" || token == "*" || token == "/") {
            const double b = Pop();
            const double a = Pop();
            switch (token[0]) {
            case '+': Push(a + b); break;
            case '-': Push(a - b); break;
            case '*': Push(a * b); break;
            default: Push(a / b); break;
            }
        } else if (token == "COS") {
            Push(std::cos(Pop() * kPiFormel / 180.0));
        } else if (token == "%F") {
            Push(m_dVariable);
        } else {
            Push(brn::Atof(token));
        }
    }
    m_dErgebnis = Pop();
}
