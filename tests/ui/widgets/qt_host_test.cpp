// The desktop host of the interpreter over a plain text area: output, caret, input
// boxes, the diary, the progress window and the pacing of window events.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "foundations/code_pages.h"
#include "foundations/utf8.h"
#include "interpreter/interpreter.h"
#include "ui/app/command_progress_form.h"
#include "ui/app/plain_text_control.h"
#include "ui/app/qt_host.h"
#include "ui/app/text_control_output.h"
#include "ui/widgets/scripted_dialogs.h"

using namespace orvanta;

class QtHostTest : public QObject {
  Q_OBJECT

  struct Fixture {
    QPlainTextEdit edit;
    PlainTextControl control{edit};
    TextControlOutput output{control};
    ScriptedDialogs dialogs;
    QtHost host{dialogs};
    Fixture() { host.SetOutputControl(&output); }
    QString Text() {
      host.Flush();
      return edit.toPlainText();
    }
  };

 private slots:
  void WriteThenWriteLineMakeOneLine() {
    Fixture f;
    f.host.Write("a = ");
    f.host.WriteLine(Utf8ToStr255("Привет"));
    f.host.Write("next");
    QCOMPARE(f.Text(), QStringLiteral("a = Привет\nnext"));
  }

  void DosMessagesShowAsCyrillic() {
    Fixture f;
    Interpreter interpreter(&f.host);
    // "Ошибка" in the DOS code page.
    interpreter.WriteDosLine(
        ConvertText(Utf8ToStr255("Ошибка"), CodePage::kWindows1251, CodePage::kCp866));
    QCOMPARE(f.Text(), QStringLiteral("Ошибка\n"));
  }

  void CaretFollowsPendingText() {
    Fixture f;
    QCOMPARE(f.host.CaretColumn(), 1);
    QCOMPARE(f.host.CaretRow(), 2);  // line 0 counts as the second row
    f.host.Write("abc");
    QCOMPARE(f.host.CaretColumn(), 4);
    f.host.WriteLine("");
    QCOMPARE(f.host.CaretColumn(), 1);
    QCOMPARE(f.host.CaretRow(), 2);  // line 1
    f.host.WriteLine("x");
    f.host.Write("yz");
    QCOMPARE(f.host.CaretRow(), 3);  // line 2
    QCOMPARE(f.host.CaretColumn(), 3);
    // The same once the text is in the control.
    f.host.Flush();
    QCOMPARE(f.host.CaretRow(), 3);
    QCOMPARE(f.host.CaretColumn(), 3);
  }

  void ClearScreenDropsPendingText() {
    Fixture f;
    f.host.WriteLine("old");
    f.host.Flush();
    f.host.Write("pending");
    f.host.ClearScreen(false);
    QCOMPARE(f.Text(), QString());
  }

  void InputLineAsksAndEchoesAWholeLine() {
    Fixture f;
    const QString longLine = QStringLiteral("ж").repeated(1000);
    f.dialogs.textAnswers = {QStringLiteral("42"), longLine, QString()};
    QCOMPARE(f.host.InputLine("? "), std::string("42"));
    QCOMPARE(f.dialogs.titles.last(), QStringLiteral(" Input "));
    QCOMPARE(f.dialogs.prompts.last(), QStringLiteral("? "));
    QCOMPARE(f.host.InputLine(""), std::string(1000, '\xE6'));  // Windows-1251
    // Cancelled: the empty answer, nothing echoed.
    QCOMPARE(f.host.InputLine(""), std::string());
    QCOMPARE(f.Text(), QStringLiteral("42") + longLine);
  }

  void MessageBoxesCarryTheApplicationTitle() {
    Fixture f;
    f.host.WaitForUser();
    f.dialogs.confirmAnswers = {true};
    QVERIFY(f.host.ConfirmDialog(Utf8ToStr255("Хотите выйти?")));
    f.host.ShowAbout();
    QCOMPARE(f.dialogs.messages.value(0), QStringLiteral(" нажмите OK для продолжения"));
    QCOMPARE(f.dialogs.questions.value(0), QStringLiteral("Хотите выйти?"));
    QVERIFY(f.dialogs.messages.value(1).startsWith(QStringLiteral("Kestrim v.0.5.01 beta\n")));
    QCOMPARE(f.dialogs.messages.value(1).count('\n'), 5);
    for (const QString& title : f.dialogs.titles) QCOMPARE(title, QStringLiteral("Orvanta"));
  }

  void DiaryWritesTheHistoryOrReports() {
    Fixture f;
    QTemporaryDir folder;
    f.host.SetHistorySupplier(
        [] { return std::vector<std::string>{"x=1", Utf8ToWin1251("print \"я\""), std::string(300, '1')}; });
    const QString name = folder.filePath("d.txt");
    f.host.SaveDiary(Str255(("\"" + name + "\"").toStdString()));
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Whole commands, also one longer than 255 characters.
    QCOMPARE(QString::fromUtf8(file.readAll()),
             QStringLiteral("x=1\r\nprint \"я\"\r\n") + QString(300, QChar('1')) + QStringLiteral("\r\n"));
    QVERIFY(f.dialogs.messages.isEmpty());

    const QString missing = folder.filePath("no/such/d.txt");
    f.host.SaveDiary(Str255(missing.toStdString()));
    QCOMPARE(f.dialogs.messages.value(0),
             QStringLiteral(" Ошибка сохранения(путь не найден)дневника в файл-\n") + missing);
    QVERIFY(!QFile::exists(missing));
  }

