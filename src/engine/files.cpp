/*
 * Reads whole regular files, stamps them, and replaces them by way of a temporary file that is
 * renamed over the target. In replaceFile() the order carries the promise: links are resolved,
 * permissions checked, the contents written and synced, and only then is the name switched.
 * temporaryFor() and removeLeftovers() share one naming scheme, so a change to either must be made
 * in both. FolderLock locks the folder and not the file, because each rename puts a different file
 * under the name.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace kablumers {
namespace {

namespace fs = std::filesystem;

// The default is evaluated at each call, so a call without `error` must follow the failed system
// call before anything else can change errno.
[[noreturn]] void failOn(const std::string& path, int error = errno) {
  throw std::system_error(error, std::generic_category(), path);
}

/// Pipes and devices: reading one may wait for ever or never end.
class NotAFile : public std::error_category {
 public:
  const char* name() const noexcept override { return "file"; }
  std::string message(int /*error*/) const override { return "not a regular file"; }
};

[[noreturn]] void failAsNoFile(const std::string& path, mode_t mode) {
  // An error code keeps only a pointer to its category, so the category has to outlive the
  // exception.
  static const NotAFile kNotAFile;
  if (S_ISDIR(mode)) failOn(path, EISDIR);
  throw std::system_error(1, kNotAFile, path);
}

class OpenFile {
 public:
  // A constructor that throws runs no destructor, so a descriptor below zero is never closed.
  OpenFile(std::string path, int flags, mode_t mode = 0666)
      : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, mode)) {
    if (descriptor_ < 0) failOn(path_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  // Asks about the open descriptor, not the path, so the answer holds for the very file that is
  // read next.
  void requireRegular() const {
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0) failOn(path_);
    if (!S_ISREG(status.st_mode)) failAsNoFile(path_, status.st_mode);
  }

  std::string readAll() const {
    std::string contents;
    std::array<char, 16384> buffer{};
    // Only a count of zero, the end of the file, stops the loop: -1 counts as true, and an
    // interrupted read is tried again.
    while (const auto count = ::read(descriptor_, buffer.data(), buffer.size())) {
      if (count > 0) contents.append(buffer.data(), count);
      if (count < 0 && errno != EINTR) failOn(path_);
      // Checked after each piece, so at most one buffer beyond the limit is ever held; a file of
      // exactly kLargestFile bytes passes.
      if (contents.size() > kLargestFile) failOn(path_, EFBIG);
    }
    return contents;
  }

  void writeAll(std::string_view contents) const {
    while (!contents.empty()) {
      // One call may take only a part: if 4096 of 10000 bytes are written, the next round offers
      // the other 5904.
      const auto count = ::write(descriptor_, contents.data(), contents.size());
      if (count > 0) contents.remove_prefix(count);
      if (count < 0 && errno != EINTR) failOn(path_);
    }
  }

  void sync() const {
    // EINVAL: this file system has no way to sync, so there is nothing to wait for.
    if (::fsync(descriptor_) != 0 && errno != EINVAL) failOn(path_);
  }

  int descriptor() const { return descriptor_; }

 private:
  // Must stay declared before descriptor_, whose initializer already uses it.
  std::string path_;
  int descriptor_;
};

/// The file that a path names at the end of its links; a link that leads nowhere names where the
/// file is to be made.
fs::path throughLinks(const std::string& path) { return fs::weakly_canonical(fs::absolute(path)); }

constexpr std::string_view kTemporaryEnd = ".tmp";

/// The process id keeps two running games from writing into each other's temporary file.
std::string temporaryFor(const fs::path& file, pid_t process) {
  // For "save.ini" and process 4321 this gives "save.ini.4321.tmp", in the same folder, since a
  // rename cannot cross file systems.
  return file.string() + "." + std::to_string(process) + std::string(kTemporaryEnd);
}

