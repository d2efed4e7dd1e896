#pragma once

#include <cstdint>

namespace kablumers {

/// Keeps a part of SDL running, and shuts SDL down with the last one.
class SdlSubsystem {
 public:
  explicit SdlSubsystem(std::uint32_t flags);
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  ~SdlSubsystem();

  bool running() const { return running_; }

 private:
  std::uint32_t flags_;
  bool running_;
};

}  // namespace kablumers
