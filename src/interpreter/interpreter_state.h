#pragma once
// The groups of the Interpreter's state. Each group is one concern; the Interpreter
// keeps one of each, private, and hands a group by reference to the helpers that
// work on it alone.
//
// Tables are numbered from 1, as the language numbers them: row 0 of every vector
// is unused. Count is the rows in use; rows above it are stale and are overwritten
// by the next append.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/name_tables.h"
#include "foundations/code_pages.h"
#include "foundations/str255.h"
#include "foundations/string_collection.h"
#include "interpreter/block_stack.h"
#include "interpreter/block_structure.h"
#include "interpreter/call_frame.h"
#include "interpreter/jump_table.h"
#include "interpreter/value_types.h"
#include "interpreter/name_positions.h"
#include "interpreter/preprocess_rewrites.h"
#include "interpreter/row_flags.h"
#include "interpreter/source_map.h"
#include "interpreter/text_value.h"

namespace orvanta {

class ArrayStore;
class CommandProgress;
class RowCache;
class ExpressionCache;
class FunctionHeaderCache;
namespace bytecode {
class Machine;
}

// Rows of the variable, array and return tables.
inline constexpr int kTableCapacity = 32767;

// DEF/FUNCTION registrations.
struct FunctionTable {
  int Count = 0;
  std::vector<Str255> Names;
  std::vector<int> StartLines;
  std::vector<int> ParamCounts;
};

// SUB registrations.
struct SubTable {
  int Count = 0;
  std::vector<Str255> Names;
  std::vector<int> StartLines;
};

// Simple variables: names (frame markers included) and values.
struct VariableTable {
  int32_t Count = 0;
  int Capacity = kTableCapacity;
  std::vector<Str255> Names;
  std::vector<double> Values;
  // Where each name stands in Names (FindVariable reads it).
  NamePositions Positions;
  // 1 for a variable declared by CONST: Assign refuses to change it.
  std::vector<uint8_t> IsConstant;
  // The text of a variable whose name ends in "$" (null: the empty text).
  std::vector<SharedText> Texts;
  // Named constants a program assigned to (PI = 4 * ATN(1)): their variables hide
  // them in expressions.
  std::vector<Str255> HiddenConstants;
  bool Hides(const Str255& name) const {
    for (const Str255& hidden : HiddenConstants) {
      if (hidden == name) return true;
    }
    return false;
  }
};

// Arrays: names (frame markers included) and their stores (null for a marker).
// Two entries may share one store (an array passed to a SUB).
struct ArrayTable {
  int Count = 0;
  std::vector<Str255> Names;
  std::vector<std::shared_ptr<ArrayStore>> Stores;
};

// The formal parameter list of a SUB header row, read while the stored rows were
// at revision.
struct SubHeaderFormals {
  int start = 0;
  uint64_t revision = 0;
  Str255 formals;
};

// The procedure calls open.
struct CallState {
  int FunctionDepth = 0;  // function frames
  // The SUB frames, innermost last.
  std::vector<SubFrame> SubFrames;
  // The SUB frame just left, for the return that follows (the callerBlocks are
  // back in force by then).
  SubFrame LeftSub;
  // Per SUB (from 1), the epochs of its last call (name_tables_state.h).
  std::vector<SubEpochMemo> EpochMemos;
  // Per SUB (from 1), the formal list of its header as last read.
  std::vector<SubHeaderFormals> HeaderFormals;
};

// The stored program and what is known of its rows.
struct ProgramStore {
  // One statement per row, row 1 is "DEFDBL A-Z".
  StringCollection Lines;
  // Per stored row: whether the FOR rewrite made it a loop test (EXIT FOR finds its
  // loop by it, and a test with a computed STEP is worked out by it). Rows beyond
  // the end of the table are no tests.
  std::vector<ForTest> ForTestRows;
  // Per stored row: the shorthand it was made from, whether it ran once (row_flags.h).
  RowFlagTable Flags;
  // The blocks of the text being preprocessed whose closing word has not come yet.
  BlockStructure OpenBlocks;
  // In the calculator: SUB, FUNCTION and DEF headers of the stored commands whose
  // END has not come; while one is open, every command's rows are its body.
  int OpenDefinitions = 0;
  // The source file and line of every stored row of a program run; error reports
  // tell the host where they happened.
  SourceMap Sources;
  Str255 FileName;
  // Line numbers, labels and the jumps to them.
  JumpTable Jumps;
  // Types given by suffixes, AS clauses and DEFtype statements.
  TypeDeclarations Types;
};

// One SELECT CASE being run: its value, and the block it opened (the procedure
// calls open and the depth of the block stack), by which a SELECT left by a jump
// is told from the one a CASE belongs to.
struct SelectFrame {
  Str255 value;
  int callLevel = 0;
  int depth = 0;
  // A SELECT of a text: its value is this text.
  bool isText = false;
  SharedText text;
};

// Where the run is and what it has open.
struct RunState {
  int CurrentLine = 1;
  Str255 CurrentStatement;  // shown by error reports when no stored line applies
  // CurrentStatement is a calculator statement as stored: a report shows it respaced
  // (operators stored as one-byte codes as written). Respaced only when reported.
  bool RespaceCurrentStatement = false;
  BlockStack Blocks;
  // Whether the statements of the innermost block run.
  bool Executing() const { return Blocks.IsExecuting(); }
  int SkipDepth = 0;
  std::vector<int> ReturnStack;  // rows 1..ReturnDepth: return line numbers
  int ReturnDepth = 0;
  // Where READ goes on: the stored row and the item of its DATA list.
  int DataRow = 1;
  int DataItem = 1;
  // GOSUBs not returned from, innermost last.
  std::vector<GosubFrame> Gosubs;
  // SELECT CASE blocks open, innermost last (stale ones are dropped when met).
  std::vector<SelectFrame> Selects;
  // Bumped by every ResetRunState: an operation that ran nested statements can tell
  // that the tables it held indexes into were replaced (RESTART inside a function).
  uint32_t Generation = 0;
};

// How statements are read and results shown; set by the host or by the program.
struct ModeSettings {
  // The name tables statements are read with (selected at each entry point).
  Dialect NameDialect = Dialect::kNone;
  bool LowerCaseDialect = false;  // calculator dialect
  bool Calculator = false;
  bool EchoAssignments = false;
  bool OptionExplicit = false;
  int OptionBase = 0;  // lowest subscript of an array dimensioned with one bound
  bool ShowPosition = false;  // program mode: file and line to the status hook
  bool Formatting = false;    // loading only to re-indent: FOR/NEXT kept
  // "Открытие NAME" and "Загрузка с NAME" are written when a file is loaded; a host
  // whose output is the program's results alone turns them off.
  bool AnnounceFiles = true;
};

// What the user asked for while a run goes on.
struct RunRequests {
  bool Stop = false;
  bool Quit = false;
  // The stop has ended the statement it came in (LandStop): ErrorFlag is set
  // without a report, so nothing of the statement follows.
  bool StopLanded = false;
};

// Files being read: modules, command files and INCLUDE directives.
struct LoadingState {
  // Files of the modules and command files being read or run, outermost first, so
  // that one that loads itself is refused instead of loading without end.
  std::vector<std::string> OpenModules;
  int IncludeDepth = 0;  // INCLUDE directives loaded inside each other
  // While a file is being read (Depth above 0) the file and line being read.
  int Depth = 0;
  int File = SourceMap::kNoFile;
  int Line = 0;
  bool Failed = false;
  // A main program whose text was kept elsewhere (standard input copied into a
  // temporary file): the program named StandInName is read from StandInPath, and
  // every report names it StandInName.
  Str255 StandInName;
  std::string StandInPath;
  bool IsStandIn(const Str255& name) const { return !StandInPath.empty() && name == StandInName; }
};

// The command progress bar as the interpreter drives it (the host only shows it).
struct ProgressBar {
  int minimum = 0;
  int maximum = 100;
  int position = 0;
};

// Progress of the current calculator command.
struct CommandState {
  Str255 Text;     // the calculator command as given, for the column of its errors
  int Indent = 0;  // the blanks typed before it
  int32_t ErrorCount = 0;
  int32_t StatementCount = 0;
  std::unique_ptr<CommandProgress> Progress;
  ProgressBar Bar;
};

struct CodePageSettings {
  CodePage Source = CodePage::kCp866;  // code page of files read from disk
  CodePage Target = CodePage::kCp866;  // code page the engine works in
};

// The compiled forms of the stored rows and of the texts Evaluate is given.
struct CompiledForms {
  // False runs every row through the text path (set from ORVANTA_NO_COMPILE).
  bool Enabled = true;
  std::unique_ptr<RowCache> Rows;
  std::unique_ptr<ExpressionCache> Expressions;
  std::unique_ptr<FunctionHeaderCache> FunctionHeaders;  // read by function calls
  std::unique_ptr<bytecode::Machine> Machine;  // the loops compiled to bytecode
};

}  // namespace orvanta
