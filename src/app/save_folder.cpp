/*
 * Chooses where saves go from the environment, or from the user's account entry when HOME is unset
 * or not absolute.
 */
#include "app/save_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace kablumers {
namespace {

bool isAbsolute(const char* path) { return path && path[0] == '/'; }

std::string homeFolder() {
  if (const char* home = std::getenv("HOME"); isAbsolute(home)) return home;
  if (const passwd* user = ::getpwuid(::getuid())) return user->pw_dir;
  throw std::runtime_error("there is no home folder to save in; set HOME or XDG_DATA_HOME");
}

}  // namespace

std::string findSaveFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME counts as unset; homeFolder() runs, and can throw, only then.
  return (isAbsolute(data) ? data : homeFolder() + "/.local/share") + "/kablumers";
}

}  // namespace kablumers
