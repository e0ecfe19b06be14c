#pragma once
// The Interpreter: the one object that holds everything a run needs - the stored
// program, the current line, the block stack, the return stack, the variable, array
// and procedure tables, the evaluator's work lists, the output format - and the link
// to the host that does all text, dialog and graph work.
//
// Errors are numbers, not exceptions: RaiseError writes the report and sets
// ErrorFlag; every loop and handler tests ErrorFlag after each step that can fail.
//
// The state is private, in groups of one concern each (interpreter_state.h); the
// hosts read and set what they need through the accessors below. The tables are
// numbered from 1, as the language numbers them. Grow them only through the
// Append... operations; cut them by lowering the count (arrays: CutArrays, which
// also drops the stores).
//
// The work is spread over one file per concern:
//   interpreter.cpp         creation, run state, block stack, host operations
//   command.cpp             ExecuteCommandLine, RunCommand, the command progress
//   command_rows.cpp        ReleaseCommandRows: which rows of a command stay stored
//   run_loop.cpp            RunLoop, RunProgram, RunEditorProgram, RunProgramFile
//   errors.cpp              RaiseError, ReportError, ReportErrorPosition
//   dispatcher.cpp          DispatchStatement, the words of the extended dialect
//   calculator_shorthands.cpp  bare expressions and f(x)=... made into rows
//   block_statements.cpp    ELSE, ELSEIF, END and WEND
//   loop_statements.cpp     the test of a computed FOR STEP, DO ... LOOP, EXIT
//   const_statement.cpp     CONST
//   jump_resolution.cpp     line numbers, labels and jump targets resolved at load
//   jump_statements.cpp     GOTO, GOSUB, RETURN, ON ... GOTO/GOSUB
//   select_case.cpp         SELECT CASE, CASE
//   data_statements.cpp     DATA, READ and RESTORE
//   simple_statements.cpp   OPTION, SWAP, EXEC/SHELL, RESTART, QUIT, LOCATE
//   program_start.cpp       starting an external program for EXEC and SHELL
//   preprocess*.cpp         PreprocessLine and its rewrites, LoadEditorText,
//                           joining source lines
//   procedures.cpp          SUB and DEF/FUNCTION headers, CALL and END SUB
//   procedures_parameters.cpp  BindParameters: arguments in, results out
//   procedures_text.cpp     reading parameter and declaration lists
//   call_frame.cpp          what a FUNCTION or SUB call keeps of its caller
//   scopes.cpp              frame markers: finding, closing, abandoned frames
//   declarations.cpp        DIM, REDIM, SHARED, LOCAL: Declare, DimensionArray
//   print_statement.cpp     PrintStatement, print zones, TAB and SPC
//   symbolic_statements.cpp SimplifyStatement, DiffStatement
//   format_program.cpp      FormatProgram, NextProgramLine
//   format_statement.cpp    ExecuteFormat and the number pictures
//   input_statement.cpp     InputStatement
//   list_variables.cpp      ListVariables
//   program_file.cpp        ProgramFile: a text file as lines in Windows-1251
//   long_lines.cpp          RefuseLongLine: lines the 255 cut would damage
//   memory_exhaustion.cpp   RecoverFromMemoryExhaustion
//   program_loading.cpp     LoadFile, ReadProgramText
//   modules.cpp             LOAD and OPEN
//   source_map.cpp          the source file and line each stored row came from
//   plot_statement.cpp      PLOT, Replot and the graph window's pan and zoom keys
//   evaluator*.cpp          NextToken, CheckSyntax, ToPostfix, EvaluatePostfix,
//                           ApplyOperator, CallUserFunction
//   text_evaluator.cpp      EvaluateValue: expressions that touch a text
//   text_statements.cpp     assignment of texts, MID$, StoreText, LINE INPUT's text
//   text_names.cpp          names declared AS STRING or by DEFSTR stored with their "$"
//   block_conditions.cpp    IF and WHILE: their conditions and the blocks they open
//   variables*.cpp          name lookups, Assign, ArrayElement, EraseArrays
//   row_cache.cpp           RunCompiledRow: stored rows compiled, their forms kept
//   row_cache_run.cpp       the compiled rows run, one function a kind
//   compiled_expression.cpp, expression_cache.cpp
//                           compiled expressions, and those of the texts Evaluate
//                           is given

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/lexer_token_kinds.h"
#include "engine/output_format.h"
#include "engine/name_tables.h"
#include "engine/syntax_check.h"
#include "foundations/code_pages.h"
#include "foundations/deep_stack.h"
#include "foundations/str255.h"
#include "foundations/string_collection.h"
#include "interpreter/block_stack.h"
#include "interpreter/call_frame.h"
#include "interpreter/error_messages.h"
#include "interpreter/host.h"
#include "interpreter/interpreter_state.h"
#include "interpreter/name_positions.h"
#include "interpreter/preprocess_rewrites.h"
#include "interpreter/source_map.h"
#include "interpreter/step.h"
#include "interpreter/syntax_failure.h"
#include "plot/plot_state.h"

