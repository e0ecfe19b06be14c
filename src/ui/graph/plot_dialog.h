#pragma once
// TForm4, the plot dialog: a few fields from which it composes a PLOT command, shows
// it in the read-only "Plot" field and, with "Начертить", runs it through the main
// window's ExecuteLine and closes. Created anew for every use and shown modally.

#include <QDialog>
#include <functional>

#include "foundations/str255.h"

class QLineEdit;
class QRadioButton;
class QPushButton;

namespace orvanta {

class TForm4 : public QDialog {
  Q_OBJECT

 public:
  // Runs a command text, Windows-1251 of any length (the main window's ExecuteLine).
  using LineRunner = std::function<void(const std::string& text)>;

  explicit TForm4(LineRunner executeLine, QWidget* parent = nullptr);
  ~TForm4() override;

  // Handlers.
  void FormCreate();
  // Composes Edit2 from the fields (on every change and on either coordinate button).
  void ComposeCommand();
  // "Начертить": runs "plot" + Edit2, then the dialog closes with Accepted.
  void Button2Click();

  QLineEdit* Edit1 = nullptr;  // the formula list
  QLineEdit* Edit2 = nullptr;  // the composed command, read-only
  QLineEdit* Edit3 = nullptr;  // X1
  QLineEdit* Edit4 = nullptr;  // X2
  QLineEdit* Edit5 = nullptr;  // Y1
  QLineEdit* Edit6 = nullptr;  // Y2
  QLineEdit* Edit7 = nullptr;  // the plotting variable
  QLineEdit* Edit8 = nullptr;  // the vertical axis' name
  QRadioButton* RadioButton1 = nullptr;  // Decart
  QRadioButton* RadioButton2 = nullptr;  // Polar
  QRadioButton* RadioButton3 = nullptr;  // Через меню
  QRadioButton* RadioButton4 = nullptr;  // Комманды plot... (disabled)
  QPushButton* Button1 = nullptr;  // Отмена
  QPushButton* Button2 = nullptr;  // Начертить

 private:
  LineRunner executeLine_;
};

}  // namespace orvanta
