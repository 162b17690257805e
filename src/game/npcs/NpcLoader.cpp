/*
 * Turns the townspeople file into a list of NpcInfo records. Load opens the file and hands each
 * entry to ReadNpc, which fills one record through a small reader for each structured key. A bad
 * value goes to Fail on the node that holds it, which throws, so the readers go on as if their
 * input were valid. Optional keys are guarded by Has or read with a default. The item and species
 * databases turn the ids of gifts into pointers, so both must be loaded first and outlive the
 * records.
 */
#include "game/npcs/NpcLoader.h"

#include <cstdlib>

#include "engine/core/NumberText.h"
#include "engine/data/DataNode.h"
#include "game/items/ItemBase.h"
#include "game/items/ItemDatabase.h"
#include "game/zephlets/PartyText.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

// The index found is cast straight to FacingDirection, so the names must stay in the order of that
// enum's values. The match is exact: "up" fails.
FacingDirection ReadFacing(const engine::DataNode& node) {
  static const char* const names[] = {"Up", "Down", "Left", "Right"};
  const std::string text = node.AsString();
  for (int d = 0; d < 4; ++d)
    if (text == names[d]) return static_cast<FacingDirection>(d);
  node.Fail("\"" + text + "\" is not Up, Down, Left or Right");
}

// An empty list is refused, so a dialog read from content has at least one line.
Dialog ReadLines(const engine::DataNode& node) {
  if (!node.IsArray() || node.Size() == 0) node.Fail("expected a list of lines");
  Dialog d;
  for (size_t i = 0; i < node.Size(); ++i) d.lines.push_back(node[i].AsString());
  return d;
}

