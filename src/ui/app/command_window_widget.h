#pragma once
// TMemo_Calc: the command window as a Qt widget. The behaviour is CommandWindow's; this
// class only turns Qt key events into its key handlers and keeps its text in a
// QPlainTextEdit with the system's fixed-width font.

#include <QPlainTextEdit>

#include "ui/app/plain_text_control.h"
#include "ui/logic/command_window.h"

namespace orvanta {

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

 private:
  bool CaretInTranscript() const;
  bool SelectionReachesTranscript() const;
  // A selection reaching from the transcript into the input line shrinks to the input
  // line before a key changes the text.
  void KeepSelectionInInput();
  // Undo is for the editor; the transcript is output.
  void SyncUndo();

  PlainTextControl control_;
  CommandWindow logic_;
};

}  // namespace orvanta
