#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

// Reads whole text files the game is handed (content, input scripts): only a regular file,
// and only up to a cap, so a device, a pipe or a huge file is an error, not a hang or an
// exhausted memory.
class FileText {
 public:
  static constexpr size_t kContentCap = size_t{64} << 20;  // the largest shipped map is ~1 MiB
  static constexpr size_t kScriptCap = size_t{8} << 20;

  // The file's bytes, or nothing with error set ("<path>: why").
  static std::optional<std::string> Read(const std::string& path, size_t cap, std::string& error);
  // Empty when path is a regular file or names nothing; else why it cannot be one.
  static std::string NotARegularFile(const std::string& path);
};

}  // namespace engine
