#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/seq/Co.h"
#include "engine/seq/SeqHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// A self-running frame animation on a world sprite (doors, beds, portals), with repeats,
// end-of-loop actions and reverse play. Empty frame lists show nothing and end at once.
class PlayAnimSpriteRend : public engine::Component {
 public:
  std::vector<std::string> anims;
  int currentImage = 0;
  float animSpeed = 0.2f;
  bool stopAtEnd = false;
  bool destroyOnEnd = false;
  bool deactivateOnEnd = false;
  bool deactivateParentOnEnd = false;
  bool destroyParentOnEnd = false;
  bool autoStartOnEnable = true;
  bool randomWaitTimes = false;
  int repeat = -1;  // further loops; -1 endless
  bool doesReverseOnEnd = false;

  void OnEnable() override;
  void OnDisable() override;

  void Initialize(std::vector<std::string> sprites, bool startAnim);
  void Initialize(bool reverseOnEnd);
  engine::Co InitAnimCo(std::vector<std::string> sprites, int repeatCount);
  void SetSprites(std::vector<std::string> sprites) { anims = std::move(sprites); }
  void SetOrigSprite();
  void PlayInReverse();
  // (Re)starts the forward play.
  void Play();
  bool IsPlaying() const { return animCo_.IsRunning(); }

 private:
  engine::Co PlayCo();
  engine::Co ReverseCo();
  void Show(int index);
  // The end-of-loop object actions; false when the object is gone or hidden.
  bool RunEndActions();

  engine::SeqHandle animCo_;
};

}  // namespace game
