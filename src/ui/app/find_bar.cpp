/*
 * Searches and replaces in a QPlainTextEdit that the bar does not own, from a small panel of
 * fields, options and buttons. Buttons, Enter, F3 and typing all end in Find, which searches a
 * plain copy of the document and shows the match as the text's selection. That selection is the
 * only record of the current match: the next search starts from it, and ReplaceCurrent tests it
 * again before changing anything. Replacing also needs replaceAllowed_ and a text that is not
 * read-only.
 */
#include "ui/app/find_bar.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>

namespace orvanta {

namespace {

// Borrows the string's UTF-16 data without copying. The view holds only while the string lives
// unchanged; a temporary is good until the end of the full expression, which is enough for the
// calls below.
std::u16string_view View(const QString& text) {
  return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<size_t>(text.size())};
}

QString FromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

FindBar::FindBar(QPlainTextEdit* text, QWidget* parent) : QWidget(parent), text_(text) {
  setObjectName(QStringLiteral("FindBar"));
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(4);
  grid->setVerticalSpacing(2);

  auto* findLabel = new QLabel(QStringLiteral("Найти:"), this);
  FindField = new QLineEdit(this);
  FindField->setObjectName(QStringLiteral("FindField"));
  findLabel->setBuddy(FindField);
  NextButton = new QPushButton(QStringLiteral("Далее"), this);
  NextButton->setObjectName(QStringLiteral("FindNext"));
  PreviousButton = new QPushButton(QStringLiteral("Назад"), this);
  PreviousButton->setObjectName(QStringLiteral("FindPrevious"));
  MatchCase = new QCheckBox(QStringLiteral("Учитывать регистр"), this);
  MatchCase->setObjectName(QStringLiteral("MatchCase"));
  Wrap = new QCheckBox(QStringLiteral("По кругу"), this);
  Wrap->setObjectName(QStringLiteral("Wrap"));
  Wrap->setChecked(true);
  Message = new QLabel(this);
  Message->setObjectName(QStringLiteral("FindMessage"));
  auto* closeButton = new QToolButton(this);
  closeButton->setText(QStringLiteral("\u00D7"));
  closeButton->setToolTip(QStringLiteral("Закрыть (Esc)"));
  closeButton->setAutoRaise(true);

  auto* replaceLabel = new QLabel(QStringLiteral("Заменить на:"), this);
  ReplaceField = new QLineEdit(this);
  ReplaceField->setObjectName(QStringLiteral("ReplaceField"));
  replaceLabel->setBuddy(ReplaceField);
  ReplaceButton = new QPushButton(QStringLiteral("Заменить"), this);
  ReplaceButton->setObjectName(QStringLiteral("ReplaceOne"));
  ReplaceAllButton = new QPushButton(QStringLiteral("Заменить все"), this);
  ReplaceAllButton->setObjectName(QStringLiteral("ReplaceAll"));

  // Three short rows, so that the bar never widens its window: what to find with its
  // buttons, the options with the message, and the replacement.
  grid->addWidget(findLabel, 0, 0);
  grid->addWidget(FindField, 0, 1);
  grid->addWidget(NextButton, 0, 2);
  grid->addWidget(PreviousButton, 0, 3);
  grid->addWidget(closeButton, 0, 4);
  auto* options = new QHBoxLayout;
  options->setContentsMargins(0, 0, 0, 0);
  options->addWidget(MatchCase);
  options->addWidget(Wrap);
  options->addWidget(Message, 1);
  grid->addLayout(options, 1, 1, 1, 4);
  // A long message is cut rather than widening the bar.
  Message->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  FindField->setMinimumWidth(80);
  ReplaceField->setMinimumWidth(80);
  replaceRow_ = new QWidget(this);
  auto* replaceLayout = new QHBoxLayout(replaceRow_);
  replaceLayout->setContentsMargins(0, 0, 0, 0);
  replaceLayout->addWidget(ReplaceButton);
  replaceLayout->addWidget(ReplaceAllButton);
  grid->addWidget(replaceLabel, 2, 0);
  grid->addWidget(ReplaceField, 2, 1);
  grid->addWidget(replaceRow_, 2, 2, 1, 3);
  grid->setColumnStretch(1, 1);
  replaceLabel_ = replaceLabel;

  connect(NextButton, &QPushButton::clicked, this, [this] { FindNext(); });
  connect(PreviousButton, &QPushButton::clicked, this, [this] { FindPrevious(); });
  connect(ReplaceButton, &QPushButton::clicked, this, [this] { ReplaceCurrent(); });
  connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { ReplaceEvery(); });
  connect(closeButton, &QToolButton::clicked, this, &FindBar::Close);
  // Typing searches as it goes, from where the current match starts.
  connect(FindField, &QLineEdit::textEdited, this, [this] { Find(SearchDirection::kForward, true); });
  // The filter sees Enter and Esc before the fields do; see eventFilter.
  FindField->installEventFilter(this);
  ReplaceField->installEventFilter(this);

  // F3 and Shift+F3 from anywhere in the window, once there is something to find.
  QWidget* window = parent ? parent->window() : this;
  // The shortcuts belong to the window and not to the bar, so they work while the bar is hidden
  // and repeat the last search without opening it.
  auto* next = new QShortcut(QKeySequence(Qt::Key_F3), window);
  auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), window);
  connect(next, &QShortcut::activated, this, [this] { if (!FindField->text().isEmpty()) FindNext(); });
  connect(previous, &QShortcut::activated, this, [this] { if (!FindField->text().isEmpty()) FindPrevious(); });

  ShowReplace(false);
  hide();
}

