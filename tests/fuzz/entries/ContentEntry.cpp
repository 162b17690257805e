/*
 * Parses the fuzzed bytes as JSON once and gives the resulting tree to a generic walk and then to
 * each content loader. Bytes that do not parse end the run early. A ContentError counts as a
 * proper refusal, while other exceptions escape to the caller.
 */
#include <optional>

#include "FuzzEntries.h"
#include "engine/data/DataNode.h"
#include "engine/render/SpriteAtlas.h"
#include "entries/FuzzContent.h"
#include "game/story/DialogueDatabase.h"
#include "game/zephlets/MoveLoader.h"
#include "game/zephlets/SkillTreeLoader.h"
#include "game/zephlets/SpeciesLoader.h"

namespace fuzz {

namespace {

// Each read gets its own call, so one refusal does not keep the reads after it from running.
template <typename Read>
void Refusable(Read read) {
  try {
    read();
  } catch (const engine::ContentError&) {
  }
}

// Every typed read on every value, as a careless loader would make them.
void Walk(const engine::DataNode& n, int depth) {
  Refusable([&] { n.AsInt(); });
  Refusable([&] { n.AsInt(0, 255); });
  Refusable([&] { n.AsFloat(); });
  Refusable([&] { n.AsString(); });
  Refusable([&] { n.AsBool(); });
  Refusable([&] { n.AsUInt32List(); });
  Refusable([&] { n.ExpectKeys({"id", "name"}); });
  (void)n.AsJsonText();
  // Bounds the recursion on deeply nested input; nodes at depth 17 are still read, but their
  // children are not.
  if (depth > 16) return;
  if (n.IsArray()) {
    for (size_t i = 0; i < n.Size(); ++i) Walk(n[i], depth + 1);
  }
  for (const std::string& key : n.Keys()) Walk(n[key], depth + 1);
}

}  // namespace

void Content(const uint8_t* data, size_t size) {
  const ShippedContent& shipped = ShippedContent::Get();
  std::optional<engine::DataNode> parsed;
  Refusable([&] { parsed.emplace(engine::DataNode::Parse(Text(data, size), "fuzz.json")); });
  if (!parsed) return;
  const engine::DataNode& root = *parsed;
  Walk(root, 0);
  Refusable([&] {
    game::MoveDatabase moves;
    game::MoveLoader::Load(root, moves);
  });
  Refusable([&] { game::SkillTreeLoader::Load(root); });
  // Species refer to moves and trees, so they are resolved against the shipped ones, not those
  // from the fuzzed text.
  Refusable([&] { game::SpeciesLoader::Load(root, shipped.db.Moves(), shipped.trees); });
  Refusable([&] { game::DialogueDatabase::FromData(root); });
  Refusable([&] { engine::SpriteAtlas::Parse(root); });
}

}  // namespace fuzz