namespace orvanta {

class ArrayStore;
class GraphicsSurface;
namespace bytecode {
struct Seam;
}
class RowCache;
struct ListItem;
struct ParsedList;
struct CompiledRow;
struct NameBindings;
class FunctionHeaderCache;
struct FunctionHeader;
class ExpressionCache;
struct PostfixProgress;
class ProgramFile;
struct RandomGenerator;
enum class GraphViewChange : uint8_t;

// The statement words of the extended dialect. They are not keywords: a statement
// that starts with one is an assignment or an expression when it reads as one.
enum class DialectWord : uint8_t {
  kNone, kDo, kLoop, kElseIf, kExit, kConst, kData, kRead, kRestore,
  kGoto, kGosub, kReturn, kOn, kLet, kStop, kSystem, kSelect, kCase, kLine,
};
// The word a token is (in either letter case), kNone for any other token.
DialectWord DialectWordOf(const Str255& token);

// DO, LOOP, ELSEIF, SELECT and CASE: the words that open or close a block.
bool OpensOrClosesBlock(DialectWord word);

// The word after END that decides what the END closes.
enum class EndWord : uint8_t { kOther, kFunction, kSub };

// Frame markers in the variable and array lists.
inline constexpr std::string_view kProcedureMarker = "__";
inline constexpr std::string_view kArrayFrameMarker = "___";

// Number of built-in functions: callables 1..kBuiltinCallables are built-ins, then
// the arrays, then the user functions.
inline constexpr int kBuiltinCallables = kFunctionCount;
// Entries of the evaluator's work lists (postfix list and value stack).
inline constexpr int kEvaluatorListSize = 255;
// Procedure calls open at once (FUNCTION, DEF and SUB frames together); one more
// is error 50. A function call runs the program recursively on the machine stack:
// the entry points run on a deep stack (foundations/deep_stack.h) sized for this.
inline constexpr int kMaxCallDepth = 20000;
// Machine stack a function call needs below it to run its body and, deeper down,
// to report an error; with less left the call is error 50.
#if defined(ORVANTA_DEEP_STACK_SANITIZED)
inline constexpr size_t kCallStackReserve = size_t{2} << 20;
#else
inline constexpr size_t kCallStackReserve = size_t{512} << 10;
#endif
// Modules and command files read or run inside one another (LOAD, INCLUDE, OPEN).
inline constexpr int kMaxModuleDepth = 16;

// Where Assign stores into an array element: the array's name and the subscripts,
// found while ElementReference was set. Resolved again after the right-hand side
// has been evaluated, so a store that changed meanwhile is never written.
struct ElementTarget {
  bool found = false;
  Str255 name;
  std::vector<int64_t> subscripts;
};

// The evaluator's work lists of an outer evaluation, kept while a user function runs.
struct SavedWorkLists {
  std::vector<Str255> postfix;  // entries 1..count of PostfixList
  std::vector<Str255> values;   // entries 1..top of ValueStack
};

// The evaluator's work lists and switches: what the evaluation in progress works on
// (evaluator*.cpp). A call of a user function saves what its body must not change
// (CallFrame).
struct EvaluatorState {
  // Work lists, entries 1..255, overwritten in place.
  std::array<Str255, kEvaluatorListSize + 1> PostfixList;
  std::array<Str255, kEvaluatorListSize + 1> ValueStack;
  // Work lists of the outer evaluations while user functions run, innermost last.
  std::vector<SavedWorkLists> SavedLists;
  // Postfix entries the running evaluation still needs when it calls a user function.
  int LivePostfixCount = kEvaluatorListSize;
  // Set by ArrayElement when a reference was asked for.
  ElementTarget PendingElement;
  // The callable number NextToken found for the token it read last (0 for any
  // token of another kind), so that its callers need not look the name up again.
  int LastTokenCallable = 0;
  // The texts of the arguments of the user function being called from the text
  // reader (null for a number), taken when its parameters are bound; and the text
  // the last function whose name ends in "$" returned.
  std::vector<SharedText> TextArguments;
  SharedText FunctionText;
  bool SemicolonEnds = false;     // ";" ends an expression (PRINT items)
  bool KeepLastItem = false;      // EvaluatePostfix leaves its last item unresolved
  bool ElementReference = false;  // Assign is locating its target element
  // The last refusal of the syntax check, and the last of an expression and of a
  // statement check.
  SyntaxFailure LastSyntaxFailure;
  SyntaxFailure ExpressionSyntaxFailure;
  SyntaxFailure StatementSyntaxFailure;
  // The refusal the next error report points at (set just before it is raised).
  SyntaxFailure PointedFailure;
};

class Interpreter {
 public:
  Interpreter();
  explicit Interpreter(Host* host);
  virtual ~Interpreter();
  Interpreter(const Interpreter&) = delete;
  Interpreter& operator=(const Interpreter&) = delete;

  // ---- Construction and wiring ----------------------------------------------
  // Back to the state of a new document: code pages CP866, calculator output format,
  // no tables. The host then sets the code pages and binds itself.
  void Create();
  // Whether the program declared any type but DOUBLE (compiled forms leave such
  // programs' assignments to the text path).
  bool DeclaresTypes() const { return Program.Types.any; }
  ValueType TypeOfName(const Str255& name) const { return Program.Types.Of(name); }
  void SetHost(Host* host);  // null binds a host that discards everything
  Host& host() { return *host_; }

  // ---- Entry points used by the host ----------------------------------------
  void StartCalculator();
  void ExecuteCommandLine(const Str255& line);
  // A whole typed command (Windows-1251, any length): blanks at both ends dropped, a
  // command whose cut to 255 characters would lose more than blanks or comment text
  // is refused with error 201; any other runs through ExecuteCommandLine.
  void ExecuteCommandText(std::string_view command);
  void RunEditorProgram();
  void RunProgramFile(const Str255& name);
  void ReleaseRunState();

  // ---- Run state and run loop -----------------------------------------------
  void ResetRunState();
  void RunProgram();
  // Removes stored rows first..last (nothing when last < first).
  void DeleteLines(int first, int last);
  int LineCount() const { return Program.Lines.RowCount(); }

  // ---- Block stack ------------------------------------------------------------
  // Pushes a state; more than kMaxBlockDepth open blocks raise error 50 and push
  // nothing (answer false).
  bool PushBlock(BlockState state);
  void SetBlocks(const BlockStack& blocks);

  // ---- Preprocessing -------------------------------------------------------------
  // The program text of the host's editor into Program.Lines.
  void LoadEditorText();
  // Stored rows that are the loop tests of FOR loops, and how they test.
  ForTest ForTestAt(int row) const {
    return row >= 1 && row < static_cast<int>(Program.ForTestRows.size()) ? Program.ForTestRows[static_cast<size_t>(row)]
                                                                   : ForTest::kNone;
  }

  // ---- Statement dispatcher -------------------------------------------------------
  // Executes one stored statement (text is worked on).
  Step DispatchStatement(Str255& text);
  Str255 FirstWord(const Str255& text);
  // Whether a text starting with a dialect word is an assignment (or, in the
  // calculator, an expression); afterWord is the position after the word.
  bool MeansSomethingElse(const Str255& text, int afterWord);
  // A named constant the program assigned to, whose variable hides it.
  bool HidesConstant(const Str255& name) const { return Variables.Hides(name); }

