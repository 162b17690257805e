/*
 * Builds the starter traps from map data and wires them to the rest of the game in two stages. The
 * map type is registered first with a shared, still empty StarterLinks, which each trap built from
 * it keeps and joins. Once the party and info menu exist, InstallStarters fills in the callbacks
 * of that same object, so traps already standing reach them without being touched.
 */
#include "game/cutscenes/StarterSetup.h"

#include <cctype>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/data/DataNode.h"
#include "engine/data/JsonWriter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/cutscenes/FirstMonster.h"
#include "game/party/MonInfoMenu.h"
#include "game/party/MonInfoMenuBuilder.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/world/GameLayers.h"
#include "game/zephlets/ZephletDatabase.h"

namespace game {

namespace {

constexpr float kTrapBody = 0.9f;
// The figure stands inside the trap's glass, a little above its base.
constexpr engine::Vec2 kFigureOffset{0, 0.2f};
const engine::Templates::Keys kTrapKeys = {"species", "saveIndex"};

// The sprite name is the species name in lower case plus a fixed ending: "Abc" gives
// "abc_walk_down_0". The cast to unsigned char is needed because tolower is undefined for negative
// values other than EOF.
std::string FigureSprite(const ZephletBase& species) {
  std::string prefix = species.monName;
  for (char& c : prefix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return prefix + "_walk_down_0";
}

void MakeTrap(engine::GameObject& o, const engine::DataNode& config, const ZephletDatabase& db,
              const std::shared_ptr<StarterLinks>& links) {
  const std::string name = config.GetString("species", "");
  const ZephletBase* species = db.FindSpecies(name);
  // Fail has to leave the function, since species is dereferenced further on.
  if (!species) config.Fail("starter trap of unknown species '" + name + "'");
  o.name = FirstMonster::kTemplate;
  o.layer = GameLayers::kInteractableLayer;
  o.AddComponent<engine::SpriteRenderer>(FirstMonster::kFullSprite).SetSortingLayer("Objects");
  o.AddComponent<engine::BoxCollider>().size = {kTrapBody, kTrapBody};
  // FirstMonster::ShowContents finds the figure by this child name, so the two must stay equal.
  engine::GameObject& figure = o.CreateChild("Zephlet");
  figure.localPosition = kFigureOffset;
  figure.AddComponent<engine::SpriteRenderer>(FigureSprite(*species)).SetSortingLayer("Figures");
  auto& trap = o.AddComponent<FirstMonster>();
  trap.species = species;
  trap.links = links;
  // StarterTaken and ShowTraps walk this list, so a trap left out would escape the one-starter
  // rule.
  links->traps.emplace_back(trap);
}

void WriteStoryDump(const StarterLinks& links, const GameController* gc, engine::JsonWriter& w) {
  w.Key("story").BeginObject();
  w.Field("sequence", links.openingSequence ? links.openingSequence() : 0);
  w.Field("starterTaken", links.StarterTaken());
  w.Field("chapter", gc ? gc->hooks.quests.storyChapter() : 0);
  w.EndObject();
}

}  // namespace

std::shared_ptr<StarterLinks> RegisterStarterTemplates(
    engine::Engine& engine, std::shared_ptr<const ZephletDatabase> zephlets) {
  auto links = std::make_shared<StarterLinks>();
  engine.templates().Register(
      FirstMonster::kTemplate, kTrapKeys,
      [zephlets, links](engine::GameObject& o, const engine::DataNode& c) {
        if (!zephlets) throw engine::ContentError("starter trap made without the species");
        MakeTrap(o, c, *zephlets, links);
      });
  return links;
}

void DeclareStarterObjectTypes(engine::Templates& templates) {
  templates.Declare(FirstMonster::kTemplate, kTrapKeys);
}

bool InstallStarterMapObjects(PartContext& context) {
  context.starters = RegisterStarterTemplates(context.engine, context.zephlets);
  return true;
}

bool InstallStarters(PartContext& context) {
  std::shared_ptr<StarterLinks> links = context.starters;
  if (!links) return true;
  // Without a party addToParty stays unset, and Take then refuses.
  if (context.party) {
    engine::Ref<ZephletParty> party(context.party->party);
    links->addToParty = [party](Zephlet mon) {
      if (party) party->AddNewZephletToParty(std::move(mon));
    };
  }
  if (MonInfoMenu* info = context.infoMenu) {
    links->openInfoMenu = MonInfoMenuBuilder::Opener(*info);
    // Held as a Ref, so a menu that is gone reads as closed and ends the wait in
    // FirstMonster::InteractCo.
    engine::Ref<MonInfoMenu> ref(*info);
    links->isInfoMenuOpen = [ref] { return ref && ref->IsOpen(); };
  }
  const GameController* gc = context.controller;
  // gc is captured as a plain pointer, so the controller must outlive the dump; a null one writes
  // chapter 0.
  context.AddDump([links, gc](engine::JsonWriter& w) { WriteStoryDump(*links, gc, w); });
  return true;
}

}  // namespace game