  void EventsAreProcessedAtMostEvery15Milliseconds() {
    // The clock is read at the first statement and then once every
    // kStatementsPerClockReading statements.
    Fixture f;
    int fired = 0;
    QObject timers;  // a timer still pending at the end goes with it
    QTimer::singleShot(0, &timers, [&] { ++fired; });
    QThread::msleep(20);
    f.host.ProcessPendingEvents();  // due: processes the timer
    QCOMPARE(fired, 1);
    f.host.Write("soon");
    QTimer::singleShot(0, &timers, [&] { ++fired; });
    f.host.ProcessPendingEvents();  // too early: nothing happens
    QCOMPARE(fired, 1);
    QCOMPARE(f.edit.toPlainText(), QString());
    QThread::msleep(20);
    // Due, but the clock is not read before the counted statements have run.
    for (int i = 2; i < QtHost::kStatementsPerClockReading; ++i) f.host.ProcessPendingEvents();
    QCOMPARE(fired, 1);
    QElapsedTimer sinceReading;  // started before the reading, so never shorter than its interval
    sinceReading.start();
    f.host.ProcessPendingEvents();  // the clock is read: the output is shown, the timer runs
    QCOMPARE(fired, 2);
    QCOMPARE(f.edit.toPlainText(), QStringLiteral("soon"));
    // Read again after as many statements: too early now. A try that a loaded machine
    // held up for most of the interval proves nothing, and is made again.
    for (int attempt = 1;; ++attempt) {
      const int before = fired;
      QTimer::singleShot(0, &timers, [&] { ++fired; });
      for (int i = 0; i < QtHost::kStatementsPerClockReading; ++i) f.host.ProcessPendingEvents();
      if (sinceReading.elapsed() < 10) {
        QCOMPARE(fired, before);
        break;
      }
      QVERIFY2(attempt < 20, "every try was held up for the whole interval");
      QThread::msleep(20);
      sinceReading.start();
      for (int i = 0; i < QtHost::kStatementsPerClockReading; ++i) f.host.ProcessPendingEvents();
    }
  }

  void ProgressWindowShowsFiguresAndStops() {
    Fixture f;
    bool stop = false;
    std::unique_ptr<CommandProgress> progress = f.host.CreateCommandProgress(&stop);
    auto* form = f.host.ActiveCommandProgress();
    QVERIFY(form);
    QVERIFY(!form->Window());  // not built before it is shown
    progress->ShowCurrentLine(12);
    progress->ShowTotalLines(40);
    progress->ShowErrorCount(0);
    progress->ShowBar(2, 40, 13);
    progress->SetVisible(true);
    CommandProgressWindow* window = form->Window();
    QVERIFY(window && window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Вычисления"));
    QCOMPARE(window->CurrentLineLabel()->text(), QStringLiteral("Текущая строка 12"));
    QCOMPARE(window->TotalLinesLabel()->text(), QStringLiteral("Всего строк 40"));
    QCOMPARE(window->ErrorsLabel()->text(), QStringLiteral("Ошибок 0"));
    QCOMPARE(window->Bar()->value(), 13);
    // Figures reported later reach the window when events are processed.
    progress->ShowCurrentLine(28);
    QThread::msleep(20);
    f.host.ProcessPendingEvents();
    QCOMPARE(window->CurrentLineLabel()->text(), QStringLiteral("Текущая строка 28"));
    QTest::mouseClick(window->StopButton(), Qt::LeftButton);
    QVERIFY(stop);
    QPointer<CommandProgressWindow> guard(window);
    progress.reset();
    QVERIFY(!guard);
    QVERIFY(!f.host.ActiveCommandProgress());
  }

  void CommandShowsProgressFromItsTenthStatement() {
    Fixture f;
    Interpreter interpreter(&f.host);
    interpreter.SetTargetCodePage(CodePage::kWindows1251);
    interpreter.StartCalculator();
    bool seen = false;
    // Looks at the window while an endless command runs, and stops the command once
    // the window has been seen (or after five seconds), however fast the machine is.
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
      if (auto* form = f.host.ActiveCommandProgress()) {
        if (form->Window() && form->Window()->isVisible()) seen = true;
      }
      if (seen || clock.elapsed() > 5000) interpreter.RequestStop();
    });
    timer.start(5);
    interpreter.ExecuteCommandLine("i=0: while 1=1: i=i+1: wend");
    QVERIFY(seen);
    QVERIFY(!f.host.ActiveCommandProgress());
    seen = false;
    interpreter.ExecuteCommandLine("2+3");
    QVERIFY(!seen);
  }
};

QTEST_MAIN(QtHostTest)
#include "qt_host_test.moc"
