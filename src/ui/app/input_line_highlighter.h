#pragma once
// Colours the calculator's command lines (those beginning with the prompt or the
// continuation prefix) with the editor's colours and the calculator's names; output
// lines stay as they are.

#include <QString>

#include "ui/app/basic_highlighter.h"

namespace orvanta {

class InputLineHighlighter : public BasicHighlighter {
  Q_OBJECT

 public:
  // prompt and continuation are UTF-8 ("> ", "_ ").
  InputLineHighlighter(QTextDocument* document, const QString& prompt, const QString& continuation);

 protected:
  int CodeStart(const QString& text) const override;

 private:
  QString prompt_;
  QString continuation_;
};

}  // namespace orvanta
