// The main menu: its items, and the commands that open, save, paste, help and plot.

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeySequence>
#include <QMenuBar>
#include <QTimer>

#include "ui/app/help_window.h"
#include "ui/graph/graph_window.h"

#include <QPushButton>
#include <QTextBlock>

#include "ui/app/button_panel.h"
#include "ui/widgets/main_window_fixture.h"

using namespace orvanta;

// Each test builds its own MainWindowFixture, started plain for the calculator or with "ED" for
// the editor. Answers to dialogs are stored in the fixture before the command is triggered; the
// requests, messages and modal texts it recorded are checked afterwards.
class MainMenuTest : public QObject {
  Q_OBJECT

 private slots:
  // An empty shortcut column means that the item has none. Print is the one row expected to be
  // hidden.
  void ItemsCarryNamesCaptionsAndShortcuts_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shortcut");
    QTest::addColumn<bool>("visible");
    QTest::newRow("New") << "miNew" << "&Новый" << "Ctrl+N" << true;
    QTest::newRow("Save") << "miSave" << "Сохранить..." << "Ctrl+S" << true;
    QTest::newRow("Print") << "miPrint" << "&Печать..." << "" << false;
    QTest::newRow("Format") << "miFormat" << "&Форматирование" << "F11" << true;
    QTest::newRow("Find") << "miFind" << "&Найти" << "Ctrl+F" << true;
    QTest::newRow("Replace") << "miReplace" << "&Заменить" << "Ctrl+R" << true;
    QTest::newRow("Output screen") << "miOutScreen" << "&Экран вывода" << "F6" << true;
    QTest::newRow("Plot") << "miGraphMake" << "&Построить..." << "Ctrl+G" << true;
    QTest::newRow("About") << "miAbout" << "&Про программу" << "Shift+F1" << true;
  }
  void ItemsCarryNamesCaptionsAndShortcuts() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, shortcut);
    QFETCH(bool, visible);
    MainWindowFixture f;
    f.Start();
    QAction* item = f.window->MenuItem(name);
    QVERIFY(item);
    QCOMPARE(item->objectName(), name);
    QCOMPARE(item->text(), caption);
    // toString() gives the portable form by default, so "Ctrl+N" matches whatever the language of
    // the system.
    QCOMPARE(item->shortcut().toString(), shortcut);
    QCOMPARE(item->isVisible(), visible);
  }

  // The two kinds of document enable opposite items: plotting in the calculator, running in the
  // editor. Format is checked as disabled in the calculator only.
  void CalculatorAndEditorEnableTheirItems() {
    MainWindowFixture f;
    TForm1& window = f.Start();
    QVERIFY(window.MenuItem("miGraphMake")->isEnabled());
    QVERIFY(!window.MenuItem("miRun")->isEnabled());
    QVERIFY(!window.MenuItem("miFormat")->isEnabled());
    MainWindowFixture editor;
    editor.Start({"ED"});
    QVERIFY(!editor.window->MenuItem("miGraphMake")->isEnabled());
    QVERIFY(editor.window->MenuItem("miRun")->isEnabled());
    QVERIFY(editor.Memo().Logic().editorMode);
  }

  void NewAndCodePageFollowTheDialogs() {
    MainWindowFixture f;
    TForm1& window = f.Start();
    f.Type("x=1");
    f.newDocumentChoice = 0;  // cancelled: the document stays
    f.Trigger("miNew");
    // Only the start is compared, since the answer and a new prompt follow the command.
    QVERIFY(f.Text().startsWith(QStringLiteral("> x=1")));
    f.newDocumentChoice = 2;  // an empty editor document
    f.Trigger("miNew");
    QVERIFY(f.Memo().Logic().editorMode);
    QCOMPARE(f.Text(), QString());
    QVERIFY(window.MenuItem("miRun")->isEnabled());
    f.newDocumentChoice = 1;  // a new calculator
    f.Trigger("miNew");
    QCOMPARE(f.Text(), QStringLiteral("> "));
    // A new interpreter: x is no longer known.
    f.Type("x");
    // x was set to 1 at the start of the test. A name without a value is answered as a string, so
    // this answer shows that the value is gone.
    QCOMPARE(f.LastAnswer(), QStringLiteral(" string : x"));

    f.codePageChoice = CodePage::kCp866;
    f.Trigger("miCode");
    // The chosen code page must reach both the document and the interpreter, or the two would
    // disagree about the same text.
    QCOMPARE(f.Memo().Logic().documentCodePage, CodePage::kCp866);
    QCOMPARE(window.CurrentInterpreter().SourceCodePage(), CodePage::kCp866);
  }

  void OpenInTheCalculatorReplaysACommandList() {
    MainWindowFixture f;
    f.WriteFile("a.hst", "z=5*5\n");
    f.Start();
    // Queued before the trigger, so that the file dialog has its answer when the command asks for
    // a name.
    f.dialogs.fileAnswers = {f.folder.filePath("a.hst")};
    f.Trigger("miOpen");
    // value(0) gives a default request when no dialog was opened, so the comparison fails instead
    // of reading past the end of the list.
    QCOMPARE(f.dialogs.fileRequests.value(0).title,
             QStringLiteral(" Открытие списка команд(или Basic-модуля)"));
    QCOMPARE(f.dialogs.fileRequests.value(0).defaultExtension, QStringLiteral("hst"));
    QVERIFY2(f.Text().contains(QStringLiteral("Open\"") + f.folder.filePath("a.hst") + "\""),
             qPrintable(f.Text()));
    // The command z=5*5 holds no "25" itself, so this looks for the computed answer: the list is
    // run, not just shown.
    QVERIFY(f.Text().contains(QStringLiteral("25")));
    QCOMPARE(f.LastLine(), QStringLiteral("> "));
  }

  void OpenInTheEditorShowsTheProgram() {
    MainWindowFixture f;
    f.WriteFile("p.bas", "PRINT 1\nPRINT 2\n");
    f.Start({"ED"});
    f.dialogs.fileAnswers = {f.folder.filePath("p.bas")};
    f.Trigger("miOpen");
    QCOMPARE(f.dialogs.fileRequests.value(0).title,
             QStringLiteral(" Открытие пакета Basic-подпрограмм"));
    // In the editor the same command loads the lines as text, without prompts or answers.
    QVERIFY(f.Text().startsWith(QStringLiteral("PRINT 1\nPRINT 2")));
  }

  // The two saves differ only in the chosen name: "t.txt" gets the whole sheet with prompts and
  // answers, "w.hst" gets the typed commands alone, with CR LF line ends.
  void SaveWritesTheTranscriptOrTheDiary() {
    MainWindowFixture f;
    f.Start();
    f.Type("2+3");
    const QString transcript = f.folder.filePath("t.txt");
    f.dialogs.fileAnswers = {transcript};
    f.Trigger("miSave");
    QCOMPARE(f.dialogs.fileRequests.value(0).title,
             QStringLiteral(" Сохранение рабочего листа (или списка ввода)"));
    QFile file(transcript);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The last "> " is the open prompt, which is saved like any other line.
    QCOMPARE(QString::fromUtf8(file.readAll()), QStringLiteral("> 2+3\n ans =      5 \n> \n"));

    const QString diary = f.folder.filePath("w.hst");
    f.dialogs.fileAnswers = {diary};
    f.Trigger("miSave");
    QFile saved(diary);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY2(saved.readAll().startsWith("2+3\r\n"), qPrintable(f.Text()));
  }

  // The transcript stays as it is: the text goes to the end of the input line.
  void PasteIntoTheTranscriptGoesToTheInputLine() {
    MainWindowFixture f;
    f.Start();
    f.Type("2+3");
    const QString transcript = f.Memo().toPlainText();
    QApplication::clipboard()->setText(QStringLiteral("7*6"));
    // The caret is put at the very start to show that the paste doesn't follow it: the text must
    // still land after the last prompt.
    f.Memo().Control().SetCaret(0);
    f.Trigger("miInsert");
    QVERIFY(!f.Memo().isReadOnly());
    QCOMPARE(f.LastLine(), QStringLiteral("> 7*6"));
    QCOMPARE(f.Memo().toPlainText(), transcript + QStringLiteral("7*6"));
    f.Trigger("miInsert");
    // The second paste continues the same input line, so 7*6 followed by 7*6 reads 7*67*6.
    QCOMPARE(f.LastLine(), QStringLiteral("> 7*67*6"));
    // Lines of the clipboard run as commands.
    QApplication::clipboard()->setText(QStringLiteral("\nx=4\nx*x\n"));
    f.Trigger("miInsert");
    QVERIFY2(f.Memo().toPlainText().endsWith(QStringLiteral("> x=4\n x =      4 \n> x*x\n ans =     16 \n> ")),
             qPrintable(f.Memo().toPlainText()));
  }

  void HelpAboutAndPlotMessages() {
    MainWindowFixture f;
    f.Start({"ED"});
    // The item is disabled in an editor document; its command still answers.
    QVERIFY(!f.window->MenuItem("miGraphMake")->isEnabled());
    // A disabled QAction ignores trigger(), so the command is called directly here.
    f.window->RunMenuCommand(MenuCommand::Plot, f.window->MenuItem("miGraphMake"));
    f.Trigger("miAbout");
    QCOMPARE(f.dialogs.messages.value(0),
             QStringLiteral("Инструкция доступна только в режиме калькулятора"));
    QVERIFY(f.dialogs.messages.value(1).startsWith(QStringLiteral("Kestrim v.0.5.01 beta\n")));
    // One message from the plot command and one from About; a further one would mean that a
    // command answered twice.
    QCOMPARE(f.dialogs.messages.size(), 2);

    // In the calculator ABOUT runs as a command.
    MainWindowFixture calculator;
    calculator.Start();
    calculator.Trigger("miAbout");
    QCOMPARE(calculator.dialogs.messages.size(), 1);
    QVERIFY(calculator.dialogs.messages.value(0).startsWith(QStringLiteral("Kestrim")));
  }

  void HelpShowsTheHelpFile() {
    MainWindowFixture f;
    f.Start();
    f.Trigger("miHelp");
    const QStringList& messages = f.dialogs.messages;
    // Whether the help file is found depends on where the test runs, so either outcome is
    // accepted, but not a mixture: a "not found" message rules out a help window.
    if (!messages.isEmpty()) {
      QCOMPARE(messages.value(0),
               QStringLiteral(" Файл помощи Kestrim.txt не найден\nв каталоге программы"));
      QVERIFY(f.modalCaptions.isEmpty());
    } else {
      QCOMPARE(f.modalCaptions, QStringList{QStringLiteral("Orvanta  - Help ")});
      QVERIFY(!f.modalTexts.value(0).isEmpty());
    }
  }

  void PanelTogglesOpenAndClose() {
    MainWindowFixture f;
    TForm1& window = f.Start();
    f.Trigger("miTrigonometric");
    QVERIFY(window.MenuItem("miTrigonometric")->isChecked());
    // Panel() gives the open panel of this command, or null once the panel is closed, as checked
    // after the second trigger.
    TButtonPanel* panel = window.Panel(MenuCommand::ToggleTrigonometryPanel);
    QVERIFY(panel);
    QCOMPARE(panel->windowTitle(), QStringLiteral("Тригонометрия"));
    // Runs the action of the first button directly; its text must appear at the calculator's
    // prompt.
    panel->SuperProc(panel->button(0));
    QCOMPARE(f.LastLine(), QStringLiteral("> sin()"));
    f.Trigger("miTrigonometric");
    QVERIFY(!window.Panel(MenuCommand::ToggleTrigonometryPanel));
    QVERIFY(!window.MenuItem("miTrigonometric")->isChecked());
  }

  // The editor holds and hands over whole lines: a statement its 255-character cut
  // would damage is refused (error 201, naming the line), a long comment runs.
  void LongLinesInTheEditorAreCheckedWhole() {
    // Starts with 5 characters and grows by 2 until it reaches 300: after 148 additions it is 301
    // long, well past the 255 limit.
    QByteArray sum = "x = 1";
    while (sum.size() < 300) sum += "+1";
    // 302 characters with the leading "' ", so it is over the limit as well and differs from the
    // sum only in being a comment.
    const QByteArray comment = "' " + QByteArray(300, 'c');
    MainWindowFixture f;
    f.WriteFile("long.bas", "PRINT 1\n" + comment + "\n" + sum + "\nPRINT x\n");
    f.Start({f.folder.filePath("long.bas"), "ED"});
    // Blocks count from 0, so block 2 is the third line, the sum. It must come back uncut.
    QCOMPARE(f.Memo().document()->findBlockByNumber(2).text(), QString::fromLatin1(sum));
    f.Trigger("miRun");
    const QString output = f.modalTexts.value(0);
    QVERIFY2(output.contains(QStringLiteral("201;Строка длиннее 255 символов")), qPrintable(output));
    // The message quotes the statement without the spaces around "=" that the file has.
    QVERIFY2(output.contains(QStringLiteral(": x=1+1+1")), qPrintable(output));
    // PRINT 1 stands before the refused line, so its missing output shows that the check comes
    // before the run and not during it.
    QVERIFY2(!output.contains(QStringLiteral("E+0000")), qPrintable(output));  // nothing ran

    MainWindowFixture other;
    other.WriteFile("comment.bas", "PRINT 1\n" + comment + "\nPRINT 2\n");
    other.Start({other.folder.filePath("comment.bas"), "ED"});
    other.Trigger("miRun");
    const QString ran = other.modalTexts.value(0);
    // The 2 is printed by the line after the comment, so the program got past it.
    QVERIFY2(ran.contains(QStringLiteral("2.00000000000E+0000")), qPrintable(ran));
    QVERIFY2(!ran.contains(QStringLiteral("201;")), qPrintable(ran));
  }

  void RunInTheEditorShowsTheOutputScreen() {
    MainWindowFixture f;
    f.WriteFile("p.bas", "FOR i = 1 TO 3\nPRINT i * 10\nNEXT i\n");
    f.Start({f.folder.filePath("p.bas"), "ED"});
    f.Trigger("miRun");
    QCOMPARE(f.modalCaptions, QStringList{QStringLiteral("Orvanta - Экран вывода программы ")});
    // The last pass prints 3 * 10 = 30, shown in the long exponent form as 3.00000000000E+0001.
    QVERIFY2(f.modalTexts.value(0).contains(QStringLiteral("3.00000000000E+0001")),
             qPrintable(f.modalTexts.value(0)));
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Press any key to continue")});
    // The program stays in the editor, which is writable again.
    QVERIFY(f.Text().startsWith(QStringLiteral("FOR i = 1 TO 3")));
    QVERIFY(!f.Memo().isReadOnly());
  }

  void PlotDrawsInTheGraphWindowAndTheDialogOpens() {
    MainWindowFixture f;
    TForm1& window = f.Start();
    f.Type("plot(sin(x),x=-5..5,y=-1..1)");
    TForm3* graph = window.GraphWindow();
    QVERIFY(graph);
    QVERIFY(graph->isVisible());
    const QImage& picture = graph->PictureImage();
    int coloured = 0;
    // Every second pixel in both directions is enough to tell a drawn curve from an empty white
    // picture, and reads only a quarter of the points.
    for (int y = 0; y < picture.height(); y += 2) {
      for (int x = 0; x < picture.width(); x += 2) {
        if (picture.pixelColor(x, y) != Qt::white) ++coloured;
      }
    }
    QVERIFY2(coloured > 200, qPrintable(QString::number(coloured)));
    QCOMPARE(f.LastLine(), QStringLiteral("> "));
    f.Trigger("miGraphMake");
    QCOMPARE(f.modalCaptions, QStringList{QStringLiteral("Orvanta - Вычерчивание 2D-графика")});
    // A new document comes with a new graph window.
    QPointer<TForm3> old(graph);
    window.StartCalculatorDocument();
    QVERIFY(!old);
    QVERIFY(window.GraphWindow());
  }

  void FormatReindentsTheProgram() {
    MainWindowFixture f;
    f.WriteFile("p.bas", "FOR i = 1 TO 2\nPRINT i\nNEXT i\n");
    f.Start({f.folder.filePath("p.bas"), "ED"});
    // The indent width is asked for as text, so the answer is queued as a string.
    f.dialogs.textAnswers = {QStringLiteral("4")};
    f.Trigger("miFormat");
    QCOMPARE(f.dialogs.prompts.size(), 1);  // the indent width was asked
    // The editor holds the stored form, the loop body one step of 4 further in.
    const QStringList lines = f.Text().split('\n');
    QCOMPARE(lines.value(0), QStringLiteral("DEFDBL A-Z"));
    // trimmed() cuts both ends, so the difference is the indent only as long as the line has no
    // trailing spaces.
    const auto indent = [](const QString& line) { return line.size() - line.trimmed().size(); };
    QVERIFY2(lines.value(1).trimmed().startsWith(QStringLiteral("FOR")), qPrintable(f.Text()));
    QCOMPARE(indent(lines.value(2)) - indent(lines.value(1)), 4);
    QVERIFY(!f.window->IsBusy());
  }

  void EscInTheOutputWindowStopsTheProgram() {
    MainWindowFixture f;
    f.WriteFile("loop.bas", "i = 0\nWHILE 1 = 1\ni = i + 1\nWEND\n");
    f.Start({f.folder.filePath("loop.bas"), "ED"});
    // Set before miRun is triggered, because the loop never ends by itself and Trigger returns
    // only after the run. The timer fires while the program is running, since the run lets events
    // through.
    QTimer::singleShot(300, [&] {
      for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* output = qobject_cast<TForm2*>(widget);
        // The output window is found among the top-level widgets by its type. Esc goes to its text
        // widget, and the hidden ones are passed over.
        if (output && output->isVisible()) QTest::keyClick(output->HelpText, Qt::Key_Escape);
      }
    });
    f.Trigger("miRun");
    // The run ended: its end-of-run message came, the editor is usable again.
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Press any key to continue")});
    QVERIFY(!f.window->IsBusy());
    QVERIFY(!f.Memo().isReadOnly());
  }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
