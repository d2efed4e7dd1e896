/*
 * Runs a command beside the test, with its output and errors sent to files in a folder of its own.
 * `wait` keeps the status it finds, so a later `stop`, such as the destructor's, neither signals
 * nor reaps again.
 */
#include "support/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/files.h"

namespace kablumers {

bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(20ms);
  }
  return true;
}

Process::Process(const std::string& command) {
  for (const char* stream : {"out", "err"}) std::ofstream(folder_ / stream).flush();
  std::string shell = "/bin/sh", option = "-c";
  // `exec` puts the program in the place of the shell, so `id_` is its own and signals reach it
  // directly.
  std::string line = "exec " + command + " >'" + folder_ / "out" + "' 2>'" + folder_ / "err" + "'";
  const std::array<char*, 4> arguments{shell.data(), option.data(), line.data(), nullptr};
  if (::posix_spawn(&id_, shell.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start " + command);
  }
}

int Process::wait() {
  if (status_) return *status_;
  int status = 0;
  // `waitpid` gives 0 while the child runs. After a minute it is killed, which makes the status
  // -1.
  if (!eventually([&] { return ::waitpid(id_, &status, WNOHANG) != 0; })) {
    ::kill(id_, SIGKILL);
    ::waitpid(id_, &status, 0);
  }
  return status_.emplace(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

int Process::stop() {
  if (!status_) ::kill(id_, SIGTERM);
  return wait();
}

std::string Process::output() const { return readFile(folder_ / "out"); }
std::string Process::errors() const { return readFile(folder_ / "err"); }

}  // namespace kablumers
