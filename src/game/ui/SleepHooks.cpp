/*
 * Fills the sleep group of the game's hooks with calls to the menu and the player's vitals, each
 * through a handle tested at the call.
 */
#include "game/ui/SleepHooks.h"

#include "engine/scene/Ref.h"
#include "game/ui/SleepMenu.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerVitals.h"

namespace game {

void InstallSleepHooks(GameHooks::Sleep& hooks, PlayerController& player, SleepMenu& menu) {
  engine::Ref<PlayerVitals> v;
  // Looked up once, at installation. Without vitals the handle stays empty: the energy hooks do
  // nothing and deathCo returns an empty sequence.
  if (PlayerVitals* vitals = player.vitals()) v = engine::Ref<PlayerVitals>(*vitals);
  engine::Ref<SleepMenu> m(menu);
  hooks.showSleepMenu = [m](bool shown) {
    if (m) m->ShowMenu(shown);
  };
  hooks.setUpSleepMenu = [m] {
    if (m) m->SetUpSleepMenu();
  };
  // Sleeping counts as open, since the panel is hidden before the sequence ends.
  hooks.isSleepMenuOpen = [m] { return m && (m->IsOpen() || m->IsSleeping()); };
  hooks.nextDayFader = [m]() -> engine::Co {
    if (m) return m->NextDayFader();
    return engine::Co();
  };
  hooks.deathCo = [v]() -> engine::Co {
    if (v) return v->DeathCo();
    return engine::Co();
  };
  hooks.checkTimeAndEnergy = [v] {
    if (v) v->CheckTimeAndEnergy();
  };
  hooks.modifyEnergy = [v](float amount, bool isSmooth) {
    if (v) v->ModifyEnergy(amount, isSmooth);
  };
}

}  // namespace game
