#pragma once
// The second kind of value: a text of Windows-1251 bytes (at most kMaxTextLength),
// held by the variables whose names end in "$" and by the expressions that read
// them. Numbers keep travelling as number texts through the evaluator's work
// lists; an expression that touches a text is read by the text reader
// (text_evaluator.cpp) instead, which hands numeric parts without texts back to
// the number path.
//
// A text is shared, not copied, between the variables and values holding it: its
// bytes change in place only while one holder has them (an append to a variable).

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "engine/text_functions.h"
#include "foundations/str255.h"

namespace orvanta {

using SharedText = std::shared_ptr<std::string>;

inline std::string_view ViewOf(const SharedText& text) {
  return text ? std::string_view(*text) : std::string_view();
}

struct Value {
  bool isText = false;
  double number = 0;
  SharedText text;  // null is the empty text

  static Value Number(double x) {
    Value v;
    v.number = x;
    return v;
  }
  static Value Text(SharedText t) {
    Value v;
    v.isText = true;
    v.text = std::move(t);
    return v;
  }
  static Value Text(std::string t) { return Text(std::make_shared<std::string>(std::move(t))); }
  std::string_view View() const { return ViewOf(text); }
};

// Whether an expression or statement may touch a text: it holds a string or a
// name ending in "$". The compiled forms refuse such texts, so they run on the
// text path.
inline bool TouchesText(const Str255& text) {
  const std::string_view view = text.View();
  return view.find('"') != std::string_view::npos || view.find('$') != std::string_view::npos;
}

}  // namespace orvanta
