/*
 * Keeps one rule table for the whole program, built on first use, and hands it out read-only apart
 * from the name of its last entry.
 */
#include "symbolic/derivative_rules.h"

namespace orvanta {

namespace {

// The "^" template differentiates only the base, so the exponent must not depend on the variable.
// The variable's entry has to stay last, because the functions below reach it with back().
DerivativeRuleTable MakeRules() {
  return DerivativeRuleTable{{
      {"+", "($<)+($>)"},
      {"-", "($<)-($>)"},
      {"*", "($<)*(>)+($>)*(<)"},
      {"/", "(($<)*(>)-($>)*(<))/((>)*(>))"},
      {"sin", "cos(>)*($>)"},
      {"cos", "($>)*(-sin(>))"},
      {"exp", "($>)*exp(>)"},
      {"ln", "($>)/(>)"},
      {"tan", "(1/cos(>)^2)*($>)"},
      {"arctan", "($>)*(1/(1+(>)^2))"},
      {"cot", "(-1/sin(>)^2)*($>)"},
      {"sinh", "cosh(>)*($>)"},
      {"sqrt", "(1/(2*sqrt(>)))*($>)"},
      {"log10", "1/(ln(10)*(>))*($>)"},
      {"log2", "1/(ln(2)*(>))*($>)"},
      {"arcsin", "(1/sqrt(1-(>)^2))*($>)"},
      {"cosh", "($>)*(sinh(>))"},
      {"tanh", "($>)*(1-tanh(>)^2)"},
      // |u|' is sign(u)*u' wherever |u| has a derivative.
      {"abs", "sign(>)*($>)"},
      {"^", "(>)*(<)^(>-1)*($<)"},
      {"x", "1"},
  }};
}

DerivativeRuleTable& MutableRules() {
  static DerivativeRuleTable rules = MakeRules();
  return rules;
}

}  // namespace

const DerivativeRuleTable& DerivativeRules() { return MutableRules(); }

Str255 VariableRuleName() { return MutableRules().back().name; }

void SetVariableRuleName(const Str255& name) { MutableRules().back().name = name; }

}  // namespace orvanta
