#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kablumers {

struct NameHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view name) const {
    return std::hash<std::string_view>()(name);
  }
};

/// A table by name that is searched without making a string.
template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, std::equal_to<>>;

template <class Value>
const Value* findNamed(const NameMap<Value>& map, std::string_view name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

}  // namespace kablumers
