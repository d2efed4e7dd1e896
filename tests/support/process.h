#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "support/temporary_folder.h"

namespace kablumers {

/// Tries again and again, for far longer than even a busy machine needs; says whether it came true.
bool eventually(const std::function<bool()>& condition);

/// A program that runs beside the test, and no longer than this object lives.
class Process {
 public:
  /// `command` is a program and its arguments, as the shell reads them.
  explicit Process(const std::string& command);
  ~Process() { stop(); }

  /// Its exit status; -1 if a signal ended it or it goes on and on.
  int wait();
  /// Asks it to end, and waits.
  int stop();

  std::string output() const;
  std::string errors() const;

 private:
  TemporaryFolder folder_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace kablumers
