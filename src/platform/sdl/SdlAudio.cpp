#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioSystem.h"

namespace platform {

namespace {

constexpr int kChannels = 32;
constexpr int kMusicChannels = 4;  // channels 0..3, reserved for the "Music" group

}  // namespace

SdlAudio::~SdlAudio() {
  Close();
}

bool SdlAudio::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    subsystemStarted_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
  // No sound card (servers, CI): the dummy driver keeps the game and its timing working.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystemStarted_ = true;
  return Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
}

bool SdlAudio::Open(const std::string& audioDir, engine::Engine& engine) {
  Close();
  engine_ = &engine;
  dir_ = audioDir;
  Mix_Init(MIX_INIT_OGG);
  if (!OpenDevice()) {
    engine.log().Error(std::string("audio: cannot open a device: ") + Mix_GetError());
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
    Mix_Quit();
    return false;
  }
  Uint16 format = 0;
  int channels = 2;
  Mix_QuerySpec(&frequency_, &format, &channels);
  bytesPerFrame_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels);
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(kMusicChannels);
  channels_.assign(kChannels, Channel{});
  open_ = true;
  engine.audio().SetBackend(this);
  return true;
}

void SdlAudio::Close() {
  if (!open_) return;
  if (engine_ && engine_->audio().backend() == this) engine_->audio().SetBackend(nullptr);
  Mix_HaltChannel(-1);
  for (auto& c : channels_) Release(c);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  subsystemStarted_ = false;
  open_ = false;
}

double SdlAudio::Now() const {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

Mix_Chunk* SdlAudio::Load(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = nullptr;
  // A clip name is a file name: nothing that could leave the audio folder.
  if (clip.find('/') == std::string::npos && clip.find('\\') == std::string::npos && clip != ".." &&
      !clip.empty()) {
    for (const char* ext : {".wav", ".ogg"}) {
      std::string path = dir_ + "/" + clip + ext;
      if (!std::filesystem::exists(path)) continue;
      chunk = Mix_LoadWAV(path.c_str());
      if (chunk) break;
    }
  }
  if (!chunk && engine_) engine_->log().Error("audio: cannot load clip '" + clip + "'");
  chunks_[clip] = chunk;
  return chunk;
}

float SdlAudio::ChunkSeconds(const Mix_Chunk* chunk) const {
  if (!chunk || frequency_ <= 0) return 0.f;
  return static_cast<float>(static_cast<double>(chunk->alen) / bytesPerFrame_ / frequency_);
}

float SdlAudio::ClipLength(const std::string& clip) {
  return open_ ? ChunkSeconds(Load(clip)) : 0.f;
}

int SdlAudio::FreeChannel(bool music) const {
  int from = music ? 0 : kMusicChannels;
  int to = music ? kMusicChannels : kChannels;
  for (int ch = from; ch < to; ++ch) {
    if (!Mix_Playing(ch)) return ch;
  }
  return -1;
}

Mix_Chunk* SdlAudio::StartChunk(Mix_Chunk* chunk, float startTime, bool loop, Channel& slot) {
  auto offset = static_cast<Uint32>(static_cast<double>(startTime) * frequency_) *
                static_cast<Uint32>(bytesPerFrame_);
  if (startTime <= 0 || offset >= chunk->alen) return chunk;
  if (loop) {
    // Looping from the middle: the clip rotated so each loop still plays all of it.
    slot.rotated.assign(chunk->abuf + offset, chunk->abuf + chunk->alen);
    slot.rotated.insert(slot.rotated.end(), chunk->abuf, chunk->abuf + offset);
    slot.temp = Mix_QuickLoad_RAW(slot.rotated.data(), static_cast<Uint32>(slot.rotated.size()));
  } else {
    slot.temp = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
  }
  return slot.temp ? slot.temp : chunk;
}

int SdlAudio::Play(const engine::VoiceRequest& request) {
  if (!open_) return 0;
  Mix_Chunk* chunk = Load(request.clip);
  if (!chunk) return 0;
  int ch = FreeChannel(request.group == engine::AudioSystem::kMusic);
  if (ch < 0) return 0;
  Channel& slot = channels_[static_cast<size_t>(ch)];
  Release(slot);
  Mix_Chunk* start = StartChunk(chunk, request.startTime, request.loop, slot);
  Mix_Volume(ch, static_cast<int>(std::lround(request.volume * MIX_MAX_VOLUME)));
  if (Mix_PlayChannel(ch, start, request.loop ? -1 : 0) < 0) {
    Release(slot);
    return 0;
  }
  slot.voice = nextVoice_++;
  slot.length = ChunkSeconds(chunk);
  slot.loop = request.loop;
  slot.startedAt = Now() - request.startTime;
  slot.pausedAt = -1;
  return slot.voice;
}

int SdlAudio::FindChannel(int voice) const {
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].voice == voice && voice > 0) return static_cast<int>(i);
  }
  return -1;
}

void SdlAudio::Release(Channel& slot) {
  if (slot.temp) Mix_FreeChunk(slot.temp);  // a quick-loaded chunk does not own its bytes
  slot = Channel{};
}

void SdlAudio::Stop(int voice) {
  int ch = FindChannel(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  Release(channels_[static_cast<size_t>(ch)]);
}

void SdlAudio::SetPaused(int voice, bool paused) {
  int ch = FindChannel(voice);
  if (ch < 0) return;
  Channel& slot = channels_[static_cast<size_t>(ch)];
  if ((slot.pausedAt >= 0) == paused) return;
  if (paused) {
    Mix_Pause(ch);
    slot.pausedAt = Now();
  } else {
    Mix_Resume(ch);
    slot.startedAt += Now() - slot.pausedAt;
    slot.pausedAt = -1;
  }
}

bool SdlAudio::IsPlaying(int voice) const {
  int ch = FindChannel(voice);
  return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

float SdlAudio::Position(int voice) const {
  int ch = FindChannel(voice);
  if (ch < 0) return 0.f;
  const Channel& slot = channels_[static_cast<size_t>(ch)];
  double end = slot.pausedAt >= 0 ? slot.pausedAt : Now();
  auto t = static_cast<float>(end - slot.startedAt);
  if (slot.length <= 0) return t;
  return slot.loop ? std::fmod(t, slot.length) : std::min(t, slot.length);
}

void SdlAudio::SetVolume(int voice, float volume) {
  int ch = FindChannel(voice);
  if (ch >= 0) Mix_Volume(ch, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlAudio::SetGroupVolume(const std::string&, float) {
  // Voices receive their effective volume one by one; SDL_mixer has no groups.
}

}  // namespace platform