  // ---- Block statements (IF and WHILE are with the evaluator's conditions) ---------
  EndWord EndWordOf(const Str255& arguments);

  // ---- Jumps (jump_resolution.cpp, jump_statements.cpp) ---------------------------
  // Resolves the jumps of the stored rows from first on: labels noted, each jump's
  // targets and the blocks it leaves. False after an error naming the row.
  bool ResolveJumps(int first);
  // Procedure calls open (SUB and function frames).
  int CallLevel() const;

  // ---- SELECT CASE (select_case.cpp) -------------------------------------------------
  void SelectStatement(const Str255& arguments);

  // ---- Loops and the ways out of blocks ------------------------------------------------
  bool IsDoRow(int row);

  // ---- CONST, DATA, READ and RESTORE -------------------------------------------------
  bool IsConstantVariable(int index) const {
    return index >= 1 && index < static_cast<int>(Variables.IsConstant.size()) &&
           Variables.IsConstant[static_cast<size_t>(index)] != 0;
  }

  // ---- Symbolic statements and program formatting ----------------------------------
  // Re-indents the program text of the host's editor: the text is loaded into the
  // stored program, the indent width is asked for, and the editor receives the
  // stored rows, indented. The editor keeps its text when the loading fails or the
  // question is cancelled.
  void FormatProgram();

  // ---- Plot statement ---------------------------------------------------------------------
  // Draws the current plot again (the graph window after resizing). Like a new
  // command, it starts with the error flag clear.
  void Replot();
  // The graph window's keys: pan, zoom or reset the view, then redraw (error flag
  // cleared first, as for Replot).
  void ChangeGraphView(GraphViewChange change);

  // ---- Evaluator ----------------------------------------------------------------
  // The value of an expression as a number text. When ErrorFlag is set on entry or
  // becomes set, result keeps the text it held.
  void Evaluate(const Str255& expression, Str255& result);
  // The same, answering the empty text after an error.
  Str255 Evaluate(const Str255& expression);

  // ---- Texts (text_evaluator.cpp, text_statements.cpp) -------------------------
  // Whether Evaluate hands the expression to the text reader: it touches a text
  // and is no string standing alone as a PRINT item.
  bool IsTextExpression(const Str255& expression);
  // The text a variable holds (null: the empty text).
  SharedText VariableText(int variable) const;
  // Statements the text kind gives a meaning: MID$(...) = text, assignments that
  // touch a text, and in the calculator a bare text expression. False for any
  // other text, which the dispatcher reads on.
  bool TextStatement(const Str255& text);
  // Writes a text of any length.
  void WriteText(std::string_view text);
  // One token from position (1-based); position moves past it.
  void NextToken(const Str255& text, int& position, Str255& token, TokenKind& kind);
  // Whether the token sequence is acceptable read as the mode says, and if not, the
  // kind of fault.
  SyntaxResult CheckSyntax(const Str255& expression, SyntaxMode mode);
  bool SyntaxAccepts(const Str255& expression, SyntaxMode mode) {
    return CheckSyntax(expression, mode) == SyntaxResult::kAcceptable;
  }
  // Fills PostfixList[1..count] from position; position ends past the end token.
  void ToPostfix(const Str255& expression, int& count, int& position);

  // ---- Variables and arrays --------------------------------------------------
  int FindVariable(const Str255& name);
  int FindCallable(const Str255& name);
  // FindCallable of a name that is no built-in function.
  int FindUserCallable(const Str255& name);
  int ArgumentCount(int number);
  int FindConstant(const Str255& name) const;
  double ConstantValue(const Str255& name) const;
  // rest: "=" and the expression for a simple variable; the subscripts in
  // parentheses, "=" and the expression for an element.
  void Assign(const Str255& name, const Str255& rest);
  // The element's value as a number text; with asReference the element is also
  // remembered in PendingElement for Assign. Out of range: error 26, "0".
  Str255 ArrayElement(const Str255& name, const std::vector<int64_t>& subscripts,
                      bool asReference);
  int FindSub(const Str255& name) const;
  // Index of the array entry of callable number `number`, 0 when it is no array.
  int ArrayIndexOf(int number) const;
  ArrayStore* ArrayAt(int index) const;

  // Table growth: answer the new index, 0 when the table is full.
  int AppendVariable(const Str255& name, double value);
  int AppendArray(const Str255& name, std::shared_ptr<ArrayStore> store);
  void AppendFunction(const Str255& name, int startLine, int parameterCount);

  // ---- Errors -------------------------------------------------------------------
  void RaiseError(int number);

  // ---- Number format ------------------------------------------------------------
  Str255 FormatNumber(double x) const;
  void ResetFormat();
  enum class BindMode { kCall, kReturn };

  // ---- Output and input statements -----------------------------------------------
  void PrintStatement(const Str255& arguments);
  // A number item of a PRINT list as PrintStatement writes it: in the output format,
  // then a blank; with the statement's start (the calculator's colour) before the
  // first item and its end (the line's end unless the list ends in ";", the colour
  // back) after the last. The compiled PRINT writes through it.
  void PrintNumberItem(double value, bool first, bool last, bool lineEnd);
  // A bare PRINT: the line's end.
  void PrintLineEnd();

  // ---- Loading ------------------------------------------------------------------
  enum class LoadKind { kMainProgram, kModule };
  // Appends the statements of a program or module file; errors through RaiseError.
  void LoadFile(StringCollection& rows, const Str255& name, LoadKind kind);

  // ---- Host operations ----------------------------------------------------------
  // A line in the DOS code page, converted for the host.
  void WriteDosLine(const Str255& text);

  // ---- What the hosts read and set ----------------------------------------------------
  // The error flag: set by RaiseError, cleared when the next command starts.
  bool HasError() const { return ErrorFlag; }
  void ClearError() { ErrorFlag = false; }
  // Errors reported since the counter was last cleared (a calculator command clears
  // it; the console clears it before a whole run to choose its exit status).
  int32_t ErrorCount() const { return Command.ErrorCount; }
  void ClearErrorCount() { Command.ErrorCount = 0; }
  // Moves whenever every variable, array and procedure is discarded and the tables
  // made anew (RESTART, a program run, a new calculator document).
  uint32_t RunGeneration() const { return Run.Generation; }

