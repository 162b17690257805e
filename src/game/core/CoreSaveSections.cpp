/*
 * Connects the core's live state to the save as named sections, each a group of callbacks that
 * copy between SaveRecords and the objects themselves. The callbacks run long after the installing
 * call has returned, so they hold plain pointers to the SaveLoad and to parts of the
 * GameController, and both must outlive the registered sections. A section without a save or
 * newGame callback leaves that step to others.
 */
#include "game/core/CoreSaveSections.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/core/NumberText.h"
#include "engine/scene/GameObject.h"
#include "game/core/DeathPack.h"
#include "game/core/GameController.h"
#include "game/core/PassOut.h"
#include "game/core/SaveLoad.h"
#include "game/core/SaveRecords.h"
#include "game/core/StoreKeys.h"

namespace game {

namespace {

// A day outside the year is clamped (and logged) rather than shown as day 0 or 500.
int ReadDay(const SaveRecords& r, engine::Log& log) {
  // A save without the record starts on day 1, and nothing is logged.
  if (!r.Has(StoreKeys::kDaysPlayed)) return 1;
  const int day = r.GetInt(StoreKeys::kDaysPlayed);
  const int kept = std::clamp(day, 1, GameClock::kDaysPerYear);
  // A stored 0 becomes 1 and 500 becomes 140, each with a log entry. The message spells out the
  // limit as text, so it has to change together with kDaysPerYear.
  if (kept != day)
    log.Error(std::string("save: ") + StoreKeys::kDaysPlayed + " " + std::to_string(day) +
              " is outside 1 to 140; using " + std::to_string(kept));
  return kept;
}

void AddProfile(SaveLoad& saves) {
  SaveLoad* s = &saves;
  saves.Register(
      {.name = "tutorial",
       .load = [s](const SaveRecords& r) { s->tutorial = r.GetInt(StoreKeys::kTutorial); },
       .newGame = [s] { s->tutorial = 0; }});
  // There is no newGame callback here, so this section leaves the name and gender as they stand
  // when a new game starts.
  saves.Register({.name = "profile", .load = [s](const SaveRecords& r) {
                    s->playerName = r.GetString(StoreKeys::kPlayerName);
                    s->gender = r.GetInt(StoreKeys::kGender);
                  }});
  saves.Register({.name = "nickname", .load = [s](const SaveRecords& r) {
                    std::string nickname = r.GetString(StoreKeys::kNickname);
                    // This overwrites the name the profile section sets, so profile has to load
                    // first; keep the two registered in this order. An empty nickname leaves the
                    // profile's name in place.
                    if (!nickname.empty()) s->playerName = std::move(nickname);
                  }});
}

void AddClock(SaveLoad& saves, GameController& gc) {
  GameClock* clock = &gc.clock;
  engine::Log* log = &gc.engine().log();
  // Neither clock section has a newGame callback, so the date and time of a new game are not set
  // from here.
  saves.Register({.name = "clock.days",
                  .save =
                      [clock](SaveRecords& r) {
                        r.SetInt(StoreKeys::kDaysPlayed, clock->currGameDay);
                        r.SetInt(StoreKeys::kYearsPlayed, clock->currGameYears);
                      },
                  .load =
                      [clock, log](const SaveRecords& r) {
                        clock->currGameDay = ReadDay(r, *log);
                        // A negative year count is raised to 0, without the log entry a bad day
                        // gets.
                        clock->currGameYears = std::max(0, r.GetInt(StoreKeys::kYearsPlayed));
                      }});
  saves.Register(
      {.name = "clock.time",
       .save =
           [clock](SaveRecords& r) { r.SetString(StoreKeys::kCurrTime, clock->GetTimeString()); },
       .load =
           [clock, log](const SaveRecords& r) {
             std::string error;
             auto text = r.FindString(StoreKeys::kCurrTime);
             // A missing record is passed as nullopt, which lets the reader tell it from an empty
             // string. The returned time is stored even when an error is reported; the error is
             // only logged and does not stop the load.
             clock->gameTime = GameClock::ReadTimeRecord(
                 text ? std::optional<std::string_view>(*text) : std::nullopt, &error);
             if (!error.empty()) log->Error("save: " + error);
           }});
}

// The form stored under kDeathPos: x, a comma, then y, without a space.
std::string PositionText(engine::Vec2 at) {
  return engine::FormatFloat(at.x) + "," + engine::FormatFloat(at.y);
}

void ClearDeathPack(PassOut& passOut) {
  if (DeathPack* pack = passOut.prevDeathPack.Get()) passOut.engine().Destroy(pack->gameObject());
  // Dropping the reference too means that a save made right afterwards finds no pack, whenever the
  // destruction takes effect.
  passOut.prevDeathPack = {};
}

// Written from the pack lying in the world, so the pack and the bag it was taken from are
// always one save; no pack, no record.
void AddDeathPack(SaveLoad& saves, GameController& gc) {
  PassOut* passOut = &gc.passOut();
  saves.Register({.name = "deathPack",
                  .save =
                      [passOut](SaveRecords& r) {
                        const DeathPack* pack = passOut->prevDeathPack.Get();
                        // Both records are written even without a pack, as empty strings, so no
                        // values of an earlier pack stay behind in them.
                        r.SetString(StoreKeys::kDeathPack, pack ? pack->slotData : std::string());
                        r.SetString(
                            StoreKeys::kDeathPos,
                            pack ? PositionText(pack->gameObject().Position()) : std::string());
                      },
                  // A save without a pack takes away the one an earlier load laid.
                  .load =
                      [passOut](const SaveRecords& r) {
                        // The position decides whether there is a pack, not the contents: a pack
                        // with empty slot data still has a position and is laid again.
                        if (!r.GetString(StoreKeys::kDeathPos).empty()) {
                          passOut->SpawnDeathPack();
                        } else {
                          ClearDeathPack(*passOut);
                        }
                      },
                  .newGame = [passOut] { ClearDeathPack(*passOut); }});
}

// A load replaces the experience: a save without the record is a fresh player's.
void AddLifeSkills(SaveLoad& saves, GameController& gc) {
  LifeSkills* skills = &gc.lifeSkills;
  saves.Register({.name = "skills",
                  .save =
                      [skills](SaveRecords& r) {
                        r.SetString(StoreKeys::kLifeSkills, skills->GetLifeSkillSaveData());
                      },
                  .load =
                      [skills](const SaveRecords& r) {
                        skills->Clear();
                        skills->SetLifeSkillFromData(r.GetString(StoreKeys::kLifeSkills));
                      },
                  .newGame = [skills] { skills->Clear(); }});
}

}  // namespace

// Meant to run once for each SaveLoad, since every call registers all the sections again under the
// same names.
void InstallCoreSaveSections(SaveLoad& saves, GameController& controller) {
  AddProfile(saves);
  AddClock(saves, controller);
  AddDeathPack(saves, controller);
  AddLifeSkills(saves, controller);
}

}  // namespace game
