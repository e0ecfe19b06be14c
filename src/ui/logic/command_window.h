#pragma once
// The command window's behaviour (TMemo_Calc) on an abstract text control.
//
// Calculator mode: a transcript whose last line starts with the prompt; only the text
// after inputStart can be edited, Enter hands the command to OnCommand, Up and Down
// browse the history, a line ending in continuationMark continues on the next line.
// Editor mode: a plain editor holding a program, run and formatted through callbacks.
//
// Texts are Windows-1251; positions count every line break as two characters (see
// text_control.h). Everything runs on the user-interface thread.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundations/code_pages.h"
#include "foundations/str255.h"
#include "interpreter/name_completion.h"
#include "ui/logic/text_control.h"

namespace orvanta {

// A key as the command window's handlers see it.
enum class CommandKey { Home, Left, Up, Down, Right, Backspace, Enter, Other };

struct KeyEvent {
  CommandKey key = CommandKey::Other;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  // The character the key types (key-press), 0 when it types none. Enter is 13,
  // Backspace 8.
  unsigned char character = 0;

  bool AnyModifier() const { return shift || ctrl || alt; }
};

// A text window of the help-window class: the program output screen or the history.
class TextWindow {
 public:
  virtual ~TextWindow() = default;
  virtual void SetCaption(const Str255& caption) = 0;
  // The shown text, one line per entry (Windows-1251).
  virtual void SetLines(const std::vector<std::string>& lines) = 0;
  virtual std::vector<std::string> Lines() const = 0;
  // Esc in the window no longer requests a stop.
  virtual void ClearStopLink() = 0;
  // Shows the window without waiting.
  virtual void Show() = 0;
  virtual void Hide() = 0;
  // Shows the window and returns when the user has closed it.
  virtual void ShowModal() = 0;
};

class CommandWindow {
 public:
  explicit CommandWindow(TextControl& control);
  virtual ~CommandWindow();
  CommandWindow(const CommandWindow&) = delete;
  CommandWindow& operator=(const CommandWindow&) = delete;

  // --- State (the main window sets prompt, continuationPrefix, busy, editorMode and
  //     documentCodePage; the others are kept by the window itself) ---------------
  int inputStart = 0;               // text before it is transcript and cannot change
  Str255 continuationMark = "_";    // a command line ending in it continues
  Str255 prompt = ">";              // the main window sets "> "
  Str255 continuationPrefix = "_";  // opens each continuation line; the main window sets "_ "
  int commandStart = 0;             // where the current command's first line begins
  int historyIndex = 0;             // the history entry shown while browsing
  // Calculator mode: the commands entered, oldest first; the last entry is the line
  // being typed. Editor mode: the transcript before the editor opened, later the output
  // of the last run.
  std::vector<std::string> history;
  bool multiLine = false;           // a multi-line command is being entered
  bool editorMode = false;
  bool busy = false;                // a command or program is executing
  CodePage documentCodePage = CodePage::kWindows1251;
  int promptLength = 1;             // length of prompt, also of continuationPrefix

  // --- Callbacks -------------------------------------------------------------------
  // The whole command (Windows-1251, any length): the interpreter decides what a line
  // too long for it means.
  std::function<void(const std::string& command)> OnCommand;
  std::function<void(const Str255& text)> OnStatus;
  // Runs the document; the program's output goes into the given output window.
  std::function<void(TextWindow& output)> OnRun;
  std::function<void()> OnFormat;
  // A plain message box with an OK button.
  std::function<void(const Str255& text)> OnMessage;
  // A new text window of the help-window class, owned by the command window.
  std::function<std::unique_ptr<TextWindow>()> CreateTextWindow;
  // The code-page chooser: answers the chosen page for the current one. Without it the
  // current page is kept.
  std::function<CodePage(CodePage current)> ChooseCodePage;
  // The names beginning with a prefix (UTF-8), for the completion list; every name for
  // the empty prefix.
  std::function<std::vector<CompletionCandidate>(std::string_view prefix)> CompletionSource;

  // --- Operations --------------------------------------------------------------------
  // Writes the prompt and makes the window ready for the next command.
  virtual void StartInput();
  // Editor mode with the file's text (an empty name gives an empty document). The file
  // is converted from codePage unless it is UTF-8 or Windows-1251; a value naming no
  // code page means no conversion. False when the file cannot be read.
  virtual bool OpenDocument(const Str255& fileName, CodePage codePage);
  // The history (calculator) or the last run's output (editor), in a modal window.
  virtual void ShowOutputScreen();
  // Runs the document with its output in a new output window.
  virtual void RunDocument();
  virtual void FormatDocument();
  virtual void ChooseDocumentCodePage();
  // Executes a generated command as if typed; the user's unfinished input reappears
  // after the output.
  void ExecuteCommand(std::string_view text);
  // Replaces the window's text by the supplier's lines up to the one equal to endMarker.
  void FillFromSupplier(const std::function<Str255()>& supplier, const Str255& endMarker);
  // A button panel's text at the caret; a single carriage return executes the line.
  void PasteTemplate(std::string_view text);

