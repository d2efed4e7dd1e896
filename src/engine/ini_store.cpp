/*
 * Serves an INI file from nested maps: the first IniFile to open loads them, and the last to close
 * saves. In between, reads look through this opening's changes_ before the loaded open_. At the
 * close those changes join unsaved_, and save() applies them to a fresh reading under a
 * FolderLock, so that what other processes wrote meanwhile survives. Changes that cannot be saved
 * stay in unsaved_, show in later loads and are tried again at later closes. Loading and saving
 * catch std::system_error and pass it to report().
 */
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

using Sections = IniStore::Sections;

/// Keeps damage to its own line: the parser would stop at a NUL byte, and after a heading without
/// its bracket it would file a whole section's keys under the section before.
std::string containDamage(const std::string& text) {
  std::string mended;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find('\0') != std::string::npos) continue;
    // Must go before the bracket is looked at, or the bracket would be added behind the carriage
    // return. "[stage" becomes "[stage]".
    if (line.ends_with('\r')) line.pop_back();
    if (line.starts_with('[') && line.find(']') == std::string::npos) line += ']';
    mended += line + '\n';
  }
  return mended;
}

Sections parse(const std::string& text) {
  CSimpleIniCaseA ini(/*a_bIsUtf8=*/true);
  ini.LoadData(containDamage(text));
  CSimpleIniCaseA::TNamesDepend names;
  ini.GetAllSections(names);
  Sections sections;
  for (const auto& name : names) {
    auto& section = sections[name.pItem];
    // The names and values point into `ini`, so they are copied into strings before it goes.
    for (const auto& [key, value] : *ini.GetSection(name.pItem)) section[key.pItem] = value;
  }
  return sections;
}

// Writes only names and values, in the order of the maps, so comments and layout of the file read
// are not carried over. Keys that stand before any heading have the empty section name, which
// sorts first, and so they come out at the top again.
std::string print(const Sections& sections) {
  std::string text;
  for (const auto& [name, section] : sections) {
    if (!text.empty()) text += '\n';
    if (!name.empty()) text += fmt::format("[{}]\n", name);
    for (const auto& [key, value] : section) text += fmt::format("{} = {}\n", key, value);
  }
  return text;
}

/// A file that is not there yet holds nothing.
Sections readSections(const std::string& path) {
  try {
    return parse(readFile(path));
  } catch (const std::system_error& error) {
    // Other errors must go on to the caller: taken for an empty file, an unreadable one would be
    // overwritten by save().
    if (error.code() == std::errc::no_such_file_or_directory) return {};
    throw;
  }
}

}  // namespace

IniStore::IniStore(std::string path)
    : path_(std::move(path)), memory_(std::make_shared<const Sections>()) {
  if (!path_.empty()) removeLeftovers(path_);
}

// Runs in the order in which the changes were made: a later write wins, and a write after a
// deletion starts the section anew.
void IniStore::apply(Sections& sections, const std::vector<Change>& changes) {
  for (const Change& change : changes) {
    if (change.name) {
      sections[change.section][*change.name] = change.value;
    } else {
      sections.erase(change.section);
    }
  }
}

void IniStore::open() {
  // Nested openings share the first one's reading, so a group of reads sees one state of the file.
  if (openings_++ == 0) open_ = load();
}

void IniStore::close() {
  if (--openings_ > 0) return;
  open_.reset();
  // Appended behind older unsaved changes, so that the newer win. An opening that only read still
  // tries to save what failed before.
  unsaved_.insert(unsaved_.end(), changes_.begin(), changes_.end());
  changes_.clear();
  if (!unsaved_.empty()) save();
}

std::shared_ptr<const IniStore::Sections> IniStore::load() {
  std::shared_ptr<const Sections> sections = path_.empty() ? memory_ : loadFile();
  if (unsaved_.empty()) return sections;
  // A copy, because lastRead_ must go on holding the file's own state.
  auto withUnsaved = std::make_shared<Sections>(*sections);
  apply(*withUnsaved, unsaved_);
  return withUnsaved;
}

std::shared_ptr<const IniStore::Sections> IniStore::loadFile() {
  try {
    // Without a stamp, as for a missing file, every load reads again.
    const std::optional<FileStamp> stamp = stampOf(path_);
    // A stamp taken before the reading may be older than what is read, never newer.
    if (!lastRead_ || !stamp || stamp != lastStamp_) {
      lastRead_ = std::make_shared<const Sections>(readSections(path_));
      lastStamp_ = stamp;
    }
    return lastRead_;
  } catch (const std::system_error& error) {
    report(IniTrouble::unreadable, error.what());
    // Makes the next load read again even if the stamp has not moved.
    lastRead_.reset();
    return std::make_shared<const Sections>();
  }
}

