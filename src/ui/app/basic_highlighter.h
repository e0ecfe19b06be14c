#pragma once
// Colours a BASIC program in an editor: keywords, built-in functions, constants,
// numbers, strings and comments. Only the display format changes, never the text.

#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <vector>

#include "ui/logic/highlight_spans.h"

class QTextDocument;

namespace orvanta {

class BasicHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  // Attaches to document (e.g. a QPlainTextEdit's document()) and colours it at once.
  explicit BasicHighlighter(QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;

 private:
  QTextCharFormat formats_[kHighlightKindCount];
  std::vector<HighlightSpan> spans_;
};

}  // namespace orvanta