  // The Stop button or Ctrl+C: the run ends at the next statement. The flag is the
  // one a stop control writes into while the run goes on.
  void RequestStop() { Requests.Stop = true; }
  // Whether a stop has ended the run (error 40 follows when the run has unwound).
  bool StopLanded() const { return Requests.StopLanded; }
  bool StopRequested() const { return Requests.Stop; }
  bool* StopFlag() { return &Requests.Stop; }
  // QUIT was confirmed: the host ends the session when the command has finished.
  bool QuitRequested() const { return Requests.Quit; }

  CodePage SourceCodePage() const { return CodePages.Source; }
  void SetSourceCodePage(CodePage page) { CodePages.Source = page; }
  void SetTargetCodePage(CodePage page) { CodePages.Target = page; }

  bool LowerCaseDialect() const { return Modes.LowerCaseDialect; }
  void SetLowerCaseDialect(bool on) { Modes.LowerCaseDialect = on; }
  bool CalculatorMode() const { return Modes.Calculator; }
  void SetCalculatorMode(bool on) { Modes.Calculator = on; }
  bool EchoAssignments() const { return Modes.EchoAssignments; }
  void SetEchoAssignments(bool on) { Modes.EchoAssignments = on; }
  bool OptionExplicit() const { return Modes.OptionExplicit; }
  void SetOptionExplicit(bool on) { Modes.OptionExplicit = on; }
  bool ShowPosition() const { return Modes.ShowPosition; }
  void SetShowPosition(bool on) { Modes.ShowPosition = on; }
  bool Formatting() const { return Modes.Formatting; }
  void SetFormatting(bool on) { Modes.Formatting = on; }
  void SetAnnounceFiles(bool on) { Modes.AnnounceFiles = on; }
  // The main program called name is read from the file path: a host that keeps
  // standard input in a temporary file has it named as the user knows it.
  void ReadProgramFrom(const Str255& name, const std::string& path) {
    Loading.StandInName = name;
    Loading.StandInPath = path;
  }

  // The program file of a program run (empty in the calculator).
  const Str255& ProgramFileName() const { return Program.FileName; }
  void SetProgramFileName(const Str255& name) { Program.FileName = name; }
  // The stored program, one statement a row.
  const StringCollection& ProgramLines() const { return Program.Lines; }
  // Loads a program file into the stored rows, as a program run does before it runs.
  void LoadProgramFile(const Str255& name) { LoadFile(Program.Lines, name, LoadKind::kMainProgram); }
  // One normalised line of program text into the stored rows, as LoadEditorText
  // stores each line of the editor.
  bool PreprocessProgramLine(const Str255& line) { return PreprocessLine(line, Program.Lines); }

  // The last PLOT and the view of the graph window, which pans and zooms it.
  PlotState& Plot() { return Graph; }
  const PlotState& Plot() const { return Graph; }
  // Set while a plot is parsed or drawn: messages then go onto the graph and the
  // command progress pauses.
  bool GraphOutputActive() const { return Graph.GraphOutputActive; }
  void SetGraphOutputActive(bool on) { Graph.GraphOutputActive = on; }
  const OutputFormat& Format() const { return Output; }

  // Whether rows run from their compiled forms (off: every row takes the text path,
  // as ORVANTA_NO_COMPILE sets it).
  void SetCompileRows(bool on) { Compiled.Enabled = on; }

  // What a run has open, for checks that it closed what it opened.
  int CurrentLine() const { return Run.CurrentLine; }
  const BlockStack& Blocks() const { return Run.Blocks; }
  int ReturnDepth() const { return Run.ReturnDepth; }
  int CallDepth() const { return Calls.FunctionDepth; }
  int OpenSubCalls() const { return static_cast<int>(Calls.SubFrames.size()); }
  int OpenCalls() const { return CallDepth() + OpenSubCalls(); }
  // The name tables' epoch and counts: while they are the same, every name lookup
  // answers as before (compiled forms keep their bindings).
  NameTablesState NameTablesNow() const {
    return {NameTablesStamp, Variables.Count, Arrays.Count, Functions.Count};
  }
  int VariableCount() const { return Variables.Count; }
  int ArrayCount() const { return Arrays.Count; }
  int FunctionCount() const { return Functions.Count; }
  int SubCount() const { return Subs.Count; }
  // The names of those tables, from 1 to the counts (the variables and arrays include
  // the frame markers, whose names begin with "_").
  const Str255& VariableName(int index) const { return Variables.Names[static_cast<size_t>(index)]; }
  double VariableValue(int index) const { return Variables.Values[static_cast<size_t>(index)]; }
  const Str255& ArrayName(int index) const { return Arrays.Names[static_cast<size_t>(index)]; }
  const Str255& FunctionName(int index) const { return Functions.Names[static_cast<size_t>(index)]; }
  int FunctionParameterCount(int index) const { return Functions.ParamCounts[static_cast<size_t>(index)]; }
  const Str255& SubName(int index) const { return Subs.Names[static_cast<size_t>(index)]; }
  // The run loop's first try: stored row Run.CurrentLine run from its compiled form when
  // the form still holds, without its text being copied. Nothing when the row must go
  // through DispatchStatement.
  std::optional<Step> RunStoredCompiledRow();

 private:
  // The interpreter's own helpers that work on its state directly: the saving and
  // restoring of a call, the preprocessing of a line, compiled expressions run over
  // bound variables.
  friend class CallFrame;
  friend class TextExpressionReader;
  friend class LinePreprocessor;
  friend class CompiledExpression;
  // The tests' window onto the state (tests/interpreter/interpreter_probe.h).
  friend struct InterpreterProbe;
  // The bytecode machine's window (bytecode/seam.h).
  friend struct bytecode::Seam;

  // ==== Statement handlers and the steps they share ==================================
  // ---- Entry points used by the host ----------------------------------------
  // After an allocation failed inside a command or run (std::bad_alloc caught at its
  // boundary): drops the state of the statements that were running and reports
  // error 203.
  void RecoverFromMemoryExhaustion();

