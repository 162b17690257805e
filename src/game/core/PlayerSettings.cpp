/*
 * Reads the preferences from the plain store into a struct, passes the volumes to the mixer and
 * lists the values for a dump. Volumes and battle speed are limited while loading, but the text
 * speed keeps its stored value until LettersPerSecond is asked. The struct is a copy, so a later
 * change in the store shows only after another Load.
 */
#include "game/core/PlayerSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/data/JsonWriter.h"
#include "engine/store/PlainStore.h"
#include "game/core/StoreKeys.h"

namespace game {

namespace {

float Volume(const engine::PlainStore& plain, const char* key, float fallback) {
  const float dB = plain.GetFloat(key, fallback);
  return std::clamp(dB, PlayerSettings::kSilence, PlayerSettings::kLoudest);
}

}  // namespace

PlayerSettings PlayerSettings::Load(engine::PlainStore& plain) {
  // The sound key stands for all three: once it exists, missing volumes are not written, only read
  // with their defaults.
  if (!plain.Has(StoreKeys::kSound)) {
    plain.SetInt(StoreKeys::kSound, 0);
    plain.SetFloat(StoreKeys::kMusic, kMusicDefault);
    plain.SetFloat(StoreKeys::kSfx, kSfxDefault);
  }
  if (!plain.Has(StoreKeys::kBattleSpeed)) plain.SetFloat(StoreKeys::kBattleSpeed, 1);
  PlayerSettings s;
  // Stored the other way round: 0 is on.
  s.soundOn = plain.GetInt(StoreKeys::kSound, 0) == 0;
  s.music = Volume(plain, StoreKeys::kMusic, kMusicDefault);
  s.sfx = Volume(plain, StoreKeys::kSfx, kSfxDefault);
  s.moveState = plain.GetInt(StoreKeys::kMoveState, 0) == 0 ? 0 : 1;
  s.textSpeed = plain.GetInt(StoreKeys::kTextSpeed, kNormalTextSpeed);
  const float speed = plain.GetFloat(StoreKeys::kBattleSpeed, 1);
  // NaN would pass through clamp unchanged, so non-finite values become 1 instead; a stored 0
  // becomes 0.5, and SpeedMultiplier then gives 2.
  s.battleSpeed = std::isfinite(speed) ? std::clamp(speed, kMinBattleSpeed, kMaxBattleSpeed) : 1;
  s.colorType = plain.GetInt(StoreKeys::kColorType, 0);
  s.askName = plain.GetInt(StoreKeys::kAskName, 0);
  s.autoSwap = plain.GetInt(StoreKeys::kAutoSwap, 0);
  s.footSteps = plain.GetInt(StoreKeys::kFootSteps, 0);
  s.siren = plain.GetInt(StoreKeys::kSiren, 0);
  const int orient = plain.GetInt(StoreKeys::kOrient, 0);
  s.orientation = orient >= 0 && orient <= 3 ? orient : 0;
  return s;
}

void PlayerSettings::ApplyToMixer(engine::AudioSystem& audio) const {
  audio.SetFloat(engine::AudioSystem::kMaster, soundOn ? 0 : kSilence);
  audio.SetFloat(engine::AudioSystem::kMusic, music);
  audio.SetFloat(engine::AudioSystem::kSfx, sfx);
}

int PlayerSettings::LettersPerSecond() const {
  // The default of 60 gives 100, and a stored 200 gives 150.
  return std::clamp(textSpeed, kMinLetters, kMaxLetters);
}

void PlayerSettings::WriteDump(engine::JsonWriter& out) const {
  out.Key("settings").BeginObject();
  out.Field("music", music);
  out.Field("sfx", sfx);
  out.Field("moveState", moveState);
  out.Field("textSpeed", textSpeed);
  out.Field("battleSpeed", battleSpeed);
  out.Field("sound", soundOn);
  out.Field("colorType", colorType);
  out.Field("askName", askName);
  out.Field("autoSwap", autoSwap);
  out.Field("footSteps", footSteps);
  out.Field("siren", siren);
  out.EndObject();
}

}  // namespace game
