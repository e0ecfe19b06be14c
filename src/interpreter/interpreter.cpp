#include "interpreter/interpreter.h"

#include <cstdlib>

#include "engine/array_store.h"
#include "engine/builtins.h"
#include "interpreter/expression_cache.h"
#include "engine/name_tables.h"
#include "foundations/code_pages.h"
#include "interpreter/error_messages.h"
#include "interpreter/function_headers.h"
#include "interpreter/row_cache.h"
#include "plot/graphics_surface.h"

namespace orvanta {

StatusHook statusHook;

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
  Str255 InputLine(const Str255&) override { return Str255(); }
  void ShowMessageBox(const Str255&) override {}
  bool ConfirmDialog(const Str255&) override { return false; }
  bool InputDialog(const Str255&, const Str255&, Str255&) override { return false; }
};

SilentHost& Silent() {
  static SilentHost host;
  return host;
}

}  // namespace

Interpreter::Interpreter() : Interpreter(nullptr) {}

Interpreter::Interpreter(Host* host)
    : Random(std::make_unique<RandomGenerator>()), host_(host ? host : &Silent()) {
  // ORVANTA_NO_COMPILE=1 runs every row through the text path (for comparisons).
  static const bool compileRows = [] {
    const char* off = std::getenv("ORVANTA_NO_COMPILE");
    return !(off && *off && *off != '0');
  }();
  CompileRows = compileRows;
  Create();
}

Interpreter::~Interpreter() = default;

void Interpreter::SetHost(Host* host) { host_ = host ? host : &Silent(); }

void Interpreter::Create() {
  SourceCodePage = CodePage::kCp866;
  TargetCodePage = CodePage::kCp866;
  Format = OutputFormat();
  Plot = PlotState();
  Progress.reset();
}

// ---- Run state ----------------------------------------------------------------------

void Interpreter::ResetRunState() {
  ++RunGeneration;
  NameTablesChanged();
  StopRequested = false;
  ForgetRowSources();
  VariableCapacity = kTableCapacity;

  VariableNames.assign(1, Str255());
  VariablePositions.Clear();
  VariableValues.assign(1, 0.0);
  VariableIsConstant.assign(1, 0);
  ArrayNames.assign(1, Str255());
  ArrayObjects.assign(1, nullptr);
  SubNames.assign(1, Str255());
  SubStartLines.assign(1, 0);
  FunctionNames.assign(1, Str255());
  FunctionStartLines.assign(1, 0);
  FunctionParamCounts.assign(1, 0);
  for (Str255& entry : Eval.PostfixList) entry.Clear();
  for (Str255& entry : Eval.ValueStack) entry.Clear();
  Eval.SavedLists.clear();
  SubFrames.clear();
  ReturnStack.assign(static_cast<size_t>(kTableCapacity) + 1, 0);
  Eval.PendingElement = ElementTarget();

  ProgramLines.FreeAllStrings();
  ProgramLines.Init();
  ProgramLines.AddString("DEFDBL A-Z");
  ForTestRows.clear();
  OpenForLoops.clear();
  RestoreStatement();

  CurrentLine = 1;
  VariableCount = 0;
  Blocks.Clear();
  ReturnDepth = 0;
  ArrayCount = 0;
  FunctionCount = 0;
  SubCount = 0;
  SkipDepth = 0;
  CallDepth = 0;
  Executing = Blocks.IsExecuting();
  OptionExplicit = false;
  Eval.ElementReference = false;

  // The array functions are known to the evaluator by name and parameter count; it
  // computes them itself. Registering pushes a skip state each time, which nobody
  // needs here.
  for (const char* header : {"UBOUND(array,dimen)", "LBOUND(array,dimen)", "ubound(array,dimen)",
                             "lbound(array,dimen)", "DIMENS(array)", "dimens(array)"}) {
    DefineFunction(header);
  }
  Blocks.Clear();
  Executing = Blocks.IsExecuting();

  if (CalculatorMode) {
    EchoAssignments = false;
    Assign("ans", "=0");
  }
}

void Interpreter::ReleaseRunState() {
  NameTablesChanged();
  EraseArrays("ALL");
  if (CompiledRows) CompiledRows->Clear();
  if (CompiledExpressions) CompiledExpressions->Clear();
  if (FunctionHeaders) FunctionHeaders->Clear();
  ForgetRowSources();
  VariableNames.clear();
  VariablePositions.Clear();
  VariableValues.clear();
  VariableIsConstant.clear();
  VariableCount = 0;
  ArrayNames.clear();
  ArrayObjects.clear();
  ArrayCount = 0;
  SubNames.clear();
  SubStartLines.clear();
  SubCount = 0;
  FunctionNames.clear();
  FunctionStartLines.clear();
  FunctionParamCounts.clear();
  FunctionCount = 0;
  for (Str255& entry : Eval.PostfixList) entry.Clear();
  for (Str255& entry : Eval.ValueStack) entry.Clear();
  Eval.SavedLists.clear();
  ReturnStack.clear();
  ReturnDepth = 0;
  ProgramLines.FreeAllStrings();
  ProgramLines.Init();
  ForTestRows.clear();
  OpenForLoops.clear();
  CurrentLine = 1;
  Blocks.Clear();
  Executing = false;
}

void Interpreter::StartCalculator() {
  SelectCalculatorDialect();
  LowerCaseDialect = true;
  ResetFormat();
  QuitRequested = false;
  CalculatorMode = true;
  ProgramFileName = "Con";
  ResetRunState();
  SetBlocks(BlockStack::TopLevel());
  CurrentLine = 2;
  GraphOutputActive = false;
  ClearScreenForStart();
}