  // ---- Run state and run loop -----------------------------------------------
  // Where the error being reported happened, for the host: the source line being
  // read or the one of the current row; no file in the calculator.
  SourcePosition ErrorPosition() const;
  // Line where.line of the source file where.file as the program was read from it;
  // empty when it cannot be read again.
  Str255 SourceLineText(const SourcePosition& where) const;
  // Empties Program.Sources (the rows are about to go).
  void ForgetRowSources();
  // Preprocesses a command line into new stored rows and executes them (one pass
  // at the top level, one in the declaration pass). False when the preprocessing
  // failed.
  bool RunCommand(const Str255& line);
  // Executes stored lines from Run.CurrentLine on until a statement ends the run
  // (Step::kEndRun), the program ends, an error is raised or Stop is pressed.
  // A stop request ends the statement it comes in, as an error would, without a
  // report: every step gives up, so no assignment, echo or output of the statement
  // follows, and the rows being run are where the report of error 40 points.
  void LandStop() {
    Requests.StopLanded = true;
    ErrorFlag = true;
  }
  void RunLoop();
  // After a calculator command that ran, its rows (from firstRow on) go unless a
  // later command can reach them: a procedure defined or still open, DATA, a module
  // loaded or a command file replayed (command_rows.cpp).
  void ReleaseCommandRows(int firstRow);

  // ---- Preprocessing -------------------------------------------------------------
  // Splits one normalised source line into statements appended to rows; false after
  // an error, with the rows it appended removed again (an INCLUDE that fails leaves
  // what was loaded).
  bool PreprocessLine(const Str255& line, StringCollection& rows);
  void MarkForTest(int row, ForTest test);
  // Rows from firstRemoved on are going: their marks go with them.
  void ForgetRowMarks(int firstRemoved);

  // ---- Statement dispatcher -------------------------------------------------------
  // The first token of a text, as written and upper-cased.
  Str255 FirstToken(const Str255& text);
  // "name=expression" or "name(subscripts)=expression".
  void AssignmentStatement(const Str255& text);
  // Keyword statements that run only while executing; arguments may be replaced.
  Step ExecuteKeyword(Keyword keyword, Str255& arguments);
  // OPTION, SUB, DEF/FUNCTION, IF, ELSE, WHILE, END/WEND: run in every state.
  Step BlockStatement(Keyword keyword, Str255& arguments);
  // The calculator's f(x)=expression.
  bool IsFunctionShorthand(const Str255& text);
  // "NAME = expression" where NAME is a named constant (afterName just after it).
  bool AssignsToConstantName(const Str255& text, int afterName);
  // DO, LOOP and ELSEIF, in every state.
  void BlockWordStatement(DialectWord word, const Str255& arguments);
  // The other dialect words, while executing.
  Step DialectStatement(DialectWord word, const Str255& arguments);

  // ---- Block statements (IF and WHILE are with the evaluator's conditions) ---------
  void ElseStatement();
  // END and WEND (arguments: what follows the word); the run ends at the end of a
  // function body and when the block stack has become empty.
  Step EndStatement(const Str255& arguments);
  // The same with the word after END (or WEND) already read.
  Step EndStatement(EndWord word);
  // END alone: the run ends while executing.
  Step EndOfRunStatement();

  // ---- Jumps (jump_resolution.cpp, jump_statements.cpp) ---------------------------
  bool RefuseJumpRow(int row, int error);
  // The one change of state of a jump: the blocks left closed, the current row set.
  void JumpTo(const JumpTarget& target);
  // Target index (from 0) of the current row; null out of range, or after an error
  // when the row has none.
  const JumpTarget* JumpTargetOf(int index);
  void GotoStatement();
  void Gosub(const JumpTarget& target);
  void GosubStatement();
  void ReturnStatement(const Str255& arguments);
  void OnStatement(const Str255& arguments);

  // ---- Typed variables (variables_assign.cpp) --------------------------------------
  // The value as the variable of that name holds it: rounded for a whole-number
  // type; false after error 235 past the type's range.
  bool FitToType(const Str255& name, double& value);

  // ---- SELECT CASE (select_case.cpp) -------------------------------------------------
  SelectFrame* InnermostSelect();
  void CaseStatement(const Str255& arguments);
  bool CaseItemMatches(const Str255& item, double value);
  // The same against a text: "x", "a TO b" and "IS < x" compare bytes in order.
  bool TextCaseItemMatches(const Str255& item, std::string_view value);

  // ---- Loops and the ways out of blocks ------------------------------------------------
  // Pushes '6' with the current row on the return stack when the loop goes on, '7'
  // when it ends.
  void PushLoop(bool goesOn);
  // The condition's value is exactly TRUE.
  bool ConditionHolds(const Str255& condition);
  // A loop's variable, limit or step as a number; false after an error.
  bool LoopOperand(const Str255& text, double& value);
  // The test row of a FOR whose STEP is computed: "v TO b STEP s".
  void SteppedForTest(const Str255& arguments);
  bool LoopGoesOn(const Str255& arguments);
  void DoStatement(const Str255& arguments);
  void LoopStatement(const Str255& arguments);
  // EXIT FOR, DO, SUB, FUNCTION or DEF; the run ends when a function body is left.
  Step ExitStatement(const Str255& arguments);
  void ElseIfStatement(const Str255& arguments);

  // ---- CONST, DATA, READ and RESTORE -------------------------------------------------
  // CONST name = expression [, ...]: variables of the current frame that keep their value.
  void ConstStatement(const Str255& arguments);
  // READ v, a(i), ...: the next DATA numbers; error 205 past the last one.
  void ReadStatement(const Str255& arguments);
  void RestoreStatement();
  // The item list of a DATA row; false when the row is no DATA statement.
  bool DataItems(int row, Str255& items);
  // The next DATA item as written, trimmed; false after error 205.
  bool NextDataItem(Str255& item);

