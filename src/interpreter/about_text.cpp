/*
 * Builds the ABOUT text from a UTF-8 literal, converted on each call to a Windows-1251 Str255.
 */
#include "interpreter/about_text.h"

#include "foundations/utf8.h"

namespace orvanta {

Str255 AboutText() {
  return Utf8ToStr255(
      "Kestrim v.0.5.01 beta\r\n"
      "Автор разработчики Orvanta\r\n"
      "Сведения об ошибках ,\r\n"
      "замечания и пожелания\r\n"
      "просьба отправлять на\r\n"
      "страницу проекта Orvanta");
}

}  // namespace orvanta
