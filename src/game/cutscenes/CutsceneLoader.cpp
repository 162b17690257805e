/*
 * Reads the cutscene content into Cutscene values and stops at the first entry that breaks a rule,
 * naming the node at fault. LoadCutscenes reads each scene through ReadCutscene, which reads its
 * figures, then its actions, then checks the actions' targets against the figures; links between
 * scenes are checked once all are read. LoadOpening takes that finished list to check the names it
 * reads, so it runs second. Fail never returns, which is why several readers end on it without a
 * return value.
 */
#include "game/cutscenes/CutsceneLoader.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "engine/data/DataNode.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

constexpr float kMaxWait = 60;
constexpr int kMaxCount = 9999;
constexpr int kMaxLevel = 100;
constexpr int kMaxZoom = 64;
// A float of this size still holds halves exactly, so the tile centre test works over the whole
// range.
constexpr float kMaxCell = 1 << 20;

// What the readers must know from outside the file; a null species database skips the check that a
// species exists.
struct LoadScope {
  int mapCount = 0;
  const ZephletDatabase* species = nullptr;
};

engine::Vec2 ReadVec(const engine::DataNode& n) {
  if (n.Size() != 2) n.Fail("a point is two numbers");
  return {n[size_t{0}].AsFloat(-kMaxCell, kMaxCell), n[size_t{1}].AsFloat(-kMaxCell, kMaxCell)};
}

bool IsWhole(float v) {
  return std::floor(v) == v;
}

// 3.5 passes because 3.5 - 0.5 is whole; 3 fails because 2.5 is not.
bool IsTileCentre(engine::Vec2 p) {
  return IsWhole(p.x - 0.5f) && IsWhole(p.y - 0.5f);
}

// The fallback serves only a missing key; a present but unknown word fails. The loop ends at None,
// so None has to stay the last enumerator.
FacingDirection ReadDir(const engine::DataNode& n, std::string_view key, FacingDirection fallback) {
  if (!n.Has(key)) return fallback;
  const std::string text = n[key].AsString();
  for (int d = 0; d <= static_cast<int>(FacingDirection::None); ++d)
    if (text == FacingDirectionName(static_cast<FacingDirection>(d)))
      return static_cast<FacingDirection>(d);
  n[key].Fail("\"" + text + "\" is not Up, Down, Left, Right or None");
}

CutsceneEmoji ReadEmoji(const engine::DataNode& n) {
  // The index found here is cast to CutsceneEmoji, so the order must match that enum.
  static const char* const kNames[] = {"Exclaim", "Question", "Talk", "Hearts", "Water", "Tired"};
  const std::string text = n.GetString("emoji", "Exclaim");
  for (int e = 0; e < 6; ++e)
    if (text == kNames[e]) return static_cast<CutsceneEmoji>(e);
  n["emoji"].Fail("\"" + text + "\" is no emoji");
}

CameraStep ReadCameraStep(const engine::DataNode& n) {
  n.ExpectKeys({"camType", "posToMove", "target", "speed", "zoomSize", "slowAct", "waitTimeAfter"});
  CameraStep step;
  const std::string type = n.GetString("camType", "Move");
  if (type == "Move") {
    step.type = CameraStep::Type::Move;
  } else if (type == "Zoom") {
    step.type = CameraStep::Type::Zoom;
  } else if (type == "Revert") {
    step.type = CameraStep::Type::Revert;
  } else {
    n["camType"].Fail("camType is Move, Zoom or Revert");
  }
  if (n.Has("posToMove")) step.posToMove = ReadVec(n["posToMove"]);
  step.target = n.GetString("target", "");
  step.speed = n.GetFloat("speed", 1, 0, kMaxWait);
  step.zoomSize = n.GetInt("zoomSize", -1, -1, kMaxZoom);
  // The range has to run from -1, the normal view, so it lets 0 through and 0 is ruled out here.
  if (step.zoomSize == 0) n["zoomSize"].Fail("a zoom of 0 pixels per unit shows nothing");
  step.slowAct = n.GetBool("slowAct", true);
  step.waitTimeAfter = n.GetFloat("waitTimeAfter", 0, 0, kMaxWait);
  return step;
}

void ReadMoves(const engine::DataNode& n, CutsceneAction& a) {
  if (!n.Has("moves")) return;
  for (size_t i = 0; i < n["moves"].Size(); ++i) {
    const engine::Vec2 v = ReadVec(n["moves"][i]);
    // Moves are offsets: from 3.5 a move of 2 ends on 5.5, still a centre, while 1.5 would end on
    // 5, a tile edge.
    if (!IsWhole(v.x) || !IsWhole(v.y))
      n["moves"][i].Fail("a move is whole tiles, from one tile centre to another");
    a.moves.push_back(v);
  }
}

