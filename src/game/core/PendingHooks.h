#pragma once

#include <string_view>

namespace game {

// The hooks of GameHooks that the shipped game leaves unplugged because the part that plugs
// them is not built yet, by that part. A test builds the shipped game and fails on any other
// unplugged hook, and on any hook here that is in fact plugged: the part that lands removes
// its lines in the same change.
inline constexpr std::string_view kPendingHooks[] = {
    // save and load
    "saveLoad.gameStarted",
    "saveLoad.saveAll",
    "saveLoad.getString",
    "saveLoad.setString",
    "saveLoad.getInt",
    // game window and top menu, bag menu and hot bar
    "gameWindow.openMenu",
    "gameWindow.closeMenu",
    "gameWindow.openBagMenu",
    "gameWindow.isBagMenuVisible",
    "gameWindow.closeInventory",
    "gameWindow.showTopButton",
    "gameWindow.showHotBarMenu",
    "gameWindow.showHotBarPullOut",
    "gameWindow.showInteractButton",
    "gameWindow.showWorldCamera",
    // party, party screen and evolution
    "party.checkForEvolutions",
    "party.healAll",
    "party.addFriendShipNewDay",
    "party.refreshPartySlots",
    // items and inventory
    "inventory.bagNonToolSlotCount",
    "inventory.bagGetSlotData",
    "inventory.bagClearSlotsButTools",
    "inventory.slotCountOf",
    "inventory.takeAllIntoBag",
    "inventory.chooseFromPack",
    // townspeople
    "npcs.npcTransitions",
    // farm
    "farm.setSkyDrop",
    "farm.dailyResetAllFarmObjects",
    "farm.setUpAllFarmAutoTiles",
    // wallet, shops and the shipping chest
    "trade.loseMoneyOnDeath",
    "trade.sellAllChestItems",
    // fishing, and the rod in the hot bar
    "fishing.heldRodSprite",
    "fishing.fishAt",
};

}  // namespace game
