#include "interpreter/expression_cache.h"

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/name_tables.h"
#include "interpreter/interpreter.h"

namespace orvanta {

namespace {

// Every name of the text; false when it has more than can be bound.
bool CollectNames(Interpreter& in, const Str255& text, RowNames& names) {
  Str255 token;
  TokenKind kind = TokenKind::kDelimiter;
  int position = 1;
  while (position <= text.Length()) {
    in.NextToken(text, position, token, kind);
    if (kind == TokenKind::kKeyword || kind == TokenKind::kDelimiter || !IsNameStart(token[1]))
      continue;
    if (names.Add(token) < 0) return false;
  }
  return true;
}

}  // namespace

std::shared_ptr<const ExpressionCache::Entry> ExpressionCache::Ready(Interpreter& in,
                                                                 const EvaluatorState& eval,
                                                                 const Str255& expression,
                                                                 NameBindings& bindings) {
  // The last item left unresolved (INPUT) is the text path's.
  if (eval.KeepLastItem) return nullptr;
  key_.clear();
  key_ += static_cast<char>(eval.SemicolonEnds ? ';' : '=');
  key_ += static_cast<char>(ActiveDialect());
  key_ += expression.View();

  auto found = entries_.find(key_);
  if (found == entries_.end()) {
    // A text is compiled the second time it is evaluated: most are evaluated once.
    if (entries_.size() >= kMaxEntries) entries_.clear();
    entries_.emplace(key_, nullptr);
    return nullptr;
  }
  std::shared_ptr<Entry>& slot = found->second;
  if (!slot || !slot->names.Bind(in, bindings)) {
    auto entry = std::make_shared<Entry>();
    if (CollectNames(in, expression, entry->names)) {
      entry->names.Capture(in, bindings);
      entry->covered = entry->expression.Compile(in, expression, entry->names);
    }
    slot = entry;
  }
  if (!slot->covered) return nullptr;
  // Kept by the caller while it runs: a user function may evaluate texts that
  // replace it.
  return slot;
}

bool ExpressionCache::Evaluate(Interpreter& in, const EvaluatorState& eval, const Str255& expression,
                               Str255& result) {
  NameBindings bindings;
  const std::shared_ptr<const Entry> entry = Ready(in, eval, expression, bindings);
  if (!entry) return false;
  double value = 0;
  Str255 text;
  if (entry->expression.Run(in, entry->names, bindings, value, &text) && !in.HasError()) {
    result = text;
  }
  return true;
}

bool ExpressionCache::EvaluateNumber(Interpreter& in, const EvaluatorState& eval,
                                     const Str255& expression, double& value) {
  NameBindings bindings;
  const std::shared_ptr<const Entry> entry = Ready(in, eval, expression, bindings);
  if (!entry) return false;
  double result = 0;
  if (entry->expression.Run(in, entry->names, bindings, result) && !in.HasError()) value = result;
  return true;
}

}  // namespace orvanta
