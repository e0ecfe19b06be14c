#pragma once
// TForm2: a read-only text window with its own menu. It is the help window, the
// program's output screen (a run writes into HelpText while Esc may stop it) and the
// command history. Show it modally with exec() or without waiting with show().

#include <QDialog>
#include <QString>

#include "ui/logic/main_menu_model.h"

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QStatusBar;

namespace orvanta {

class FindBar;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* owner = nullptr);
  ~TForm2() override;

  // The components, owned by the window (object names as the member names; the menu
  // items' names are what the menu caption file refers to).
  QPlainTextEdit* HelpText = nullptr;  // read-only, both scroll bars, no word wrap
  QStatusBar* StatusBar1 = nullptr;    // hidden until ShowStatusBar()
  QMenuBar* MainMenu1 = nullptr;
  QMenu* miFileMenu = nullptr;   // "Файл"
  QAction* miSave = nullptr;     // "Сохранить" Ctrl+S
  QAction* miDelimiter1 = nullptr;
  QAction* miQuit = nullptr;     // "Выход" Ctrl+Q
  QMenu* miEditMenu = nullptr;   // "&Правка"
  QAction* miCopy = nullptr;     // "&Копировать" Ctrl+C
  QAction* miFind = nullptr;     // "&Найти" Ctrl+F: the find bar
  FindBar* FindBar1 = nullptr;   // under the text, hidden until miFind
  QMenu* miViewMenu = nullptr;   // "&Вид"
  QAction* miFont = nullptr;     // "&Шрифт" F8

  // The whole text at once (fast for long texts); a new line of text; text written
  // at the end without a line break of its own ("\n" in it breaks lines), scrolled
  // into view; reading it back.
  void SetText(const QString& text);
  void AppendText(const QString& text);
  void WriteText(const QString& text);
  QString Text() const;
  // Loads a text file: taken as UTF-8 when it is valid UTF-8 with non-ASCII bytes,
  // otherwise as Windows-1251. False when it cannot be read (the text is then empty).
  bool LoadFile(const QString& path);

  // The flag Esc sets to true (the interpreter's StopRequested while a program runs
  // into this window); nullptr (the default) for a window that only shows text.
  void setStopLink(bool* link) { stopLink_ = link; }
  bool* stopLink() const { return stopLink_; }

  // The status bar: made visible, and a text shown in it.
  void ShowStatusBar();
  void ShowStatus(const QString& text);
  // While a program runs into the window: the busy cursor on the text and the
  // top-level menu items disabled; off gives them back.
  void SetOutputBusy(bool on);

  // Menu commands.
  void Save();  // asks for a file name with a save dialog, then SaveTo
  void Copy();  // the selection of HelpText to the clipboard
  void Font();  // the font dialog; on OK HelpText takes the chosen font
  // Writes the lines of HelpText to the file as UTF-8, one line break after each.
  bool SaveTo(const QString& fileName) const;
  // The name the save dialog's answer is written to: ".txt" added to a name whose
  // last part has no extension.
  static QString SaveFileName(const QString& chosen);
  // The save dialog's filter in Qt's form.
  static QString SaveFilter();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // The menu from the help window's menu table.
  void BuildMenu();
  void ConnectCommand(QAction* action, MenuCommand command);
  // Esc: sets the stop link; never closes the window.
  void HandleEscape();

  bool* stopLink_ = nullptr;
  bool scrollPending_ = false;
};

}  // namespace orvanta
