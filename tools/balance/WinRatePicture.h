#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace balance {

// Win rate by level as a grid: a row per species (labelled with its id), a column per path
// level (labelled with the level), each cell from red (never wins) through yellow to green
// (always wins); a grey cell is a level the road does not meet the species at.
class WinRatePicture {
 public:
  static constexpr int kCellWidth = 20;
  static constexpr int kCellHeight = 10;

  WinRatePicture(int rows, std::vector<int> levels);

  void Set(int row, int column, double rate);
  int width() const;
  int height() const;
  std::vector<uint8_t> Pixels() const;
  bool Write(const std::string& path) const;

  struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
  };
  static Rgb RateColour(double rate);

 private:
  int rows_;
  std::vector<int> levels_;
  std::vector<double> rates_;  // negative: not met
};

}  // namespace balance
