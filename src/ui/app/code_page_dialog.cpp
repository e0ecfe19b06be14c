#include "ui/app/code_page_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvanta {

TForm6::TForm6(QWidget* owner, CodePage current) : QDialog(owner), choice_(current) {
  setObjectName(QStringLiteral("Form6"));
  setWindowTitle(QStringLiteral("Загружать в коде"));
  // Fixed border, a title without buttons.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setModal(true);

  GroupBox1 = new QGroupBox(QStringLiteral("Кодировка"), this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  auto* groupLayout = new QVBoxLayout(GroupBox1);
  auto addButton = [&](const char* name, const char* caption, CodePage cp) {
    auto* button = new QRadioButton(QString::fromUtf8(caption), GroupBox1);
    button->setObjectName(QString::fromLatin1(name));
    groupLayout->addWidget(button);
    if (current == cp) button->setChecked(true);
    connect(button, &QRadioButton::clicked, this, [this, cp] { choice_.Select(cp); });
    return button;
  };
  // Top to bottom as the user knows them; any other code page selects none.
  RadioButtonDos = addButton("RadioButtonDos", "DOS", DOS);
  RadioButtonWin = addButton("RadioButtonWin", "Win", WIN);
  RadioButtonKoi8 = addButton("RadioButtonKoi8", "Koi-8", KOI8);
  RadioButtonIso = addButton("RadioButtonIso", "ISO", ISO);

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
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  // Cancel and Esc put back the code page the dialog was opened with.
  connect(this, &QDialog::rejected, this, [this] { choice_.Cancel(); });
}

CodePage ChooseCodePage(QWidget* owner, CodePage current) {
  TForm6 dialog(owner, current);
  dialog.exec();
  return dialog.Choice();
}

}  // namespace orvanta
