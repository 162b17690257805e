#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <variant>

namespace engine {

// The one source of randomness. Draws are uniform:
//   Range(int a, int b)     a <= r < b  (a when b <= a)
//   Range(float a, float b) a <= r <= b
//   Value()                 0 <= r <= 1
class Random {
 public:
  virtual ~Random() = default;
  virtual int Range(int a, int b) = 0;
  virtual float Range(float a, float b) = 0;
  virtual float Value() = 0;
};

// A seeded generator (PCG32) that gives the same draws on every platform.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(uint64_t seed = 1);
  void Seed(uint64_t seed);
  int Range(int a, int b) override;
  float Range(float a, float b) override;
  float Value() override;

 private:
  uint32_t Next();
  uint64_t state_ = 0;
};

// For tests: answers each draw with the next scripted value and checks that the value is
// one the real draw could give; a wrong kind, a value out of bounds or an empty script throws.
class ScriptedRandom final : public Random {
 public:
  ScriptedRandom& Int(int v);
  ScriptedRandom& Float(float v);
  int Range(int a, int b) override;
  float Range(float a, float b) override;
  float Value() override;
  size_t Remaining() const { return script_.size(); }
  int Draws() const { return draws_; }

 private:
  std::variant<int, float> Take(const char* kind);
  std::deque<std::variant<int, float>> script_;
  int draws_ = 0;
};

}  // namespace engine
