/*
 * Turns a manifest into one line of text and back; Parse takes the parts off in the order Write
 * puts them on.
 */
#include "game/core/SaveManifest.h"

#include "engine/core/NumberText.h"

namespace game {

namespace {

constexpr std::string_view kBoundMark = "2:";

}  // namespace

// Generation 3 with the keys Money and Energy gives "2:3!Money,Energy", or "3!Money,Energy" when
// not bound.
std::string SaveManifest::Write() const {
  std::string out = std::string(bound ? kBoundMark : "") + engine::FormatInt(generation) + "!";
  for (size_t i = 0; i < keys.size(); ++i) {
    if (i > 0) out += ",";
    out += keys[i];
  }
  return out;
}

std::optional<SaveManifest> SaveManifest::Parse(std::string_view text) {
  SaveManifest m;
  m.bound = text.starts_with(kBoundMark);
  if (m.bound) text.remove_prefix(kBoundMark.size());
  const size_t bang = text.find('!');
  if (bang == std::string_view::npos) return std::nullopt;
  if (!engine::TryParseInt(text.substr(0, bang), m.generation) || m.generation < 1)
    return std::nullopt;
  const std::string_view list = text.substr(bang + 1);
  // No keys at all is a valid manifest, unlike an empty key inside a list.
  if (list.empty()) return m;
  for (std::string_view key : engine::SplitView(list, ',')) {
    if (key.empty()) return std::nullopt;
    m.keys.emplace_back(key);
  }
  return m;
}

}  // namespace game
