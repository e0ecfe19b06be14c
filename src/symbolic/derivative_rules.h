#pragma once
// The table of derivative rules. Each rule is an operator character, a function
// name or the variable, with a template: "<" stands for the left operand's text,
// ">" for the right operand's, "$<" for the derivative of the left operand and "$"
// followed by any other character for the derivative of the right operand. For a
// function the left operand is empty and the right operand is the parenthesised
// argument. For a range of text the first rule whose name occurs at parenthesis
// depth 0 is applied.

#include <array>

#include "foundations/str255.h"

namespace orvanta {

struct DerivativeRule {
  Str255 name;
  Str255 pattern;
};

inline constexpr int kDerivativeRuleCount = 21;
using DerivativeRuleTable = std::array<DerivativeRule, kDerivativeRuleCount>;

// The rules in the order they are tried; the last is the variable rule.
const DerivativeRuleTable& DerivativeRules();

// The name of the variable rule: "x" at rest, the variable of differentiation
// while one runs.
Str255 VariableRuleName();
void SetVariableRuleName(const Str255& name);

}  // namespace orvanta
