/*
 * Checks evolution by an item used from the bag, from the button press to the start of the
 * evolution. The bag fixture supplies the menu, the party and the items; the evolution manager is
 * installed over the same party, so a use shows in the item count, the menu and the game state
 * together.
 */
#include <string>

#include "game/core/GameController.h"
#include "game/items/BagFixture.h"
#include "game/party/EvolutionManager.h"
#include "game/party/EvolutionSetup.h"

namespace {

using game::GameState;

// The bag with evolution items and the evolution manager over the bag's party.
class EvolutionItemTest : public itemtest::BagFixture {
 protected:
  EvolutionItemTest() {
    game::EvolutionOptions o;
    // Hands out the address of the fixture's own list, so a party assigned later in a test still
    // reaches the manager.
    o.party = [this] { return &party; };
    o.player = engine::Ref<engine::GameObject>(world.player->gameObject());
    manager = &game::InstallEvolution(h.engine(), gc, o);
    gc.StartFreeRoamState();
  }
  void Use(const std::string& code) {
    OpenBag();
    menu().ItemSelected(ButtonOf(code));
    menu().InvChoiceButtons(0);
  }
  game::Zephlet Mon(const char* species) {
    return game::Zephlet::Create(*zephlets.FindSpecies(species), 10, h.engine().random());
  }

  game::EvolutionManager* manager = nullptr;
};

TEST_F(EvolutionItemTest, AnItemItsSpeciesNamesIsUsedUpAndStartsTheEvolution) {
  party = {Mon("Tindle"), Mon("Hexling")};
  bag().AddItem(Item("e7"), 2);  // Shimmer Geode
  Use("e7");
  EXPECT_EQ(Held("e7"), 1);
  EXPECT_FALSE(menu().IsOpen());
  ASSERT_TRUE(manager->IsEvolving());
  // Tindle stands first but does not evolve with this item, so the second member is chosen.
  EXPECT_EQ(manager->evolvingMon(), &party[1]);
  EXPECT_EQ(gc.state(), GameState::Evolution);
  EXPECT_EQ(gc.modes().BelowTop(), GameState::FreeRoam);
}

TEST_F(EvolutionItemTest, AnItemNoMemberEvolvesWithIsKept) {
  party = {Mon("Tindle")};
  bag().AddItem(Item("e7"), 1);
  Use("e7");
  EXPECT_EQ(Held("e7"), 1);
  EXPECT_EQ(LastNotice(), "Item won't have any affect");
  EXPECT_TRUE(menu().IsOpen());
  EXPECT_FALSE(manager->IsEvolving());
}

// The item check ignores the kind: an item listed on a level evolution still evolves.
TEST_F(EvolutionItemTest, AnItemListedOnALevelEvolutionStillEvolves) {
  auto& tindle = const_cast<game::ZephletBase&>(*zephlets.FindSpecies("Tindle"));
  // Level 99 is out of reach for a level 10 monster, so only the item can set this evolution off.
  tindle.evolutions.push_back(
      {zephlets.FindSpecies("Pyrohorn"), 99, "Moon Shard", game::EvolveType::Level});
  party = {Mon("Tindle")};
  EXPECT_FALSE(party[0].CheckIfCanEvolveFromItem("Moon Shard"));
  bag().AddItem(Item("e4"), 1);  // Moon Shard
  Use("e4");
  EXPECT_EQ(Held("e4"), 0);
  ASSERT_TRUE(manager->IsEvolving());
}

}  // namespace
