#include "engine/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace kablumers {
namespace {

[[noreturn]] void failOn(const std::string& path) {
  throw std::system_error(errno, std::generic_category(), path);
}

class OpenFile {
 public:
  OpenFile(std::string path, int flags)
      : path_(std::move(path)), descriptor_(::open(path_.c_str(), flags | O_CLOEXEC, 0666)) {
    if (descriptor_ < 0) failOn(path_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  std::string readAll() const {
    std::string contents;
    std::array<char, 16384> buffer{};
    while (const auto count = ::read(descriptor_, buffer.data(), buffer.size())) {
      if (count > 0) contents.append(buffer.data(), count);
      if (count < 0 && errno != EINTR) failOn(path_);
    }
    return contents;
  }

  void writeAll(std::string_view contents) const {
    while (!contents.empty()) {
      const auto count = ::write(descriptor_, contents.data(), contents.size());
      if (count > 0) contents.remove_prefix(count);
      if (count < 0 && errno != EINTR) failOn(path_);
    }
  }

  void sync() const {
    // EINVAL: this file system has no way to sync, so there is nothing to wait for.
    if (::fsync(descriptor_) != 0 && errno != EINVAL) failOn(path_);
  }

 private:
  std::string path_;
  int descriptor_;
};

}  // namespace

std::string readFile(const std::string& path) { return OpenFile(path, O_RDONLY).readAll(); }

void replaceFile(const std::string& path, std::string_view contents) {
  const auto folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::create_directories(folder);
  // The process id keeps two running games from writing into each other's temporary file.
  const std::string temporary = path + "." + std::to_string(::getpid()) + ".tmp";
  try {
    const OpenFile file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    file.writeAll(contents);
    file.sync();
    if (std::rename(temporary.c_str(), path.c_str()) != 0) failOn(path);
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
    throw;
  }
  OpenFile(folder, O_RDONLY | O_DIRECTORY).sync();
}

}  // namespace kablumers
