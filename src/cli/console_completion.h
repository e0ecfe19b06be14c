#pragma once
// Tab in the console's line editor: the word before the caret is completed from the
// calculator's names (the same list the desktop's command window offers).

#include <string>
#include <string_view>

#include "interpreter/name_completion.h"

namespace orvanta {

class Interpreter;

// What a Tab does to the line: the last replaceBytes bytes before the caret give way
// to insert; a listing (one candidate a line, with its description) is shown when the
// names found share nothing longer than the word.
struct LineCompletion {
  size_t replaceBytes = 0;
  std::string insert;
  std::string listing;
};

// The completion of lineBeforeCaret (UTF-8) with the names of interpreter.
LineCompletion CompleteLine(std::string_view lineBeforeCaret, const Interpreter& interpreter,
                            const HelpDescriptions& help);

// The help file's descriptions, from Kestrim.txt beside the program or in the
// installed data folder; none when it is not found.
HelpDescriptions ConsoleHelpDescriptions();

}  // namespace orvanta
