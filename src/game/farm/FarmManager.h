#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/seq/Co.h"
#include "game/farm/FarmData.h"
#include "game/farm/FarmRecords.h"
#include "game/items/ItemType.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

namespace game {

class Breakable;
class Buildable;
class BuildCursor;
class BuildMenu;
class BuildItem;
class DropPool;
class FarmPlot;
class Inventory;
class LeafPool;
class ItemBase;
class ItemDatabase;
class ItemSystem;
class MapManager;
class MapMonster;
class Zephlet;
class ZephletDatabase;

// The farm, one per game: its plots and breakables (children of their parents, in the save
// records' order), the turn of the day, the dig and the three records. Reached through i.
class FarmManager : public engine::Component {
 public:
  static FarmManager* i;
  static constexpr const char* kFarmland = "farmland";
  static constexpr float kInteractRadius = 0.3f;
  static constexpr float kSolidRadius = 0.2f;

  FarmData data;
  std::shared_ptr<const ZephletDatabase> species;  // what the forage battles name
  engine::Ref<engine::GameObject> cropParent;
  engine::Ref<engine::GameObject> farmBreakables;
  engine::Ref<ItemSystem> items;
  const ItemDatabase* itemDb = nullptr;  // the game's, which outlives the farm
  engine::Ref<MapManager> maps;
  engine::Ref<DropPool> drops;
  engine::Ref<LeafPool> leaves;
  engine::Ref<BuildCursor> cursor;
  engine::Ref<BuildMenu> buildMenu;
  engine::Ref<engine::GameObject> monParent;
  // The storage cloud, whose monsters with isInFarm live on the farm.
  std::function<std::vector<Zephlet>*()> storage;
  engine::Vec2 farmMonSpawnPos{30.5f, 62.5f};
  engine::Ref<engine::GameObject> farmBuildables;
  // The sky behind the farm (none in a world without it): by day, at dusk and dawn, at night.
  engine::Ref<engine::SpriteRenderer> skyDropFarm;
  std::array<std::string, 3> skySprites{"sky_day", "sky_dusk", "sky_night"};

  void Awake() override;
  void OnDestroy() override;
  // The sky follows every change of the time of day, not only the clock's fixed events.
  void Update() override;

  // The sky backdrop's picture for the time of day now.
  void SetSkyDrop();

  // What the player holds and carries.
  const ItemBase* HeldItem() const;
  std::string HeldItemImage() const;
  Inventory* Bag() const;
  bool BagHasEmptySpot() const;
  bool HoldsTool(ToolType type) const;
  bool HasTool(ToolType type) const;
  // The tool that works on a breakable (the "AutoSwap" setting: 0 anywhere in the bag, 1 only
  // in hand), or none.
  const ItemBase* UsableTool(ToolType type) const;
  void Harvested(const FarmPlant& plant);

  // Plots.
  FarmPlot& CreatePlot(engine::Vec2i cell);
  FarmPlot* PlotAt(engine::Vec2i cell) const;
  std::vector<FarmPlot*> Plots() const;
  // The cell in front of the player, by floor on both axes.
  engine::Vec2i FrontCell() const;
  bool IsFarmGround(engine::Vec2i cell) const;
  bool IsCellFree(engine::Vec2i cell) const;
  // The shovel in hand, farm ground in front and nothing on it.
  bool CanDig() const;
  engine::Co DigCo();

  // Breakables.
  Breakable* CreateBreakable(int id, engine::Vec2i cell);
  std::vector<Breakable*> Breakables() const;

  // Placed pieces (only on maps 3 and 4).
  std::vector<Buildable*> Buildables() const;
  // Nothing solid there, and every piece already there of the other kind (ground or object).
  bool IsSpotEmpty(const BuildableTemplate& kind, engine::Vec2i cell) const;
  // The held build item placed on the cell in front (the held interaction point under the
  // turn lock); false when there is none or the cell is taken.
  bool PlaceBuildItem();
  Buildable* CreateBuildable(const BuildItem& item, engine::Vec2i cell);
  void SetUpAllFarmAutoTiles();

  // Troughs and the monsters living on the farm.
  std::vector<Buildable*> Troughs() const;
  std::vector<MapMonster*> FarmMonsters() const;
  void SetUpAllFarmMonsters();
  // The graze button: in with a trough placed, or back to storage; what to tell the player.
  std::string SendMonsterToFarm(Zephlet& mon);

  // The turn of the day: monsters gain friendship (more where a trough was filled, one
  // trough a monster), then every plot checks its growth.
  void DailyResetAllFarmObjects();

  // The records (a load replaces what the farm holds).
  std::string CropsRecord() const;
  std::string BreakablesRecord() const;
  std::string BuildablesRecord() const;
  void LoadCrops(std::string_view record);
  void LoadFarmBreakables(std::string_view record);
  void LoadFarmBuildables(std::string_view record);
  void ClearFarm();
  // The new game's farm: no plots, a field of rocks, trees, grass and bushes to clear.
  void SetNewGameFarm();
  static std::string NewGameBreakables();

 private:
  int skyShownFor_ = -1;  // the time of day the backdrop last showed

  void Skipped(std::string_view record, std::string_view entry, std::string_view why) const;
};

}  // namespace game
