/*
 * Binds keys to program variables and moves values between those variables and a text file.
 * Register appends records that point straight at the caller's variables, so Load changes them in
 * place and Save reads their current values. The table has to be sorted before Load, because each
 * key read goes through Find, whose search depends on the order Compare defines. Assign converts
 * by kind for reading and ValueText for writing, so a new kind needs a case in both.
 */
#include "ui/logic/settings_table.h"

#include <filesystem>
#include <fstream>

#include "engine/string_primitives.h"
#include "foundations/short_strings.h"
#include "foundations/utf8.h"
#include "interpreter/program_file.h"
#include "ui/logic/key_value_line.h"

namespace orvanta {

namespace {

// Byte-wise order of two texts (the friend of Str255, reached by argument lookup).
int CompareTexts(const Str255& a, const Str255& b) { return Compare(a, b); }

}  // namespace

SettingsTable::SettingsTable() { Init(sizeof(SettingRecord)); }

// The base destructor cannot reach this class's Done, so the key copies have to be freed here.
SettingsTable::~SettingsTable() { SettingsTable::Done(); }

void SettingsTable::Done() {
  for (int32_t i = 1; i <= Count(); ++i) {
    auto* record = static_cast<SettingRecord*>(At(i));
    // Keys are deleted while At still reaches the records; the null makes a repeated delete
    // harmless.
    delete record->key;
    record->key = nullptr;
  }
  Collection::Done();
}

int SettingsTable::Compare(const void* a, const void* b) const {
  const Str255& left = *static_cast<const SettingRecord*>(a)->key;
  const Str255& right = *static_cast<const SettingRecord*>(b)->key;
  // Changing caseMode after sorting can invalidate the order that Find relies on.
  if (caseMode == SettingsCaseMode::Exact) return CompareTexts(left, right);
  return CompareTexts(UpperCase866(left), UpperCase866(right));
}

void SettingsTable::Add(const Str255& key, void* target, SettingKind kind) {
  SettingRecord record{new Str255(key), target, kind};
  Append(&record);
}

void SettingsTable::Register(const Str255& key, uint8_t& variable) { Add(key, &variable, SettingKind::ByteValue); }
void SettingsTable::Register(const Str255& key, uint16_t& variable) { Add(key, &variable, SettingKind::WordValue); }
void SettingsTable::Register(const Str255& key, int32_t& variable) { Add(key, &variable, SettingKind::LongValue); }
void SettingsTable::Register(const Str255& key, Str255& variable) { Add(key, &variable, SettingKind::ShortText); }
void SettingsTable::Register(const Str255& key, std::string& variable) {
  Add(key, &variable, SettingKind::LongText);
}

int32_t SettingsTable::Find(const Str255& key) const {
  Str255 probeKey = key;
  // Compare reads only the key, so target and kind are fillers. The probe's key is a local and
  // must not end up in the table, where Done would delete it.
  SettingRecord probe{&probeKey, nullptr, SettingKind::ByteValue};
  return Search(1, Count(), &probe);
}

const SettingRecord* SettingsTable::Record(int32_t i) const { return static_cast<const SettingRecord*>(At(i)); }

void SettingsTable::Assign(const SettingRecord& record, const Str255& value) const {
  int32_t number = 0;
  switch (record.kind) {
    case SettingKind::ByteValue:
      // Text that is not a number leaves the variable as it was. A number too large keeps its low
      // bits: 300 stores 44, and -1 stores 255.
      if (StrToLong(value, number)) *static_cast<uint8_t*>(record.target) = static_cast<uint8_t>(number & 0xFF);
      break;
    case SettingKind::WordValue:
      if (StrToLong(value, number)) *static_cast<uint16_t*>(record.target) = static_cast<uint16_t>(number & 0xFFFF);
      break;
    case SettingKind::LongValue:
      if (StrToLong(value, number)) *static_cast<int32_t*>(record.target) = number;
      break;
    case SettingKind::ShortText:
      *static_cast<Str255*>(record.target) = value;
      break;
    case SettingKind::LongText:
      *static_cast<std::string*>(record.target) = value.ToString();
      break;
  }
}

void SettingsTable::Load(const std::string& path) {
  ProgramFile file;
  if (!file.Open(path)) return;
  Str255 line, key, value;
  while (file.ReadLine(line)) {
    if (!SplitKeyValueLine(line, key, value)) continue;
    // Variables whose keys are not in the file stay untouched, so defaults have to be set before
    // loading.
    int32_t found = Find(key);
    if (found != 0) Assign(*Record(found), value);
  }
}

Str255 SettingsTable::ValueText(const SettingRecord& record) const {
  switch (record.kind) {
    case SettingKind::ByteValue:
      return LongToStr(*static_cast<const uint8_t*>(record.target));
    case SettingKind::WordValue:
      return LongToStr(*static_cast<const uint16_t*>(record.target));
    case SettingKind::LongValue:
      return LongToStr(*static_cast<const int32_t*>(record.target));
    case SettingKind::ShortText:
      return *static_cast<const Str255*>(record.target);
    case SettingKind::LongText:
      return Str255(*static_cast<const std::string*>(record.target));  // cut to 255
  }
  return Str255();
}

bool SettingsTable::Save(const std::string& path) const {
  if (path.empty()) return false;
  std::error_code error;
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A filesystem error here is not thrown; a folder that could not be made shows up as the file
  // failing to open below.
  if (!folder.empty() && !std::filesystem::exists(folder, error)) std::filesystem::create_directories(folder, error);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  for (int32_t i = 1; i <= Count(); ++i) {
    const SettingRecord& record = *Record(i);
    file << Win1251ToUtf8(*record.key) << '=' << Win1251ToUtf8(ValueText(record)) << '\n';
  }
  // Closing flushes the buffer, so a late write error, such as a full disk, may appear only now;
  // the check has to follow it.
  file.close();
  return !file.fail();
}

}  // namespace orvanta
