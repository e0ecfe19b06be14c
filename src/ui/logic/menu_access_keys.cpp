/*
 * Finds the top-level menu for Alt with a Latin letter, in two passes over the caller's list.
 * Captions come first, their marked letter compared with the key's Cyrillic and Latin letters;
 * fixed menu names are tried only when no caption matches. Hidden menus are passed over in both.
 */
#include "ui/logic/menu_access_keys.h"

#include <array>
#include <utility>

namespace orvanta {

namespace {

// The Russian layout: the Cyrillic lower-case letter (UTF-8) on each Latin letter key.
constexpr std::array<std::string_view, 26> kRussianLetterOnKey = {
    "ф", "и", "с", "в", "у", "а", "п", "р", "ш", "о", "л", "д", "ь",
    "т", "щ", "з", "й", "к", "ы", "е", "г", "м", "ц", "ч", "н", "я"};

// Looked up by component name, so these work even when a caption has no "&".
constexpr std::pair<char, std::string_view> kLatinHabits[] = {
    {'f', "miFileMenu"}, {'e', "miEditMenu"}, {'v', "miViewMenu"}};

// The access letter of a caption, lower-cased (UTF-8): the character after "&".
std::string AccessLetter(const std::string& caption) {
  const size_t mark = caption.find('&');
  if (mark == std::string::npos || mark + 1 >= caption.size()) return {};
  const unsigned char first = static_cast<unsigned char>(caption[mark + 1]);
  // The first byte of a UTF-8 character tells its length.
  const size_t length = first < 0x80 ? 1 : first < 0xE0 ? 2 : first < 0xF0 ? 3 : 4;
  std::string letter = caption.substr(mark + 1, length);
  if (letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z') letter[0] = static_cast<char>(letter[0] + 32);
  // Cyrillic capitals А..Я are D0 90..D0 AF; а..п are D0 B0..D0 BF, р..я D1 80..D1 8F.
  if (letter.size() == 2 && static_cast<unsigned char>(letter[0]) == 0xD0) {
    // "&Файл" gives D0 A4, which becomes D1 84, the "ф" of the A key.
    const unsigned char second = static_cast<unsigned char>(letter[1]);
    if (second >= 0x90 && second <= 0x9F) letter[1] = static_cast<char>(second + 0x20);
    if (second >= 0xA0 && second <= 0xAF) {
      letter[0] = static_cast<char>(0xD1);
      letter[1] = static_cast<char>(second - 0x20);
    }
  }
  return letter;
}

}  // namespace

int MenuForAltLetter(char latinLetter, const std::vector<TopMenuEntry>& menus) {
  if (latinLetter >= 'A' && latinLetter <= 'Z') latinLetter = static_cast<char>(latinLetter + 32);
  // Also guards the table index below, which must be 0 to 25.
  if (latinLetter < 'a' || latinLetter > 'z') return -1;
  const std::string_view cyrillic = kRussianLetterOnKey[static_cast<size_t>(latinLetter - 'a')];
  for (size_t i = 0; i < menus.size(); ++i) {
    if (!menus[i].visible) continue;
    const std::string letter = AccessLetter(menus[i].caption);
    // The Latin comparison serves captions such as "&File"; an empty access letter matches
    // neither.
    if (letter == cyrillic || letter == std::string(1, latinLetter)) return static_cast<int>(i);
  }
  for (const auto& [letter, name] : kLatinHabits) {
    if (letter != latinLetter) continue;
    for (size_t i = 0; i < menus.size(); ++i)
      if (menus[i].visible && menus[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace orvanta
