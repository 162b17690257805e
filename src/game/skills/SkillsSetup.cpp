/*
 * Builds the player information menu and the fishing game and connects both to the controller's
 * fishing hooks. InstallSkills leads: the skills dump and the menu need only a controller, while
 * the fishing game also needs the player, the items and the item database. The game object is made
 * first, then its effects and buttons, and the hooks are plugged once those exist. Hooks and
 * button handlers hold a Ref to their target and check it on each call, so they do nothing or
 * return an empty result once it is gone.
 */
#include "game/skills/SkillsSetup.h"

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiBuild.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/core/UiLayers.h"
#include "game/items/ItemDatabase.h"
#include "game/items/ItemSystem.h"
#include "game/items/ToolBase.h"
#include "game/skills/FishingAgent.h"
#include "game/skills/FishingGame.h"
#include "game/skills/FishingWaters.h"
#include "game/skills/PlayerInfoBuilder.h"
#include "game/skills/PlayerInfoMenu.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/Move.h"
#include "game/zephlets/Zephlet.h"

namespace game {

namespace {

// Makes a child sprite that starts inactive, so it stays unseen until the object behind the
// returned Ref is activated.
engine::Ref<engine::GameObject> Effect(engine::GameObject& parent, const char* name,
                                       const char* sprite) {
  engine::GameObject& o = parent.CreateChild(name);
  auto& ren = o.AddComponent<engine::SpriteRenderer>(sprite);
  ren.SetSortingLayer("Above");
  o.SetActive(false);
  return engine::Ref<engine::GameObject>(o);
}

// The float, the fish's shadow, the fish held up and the ripple ride on the player, so their
// positions are the cast's offsets.
void MakeEffects(FishingGame& game, PlayerController& player) {
  engine::GameObject& root = player.gameObject().CreateChild("Fishing");
  game.bobble = Effect(root, "Bobble", FishingGame::kBobbleSprites[0]);
  game.fishShadow = Effect(root, "FishShadow", FishingGame::kShadow);
  game.fishImg = Effect(root, "Fish", "");
  game.ripple = Effect(root, "Ripple", "splash_0");
}

// A held button: down and up call the game's control, as a key held and let go would.
engine::Ref<engine::GameObject> HoldButton(engine::GameObject& canvas, const char* name,
                                           const char* caption, engine::Vec2 size,
                                           std::function<void(FishingGame&, bool)> hold,
                                           FishingGame& game) {
  engine::GameObject& o = engine::uibuild::Box(canvas, name, {0.5f, 0.5f}, size);
  engine::UiButton& button = engine::uibuild::Button(o, caption ? caption : "", {12});
  button.navigation = engine::NavMode::None;
  // The handlers run long after this function has returned, so they capture a Ref they can test
  // rather than the reference parameter. The hold function is copied into both, and its bool tells
  // press from release.
  engine::Ref<FishingGame> g(game);
  button.OnPress.Subscribe([g, hold] {
    if (g) hold(*g, true);
  });
  button.OnRelease.Subscribe([g, hold] {
    if (g) hold(*g, false);
  });
  o.SetActive(false);
  return engine::Ref<engine::GameObject>(o);
}

void MakeButtons(engine::Engine& engine, FishingGame& game) {
  engine::GameObject& canvas =
      engine::uibuild::CanvasRoot(engine, "FishingCanvas", UiLayers::Order(UiLayer::Fishing));
  game.lineButton = HoldButton(
      canvas, "PullLine", nullptr, {32, 32},
      [](FishingGame& f, bool down) { down ? f.PullLineButtonDown() : f.PullLineButtonUp(); },
      game);
  // The icon is a child of the line button, so the button has to be made before this line
  // dereferences it.
  engine::GameObject& icon =
      engine::uibuild::Box(*game.lineButton, "Bobble", {0.5f, 0.5f}, {16, 16});
  // The picture lies over the button and must not catch the pointer itself, or the press would not
  // reach the button.
  engine::uibuild::Image(icon, FishingGame::kBobbleSprites[0], false).raycastTarget = false;
  game.slideButtons[0] = HoldButton(
      canvas, "SlideLD", "<", {28, 28}, [](FishingGame& f, bool down) { f.LDButtonPressed(down); },
      game);
  game.slideButtons[1] = HoldButton(
      canvas, "SlideRU", ">", {28, 28}, [](FishingGame& f, bool down) { f.RUButtonPressed(down); },
      game);
}

constexpr const char* kSurfMove = "Surf";

void PlugHooks(GameController& gc, FishingGame& game, ItemSystem& items,
               const std::vector<Zephlet>* party) {
  engine::Ref<ItemSystem> it(items);
  gc.hooks.fishing.heldRodSprite = [it]() -> std::string {
    // The cast gives null both for empty hands and for an item that is not a tool, so only a held
    // fishing rod gets past the next check.
    const auto* tool = it ? dynamic_cast<const ToolBase*>(it->HeldItem()) : nullptr;
    if (!tool || tool->toolType != ToolType::FishingRod) return {};
    return tool->GetToolSprite();
  };
  // The party is captured as a plain pointer, so each call sees its present members, and the
  // vector must outlive the hook. The first match in party order wins: if the second and third
  // members both know the move, the second one's nickname is returned.
  gc.hooks.fishing.surferName = [party]() -> std::string {
    if (!party) return {};
    for (const Zephlet& mon : *party)
      for (const Move& m : mon.Moves())
        if (m.Base().moveName == kSurfMove) return mon.GetNickName();
    return {};
  };
  engine::Ref<FishingGame> g(game);
  // This lambda is not a coroutine itself; it passes on the one FishAt returns, or an empty Co
  // when the game is gone.
  gc.hooks.fishing.fishAt = [g](int area, bool canFish) -> engine::Co {
    if (!g) return {};
    return g->FishAt(area, canFish);
  };
}

// The watch's Player button opens the menu; the watch hands it Back.
void InstallPlayerInfo(PartContext& context, GameController& gc) {
  PlayerInfoMenu& menu = BuildPlayerInfoMenu(context.engine);
  // Player and items are optional for the menu: without them these Refs stay empty, and its pages
  // show no energy and no tools.
  if (context.player) menu.player = engine::Ref<PlayerController>(*context.player);
  if (context.items) menu.bag = context.items->bag;
  menu.saves = context.saves;
  engine::Ref<PlayerInfoMenu> m(menu);
  gc.hooks.fishing.openPlayerInfo = [m](std::function<void()> closed) {
    if (m) m->Open(std::move(closed));
  };
  gc.hooks.fishing.closePlayerInfo = [m] {
    if (m) m->Close();
  };
  // The dump callback keeps a plain pointer and does not test it, so the menu must still exist
  // whenever a dump is written.
  const PlayerInfoMenu* shown = &menu;
  context.AddDump([shown](engine::JsonWriter& w) { shown->WriteDump(w); });
}

}  // namespace

void WriteSkillsDump(const LifeSkills& skills, engine::JsonWriter& w) {
  w.Key("skills").BeginArray();
  for (int i = 0; i < LifeSkills::kSkills; ++i) {
    const auto s = static_cast<LifeSkill>(i);
    w.BeginObject();
    w.Field("skill", LifeSkills::kNames[static_cast<size_t>(i)]);
    w.Field("exp", skills.Exp(s));
    w.Field("level", skills.GetLifeSkillLevel(s));
    w.EndObject();
  }
  w.EndArray();
}

// Returns false only when the fishing data fails to load, with the reason in context.error. A
// missing controller, player, item system or item database counts as success and merely leaves out
// the parts that need it.
bool InstallSkills(PartContext& context) {
  GameController* gc = context.controller;
  if (!gc) return true;
  const LifeSkills* skills = &gc->lifeSkills;
  context.AddDump([skills](engine::JsonWriter& w) { WriteSkillsDump(*skills, w); });
  InstallPlayerInfo(context, *gc);
  // From here on everything belongs to fishing; the skills dump and the menu above are already in
  // place if this returns early.
  if (!context.player || !context.items || !context.itemDb) return true;
  // Loading comes before the game object is created, so a content error leaves no half-built
  // fishing game behind. The variable is declared outside the try block because its lists are
  // moved into the game further down.
  FishingWaters waters;
  try {
    waters = FishingWaters::Load(context.contentDir + "/data/fishing.json", *context.itemDb);
  } catch (const engine::ContentError& e) {
    context.error = e.what();
    return false;
  }
  engine::GameObject& o = context.engine.CreateObject("FishingGame");
  auto& game = o.AddComponent<FishingGame>();
  game.player = engine::Ref<PlayerController>(*context.player);
  game.bag = context.items->bag;
  game.baitMenu = context.items->inventoryMenu;
  // The camera is the one optional part of the fishing game; without it the game's Ref is left as
  // it was constructed.
  if (context.camera) game.camera = engine::Ref<engine::GameObject>(*context.camera);
  game.pondFish = std::move(waters.pond);
  game.riverFish = std::move(waters.river);
  game.oceanFish = std::move(waters.ocean);
  MakeEffects(game, *context.player);
  MakeButtons(context.engine, game);
  PlugHooks(*gc, game, *context.items, context.partyMembers);
  // Any name that is not empty adds the agent, but only "early" sets its flag; another name gives
  // an agent with early false.
  if (!context.fishingAgent.empty()) {
    auto& agent = o.AddComponent<FishingAgent>();
    agent.game = engine::Ref<FishingGame>(game);
    agent.early = context.fishingAgent == "early";
  }
  // Registered last, so a dump of the fishing game is written only when the game was really set
  // up. The plain pointer again requires the game to outlive the dumps.
  const FishingGame* shown = &game;
  context.AddDump([shown](engine::JsonWriter& w) { shown->WriteDump(w); });
  return true;
}

}  // namespace game