  // ---- Simple statements ------------------------------------------------------------
  void OptionBase(const Str255& rest);
  void OptionStatement(const Str255& arguments);
  // True when the user confirmed; the host has then been asked to terminate.
  bool QuitStatement();
  void SwapStatement(const Str255& arguments);
  void SwapTexts(const Str255 (&names)[2], const Str255 (&subscripts)[2]);
  void ExecStatement(const Str255& arguments);
  void RestartStatement();
  void LocateStatement(const Str255& arguments);

  // ---- Symbolic statements and program formatting ----------------------------------
  // The line iterator of FormatProgram: stored row Run.CurrentLine, or the end marker
  // (the one character 0) past the last row; Run.CurrentLine moves on by one.
  void NextProgramLine(Str255& out);
  // SIMPLIFY formula: prints the simplified formula in the result colour.
  void SimplifyStatement(Str255& arguments);
  // DIFF (formula, variable): prints the simplified derivative in the result colour.
  void DiffStatement(Str255& arguments);
  // Whether the formula is a well-formed expression, the names it introduces taken
  // for variables.
  bool IsWellFormedFormula(const Str255& formula);

  // ---- Plot statement ---------------------------------------------------------------------
  // The PLOT statement; arguments is the list after the keyword, parentheses
  // included, as the lexer normalised it.
  void PlotStatement(Str255& arguments);
  // The picture plots are drawn on: the host's, or, when the host has none, one
  // that keeps the graph window's default size and paints nothing.
  GraphicsSurface& PlotSurface();

  // ---- Evaluator ----------------------------------------------------------------
  // TextToNumber(Evaluate(expression)), without making the text when the expression
  // runs compiled.
  double EvaluateNumber(const Str255& expression);
  // The same on the number path alone, whatever the text holds (an array of texts
  // passed by name to UBOUND reads there).
  double EvaluateNumberOnly(const Str255& expression);

  // ---- Texts (text_evaluator.cpp, text_statements.cpp) -------------------------
  double ApplyOperator(unsigned char code, double left, double right);
  Str255 EvaluatePostfix(int count);
  // The value of an expression of either kind; the number 0 after an error.
  Value EvaluateValue(const Str255& expression);
  // The text of an expression; false after an error (220 for a number).
  bool EvaluateText(const Str255& expression, SharedText& text);
  // Assign to a name ending in "$": a variable, or an element of an array of texts.
  void AssignText(const Str255& name, const Str255& rest);
  void AssignTextElement(const Str255& name, const Str255& rest);
  // right is "name + appended": true, with appended set, when the text may be
  // appended to the variable in place.
  bool AppendedToItself(const Str255& name, const Str255& right, Str255& appended);
  // Stores text into name (a variable, made when it is new) or into the element
  // name(subscripts) of an array of texts, without the calculator's echo.
  void StoreText(const Str255& name, const Str255& subscripts, const SharedText& text);
  // LINE INPUT ["prompt";] name: the whole answer, commas and blanks included.
  void LineInputStatement(const Str255& arguments);
  // MID$(name, start[, count]) = text; rest is the text after MID$.
  void MidStatement(const Str255& rest);
  // An element of an array of texts, as ArrayElement reads a number.
  Value TextArrayElement(const Str255& name, const std::vector<int64_t>& subscripts, bool asReference);
  bool BareTextExpression(const Str255& text);
  // At position: "(" and ")" followed by "," or ")" (a whole array written name() as
  // an argument); position then moves past the ")". False, position unchanged, else.
  bool SkipEmptyParentheses(const Str255& expression, int& position);
  // Evaluate without the text reader: the compiled form, else syntax check,
  // postfix conversion and evaluation.
  void EvaluateOnNumberPath(const Str255& expression, Str255& result);
  // The evaluation of PostfixList[1..count] from a point reached elsewhere (the
  // compiled form of a row hands over where it cannot go on itself).
  Str255 ContinuePostfix(int count, PostfixProgress& progress);
  // A user function (or UBOUND, LBOUND, DIMENS) with its arguments in
  // ValueStack[firstArgument ...].
  double CallUserFunction(const Str255& name, int firstArgument);
  // The same from a compiled expression: callable is the function's number as the
  // names stand now; the arguments are values as the text path would read them from
  // their texts.
  double CallUserFunction(const Str255& name, int callable, const double* arguments, int count);
  // The IF and WHILE statements: their condition decides the block pushed.
  void IfStatement(const Str255& arguments);
  void WhileStatement(const Str255& arguments);

  // ---- Variables and arrays --------------------------------------------------
  void AppendSub(const Str255& name, int startLine);
  void EraseArrays(const Str255& list);
  bool IsNameTaken(const Str255& name);
  // A callable that the name's variable cannot hide: FindCallable without the
  // built-ins that give way to names (GivesWayToNames). Whether a name is free to
  // become a variable asks this.
  int FindCallableOverNames(const Str255& name);
  // Whether a variable of the current frame has the name (it hides module-level arrays).
  bool VariableOfCurrentFrame(const Str255& name) const;
  // The variable an assignment to a name that is nothing yet makes; 0 after the
  // error when OPTION EXPLICIT, a leading "_" or a full table forbids it.
  int AppendAssignedVariable(const Str255& name);
  // Drops the array entries above count.
  void CutArrays(int count);

  // ---- Errors -------------------------------------------------------------------
  void ReportError(int number);
  void ReportErrorPosition();

  // ---- Number format ------------------------------------------------------------
  // After END SUB has jumped back to the CALL line: results out, frame closed.
  void ReturnFromSub();
  void SetProgramFormat();  // "####################^^^^", scientific, width 20

  // ---- Procedures, scopes, declarations and modules -----------------------------
  // Statement handlers, called by the dispatcher with the text after the keyword.
  // SUB, DEF and FUNCTION run in every state; the others only while executing.
  void SubStatement(const Str255& header);  // push '9', or register in the declaration pass
  void DefStatement(Str255& header);       // DEF and FUNCTION: DefineFunction
  void CallStatement(Str255& arguments);   // CallSub; the text is consumed
  void DimStatement(Str255& arguments);    // Declare
  void RedimStatement(Str255& arguments);  // DimensionArray of every item, in place
  void SharedStatement(Str255& arguments); // top level only (error 93), then as DIM
  void LocalStatement(Str255& arguments);  // directly in a SUB or function body (96)
  void OpenStatement(Str255& arguments);   // replays a command file
  void LoadStatement(Str255& arguments);   // loads a module and runs it

