// The main window: typing commands, history, stopping a run, programs from the
// command line, closing with the settings written, and input it must survive.

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QFontDatabase>
#include <QFileInfo>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include "ui/app/button_panel.h"
#include "ui/graph/graph_window.h"
#include "ui/widgets/main_window_fixture.h"

using namespace orvanta;

// Calls act on the event loop's passes while the window runs a command, until it answers
// true: the command's run, not a guessed delay, decides when it acts.
template <class Act>
void WhileRunning(MainWindowFixture& f, Act act, int intervalMs = 0) {
  // The timer is a child of the command window's memo, so Start must have run before this is
  // called. If act never answers true, the timer goes with the window.
  auto* timer = new QTimer(&f.Memo());
  // The connection's context is the timer itself, so the lambda lasts exactly as long as the
  // timer. It keeps its own copy of act, and mutable lets that copy change its state between
  // calls.
  QObject::connect(timer, &QTimer::timeout, timer, [&f, act, timer]() mutable {
    // Passes before the command has set the busy state, or after it has cleared it, do not reach
    // act and leave the timer running.
    if (!f.window->IsBusy() || !act()) return;
    // Stopping first keeps act from being called again. The timer is deleted later, not here,
    // because this code runs inside its own signal and uses captures that die with it.
    timer->stop();
    timer->deleteLater();
  });
  timer->start(intervalMs);
}

// Qt Test runs the private slots as test cases. They build their own MainWindowFixture, so
// transcript, settings file and dialog script start fresh in every case; the clipboard is shared
// by the whole process, so a test that pastes sets it first.
class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void WindowLooksAsDesigned() {
    MainWindowFixture f;
    TForm1& window = f.Start();
    QCOMPARE(window.windowTitle(), QStringLiteral("Orvanta v 0.5 beta 1 - Командное окно"));
    QCOMPARE(window.StatusBar1()->objectName(), QStringLiteral("StatusBar1"));
    QCOMPARE(window.centralWidget()->width(), 622);
    // Only the sum of the two heights is fixed: a status bar that is taller under another style
    // passes as long as the central widget is lower by the same amount.
    QCOMPARE(window.centralWidget()->height() + window.StatusBar1()->height(), 401);
    QCOMPARE(f.Memo().font().pointSize(), 12);
    QCOMPARE(f.Memo().font().family(), QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    QCOMPARE(f.Text(), QStringLiteral("> "));
  }

  void TypedCommandIsAnsweredWithANewPrompt() {
    MainWindowFixture f;
    f.Start();
    f.Type("2+3");
    // One command leaves three lines: the echoed input, the answer and the new prompt. LastAnswer
    // relies on this shape, taking the line before the last, so it suits answers of a single line.
    QCOMPARE(f.Text(), QStringLiteral("> 2+3\n ans =      5 \n> "));
    QVERIFY(!f.Memo().isReadOnly());
    // Up recalls the command.
    QTest::keyClick(&f.Memo(), Qt::Key_Up);
    QCOMPARE(f.LastLine(), QStringLiteral("> 2+3"));
    QTest::keyClick(&f.Memo(), Qt::Key_Return);
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      5 "));
    // Cyrillic text passes through the interpreter both ways.
    f.Type(QStringLiteral("print \"Привет\""));
    QCOMPARE(f.LastAnswer(), QStringLiteral("Привет "));
  }

  void InputAsksWithADialogAndEchoesTheAnswer() {
    MainWindowFixture f;
    f.Start();
    // The answer is queued before typing because the command runs inside Type's Enter key press,
    // and the dialog is asked for there.
    f.dialogs.textAnswers = {QStringLiteral("21")};
    f.Type("input \"x? \", a");
    QCOMPARE(f.dialogs.titles.value(0), QStringLiteral(" Input "));
    QVERIFY2(f.Text().contains(QStringLiteral("x?  21")), qPrintable(f.Text()));
    // 42 shows that the dialog's text reached the variable a as the number 21.
    f.Type("a*2");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =     42 "));
  }

