/*
 * Builds the plot dialog at fixed pixel positions and keeps a one-line command in step with its
 * fields. An edit of an input field or a click on a coordinate button reaches ComposeCommand,
 * which rebuilds the whole argument text and puts it into Edit2. Button2Click reads that text back
 * from Edit2 instead of the fields, so the command run is the one on display. Text is UTF-8
 * between the widgets and the command helpers and becomes Windows-1251 just before the runner gets
 * it.
 */
#include "ui/graph/plot_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "foundations/utf8.h"
#include "ui/logic/plot_dialog_command.h"

namespace orvanta {

namespace {

// The layout leaves 12 pixels on each side: the wide group box starts at 12 and is 564 wide, so it
// ends at 576 of 588. The right-hand group box (300 + 276) and Button1 (482 + 94) end at 576 too.
constexpr int kClientWidth = 588;
constexpr int kClientHeight = 381;

// The position is relative to the parent, so labels inside a group box use that box's coordinates.
QLabel* MakeLabel(const char* utf8, QWidget* parent, int x, int y) {
  auto* label = new QLabel(QString::fromUtf8(utf8), parent);
  label->move(x, y);
  return label;
}

QLineEdit* MakeEdit(const char* name, QWidget* parent, QRect geometry) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(name);
  edit->setGeometry(geometry);
  return edit;
}

std::string Utf8Of(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

TForm4::TForm4(LineRunner executeLine, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      executeLine_(std::move(executeLine)) {
  setObjectName("Form4");
  setWindowTitle(QString::fromUtf8("Orvanta - Вычерчивание 2D-графика"));
  setFixedSize(kClientWidth, kClientHeight);
  // Set before the children are made: they inherit this font, and adjustSize below measures the
  // radio buttons with it. A size in pixels goes with the fixed pixel geometry.
  QFont interfaceFont = font();
  interfaceFont.setPixelSize(13);
  setFont(interfaceFont);

  MakeLabel("  Y(x)=", this, 12, 22);
  Edit1 = MakeEdit("Edit1", this, QRect(76, 18, 496, 24));

  auto* bounds = new QGroupBox(QString::fromUtf8("Границы"), this);
  bounds->setGeometry(12, 56, 564, 110);
  MakeLabel(" Ось 1", bounds, 10, 30);
  // The fields are created in reading order, not by number, because Qt's default tab order follows
  // creation order.
  Edit7 = MakeEdit("Edit7", bounds, QRect(64, 26, 96, 24));
  MakeLabel(" X1  ", bounds, 184, 30);
  Edit3 = MakeEdit("Edit3", bounds, QRect(222, 26, 130, 24));
  MakeLabel(" X2  ", bounds, 376, 30);
  Edit4 = MakeEdit("Edit4", bounds, QRect(414, 26, 130, 24));
  MakeLabel(" Ось 2", bounds, 10, 70);
  Edit8 = MakeEdit("Edit8", bounds, QRect(64, 66, 96, 24));
  MakeLabel(" Y1  ", bounds, 184, 70);
  Edit5 = MakeEdit("Edit5", bounds, QRect(222, 66, 130, 24));
  MakeLabel(" Y2  ", bounds, 376, 70);
  Edit6 = MakeEdit("Edit6", bounds, QRect(414, 66, 130, 24));

  auto* coords = new QGroupBox(QStringLiteral("Coords"), this);
  coords->setGeometry(12, 178, 276, 84);
  // Radio buttons exclude each other within one parent, so each pair needs its own group box;
  // under a common parent all four would form a single choice.
  RadioButton1 = new QRadioButton(QStringLiteral("Decart"), coords);
  RadioButton1->setObjectName("RadioButton1");
  RadioButton1->move(16, 24);
  RadioButton1->adjustSize();
  RadioButton1->setChecked(true);
  RadioButton2 = new QRadioButton(QStringLiteral("Polar"), coords);
  RadioButton2->setObjectName("RadioButton2");
  RadioButton2->move(16, 52);
  RadioButton2->adjustSize();

  auto* editing = new QGroupBox(QString::fromUtf8("Редактирование"), this);
  editing->setGeometry(300, 178, 276, 84);
  RadioButton3 = new QRadioButton(QString::fromUtf8("Через меню"), editing);
  RadioButton3->setObjectName("RadioButton3");
  RadioButton3->move(16, 24);
  RadioButton3->adjustSize();
  RadioButton3->setChecked(true);
  RadioButton4 = new QRadioButton(QString::fromUtf8("Комманды plot..."), editing);
  RadioButton4->setObjectName("RadioButton4");
  RadioButton4->move(16, 52);
  RadioButton4->adjustSize();
  RadioButton4->setEnabled(false);

  MakeLabel(" Plot", this, 12, 284);
  Edit2 = MakeEdit("Edit2", this, QRect(76, 280, 496, 24));
  Edit2->setReadOnly(true);

  Button2 = new QPushButton(QString::fromUtf8("Начертить"), this);
  Button2->setObjectName("Button2");
  Button2->setGeometry(376, 330, 94, 30);
  // Enter pressed in a text field triggers this button.
  Button2->setDefault(true);
  Button1 = new QPushButton(QString::fromUtf8("Отмена"), this);
  Button1->setObjectName("Button1");
  Button1->setGeometry(482, 330, 94, 30);

  // Edit2 is left out because ComposeCommand writes to it; connected here, its own change would
  // call ComposeCommand again.
  for (QLineEdit* edit : {Edit1, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8}) {
    connect(edit, &QLineEdit::textChanged, this, [this] { ComposeCommand(); });
  }
  // The clicked signal comes after the checked state has changed, so ComposeCommand already sees
  // the new choice.
  connect(RadioButton1, &QRadioButton::clicked, this, [this] { ComposeCommand(); });
  connect(RadioButton2, &QRadioButton::clicked, this, [this] { ComposeCommand(); });
  connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
  connect(Button1, &QPushButton::clicked, this, &QDialog::reject);

  // Must stay after the widgets are made: ComposeCommand dereferences the edits and RadioButton2,
  // which are null until then.
  FormCreate();
}

TForm4::~TForm4() = default;

void TForm4::FormCreate() { ComposeCommand(); }

void TForm4::ComposeCommand() {
  PlotDialogFields fields;
  fields.formulas = Utf8Of(Edit1);
  fields.variable = Utf8Of(Edit7);
  fields.xFrom = Utf8Of(Edit3);
  fields.xTo = Utf8Of(Edit4);
  fields.axis2 = Utf8Of(Edit8);
  fields.yFrom = Utf8Of(Edit5);
  fields.yTo = Utf8Of(Edit6);
  // One button is enough to read, since exactly one of the pair is checked.
  fields.polar = RadioButton2->isChecked();
  Edit2->setText(QString::fromStdString(ComposePlotArguments(fields)));
}

void TForm4::Button2Click() {
  const std::string command = PlotCommandText(Edit2->text().toStdString());
  // Calling an empty std::function would throw, so without a runner the dialog just closes. The
  // dialog stays open until the runner returns.
  if (executeLine_) executeLine_(Utf8ToWin1251(command));
  accept();
}

}  // namespace orvanta
