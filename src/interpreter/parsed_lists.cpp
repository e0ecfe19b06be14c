/*
 * Splits a list's text into items, works out the facts about each, and hands the result out as a
 * shared, unchanging object. ParseList looks the text up in a per-thread store and calls Read only
 * when it is not kept there. Read removes the outer parentheses, splits the rest and passes each
 * piece to ReadItem.
 */
#include "interpreter/parsed_lists.h"

#include <string>
#include <unordered_map>

#include "engine/char_classes.h"
#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "interpreter/procedures_text.h"

namespace orvanta {

namespace {

// Lists kept per thread; more than this many different ones start the store over
// (a calculator session meets new texts without end).
constexpr size_t kKeptLists = 512;

ListItem ReadItem(const Str255& raw) {
  ListItem item;
  item.trimmed = TrimSpaces(raw);
  item.withoutAs = WithoutAsClause(raw);
  item.rawHasParen = IsArrayParameter(raw);
  item.arrayParameter = IsArrayParameter(item.withoutAs);
  item.reference = IsReference(item.trimmed);
  item.bareName = IsBareName(item.trimmed);
  item.leadingName = LeadingName(item.trimmed);
  item.formalName = LeadingName(item.withoutAs);
  const unsigned char first = item.withoutAs[1];
  // Upper-casing serves the type word test alone; withoutAs keeps its own letter case.
  item.plainName = IsBareName(item.withoutAs) && IsNameStart(first) && first != '_' &&
                   !IsTypeWord(UpperCase866(item.withoutAs));
  return item;
}

std::shared_ptr<const ParsedList> Read(const Str255& list) {
  auto parsed = std::make_shared<ParsedList>();
  parsed->inner = WithoutOuterParens(list);
  if (Pos('"', parsed->inner) != 0) {
    // Texts as arguments: commas inside strings separate nothing.
    for (const Str255& item : ListItemsOutsideStrings(parsed->inner)) parsed->items.push_back(ReadItem(item));
    return parsed;
  }
  const int count = CountListItems(parsed->inner);
  parsed->items.reserve(static_cast<size_t>(count));
  for (int k = 1; k <= count; ++k) parsed->items.push_back(ReadItem(NthListItem(parsed->inner, k)));
  return parsed;
}

}  // namespace

const ListItem& ParsedList::Item(int k) const {
  if (k >= 1 && k <= Count()) return items[static_cast<size_t>(k) - 1];
  static thread_local ListItem beyond;
  // One place per thread serves every list, so a second call past the count overwrites what an
  // earlier reference shows.
  beyond = ReadItem(NthListItem(inner, k));
  return beyond;
}

std::shared_ptr<const ParsedList> ParseList(const Str255& list) {
  static thread_local std::unordered_map<std::string, std::shared_ptr<const ParsedList>> kept;
  std::string key(list.View());
  if (const auto found = kept.find(key); found != kept.end()) return found->second;
  // The 513th different text empties the store and is then kept alone; lists still held by callers
  // live on through their shared pointers.
  if (kept.size() >= kKeptLists) kept.clear();
  auto parsed = Read(list);
  kept.emplace(std::move(key), parsed);
  return parsed;
}

}  // namespace orvanta
