#pragma once

#include <string>
#include <string_view>

namespace kablumers {

/// The whole of a file. Throws std::system_error, whose message names the file.
std::string readFile(const std::string& path);

/// Replaces a file, making its folder if need be, so that a crash at any moment leaves either the
/// old contents or the new. Throws std::system_error, and then the old file is still whole.
void replaceFile(const std::string& path, std::string_view contents);

}  // namespace kablumers
