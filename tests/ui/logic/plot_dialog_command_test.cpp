/*
 * Checks how the fields of the plot dialog are joined into the argument text of a plot command,
 * first with the text fields empty and then filled in.
 */
#include "ui/logic/plot_dialog_command.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

TEST(PlotDialogCommandTest, EmptyFieldsGiveTheBareFrame) {
  // Brackets, commas, "=" and ".." stay in place around empty fields; the coords part appears only
  // for polar plots.
  EXPECT_EQ(ComposePlotArguments({}), "([],=..,=..)");
  PlotDialogFields polar;
  polar.polar = true;
  EXPECT_EQ(ComposePlotArguments(polar), "([],=..,=..,coords=polar)");
}

TEST(PlotDialogCommandTest, FieldsGoToTheirPlaces) {
  PlotDialogFields f;
  f.formulas = "1+t/3";
  f.variable = "t";
  f.xFrom = "0";
  f.xTo = "6";
  f.axis2 = "r";
  f.yFrom = "0";
  f.yTo = "3";
  f.polar = true;
  const std::string arguments = ComposePlotArguments(f);
  EXPECT_EQ(arguments, "([1+t/3],t=0..6,r=0..3,coords=polar)");
  // The command is the word plot put before the arguments, which already carry their parentheses.
  EXPECT_EQ(PlotCommandText(arguments), "plot([1+t/3],t=0..6,r=0..3,coords=polar)");

  f.polar = false;
  f.formulas = "sin(x), cos(x)";
  f.variable = "x";
  f.xFrom = "-pi";
  f.xTo = "2*pi";
  f.axis2 = "y";
  f.yFrom = "-1";
  f.yTo = "1";
  EXPECT_EQ(ComposePlotArguments(f), "([sin(x), cos(x)],x=-pi..2*pi,y=-1..1)");
  // Texts are joined as typed, blanks and Cyrillic letters included.
  f.axis2 = " Ось ";
  EXPECT_EQ(ComposePlotArguments(f), "([sin(x), cos(x)],x=-pi..2*pi, Ось =-1..1)");
}

}  // namespace
}  // namespace orvanta
