#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/files.h"

namespace kablumers {

/// Where a value stands in an INI file.
struct IniKey {
  std::string_view section;
  std::string name;
};

/// What kept an INI file from being read or written.
enum class IniTrouble { unreadable, unwritable };

/// An INI file on disk, which other programs may read and change at any time: every opening reads
/// it as it is now, and every opening that changes something writes only its own changes into the
/// file as it is then. It is reached through an IniFile.
class IniStore {
 public:
  /// An empty path gives a store that lives in memory alone. Clears what dead processes left.
  explicit IniStore(std::string path);

  /// The first trouble of this run, once, so that the player can be told of it.
  std::optional<IniTrouble> untoldTrouble() { return std::exchange(untold_, std::nullopt); }

  using Section = std::map<std::string, std::string, std::less<>>;
  using Sections = std::map<std::string, Section, std::less<>>;

 private:
  friend class IniFile;
  /// One write, or without a key name the deletion of a section.
  struct Change {
    std::string section;
    std::optional<std::string> name;
    std::string value;
  };

  static void apply(Sections& sections, const std::vector<Change>& changes);
  void open();
  void close();
  /// The file as it is now, with the changes that could not yet be saved.
  std::shared_ptr<const Sections> load();
  /// The file as it is now. Parsing it costs far more than asking whether it has changed.
  std::shared_ptr<const Sections> loadFile();
  /// Writes the changes that could not yet be saved; keeps them if it fails again.
  void save();
  void report(IniTrouble trouble, const std::string& what);

  std::string path_;
  std::shared_ptr<const Sections> memory_;  ///< The whole file, when it lives in memory alone.
  std::vector<Change> unsaved_;
  bool troubled_ = false;
  std::optional<IniTrouble> untold_;

  std::optional<FileStamp> lastStamp_;
  std::shared_ptr<const Sections> lastRead_;

  // While the file is open:
  int openings_ = 0;
  std::shared_ptr<const Sections> open_;
  std::vector<Change> changes_;  ///< This opening's, which hide what the file held.
};

/// One opening of an INI file, for one group of reads and writes; its end closes the file. An
/// opening made while another is open joins it, and the file is closed when both have ended.
class IniFile {
 public:
  explicit IniFile(IniStore& store) : store_(store) { store_.open(); }
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
  ~IniFile() { store_.close(); }

  /// Anything but a finite number reads as `fallback`.
  double number(const IniKey& key, double fallback = 0) const;
  /// As number(), rounded down and held to plus or minus kLargestWhole.
  int whole(const IniKey& key, int fallback = 0) const;
  std::string text(const IniKey& key, std::string_view fallback) const;

  void write(const IniKey& key, double value);
  void write(const IniKey& key, std::string_view value);
  void deleteSection(std::string_view section);

  /// Small enough that a stored number can be summed or scaled a few hundred times in an int.
  static constexpr int kLargestWhole = 9'999'999;

 private:
  const std::string* find(const IniKey& key) const;

  IniStore& store_;
};

}  // namespace kablumers
