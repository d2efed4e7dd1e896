#include "engine/ini_store.h"

#include <SimpleIni.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <system_error>

#include "engine/files.h"

namespace kablumers {
namespace {

/// Keeps damage to its own line: the parser would stop at a NUL byte, and after a heading without
/// its bracket it would file a whole section's keys under the section before.
std::string containDamage(const std::string& text) {
  std::string mended;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find('\0') != std::string::npos) continue;
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with('[') && line.find(']') == std::string::npos) line += ']';
    mended += line + '\n';
  }
  return mended;
}

}  // namespace

IniStore::IniStore(std::string path) : path_(std::move(path)) {
  if (path_.empty()) return;
  try {
    parse(readFile(path_));
  } catch (const std::system_error& error) {
    if (error.code() == std::errc::no_such_file_or_directory) return;
    // What could not be read must not be overwritten with defaults.
    fmt::print(stderr, "kablumers: cannot read {}; it is left alone and nothing is saved\n",
               error.what());
    path_.clear();
  }
}

void IniStore::parse(const std::string& text) {
  CSimpleIniCaseA ini(/*a_bIsUtf8=*/true);
  ini.LoadData(containDamage(text));
  CSimpleIniCaseA::TNamesDepend names;
  ini.GetAllSections(names);
  for (const auto& name : names) {
    Section& section = sections_[name.pItem];
    for (const auto& [key, value] : *ini.GetSection(name.pItem)) section[key.pItem] = value;
  }
}

std::string IniStore::print() const {
  std::string text;
  for (const auto& [name, section] : sections_) {
    if (!text.empty()) text += '\n';
    if (!name.empty()) text += fmt::format("[{}]\n", name);
    for (const auto& [key, value] : section) text += fmt::format("{} = {}\n", key, value);
  }
  return text;
}

void IniStore::flush() {
  if (!changed_ || path_.empty()) return;
  try {
    replaceFile(path_, print());
    changed_ = failureReported_ = false;
  } catch (const std::system_error& error) {
    if (!failureReported_) fmt::print(stderr, "kablumers: cannot save: {}\n", error.what());
    failureReported_ = true;
  }
}

const std::string* IniFile::find(const IniKey& key) const {
  const auto section = store_.sections_.find(key.section);
  if (section == store_.sections_.end()) return nullptr;
  const auto entry = section->second.find(key.name);
  return entry == section->second.end() ? nullptr : &entry->second;
}

double IniFile::number(const IniKey& key, double fallback) const {
  const std::string* stored = find(key);
  if (!stored) return fallback;
  double value = 0;
  const char* end = stored->data() + stored->size();
  const auto result = std::from_chars(stored->data(), end, value);
  return result.ec == std::errc() && result.ptr == end && std::isfinite(value) ? value : fallback;
}

int IniFile::whole(const IniKey& key, int fallback) const {
  const double value = std::floor(number(key, fallback));
  return static_cast<int>(std::clamp<double>(value, -kLargestWhole, kLargestWhole));
}

std::string IniFile::text(const IniKey& key, std::string_view fallback) const {
  const std::string* stored = find(key);
  return stored ? *stored : std::string(fallback);
}

void IniFile::write(const IniKey& key, double value) { write(key, fmt::format("{}", value)); }

void IniFile::write(const IniKey& key, std::string_view value) {
  if (const std::string* stored = find(key); stored && *stored == value) return;
  store_.sections_[std::string(key.section)][key.name] = value;
  store_.changed_ = true;
}

void IniFile::deleteSection(std::string_view section) {
  if (store_.sections_.erase(std::string(section)) > 0) store_.changed_ = true;
}

}  // namespace kablumers
