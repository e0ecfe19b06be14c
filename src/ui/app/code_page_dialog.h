#pragma once
// TForm6: the chooser of the code page documents and programs are loaded in.

#include <QDialog>

#include "foundations/code_pages.h"
#include "ui/logic/dialog_choices.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace orvanta {

class TForm6 : public QDialog {
  Q_OBJECT

 public:
  TForm6(QWidget* owner, CodePage current);

  // The current choice (after Cancel, the code page the dialog was opened with).
  CodePage Choice() const { return choice_.Result(); }

  QGroupBox* GroupBox1 = nullptr;        // "Кодировка"
  QRadioButton* RadioButtonDos = nullptr;   // "DOS"
  QRadioButton* RadioButtonWin = nullptr;   // "Win"
  QRadioButton* RadioButtonKoi8 = nullptr;  // "Koi-8"
  QRadioButton* RadioButtonIso = nullptr;   // "ISO"
  QPushButton* Button1 = nullptr;        // "OK"
  QPushButton* Button2 = nullptr;        // "Cancel"

 private:
  CodePageChoice choice_;
};

// Shows TForm6 modally, centred on owner; the chosen code page, or current when the
// user cancels.
CodePage ChooseCodePage(QWidget* owner, CodePage current);

}  // namespace orvanta
