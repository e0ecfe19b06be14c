#include "ui/logic/error_place.h"

#include "foundations/utf8.h"

namespace orvanta {

std::string ErrorPlaceText(const SourcePosition& where, int number) {
  if (where.column <= 0 && where.unknownName.Empty()) return std::string();
  std::string text = "Ошибка " + std::to_string(number) + ":";
  std::string separator = " ";
  // A command is its own line; a program names the line of its file.
  if (!where.file.Empty() && where.line > 0) {
    text += separator + "строка " + std::to_string(where.line);
    separator = ", ";
  }
  if (where.column > 0) {
    text += separator + "столбец " + std::to_string(where.column);
    separator = ", ";
  }
  if (!where.unknownName.Empty()) text += separator + "неизвестное имя " + Win1251ToUtf8(where.unknownName.View());
  return text;
}

}  // namespace orvanta
