/*
 * Colours the lines of a text document through Qt's syntax highlighter. UsePalette derives one
 * text format per highlight kind from the palette's base colour and recolours the document;
 * highlightBlock applies those formats to the spans found in a line. The constructor fills the
 * formats first, and the application's event filter refills them when the palette changes.
 */
#include "ui/app/basic_highlighter.h"

#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QTextDocument>

#include "ui/logic/highlight_colours.h"

namespace orvanta {

// The colouring done here uses this class's CodeStart: a subclass's override takes effect only
// once this constructor has returned.
BasicHighlighter::BasicHighlighter(QTextDocument* document, HighlightDialect dialect)
    : QSyntaxHighlighter(document), dialect_(dialect) {
  // A new application palette (a dark theme switched on) recolours the text.
  if (QCoreApplication* application = QCoreApplication::instance()) application->installEventFilter(this);
  // The toolkit would colour an existing text only later, from the event loop.
  UsePalette(QGuiApplication::palette());
}

void BasicHighlighter::UsePalette(const QPalette& palette) {
  const QColor base = palette.color(QPalette::Active, QPalette::Base);
  const auto styles = HighlightStyles({static_cast<uint8_t>(base.red()), static_cast<uint8_t>(base.green()),
                                       static_cast<uint8_t>(base.blue())});
  for (int kind = 0; kind < kHighlightKindCount; ++kind) {
    const HighlightStyle& style = styles[static_cast<size_t>(kind)];
    QTextCharFormat format;
    format.setForeground(QColor(style.colour.r, style.colour.g, style.colour.b));
    if (style.bold) format.setFontWeight(QFont::Bold);
    if (style.italic) format.setFontItalic(true);
    formats_[kind] = format;
  }
  rehighlight();
}

void BasicHighlighter::highlightBlock(const QString& text) {
  const int start = CodeStart(text);
  // A start beyond the end would make the length below negative, and size_t would turn that into a
  // huge one.
  if (start < 0 || start > text.size()) return;
  FindHighlightSpans(
      std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()) + start,
                          static_cast<size_t>(text.size() - start)),
      spans_, dialect_);
  // Spans count from the start of the code: with start 2, a span at 3 is coloured from column 5.
  for (const HighlightSpan& span : spans_)
    setFormat(start + span.start, span.length, formats_[static_cast<int>(span.kind)]);
}

bool BasicHighlighter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
    UsePalette(QGuiApplication::palette());
  }
  return QSyntaxHighlighter::eventFilter(watched, event);
}

}  // namespace orvanta
