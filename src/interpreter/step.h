#pragma once
// What a statement tells the run loop that runs it.

namespace orvanta {

enum class Step : unsigned char {
  kNext,    // on with the next row (or with the row the statement moved the run to)
  kEndRun,  // this run loop ends: END, STOP, QUIT, the end of a function body
};

}  // namespace orvanta