  // Empties the window (input starts at 0) / the history.
  void Clear();
  void ClearHistory();
  // The window's lines, whole (the program text in the editor).
  std::vector<std::string> Lines() const;

  // --- Keys: each answers true when the key is discarded -----------------------------
  bool KeyDown(const KeyEvent& event);
  bool KeyUp(const KeyEvent& event);
  bool KeyPress(unsigned char character);

  // --- Output of the interpreter -------------------------------------------------------
  // Appends text without / with a line end and scrolls to the end.
  void Write(const Str255& text);
  void WriteLine(const Str255& text);
  // The same without scrolling.
  void Append(const Str255& text);
  void AppendLine(const Str255& text);
  // 1-based caret column; caret row with the first line counted as the second.
  int CaretColumn() const;
  int CaretRow() const;
  // CLS: in the calculator dialect the window is emptied and ready for input at its
  // end; otherwise it is only emptied.
  void ClearScreen(bool calculatorDialect);

  TextControl& Control() { return control_; }
  const TextControl& Control() const { return control_; }

  // --- What the input line adds to the keys above (command_window_input.cpp) ----------
  // Typing or pasting with the caret in the transcript: the caret goes to the end of
  // the input line, which takes the text. True when the caret moved.
  bool BringCaretToInput();
  // A paste in the calculator: at the end of the input line when the caret is in the
  // transcript; each line break of text is an Enter, so that pasted lines run as
  // commands one after the other, and what follows the last break stays in the input
  // line. False (nothing done) while busy or in the editor.
  bool PasteInput(std::string_view text);
  // The word before the caret in the input line and the names it begins; nothing
  // outside the input line, while busy or in the editor. With no word before the
  // caret, every name when everyName is set, else none.
  struct Completion {
    int wordStart = 0;  // position where the word begins
    std::vector<CompletionCandidate> candidates;
  };
  Completion CompletionAtCaret(bool everyName = false) const;
  // Replaces the text from wordStart to the caret by the candidate's insertion.
  void ApplyCompletion(int wordStart, const CompletionCandidate& candidate);
  // The value to copy (Windows-1251): that of the result line of the caret, or the
  // last result in the window; empty when there is none.
  std::string ValueToCopy() const;
  // The command on line (a line of the transcript beginning with the prompt, or a
  // continuation line of such a command: then the whole command, joined) into the
  // input line in place of what is typed there, caret at its end. False when the line
  // holds no command.
  bool RecallCommand(int line);
  // Undo and redo in the input line: NoteInputEdit keeps the input line as it is
  // before a key, a paste or a completion changes it. A command entered starts anew.
  // Characters typed one after the other are undone together, as in the editor: a
  // typing note that goes on from the last one keeps no new state.
  enum class InputEdit { kOther, kTyping };
  void NoteInputEdit(InputEdit edit = InputEdit::kOther);
  bool UndoInput();
  bool RedoInput();

 private:
  void Status(std::string_view utf8Text);
  // The input line's status, after the caret came back to it other than by a key.
  void ShowInputStatus();
  // The position check of the key handlers; true when the key is to be discarded.
  bool CheckPosition(bool keyDown, bool backspace);
  void EnterCommand();
  void ShowHistoryEntry();
  void RecordInHistory(std::string_view command);
  // Caret to the end, and a line break unless the text ends with one.
  void FinishCommandLine();
  void EndWithLineBreak();
  void MoveCaretToEnd();
  // The text from position to the end.
  std::string TextFrom(int position) const;

  // The input line for undo: its text from inputStart to the end and the caret in it.
  struct InputState {
    int inputStart = 0;
    std::string text;
    int caret = 0;
    bool operator==(const InputState&) const = default;
  };
  InputState CurrentInput() const;
  void RestoreInput(const InputState& state);
  // The command of the transcript that line belongs to, its continued lines joined;
  // empty when the line is no command's.
  std::string CommandOnLine(int line) const;
  // Drops the states of earlier commands' input lines.
  void ForgetOtherInputs();

  TextControl& control_;
  std::vector<InputState> undoInputs_;
  std::vector<InputState> redoInputs_;
  // The input line at the last typing note while the typing goes on.
  std::optional<InputState> typedFrom_;
};

// The host's output operations on any text control (the command window's or an output
// window's).
void WriteText(TextControl& control, const Str255& text);
void WriteTextLine(TextControl& control, const Str255& text);
int CaretColumnOf(const TextControl& control);
int CaretRowOf(const TextControl& control);

}  // namespace orvanta
