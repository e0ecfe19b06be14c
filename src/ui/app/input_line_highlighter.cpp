#include "ui/app/input_line_highlighter.h"

namespace orvanta {

InputLineHighlighter::InputLineHighlighter(QTextDocument* document, const QString& prompt,
                                           const QString& continuation)
    : BasicHighlighter(document, HighlightDialect::kCalculator), prompt_(prompt), continuation_(continuation) {
  // The base coloured the text before this class could say which lines are commands.
  rehighlight();
}

int InputLineHighlighter::CodeStart(const QString& text) const {
  if (!prompt_.isEmpty() && text.startsWith(prompt_)) return static_cast<int>(prompt_.size());
  if (!continuation_.isEmpty() && text.startsWith(continuation_)) return static_cast<int>(continuation_.size());
  return -1;
}

}  // namespace orvanta
