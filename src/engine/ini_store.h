#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kablumers {

/// Where a value stands in an INI file.
struct IniKey {
  std::string_view section;
  std::string name;
};

/// An INI file held in memory: parsed once, and written back only when something has changed.
/// It is reached through an IniFile.
class IniStore {
 public:
  /// An empty path gives a store that lives in memory alone.
  explicit IniStore(std::string path);

 private:
  friend class IniFile;
  using Section = std::map<std::string, std::string, std::less<>>;

  void parse(const std::string& text);
  std::string print() const;
  void flush();

  std::string path_;
  std::map<std::string, Section, std::less<>> sections_;
  bool changed_ = false;
  bool failureReported_ = false;
};

/// One opening of an INI file, for one group of reads and writes. Its end closes the file.
class IniFile {
 public:
  explicit IniFile(IniStore& store) : store_(store) {}
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;
  ~IniFile() { store_.flush(); }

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
