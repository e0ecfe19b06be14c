#pragma once
// Token-level helpers shared by the symbolic routines. A formula is read with the
// lexer's ScanToken; these helpers add the token's span and the few questions the
// passes ask about a token (sign, MOD, operand, binding strength).

#include <cstdint>
#include <string>

#include "engine/lexer_token_kinds.h"
#include "foundations/str255.h"

namespace orvanta {

struct FormulaToken {
  Str255 text;
  TokenKind kind = TokenKind::kDelimiter;
  int start = 0;       // first character of the token (blanks in front skipped)
  int end = 0;         // last character of the token
  bool atEnd = false;  // nothing but blanks was left: the end token
};

// Reads the token at pos (blanks in front skipped) and moves pos past it.
FormulaToken ReadFormulaToken(const Str255& s, int& pos, bool semicolonEnds);
// Only blanks remain from pos on.
bool AtFormulaEnd(const Str255& s, int pos);

bool IsOpenToken(const FormulaToken& t);
bool IsCloseToken(const FormulaToken& t);
bool IsSignToken(const FormulaToken& t);
// MOD as the one-byte code, or the word in any letter case (the evaluator reads
// "mod" as the operator although the lexer leaves it a name).
bool IsModToken(const FormulaToken& t);
// AND, OR, NOT, XOR, EQV, IMP written as a word in any letter case.
bool IsLogicalWordToken(const FormulaToken& t);
// A number, a name or a string: something that ends an operand.
bool IsOperandToken(const FormulaToken& t);
bool IsNameToken(const FormulaToken& t);

// How loosely a two-operand operator binds: 2 "^", 3 "*" "/", 4 "\", 5 MOD,
// 6 "+" "-", 7 any other operator; 0 for what is not an operator.
int BinaryPrecedence(const FormulaToken& t);

// The token as it is written back into formula text: one-byte operator codes
// become their written form (MOD instead of its code).
Str255 WrittenToken(const FormulaToken& t);
// Appends text, with one blank in front when both the text so far and the token
// would otherwise run together (neither side an operator character or a blank).
void AppendToken(std::string& out, const Str255& text);

// Position just past the parenthesis that closes the group opened by the "(" at
// openPos; 0 when the group is not closed.
int GroupEnd(const Str255& s, int openPos, bool semicolonEnds);
// When the text from pos on starts with an operand raised to a power (any signs
// in front, then a number, a name, a call or a group, then "^"), the position of
// the last character of the whole chain of powers; otherwise 0.
int PowerChainEnd(const Str255& s, int pos, bool semicolonEnds);
// The text is one number, one name, or one parenthesised group.
bool IsSingleOperand(const Str255& s);

}  // namespace orvanta