void Interpreter::ForgetRowSources() {
  RowSources.Clear();
  LoadingDepth = 0;
  LoadingFile = SourceMap::kNoFile;
  LoadingLine = 0;
}

void Interpreter::DeleteLines(int first, int last) {
  if (first < 1) first = 1;
  if (last > LineCount()) last = LineCount();
  if (last >= first) ForgetRowMarks(first);
  for (int row = last; row >= first; --row) {
    ProgramLines.FreeString(row);
    ProgramLines.DeleteRow(row);
  }
}

void Interpreter::MarkForTest(int row, ForTest test) {
  if (row < 1) return;
  if (static_cast<int>(ForTestRows.size()) <= row) ForTestRows.resize(static_cast<size_t>(row) + 1);
  ForTestRows[static_cast<size_t>(row)] = test;
}

void Interpreter::ForgetRowMarks(int firstRemoved) {
  if (firstRemoved < 1) firstRemoved = 1;
  if (static_cast<int>(ForTestRows.size()) > firstRemoved) {
    ForTestRows.resize(static_cast<size_t>(firstRemoved));
  }
}

// ---- Table growth -----------------------------------------------------------------------

int Interpreter::AppendVariable(const Str255& name, double value) {
  // The entries of the open frames themselves (markers, results) do not count.
  if (VariableCount >= VariableCapacity + 2 * CallDepth + static_cast<int>(SubFrames.size())) return 0;
  ++VariableCount;
  if (static_cast<int>(VariableNames.size()) <= VariableCount) {
    VariableNames.resize(static_cast<size_t>(VariableCount) + 1);
    VariableValues.resize(static_cast<size_t>(VariableCount) + 1, 0.0);
  }
  if (static_cast<int>(VariableIsConstant.size()) <= VariableCount) {
    VariableIsConstant.resize(static_cast<size_t>(VariableCount) + 1, 0);
  }
  Str255& slot = VariableNames[static_cast<size_t>(VariableCount)];
  if (!(slot == name)) {
    NameTablesChanged();
    slot = name;
    VariablePositions.Written(name, VariableCount);
  }
  VariableValues[static_cast<size_t>(VariableCount)] = value;
  VariableIsConstant[static_cast<size_t>(VariableCount)] = 0;
  return VariableCount;
}

int Interpreter::AppendArray(const Str255& name, std::shared_ptr<ArrayStore> store) {
  if (ArrayCount >= VariableCapacity + OpenCalls()) return 0;
  ++ArrayCount;
  if (static_cast<int>(ArrayNames.size()) <= ArrayCount) {
    ArrayNames.resize(static_cast<size_t>(ArrayCount) + 1);
    ArrayObjects.resize(static_cast<size_t>(ArrayCount) + 1);
  }
  Str255& slot = ArrayNames[static_cast<size_t>(ArrayCount)];
  std::shared_ptr<ArrayStore>& object = ArrayObjects[static_cast<size_t>(ArrayCount)];
  if (!(slot == name) || object != store) {
    NameTablesChanged();
    slot = name;
  }
  object = std::move(store);
  return ArrayCount;
}

void Interpreter::CutArrays(int count) {
  if (count < 0) count = 0;
  for (int i = count + 1; i <= ArrayCount && i < static_cast<int>(ArrayObjects.size()); ++i) {
    ArrayObjects[static_cast<size_t>(i)].reset();
  }
  if (count < ArrayCount) ArrayCount = count;
}

void Interpreter::AppendFunction(const Str255& name, int startLine, int parameterCount) {
  NameTablesChanged();
  ++FunctionCount;
  FunctionNames.resize(static_cast<size_t>(FunctionCount) + 1);
  FunctionStartLines.resize(static_cast<size_t>(FunctionCount) + 1, 0);
  FunctionParamCounts.resize(static_cast<size_t>(FunctionCount) + 1, 0);
  FunctionNames[static_cast<size_t>(FunctionCount)] = name;
  FunctionStartLines[static_cast<size_t>(FunctionCount)] = startLine;
  FunctionParamCounts[static_cast<size_t>(FunctionCount)] = parameterCount;
}

void Interpreter::AppendSub(const Str255& name, int startLine) {
  ++SubCount;
  SubNames.resize(static_cast<size_t>(SubCount) + 1);
  SubStartLines.resize(static_cast<size_t>(SubCount) + 1, 0);
  SubNames[static_cast<size_t>(SubCount)] = name;
  SubStartLines[static_cast<size_t>(SubCount)] = startLine;
}

// ---- Block stack ----------------------------------------------------------------------

bool Interpreter::PushBlock(BlockState state) {
  if (!Blocks.Push(state)) {
    RaiseError(ErrStructure);
    return false;
  }
  return true;
}

void Interpreter::SetBlocks(const BlockStack& blocks) {
  Blocks = blocks;
  Executing = Blocks.IsExecuting();
}

// ---- Number format ----------------------------------------------------------------------

Str255 Interpreter::FormatNumber(double x) const { return orvanta::FormatNumber(Format, x); }

void Interpreter::ResetFormat() { orvanta::ResetFormat(Format); }

void Interpreter::SetProgramFormat() {
  Format.FormatPicture = "####################^^^^";
  Format.FormatMode = kScientificFormat;
  Format.FormatWidth = 20;
  Format.FormatDecimals = 0;
}

// ---- Host operations ----------------------------------------------------------------------

void Interpreter::WriteDosText(const Str255& text) {
  host_->WriteDosText(ConvertText(text, CodePage::kCp866, CodePage::kWindows1251));
}

void Interpreter::WriteDosLine(const Str255& text) {
  host_->WriteDosLine(ConvertText(text, CodePage::kCp866, CodePage::kWindows1251));
}

void Interpreter::LineRel(int16_t dx, int16_t dy) {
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
