#include "game/core/SaveLoad.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/app/AppServices.h"
#include "engine/core/NumberText.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"
#include "engine/store/StoreBatch.h"
#include "engine/store/StoreError.h"
#include "game/core/DayCycle.h"
#include "game/core/GameController.h"
#include "game/core/SaveGenerations.h"
#include "game/core/SaveKeyTable.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"

namespace game {

SaveLoad* SaveLoad::sl = nullptr;

namespace {

std::string PositionText(engine::Vec2 at) {
  return engine::FormatFloat(at.x) + "," + engine::FormatFloat(at.y);
}

// The demonstration game's start.
const NewGameStart kDemoStart{4, {19.5f, 129.5f}, 1, {5, 55}, true, std::nullopt, std::nullopt,
                              4, {19.5f, 129.5f}};

}  // namespace

void SaveLoad::Awake() {
  sl = this;
  engine().app().keepScreenOn = true;
}

// The subscriptions capture this, so they must go before the object does. sl is cleared only if no
// later SaveLoad has taken it over.
void SaveLoad::OnDestroy() {
  engine().app().OnPause.Unsubscribe(pauseSub_);
  engine().app().OnClose.Unsubscribe(closeSub_);
  if (sl == this) sl = nullptr;
}

void SaveLoad::Bind(GameController& controller, engine::SecureStore& secure,
                    engine::PlainStore& plain) {
  controller_ = &controller;
  secure_ = &secure;
  plain_ = &plain;
  SaveBinding::Install(bindingPtr_, secure);
  engine::AppServices& app = engine().app();
  app.OnPause.Unsubscribe(pauseSub_);
  app.OnClose.Unsubscribe(closeSub_);
  // Going to the background may be the last the game ever hears: save then.
  pauseSub_ = app.OnPause.Subscribe([this](bool paused) {
    if (paused) SaveAll();
  });
  closeSub_ = app.OnClose.Subscribe([this] { SaveAll(); });
}

// The table, not the caller, fixes a section's steps, so a name outside it or already taken is
// reported and refused.
bool SaveLoad::Register(SaveSection section) {
  const auto row = FindSaveSection(section.name);
  if (!row) {
    Report("no save section is named \"" + section.name + "\"");
    return false;
  }
  for (Registered& r : sections_) {
    if (r.section.name == section.name) {
      Report("the save section \"" + section.name + "\" is registered twice");
      return false;
    }
  }
  sections_.push_back({std::move(section), row->saveStep, row->loadStep});
  return true;
}

void SaveLoad::AddStarterData(std::function<void()> prepare) {
  starters_.push_back(std::move(prepare));
}

std::vector<std::string> SaveLoad::MissingSections() const {
  std::vector<std::string> out;
  for (const SaveSectionRow& row : kSaveSections) {
    const bool found = std::any_of(sections_.begin(), sections_.end(),
                                   [&](const Registered& r) { return r.section.name == row.name; });
    // The prefix gives the names the form used in kPendingHooks, such as "save.npcs".
    if (!found) out.push_back("save." + std::string(row.name));
  }
  return out;
}

// Picks either pass through a member pointer and leaves out step 0. Money, for example, is saved
// at step 15 but loaded at step 2. The pointers lead into sections_, so a Register while they are
// in use could leave them dangling.
std::vector<const SaveLoad::Registered*> SaveLoad::InOrder(int Registered::*step) const {
  std::vector<const Registered*> out;
  for (const Registered& r : sections_)
    if (r.*step > 0) out.push_back(&r);
  std::stable_sort(out.begin(), out.end(), [step](const Registered* a, const Registered* b) {
    return a->*step < b->*step;
  });
  return out;
}

void SaveLoad::Report(const std::string& message) {
  engine().log().Error("save: " + message);
}

// sealedIn: the generation the values kept from before the pass were sealed in; they are
// sealed again in the pass's own.
void SaveLoad::WriteSections(std::vector<std::string>& keys, int sealedIn) {
  SaveRecords records(*secure_);
  for (const Registered* r : InOrder(&Registered::saveStep))
    if (r->section.save) r->section.save(records);
  keys = records.written();
  for (const char* key : kCarriedSaveKeys) {
    if (secure_->Has(key) && std::find(keys.begin(), keys.end(), key) == keys.end()) {
      secure_->Reseal(key, sealedIn);
      keys.emplace_back(key);
    }
  }
  ResealLeftOver(keys, sealedIn);
}

// A save key the pass did not write (a section that had nothing to say) keeps its value in
// the new generation; one that no longer opens is dropped, as nothing could read it.
void SaveLoad::ResealLeftOver(const std::vector<std::string>& written, int sealedIn) {
  for (const std::string& key : SaveGenerations(*secure_).PresentSaveKeys("")) {
    if (std::find(written.begin(), written.end(), key) != written.end()) continue;
    try {
      secure_->Reseal(key, sealedIn);
    } catch (const engine::StoreError&) {
      secure_->Delete(key);
    }
  }
}

// The previous save is kept as the backup in the same transaction, and only when it can be
// read: a damaged save never replaces the last good one.
bool SaveLoad::SaveAll() {
  if (!gameStarted || !secure_) return false;
  binding_.Refresh(*secure_);
  engine::StoreBatch batch(*secure_);
  try {
    SaveGenerations generations(*secure_, &binding_);
    SaveManifest manifest;
    manifest.generation = generations.NextGeneration();
    const SaveGenerations::Check current = generations.Current();
    if (current.state == SaveGenerations::State::Sound ||
        current.state == SaveGenerations::State::Legacy) {
      generations.KeepAsBackup(current.manifest);
    }
    const int sealedIn = binding_.current;
    binding_.current = manifest.generation;
    WriteSections(manifest.keys, sealedIn);
    secure_->SetString(StoreKeys::kSaveManifest, manifest.Write());
  } catch (const std::exception& e) {
    batch.Rollback();
    binding_.Refresh(*secure_);
    Report(std::string("the game could not be saved: ") + e.what());
    return false;
  }
  const bool committed = batch.Commit();
  binding_.Refresh(*secure_);
  if (!committed) {
    Report("the game could not be saved; the previous save is kept");
    return false;
  }
  return true;
}

void SaveLoad::ReadSections() {
  const SaveRecords records(*secure_);
  for (const Registered* r : InOrder(&Registered::loadStep)) {
    if (!r->section.load) continue;
    try {
      r->section.load(records);
    } catch (const std::exception& e) {
      // Names the section that failed; those run before it have already been applied and are not
      // undone.
      throw std::runtime_error("\"" + r->section.name + "\": " + e.what());
    }
  }
}

bool SaveLoad::LoadAll() {
  if (!secure_) return false;
  binding_.Refresh(*secure_);
  std::string problem = CurrentSaveProblem();
  if (problem.empty()) {
    try {
      ReadSections();
    } catch (const std::exception& e) {
      problem = e.what();
    }
  }
  if (!problem.empty()) {
    const std::string message = "the saved game cannot be read: " + problem;
    Report(message);
    OnLoadFailed.Invoke(message);
    return false;
  }
  StartClock();
  gameStarted = true;
  return true;
}

bool SaveLoad::HasSavedGame() const {
  // A stored name is enough, even before the first full save; a damaged save counts too.
  return secure_ && (secure_->Has(StoreKeys::kPlayerName) ||
                     SaveGenerations(*secure_).Current().state != SaveGenerations::State::None);
}

std::string SaveLoad::CurrentSaveProblem() const {
  if (!secure_) return {};
  binding_.Refresh(*secure_);
  const SaveGenerations::Check current = SaveGenerations(*secure_).Current();
  return current.state == SaveGenerations::State::Damaged ? current.problem : std::string();
}

bool SaveLoad::BackupAvailable() const {
  if (!secure_) return false;
  binding_.Refresh(*secure_);
  return SaveGenerations(*secure_).Backup().state == SaveGenerations::State::Sound;
}

bool SaveLoad::RestoreBackup() {
  if (!secure_) return false;
  bool restored = false;
  {
    engine::StoreBatch batch(*secure_);
    try {
      restored = SaveGenerations(*secure_, &binding_).RestoreBackup() && batch.Commit();
    } catch (const std::exception& e) {
      batch.Rollback();
      Report(std::string("the backup could not be restored: ") + e.what());
    }
  }
  binding_.Refresh(*secure_);
  return restored;
}

// The first tick after a start only marks it: the saved minute is shown, not skipped.
void SaveLoad::StartClock() {
  if (controller_->days().ClockRunning()) return;
  controller_->clock.firstTickOnStart = false;
  controller_->days().StartClock();
}

void SaveLoad::PlaceForNewGame(const NewGameStart& start) {
  GameHooks& hooks = controller_->hooks;
  if (start.movePlayer) {
    StartCo(hooks.world.setMap(start.mapId));
    hooks.world.setPlayerPos(PositionText(start.position));
  }
  secure_->SetString(StoreKeys::kSpawnPos, PositionText(start.spawnPos));
  secure_->SetInt(StoreKeys::kSpawnMap, start.spawnMap);
}

// An old game's records (its quests, its death pack, its tutorial step) must not leak into
// the new one; the old save itself stays as the backup.
void SaveLoad::ClearForNewGame() {
  engine::StoreBatch batch(*secure_);
  try {
    SaveGenerations generations(*secure_, &binding_);
    const SaveGenerations::Check current = generations.Current();
    if (current.state == SaveGenerations::State::Sound ||
        current.state == SaveGenerations::State::Legacy) {
      generations.KeepAsBackup(current.manifest);
    }
    const std::string backup = StoreKeys::kBackupPrefix;
    for (const std::string& name : secure_->Keys()) {
      if (name.starts_with(backup) || name == StoreKeys::kPlayerName || name == StoreKeys::kGender)
        continue;
      secure_->Delete(name);
    }
    // With the manifest gone, what is kept is sealed as outside any save, as a reopened
    // store would read it.
    const int sealedIn = binding_.current;
    binding_.current = 0;
    for (const char* key : {StoreKeys::kPlayerName, StoreKeys::kGender}) {
      try {
        secure_->Reseal(key, sealedIn);
      } catch (const engine::StoreError&) {
        secure_->Delete(key);  // unreadable: the intro asks again
      }
    }
  } catch (const std::exception& e) {
    batch.Rollback();
    binding_.Refresh(*secure_);
    Report(std::string("the old game's records could not be cleared: ") + e.what());
    return;
  }
  batch.Commit();
  binding_.Refresh(*secure_);
}

// Order matters: the old records go before new values are written, the clock is set before the
// sections' newGame calls, and SetFirstTimeData raises gameStarted, without which the closing
// SaveAll would do nothing.
void SaveLoad::SetNewGame(const NewGameStart& start) {
  ClearForNewGame();
  // An unset name or gender keeps what is stored.
  if (start.playerName) secure_->SetString(StoreKeys::kPlayerName, *start.playerName);
  if (start.gender) secure_->SetInt(StoreKeys::kGender, *start.gender);
  gender = secure_->GetInt(StoreKeys::kGender, 0);
  GameClock& clock = controller_->clock;
  clock.currGameDay = start.day;
  clock.currGameYears = 0;
  PlaceForNewGame(start);
  clock.gameTime = start.time;
  for (const Registered& r : sections_)
    if (r.section.newGame) r.section.newGame();
  SetFirstTimeData();
  StartClock();
  // After the clearing, the current keys lack a manifest while the backup has one, so they are
  // judged damaged and not kept: the old game survives this save as the backup. The next SaveAll
  // replaces it with the new game.
  SaveAll();
}

// The name is the one the intro stored: only the demonstration game is called "Nova".
void SaveLoad::SetFirstTimeData() {
  plain_->SetInt(StoreKeys::kFavMon, -1);
  playerName = secure_->GetString(StoreKeys::kPlayerName, "");
  gender = secure_->GetInt(StoreKeys::kGender, 0);
  gameStarted = true;
}

void SaveLoad::SetDemoUp() {
  for (const Registered& r : sections_)
    if (r.section.newGame) r.section.newGame();
  SetFirstTimeData();
  // Set after SetFirstTimeData, which would replace it with the stored name.
  playerName = kDemoName;
  // LATER(trade): the wallet's starting 20.
  GameClock& clock = controller_->clock;
  clock.currGameDay = kDemoStart.day;
  clock.gameTime = kDemoStart.time;
  StartClock();
  PlaceForNewGame(kDemoStart);
  // Map and position are written directly, as the demonstration start ends without a SaveAll.
  secure_->SetInt(StoreKeys::kCurrMap, kDemoStart.mapId);
  secure_->SetString(StoreKeys::kPlayerPos, PositionText(kDemoStart.position));
  secure_->SetString(StoreKeys::kNickname, kDemoName);
  // LATER(farm): the farm's starting objects; LATER(window): the first tutorial pop-up.
}

void SaveLoad::SetAllStarterData() {
  // After a load it would put back what the save just restored.
  if (gameStarted) {
    engine().log().Info("save: the starter data is only set before a game starts");
    return;
  }
  for (const auto& prepare : starters_) prepare();
  plain_->SetString(StoreKeys::kVersion, engine().app().versionText);
}

void SaveLoad::SetTutorial(int num) {
  // Stored at once: the tutorial has a load step but no save step, and enters the manifest as a
  // carried key.
  secure_->SetInt(StoreKeys::kTutorial, num);
  tutorial = num;
}

void SaveLoad::LocalMessage(const std::string& message) {
  controller_->hooks.ui.localMessage(message);
}

TimeOfDay SaveLoad::GetTimeOfDay() const {
  return controller_->clock.GetTimeOfDay();
}

}  // namespace game
