#pragma once
// TMemo_Calc: the command window as a Qt widget. The behaviour is CommandWindow's; this
// class only turns Qt key events into its key handlers and keeps its text in a
// QPlainTextEdit with the system's fixed-width font.

#include <QPlainTextEdit>
#include <QPointer>

#include "ui/app/plain_text_control.h"
#include "ui/logic/command_window.h"

namespace orvanta {

class CompletionPopup;
class InputLineHighlighter;

class TMemo_Calc : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TMemo_Calc(QWidget* parent = nullptr);
  ~TMemo_Calc() override;

  CommandWindow& Logic() { return logic_; }
  const CommandWindow& Logic() const { return logic_; }
  // The text control over this widget (for an interpreter host writing into it).
  PlainTextControl& Control() { return control_; }

  // Busy state: the logic's busy flag and the read-only switch together.
  void SetBusy(bool on);

  // The calculator's input lines coloured as they are typed (off in the editor, which
  // has a highlighter of its own).
  void SetInputColouring(bool on);
  // The completion list for the word before the caret; a single name is taken at once.
  // With no word, every name when everyName is set (Ctrl+Space). False when no name
  // begins with the word.
  bool OpenCompletion(bool everyName);
  CompletionPopup* Completions() const { return popup_; }
  // "Копировать значение": the value of the result line of the caret, or of the last
  // result, to the clipboard. False when there is none.
  bool CopyValue();
  // The command of the caret's line back in the input line.
  bool RecallCommandAtCaret();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  // Pasting and dropping into the transcript are refused in calculator mode.
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;
  // In the calculator a menu over a selection that reaches into the transcript offers
  // only what a read-only window offers; text is not dropped into the transcript.
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  // A double click on a number selects the whole number.
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Alt+click on an earlier command brings it back into the input line.
  void mousePressEvent(QMouseEvent* event) override;

 private:
  bool CaretInTranscript() const;
  bool SelectionReachesTranscript() const;
  // A selection reaching from the transcript into the input line shrinks to the input
  // line before a key changes the text.
  void KeepSelectionInInput();
  // Undo is for the editor; the transcript is output (the input line has its own).
  void SyncUndo();
  // The calculator's own keys: completion, undo and redo of the input line. True when
  // the key was taken.
  bool InputLineKey(QKeyEvent& event);

  PlainTextControl control_;
  CommandWindow logic_;
  CompletionPopup* popup_ = nullptr;
  QPointer<InputLineHighlighter> highlighter_;
};

}  // namespace orvanta
