#include <gtest/gtest.h>

#include <string>

#include "app/GameSetup.h"
#include "app/Options.h"
#include "app/StateDump.h"
#include "engine/data/DataNode.h"
#include "engine/scene/Templates.h"
#include "engine/tiles/TiledMapLoader.h"
#include "game/world/PendingObjectTypes.h"
#include "testkit/Harness.h"

namespace {

// The game as the executable sets it up registers a template for every object type its maps
// place, and none of the pending list: a part that lands takes its types off the list.
TEST(ShippedObjectTypes, EveryPlacedTypeIsRegisteredAndNoPendingOneIs) {
  testkit::Harness h;
  app::Options options;
  options.headless = true;
  options.newGame = true;
  options.contentDir = ZEPH_CONTENT_DIR;
  app::StateDump dump(h.engine());
  app::GameSetup setup(h.engine(), options);
  std::string error;
  ASSERT_TRUE(setup.Start(dump, error)) << error;
  const engine::Templates& templates = h.engine().templates();
  for (const game::PendingObjectType& pending : game::kPendingObjectTypes)
    EXPECT_FALSE(templates.Has(pending.name)) << pending.name << " is registered: take it off";
  const std::string maps = std::string(ZEPH_CONTENT_DIR) + "/maps";
  const engine::DataNode world = engine::DataNode::LoadFile(maps + "/world.json")["maps"];
  for (size_t m = 0; m < world.Size(); ++m) {
    const engine::TiledMap map =
        engine::TiledMapLoader::Load(maps + "/" + world[m].GetString("file", ""));
    for (const engine::TiledLayer& layer : map.layers)
      for (const engine::TiledObject& o : layer.objects)
        EXPECT_TRUE(templates.Has(o.type)) << map.source << ": " << o.type;
  }
  EXPECT_TRUE(h.errors().empty());
}

}  // namespace
