#include "ui/app/new_document_dialog.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/app/choice_dialog_layout.h"

namespace orvanta {

TForm7::TForm7(QWidget* owner, int initial) : QDialog(owner), choice_(initial) {
  setObjectName(QStringLiteral("Form7"));
  setWindowTitle(QStringLiteral("Новый документ"));
  // Fixed border, a title without buttons, on top of the other windows.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowStaysOnTopHint);
  setModal(true);

  GroupBox1 = new QGroupBox(QStringLiteral("Новый сеанс"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  RadioButton1 = new QRadioButton(QStringLiteral("Калькулятора"), GroupBox1);
  RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
  RadioButton2 = new QRadioButton(QStringLiteral("Редактора"), GroupBox1);
  RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
  auto* groupLayout = new QVBoxLayout(GroupBox1);
  groupLayout->addWidget(RadioButton1);
  groupLayout->addWidget(RadioButton2);

  const ChoiceDialogButtons buttons = LayOutChoiceDialog(*this, *GroupBox1);
  Button1 = buttons.ok;
  Button2 = buttons.cancel;

  if (initial == NewDocumentChoice::kCalculator) RadioButton1->setChecked(true);
  if (initial == NewDocumentChoice::kEditor) RadioButton2->setChecked(true);

  connect(RadioButton1, &QRadioButton::clicked, this, [this] { choice_.SelectCalculator(); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { choice_.SelectEditor(); });
  // Cancel, Esc and closing the window otherwise all answer "no document".
  connect(this, &QDialog::rejected, this, [this] { choice_.Cancel(); });
}

int ChooseNewDocument(QWidget* owner, int initial) {
  TForm7 dialog(owner, initial);
  dialog.exec();
  return dialog.Choice();
}

}  // namespace orvanta
