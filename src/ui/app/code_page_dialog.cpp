#include "ui/app/code_page_dialog.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/app/choice_dialog_layout.h"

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
  RadioButtonDos = addButton("RadioButtonDos", "DOS", CodePage::kCp866);
  RadioButtonWin = addButton("RadioButtonWin", "Win", CodePage::kWindows1251);
  RadioButtonKoi8 = addButton("RadioButtonKoi8", "Koi-8", CodePage::kKoi8R);
  RadioButtonIso = addButton("RadioButtonIso", "ISO", CodePage::kIso8859_5);

  const ChoiceDialogButtons buttons = LayOutChoiceDialog(*this, *GroupBox1);
  Button1 = buttons.ok;
  Button2 = buttons.cancel;

  // Cancel and Esc put back the code page the dialog was opened with.
  connect(this, &QDialog::rejected, this, [this] { choice_.Cancel(); });
}

CodePage ChooseCodePage(QWidget* owner, CodePage current) {
  TForm6 dialog(owner, current);
  dialog.exec();
  return dialog.Choice();
}

}  // namespace orvanta
