/*
 * Settles the content folder and the interface font, and writes both into the Options it is given.
 * The installed places derive from the executable's own path, so the working directory plays no
 * part in them. A path that cannot be read counts as absent, and the next choice is taken.
 */
#include "app/ContentLocation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace app {

namespace fs = std::filesystem;

namespace {

// The installed game's shared folder: <prefix>/share/zephlets for <prefix>/bin/zephlets.
fs::path InstalledShare() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Empty means unknown. Callers test for it, since "content" joined to an empty path would be
  // looked up in the working directory.
  if (ec) return {};
  return exe.parent_path().parent_path() / "share" / "zephlets";
}

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// The first .ttf of the folder by name, so the choice never depends on the listing order.
std::string FirstFont(const fs::path& folder) {
  std::error_code ec;
  std::vector<fs::path> fonts;
  // On a failed open the loop runs zero times.
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().extension() == ".ttf") fonts.push_back(entry.path());
  }
  if (fonts.empty()) return {};
  return std::min_element(fonts.begin(), fonts.end())->string();
}

}  // namespace

bool FindContent(Options& options, std::string& error) {
  fs::path share = InstalledShare();
  if (!options.contentDir.empty()) {
    if (!IsFolder(options.contentDir)) {
      error = "--content: \"" + options.contentDir + "\" is not a folder";
      return false;
    }
  } else if (!share.empty() && IsFolder(share / "content")) {
    options.contentDir = (share / "content").string();
  } else {
    options.contentDir = ZEPH_CONTENT_DIR;
  }
  if (options.fontFile.empty() && !share.empty() && IsFolder(share / "fonts")) {
    options.fontFile = FirstFont(share / "fonts");
  }
  return true;
}

}  // namespace app
