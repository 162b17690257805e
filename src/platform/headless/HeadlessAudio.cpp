/*
 * Simulates voices by clock arithmetic instead of sound. Play stores a start time on the engine's
 * unscaled clock, and position, pause and end are worked out from it on demand, with no update per
 * frame. An ended voice stays in voices_ until the next successful Play removes it, so the "is
 * playing" queries also test Ended. played_ is a separate log that keeps its entries after the
 * voices are gone.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/headless/WavLength.h"

namespace platform {

// A folder that cannot be opened gives 0 instead of an exception. Lengths are stored by stem, so
// "step.wav" sets the length of "step"; a file whose length cannot be read is not counted.
int HeadlessAudio::ReadClipLengths(const std::string& folder) {
  std::error_code ec;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".wav") continue;
    if (auto seconds = WavLength(entry.path().string())) {
      lengths_[entry.path().stem().string()] = *seconds;
      ++count;
    }
  }
  return count;
}

// A missing mark wins over a known length, and the 0 returned for it makes Play refuse the clip.
float HeadlessAudio::ClipLength(const std::string& clip) {
  if (missing_.count(clip)) return 0.f;
  auto it = lengths_.find(clip);
  return it != lengths_.end() ? it->second : defaultClipLength;
}

int HeadlessAudio::Play(const engine::VoiceRequest& request) {
  float length = ClipLength(request.clip);
  // 0 means "no voice", as real ids start at 1. Refusing such clips also keeps a zero length out
  // of the fmod in Position.
  if (length <= 0.f) return 0;
  std::erase_if(voices_, [this](const Voice& v) { return Ended(v); });
  int id = nextId_++;
  // The start is moved back by request.startTime, so a voice begun 2 seconds into its clip reports
  // position 2 at once. The -1 marks it as not paused.
  voices_.push_back(
      {id, request.clip, request.loop, request.volume, length, Now() - request.startTime, -1.0});
  played_.push_back({id, request.clip, request.group, request.loop, request.decoded, request.volume,
                     engine_.time().frameCount, engine_.time().time});
  return id;
}

const HeadlessAudio::Voice* HeadlessAudio::Find(int voice) const {
  for (const auto& v : voices_) {
    if (v.id == voice) return &v;
  }
  return nullptr;
}

// A paused voice is measured up to the moment of its pause, so its time stands still.
float HeadlessAudio::Elapsed(const Voice& v) const {
  double end = v.pausedAt >= 0 ? v.pausedAt : Now();
  return static_cast<float>(end - v.startedAt);
}

bool HeadlessAudio::Ended(const Voice& v) const {
  // A small margin absorbs the rounding of summed frame times.
  return !v.loop && Elapsed(v) >= v.length - 1e-4f;
}

void HeadlessAudio::Stop(int voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void HeadlessAudio::SetPaused(int voice, bool paused) {
  Voice* v = Find(voice);
  // A repeated pause must not pass: it would move pausedAt forward and count the time in between
  // as played.
  if (!v || (v->pausedAt >= 0) == paused) return;
  if (paused) {
    v->pausedAt = Now();
  } else {
    // Shifts the start by the length of the pause. Started at 10, paused at 12 and resumed at 15,
    // the voice gets a start of 13 and still has 2 seconds played.
    v->startedAt += Now() - v->pausedAt;
    v->pausedAt = -1;
  }
}

bool HeadlessAudio::IsPlaying(int voice) const {
  const Voice* v = Find(voice);
  return v && v->pausedAt < 0 && !Ended(*v);
}

float HeadlessAudio::Position(int voice) const {
  const Voice* v = Find(voice);
  if (!v) return 0.f;
  float t = Elapsed(*v);
  // Elapsed time of a loop grows without limit, so it is wrapped: 7 seconds into a 3-second loop
  // is position 1.
  if (v->loop) return std::fmod(t, v->length);
  return std::min(t, v->length);
}

void HeadlessAudio::SetVolume(int voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = volume;
}

void HeadlessAudio::SetGroupVolume(const std::string& group, float linear) {
  groups_[group] = linear;
}

std::vector<int> HeadlessAudio::PlayingVoices() const {
  std::vector<int> out;
  for (const auto& v : voices_) {
    if (v.pausedAt < 0 && !Ended(v)) out.push_back(v.id);
  }
  return out;
}

int HeadlessAudio::PlayCount(const std::string& clip) const {
  return static_cast<int>(std::count_if(played_.begin(), played_.end(),
                                        [&](const PlayRecord& r) { return r.clip == clip; }));
}

bool HeadlessAudio::IsClipPlaying(const std::string& clip) const {
  return std::any_of(voices_.begin(), voices_.end(),
                     [&](const Voice& v) { return v.clip == clip && v.pausedAt < 0 && !Ended(v); });
}

float HeadlessAudio::VoiceVolume(int voice) const {
  const Voice* v = Find(voice);
  // A paused voice still reports its volume; only an ended or unknown one gives 0.
  return v && !Ended(*v) ? v->volume : 0.f;
}

float HeadlessAudio::GroupVolume(const std::string& group) const {
  auto it = groups_.find(group);
  return it != groups_.end() ? it->second : 1.f;
}

// Searches the log, so a voice is found even after it ended, until ClearRecords. The pointer goes
// into a vector, and a later Play can invalidate it.
const HeadlessAudio::PlayRecord* HeadlessAudio::Record(int voice) const {
  for (const auto& r : played_) {
    if (r.voice == voice) return &r;
  }
  return nullptr;
}

}  // namespace platform