/// The permissions that the new file keeps: those of the old one, which must allow writing.
mode_t permissionsToKeep(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) {
    if (errno == ENOENT) return 0666;
    failOn(file);
  }
  if (!S_ISREG(status.st_mode)) failAsNoFile(file, status.st_mode);
  // A rename needs no write permission on the file that it replaces, so it must be checked here.
  // The bits are looked at as well because access() lets the superuser write even to a file of
  // mode 0444.
  const bool writable = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  if (!writable || ::access(file.c_str(), W_OK) != 0) failOn(file, EACCES);
  return status.st_mode & 07777;
}

}  // namespace

std::string readFile(const std::string& path) {
  // Without O_NONBLOCK, opening a pipe would wait for somebody to write into it.
  const OpenFile file(path, O_RDONLY | O_NONBLOCK);
  file.requireRegular();
  return file.readAll();
}

std::optional<FileStamp> stampOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  constexpr std::int64_t kNanoseconds = 1'000'000'000;
  const auto inNanoseconds = [](const timespec& time) {
    return time.tv_sec * kNanoseconds + time.tv_nsec;
  };
  // The change time also moves when a program writes and then sets the modification time back.
  return FileStamp{status.st_dev, status.st_ino, status.st_size, inNanoseconds(status.st_mtim),
                   inNanoseconds(status.st_ctim)};
}

void replaceFile(const std::string& path, std::string_view contents) {
  // Renaming onto a symbolic link would replace the link itself.
  const fs::path target = throughLinks(path);
  const fs::path folder = target.parent_path();
  fs::create_directories(folder);
  const mode_t permissions = permissionsToKeep(target);
  const std::string temporary = temporaryFor(target, ::getpid());
  try {
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC, permissions);
    // The old file's permissions, whatever the process's mask takes away from new files.
    if (::fchmod(file.descriptor(), permissions) != 0) failOn(temporary);
    file.writeAll(contents);
    // Before the rename, or a crash could leave the new name on contents that never reached the
    // disk.
    file.sync();
    if (std::rename(temporary.c_str(), target.c_str()) != 0) failOn(target);
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
    throw;
  }
  OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

void removeLeftovers(const std::string& path) {
  std::error_code ignored;
  const fs::path target = fs::weakly_canonical(fs::absolute(path), ignored);
  if (ignored) return;
  const std::string prefix = target.filename().string() + ".";
  for (const auto& entry : fs::directory_iterator(target.parent_path(), ignored)) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(prefix) || !name.ends_with(kTemporaryEnd)) continue;
    // "save.ini.4321.tmp" has 17 characters, less 9 and 4 leaves the 4 digits. In "save.ini.tmp"
    // prefix and ending share a dot, the length wraps round to the largest value, and the
    // resulting "tmp" fails the digit test.
    const std::string digits =
        name.substr(prefix.size(), name.size() - prefix.size() - kTemporaryEnd.size());
    // Nine digits fit a 32-bit int, so neither the conversion nor the cast can overflow.
    constexpr std::size_t kLongestProcessId = 9;
    if (digits.empty() || digits.size() > kLongestProcessId) continue;
    if (digits.find_first_not_of("0123456789") != std::string::npos) continue;
    const pid_t process = static_cast<pid_t>(std::stol(digits));
    // Signal 0 delivers nothing and only asks whether the process exists; EPERM means that it
    // does, under another user.
    const bool gone = ::kill(process, 0) != 0 && errno == ESRCH;
    // Building the name again rejects digits with leading zeros, such as "0042".
    if (gone && entry.path() == temporaryFor(target, process)) fs::remove(entry.path(), ignored);
  }
}

FolderLock::FolderLock(const std::string& path) {
  const fs::path folder = throughLinks(path).parent_path();
  fs::create_directories(folder);
  descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) failOn(folder);
  while (::flock(descriptor_, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    // close() may change errno, and the destructor will not run after a throw from here.
    const int error = errno;
    ::close(descriptor_);
    failOn(folder, error);
  }
}

FolderLock::~FolderLock() { ::close(descriptor_); }

}  // namespace kablumers