  void EscStopsARunningCommand() {
    MainWindowFixture f;
    f.Start();
    bool sawBusyState = false;
    // The timer has to be set up before Type, which does not return until the endless loop is
    // stopped. The lambda records the busy state instead of checking it, since QVERIFY leaves its
    // function with a bare return and this one must answer a bool.
    WhileRunning(f, [&] {
      // The busy state: read-only, the hourglass, the menus disabled.
      sawBusyState = f.Memo().isReadOnly() &&
                     f.Memo().viewport()->cursor().shape() == Qt::WaitCursor &&
                     !f.window->MenuItem("miFileMenu")->isEnabled() &&
                     !f.window->MenuItem("miHelpMenu")->isEnabled();
      // This key press arrives while the Enter key press of the endless command is still being
      // handled, so it depends on the run letting window events through.
      QTest::keyClick(&f.Memo(), Qt::Key_Escape);
      return true;
    });
    QElapsedTimer clock;
    clock.start();
    f.Type("while 1=1: wend");
    // The limit catches a slow stop. It is read after Type returns, so it does not end a run that
    // ignores Esc.
    QVERIFY(clock.elapsed() < 10000);
    // The command has no 40 in it, so a match comes from what the stopped run printed.
    QVERIFY2(f.Text().contains(QStringLiteral("40")), qPrintable(f.Text()));
    QVERIFY(sawBusyState);
    QVERIFY(!f.window->IsBusy());
    QVERIFY(f.window->MenuItem("miFileMenu")->isEnabled());
    QCOMPARE(f.Memo().viewport()->cursor().shape(), Qt::IBeamCursor);
    f.Type("1+1");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      2 "));
  }

  void ClosingDuringARunOnlyStopsIt() {
    MainWindowFixture f;
    f.Start();
    WhileRunning(f, [&] {
      f.window->close();
      return true;
    });
    f.Type("while 1=1: wend");
    // The close request during the run acts as a stop: no question is put, the process is not
    // ended and the window stays open for the next command.
    QVERIFY(f.dialogs.questions.isEmpty());
    QCOMPARE(f.processEnds, 0);
    QVERIFY(f.window->isVisible());
    f.Type("1+1");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      2 "));
  }

  void ProgramFromTheCommandLineRunsAndStaysReadOnly() {
    MainWindowFixture f;
    f.WriteFile("prog.bas", "PRINT \"hello\"\nPRINT 6*7\n");
    f.Start({f.folder.filePath("prog.bas")});
    QVERIFY2(f.Text().contains(QStringLiteral("hello")), qPrintable(f.Text()));
    // A program prints numbers in the long exponent form, so 6*7 appears as 4.20000000000E+0001
    // and not as the plain 42 a calculator line gives.
    QVERIFY(f.Text().contains(QStringLiteral("4.20000000000E+0001")));
    QVERIFY(f.Memo().isReadOnly());
    // The finished program's window is in editor mode and read-only at once, so neither flag can
    // be derived from the other.
    QVERIFY(f.Memo().Logic().editorMode);
    QCOMPARE(f.dialogs.messages, QStringList{QStringLiteral("Press any key to continue")});
    // A program document: Run and Format are enabled, Plot is not.
    QVERIFY(f.window->MenuItem("miRun")->isEnabled());
    QVERIFY(!f.window->MenuItem("miGraphMake")->isEnabled());
  }

  void MissingProgramFileIsReportedAndTheProgramGoesOn() {
    MainWindowFixture f;
    f.Start({f.folder.filePath("missing.bas")});
    QVERIFY2(!f.Text().isEmpty(), "the load error is reported in the window");
    QVERIFY(f.Text().contains(QStringLiteral("missing.bas"), Qt::CaseInsensitive));
    // A new calculator document works as usual.
    f.window->StartCalculatorDocument();
    f.Type("2+3");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      5 "));
  }

  void MissingFileForTheEditorIsReported() {
    MainWindowFixture f;
    // With ED after the name the file is meant for editing, not running. A missing file then gives
    // one message ending in the full path, and the editor stays open for typing.
    f.Start({f.folder.filePath("gone.bas"), "ED"});
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY(f.dialogs.messages.value(0).endsWith(f.folder.filePath("gone.bas")));
    QVERIFY(f.Memo().Logic().editorMode);
    QVERIFY(!f.Memo().isReadOnly());
  }