  // Registers a SUB header (the text after the word SUB) at Run.CurrentLine.
  void RegisterSub(const Str255& header);
  // Pushes 'B'; in the declaration pass also registers name and parameter count.
  void DefineFunction(const Str255& header);
  // CALL name [(arguments)]: pushes '8', opens the frame, binds the parameters and
  // continues at the SUB's header line.
  void CallSub(const Str255& arguments);
  // The same with the name and the actual list already read (a compiled CALL row).
  void CallSub(const Str255& name, const Str255& actuals);
  // The first steps of a call: '8' pushed, the SubFrame made, the return row's
  // place; false after error 50.
  bool OpenSubCall();
  // The rest: the frame opened at the SUB's header row start, the parameters bound.
  void EnterSub(const Str255& actuals, const Str255& formals, int start, int sub);
  // A scalar argument written as a bare name that names nothing yet is made a
  // variable of the caller (value 0), so that it can receive the parameter's value.
  void CreateResultVariables(const ParsedList& actuals, const ParsedList& formals);
  bool ReadCallTarget(const Str255& text, int position, Str255& actuals, Str255& formals,
                      int& start, int* sub = nullptr);
  // The SUB called name: its header row and formal list; error 13 when it has none.
  bool FindCallTarget(const Str255& name, Str255& formals, int& start, int* sub);
  // The innermost '8' has been removed: the caller's block stack comes back when it
  // was the one of the SUB's body.
  void LeaveSubBody();
  // kCall: first = actual arguments, second = formal parameters; kReturn the other
  // way round. True when nothing but the entries
  // of the frame changed what they hold (no argument's evaluation, no declaration
  // beyond a plain name or an array passed, no array store handed back).
  bool BindParameters(const ParsedList& first, const ParsedList& second, BindMode mode);
  // One scalar parameter of a SUB declared in the new frame with its value; true
  // when it was a plain name, made one new variable.
  bool DeclareParameter(const ListItem& formal, double value);
  // DIM, SHARED, LOCAL and parameter binding: variables and arrays of the frame.
  void Declare(const Str255& list);
  // One array item name(bounds); with redim an existing array is replaced in place,
  // so every entry sharing its store (a caller passing it to a SUB) sees the change.
  void DimensionArray(const Str255& item, bool redim);
  // Closes every procedure frame a stopped command left open, with the loops and
  // calls it left on the return stack; called when a calculator command has ended.
  void CloseAbandonedFrames();

  // ---- Output and input statements -----------------------------------------------
  bool PictureFromText(const Str255& text, int start, Str255& picture, int& position);
  // The calculator's echo of an assignment to target (a name, or a name with its
  // subscripts as written): what PRINT " target =";target writes. A variable with
  // a finite value is written straight; anything else goes through PRINT.
  void EchoAssignment(const Str255& target, bool plainVariable);
  // PRINT's "," moves the output to the start of the next zone of 14 columns.
  void MoveToNextPrintZone();
  // A TAB(n) or SPC(n) item is written; false when the item is none.
  bool PrintSpacing(const Str255& item);
  bool IsSpacingItem(const Str255& item);
  // The PRINT list has a "," between items or a TAB or SPC item.
  bool HasZonesOrSpacing(const Str255& text);
  void ExecuteFormat(const Str255& arguments);
  // On return arguments holds the text from the end of the item list on.
  // After InputLine: false when no answer came and the statement has ended.
  bool AnswerCame();
  bool FitsInText(const std::string& answer);
  void InputStatement(Str255& arguments);
  // PRINT ALL: the names of the variables and arrays, then every value.
  void ListVariables();

  // ---- Loading ------------------------------------------------------------------
  // The reading loop over an open file; sets Loading.Failed.
  void ReadProgramText(ProgramFile& file, StringCollection& rows);
  // Error 201 for a source line whose first 255 characters are kept: the report
  // shows them as a row of their own, which is removed again.
  void RefuseLongLine(const Str255& kept, StringCollection& rows);
  // Where a module or command file named in LOAD, OPEN or INCLUDE is read from: the
  // name as given (see ResolveFileName), else, for a relative name in a program
  // run, beside the program file.
  std::string ModulePath(const Str255& name) const;
  // Notes a file as being read or run; false, with error 50, when it already is (it
  // would load itself without end) or kMaxModuleDepth files are.
  bool EnterModule(const std::string& path);
  void LeaveModule();

