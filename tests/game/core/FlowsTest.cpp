#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/Flows.h"

namespace coretest {
namespace {

// A townsperson's stage standing in for a later part's: the figure goes in (hidden), the map
// changes under the stage, and the stage ends.
engine::Co StageCo(engine::Ref<engine::GameObject> figure, engine::Engine* e,
                   std::vector<std::string>* calls) {
  co_await engine::WaitSeconds(0.1f);
  if (figure) figure->SetActive(false);
  calls->push_back("figure hidden");
  co_await engine::WaitSeconds(0.1f);
  e->LoadScene("Inside");
  co_await engine::WaitSeconds(0.1f);
  calls->push_back("stage done");
}

class FlowsTest : public CoreFixture {};

TEST_F(FlowsTest, TheGameCoreRunsFlowsThatOutliveTheirObjectsAndTheMap) {
  ASSERT_NE(game::Flows::i, nullptr);
  EXPECT_EQ(game::Flows::i->gameObject().scene(), &h.engine().persistentScene());
  h.engine().RegisterScene("Inside", [](engine::Engine&, engine::Scene&) {});
  engine::GameObject& figure = h.engine().CreateObject("Townsperson");
  game::Flows::i->Run(StageCo(engine::Ref<engine::GameObject>(figure), &h.engine(), &calls),
                      [this] { Log("control handed back"); });
  h.StepSeconds(1);
  const std::vector<std::string> order = {"figure hidden", "stage done", "control handed back"};
  EXPECT_EQ(calls, order);
  EXPECT_TRUE(game::Flows::i->gameObject().ActiveInHierarchy());
}

}  // namespace
}  // namespace coretest
