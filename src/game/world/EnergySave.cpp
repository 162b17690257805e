/*
 * Keeps the player's energy in the saved game by registering one "energy" entry with a save, a
 * load and a new-game callback. Each callback tests its reference to the player first and does
 * nothing once the player is gone.
 */
#include "game/world/EnergySave.h"

#include "engine/scene/Ref.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"
#include "game/world/PlayerController.h"
#include "game/world/PlayerVitals.h"

namespace game {

namespace {

constexpr float kRested = 100;

// Turns the wanted value into the change ModifyEnergy is given: going from 30 to 100 passes 70.
void SetEnergy(PlayerController& p, float value) {
  if (PlayerVitals* v = p.vitals()) v->ModifyEnergy(value - p.energy, false);
}

}  // namespace

void InstallEnergySave(SaveLoad& saves, PlayerController& player) {
  engine::Ref<PlayerController> p(player);
  saves.Register({.name = "energy",
                  .save =
                      [p](SaveRecords& r) {
                        // The cast drops the fraction, so 87.9 is stored as 87.
                        if (p) r.SetInt(StoreKeys::kEnergy, static_cast<int>(p->energy));
                      },
                  .load =
                      [p](const SaveRecords& r) {
                        if (!p) return;
                        SetEnergy(*p, r.Has(StoreKeys::kEnergy)
                                          ? static_cast<float>(r.GetInt(StoreKeys::kEnergy))
                                          : kRested);
                      },
                  .newGame =
                      [p] {
                        if (p) SetEnergy(*p, kRested);
                      }});
}

}  // namespace game