void ReadSpecies(const engine::DataNode& n, CutsceneAction& a, const LoadScope& scope) {
  a.species = n.GetString("species", "");
  a.level = n.GetInt("level", 6, 1, kMaxLevel);
  // The name and level are read for any kind, but only a Zephlet step must name a species, and one
  // that exists when a database was given.
  if (a.kind != CutsceneKind::Zephlet) return;
  if (a.species.empty()) n.Fail("a Zephlet gift names its species");
  if (scope.species && !scope.species->FindSpecies(a.species))
    n["species"].Fail("no species is named '" + a.species + "'");
}

void ReadPlace(const engine::DataNode& n, CutsceneAction& a, const LoadScope& scope) {
  if (n.Has("telePos")) a.telePos = ReadVec(n["telePos"]);
  // Also catches a Teleport with no telePos, since the default point 0,0 is not a tile centre.
  // Other kinds may carry any point.
  if (a.kind == CutsceneKind::Teleport && !IsTileCentre(a.telePos))
    n["telePos"].Fail("a teleport lands on a tile centre (x.5, y.5)");
  // With 5 maps this accepts -1 to 4, where -1 stays on the current map.
  a.map = n.GetInt("map", -1, -1, scope.mapCount - 1);
  // There is no key for overTarget: giving spawnPos is what moves the emoji off its target.
  a.overTarget = !n.Has("spawnPos");
  if (n.Has("spawnPos")) a.spawnPos = ReadVec(n["spawnPos"]);
  if (n.Has("summonOffset")) a.summonOffset = ReadVec(n["summonOffset"]);
}

// Reads every field whatever the kind, leaving defaults where a key is absent, so a field the kind
// does not use is still range-checked. A new field needs its key in this list as well as a read
// below.
CutsceneAction ReadAction(const engine::DataNode& n, const LoadScope& scope) {
  n.ExpectKeys({"kind",           "waitBetween",   "target",
                "speaker",        "lines",         "moves",
                "waitToComplete", "stopDir",       "speed",
                "telePos",        "map",           "dir",
                "enable",         "fade",          "item",
                "itemCount",      "quest",         "questStatus",
                "species",        "level",         "emoji",
                "spawnPos",       "timeToDisable", "camActions",
                "shakeDuration",  "shakeStrength", "summonOffset"});
  CutsceneAction a;
  const std::string kind = n.GetString("kind", "");
  // The kind has no default: a missing one reads as the empty text, which matches no name and
  // fails here.
  if (!CutsceneKindFromName(kind, a.kind)) n.Fail("unknown kind '" + kind + "'");
  a.waitBetween = n.Has("waitBetween") ? n["waitBetween"].AsFloat(0, kMaxWait) : 0.f;
  a.target = n.GetString("target", "");
  a.speaker = n.GetString("speaker", "");
  if (n.Has("lines"))
    for (size_t i = 0; i < n["lines"].Size(); ++i) a.lines.push_back(n["lines"][i].AsString());
  ReadMoves(n, a);
  a.waitToComplete = n.GetBool("waitToComplete", true);
  a.stopDir = ReadDir(n, "stopDir", FacingDirection::None);
  a.speed = n.GetFloat("speed", 0, 0, kMaxWait);
  ReadPlace(n, a, scope);
  a.dir = ReadDir(n, "dir", FacingDirection::Down);
  a.enable = n.GetBool("enable", true);
  const std::string fade = n.GetString("fade", "Black");
  if (fade != "Black" && fade != "Clear") n.Fail("fade is Black or Clear");
  a.fadeToBlack = fade == "Black";
  a.item = n.GetString("item", "");
  a.itemCount = n.GetInt("itemCount", 1, 1, kMaxCount);
  a.quest = n.GetString("quest", "");
  a.questStatus = n.GetInt("questStatus", 1, 0, 3);
  ReadSpecies(n, a, scope);
  a.emoji = ReadEmoji(n);
  a.timeToDisable = n.GetFloat("timeToDisable", 1, 0, kMaxWait);
  if (n.Has("camActions"))
    for (size_t i = 0; i < n["camActions"].Size(); ++i)
      a.camActions.push_back(ReadCameraStep(n["camActions"][i]));
  a.shakeDuration = n.GetFloat("shakeDuration", 1, 0, kMaxWait);
  a.shakeStrength = n.GetFloat("shakeStrength", 1, 0, kMaxWait);
  return a;
}

