/*
 * Turns a window size into one line of three integers and back. Load hands the file's text to
 * Parse, which gives a size only when all three numbers are present and in range, so a caller gets
 * a complete size or none. Save writes the form that Parse accepts. An empty path, as DefaultPath
 * returns without a user folder, makes both give up before touching the disk.
 */
#include "platform/sdl/SdlWindowSize.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/sdl/SdlUserFolder.h"

namespace platform {

namespace {

// Consumes what it reads, so successive calls walk through the text. A tab before a number is not
// skipped and fails.
bool ReadInt(std::string_view& text, int& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n')) text.remove_prefix(1);
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc()) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return true;
}

}  // namespace

std::optional<SdlWindowSize> SdlWindowSize::Parse(std::string_view text) {
  SdlWindowSize s;
  int full = 0;
  if (!ReadInt(text, s.width) || !ReadInt(text, s.height) || !ReadInt(text, full)) {
    return std::nullopt;
  }
  if (s.width < kMin || s.width > kMax || s.height < kMin || s.height > kMax) return std::nullopt;
  if (full != 0 && full != 1) return std::nullopt;
  s.fullscreen = full == 1;
  return s;
}

std::string SdlWindowSize::Format() const {
  return std::to_string(width) + " " + std::to_string(height) + " " + (fullscreen ? "1" : "0") +
         "\n";
}

std::optional<SdlWindowSize> SdlWindowSize::Load(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return Parse(ss.str());
}

bool SdlWindowSize::Save(const std::string& path) const {
  if (path.empty()) return false;
  // Written beside and renamed, so a crash mid-write leaves the old size.
  std::string temp = path + ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    if (!(out << Format())) return false;
  }
  return std::rename(temp.c_str(), path.c_str()) == 0;
}

std::string SdlWindowSize::DefaultPath(std::string_view layout) {
  std::string folder = UserDataFolder();
  if (folder.empty()) return {};
  return folder + "window_" + std::string(layout) + ".txt";
}

}  // namespace platform
