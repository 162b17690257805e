/*
 * Creates the evolution manager, connects it to the controller's party hooks and reports its state
 * in a dump. The PartContext overload gathers the options from the context and passes them to the
 * other InstallEvolution, then registers the dump. The hooks and the dump hold Refs to the
 * manager, so they still work after it is destroyed.
 */
#include "game/party/EvolutionSetup.h"

#include <string>

#include "engine/Engine.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/PartContext.h"
#include "game/party/EvolutionManager.h"
#include "game/world/PlayerController.h"
#include "game/zephlets/Zephlet.h"

namespace game {

EvolutionManager& InstallEvolution(engine::Engine& engine, GameController& controller,
                                   EvolutionOptions options) {
  engine::GameObject& object = engine.CreateObject("EvolutionManager");
  auto& manager = object.AddComponent<EvolutionManager>();
  manager.player = options.player;
  manager.camera = options.camera;
  manager.controller = engine::Ref<GameController>(controller);
  engine::Ref<EvolutionManager> ref(manager);
  auto party = std::move(options.party);
  controller.hooks.party.checkForEvolutions = [ref, party]() -> engine::Co {
    // With the manager gone, the caller gets an empty coroutine and no member is checked.
    if (!ref) return engine::Co();
    return ref->CheckForEvolutions(party);
  };
  controller.hooks.party.evolveWithItem = [ref](Zephlet& mon, std::string item) {
    return ref && ref->EvolveWithItem(mon, item);
  };
  return manager;
}

void WriteEvolutionDump(const EvolutionManager* manager, engine::JsonWriter& out) {
  out.Key("evolution").BeginObject();
  // No manager and no running evolution look the same in the dump: active is false and species is
  // null.
  const Zephlet* mon = manager ? manager->evolvingMon() : nullptr;
  out.Field("active", mon != nullptr);
  out.Key("species");
  if (mon) {
    out.String(mon->Base().monName);
  } else {
    out.Null();
  }
  out.EndObject();
}

bool InstallEvolution(PartContext& context) {
  EvolutionOptions o;
  std::vector<Zephlet>* members = context.partyMembers;
  // Captures only the pointer, so the vector itself must outlive the hook; changes to its contents
  // are seen at the next check.
  o.party = [members] { return members; };
  if (context.player) o.player = engine::Ref<engine::GameObject>(context.player->gameObject());
  o.camera = engine::Ref<engine::GameObject>(context.camera);
  engine::Ref<EvolutionManager> manager(
      InstallEvolution(context.engine, *context.controller, std::move(o)));
  context.AddDump([manager](engine::JsonWriter& w) { WriteEvolutionDump(manager.Get(), w); });
  return true;
}

}  // namespace game
