#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/world/ILoadable.h"
#include "game/world/Interactable.h"
#include "game/zephlets/Zephlet.h"

namespace game {

class FirstMonster;

// What the starter traps reach once the party and its info menu exist (made after the maps).
struct StarterLinks {
  std::function<void(Zephlet&)> openInfoMenu;
  std::function<bool()> isInfoMenuOpen;
  std::function<void(Zephlet)> addToParty;
  // Whether the crew has run off with the traps not taken (unset: no).
  std::function<bool()> crewTookTheRest;
  // Every trap shows what it holds, or is gone with the crew.
  void ShowTraps() const;
  // The opening's sequence for the dump's "story" (unset: 0).
  std::function<int()> openingSequence;
  // Every trap the maps made, for the dump and the one-starter rule.
  std::vector<engine::Ref<FirstMonster>> traps;
  bool StarterTaken() const;
};

// A trap holding a starter Zephlet: the player looks at it and may take it, once; only one
// trap of all may be taken. Its taken flag is saved with its map's loadables.
class FirstMonster : public engine::Component, public Interactable, public ILoadable {
 public:
  static constexpr const char* kTemplate = "FirstMonster";
  static constexpr const char* kFullSprite = "starter_trap_full";
  static constexpr const char* kEmptySprite = "starter_trap_empty";
  static constexpr const char* kIcon = "ui_icon_look";
  static constexpr int kStarterLevel = 4;
  // The scene after the choice.
  static constexpr const char* kChosenCutscene = "StarterChosen";
  static constexpr const char* kEmpty = "The trap is empty";
  static constexpr const char* kClosed =
      "The trap stays closed: you already have your first Zephlet.";

  const ZephletBase* species = nullptr;
  // Born on the first look, so building the maps draws no random numbers.
  std::optional<Zephlet> mon;
  bool hasTaken = false;
  std::shared_ptr<StarterLinks> links;

  static std::string StatsQuestion(const std::string& species);
  static std::string ChooseQuestion(const std::string& species);
  static std::string ChosenText(const std::string& species);

  bool CanInteract() override { return true; }
  bool ReturnToFreeRoam() override { return true; }
  std::string InteractImg() override { return kIcon; }
  engine::Co Interact() override;

  bool IsUsedForSave() const override { return hasTaken; }
  void LoadUsed(bool used) override;

  // The trap's monster: a newborn of its species at the starter level, made once.
  Zephlet* Mon();
  // Puts the monster in the party and empties the trap; false when it cannot.
  bool Take();
  // The figure inside while full; a trap not taken is gone once the crew took the rest.
  void ShowContents();

 private:
  static engine::Co InteractCo(engine::Ref<FirstMonster> self);
};

}  // namespace game