// "x,y" in world cells: the point is the cell's centre.
engine::Vec2 ReadPoint(const engine::DataNode& node) {
  const std::vector<std::string> xy = engine::Split(node.AsString(), ',');
  int x = 0, y = 0;
  if (xy.size() != 2 || !engine::TryParseInt(xy[0], x) || !engine::TryParseInt(xy[1], y))
    node.Fail("\"" + node.AsString() + "\" is not \"x,y\"");
  // Adding a half moves from the cell's corner to its centre, also below zero: "3,-2" gives 3.5
  // and -1.5.
  return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

// Steps are split at ';' and kept as offsets, so unlike ReadPoint no half is added: "1,0;0,-1"
// gives two steps, (1, 0) and (0, -1). Empty text is allowed and means no pattern.
std::vector<engine::Vec2> ReadPattern(const engine::DataNode& node) {
  std::vector<engine::Vec2> out;
  const std::string text = node.AsString();
  if (text.empty()) return out;
  for (const std::string& step : engine::Split(text, ';')) {
    const std::vector<std::string> xy = engine::Split(step, ',');
    int x = 0, y = 0;
    // The absolute values must add up to 1, which leaves just the four unit steps: "1,1" adds up
    // to 2 and "0,0" to 0, so both fail.
    if (xy.size() != 2 || !engine::TryParseInt(xy[0], x) || !engine::TryParseInt(xy[1], y) ||
        std::abs(x) + std::abs(y) != 1)
      node.Fail("step \"" + step + "\" is not one of 1,0 -1,0 0,1 0,-1");
    out.push_back({static_cast<float>(x), static_cast<float>(y)});
  }
  return out;
}

// The minutes need two characters while the hour may have one: "9:05" passes and starts at minute
// 545, "9:5" fails. The numbers are parsed straight into the schedule and their ranges tested
// afterwards.
void ReadTime(const engine::DataNode& node, Schedule& s) {
  const std::vector<std::string> hm = engine::Split(node.AsString(), ':');
  if (hm.size() != 2 || hm[1].size() != 2 || !engine::TryParseInt(hm[0], s.hour) ||
      !engine::TryParseInt(hm[1], s.minute) || s.hour < 0 || s.hour > 23 || s.minute < 0 ||
      s.minute > 59)
    node.Fail("\"" + node.AsString() + "\" is not a time \"h:mm\" of the day");
}

MoveActionPattern ReadLeg(const engine::DataNode& node) {
  node.ExpectKeys({"name", "to", "door", "teleport"});
  MoveActionPattern leg;
  leg.moveName = node.GetString("name", "");
  leg.walkTo = ReadPoint(node["to"]);
  leg.doorToInteract = node.GetString("door", "");
  // The flag is what tells a given spot from the default one; Schedule::GetPosOnEnd reads
  // teleportSpot when it is set and walkTo otherwise.
  if (node.Has("teleport")) {
    leg.hasTeleport = true;
    leg.teleportSpot = ReadPoint(node["teleport"]);
  }
  return leg;
}

Schedule ReadSchedule(const engine::DataNode& node) {
  node.ExpectKeys({"name", "start", "at", "present", "facing", "dialog", "quest", "legs"});
  Schedule s;
  s.scheduleName = node.GetString("name", "Schedule");
  ReadTime(node["start"], s);
  s.startPos = ReadPoint(node["at"]);
  // The key "present" maps to activeAfter: false means the townsperson has gone indoors once the
  // walk is done.
  s.activeAfter = node.GetBool("present", true);
  if (node.Has("facing")) s.dirOnStop = ReadFacing(node["facing"]);
  if (node.Has("dialog")) s.dialog = ReadLines(node["dialog"]);
  s.quest = node.GetString("quest", "");
  // Legs may be left out, and the schedule then ends in the cell it starts in. Their order in the
  // file is the order of the walk.
  if (node.Has("legs")) {
    const engine::DataNode legs = node["legs"];
    if (!legs.IsArray()) legs.Fail("expected a list of legs");
    for (size_t i = 0; i < legs.Size(); ++i) s.moveToActions.push_back(ReadLeg(legs[i]));
  }
  return s;
}

void ReadTeacher(const engine::DataNode& node, NpcInfo& n) {
  node.ExpectKeys({"start", "topics"});
  n.teaches = true;
  n.teaching.startTalk = ReadLines(node["start"]);
  const engine::DataNode topics = node["topics"];
  if (!topics.IsArray() || topics.Size() == 0) topics.Fail("expected a list of topics");
  for (size_t i = 0; i < topics.Size(); ++i) {
    topics[i].ExpectKeys({"topic", "lines"});
    // Topic and lesson are added in the same pass, so both lists keep equal length and order.
    // Teacher::Teach uses the index of the picked topic to find its lesson.
    n.teaching.choices.push_back(topics[i]["topic"].AsString());
    n.teaching.teachings.push_back(ReadLines(topics[i]["lines"]));
  }
}

void ReadGift(const engine::DataNode& node, const ItemDatabase* items, NpcInfo& n) {
  node.ExpectKeys({"item", "count", "dialog"});
  const std::string id = node["item"].AsString();
  // Without an item database the id goes unchecked and giftItem stays null; with one, an unknown
  // id is an error.
  n.giftItem = items ? items->GetItemType(id) : nullptr;
  if (items && !n.giftItem) node["item"].Fail("no item \"" + id + "\"");
  n.giftCount = node.GetInt("count", 1, 1, 99);
  n.giftDialog = ReadLines(node["dialog"]);
}

void ReadZephletGift(const engine::DataNode& node, const ZephletDatabase& db, NpcInfo& n) {
  node.ExpectKeys({"zephlet", "dialog"});
  // The text goes through the same parser as a whole party, so its own error is passed on and the
  // number of entries is tested here: two species in one gift are refused.
  const PartyText one = PartyText::Parse(node["zephlet"].AsString(), db);
  if (!one.Ok()) node["zephlet"].Fail(one.error);
  if (one.entries.size() != 1) node["zephlet"].Fail("expected one \"species:level\"");
  n.giftSpecies = one.entries[0].species;
  n.giftLevel = one.entries[0].level;
  n.giftZephletDialog = ReadLines(node["dialog"]);
}

// [{"chapter": N, "lines": [...]}], chapters rising.
std::vector<ChapterDialog> ReadChapterDialog(const engine::DataNode& list) {
  if (!list.IsArray()) list.Fail("expected a list of chapters' lines");
  std::vector<ChapterDialog> out;
  for (size_t i = 0; i < list.Size(); ++i) {
    list[i].ExpectKeys({"chapter", "lines"});
    ChapterDialog c;
    c.chapter = list[i].GetInt("chapter", 1, 1, 99);
    // Each chapter must be above the one before, which rules out repeats too: 1, 3 passes while 2,
    // 2 fails. The first entry has nothing to be compared with.
    if (!out.empty() && c.chapter <= out.back().chapter)
      list[i]["chapter"].Fail("chapters must rise");
    c.dialog = ReadLines(list[i]["lines"]);
    out.push_back(std::move(c));
  }
  return out;
}

NpcInfo ReadNpc(const engine::DataNode& node, const ItemDatabase* items,
                const ZephletDatabase& db) {
  node.ExpectKeys({"id", "name", "figure", "home", "facing", "dialog", "pattern", "pause",
                   "schedules", "quest", "merchant", "healer", "teacher", "gives", "givesZephlet",
                   "chapterDialog"});
  NpcInfo n;
  n.id = node["id"].AsString();
  if (n.id.empty()) node["id"].Fail("a townsperson needs an id");
  n.name = node["name"].AsString();
  n.figure = node["figure"].AsString();
  n.home = node["home"].AsString();
  if (node.Has("facing")) n.facing = ReadFacing(node["facing"]);
  n.dialog = ReadLines(node["dialog"]);
  if (node.Has("pattern")) n.pattern = ReadPattern(node["pattern"]);
  n.pause = node.GetFloat("pause", 2.f, 0.1f, 60.f);
  if (node.Has("schedules")) {
    const engine::DataNode list = node["schedules"];
    if (!list.IsArray()) list.Fail("expected a list of schedules");
    // The schedules may stand in any order, since NPCSchedule searches them by start minute. Of
    // two with the same start, the one listed first is found.
    for (size_t i = 0; i < list.Size(); ++i) n.schedules.push_back(ReadSchedule(list[i]));
  }
  n.quest = node.GetString("quest", "");
  n.merchant = node.GetString("merchant", "");
  n.healer = node.GetBool("healer", false);
  if (node.Has("teacher")) ReadTeacher(node["teacher"], n);
  if (node.Has("gives")) ReadGift(node["gives"], items, n);
  if (node.Has("givesZephlet")) ReadZephletGift(node["givesZephlet"], db, n);
  if (node.Has("chapterDialog")) n.chapterDialog = ReadChapterDialog(node["chapterDialog"]);
  // Tested last, because the readers above fill the fields HasRole looks at. Plain lines, a
  // pattern, schedules or chapter lines don't count as a role.
  if (!n.HasRole()) node.Fail("townsperson \"" + n.id + "\" has no role");
  return n;
}

}  // namespace

std::vector<NpcInfo> NpcLoader::Load(const std::string& file, const ItemDatabase* items,
                                     const ZephletDatabase& zephlets) {
  const engine::DataNode root = engine::DataNode::LoadFile(file);
  root.ExpectKeys({"townspeople"});
  const engine::DataNode list = root["townspeople"];
  if (!list.IsArray()) list.Fail("expected a list of townspeople");
  std::vector<NpcInfo> out;
  for (size_t i = 0; i < list.Size(); ++i) {
    NpcInfo n = ReadNpc(list[i], items, zephlets);
    // The search covers the records accepted so far, so a repeated id is reported at its second
    // use. It has to come before the move, which may empty n.id.
    if (Find(out, n.id)) list[i]["id"].Fail("id \"" + n.id + "\" is used twice");
    out.push_back(std::move(n));
  }
  return out;
}

// The pointer leads into the caller's vector and holds until that vector changes or goes away. An
// id that isn't found gives null, which Load relies on to detect repeats.
const NpcInfo* NpcLoader::Find(const std::vector<NpcInfo>& npcs, const std::string& id) {
  for (const NpcInfo& n : npcs)
    if (n.id == id) return &n;
  return nullptr;
}

}  // namespace game
