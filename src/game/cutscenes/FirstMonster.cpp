/*
 * Lets the player look at a starter and take it, as a coroutine that asks two yes/no questions.
 * The traps reach the party, the info menu and one another through one shared StarterLinks, so a
 * single taken trap closes the others. The monster is made on demand and handed over by Take, and
 * the trap's look is redrawn from hasTaken after loading and after taking.
 */
#include "game/cutscenes/FirstMonster.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/seq/Wait.h"
#include "game/core/GameController.h"

namespace game {

namespace {

const std::vector<std::string> kYesNo{"Yes", "No"};
constexpr int kYes = 0;
constexpr const char* kFigureChild = "Zephlet";

}  // namespace

bool StarterLinks::StarterTaken() const {
  for (const engine::Ref<FirstMonster>& t : traps)
    if (t && t->hasTaken) return true;
  return false;
}

void StarterLinks::ShowTraps() const {
  for (const engine::Ref<FirstMonster>& t : traps)
    if (FirstMonster* trap = t.Get()) trap->ShowContents();
}

std::string FirstMonster::StatsQuestion(const std::string& species) {
  return "Would you like to check out " + species + "'s stats?";
}

std::string FirstMonster::ChooseQuestion(const std::string& species) {
  return "Would you like to choose " + species + "?";
}

std::string FirstMonster::ChosenText(const std::string& species) {
  return species + " joined your party! Take good care of it.";
}

void FirstMonster::LoadUsed(bool used) {
  hasTaken = used;
  ShowContents();
}

// Null when no monster was made yet and there is no species to make one from.
Zephlet* FirstMonster::Mon() {
  if (!mon && species) {
    const auto now = engine().app().Now();
    mon = Zephlet::CreateNew(*species, kStarterLevel, engine().random(),
                             FormatCatchDate(now.month, now.day, now.year));
  }
  return mon ? &*mon : nullptr;
}

bool FirstMonster::Take() {
  // Mon() runs before the party call, so the monster exists when it is handed over; unset links or
  // an already taken trap refuse without touching the party.
  if (hasTaken || !Mon() || !links || !links->addToParty || links->StarterTaken()) return false;
  links->addToParty(*mon);
  hasTaken = true;
  ShowContents();
  return true;
}

// The trap's look follows its flag: the figure inside while full.
void FirstMonster::ShowContents() {
  // Testing hasTaken first keeps a taken trap in view, empty, even after the crew has run off.
  const bool gone = !hasTaken && links && links->crewTookTheRest && links->crewTookTheRest();
  gameObject().SetActive(!gone);
  if (auto* sprite = gameObject().GetComponent<engine::SpriteRenderer>())
    sprite->SetSprite(hasTaken ? kEmptySprite : kFullSprite);
  if (engine::GameObject* figure = gameObject().FindChild(kFigureChild))
    figure->SetActive(!hasTaken);
}

engine::Co FirstMonster::Interact() {
  return InteractCo(engine::Ref<FirstMonster>(*this));
}

// Look, then choose: declining at either question leaves the trap as it was.
engine::Co FirstMonster::InteractCo(engine::Ref<FirstMonster> self) {
  GameController* gc = GameController::Instance;
  if (!self || !gc || !self->Mon()) co_return;
  auto& ask = gc->hooks.dialogue.showDialogText;
  if (self->hasTaken) {
    co_await ask(kEmpty, {});
    co_return;
  }
  if (self->links && self->links->StarterTaken()) {
    co_await ask(kClosed, {});
    co_return;
  }
  const std::string name = self->mon->Base().monName;
  // An empty optional never equals kYes, so a question that ends without an answer counts as No.
  const std::optional<int> look = co_await ask(StatsQuestion(name), kYesNo);
  // The trap can go away during a wait, so self is tested again before it is next used.
  if (!self) co_return;
  // This copy keeps the menu callbacks alive through the wait below even if the trap is destroyed.
  std::shared_ptr<StarterLinks> links = self->links;
  if (look == kYes && links && links->openInfoMenu && self->mon) {
    links->openInfoMenu(*self->mon);
    auto closed = [links] { return !links->isInfoMenuOpen || !links->isInfoMenuOpen(); };
    co_await engine::WaitUntil(closed);
  }
  if (!self) co_return;
  const std::optional<int> choose = co_await ask(ChooseQuestion(name), kYesNo);
  if (!self || choose != kYes || !self->Take()) co_return;
  co_await ask(ChosenText(name), {});
  co_await gc->hooks.cutscenes.playCutscene(kChosenCutscene);
}

}  // namespace game
