#pragma once

#include <memory>

#include "engine/scene/Ref.h"
#include "game/party/ZephletPC.h"

namespace engine {
class Engine;
class JsonWriter;
class PlainStore;
class Templates;
}  // namespace engine

namespace game {

class BattleSystem;
class CloudMenu;
class GameController;
class ItemSystem;
class PartyScreen;
class PlayerController;
class ZephletParty;

// The "ZephletPC" map object (a storage terminal). Before the maps are built; the links are
// filled by InstallPartyHooks.
std::shared_ptr<PartyLinks> RegisterPartyTemplates(engine::Engine& engine);
// The same type, made as a bare marker: for a world built without the party (a test's).
void DeclarePartyObjectTypes(engine::Templates& templates);

struct PartyParts {
  ZephletParty& party;
  PartyScreen* screen = nullptr;  // none without a player
  CloudMenu* cloud = nullptr;
};

// The party on the player's object (on an object of its own without a player), the favourite
// in `settings`, the party's canvas, and the core's party hooks (healAll,
// addFriendShipNewDay, refreshPartySlots, openPartyScreen), the player's follower and the
// back key of the menus.
PartyParts InstallPartyHooks(engine::Engine& engine, GameController& controller,
                             PlayerController* player, engine::PlainStore* settings,
                             const std::shared_ptr<PartyLinks>& links);

// The battle's party screen, storage and nickname hooks.
void ConnectPartyToBattle(PartyParts& parts, BattleSystem& battle);
// The bag's items go to the member the party screen chooses.
void ConnectPartyToItems(PartyParts& parts, ItemSystem& items);

// "party" and "storage" (monster lists), "favMon" and "follower" ({species, x, y} or null).
void WritePartyDump(const ZephletParty& party, engine::JsonWriter& out);
// "partyScreen" {open, choiceMenu, switchMenu, selected, message} and "cloudMenu" {open,
// currID, message}; null without a player.
void WritePartyMenusDump(const PartyParts& parts, engine::JsonWriter& out);

}  // namespace game
