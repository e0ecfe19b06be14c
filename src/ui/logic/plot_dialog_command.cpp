/*
 * Joins the plot dialog's fields exactly as typed, checking nothing: "sin(x)", x from 0 to 1, y
 * from -1 to 1 give "([sin(x)],x=0..1,y=-1..1)".
 */
#include "ui/logic/plot_dialog_command.h"

namespace orvanta {

std::string ComposePlotArguments(const PlotDialogFields& f) {
  std::string text = "([" + f.formulas + "]";
  text += "," + f.variable + "=" + f.xFrom + ".." + f.xTo;
  text += "," + f.axis2 + "=" + f.yFrom + ".." + f.yTo;
  if (f.polar) text += ",coords=polar";
  text += ")";
  return text;
}

std::string PlotCommandText(std::string_view arguments) {
  return "plot" + std::string(arguments);
}

}  // namespace orvanta
