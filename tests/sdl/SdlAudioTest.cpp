#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/audio/AudioSystem.h"
#include "platform/sdl/SdlAudio.h"

namespace {

const std::string kAudioDir = std::string(ZEPH_CONTENT_DIR) + "/audio";

struct AudioRun {
  engine::Engine engine;
  platform::SdlAudio audio;
  std::vector<std::string> warnings, errors;
  AudioRun() {
    engine.log().AddListener([this](const engine::LogEntry& e) {
      if (e.level == engine::LogLevel::Warning) warnings.push_back(e.message);
      if (e.level >= engine::LogLevel::Error) errors.push_back(e.message);
    });
  }
  ~AudioRun() { audio.Close(); }
};

// Seconds of sound in a PCM WAV file from its size (the generator writes 44-byte headers).
float WavSeconds(const std::string& clip, int bytesPerSecond) {
  auto bytes = std::filesystem::file_size(kAudioDir + "/" + clip + ".wav");
  return static_cast<float>(bytes - 44) / static_cast<float>(bytesPerSecond);
}

}  // namespace

// With no device to open the game says so once and plays on, silent: voices still start and
// are tracked, so nothing waiting for a sound hangs.
TEST(SdlAudio, NoDeviceIsSaidOnceAndTheGameRunsSilent) {
  AudioRun run;
  for (int attempt = 0; attempt < 2; ++attempt) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "no-such-driver", SDL_HINT_OVERRIDE);
    ASSERT_TRUE(run.audio.Open(kAudioDir, run.engine));
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    int voice = run.engine.audio().Play("menu_move", engine::AudioSystem::kSfx, true, 1);
    EXPECT_TRUE(run.engine.audio().IsPlaying(voice));
  }
  EXPECT_EQ(run.warnings, (std::vector<std::string>{"No audio device: sound is off"}));
  EXPECT_TRUE(run.errors.empty());
}

// Music streams from its file, one song at a time; sound effects play beside it.
TEST(SdlAudio, MusicStreamsOneSongAtATimeBesideEffects) {
  AudioRun run;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  ASSERT_TRUE(run.audio.Open(kAudioDir, run.engine));
  auto& audio = run.engine.audio();
  int day = audio.Play("music_town_day", engine::AudioSystem::kMusic, true, 1);
  int blip = audio.Play("menu_move", engine::AudioSystem::kSfx, true, 1);
  ASSERT_GT(day, 0);
  EXPECT_TRUE(audio.IsPlaying(day));
  EXPECT_TRUE(audio.IsPlaying(blip));
  audio.SetPaused(day, true);
  EXPECT_FALSE(audio.IsPlaying(day));
  audio.SetPaused(day, false);
  EXPECT_TRUE(audio.IsPlaying(day));
  int night = audio.Play("music_night", engine::AudioSystem::kMusic, true, 1, 3.f);
  ASSERT_GT(night, 0);
  EXPECT_FALSE(audio.IsPlaying(day)) << "the new song replaced the old";
  EXPECT_TRUE(audio.IsPlaying(night));
  EXPECT_GE(audio.Position(night), 3.f);
  EXPECT_TRUE(audio.IsPlaying(blip));
  audio.Stop(night);
  EXPECT_FALSE(audio.IsPlaying(night));
  EXPECT_TRUE(audio.IsPlaying(blip));
  // The songs are 22,050 Hz mono 16-bit: 44,100 bytes a second.
  EXPECT_NEAR(audio.ClipLength("music_night"), WavSeconds("music_night", 44100), 0.01f);
  EXPECT_EQ(audio.Play("no_such_song", engine::AudioSystem::kMusic, true, 1), 0);
  EXPECT_EQ(run.errors, (std::vector<std::string>{"audio: cannot load clip 'no_such_song'"}));
}

// Every area has its night layer: through a night walk over several, only the one playing
// stays decoded (its bytes, at the device's bytes a second), and the sound effects are kept.
TEST(SdlAudio, OnlyTheLatestDecodedLayerIsKept) {
  AudioRun run;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  ASSERT_TRUE(run.audio.Open(kAudioDir, run.engine));
  auto& audio = run.engine.audio();
  const int click = audio.Play("menu_move", engine::AudioSystem::kSfx, false, 1, 0, false);
  ASSERT_GT(click, 0);
  const size_t effects = run.audio.DecodedBytes();
  double bytesPerSecond = 0;
  for (const char* layer : {"music_moonlit", "music_route_night", "music_farm_night",
                            "music_forest_night", "music_moonlit"}) {
    const int voice = audio.Play(layer, engine::AudioSystem::kMusic, true, 1, 0, true);
    ASSERT_GT(voice, 0) << layer;
    const double kept = static_cast<double>(run.audio.DecodedBytes() - effects);
    if (bytesPerSecond == 0) bytesPerSecond = kept / audio.ClipLength(layer);
    EXPECT_NEAR(kept, bytesPerSecond * audio.ClipLength(layer), bytesPerSecond * 0.05) << layer;
    audio.Stop(voice);
  }
  EXPECT_GT(bytesPerSecond, 0);
  EXPECT_TRUE(run.errors.empty());
}

// A song's layer is decoded to the device's format at its exact length, and joins its song
// mid-way (again and again) with its clock where it was asked to start.
TEST(SdlAudio, ADecodedLayerStartsWhereItsSongIs) {
  AudioRun run;
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  ASSERT_TRUE(run.audio.Open(kAudioDir, run.engine));
  auto& audio = run.engine.audio();
  for (float at : {10.f, 2.f, 0.f, 20.f}) {
    int layer = audio.Play("music_moonlit", engine::AudioSystem::kMusic, true, 1, at, true);
    ASSERT_GT(layer, 0) << at;
    EXPECT_TRUE(audio.IsPlaying(layer));
    EXPECT_NEAR(audio.Position(layer), at, 0.1f);
    audio.Stop(layer);
  }
  EXPECT_NEAR(audio.ClipLength("music_moonlit"), WavSeconds("music_moonlit", 44100), 0.01f);
  EXPECT_TRUE(run.errors.empty());
}