void IniStore::save() {
  if (path_.empty()) {
    auto changed = std::make_shared<Sections>(*memory_);
    apply(*changed, std::exchange(unsaved_, {}));
    memory_ = std::move(changed);
    return;
  }
  try {
    // Another game on the same folder waits, and then writes its changes into this one's.
    const FolderLock lock(path_);
    Sections now;
    try {
      now = readSections(path_);
    } catch (const std::system_error& error) {
      // What could not be read must not be overwritten.
      report(IniTrouble::unreadable, error.what());
      // The changes stay in unsaved_ for the next close.
      return;
    }
    // Both sides are printed forms, so a file that differs only in layout is not rewritten.
    const std::string before = print(now);
    apply(now, unsaved_);
    if (const std::string after = print(now); after != before) replaceFile(path_, after);
    // Reached only if replaceFile() has not thrown.
    unsaved_.clear();
  } catch (const std::system_error& error) {
    report(IniTrouble::unwritable, error.what());
  }
}

void IniStore::report(IniTrouble trouble, const std::string& what) {
  // troubled_ is never reset, so only the first trouble is printed and kept for untoldTrouble().
  if (std::exchange(troubled_, true)) return;
  if (trouble == IniTrouble::unreadable) {
    fmt::print(stderr, "kablumers: cannot read {}; it is left alone and nothing is saved\n", what);
  } else {
    fmt::print(stderr, "kablumers: cannot save: {}\n", what);
  }
  untold_ = trouble;
}

// Goes from the newest change to the oldest, and a deletion ends the search before the loaded file
// is asked. After writing `a`, deleting the section and writing `b`, `b` is found and `a` is not.
// The pointer may lead into changes_, so the next write can invalidate it.
const std::string* IniFile::find(const IniKey& key) const {
  for (auto change = store_.changes_.rbegin(); change != store_.changes_.rend(); ++change) {
    if (change->section != key.section) continue;
    if (!change->name) return nullptr;
    if (*change->name == key.name) return &change->value;
  }
  const auto section = store_.open_->find(key.section);
  if (section == store_.open_->end()) return nullptr;
  const auto entry = section->second.find(key.name);
  return entry == section->second.end() ? nullptr : &entry->second;
}

double IniFile::number(const IniKey& key, double fallback) const {
  const std::string* stored = find(key);
  if (!stored) return fallback;
  std::string_view digits = *stored;
  // A written plus, which the reader of numbers takes for no number.
  if (digits.starts_with('+') && !digits.substr(1).starts_with('-')) digits.remove_prefix(1);
  double value = 0;
  const char* end = digits.data() + digits.size();
  const auto result = std::from_chars(digits.data(), end, value);
  // The whole text must be a number: "12abc" gives the fallback, and so does "inf", which
  // from_chars() accepts.
  return result.ec == std::errc() && result.ptr == end && std::isfinite(value) ? value : fallback;
}

int IniFile::whole(const IniKey& key, int fallback) const {
  // Rounds toward minus infinity, so -2.5 gives -3. The fallback takes the same path and is
  // clamped too.
  const double value = std::floor(number(key, fallback));
  // Clamped before the cast, since converting a double beyond the range of int is undefined.
  return static_cast<int>(std::clamp<double>(value, -kLargestWhole, kLargestWhole));
}

std::string IniFile::text(const IniKey& key, std::string_view fallback) const {
  const std::string* stored = find(key);
  return stored ? *stored : std::string(fallback);
}

// Without a format, fmt prints the shortest digits that read back as the same double: 0.1 is
// stored as "0.1".
void IniFile::write(const IniKey& key, double value) { write(key, fmt::format("{}", value)); }

void IniFile::write(const IniKey& key, std::string_view value) {
  if (const std::string* stored = find(key); stored && *stored == value) return;
  store_.changes_.push_back({std::string(key.section), key.name, std::string(value)});
}

void IniFile::deleteSection(std::string_view section) {
  // Deleting what is not there writes nothing, since the file is written only when it changes.
  store_.changes_.push_back({std::string(section), std::nullopt, {}});
}

}  // namespace kablumers
