/*
 * Works out what Tab does to the text before the caret. CompleteLine cuts off the last word,
 * gathers its candidates, and then either replaces the word, with the single match or a longer
 * shared prefix, or returns a listing of the matches. ConsoleHelpDescriptions loads descriptions
 * in the form CompleteLine accepts.
 */
#include "cli/console_completion.h"

#include "cli/help_file_location.h"

#include <filesystem>
#include <fstream>
#include <sstream>


namespace orvanta {

namespace {

// The names are padded to this width in the listing, so the descriptions line up.
constexpr size_t kNameColumn = 12;

size_t CodePoints(std::string_view utf8) {
  size_t count = 0;
  // Bytes of the form 10xxxxxx continue a character, so a two-byte Cyrillic letter counts once.
  for (const char ch : utf8)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++count;
  return count;
}

std::string Listing(const std::vector<CompletionCandidate>& candidates) {
  std::string listing;
  for (const CompletionCandidate& candidate : candidates) {
    listing += "  ";
    listing += candidate.name;
    const size_t width = CodePoints(candidate.name);
    // A 5-character name gets 7 blanks; one of 12 or more still gets one, which keeps it apart
    // from its description.
    listing.append(width < kNameColumn ? kNameColumn - width : 1, ' ');
    listing += candidate.description;
    listing += '\n';
  }
  return listing;
}

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::string();
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

LineCompletion CompleteLine(std::string_view lineBeforeCaret, const Interpreter& interpreter,
                            const HelpDescriptions& help) {
  LineCompletion result;
  const size_t start = CompletionWordStart(lineBeforeCaret, lineBeforeCaret.size());
  const std::string_view word = lineBeforeCaret.substr(start);
  // Tab with no word before the caret lists nothing.
  if (word.empty()) return result;
  const std::vector<CompletionCandidate> candidates = CompletionCandidates(interpreter, word, help);
  if (candidates.empty()) return result;
  if (candidates.size() == 1) {
    result.replaceBytes = word.size();
    result.insert = candidates.front().insertion;
    return result;
  }
  const std::string common = CommonPrefix(candidates);
  // Sizes are in bytes: a 2-byte word with a 2-byte common prefix gains nothing, so the listing is
  // shown instead.
  if (common.size() > word.size()) {
    result.replaceBytes = word.size();
    result.insert = common;
    return result;
  }
  result.listing = Listing(candidates);
  return result;
}

HelpDescriptions ConsoleHelpDescriptions() {
  std::error_code error;
  const std::string path = LanguageHelpFile();
  // With the error code passed, a path that cannot be examined counts as no file instead of
  // throwing.
  if (!std::filesystem::is_regular_file(path, error)) return HelpDescriptions();
  const std::string text = ReadFile(path);
  return text.empty() ? HelpDescriptions() : HelpDescriptions::FromHelpText(text);
}

}  // namespace orvanta
