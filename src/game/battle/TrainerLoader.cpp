/*
 * Reads the trainers file into a list of TrainerInfo, stopping at the first bad value. Load checks
 * the list, and ReadTrainer fills one entry at a time through the small readers above it. Find is
 * both the lookup for callers and the duplicate check within Load.
 */
#include "game/battle/TrainerLoader.h"

#include "engine/data/DataNode.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

// The order of names has to match the values of FacingDirection, because the index is cast: "Left"
// is found at 2 and becomes value 2. The match is exact, so "left" fails. Fail must not return, as
// no value follows it.
FacingDirection ReadFacing(const engine::DataNode& node) {
  static const char* const names[] = {"Up", "Down", "Left", "Right"};
  const std::string text = node.AsString();
  for (int d = 0; d < 4; ++d)
    if (text == names[d]) return static_cast<FacingDirection>(d);
  node.Fail("\"" + text + "\" is not Up, Down, Left or Right");
}

std::vector<std::string> ReadLines(const engine::DataNode& node) {
  if (!node.IsArray() || node.Size() == 0) node.Fail("expected a list of lines");
  std::vector<std::string> out;
  for (size_t i = 0; i < node.Size(); ++i) out.push_back(node[i].AsString());
  return out;
}

// Joins the entries with commas so that PartyText::Parse reads them as one text: "a:5" and "b:7"
// become "a:5,b:7". The size is checked first, so an empty or too long list gets its own message
// instead of a parse error.
std::vector<PartyText::Entry> ReadParty(const engine::DataNode& node, const ZephletDatabase& db) {
  if (!node.IsArray() || node.Size() == 0 || node.Size() > PartyText::MaxPartySize)
    node.Fail("expected 1 to " + std::to_string(PartyText::MaxPartySize) + " \"species:level\"");
  std::string text;
  for (size_t i = 0; i < node.Size(); ++i) text += (i ? "," : "") + node[i].AsString();
  PartyText party = PartyText::Parse(text, db);
  if (!party.Ok()) node.Fail(party.error);
  return party.entries;
}

TrainerInfo ReadTrainer(const engine::DataNode& node, const ZephletDatabase& db) {
  node.ExpectKeys({"id", "name", "figure", "party", "before", "after", "fov", "facing"});
  TrainerInfo t;
  t.id = node["id"].AsString();
  if (t.id.empty()) node["id"].Fail("a trainer needs an id");
  t.name = node["name"].AsString();
  t.figure = node["figure"].AsString();
  t.party = ReadParty(node["party"], db);
  t.before = ReadLines(node["before"]);
  t.after = ReadLines(node["after"]);
  t.fov = node["fov"].AsInt(1, TrainerLoader::kMaxFov);
  t.facing = ReadFacing(node["facing"]);
  return t;
}

}  // namespace

std::vector<TrainerInfo> TrainerLoader::Load(const std::string& file, const ZephletDatabase& db) {
  const engine::DataNode root = engine::DataNode::LoadFile(file);
  root.ExpectKeys({"trainers"});
  const engine::DataNode list = root["trainers"];
  if (!list.IsArray()) list.Fail("expected a list of trainers");
  std::vector<TrainerInfo> out;
  for (size_t i = 0; i < list.Size(); ++i) {
    TrainerInfo t = ReadTrainer(list[i], db);
    // Must come before push_back, or the trainer would find itself. Of two equal ids the later one
    // is reported.
    if (Find(out, t.id)) list[i]["id"].Fail("id \"" + t.id + "\" is used twice");
    out.push_back(std::move(t));
  }
  return out;
}

// The pointer leads into the caller's vector and is good only while that vector is neither changed
// nor destroyed. An unknown id gives nullptr.
const TrainerInfo* TrainerLoader::Find(const std::vector<TrainerInfo>& trainers,
                                       const std::string& id) {
  for (const TrainerInfo& t : trainers)
    if (t.id == id) return &t;
  return nullptr;
}

}  // namespace game
