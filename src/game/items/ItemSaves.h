#pragma once

namespace game {

class ItemSystem;
class SaveLoad;

// The items' share of the saved game: the bag and the shipping chest, the built chests, the
// selected hot-bar place and the hot bar's items after the bag has loaded.
void InstallItemSaves(SaveLoad& saves, ItemSystem& items);

}  // namespace game