// The label, the field and the buttons make up the third row and must change together, or the row
// would keep its height.
void FindBar::ShowReplace(bool on) {
  ReplaceField->setVisible(on);
  replaceRow_->setVisible(on);
  replaceLabel_->setVisible(on);
}

// Forbidding hides the row at once; allowing shows nothing until the next Open(true).
void FindBar::SetReplaceAllowed(bool allowed) {
  replaceAllowed_ = allowed;
  if (!allowed) ShowReplace(false);
}

// A selection over several lines is not taken, and the field then keeps what was searched for
// before.
void FindBar::Open(bool replace) {
  const QString selected = text_->textCursor().selectedText();
  // A selection within one line (Qt marks line ends in it by U+2029).
  if (!selected.isEmpty() && !selected.contains(QChar(0x2029))) FindField->setText(selected);
  ShowReplace(replace && replaceAllowed_);
  Message->clear();
  show();
  FindField->setFocus();
  FindField->selectAll();
}

void FindBar::Close() {
  hide();
  text_->setFocus();
  emit Closed();
}

// Read afresh for each search, so a changed check box takes effect with the next search and does
// not start one.
SearchOptions FindBar::Options() const {
  SearchOptions options;
  options.matchCase = MatchCase->isChecked();
  options.wrap = Wrap->isChecked();
  return options;
}

// Selects the match and reports through Message. When nothing is found the selection stays as it
// was, so a later search starts from the same place.
bool FindBar::Find(SearchDirection direction, bool fromSelectionStart) {
  const QString needle = FindField->text();
  if (needle.isEmpty()) {
    Message->clear();
    return false;
  }
  const QString whole = text_->document()->toPlainText();
  QTextCursor cursor = text_->textCursor();
  const bool forward = direction == SearchDirection::kForward;
  // With a match selected from 5 to 8, FindNext starts at 8 and so passes it, while typing starts
  // at 5, so that a needle growing from "ab" to "abc" can stay on the same match. Searching
  // backwards also starts at 5.
  const int from = forward && !fromSelectionStart ? cursor.selectionEnd() : cursor.selectionStart();
  const std::optional<SearchMatch> match =
      FindText(View(whole), View(needle), static_cast<size_t>(from), direction, Options());
  if (!match) {
    Message->setText(FromUtf8(NotFoundMessage(View(needle))));
    return false;
  }
  // Offsets in the plain text serve as document positions: both count UTF-16 units, and a line end
  // is one character in each.
  cursor.setPosition(static_cast<int>(match->start));
  cursor.setPosition(static_cast<int>(match->start + match->length), QTextCursor::KeepAnchor);
  text_->setTextCursor(cursor);
  text_->ensureCursorVisible();
  Message->setText(match->wrapped ? FromUtf8(std::string(kWrappedMessage)) : QString());
  return true;
}

bool FindBar::FindNext() { return Find(SearchDirection::kForward, false); }

bool FindBar::FindPrevious() { return Find(SearchDirection::kBackward, false); }

// Works in two steps: while the selection is no match, the call only moves to one, and the next
// call replaces it. The result speaks of the replacement alone, not of whether another match
// followed.
bool FindBar::ReplaceCurrent() {
  if (!replaceAllowed_ || text_->isReadOnly()) return false;
  QTextCursor cursor = text_->textCursor();
  if (!IsMatch(View(cursor.selectedText()), View(FindField->text()), MatchCase->isChecked())) {
    FindNext();
    return false;
  }
  // The cursor ends up behind the inserted text, so FindNext does not search inside it. Replacing
  // "a" by "aa" therefore moves on to the next old "a".
  cursor.insertText(ReplaceField->text());
  text_->setTextCursor(cursor);
  FindNext();
  return true;
}

int FindBar::ReplaceEvery() {
  if (!replaceAllowed_ || text_->isReadOnly()) return 0;
  const QString needle = FindField->text();
  // One snapshot for the whole run: the matches are fixed before the first change, so inserted
  // text is not searched again. The caret and the wrap option play no part.
  const QString whole = text_->document()->toPlainText();
  const std::vector<size_t> starts = AllMatches(View(whole), View(needle), MatchCase->isChecked());
  if (starts.empty()) {
    Message->setText(FromUtf8(NotFoundMessage(View(needle))));
    return 0;
  }
  QTextCursor cursor(text_->document());
  cursor.beginEditBlock();
  // From the last to the first, so that the earlier positions still hold.
  for (auto at = starts.rbegin(); at != starts.rend(); ++at) {
    cursor.setPosition(static_cast<int>(*at));
    // A match is taken to be as long as the needle. With matches at 2 and 10, replacing the one at
    // 10 first leaves 2 valid whatever the length of the new text.
    cursor.setPosition(static_cast<int>(*at) + static_cast<int>(needle.size()), QTextCursor::KeepAnchor);
    cursor.insertText(ReplaceField->text());
  }
  cursor.endEditBlock();
  Message->setText(FromUtf8(ReplacedMessage(starts.size())));
  return static_cast<int>(starts.size());
}

// Returning true ends the key here. Esc would otherwise travel on from the field to the window,
// and a help window takes it as a request to stop. In the replacement field Enter replaces, with
// or without Shift; other keys reach the fields unchanged.
bool FindBar::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == FindField || watched == ReplaceField) && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) {
      Close();
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (watched == ReplaceField) {
        ReplaceCurrent();
      } else if (key->modifiers().testFlag(Qt::ShiftModifier)) {
        FindPrevious();
      } else {
        FindNext();
      }
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orvanta
