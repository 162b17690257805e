#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/cutscenes/Cutscene.h"

namespace engine {
class Camera;
class PixelPerfectCamera;
}  // namespace engine

namespace game {

class DialogueManager;
class EmojiPool;
class GameController;
class ItemSystem;
class MapManager;
class PlayerController;
class ZephletDatabase;
class ZephletParty;

// What a cutscene's steps act on and how: the player, the follower, the scene's own figures
// (made when it starts, gone when it ends), the camera, the bag and the party. Moves that do
// not wait and shakes run on the game's flow runner beside the scene.
class CutsceneStage : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr float kSummonSeconds = 0.5f;
  static constexpr float kFollowerSpeed = 5;
  static constexpr int kShakeVibrato = 10;

  GameController* controller = nullptr;
  engine::Ref<DialogueManager> dialogue;
  engine::Ref<ItemSystem> items;
  engine::Ref<PlayerController> player;
  engine::Ref<ZephletParty> party;
  engine::Ref<EmojiPool> emojis;
  engine::Ref<MapManager> maps;
  engine::Ref<engine::GameObject> camera;
  std::shared_ptr<const ZephletDatabase> zephlets;

  std::string SpeakerName(const std::string& speaker) const;

  // The scene's figures on the map; the last scene's are gone first.
  void SpawnCast(const std::vector<CutsceneFigure>& figures);
  // The figures go and the camera follows the player again at its own zoom.
  void Clear();
  size_t CastSize() const { return cast_.size(); }
  // "" or "$" the player, "follower", else a figure of the scene; null when not there.
  engine::GameObject* Target(const std::string& name) const;

  static engine::Co Act(engine::Ref<CutsceneStage> self, CutsceneAction a);

 private:
  static engine::Co MoveCo(engine::Ref<CutsceneStage> self, CutsceneAction a);
  static engine::Co MoveFigureCo(engine::Ref<engine::GameObject> figure,
                                 std::vector<engine::Vec2> moves, float seconds);
  static engine::Co CameraCo(engine::Ref<CutsceneStage> self, std::vector<CameraStep> steps);
  static engine::Co SummonCo(engine::Ref<CutsceneStage> self, CutsceneAction a);
  static engine::Co GiveItemCo(engine::Ref<CutsceneStage> self, CutsceneAction a);
  void Teleport(const CutsceneAction& a);
  void Face(engine::GameObject& who, FacingDirection dir);
  void ShowEmoji(const CutsceneAction& a);
  void Shake(const CutsceneAction& a);
  void GiveZephlet(const CutsceneAction& a);
  engine::Camera* Cam() const;
  engine::PixelPerfectCamera* PixelCam() const;
  int NormalZoom();

  struct Figure {
    std::string name;
    std::string sprite;
    bool still = false;
    engine::Ref<engine::GameObject> object;
  };
  std::vector<Figure> cast_;
  int normalZoom_ = -1;  // the camera's pixels per unit before a scene zoomed it
};

}  // namespace game
