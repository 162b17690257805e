#include "platform/sdl/SdlClipDecoder.h"

#include <algorithm>
#include <filesystem>

namespace platform {

namespace {

constexpr int kPiece = 64 * 1024;  // bytes of the file converted at a time

bool IsWav(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".wav";
}

// Appends what the stream has ready, growing the buffer when it must; null when it cannot.
Uint8* Take(SDL_AudioStream* stream, Uint8* out, size_t& length, size_t& capacity) {
  for (int ready = SDL_AudioStreamAvailable(stream); out && ready > 0;
       ready = SDL_AudioStreamAvailable(stream)) {
    if (length + static_cast<size_t>(ready) > capacity) {
      capacity = std::max(capacity * 2, length + static_cast<size_t>(ready));
      Uint8* grown = static_cast<Uint8*>(SDL_realloc(out, capacity));
      if (!grown) SDL_free(out);
      out = grown;
      continue;
    }
    const int got = SDL_AudioStreamGet(stream, out + length, ready);
    if (got <= 0) break;
    length += static_cast<size_t>(got);
  }
  return out;
}

}  // namespace

Mix_Chunk* SdlClipDecoder::Load(const std::string& path) const {
  if (IsWav(path)) {
    if (Mix_Chunk* chunk = LoadWav(path)) return chunk;
  }
  return Mix_LoadWAV(path.c_str());
}

Mix_Chunk* SdlClipDecoder::LoadWav(const std::string& path) const {
  SDL_AudioSpec fileFormat{};
  Uint8* wav = nullptr;
  Uint32 wavLength = 0;
  if (!SDL_LoadWAV(path.c_str(), &fileFormat, &wav, &wavLength)) return nullptr;
  SDL_AudioStream* stream =
      SDL_NewAudioStream(fileFormat.format, fileFormat.channels, fileFormat.freq, format_,
                         static_cast<Uint8>(channels_), frequency_);
  Uint8* out = nullptr;
  size_t outLength = 0;
  if (stream) {
    // The converted size, worked out from the file's: taken as it comes, so the stream never
    // holds the whole clip beside the result.
    const size_t inFrame =
        SDL_AUDIO_BITSIZE(fileFormat.format) / 8 * std::max<size_t>(1, fileFormat.channels);
    const size_t outFrame = SDL_AUDIO_BITSIZE(format_) / 8 * static_cast<size_t>(channels_);
    size_t capacity = static_cast<size_t>(static_cast<double>(wavLength / inFrame) * outFrame *
                                          frequency_ / std::max(1, fileFormat.freq)) +
                      kPiece;
    out = static_cast<Uint8*>(SDL_malloc(capacity));
    for (Uint32 at = 0; out && at < wavLength + kPiece; at += kPiece) {
      if (at < wavLength) {
        const int piece = static_cast<int>(std::min<Uint32>(kPiece, wavLength - at));
        if (SDL_AudioStreamPut(stream, wav + at, piece) < 0) break;
      } else {
        SDL_AudioStreamFlush(stream);  // once, after the last piece
      }
      out = Take(stream, out, outLength, capacity);
    }
    SDL_FreeAudioStream(stream);
    // The resampler keeps back its last few frames even when flushed: the clip keeps its
    // length (a layer loops in step with its song), ending on silence.
    const size_t expected = static_cast<size_t>(static_cast<double>(wavLength / inFrame) *
                                                frequency_ / std::max(1, fileFormat.freq)) *
                            outFrame;
    if (out && outLength < expected && expected <= capacity) {
      SDL_memset(out + outLength, SDL_AUDIO_ISSIGNED(format_) ? 0 : 0x80, expected - outLength);
      outLength = expected;
    }
    if (out && outLength > 0 && outLength < capacity) {
      if (Uint8* exact = static_cast<Uint8*>(SDL_realloc(out, outLength))) out = exact;
    }
  }
  SDL_FreeWAV(wav);
  if (!out || outLength <= 0) {
    SDL_free(out);
    return nullptr;
  }
  Mix_Chunk* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!chunk) {
    SDL_free(out);
    return nullptr;
  }
  chunk->allocated = 1;  // Mix_FreeChunk frees the bytes too
  chunk->abuf = out;
  chunk->alen = static_cast<Uint32>(outLength);
  chunk->volume = MIX_MAX_VOLUME;
  return chunk;
}

}  // namespace platform
