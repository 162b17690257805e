#pragma once

namespace game {

struct PartContext;

// The party's map objects ("ZephletPC"), before the world is built.
bool InstallPartyMapObjects(PartContext& context);
// After the world: the party on the player, its menus and hooks, its share of the save (the
// follower is made again from "FavMon" once the lists are read) and its dump.
bool InstallParty(PartContext& context);
// Once the items and the battle exist: the party screen chooses for both, and the info menu
// opens from the party screen and the cloud.
bool InstallPartyLinks(PartContext& context);

}  // namespace game
