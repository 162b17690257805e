#include "game/cutscenes/OpeningStory.h"

#include <memory>

#include "engine/seq/Wait.h"
#include "game/core/Flows.h"
#include "game/core/GameController.h"
#include "game/cutscenes/CutscenePlayer.h"

namespace game {

int OpeningStory::Sequence() const {
  if (running_ > 0) return running_;
  const CutscenePlayer* p = cutscenes.Get();
  if (!p) return 0;
  int last = 0;
  for (size_t i = 0; i < sequences.size(); ++i) {
    const int index = p->Find(sequences[i]);
    if (index >= 0 && p->cutscenes[static_cast<size_t>(index)].isFinished)
      last = static_cast<int>(i) + 1;
  }
  return last;
}

bool OpeningStory::Finished() const {
  return running_ == 0 && Sequence() == static_cast<int>(sequences.size());
}

// On the game's flow runner, whose end always hands the mode back; the caller waits for it.
engine::Co OpeningStory::Play() {
  engine::Ref<OpeningStory> self(*this);
  if (Finished() || running_ > 0 || !Flows::i) co_return;
  if (controller) controller->EnterMode(GameState::Cutscene, this);
  running_ = 1;
  auto over = std::make_shared<bool>(false);
  Flows::i->Run(PlayCo(self), [self, over, gc = controller] {
    *over = true;
    if (!self) return;
    self->running_ = 0;
    if (gc) gc->LeaveMode(self.Get());
  });
  auto ended = [over] { return *over; };
  co_await engine::WaitUntil(ended);
}

// One mode over all of it; each scene enters its own on top and hands it back.
engine::Co OpeningStory::PlayCo(engine::Ref<OpeningStory> self) {
  for (size_t i = 0; self && self->cutscenes && i < self->sequences.size(); ++i) {
    CutscenePlayer& p = *self->cutscenes;
    const int index = p.Find(self->sequences[i]);
    if (index < 0 || !p.IsActive(index)) continue;
    self->running_ = static_cast<int>(i) + 1;
    co_await p.PlayAndWait(index);
  }
}

void OpeningStory::MarkAllFinished() {
  if (CutscenePlayer* p = cutscenes.Get())
    for (const std::string& name : sequences) p->MarkFinished(name);
}

}  // namespace game
