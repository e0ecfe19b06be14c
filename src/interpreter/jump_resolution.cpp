// Jumps resolved when a program is loaded. The stored rows are read once for their
// blocks: every row belongs to the innermost block (loop, IF branch, SELECT case,
// SUB or FUNCTION body) it stands in. A jump may go to its own block or to a block
// around it, never into one from outside nor out of a procedure body; each GOTO,
// GOSUB and ON row notes its target rows and how many blocks the jump leaves.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/char_classes.h"
#include "engine/lexer.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/error_messages.h"
#include "interpreter/interpreter.h"
#include "interpreter/preprocess_rewrites.h"

namespace orvanta {

namespace {

enum class RegionKind : uint8_t { kTop, kBlock, kProcedure };

struct Region {
  int parent = -1;
  RegionKind kind = RegionKind::kTop;
};

enum class RowRole : uint8_t { kPlain, kOpens, kOpensProcedure, kBranch, kCloses };

// The nearest procedure body around a region, or the top (0).
int ProcedureOf(const std::vector<Region>& regions, int region) {
  while (region > 0 && regions[static_cast<size_t>(region)].kind != RegionKind::kProcedure) {
    region = regions[static_cast<size_t>(region)].parent;
  }
  return region;
}

// "010" and "10" name one line; labels are upper case already.
std::string TargetKey(const Str255& text) {
  Str255 key = TrimSpaces(text);
  while (key.Length() > 1 && key[1] == '0' && key[2] >= '0' && key[2] <= '9') key = CopyFrom(key, 2);
  return key.ToString();
}

}  // namespace

// Fails the load with the report showing the row.
bool Interpreter::RefuseJumpRow(int row, int error) {
  Run.CurrentLine = row;
  Run.CurrentStatement = Program.Lines.GetString(row);
  Run.RespaceCurrentStatement = false;
  RaiseError(error);
  return false;
}

bool Interpreter::ResolveJumps(int first) {
  JumpTable& jumps = Program.Jumps;
  const int last = LineCount();

  // The blocks of the rows.
  std::vector<Region> regions{Region{}};
  std::vector<int> regionOf(static_cast<size_t>(last) + 2, 0);
  std::vector<uint8_t> jumpRow(static_cast<size_t>(last) + 2, 0);
  std::unordered_set<std::string> subs;
  // What a stored row does to the blocks, read as the dispatcher reads it.
  const auto roleOf = [this](const Str255& text, Str255& word) {
    Str255 token;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    NextToken(text, position, token, kind);
    word = UpperCase866(TrimSpaces(token));
    if (kind == TokenKind::kKeyword) {
      if (word == "IF" || word == "WHILE") return RowRole::kOpens;
      if (word == "SUB" || word == "FUNCTION" || word == "DEF") return RowRole::kOpensProcedure;
      if (word == "ELSE") return RowRole::kBranch;
      if (word == "WEND") return RowRole::kCloses;
      if (word == "END") {
        const Str255 after = FirstWord(TrimSpaces(CopyFrom(text, position)));
        return after.Empty() || after == ":" ? RowRole::kPlain : RowRole::kCloses;
      }
      return RowRole::kPlain;
    }
    const DialectWord dialect = DialectWordOf(word);
    if (dialect == DialectWord::kNone || MeansSomethingElse(text, position)) return RowRole::kPlain;
    switch (dialect) {
      case DialectWord::kDo:
      case DialectWord::kSelect: return RowRole::kOpens;
      case DialectWord::kLoop: return RowRole::kCloses;
      case DialectWord::kElseIf:
      case DialectWord::kCase: return RowRole::kBranch;
      default: return RowRole::kPlain;
    }
  };
  int current = 0;
  for (int row = first; row <= last; ++row) {
    const Str255 text = Program.Lines.GetString(row);
    Str255 word;
    const RowRole role = roleOf(text, word);
    regionOf[static_cast<size_t>(row)] = current;
    if (word == "GOTO" || word == "GOSUB" || word == "ON") jumpRow[static_cast<size_t>(row)] = 1;
    switch (role) {
      case RowRole::kOpens:
      case RowRole::kOpensProcedure:
        regions.push_back({current, role == RowRole::kOpens ? RegionKind::kBlock : RegionKind::kProcedure});
        current = static_cast<int>(regions.size()) - 1;
        if (word == "SUB") {
          Str255 name = FirstWord(TrimSpaces(CopyFrom(text, 4)));
          const int open = Pos('(', name);
          if (open > 0) name = Copy(name, 1, open - 1);
          subs.insert(TrimSpaces(name).ToString());
        }
        break;
      case RowRole::kBranch:
        if (current > 0) {
          regions.push_back(regions[static_cast<size_t>(current)]);
          current = static_cast<int>(regions.size()) - 1;
        }
        break;
      case RowRole::kCloses:
        if (current > 0) current = regions[static_cast<size_t>(current)].parent;
        break;
      case RowRole::kPlain:
        break;
    }
  }

  // Labels: a NAME: that names a SUB is a call of it; the others are targets, and
  // their rows comments. A name alone on its line is a label only when a jump goes
  // to it (else it stays what it was: a call, or an error when it runs).
  std::vector<const LabelMark*> labels;
  std::unordered_set<std::string> targeted;
  for (const LabelMark& mark : jumps.Marks) {
    if (!mark.isName || mark.row < first) continue;
    const std::string key = mark.name.ToString();
    if (subs.count(key) != 0) continue;
    if (jumps.Rows.count(key) != 0) {
      if (!mark.colon) continue;
      return RefuseJumpRow(mark.row, ErrDuplicateLabel);
    }
    jumps.Rows.emplace(key, mark.row);
    labels.push_back(&mark);
  }

  for (int row = first; row <= last; ++row) {
    if (jumpRow[static_cast<size_t>(row)] == 0) continue;
    const Str255 text = Program.Lines.GetString(row);
    const Str255 upper = UpperCase866(text);
    Str255 word;
    TokenKind kind = TokenKind::kDelimiter;
    int position = 1;
    NextToken(text, position, word, kind);
    if (MeansSomethingElse(text, position)) continue;  // GOTO = 1 assigns
    int listStart = position;
    if (UpperCase866(TrimSpaces(word)) == "ON") {
      int at = FindWordAtDepthZero(upper, "GOTO", position, upper.Length() + 1);
      if (at == 0) at = FindWordAtDepthZero(upper, "GOSUB", position, upper.Length() + 1);
      if (at == 0) return RefuseJumpRow(row, ErrSyntax);
      listStart = at + (upper[at + 2] == 'T' ? 4 : 5);
    }
    std::vector<JumpTarget> targets;
    const Str255 list = CopyFrom(upper, listStart);
    int start = 1;
    for (int i = 1; i <= list.Length() + 1; ++i) {
      if (i <= list.Length() && list[i] != ',') continue;
      const std::string key = TargetKey(Copy(list, start, i - start));
      start = i + 1;
      if (key.empty()) return RefuseJumpRow(row, ErrSyntax);
      const auto found = jumps.Rows.find(key);
      if (found == jumps.Rows.end()) return RefuseJumpRow(row, ErrJumpTargetUnknown);
      const int target = found->second;
      targeted.insert(key);
      const int to = target <= last ? regionOf[static_cast<size_t>(target)] : 0;
      // The target's block must be this row's or one around it.
      int region = regionOf[static_cast<size_t>(row)];
      int leaves = 0;
      bool leavesProcedure = false;
      while (region > 0 && region != to) {
        if (regions[static_cast<size_t>(region)].kind == RegionKind::kProcedure) leavesProcedure = true;
        region = regions[static_cast<size_t>(region)].parent;
        ++leaves;
      }
      if (region != to) {
        const bool sameBody = ProcedureOf(regions, to) == ProcedureOf(regions, regionOf[static_cast<size_t>(row)]);
        return RefuseJumpRow(row, sameBody ? ErrJumpIntoBlock : ErrJumpOutOfProcedure);
      }
      if (leavesProcedure) return RefuseJumpRow(row, ErrJumpOutOfProcedure);
      targets.push_back({target, leaves});
    }
    jumps.Jumps[row] = std::move(targets);
  }
  for (const LabelMark* mark : labels) {
    const std::string key = mark->name.ToString();
    if (!mark->colon && targeted.count(key) == 0) {
      jumps.Rows.erase(key);
      continue;
    }
    if (mark->row <= last) Program.Lines.SetString("REM " + mark->name + ":", mark->row);
  }
  return true;
}

}  // namespace orvanta
