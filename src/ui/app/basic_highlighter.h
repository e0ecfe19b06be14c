#pragma once
// Colours a BASIC program in an editor: keywords, built-in functions, constants,
// numbers, strings and comments. Only the display format changes, never the text.
// The colours follow the application's palette (a light and a dark set,
// ui/logic/highlight_colours.h) and change with it.

#include <QPalette>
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
  explicit BasicHighlighter(QTextDocument* document,
                            HighlightDialect dialect = HighlightDialect::kProgram);

  // The colours for text on that palette's base colour; the text is coloured again.
  void UsePalette(const QPalette& palette);
  const QTextCharFormat& Format(HighlightKind kind) const { return formats_[static_cast<int>(kind)]; }

 protected:
  void highlightBlock(const QString& text) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Where the code of a line begins; a negative answer leaves the line uncoloured.
  virtual int CodeStart(const QString& /*text*/) const { return 0; }

 private:
  HighlightDialect dialect_;
  QTextCharFormat formats_[kHighlightKindCount];
  std::vector<HighlightSpan> spans_;
};

}  // namespace orvanta
