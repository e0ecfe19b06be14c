/*
 * Creates the two buttons as children of dialog, stacks them beside the caller's group and returns
 * plain pointers to them, which stay valid as long as the dialog keeps its children.
 */
#include "ui/app/choice_dialog_layout.h"

#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvanta {

ChoiceDialogButtons LayOutChoiceDialog(QDialog& dialog, QGroupBox& group) {
  ChoiceDialogButtons buttons;
  buttons.ok = new QPushButton(QStringLiteral("OK"), &dialog);
  buttons.ok->setObjectName(QStringLiteral("Button1"));
  buttons.ok->setDefault(true);
  buttons.cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  buttons.cancel->setObjectName(QStringLiteral("Button2"));
  auto* column = new QVBoxLayout;
  column->addWidget(buttons.ok);
  column->addWidget(buttons.cancel);
  // The stretch takes the spare height, so the buttons stay together at the top beside a taller
  // group.
  column->addStretch(1);

  auto* layout = new QHBoxLayout(&dialog);
  layout->addWidget(&group, 1);
  layout->addLayout(column);
  // The dialog is held at its size hint, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return buttons;
}

}  // namespace orvanta
