#pragma once
// TForm7: asks whether a new document is a calculator or an editor document.

#include <QDialog>

#include "ui/logic/dialog_choices.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace orvanta {

class TForm7 : public QDialog {
  Q_OBJECT

 public:
  // initial: 1 selects "Калькулятора", 2 "Редактора".
  TForm7(QWidget* owner, int initial);

  // 1 calculator, 2 editor, 0 cancelled (valid once the dialog has closed).
  int Choice() const { return choice_.Result(); }

  QGroupBox* GroupBox1 = nullptr;         // "Новый сеанс"
  QRadioButton* RadioButton1 = nullptr;   // "Калькулятора"
  QRadioButton* RadioButton2 = nullptr;   // "Редактора"
  QPushButton* Button1 = nullptr;         // "OK"
  QPushButton* Button2 = nullptr;         // "Cancel"

 private:
  NewDocumentChoice choice_;
};

// Shows TForm7 modally, centred on owner: 1 calculator, 2 editor, 0 cancelled.
int ChooseNewDocument(QWidget* owner, int initial);

}  // namespace orvanta
