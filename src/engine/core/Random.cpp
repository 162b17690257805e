/*
 * Supplies random draws in two ways: SeededRandom computes them from a 64-bit state that Next
 * advances, and ScriptedRandom replays queued values through Take.
 */
#include "engine/core/Random.h"

#include <stdexcept>

namespace engine {

SeededRandom::SeededRandom(uint64_t seed) {
  Seed(seed);
}

void SeededRandom::Seed(uint64_t seed) {
  // Resetting to zero makes a reseeded generator repeat the draws of a new one; the steps around
  // the addition mix the seed into the state.
  state_ = 0;
  Next();
  state_ += seed;
  Next();
}

uint32_t SeededRandom::Next() {
  uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // Rotates right by the top five bits of the old state. The mask turns a left shift by 32,
  // undefined when rot is 0, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

int SeededRandom::Range(int a, int b) {
  if (b <= a) return a;
  // Widening first keeps b - a from overflowing int. For a span of 10, 2^32 % 10 is 6, so the six
  // highest values are drawn again.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps the draw uniform for spans that do not divide 2^32.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t r;
  do {
    r = Next();
  } while (r >= limit);
  return static_cast<int>(a + static_cast<int64_t>(r % span));
}

float SeededRandom::Value() {
  // 24 bits fit a float exactly, and dividing by 2^24 - 1 makes both 0 and 1 reachable.
  return static_cast<float>(Next() >> 8) / static_cast<float>(0xFFFFFF);
}

float SeededRandom::Range(float a, float b) {
  if (b <= a) return a;
  float r = a + (b - a) * Value();
  // Rounding in the sum can land just above b.
  return r > b ? b : r;
}

ScriptedRandom& ScriptedRandom::Int(int v) {
  script_.emplace_back(v);
  return *this;
}

ScriptedRandom& ScriptedRandom::Float(float v) {
  script_.emplace_back(v);
  return *this;
}

std::variant<int, float> ScriptedRandom::Take(const char* kind) {
  if (script_.empty()) throw std::logic_error(std::string("unscripted ") + kind + " draw");
  auto v = script_.front();
  script_.pop_front();
  ++draws_;
  return v;
}

int ScriptedRandom::Range(int a, int b) {
  auto v = Take("integer");
  if (!std::holds_alternative<int>(v)) throw std::logic_error("integer draw scripted as float");
  int r = std::get<int>(v);
  // An empty range still uses up a script entry, which must equal a, whereas SeededRandom returns
  // a without advancing its state.
  bool ok = b <= a ? r == a : (r >= a && r < b);
  if (!ok) {
    throw std::logic_error("scripted " + std::to_string(r) + " outside [" + std::to_string(a) +
                           ", " + std::to_string(b) + ")");
  }
  return r;
}

float ScriptedRandom::Range(float a, float b) {
  auto v = Take("float");
  if (!std::holds_alternative<float>(v)) throw std::logic_error("float draw scripted as integer");
  float r = std::get<float>(v);
  if (r < a || r > (b < a ? a : b)) {
    throw std::logic_error("scripted " + std::to_string(r) + " outside [" + std::to_string(a) +
                           ", " + std::to_string(b) + "]");
  }
  return r;
}

float ScriptedRandom::Value() {
  return Range(0.f, 1.f);
}

}  // namespace engine
