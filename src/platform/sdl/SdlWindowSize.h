#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The window's size between runs, in a small text file "width height fullscreen" in the
// user's data folder. A damaged or absurd file is ignored rather than trusted.
struct SdlWindowSize {
  int width = 0;
  int height = 0;
  bool fullscreen = false;

  static constexpr int kMin = 64;
  static constexpr int kMax = 16384;

  static std::optional<SdlWindowSize> Parse(std::string_view text);
  std::string Format() const;
  static std::optional<SdlWindowSize> Load(const std::string& path);
  bool Save(const std::string& path) const;
  // "<pref path>/window_<layout>.txt" (one per layout: the watch keeps its square), or
  // empty when SDL has no user folder.
  static std::string DefaultPath(std::string_view layout);
};

}  // namespace platform
