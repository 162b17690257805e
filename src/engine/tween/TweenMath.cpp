/*
 * Computes jump, punch and shake motion from progress alone, with no stored state, so equal
 * arguments give equal results. The three curves clamp p first and come out at zero at both ends.
 * ShakeOffset finds the two peaks around p and blends them, while Peak derives each one from a
 * hash of the seed.
 */
#include "engine/tween/TweenMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A well-mixed 0..1 value for (seed, k): shakes need no random stream of their own, and
// they never draw from the game's Random, whose sequence tests script.
float Hash01(uint32_t seed, uint32_t k) {
  uint32_t x = seed * 0x9E3779B9u + k * 0x85EBCA6Bu + 0x27D4EB2Fu;
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return static_cast<float>(x >> 8) / static_cast<float>(1u << 24);
}

// Returns zero outside 1..vibrato, which gives a shake its rest at both ends. Hash key 0 sets the
// base direction all peaks share, key k the turn of one peak.
Vec2 Peak(int k, uint32_t seed, float strength, int vibrato, float randomness, bool fadeOut) {
  if (k <= 0 || k > vibrato) return {};
  float base = Hash01(seed, 0) * 360.f;
  float turn = (Hash01(seed, static_cast<uint32_t>(k)) * 2 - 1) * randomness;
  float degrees = base + 180.f * static_cast<float>(k) + turn;
  float amplitude = strength;
  // With vibrato 4 the peaks measure 1, 0.75, 0.5 and 0.25 of strength.
  if (fadeOut) amplitude *= 1 - static_cast<float>(k - 1) / static_cast<float>(vibrato);
  float radians = degrees * std::numbers::pi_v<float> / 180.f;
  return {std::cos(radians) * amplitude, std::sin(radians) * amplitude};
}
}  // namespace

float JumpArc(float p, int jumps) {
  p = std::clamp(p, 0.f, 1.f);
  float phase = p * static_cast<float>(std::max(1, jumps));
  float f = phase - std::floor(phase);
  if (p >= 1) f = 0;
  return 4 * f * (1 - f);
}

float PunchCurve(float p, int vibrato, float elasticity) {
  p = std::clamp(p, 0.f, 1.f);
  if (p >= 1) return 0;
  float swing = std::sin(std::numbers::pi_v<float> * static_cast<float>(std::max(1, vibrato)) * p);
  // Vibrato 2, elasticity 0.5 and p 0.75 give sin(1.5 pi) = -1, scaled here to -0.5 and decayed
  // below to -0.125.
  if (swing < 0) swing *= std::clamp(elasticity, 0.f, 1.f);
  return swing * (1 - p);
}

Vec2 ShakeOffset(float p, uint32_t seed, float strength, int vibrato, float randomness,
                 bool fadeOut) {
  p = std::clamp(p, 0.f, 1.f);
  vibrato = std::max(1, vibrato);
  // Rest, vibrato peaks, rest: vibrato + 1 segments.
  float pos = p * static_cast<float>(vibrato + 1);
  // At p = 1 pos is vibrato + 1; the cap holds k at the last peak with f = 1, so the blend ends on
  // rest.
  int k = std::min(static_cast<int>(pos), vibrato);
  float f = pos - static_cast<float>(k);
  Vec2 a = Peak(k, seed, strength, vibrato, randomness, fadeOut);
  Vec2 b = Peak(k + 1, seed, strength, vibrato, randomness, fadeOut);
  return Vec2::Lerp(a, b, std::clamp(f, 0.f, 1.f));
}

}  // namespace engine
