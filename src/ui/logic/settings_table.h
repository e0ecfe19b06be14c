#pragma once
// SettingsTable: a table of keys, each bound to a program variable and a value kind,
// that fills the variables from a file of key=value lines and writes them back.
//
// The table is a Collection of SettingRecord items. After the last Register the owner
// sorts it with Sort(1, Count()); Load looks keys up by halving and relies on that
// order, and Save writes the records in it.
//
// Texts are Windows-1251. The file is written in UTF-8; it is read as UTF-8 when it is
// valid UTF-8 holding non-ASCII text, and byte for byte (Windows-1251) otherwise.

#include <cstdint>
#include <string>

#include "foundations/collection.h"
#include "foundations/str255.h"

namespace orvanta {

enum class SettingKind : uint8_t {
  ByteValue,  // uint8_t variable: the number's low 8 bits
  WordValue,  // uint16_t variable: the low 16 bits
  LongValue,  // int32_t variable
  ShortText,  // Str255 variable
  LongText,   // std::string variable of any length
};

// How keys are compared.
enum class SettingsCaseMode : uint8_t {
  IgnoreCase = 0,  // both upper-cased as the lexer does (UpperCase866)
  Exact = 1,
};

struct SettingRecord {
  Str255* key;  // owned heap copy
  void* target;
  SettingKind kind;
};

class SettingsTable : public Collection {
 public:
  SettingsTable();
  ~SettingsTable() override;

  // Releases every key copy, then the collection's own Done.
  void Done() override;
  // Orders two records (or a key laid out as a record and a record) by their keys
  // under caseMode, byte by byte, a proper prefix first.
  int Compare(const void* a, const void* b) const override;

  // Appends a record with a copy of key bound to variable; the variable must outlive
  // the table.
  void Register(const Str255& key, uint8_t& variable);
  void Register(const Str255& key, uint16_t& variable);
  void Register(const Str255& key, int32_t& variable);
  void Register(const Str255& key, Str255& variable);
  void Register(const Str255& key, std::string& variable);

  // Position of key in the sorted table, 0 when it is not registered.
  int32_t Find(const Str255& key) const;
  const SettingRecord* Record(int32_t i) const;

  // Fills the variables from the file at path (a name for this system). A file that
  // cannot be opened or read changes nothing; a line that is empty, begins with "["
  // or ";", has no "=" or begins with "=", names no registered key, or holds a
  // number kind's value that is not an integer is skipped. Later lines win.
  void Load(const std::string& path);
  // Writes every record in table order as key=value lines, replacing the file, and
  // creates the file's folder when it is missing. Numbers as unsigned (8, 16 bits)
  // or signed (32 bits) decimal, texts cut to 255 characters. False when the file
  // could not be written; nothing is reported.
  bool Save(const std::string& path) const;

  SettingsCaseMode caseMode = SettingsCaseMode::IgnoreCase;

 private:
  void Add(const Str255& key, void* target, SettingKind kind);
  void Assign(const SettingRecord& record, const Str255& value) const;
  Str255 ValueText(const SettingRecord& record) const;
};

}  // namespace orvanta
