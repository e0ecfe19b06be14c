/*
 * Builds a small modal dialog and turns the user's answer into a number. Clicks on the radio
 * buttons go straight into choice_, so the choice is already recorded when OK closes the dialog.
 * Every rejection passes through one handler that cancels the choice. ChooseNewDocument runs the
 * whole cycle and reads the result after exec() has returned.
 */
#include "ui/app/new_document_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvanta {

// The choice starts from initial because OK records nothing itself: a user who accepts the
// preselected button never sends a click.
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

  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(QStringLiteral("Cancel"), this);
  Button2->setObjectName(QStringLiteral("Button2"));
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  buttons->addStretch(1);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(GroupBox1, 1);
  layout->addLayout(buttons);
  // The layout holds the dialog at its size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Any other value leaves both buttons unchecked. setChecked() does not emit clicked, so
  // preselecting calls neither handler below.
  if (initial == NewDocumentChoice::kCalculator) RadioButton1->setChecked(true);
  if (initial == NewDocumentChoice::kEditor) RadioButton2->setChecked(true);

  connect(RadioButton1, &QRadioButton::clicked, this, [this] { choice_.SelectCalculator(); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { choice_.SelectEditor(); });
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  // Cancel, Esc and closing the window otherwise all answer "no document".
  connect(this, &QDialog::rejected, this, [this] { choice_.Cancel(); });
}

int ChooseNewDocument(QWidget* owner, int initial) {
  TForm7 dialog(owner, initial);
  dialog.exec();
  return dialog.Choice();
}

}  // namespace orvanta