  void UnknownWordsAreReportedAndTheFileDropped() {
    MainWindowFixture f;
    f.WriteFile("prog.bas", "PRINT 1\n");
    f.Start({f.folder.filePath("prog.bas"), "a", "b"});
    // Parameters are counted from one, so 3 is the "b". The comparison is with the whole list: "a"
    // draws no message of its own, and the text must match letter for letter.
    QCOMPARE(f.dialogs.messages,
             QStringList{QStringLiteral("unknouwn command line parameter 3")});
    QCOMPARE(f.window->CurrentStartMode(), StartMode::Calculator);
    QCOMPARE(f.Text(), QStringLiteral("> "));
  }

  void CommandListFromTheCommandLineIsReplayed() {
    MainWindowFixture f;
    f.WriteFile("work.hst", "x=6\ny=x*7\n");
    f.Start({"M", f.folder.filePath("work.hst")});
    // Neither line of the list contains 42, so finding it shows that both ran in order and shared
    // the variable x: 6*7.
    QVERIFY2(f.Text().contains(QStringLiteral("42")), qPrintable(f.Text()));
    QCOMPARE(f.LastLine(), QStringLiteral("> "));
  }

  void ListOfProgramsRunsEachInTurn() {
    MainWindowFixture f;
    f.WriteFile("one.bas", "PRINT \"first\"\n");
    f.WriteFile("two.bas", "PRINT \"second\"\n");
    // The two names end differently, one with CR LF and one with LF, so both line ends have to be
    // accepted without a stray CR in the file name.
    f.WriteFile("list.txt", (f.folder.filePath("one.bas") + "\r\n" + f.folder.filePath("two.bas") + "\n").toUtf8());
    f.Start({f.folder.filePath("list.txt")});
    QCOMPARE(f.window->CurrentStartMode(), StartMode::ProgramList);
    // The first program's output is wiped before the second starts, so the two pauses are the
    // evidence that both programs ran.
    QCOMPARE(f.dialogs.messages.count(QStringLiteral("Press any key to continue")), 2);
    // The window was emptied before each program: the last one's output stays.
    QVERIFY2(f.Text().contains(QStringLiteral("second")), qPrintable(f.Text()));
    QVERIFY(!f.Text().contains(QStringLiteral("first")));
    QVERIFY(f.Memo().isReadOnly());
  }

  void MissingListFileIsReportedAndStartUpStops() {
    MainWindowFixture f;
    // The calculator flag is set to 1 so that the missing panel below means the settings were not
    // applied, rather than that none was asked for.
    f.WriteFile("orvanta.ini", "fpCalculator=1\nmnLoadMenu=english\n");
    f.Start({"LST", f.folder.filePath("nolist.txt")});
    QCOMPARE(f.dialogs.messages.size(), 1);
    QVERIFY2(f.dialogs.messages.value(0).contains(QStringLiteral("nolist.txt")),
             qPrintable(f.dialogs.messages.value(0)));
    // The rest of the start-up did not run: no settings, no panels.
    QVERIFY(!f.window->Panel(MenuCommand::ToggleCalculatorPanel));
    // New starts a working calculator document.
    f.window->StartCalculatorDocument();
    f.Type("2+3");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      5 "));
    // Closing keeps what the settings file remembers.
    f.dialogs.confirmAnswers = {true};
    f.window->close();
    QFile file(f.SettingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("mnLoadMenu=english\n"));
  }

