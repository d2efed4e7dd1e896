#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kablumers {

/// Far larger than any file of the game, save files and stages included.
inline constexpr std::size_t kLargestFile = 16 << 20;

/// The whole of a regular file. A pipe, a device or a folder is refused at once, and so is a file
/// larger than kLargestFile. Throws std::system_error, whose message names the file.
std::string readFile(const std::string& path);

/// What tells one state of a file from another without reading it: a file that is replaced or
/// written to gets a new stamp.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t number = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0;  ///< In nanoseconds, like `changed`.
  std::int64_t changed = 0;
  bool operator==(const FileStamp&) const = default;
};

/// The stamp of the file at the end of a path's links; nothing if there is no such file.
std::optional<FileStamp> stampOf(const std::string& path);

/// Replaces a file, making its folder if need be, so that a crash at any moment leaves either the
/// old contents or the new. A symbolic link is followed and the file that it names is replaced; a
/// file that may not be written is refused and left as it is. Throws std::system_error, and then
/// the old file is still whole.
void replaceFile(const std::string& path, std::string_view contents);

/// Removes what replaceFile() left beside the file when its process died while writing.
void removeLeftovers(const std::string& path);

/// Keeps other processes' locks of the folder that holds a file (through any link to the file)
/// waiting for as long as it lives, making the folder if need be. Throws std::system_error.
class FolderLock {
 public:
  explicit FolderLock(const std::string& path);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  int descriptor_;
};

}  // namespace kablumers
