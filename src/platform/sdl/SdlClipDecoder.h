#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace platform {

// Decodes a WAV clip into a chunk of the device's format, piece by piece and into a buffer of
// its exact size: SDL_mixer's own loader converts in one buffer sized for every step of the
// conversion (16 times a mono 22 kHz file) and keeps it whole with the chunk. Other formats
// go to SDL_mixer's loader.
class SdlClipDecoder {
 public:
  SdlClipDecoder(int frequency, Uint16 format, int channels)
      : frequency_(frequency), format_(format), channels_(channels) {}

  // Null when the file cannot be read; freed with Mix_FreeChunk.
  Mix_Chunk* Load(const std::string& path) const;

 private:
  Mix_Chunk* LoadWav(const std::string& path) const;

  int frequency_;
  Uint16 format_;
  int channels_;
};

}  // namespace platform
