/*
 * Plays the engine's voices through SDL_mixer by two routes: Play sends a "Music" voice to the
 * single stream unless it asks to be decoded, and other voices to a mixer channel fed from a cache
 * of decoded clips. Both routes take voice numbers from one counter, and later calls look a number
 * up as the music voice first, then among the channels. Open must succeed before Play can give a
 * voice. Positions come from the clock, not the mixer, so Timing has to follow each start, pause
 * and resume.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "platform/sdl/SdlClipDecoder.h"

namespace platform {

namespace {

// Size of both the mixer's channel set and channels_, so a mixer channel number is also an index
// into channels_.
constexpr int kChannels = 32;
constexpr const char* kNoDevice = "No audio device: sound is off";

int MixVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::~SdlAudio() {
  Close();
}

// A driver that lists no output device has nothing to open: trying anyway only makes the
// system's sound library print its errors. -1 means the driver cannot tell; opening decides.
bool SdlAudio::HasOutputDevice() const {
  return SDL_GetNumAudioDevices(0) != 0;
}

// Tries the usual driver, then the dummy one. The subsystem is shut down in between because SDL
// chooses its driver when audio starts. On false, subsystemStarted_ tells Open whether there is
// still something to shut down.
bool SdlAudio::OpenDevice(engine::Log& log) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    subsystemStarted_ = true;
    if (HasOutputDevice() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
  }
  if (!toldNoDevice_) log.Warning(kNoDevice);
  toldNoDevice_ = true;
  // The dummy driver keeps the game and its timing working without sound.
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
  if (!OpenDevice(engine.log())) {
    engine.log().Error(std::string("audio: cannot open a device: ") + Mix_GetError());
    if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemStarted_ = false;
    Mix_Quit();
    return false;
  }
  Mix_QuerySpec(&frequency_, &format_, &outChannels_);
  // 16-bit stereo gives 16 / 8 * 2 = 4 bytes; at least 1, since lengths are divided by it.
  bytesPerFrame_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format_) / 8) * outChannels_);
  Mix_AllocateChannels(kChannels);
  channels_.assign(kChannels, Channel{});
  open_ = true;
  engine.audio().SetBackend(this);
  return true;
}

// Order matters: the engine lets go of this back end first, sound stops before its memory is
// freed, and the slots' temporary chunks go before the clips whose bytes they may point into.
void SdlAudio::Close() {
  if (!open_) return;
  if (engine_ && engine_->audio().backend() == this) engine_->audio().SetBackend(nullptr);
  StopMusic();
  Mix_HaltChannel(-1);
  for (auto& c : channels_) Release(c);
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  chunks_.clear();
  rotations_.clear();
  musicLengths_.clear();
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

// A clip name is a file name: nothing that could leave the audio folder. Empty when there is
// no such clip.
std::string SdlAudio::FindFile(const std::string& clip) const {
  if (clip.empty() || clip == ".." || clip.find('/') != std::string::npos ||
      clip.find('\\') != std::string::npos) {
    return "";
  }
  for (const char* ext : {".wav", ".ogg"}) {
    std::string path = dir_ + "/" + clip + ext;
    if (std::filesystem::exists(path)) return path;
  }
  return "";
}

// A failure is cached as null too, so while that entry stays, a missing clip is neither searched
// for nor logged again.
Mix_Chunk* SdlAudio::Load(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  std::string path = FindFile(clip);
  Mix_Chunk* chunk =
      path.empty() ? nullptr : SdlClipDecoder(frequency_, format_, outChannels_).Load(path);
  if (!chunk && engine_) engine_->log().Error("audio: cannot load clip '" + clip + "'");
  chunks_[clip] = chunk;
  return chunk;
}

float SdlAudio::ChunkSeconds(const Mix_Chunk* chunk) const {
  if (!chunk || frequency_ <= 0) return 0.f;
  // For 16-bit stereo at 44100 Hz, 176400 bytes / 4 / 44100 = 1 second.
  return static_cast<float>(static_cast<double>(chunk->alen) / bytesPerFrame_ / frequency_);
}

// From a loaded chunk, else from the file's header read as a stream: a song is never decoded
// just to learn its length.
float SdlAudio::ClipLength(const std::string& clip) {
  if (!open_) return 0.f;
  if (auto chunk = chunks_.find(clip); chunk != chunks_.end()) return ChunkSeconds(chunk->second);
  auto it = musicLengths_.find(clip);
  if (it == musicLengths_.end()) {
    std::string path = FindFile(clip);
    Mix_Music* probe = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    double seconds = probe ? Mix_MusicDuration(probe) : 0.0;
    if (probe) Mix_FreeMusic(probe);
    it = musicLengths_.emplace(clip, static_cast<float>(std::max(0.0, seconds))).first;
  }
  return it->second;
}

int SdlAudio::FreeChannel() const {
  for (int ch = 0; ch < kChannels; ++ch) {
    // A paused channel still counts as playing for the mixer, so its voice keeps it.
    if (!Mix_Playing(ch)) return ch;
  }
  return -1;
}

// The mixer plays a chunk from its first byte, so to begin at startTime the bytes are turned until
// the wanted one comes first; rotations_ remembers how far each cached clip is turned. The time is
// cut to whole frames before it becomes bytes: 0.5 s at 44100 Hz and 4 bytes a frame is byte
// 88200.
Mix_Chunk* SdlAudio::StartChunk(Mix_Chunk* chunk, float startTime, bool loop, Channel& slot) {
  Uint32 offset = startTime <= 0
                      ? 0
                      : static_cast<Uint32>(static_cast<double>(startTime) * frequency_) *
                            static_cast<Uint32>(bytesPerFrame_);
  // Keeps offset inside the clip, as the arithmetic below needs.
  if (offset >= chunk->alen) offset = 0;
  Uint32& rotation = rotations_[chunk];  // the clip's byte that now comes first
  if (offset == rotation) return chunk;
  if (!ChunkPlaying(chunk)) {
    // No channel reads the bytes: turned in place, so a layer joining its song mid-way (a
    // looping clip of megabytes) needs no copy. Each loop still plays all of it.
    const Uint32 by = (offset + chunk->alen - rotation) % chunk->alen;
    // With 100 bytes already turned by 20 and an offset of 60, by is (60 + 100 - 20) % 100 = 40,
    // which is where byte 60 lies now.
    std::rotate(chunk->abuf, chunk->abuf + by, chunk->abuf + chunk->alen);
    rotation = offset;
    if (loop) return chunk;
    // Played once, the sound must stop at the clip's end: the view covers the 100 - 60 = 40 bytes
    // from the offset on and leaves out the head now lying behind them.
    slot.temp = Mix_QuickLoad_RAW(chunk->abuf, chunk->alen - offset);
    return slot.temp ? slot.temp : chunk;
  }
  // Shared with a playing channel: a turned copy of its own.
  const Uint32 at = (offset + chunk->alen - rotation) % chunk->alen;
  slot.rotated.assign(chunk->abuf + at, chunk->abuf + chunk->alen);
  slot.rotated.insert(slot.rotated.end(), chunk->abuf, chunk->abuf + at);
  if (!loop) slot.rotated.resize(chunk->alen - offset);
  // The quick-loaded chunk only points into rotated, so the slot must keep that vector unchanged
  // until temp is released.
  slot.temp = Mix_QuickLoad_RAW(slot.rotated.data(), static_cast<Uint32>(slot.rotated.size()));
  return slot.temp ? slot.temp : chunk;
}

// Decides whether a clip's bytes may be turned or freed. The mixer remembers a channel's last
// chunk after it ends, so channels that no longer play are passed over.
bool SdlAudio::ChunkPlaying(const Mix_Chunk* chunk) const {
  for (int ch = 0; ch < static_cast<int>(channels_.size()); ++ch) {
    if (!Mix_Playing(ch)) continue;
    const Mix_Chunk* playing = Mix_GetChunk(ch);
    if (playing == chunk) return true;
    // A quick-loaded view of the same bytes.
    if (playing && playing->abuf >= chunk->abuf && playing->abuf < chunk->abuf + chunk->alen)
      return true;
  }
  return false;
}

void SdlAudio::Start(Timing& t, int voice, float length, bool loop, float startTime) const {
  t.voice = voice;
  t.length = length;
  t.loop = loop;
  // Moved back by the time skipped: starting 3 s in at clock 100 stores 97, so PositionOf reads 3
  // at once.
  t.startedAt = Now() - startTime;
  t.pausedAt = -1;
}

int SdlAudio::Play(const engine::VoiceRequest& request) {
  if (!open_) return 0;
  const bool stream = request.group == engine::AudioSystem::kMusic && !request.decoded;
  return stream ? PlayMusic(request) : PlayChunk(request);
}

// A layer no channel plays any more is freed when another one starts.
void SdlAudio::ForgetDecodedMusicBut(const std::string& clip) {
  if (decodedMusic_ == clip) return;
  auto it = chunks_.find(decodedMusic_);
  if (it != chunks_.end() && (!it->second || !ChunkPlaying(it->second))) {
    if (it->second) {
      // The map is keyed by address: a later chunk allocated at the same place would otherwise
      // inherit this turn.
      rotations_.erase(it->second);
      Mix_FreeChunk(it->second);
    }
    chunks_.erase(it);
  }
  decodedMusic_ = clip;
}

size_t SdlAudio::DecodedBytes() const {
  size_t bytes = 0;
  for (const auto& [name, chunk] : chunks_) bytes += chunk ? chunk->alen : 0;
  return bytes;
}

int SdlAudio::PlayChunk(const engine::VoiceRequest& request) {
  if (request.group == engine::AudioSystem::kMusic) ForgetDecodedMusicBut(request.clip);
  Mix_Chunk* chunk = Load(request.clip);
  if (!chunk) return 0;
  int ch = FreeChannel();
  if (ch < 0) return 0;
  Channel& slot = channels_[static_cast<size_t>(ch)];
  // A voice that ended by itself leaves its temporary chunk in the slot until here.
  Release(slot);
  Mix_Chunk* start = StartChunk(chunk, request.startTime, request.loop, slot);
  Mix_Volume(ch, MixVolume(request.volume));
  if (Mix_PlayChannel(ch, start, request.loop ? -1 : 0) < 0) {
    Release(slot);
    return 0;
  }
  // The length is the whole clip's even when start is a shortened chunk, because startedAt already
  // counts the skipped part.
  Start(slot, nextVoice_++, ChunkSeconds(chunk), request.loop, request.startTime);
  return slot.voice;
}

int SdlAudio::PlayMusic(const engine::VoiceRequest& request) {
  // The old song goes before the new file is tried, so a failed load leaves no music playing.
  StopMusic();
  std::string path = FindFile(request.clip);
  stream_ = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
  if (!stream_) {
    if (engine_) engine_->log().Error("audio: cannot load clip '" + request.clip + "'");
    return 0;
  }
  Mix_VolumeMusic(MixVolume(request.volume));
  const int loops = request.loop ? -1 : 0;
  float startTime = request.startTime;
  if (Mix_FadeInMusicPos(stream_, loops, 0, startTime) < 0) {
    startTime = 0;  // a format that cannot seek starts from its beginning
    if (Mix_PlayMusic(stream_, loops) < 0) {
      StopMusic();
      return 0;
    }
  }
  const double seconds = Mix_MusicDuration(stream_);
  Start(music_, nextVoice_++, static_cast<float>(std::max(0.0, seconds)), request.loop, startTime);
  return music_.voice;
}

void SdlAudio::StopMusic() {
  if (stream_) {
    Mix_HaltMusic();
    Mix_FreeMusic(stream_);
    stream_ = nullptr;
  }
  // Voice 0 again, so IsMusic no longer matches the old number.
  music_ = Timing{};
}

int SdlAudio::FindChannel(int voice) const {
  for (size_t i = 0; i < channels_.size(); ++i) {
    // Idle slots hold voice 0; without the test for voice > 0, a request for 0 would match one of
    // them.
    if (channels_[i].voice == voice && voice > 0) return static_cast<int>(i);
  }
  return -1;
}

void SdlAudio::Release(Channel& slot) {
  if (slot.temp) Mix_FreeChunk(slot.temp);  // a quick-loaded chunk does not own its bytes
  slot = Channel{};
}

void SdlAudio::Stop(int voice) {
  if (IsMusic(voice)) {
    StopMusic();
    return;
  }
  int ch = FindChannel(voice);
  if (ch < 0) return;
  Mix_HaltChannel(ch);
  Release(channels_[static_cast<size_t>(ch)]);
}

// Resuming pushes startedAt on by the length of the pause: started at 100, paused at 104 and
// resumed at 110 gives 106, so the position is 4 again. False lets SetPaused skip the mixer call.
bool SdlAudio::PauseTiming(Timing& t, bool paused) const {
  if ((t.pausedAt >= 0) == paused) return false;
  if (paused) {
    t.pausedAt = Now();
  } else {
    t.startedAt += Now() - t.pausedAt;
    t.pausedAt = -1;
  }
  return true;
}

void SdlAudio::SetPaused(int voice, bool paused) {
  if (IsMusic(voice)) {
    if (!PauseTiming(music_, paused)) return;
    if (paused) {
      Mix_PauseMusic();
    } else {
      Mix_ResumeMusic();
    }
    return;
  }
  int ch = FindChannel(voice);
  if (ch < 0 || !PauseTiming(channels_[static_cast<size_t>(ch)], paused)) return;
  if (paused) {
    Mix_Pause(ch);
  } else {
    Mix_Resume(ch);
  }
}

bool SdlAudio::IsPlaying(int voice) const {
  if (IsMusic(voice)) return Mix_PlayingMusic() && !Mix_PausedMusic();
  int ch = FindChannel(voice);
  return ch >= 0 && Mix_Playing(ch) && !Mix_Paused(ch);
}

// Time stands still while paused. A 10 s loop that has run 23 s is at 3 s, a clip played once
// stops at its length, and with no known length the running time is given as it is.
float SdlAudio::PositionOf(const Timing& t) const {
  double end = t.pausedAt >= 0 ? t.pausedAt : Now();
  auto seconds = static_cast<float>(end - t.startedAt);
  if (t.length <= 0) return seconds;
  return t.loop ? std::fmod(seconds, t.length) : std::min(seconds, t.length);
}

float SdlAudio::Position(int voice) const {
  if (IsMusic(voice)) return PositionOf(music_);
  int ch = FindChannel(voice);
  return ch < 0 ? 0.f : PositionOf(channels_[static_cast<size_t>(ch)]);
}

void SdlAudio::SetVolume(int voice, float volume) {
  if (IsMusic(voice)) {
    Mix_VolumeMusic(MixVolume(volume));
    return;
  }
  int ch = FindChannel(voice);
  if (ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudio::SetGroupVolume(const std::string&, float) {
  // Voices receive their effective volume one by one; SDL_mixer has no groups.
}

}  // namespace platform
