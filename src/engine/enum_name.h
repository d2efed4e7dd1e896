#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace kablumers {

/// The spelling of an enumerator, so that an id and its name are written once.
/// GCC and Clang both print the template argument as "Value = Scope::name" in the signature.
template <auto Value>
constexpr std::string_view enumName() {
  std::string_view signature = __PRETTY_FUNCTION__;
  signature.remove_prefix(signature.find("Value = "));
  signature = signature.substr(0, signature.find_first_of(";]"));
  return signature.substr(signature.rfind(':') + 1);
}

/// The spellings of an enum whose values run from 0 to `Last`.
template <auto Last>
inline constexpr auto kEnumNames = []<std::size_t... Index>(std::index_sequence<Index...>) {
  return std::array<std::string_view, sizeof...(Index)>{
      enumName<static_cast<decltype(Last)>(Index)>()...};
}
(std::make_index_sequence<static_cast<std::size_t>(Last) + 1>());

/// An enumerator as an index into a table.
template <class Enum>
constexpr std::size_t indexOf(Enum value) {
  return static_cast<std::size_t>(value);
}

}  // namespace kablumers
