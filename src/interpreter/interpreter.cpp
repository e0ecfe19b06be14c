/*
 * Builds the interpreter, brings its tables to a known start and keeps them consistent while a run
 * grows and cuts them. ResetRunState makes the tables anew and ReleaseRunState empties them;
 * between the two, entries are added by the Append operations, which reuse slots left behind when
 * a count was lowered. Whatever changes the meaning of a name also moves the name-table epoch, on
 * which compiled forms rely to keep their bindings. Removing stored rows takes their marks and
 * compiled forms along. The rest passes text and drawing on to the bound host.
 */
#include "interpreter/interpreter.h"

#include <cstdlib>

#include "engine/array_store.h"
#include "engine/builtins.h"
#include "interpreter/expression_cache.h"
#include "engine/name_tables.h"
#include "foundations/code_pages.h"
#include "interpreter/bytecode/machine.h"
#include "interpreter/error_messages.h"
#include "interpreter/function_headers.h"
#include "interpreter/row_cache.h"
#include "plot/graphics_surface.h"

namespace orvanta {

namespace {

// The host of an interpreter that has not been bound yet: it discards all output
// and answers every question with its default.
class SilentHost : public Host {
 public:
  void Write(const Str255&) override {}
  void WriteLine(const Str255&) override {}
  int CaretColumn() override { return 1; }
  int CaretRow() override { return 2; }
  void ClearScreen(bool) override {}
  // InputStatement turns an empty answer to a number into "0", so its asking loop does not repeat
  // on this host.
  std::string InputLine(const Str255&) override { return std::string(); }
  void ShowMessageBox(const Str255&) override {}
  bool ConfirmDialog(const Str255&) override { return false; }
  bool InputDialog(const Str255&, const Str255&, Str255&) override { return false; }
};

// One object serves every unbound interpreter, which works because it has no state of its own. It
// is made at the first call.
SilentHost& Silent() {
  static SilentHost host;
  return host;
}

}  // namespace

Interpreter::Interpreter() : Interpreter(nullptr) {}

// host_ is never null after this, so the rest of the class calls through it without a test. The
// environment is read once per process: a later change of the variable has no effect, while
// SetCompileRows still switches a single interpreter.
Interpreter::Interpreter(Host* host)
    : Random(std::make_unique<RandomGenerator>()), host_(host ? host : &Silent()) {
  // ORVANTA_NO_COMPILE=1 runs every row through the text path (for comparisons).
  static const bool compileRows = [] {
    // Only the first character counts: "1" or "yes" turns compiling off, while an unset or empty
    // variable, "0" and also "01" leave it on.
    const char* off = std::getenv("ORVANTA_NO_COMPILE");
    return !(off && *off && *off != '0');
  }();
  Compiled.Enabled = compileRows;
  Create();
}

// Defined here and not in the header, where RandomGenerator is only declared: unique_ptr needs the
// complete type to delete it. The host is not owned and is left alone.
Interpreter::~Interpreter() = default;

void Interpreter::SetHost(Host* host) { host_ = host ? host : &Silent(); }

// The name tables and stored rows are not touched here; ResetRunState sets them up.
void Interpreter::Create() {
  CodePages.Source = CodePage::kCp866;
  CodePages.Target = CodePage::kCp866;
  Output = OutputFormat();
  Graph = PlotState();
  Command.Progress.reset();
}

// ---- Run state ----------------------------------------------------------------------

void Interpreter::ResetRunState() {
  ++Run.Generation;
  // Bindings made against the old tables must not match the new ones, even if the counts come out
  // the same.
  NameTablesChanged();
  Requests.Stop = false;
  Requests.StopLanded = false;
  ForgetRowSources();
  Variables.Capacity = kTableCapacity;

  // Entry 0 is a filler in each table, since entries are numbered from 1 and a lookup answers 0
  // for "none".
  Variables.Names.assign(1, Str255());
  Variables.Positions.Clear();
  Variables.Values.assign(1, 0.0);
  Variables.IsConstant.assign(1, 0);
  Variables.HiddenConstants.clear();
  Arrays.Names.assign(1, Str255());
  Arrays.Stores.assign(1, nullptr);
  Subs.Names.assign(1, Str255());
  Subs.StartLines.assign(1, 0);
  Functions.Names.assign(1, Str255());
  Functions.StartLines.assign(1, 0);
  Functions.ParamCounts.assign(1, 0);
  for (Str255& entry : Eval.PostfixList) entry.Clear();
  for (Str255& entry : Eval.ValueStack) entry.Clear();
  Eval.SavedLists.clear();
  Calls.SubFrames.clear();
  Calls.LeftSub = SubFrame();
  Calls.EpochMemos.clear();
  Calls.HeaderFormals.clear();
  Run.ReturnStack.assign(static_cast<size_t>(kTableCapacity) + 1, 0);
  Eval.PendingElement = ElementTarget();

  Program.Lines.FreeAllStrings();
  Program.Lines.Init();
  // This row comes first in every new program, which is why StartCalculator sets the current line
  // to 2.
  Program.Lines.AddString("DEFDBL A-Z");
  Program.ForTestRows.clear();
  Program.Flags.Clear();
  Program.OpenBlocks.Clear();
  Program.OpenDefinitions = 0;
  Program.Jumps.Clear();
  Program.Types.Clear();
  Run.Gosubs.clear();
  Run.Selects.clear();
  RestoreStatement();

  Run.CurrentLine = 1;
  Variables.Count = 0;
  Run.Blocks.Clear();
  Run.ReturnDepth = 0;
  Arrays.Count = 0;
  Functions.Count = 0;
  Subs.Count = 0;
  Run.SkipDepth = 0;
  Calls.FunctionDepth = 0;
  Modes.OptionExplicit = false;
  Modes.OptionBase = 0;
  Eval.ElementReference = false;

  // The array functions are known to the evaluator by name and parameter count; it
  // computes them itself. Registering pushes a skip state each time, which nobody
  // needs here.
  for (const char* header : {"UBOUND(array,dimen)", "LBOUND(array,dimen)", "ubound(array,dimen)",
                             "lbound(array,dimen)", "DIMENS(array)", "dimens(array)"}) {
    // This has to follow the zeroing of Functions.Count above, or the entries would be added after
    // those of the previous run.
    DefineFunction(header);
  }
  // The stack is left empty, so whoever starts a run sets the opening state afterwards, as
  // StartCalculator does with SetBlocks.
  Run.Blocks.Clear();

  if (Modes.Calculator) {
    // The echo goes off first, otherwise creating "ans" would be shown to the user as an
    // assignment.
    Modes.EchoAssignments = false;
    Assign("ans", "=0");
  }
}

// Unlike ResetRunState this leaves the tables without even their filler entry 0; ResetRunState
// puts it back before the next run.
void Interpreter::ReleaseRunState() {
  NameTablesChanged();
  // Must come before the array table is cleared below, because it works on the entries still
  // listed there.
  EraseArrays("ALL");
  // The compiled forms may not exist yet, hence the tests for null.
  if (Compiled.Rows) Compiled.Rows->Clear();
  if (Compiled.Expressions) Compiled.Expressions->Clear();
  if (Compiled.FunctionHeaders) Compiled.FunctionHeaders->Clear();
  if (Compiled.Machine) Compiled.Machine->Clear();
  ForgetRowSources();
  Variables.Names.clear();
  Variables.Positions.Clear();
  Variables.Values.clear();
  Variables.IsConstant.clear();
  Variables.Count = 0;
  Arrays.Names.clear();
  Arrays.Stores.clear();
  Arrays.Count = 0;
  Subs.Names.clear();
  Subs.StartLines.clear();
  Subs.Count = 0;
  Functions.Names.clear();
  Functions.StartLines.clear();
  Functions.ParamCounts.clear();
  Functions.Count = 0;
  for (Str255& entry : Eval.PostfixList) entry.Clear();
  for (Str255& entry : Eval.ValueStack) entry.Clear();
  Eval.SavedLists.clear();
  Run.ReturnStack.clear();
  Run.ReturnDepth = 0;
  Program.Lines.FreeAllStrings();
  Program.Lines.Init();
  Program.ForTestRows.clear();
  Program.Flags.Clear();
  Program.OpenBlocks.Clear();
  Program.OpenDefinitions = 0;
  Run.CurrentLine = 1;
  Run.Blocks.Clear();
}

// The order matters: Modes.Calculator is set before ResetRunState, which creates "ans" only in
// that mode, and the blocks and current line are set after it, because it clears them.
void Interpreter::StartCalculator() {
  UseDialect(Dialect::kCalculator);
  Modes.LowerCaseDialect = true;
  ResetFormat();
  Requests.Quit = false;
  Modes.Calculator = true;
  Program.FileName = "Con";
  ResetRunState();
  SetBlocks(BlockStack::TopLevel());
  Run.CurrentLine = 2;
  Graph.GraphOutputActive = false;
  ClearScreenForStart();
}

void Interpreter::ForgetRowSources() {
  Program.Sources.Clear();
  Loading.Depth = 0;
  Loading.File = SourceMap::kNoFile;
  Loading.Line = 0;
}

// The range is clamped to the stored rows: with 10 rows, DeleteLines(8, 99) removes 8 to 10, and
// DeleteLines(11, 12) removes nothing.
void Interpreter::DeleteLines(int first, int last) {
  if (first < 1) first = 1;
  if (last > LineCount()) last = LineCount();
  if (last >= first) ForgetRowMarks(first);
  // Going from the last row down keeps the numbers of the rows still to be removed valid.
  for (int row = last; row >= first; --row) {
    Program.Lines.FreeString(row);
    Program.Lines.DeleteRow(row);
  }
}

void Interpreter::MarkForTest(int row, ForTest test) {
  if (row < 1) return;
  if (static_cast<int>(Program.ForTestRows.size()) <= row) Program.ForTestRows.resize(static_cast<size_t>(row) + 1);
  Program.ForTestRows[static_cast<size_t>(row)] = test;
}

void Interpreter::ForgetRowMarks(int firstRemoved) {
  if (firstRemoved < 1) firstRemoved = 1;
  if (static_cast<int>(Program.ForTestRows.size()) > firstRemoved) {
    // Entry 0 is unused, so a size of firstRemoved keeps the marks of rows 1 to firstRemoved - 1:
    // with 4, those of rows 1 to 3.
    Program.ForTestRows.resize(static_cast<size_t>(firstRemoved));
  }
  Program.Flags.ForgetFrom(firstRemoved);
  if (Compiled.Rows) Compiled.Rows->Forget(firstRemoved);
}

// ---- Table growth -----------------------------------------------------------------------

int Interpreter::AppendVariable(const Str255& name, double value) {
  // The entries of the open frames themselves (markers, results) do not count.
  if (Variables.Count >= Variables.Capacity + 2 * Calls.FunctionDepth + static_cast<int>(Calls.SubFrames.size())) return 0;
  // The limit above allows two extra entries per open function call and one per open SUB: with one
  // of each open, Capacity + 3 entries fit.
  ++Variables.Count;
  if (static_cast<int>(Variables.Names.size()) <= Variables.Count) {
    Variables.Names.resize(static_cast<size_t>(Variables.Count) + 1);
    Variables.Values.resize(static_cast<size_t>(Variables.Count) + 1, 0.0);
  }
  if (static_cast<int>(Variables.IsConstant.size()) <= Variables.Count) {
    Variables.IsConstant.resize(static_cast<size_t>(Variables.Count) + 1, 0);
  }
  if (static_cast<int>(Variables.Texts.size()) <= Variables.Count) {
    Variables.Texts.resize(static_cast<size_t>(Variables.Count) + 1);
  }
  Str255& slot = Variables.Names[static_cast<size_t>(Variables.Count)];
  // Lowering the count leaves old names in their slots. A procedure called again usually writes
  // the same names to the same slots, and skipping the epoch change then lets compiled forms keep
  // their bindings.
  if (!(slot == name)) {
    NameTablesChanged();
    slot = name;
    Variables.Positions.Written(name, Variables.Count);
  }
  // Value, constant flag and text are reset even when the name matched, since the slot may still
  // hold those of its former owner.
  Variables.Values[static_cast<size_t>(Variables.Count)] = value;
  Variables.IsConstant[static_cast<size_t>(Variables.Count)] = 0;
  Variables.Texts[static_cast<size_t>(Variables.Count)].reset();
  return Variables.Count;
}

// Each open call adds one to the limit. Answers 0 without changing anything when the table is
// full.
int Interpreter::AppendArray(const Str255& name, std::shared_ptr<ArrayStore> store) {
  if (Arrays.Count >= Variables.Capacity + OpenCalls()) return 0;
  ++Arrays.Count;
  if (static_cast<int>(Arrays.Names.size()) <= Arrays.Count) {
    Arrays.Names.resize(static_cast<size_t>(Arrays.Count) + 1);
    Arrays.Stores.resize(static_cast<size_t>(Arrays.Count) + 1);
  }
  Str255& slot = Arrays.Names[static_cast<size_t>(Arrays.Count)];
  std::shared_ptr<ArrayStore>& object = Arrays.Stores[static_cast<size_t>(Arrays.Count)];
  // A different store under the same name also counts as a change, because bindings depend on the
  // store as well as the name.
  if (!(slot == name) || object != store) {
    NameTablesChanged();
    slot = name;
  }
  object = std::move(store);
  return Arrays.Count;
}

// Dropping the stores releases this table's share of them at once; the names stay in their slots.
// A count above the present one changes nothing.
void Interpreter::CutArrays(int count) {
  if (count < 0) count = 0;
  for (int i = count + 1; i <= Arrays.Count && i < static_cast<int>(Arrays.Stores.size()); ++i) {
    Arrays.Stores[static_cast<size_t>(i)].reset();
  }
  if (count < Arrays.Count) Arrays.Count = count;
}

// There is no capacity test here, and the epoch moves on every call, even for a name that is
// already registered.
void Interpreter::AppendFunction(const Str255& name, int startLine, int parameterCount) {
  NameTablesChanged();
  ++Functions.Count;
  Functions.Names.resize(static_cast<size_t>(Functions.Count) + 1);
  Functions.StartLines.resize(static_cast<size_t>(Functions.Count) + 1, 0);
  Functions.ParamCounts.resize(static_cast<size_t>(Functions.Count) + 1, 0);
  Functions.Names[static_cast<size_t>(Functions.Count)] = name;
  Functions.StartLines[static_cast<size_t>(Functions.Count)] = startLine;
  Functions.ParamCounts[static_cast<size_t>(Functions.Count)] = parameterCount;
}

// The epoch stays as it is: NameTablesNow does not include the SUB table.
void Interpreter::AppendSub(const Str255& name, int startLine) {
  ++Subs.Count;
  Subs.Names.resize(static_cast<size_t>(Subs.Count) + 1);
  Subs.StartLines.resize(static_cast<size_t>(Subs.Count) + 1, 0);
  Subs.Names[static_cast<size_t>(Subs.Count)] = name;
  Subs.StartLines[static_cast<size_t>(Subs.Count)] = startLine;
}

// ---- Block stack ----------------------------------------------------------------------

bool Interpreter::PushBlock(BlockState state) {
  if (!Run.Blocks.Push(state)) {
    RaiseError(ErrStructure);
    return false;
  }
  return true;
}

void Interpreter::SetBlocks(const BlockStack& blocks) {
  Run.Blocks = blocks;
}

// ---- Number format ----------------------------------------------------------------------

Str255 Interpreter::FormatNumber(double x) const { return orvanta::FormatNumber(Output, x); }

// The qualification is needed because the member of the same name hides the free function.
void Interpreter::ResetFormat() { orvanta::ResetFormat(Output); }

// The picture and the separate fields describe one format, so they have to be changed together.
void Interpreter::SetProgramFormat() {
  Output.FormatPicture = "####################^^^^";
  Output.FormatMode = kScientificFormat;
  Output.FormatWidth = 20;
  Output.FormatDecimals = 0;
}

// ---- Host operations ----------------------------------------------------------------------

void Interpreter::WriteDosText(const Str255& text) {
  // The text must still be in CP866; text already in Windows-1251 would be converted a second time
  // and garbled.
  host_->WriteDosText(ConvertText(text, CodePage::kCp866, CodePage::kWindows1251));
}

void Interpreter::WriteDosLine(const Str255& text) {
  host_->WriteDosLine(ConvertText(text, CodePage::kCp866, CodePage::kWindows1251));
}

void Interpreter::LineRel(int16_t dx, int16_t dy) {
  // The surface is asked for on each call and not kept, so a host may gain or lose its picture
  // between two drawing steps.
  if (GraphicsSurface* g = host_->Graphics()) g->LineRel(dx, dy);
}
void Interpreter::Ellipse(int16_t cx, int16_t cy, int16_t rx, int16_t ry) {
  if (GraphicsSurface* g = host_->Graphics()) g->Ellipse(cx, cy, rx, ry);
}
void Interpreter::SetColor(int index) {
  if (GraphicsSurface* g = host_->Graphics()) g->SetColor(index);
}
void Interpreter::Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (GraphicsSurface* g = host_->Graphics()) g->Line(x1, y1, x2, y2);
}
void Interpreter::Rectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (GraphicsSurface* g = host_->Graphics()) g->Rectangle(x1, y1, x2, y2);
}
void Interpreter::MoveTo(int16_t x, int16_t y) {
  if (GraphicsSurface* g = host_->Graphics()) g->MoveTo(x, y);
}
void Interpreter::LineTo(int16_t x, int16_t y) {
  if (GraphicsSurface* g = host_->Graphics()) g->LineTo(x, y);
}
void Interpreter::Circle(int16_t cx, int16_t cy, int16_t r) {
  if (GraphicsSurface* g = host_->Graphics()) g->Circle(cx, cy, r);
}
void Interpreter::TextAt(int16_t x, int16_t y, const Str255& text) {
  if (GraphicsSurface* g = host_->Graphics()) g->TextAt(x, y, text);
}
void Interpreter::Box(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (GraphicsSurface* g = host_->Graphics()) g->Box(x1, y1, x2, y2);
}
void Interpreter::GraphIdle() {
  if (GraphicsSurface* g = host_->Graphics()) g->GraphIdle();
}
// Without a picture the size is 0, which a caller must allow for before dividing by it or scaling
// to it.
int16_t Interpreter::GraphWidth() {
  GraphicsSurface* g = host_->Graphics();
  return g ? g->GraphWidth() : 0;
}
int16_t Interpreter::GraphHeight() {
  GraphicsSurface* g = host_->Graphics();
  return g ? g->GraphHeight() : 0;
}
void Interpreter::SetLineStyle(int style, uint16_t pattern, int thickness) {
  if (GraphicsSurface* g = host_->Graphics()) g->SetLineStyle(style, pattern, thickness);
}

}  // namespace orvanta