  // ---- Host operations ----------------------------------------------------------
  // Text; the Dos variants convert from the DOS code page first.
  void Write(const Str255& text) { host_->Write(text); }
  void WriteLine(const Str255& text) { host_->WriteLine(text); }
  void WriteMessage(const Str255& text) { host_->WriteMessage(text, Graph.GraphOutputActive); }
  void WriteMessageLine(const Str255& text) { host_->WriteMessageLine(text, Graph.GraphOutputActive); }
  int CaretColumn() { return host_->CaretColumn(); }
  int CaretRow() { return host_->CaretRow(); }
  void ClearScreen() { host_->ClearScreen(Modes.LowerCaseDialect); }
  void ClearScreenForStart() { host_->ClearScreenForStart(Modes.LowerCaseDialect); }
  std::string InputLine(const Str255& prompt) { return host_->InputLine(prompt); }
  void WaitForUser() { host_->WaitForUser(); }
  void AfterProgramRun() { host_->AfterProgramRun(); }
  void SaveDiary(const Str255& argument) { host_->SaveDiary(argument); }
  void ShowAbout() { host_->ShowAbout(); }
  // Graphics, through the host's picture; nothing without one.
  void LineRel(int16_t dx, int16_t dy);
  void Ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry);
  void SetColor(int index);
  void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  void Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  void MoveTo(int16_t x, int16_t y);
  void LineTo(int16_t x, int16_t y);
  void Circle(int16_t cx, int16_t cy, int16_t r);
  void TextAt(int16_t x, int16_t y, const Str255& text);
  void Box(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
  void GraphIdle();
  int16_t GraphWidth();
  int16_t GraphHeight();
  void SetLineStyle(int style, uint16_t pattern, int thickness);
  void WriteDosText(const Str255& text);
  void SetTextColor(int colour) { host_->SetTextColor(colour); }
  void MoveCaret(int column, int row) { host_->MoveCaret(column, row); }
  void BeforeProgramLoad() { host_->BeforeProgramLoad(); }
  void AfterRunMessage() { host_->AfterRunMessage(); }

  // ---- Command progress window ----------------------------------------------------
  // Shows or hides the window of the running command, if there is one (PLOT hides
  // it while it draws).
  void SetCommandProgressVisible(bool visible);

  // ---- What the hosts read and set ----------------------------------------------------
  CodePage TargetCodePage() const { return CodePages.Target; }
  bool AnnouncesFiles() const { return Modes.AnnounceFiles; }

  // Runs text (stored row Run.CurrentLine) from its compiled form; nothing when the
  // row has none and must take the text path.
  std::optional<Step> RunCompiledRow(const Str255& text);

  // ==== State ======================================================================
  // Procedure tables.
  FunctionTable Functions;
  SubTable Subs;
  // Variables and arrays, frame markers included.
  VariableTable Variables;
  ArrayTable Arrays;
  // The epoch of the name tables (name_tables_state.h): a new one whenever an entry
  // of the variable, array or function table changes what it holds (its name, its
  // array store or the store's shape, a function's parameters); appends that write
  // what a slot held before and cuts do not change it. With the three counts it
  // tells that every name lookup answers as before.
  uint64_t NameTablesStamp = 1;
  uint64_t LastNameTablesStamp = 1;  // stamps are never used twice
  void NameTablesChanged() { NameTablesStamp = ++LastNameTablesStamp; }
  // The epochs of a SUB call (sub_call_epochs.cpp). After the binding markers are
  // appended: the epoch the arguments are evaluated in.
  void EnterMarkerEpoch(int sub, const NameTablesState& caller);
  // After the markers became frame markers; clean when the arguments and the
  // parameters changed nothing but the frame's entries.
  SubCallEpochs EnterBodyEpoch(int sub, const NameTablesState& caller, uint64_t markerStamp,
                               bool clean);
  // After the frame was dropped at the return; clean as for EnterBodyEpoch.
  void LeaveSubEpochs(const SubCallEpochs& epochs, bool clean);

  // The evaluator's work lists and switches, and the calls open.
  EvaluatorState Eval;
  CallState Calls;

  // The stored rows, where the run stands in them and what it has open.
  ProgramStore Program;
  RunState Run;
  bool ErrorFlag = false;  // see RaiseError
  // How statements are read, what the user asked for meanwhile.
  ModeSettings Modes;
  RunRequests Requests;
  CodePageSettings CodePages;
  // The files being read, the calculator command's progress.
  LoadingState Loading;
  CommandState Command;

  // Output and the state of the built-ins.
  OutputFormat Output;
  // The last PLOT and the view of the graph window. Its GraphOutputActive is set
  // while a plot is parsed or drawn: messages then go onto the graph and the
  // command progress pauses.
  PlotState Graph;
  std::unique_ptr<RandomGenerator> Random;  // the state of RND
  CompiledForms Compiled;

  // ---- The calculator's shorthands (calculator_shorthands.cpp) ----------------------
  enum class Shorthand : uint8_t { kNone, kBareExpression, kFunctionDefinition };
  // What the dispatcher would make of a calculator row as the names stand now.
  Shorthand ShorthandOf(const Str255& text);
  // The new rows first..last of a calculator command (or of a line of a command
  // file) made into what they stand for where they read now as they will run: a
  // bare expression (with the echo on) into "ans=..." with its row flagged,
  // f(x)=... into a comment and a DEF block of three rows appended.
  void MakeShorthandRows(int first, int last);
  bool ReadsAsItWillRun(int first, int row, const Str255& text);
  void MakeShorthandRow(int row, const Str255& text, Shorthand shorthand);
  void AppendFunctionShorthand(const Str255& text);
  // Whether one of the tokens of text is name as written.
  bool NamesToken(const Str255& text, const Str255& name);
  static Str255 AnswerAssignment(const Str255& expression);
  // The statement of row as reports show it: a bare expression as it was written.
  std::string_view StatementShown(int row, std::string_view text) const;
  void ShowProgressBar();
  // The name tables of dialect from now on, for this interpreter.
  void UseDialect(Dialect dialect) {
    Modes.NameDialect = dialect;
    SelectDialect(dialect);
  }
  // At an entry point: the tables of this interpreter's dialect, which another
  // interpreter may have replaced meanwhile.
  void SelectOwnDialect() const {
    if (Modes.NameDialect != Dialect::kNone && ActiveDialect() != Modes.NameDialect) SelectDialect(Modes.NameDialect);
  }
  // Runs row; nothing when it must take the text path.
  std::optional<Step> ExecuteCompiledRow(const CompiledRow& row, NameBindings& bindings);
  // The kinds of compiled rows (row_cache_run.cpp).
  Step RunCompiledBlockWord(const CompiledRow& row);
  void RunCompiledSteppedTest(const CompiledRow& row, NameBindings& bindings);
  void RunCompiledCondition(const CompiledRow& row, NameBindings& bindings);
  void RunCompiledAssignment(const CompiledRow& row, NameBindings& bindings);
  void RunCompiledElementAssignment(const CompiledRow& row, NameBindings& bindings);
  double BoundFunction(const Str255& upperName, int firstArgument);
  // The arguments are arguments[0 .. argumentCount - 1] or, when it is null, the
  // value-stack entries from firstArgument on.
  double RunUserFunction(const Str255& name, int callable, int firstArgument,
                         const double* arguments, int argumentCount);
  // The header of the function whose header is row line, read again only when the
  // row or the reading switches changed.
  FunctionHeader& ReadFunctionHeader(int line);
  // The parameter names ToPostfix left in the postfix list, kept with the header
  // when none names a callable.
  void KeepParameterNames(FunctionHeader& header, int names);
  void ConditionValue(const Str255& condition, BlockState holds, BlockState fails);

  Host* host_;
};

}  // namespace orvanta
