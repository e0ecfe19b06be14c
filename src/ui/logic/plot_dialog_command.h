#pragma once
// The plot dialog's command: the PLOT argument list composed from the dialog's fields,
// shown in its read-only "Plot" field and run with "plot" in front.

#include <string>
#include <string_view>

namespace orvanta {

// The dialog's fields as typed (any encoding; the composition only joins them).
struct PlotDialogFields {
  std::string formulas;   // "  Y(x)=": the formula list
  std::string variable;   // " Ось 1": the plotting variable
  std::string xFrom;      // " X1  "
  std::string xTo;        // " X2  "
  std::string axis2;      // " Ось 2": the name of the vertical axis
  std::string yFrom;      // " Y1  "
  std::string yTo;        // " Y2  "
  bool polar = false;     // "Polar" selected rather than "Decart"
};

// "([formulas],variable=xFrom..xTo,axis2=yFrom..yTo" + ",coords=polar" when polar + ")";
// all fields empty give "([],=..,=..)".
std::string ComposePlotArguments(const PlotDialogFields& fields);

// The command the dialog runs: "plot" followed by the composed arguments.
std::string PlotCommandText(std::string_view arguments);

}  // namespace orvanta
