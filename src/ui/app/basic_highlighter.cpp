#include "ui/app/basic_highlighter.h"

#include <QColor>
#include <QFont>
#include <QTextDocument>

namespace orvanta {

BasicHighlighter::BasicHighlighter(QTextDocument* document, HighlightDialect dialect)
    : QSyntaxHighlighter(document), dialect_(dialect) {
  auto format = [this](HighlightKind kind) -> QTextCharFormat& {
    return formats_[static_cast<int>(kind)];
  };
  format(HighlightKind::kKeyword).setForeground(QColor(0x00, 0x00, 0xA0));
  format(HighlightKind::kKeyword).setFontWeight(QFont::Bold);
  format(HighlightKind::kFunction).setForeground(QColor(0x80, 0x00, 0x80));
  format(HighlightKind::kConstant).setForeground(QColor(0x80, 0x40, 0x00));
  format(HighlightKind::kNumber).setForeground(QColor(0x00, 0x60, 0x60));
  format(HighlightKind::kString).setForeground(QColor(0xA0, 0x00, 0x00));
  format(HighlightKind::kComment).setForeground(QColor(0x00, 0x70, 0x00));
  format(HighlightKind::kComment).setFontItalic(true);
  // The toolkit would colour an existing text only later, from the event loop.
  rehighlight();
}

void BasicHighlighter::highlightBlock(const QString& text) {
  const int start = CodeStart(text);
  if (start < 0 || start > text.size()) return;
  FindHighlightSpans(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()) + start,
                          static_cast<size_t>(text.size() - start)),
      spans_, dialect_);
  for (const HighlightSpan& span : spans_)
    setFormat(start + span.start, span.length, formats_[static_cast<int>(span.kind)]);
}

}  // namespace orvanta