  void QuitEndsTheSessionWhenConfirmed() {
    MainWindowFixture f;
    f.Start();
    f.Type("quit");
    QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral("Хотите выйти?")});
    QCOMPARE(f.processEnds, 0);  // answered No
    f.dialogs.confirmAnswers = {true};
    f.Type("quit");
    QCOMPARE(f.processEnds, 1);
    QVERIFY(QFile::exists(f.SettingsFile()));
    // No second question: the confirmed QUIT was the question.
    QCOMPARE(f.dialogs.questions.size(), 2);
  }

  // Pasted lines after a confirmed QUIT run no more.
  void PastedLinesEndAtAConfirmedQuit() {
    MainWindowFixture f;
    f.Start();
    f.dialogs.confirmAnswers = {true};
    // All three lines end in a line break, so the paste runs them at once, inside Trigger. The
    // results tell them apart: 4 from the first line, and 42 if the line after QUIT had run.
    QGuiApplication::clipboard()->setText(QStringLiteral("2+2\nquit\n7*6\n"));
    f.Trigger("miInsert");
    QCOMPARE(f.processEnds, 1);
    QVERIFY2(f.Text().contains(QStringLiteral(" ans =      4 ")), qPrintable(f.Text()));
    QVERIFY2(!f.Text().contains(QStringLiteral("42")), qPrintable(f.Text()));
  }

  void QuitInAProgramRunAtStartUpEndsTheSession() {
    MainWindowFixture f;
    f.WriteFile("bye.bas", "PRINT 1\nQUIT\nPRINT 2\n");
    // The program runs inside Start, so the answer to its QUIT is queued before the window exists;
    // the script belongs to the fixture, not to the window.
    f.dialogs.confirmAnswers = {true};
    f.Start({f.folder.filePath("bye.bas")});
    QCOMPARE(f.processEnds, 1);
    QVERIFY(f.window->Finished());
    QVERIFY2(f.Text().contains(QStringLiteral("1.00000000000E+0000")), qPrintable(f.Text()));
    QVERIFY(!f.Text().contains(QStringLiteral("2.00000000000E+0000")));
  }

  void ClosingAsksAndWritesTheSettings() {
    MainWindowFixture f;
    TForm1& window = f.Start();
    f.Trigger("miCalculator");
    QVERIFY(window.Panel(MenuCommand::ToggleCalculatorPanel));
    f.dialogs.confirmAnswers = {false};
    window.close();
    QCOMPARE(f.dialogs.questions, QStringList{QStringLiteral(" Прекратить работу с этим листом?")});
    QVERIFY(window.isVisible());
    // A refused close must leave no trace: the settings file is written on the confirmed close,
    // not when the question is put.
    QVERIFY(!QFile::exists(f.SettingsFile()));

    f.dialogs.confirmAnswers = {true};
    window.close();
    QCOMPARE(f.processEnds, 1);
    QFile file(f.SettingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString settings = QString::fromUtf8(file.readAll());
    QVERIFY2(settings.contains(QStringLiteral("fpCalculator=1\n")), qPrintable(settings));
    QVERIFY(settings.contains(QStringLiteral("fpGraph=0\n")));
    QVERIFY(settings.contains(QStringLiteral("cdOpenDir=") + f.folder.path()));

    // The next start opens the calculator panel again.
    MainWindowFixture again;
    // The fixtures have separate folders, so the settings are carried over by hand. The copy comes
    // before Start, which reads the file, and QFile::copy would not replace one already there.
    QFile::copy(f.SettingsFile(), again.SettingsFile());
    again.Start();
    QVERIFY(again.window->Panel(MenuCommand::ToggleCalculatorPanel));
    QVERIFY(again.window->MenuItem("miCalculator")->isChecked());
  }

  // The graph window's options (График > Легенда, Цвета оформления) go into the
  // settings file when the window closes and come back with the next start.
  void GraphOptionsAreKeptInTheSettings() {
    MainWindowFixture f;
    TForm1& window = f.Start();
    TForm3* graph = window.GraphWindow();
    // The graph window is there from the start, before anything is plotted, so its options can be
    // read and changed at once.
    QVERIFY(graph);
    QVERIFY(!graph->miLegend->isChecked());
    QVERIFY(!graph->miThemeColours->isChecked());
    graph->miLegend->trigger();
    f.dialogs.confirmAnswers = {true};
    window.close();
    QFile file(f.SettingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString settings = QString::fromUtf8(file.readAll());
    QVERIFY2(settings.contains(QStringLiteral("grLegend=1\n")), qPrintable(settings));
    // An option the user never touched is written as well, with its default 0.
    QVERIFY2(settings.contains(QStringLiteral("grThemeColours=0\n")), qPrintable(settings));

    MainWindowFixture again;
    QFile::copy(f.SettingsFile(), again.SettingsFile());
    again.Start();
    QVERIFY(again.window->GraphWindow()->miLegend->isChecked());
    QVERIFY(again.window->GraphWindow()->Options().legend);
    QVERIFY(!again.window->GraphWindow()->Options().themeColours);
  }

  // A panel closed through its own window loses its check mark at once, and the
  // settings written on closing remember it closed, whether or not its deletion (which
  // waits for the event loop) has happened by then.
  void PanelClosedByItsWindowIsRememberedClosed() {
    MainWindowFixture f;
    TForm1& window = f.Start();
    f.Trigger("miCalculator");
    f.Trigger("miSymbolics");
    f.Trigger("miTrigonometric");
    // QPointer turns null when its panel is deleted, which lets the test tell a panel that is gone
    // from one that is merely closed; a plain pointer would dangle.
    QPointer<TButtonPanel> calculator = window.Panel(MenuCommand::ToggleCalculatorPanel);
    QPointer<TButtonPanel> symbolics = window.Panel(MenuCommand::ToggleSymbolicsPanel);
    QVERIFY(calculator && symbolics);
    QVERIFY(window.MenuItem("miCalculator")->isChecked());

    symbolics->close();
    // This carries out the pending deletions now, without running an event loop. The symbolics
    // panel is therefore gone before the main window closes, while the calculator panel, closed
    // afterwards, still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!symbolics);
    QVERIFY(!window.MenuItem("miSymbolics")->isChecked());
    calculator->close();  // its deletion is still pending when the main window closes
    QVERIFY(!window.MenuItem("miCalculator")->isChecked());

    f.dialogs.confirmAnswers = {true};
    window.close();
    QCOMPARE(f.processEnds, 1);
    QFile file(f.SettingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString settings = QString::fromUtf8(file.readAll());
    QVERIFY2(settings.contains(QStringLiteral("fpCalculator=0\n")), qPrintable(settings));
    QVERIFY2(settings.contains(QStringLiteral("fpSymbolics=0\n")), qPrintable(settings));
    // The panel left open is the counter-check: the zeros above come from closing those two
    // panels, not from writing every flag as 0.
    QVERIFY2(settings.contains(QStringLiteral("fpTrigonometric=1\n")), qPrintable(settings));
  }

  // A command its 255-character cut would damage is refused whole (error 201) and the
  // window goes on; one that loses only blanks or comment text runs.
  void LongCommandIsRefusedAndTheWindowGoesOn() {
    const QString tooLong = QStringLiteral("Код ошибки :      201;Строка длиннее 255 символов");
    MainWindowFixture f;
    f.Start();
    // The start has 5 characters and each "+1" adds 2, so the loop stops after 148 additions at
    // 301 characters, well over the limit of 255.
    QString sum = QStringLiteral("x = 1");
    while (sum.size() < 300) sum += QStringLiteral("+1");
    f.Type(sum);
    QVERIFY2(f.Text().contains(tooLong), qPrintable(f.Text()));
    QVERIFY(!f.Text().contains(QStringLiteral(" x =  ")));  // nothing of it ran: no echo
    QCOMPARE(f.LastLine(), QStringLiteral("> "));
    // Up brings back the whole command.
    QTest::keyClick(&f.Memo(), Qt::Key_Up);
    QCOMPARE(f.LastLine(), QStringLiteral("> ") + sum);
    // Down leaves the recalled command again, so that the next typed text starts at an empty
    // prompt and is not appended to the long sum.
    QTest::keyClick(&f.Memo(), Qt::Key_Down);

    // 303 characters in all, but 300 of them are leading blanks, so the command that counts is
    // y=4.
    f.Type(QString(300, QChar(' ')) + QStringLiteral("y=4"));
    QCOMPARE(f.LastAnswer(), QStringLiteral(" y =      4 "));
    // The cut at 255 falls inside the comment, so z=5 is intact. The sum 5+4=9 on the next line
    // shows that both assignments took place.
    f.Type(QStringLiteral("z=5 ' ") + QString(300, QChar('c')));
    f.Type(QStringLiteral("z+y"));
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      9 "));

    // Continued over several lines, pasted, or generated by a menu: the same rule.
    const QString part = QStringLiteral("+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1");
    // Every typed line is shorter than 255 characters; only the joined command, with nine copies
    // of part, is too long. The check therefore has to be made after joining, and it reports once,
    // not once per line.
    f.Type(QStringLiteral("w = 1") + part + part + part + QStringLiteral(" _"));
    f.Type(part + part + part + part + QStringLiteral(" _"));
    f.Type(part + part);
    QCOMPARE(f.Text().count(tooLong), 2);
    QGuiApplication::clipboard()->setText(sum);
    f.Trigger("miInsert");
    // The clipboard text has no line break at its end, so the paste stays on the input line until
    // Enter runs it.
    QTest::keyClick(&f.Memo(), Qt::Key_Return);
    QCOMPARE(f.Text().count(tooLong), 3);
    f.Memo().Logic().ExecuteCommand(sum.toStdString());
    QCOMPARE(f.Text().count(tooLong), 4);
    QVERIFY(!f.Text().contains(QStringLiteral(" w =  ")));
    QCOMPARE(f.LastLine(), QStringLiteral("> "));
    f.Type("2+3");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      5 "));
  }

  void TenThousandLinesOfOutputStayAndTheWindowAnswers() {
    MainWindowFixture f;
    f.Start();
    int ticks = 0;  // passes of the event loop
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
    ticker.start(0);
    QElapsedTimer clock;
    clock.start();
    f.Type("for i=1 to 10000: print i: next i");
    const qint64 elapsed = clock.elapsed();
    qInfo("10000 PRINT lines into the command window: %lld ms, %d timer ticks", elapsed, ticks);
    // Every line is kept: the transcript is not trimmed.
    const QStringList lines = f.Text().split('\n');
    QVERIFY2(lines.size() >= 10002, qPrintable(QString::number(lines.size())));
    QCOMPARE(lines[1].trimmed(), QStringLiteral("1"));
    QCOMPARE(lines[10000].trimmed(), QStringLiteral("10000"));
    // A fast machine may finish before window events come due, so ticks are demanded only of a run
    // longer than 200 ms.
    if (elapsed > 200) QVERIFY2(ticks > 0, "window events were processed during the run");
    f.Type("2+3");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      5 "));
  }

  void OutputAppearsWhileTheCommandRuns() {
    MainWindowFixture f;
    f.Start();
    // Sampled while the command runs, however fast the machine: the run goes on until
    // output has been seen to grow (or many samples have shown that it does not).
    QList<int> lineCounts;
    int firstWithOutput = 0;  // the first count with output lines below the command's
    const auto grew = [&] { return firstWithOutput > 2 && lineCounts.last() > firstWithOutput; };
    WhileRunning(f, [&] {
      lineCounts << f.Memo().document()->blockCount();
      if (firstWithOutput == 0 && lineCounts.last() > 2) firstWithOutput = lineCounts.last();
      // After 200 samples, at least 4 seconds at 20 ms apart, the run is stopped even without
      // growth, so that a failure shows in the check below instead of a very long wait.
      if (!grew() && lineCounts.size() < 200) return false;
      QTest::keyClick(&f.Memo(), Qt::Key_Escape);
      return true;
    }, 20);
    // The inner loop of 1000 steps slows the printing down, leaving time for several samples
    // between the first output and the end.
    f.Type("for i=1 to 100000: print i: j=0: while j<1000: j=j+1: wend: next i");
    // Lines were there before the end, and more of them later.
    QVERIFY2(grew(), qPrintable(QString::number(lineCounts.size())));
    QVERIFY(!f.Text().contains(QStringLiteral("\n100000")));  // stopped before the end
  }

  void BadSettingsFilesLeaveTheDefaults_data() {
    QTest::addColumn<QByteArray>("content");
    QByteArray binary;
    // 37 is odd, so i*37+11 modulo 256 takes every byte value, starting 11, 48, 85, and repeats
    // after 256 steps. The 4096 bytes hold each value 16 times, zero and line ends included.
    for (int i = 0; i < 4096; ++i) binary += static_cast<char>((i * 37 + 11) % 256);
    QTest::newRow("binary bytes") << binary;
    QTest::newRow("no key at all") << QByteArray("[Settings]\n;comment\n=1\n\n");
    // Neither line may switch the panel on: "yes" is not a usable flag value, and a blank before
    // the equals sign makes the key a different one.
    QTest::newRow("bad flag") << QByteArray("fpCalculator=yes\nfpCalculator =1\n");
  }
  void BadSettingsFilesLeaveTheDefaults() {
    QFETCH(QByteArray, content);
    MainWindowFixture f;
    f.WriteFile("orvanta.ini", content);
    TForm1& window = f.Start();
    QCOMPARE(window.Settings().info.calculatorPanelFlag, 0);
    QVERIFY(!window.Panel(MenuCommand::ToggleCalculatorPanel));
    f.Type("2+3");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      5 "));
  }

  void UnreadableSettingsFileIsSkipped() {
    MainWindowFixture f;
    f.WriteFile("orvanta.ini", "fpCalculator=1\n");
    QFile::setPermissions(f.SettingsFile(), QFileDevice::Permissions());
    const bool readable = QFileInfo(f.SettingsFile()).isReadable();  // root reads anyway
    TForm1& window = f.Start();
    // The expected result follows from whether the file could be read, so the test holds both for
    // an ordinary user, with no panel, and for root, with the panel open.
    QCOMPARE(window.Panel(MenuCommand::ToggleCalculatorPanel) != nullptr, readable);
    f.Type("2+3");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      5 "));
    QFile::setPermissions(f.SettingsFile(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  }

  void SettingsGoToTheConfigurationFolderWhenTheNameIsAFolder() {
    MainWindowFixture f;
    // A folder of that name can be neither read nor written as the settings file, which forces the
    // window to fall back. Nothing in the test creates "config", so the window has to.
    QDir(f.folder.path()).mkdir("orvanta.ini");
    TForm1& window = f.Start();
    f.Type("2+3");
    QCOMPARE(f.LastAnswer(), QStringLiteral(" ans =      5 "));
    f.dialogs.confirmAnswers = {true};
    window.close();
    QCOMPARE(QString::fromStdString(window.SettingsPath()), f.folder.filePath("config/orvanta.ini"));
    QVERIFY(QFileInfo(f.folder.filePath("config/orvanta.ini")).isFile());
  }

  void MenuCaptionFileIsAppliedAndAFolderSkipped() {
    MainWindowFixture f;
    // The section line is passed over, and "miNew = New" has no effect because of the blank before
    // the equals sign, so that item keeps its built-in caption while its neighbours change.
    f.WriteFile("english.mnu", "miFileMenu=&File\n[x]\nmiNew = New\nmiHelp=Справка\n");
    f.WriteFile("orvanta.ini", "mnLoadMenu=english\n");
    TForm1& window = f.Start();
    QCOMPARE(window.MenuItem("miFileMenu")->text(), QStringLiteral("&File"));
    QCOMPARE(window.MenuItem("miNew")->text(), QStringLiteral("&Новый"));
    QCOMPARE(window.MenuItem("miHelp")->text(), QStringLiteral("Справка"));

    MainWindowFixture other;
    QDir(other.folder.path()).mkdir("captions.mnu");
    // Here the name carries its extension, unlike "english" above, and leads to a folder. The
    // built-in captions stay and the window works on.
    other.WriteFile("orvanta.ini", "mnLoadMenu=captions.mnu\n");
    TForm1& second = other.Start();
    QCOMPARE(second.MenuItem("miFileMenu")->text(), QStringLiteral("&Файл"));
    other.Type("2+3");
    QCOMPARE(other.LastAnswer(), QStringLiteral(" ans =      5 "));
  }
};

// QTEST_MAIN supplies main and the QApplication that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
