#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace game {

// Names of an enum whose members run 0..N-1, in member order: content and dumps name them.
// A value outside the table reads as the first name.
template <typename E, size_t N>
std::string_view EnumName(const std::array<std::string_view, N>& names, E value) {
  auto i = static_cast<size_t>(value);
  return i < N ? names[i] : names[0];
}

template <typename E, size_t N>
std::optional<E> ParseEnumName(const std::array<std::string_view, N>& names,
                               std::string_view text) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == text) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace game
