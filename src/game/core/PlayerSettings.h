#pragma once

namespace engine {
class AudioSystem;
class JsonWriter;
class PlainStore;
}  // namespace engine

namespace game {

// The player's preferences in the plain store (never part of a save), read with their
// defaults and held inside ranges where a stored value would break a rule: the battle speed
// divides the battle's pace, so it never reaches 0.
struct PlayerSettings {
  static constexpr float kMusicDefault = 0;  // dB of "Music"
  static constexpr float kSfxDefault = -10;  // dB of "SFX"
  static constexpr float kSilence = -80;     // dB: "Master" with the sound off
  static constexpr float kLoudest = 0;       // dB: the sliders' top
  static constexpr float kMinBattleSpeed = 0.5f;
  static constexpr float kMaxBattleSpeed = 3;
  static constexpr int kMinLetters = 100;  // letters per second of typed text
  static constexpr int kMaxLetters = 150;
  static constexpr int kNormalTextSpeed = 60;  // the slider's "Normal Speed"

  bool soundOn = true;
  float music = kMusicDefault;
  float sfx = kSfxDefault;
  int moveState = 0;  // 0 grid, 1 free
  int textSpeed = kNormalTextSpeed;
  float battleSpeed = 1;
  int colorType = 0;
  // The settings menu's checks: each ticked while its key is 0.
  int askName = 0;
  int autoSwap = 0;
  int footSteps = 0;
  int siren = 0;
  int orientation = 0;  // the watch's screen: 0 portrait, 1 upside down, 2 and 3 landscape

  // Reads the store; a first start writes the sound defaults and "BSpeed" 1.
  static PlayerSettings Load(engine::PlainStore& plain);
  // The mixer groups "Master", "Music" and "SFX" from the settings.
  void ApplyToMixer(engine::AudioSystem& audio) const;
  // The battle's speedMultiplier: 1 / "BSpeed".
  float SpeedMultiplier() const { return 1 / battleSpeed; }
  int LettersPerSecond() const;
  // music, sfx, moveState, textSpeed, battleSpeed, sound, colorType and the four checks as
  // keys of the object being written.
  void WriteDump(engine::JsonWriter& out) const;
};

}  // namespace game
