#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"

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

// One step, with the fields its kind reads; waitBetween is the pause after it (real seconds).
struct CutsceneAction {
  CutsceneKind kind = CutsceneKind::CSHelper;
  float waitBetween = 0;
  std::string speaker;  // Talk: the name on the plate ("$": the player)
  std::vector<std::string> lines;
  std::vector<engine::Vec2> moves;  // Move: the player's steps
  engine::Vec2 telePos{};           // Teleport: where the player stands
  bool fadeToBlack = true;          // FadeInOut
  std::string item;                 // GiveItem: the item's name
  int itemCount = 1;
  std::string quest;  // ChangeQuest: the quest's name
  int questStatus = 1;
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
