/*
 * Fills a hooks table with closures that forward to the save manager. Each closure keeps its own
 * copy of the Ref and tests it at every call: with nothing behind it, reads give a default, and
 * writes and saves do nothing.
 */
#include "game/core/SaveLoadHooks.h"

#include "engine/scene/Ref.h"
#include "engine/store/PlainStore.h"
#include "engine/store/SecureStore.h"
#include "engine/store/StoreError.h"
#include "game/core/SaveLoad.h"

namespace game {

void InstallSaveLoadHooks(GameHooks::SaveLoad& hooks, SaveLoad& saves) {
  engine::Ref<SaveLoad> s(saves);
  hooks.gameStarted = [s] { return s && s->gameStarted; };
  hooks.saveAll = [s] {
    if (s) s->SaveAll();
  };
  hooks.getString = [s](std::string key) {
    if (!s) return std::string();
    try {
      return s->secure().GetString(key, "");
    } catch (const engine::StoreError&) {
      return std::string();
    }
  };
  hooks.setString = [s](std::string key, std::string value) {
    if (s) s->secure().SetString(key, value);
  };
  hooks.getInt = [s](std::string key) {
    if (!s) return 0;
    try {
      return s->secure().GetInt(key, 0);
    } catch (const engine::StoreError&) {
      return 0;
    }
  };
  hooks.setInt = [s](std::string key, int value) {
    if (s) s->secure().SetInt(key, value);
  };
  // Read from the plain store; an empty Ref gives the caller's own fallback.
  hooks.getSetting = [s](std::string key, int fallback) {
    return s ? s->plain().GetInt(key, fallback) : fallback;
  };
}

}  // namespace game
