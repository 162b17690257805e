/*
 * Wires the party into the game in steps that pass their results on through PartContext. The map
 * object step leaves partyLinks, InstallParty uses them to make the shared PartyParts, and
 * InstallPartyLinks joins those parts to the items, the battle and the info menu, skipping what is
 * absent.
 */
#include "game/party/PartyInstall.h"

#include <memory>

#include "engine/Engine.h"
#include "engine/data/JsonWriter.h"
#include "game/core/PartContext.h"
#include "game/party/CloudMenu.h"
#include "game/party/MonInfoMenu.h"
#include "game/party/MonInfoMenuBuilder.h"
#include "game/party/PartyScreen.h"
#include "game/party/PartySetup.h"
#include "game/party/ZephletParty.h"
#include "game/zephlets/ZephletSaves.h"

namespace game {

bool InstallPartyMapObjects(PartContext& context) {
  context.partyLinks = RegisterPartyTemplates(context.engine);
  return true;
}

bool InstallParty(PartContext& context) {
  context.party = std::make_shared<PartyParts>(InstallPartyHooks(
      context.engine, *context.controller, context.player, context.plain, context.partyLinks));
  // Points into the parts owned by context.party. The load callback below captures this bare
  // pointer, so the parts must outlive the saves.
  ZephletParty* party = &context.party->party;
  context.partyMembers = &party->Zephlets;
  if (context.saves && context.zephlets)
    InstallZephletSaves(*context.saves, party->Zephlets, party->StorageZephlets, *context.zephlets,
                        context.engine.log(), [party] { party->SetFollowMonOnLoad(); });
  // The dump callback holds a share of its own, which keeps the parts alive as long as it is
  // registered.
  std::shared_ptr<PartyParts> parts = context.party;
  context.AddDump([parts](engine::JsonWriter& w) {
    WritePartyDump(parts->party, w);
    WritePartyMenusDump(*parts, w);
  });
  return true;
}

bool InstallPartyLinks(PartContext& context) {
  if (!context.party) return true;
  PartyParts& parts = *context.party;
  if (context.items) ConnectPartyToItems(parts, *context.items);
  if (context.battle) ConnectPartyToBattle(parts, *context.battle);
  MonInfoMenu& info = MonInfoMenuBuilder::Create(context.engine);
  context.infoMenu = &info;
  if (PartyScreen* screen = parts.screen) {
    screen->openInfoMenu = MonInfoMenuBuilder::Opener(info);
    screen->isInfoMenuOpen = [&info] { return info.IsOpen(); };
    screen->closeInfoMenu = [&info] { info.Close(); };
  }
  if (CloudMenu* cloud = parts.cloud) cloud->openInfoMenu = MonInfoMenuBuilder::Opener(info);
  return true;
}

}  // namespace game
