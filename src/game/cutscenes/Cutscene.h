#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/core/Directions.h"

namespace game {

// What one step of a cutscene does; the names are the content's "kind" values.
enum class CutsceneKind {
  Move,
  Talk,
  Teleport,
  FaceDir,
  EnableDisable,
  FadeInOut,
  GiveItem,
  Zephlet,
  Emoji,
  ChangeQuest,
  Battle,
  Camera,
  Shake,
  SummonFollowMon,
  CSHelper,
};

const char* CutsceneKindName(CutsceneKind kind);
// False for a name no kind has.
bool CutsceneKindFromName(std::string_view name, CutsceneKind& out);

// The emojis a scene may show, in the content's order.
enum class CutsceneEmoji { Exclaim, Question, Talk, Hearts, Water, Tired };
const char* CutsceneEmojiSprite(CutsceneEmoji emoji);

// One camera step: glide to a point or a figure, zoom, or glide back to the player and
// follow it again.
struct CameraStep {
  enum class Type { Move, Zoom, Revert };
  Type type = Type::Move;
  engine::Vec2 posToMove{};
  std::string target;  // a figure to glide to instead of posToMove
  float speed = 1;     // seconds
  int zoomSize = -1;   // pixels per unit; -1 the normal view
  bool slowAct = true;
  float waitTimeAfter = 0;
};

// A figure a scene puts on the map while it plays (a friend by the fire, the crew): a sprite
// prefix whose "_walk_<dir>_0" frames show its facing, or a still picture (rain, a dummy).
struct CutsceneFigure {
  std::string name;
  std::string sprite;
  bool still = false;
  engine::Vec2 pos{};
  FacingDirection facing = FacingDirection::Down;
};

// One step, with the fields its kind reads; waitBetween is the pause after it (real seconds).
// target names who acts: "" or "$" the player, "follower" the follower, else a figure.
struct CutsceneAction {
  CutsceneKind kind = CutsceneKind::CSHelper;
  float waitBetween = 0;
  std::string target;
  std::string speaker;  // Talk: the name on the plate ("$": the player)
  std::vector<std::string> lines;
  std::vector<engine::Vec2> moves;  // Move: whole tiles, so a figure stays on tile centres
  bool waitToComplete = true;
  FacingDirection stopDir = FacingDirection::None;
  float speed = 0;         // Move: the player's step speed (0 its own); a figure's seconds
  engine::Vec2 telePos{};  // Teleport: a tile centre
  int map = -1;            // Teleport: the map to switch to first, -1 the current one
  FacingDirection dir = FacingDirection::Down;  // FaceDir; SummonFollowMon
  bool enable = true;                           // EnableDisable
  bool fadeToBlack = true;                      // FadeInOut
  std::string item;                             // GiveItem: the item's name
  int itemCount = 1;
  std::string quest;  // ChangeQuest: the quest's name
  int questStatus = 1;
  std::string species;  // Zephlet: the species' name, found at load
  int level = 6;
  CutsceneEmoji emoji = CutsceneEmoji::Exclaim;  // Emoji, over target or spawnPos
  bool overTarget = true;
  engine::Vec2 spawnPos{};
  float timeToDisable = 1;
  std::vector<CameraStep> camActions;  // Camera
  float shakeDuration = 1;             // Shake
  float shakeStrength = 1;
  engine::Vec2 summonOffset{-1, 0};  // SummonFollowMon: from the player
};

// A scripted scene of a map: played once when finishOnShow, switched off once its quest
// reaches a status.
struct Cutscene {
  std::string name;
  int map = 0;
  bool finishOnShow = true;
  bool isFinished = false;
  std::string questToCheck;
  int questStatusToDisable = 2;
  std::string after;  // a scene that must have finished first ("" none)
  std::vector<CutsceneFigure> figures;
  std::vector<CutsceneAction> actions;
};

// The "CutScenes" record: for each map in order a group of "1"/"0" fields, one per cutscene
// of that map, joined by ","; groups joined by "!" (a map with none gives an empty group).
class CutsceneRecord {
 public:
  static std::string Write(const std::vector<Cutscene>& cutscenes, int mapCount);
  // Empty changes nothing; fields past a map's cutscenes are ignored.
  static void Read(std::vector<Cutscene>& cutscenes, int mapCount, std::string_view record);
};

}  // namespace game