CutsceneFigure ReadFigure(const engine::DataNode& n) {
  n.ExpectKeys({"name", "sprite", "still", "pos", "facing"});
  CutsceneFigure f;
  f.name = n.GetString("name", "");
  // These names already mean the player or the follower as a target, so a figure using one could
  // not be told apart from them.
  if (f.name.empty() || f.name == "$" || f.name == "follower")
    n.Fail("a figure needs a name of its own");
  f.sprite = n.GetString("sprite", "");
  if (f.sprite.empty()) n.Fail("a figure needs its sprite");
  f.still = n.GetBool("still", false);
  if (!n.Has("pos")) n.Fail("a figure needs its pos");
  f.pos = ReadVec(n["pos"]);
  if (!IsTileCentre(f.pos)) n["pos"].Fail("a figure stands on a tile centre (x.5, y.5)");
  f.facing = ReadDir(n, "facing", FacingDirection::Down);
  return f;
}

// Every target an action names is the player, the follower or one of the scene's figures.
void CheckTargets(const engine::DataNode& n, const Cutscene& c) {
  // Accepts the same reserved names that ReadFigure refuses to figures. The empty name also covers
  // actions and camera steps that give no target.
  auto known = [&c](const std::string& name) {
    if (name.empty() || name == "$" || name == "follower") return true;
    for (const CutsceneFigure& f : c.figures)
      if (f.name == name) return true;
    return false;
  };
  for (const CutsceneAction& a : c.actions) {
    bool ok = known(a.target);
    // Camera steps carry targets of their own, apart from the action's, so both levels are
    // checked.
    for (const CameraStep& s : a.camActions) ok = ok && known(s.target);
    if (!ok) n.Fail("an action of '" + c.name + "' names a figure the scene does not have");
  }
}

Cutscene ReadCutscene(const engine::DataNode& n, const LoadScope& scope) {
  n.ExpectKeys({"name", "map", "finishOnShow", "questToCheck", "questStatusToDisable", "after",
                "figures", "actions"});
  Cutscene c;
  c.name = n.GetString("name", "");
  if (c.name.empty()) n.Fail("a cutscene needs its name");
  // With a map count of 0 the upper bound becomes 0 instead of -1, so map 0 is still accepted.
  c.map = n.GetInt("map", 0, 0, scope.mapCount > 0 ? scope.mapCount - 1 : 0);
  c.finishOnShow = n.GetBool("finishOnShow", true);
  c.questToCheck = n.GetString("questToCheck", "");
  c.questStatusToDisable = n.GetInt("questStatusToDisable", 2, 0, 2);
  c.after = n.GetString("after", "");
  if (n.Has("figures"))
    for (size_t k = 0; k < n["figures"].Size(); ++k)
      c.figures.push_back(ReadFigure(n["figures"][k]));
  const engine::DataNode actions = n["actions"];
  for (size_t k = 0; k < actions.Size(); ++k) c.actions.push_back(ReadAction(actions[k], scope));
  // Has to follow both loops, as it compares the actions with the full list of figures.
  CheckTargets(n, c);
  return c;
}

}  // namespace

// Scenes come back in file order, which CutsceneRecord relies on to match saved flags to the
// scenes of a map.
std::vector<Cutscene> LoadCutscenes(const std::string& file, int mapCount,
                                    const ZephletDatabase* species) {
  const engine::DataNode root = engine::DataNode::LoadFile(file);
  root.ExpectKeys({"cutscenes", "opening"});
  const LoadScope scope{mapCount, species};
  std::vector<Cutscene> out;
  const engine::DataNode list = root["cutscenes"];
  for (size_t i = 0; i < list.Size(); ++i) {
    Cutscene c = ReadCutscene(list[i], scope);
    // Names must be unique because "after" and the opening refer to scenes by name alone.
    for (const Cutscene& other : out)
      if (other.name == c.name) list[i].Fail("cutscene '" + c.name + "' is named twice");
    out.push_back(std::move(c));
  }
  // A second pass, because "after" may name a scene further down the file. Each list entry added
  // exactly one scene, so out[i] and list[i] are the same scene and the error points at the right
  // node.
  for (size_t i = 0; i < out.size(); ++i) {
    bool found = out[i].after.empty();
    for (const Cutscene& other : out) found = found || other.name == out[i].after;
    if (!found) list[i]["after"].Fail("no cutscene is named '" + out[i].after + "'");
  }
  return out;
}

// Returns the opening's scene names in file order, or an empty list when the file has no opening.
// A name missing from the given cutscenes fails at load, before the opening is played.
std::vector<std::string> LoadOpening(const std::string& file,
                                     const std::vector<Cutscene>& cutscenes) {
  const engine::DataNode root = engine::DataNode::LoadFile(file);
  std::vector<std::string> out;
  if (!root.Has("opening")) return out;
  const engine::DataNode list = root["opening"];
  for (size_t i = 0; i < list.Size(); ++i) {
    std::string name = list[i].AsString();
    bool found = false;
    for (const Cutscene& c : cutscenes) found = found || c.name == name;
    if (!found) list[i].Fail("the opening names no cutscene '" + name + "'");
    out.push_back(std::move(name));
  }
  return out;
}

}  // namespace game
