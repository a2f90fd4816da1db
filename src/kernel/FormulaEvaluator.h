#pragma once
// Stack machine for the unit conversion formulas: tokens each followed by a comma, numbers pushed,
// "+", "-", "*", "/" and "COS" (degrees) applied to the top of the stack. The placeholder "%f"
// stands for the value to convert; it is bound as a double, never printed into the text, so small
// and large values keep their full precision.
#include <string>
#include <vector>

class FormulaEvaluator {
public:
    FormulaEvaluator() = default;
    explicit FormulaEvaluator(std::string formel, double x = 0.0);

    void SetFormula(const std::string& text);
    // The value the placeholder "%f" stands for.
    void SetVariable(double x);
    // Evaluates the formula; the top of the stack after the last complete token, 0 when empty.
    double GetResult();

private:
    void Evaluate();
    void Push(double d);
    // An empty stack gives 0: our formulas never pop more than they pushed.
    double Pop();

    std::string m_csFormel;
    double m_dErgebnis = 0.0;
    std::vector<double> m_adStack;
    double m_dVariable = 0.0;
};
