#include "balance/WinRatePicture.h"

#include <algorithm>
#include <array>

#include "balance/PngWriter.h"

namespace balance {

namespace {

constexpr int kMarginLeft = 16;  // three digits and a gap
constexpr int kMarginTop = 8;    // one row of digits and a gap
constexpr int kGap = 1;
constexpr WinRatePicture::Rgb kPaper{255, 255, 255};
constexpr WinRatePicture::Rgb kInk{30, 30, 40};
constexpr WinRatePicture::Rgb kUnmet{90, 90, 96};

// 3x5 digits, a row of three bits per line, top line first.
constexpr std::array<std::array<uint8_t, 5>, 10> kDigits{{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
}};

class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), px_(static_cast<size_t>(w * h) * 3) {
    Fill(0, 0, w, h, kPaper);
  }
  void Fill(int x0, int y0, int w, int h, WinRatePicture::Rgb c) {
    for (int y = std::max(0, y0); y < std::min(h_, y0 + h); ++y)
      for (int x = std::max(0, x0); x < std::min(w_, x0 + w); ++x) {
        uint8_t* p = &px_[static_cast<size_t>(y * w_ + x) * 3];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
      }
  }
  void Number(int x, int y, int n) {
    const std::string s = std::to_string(n);
    for (char ch : s) {
      const auto& glyph = kDigits[static_cast<size_t>(ch - '0')];
      for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 3; ++col)
          if (glyph[static_cast<size_t>(row)] & (4 >> col)) Fill(x + col, y + row, 1, 1, kInk);
      x += 4;
    }
  }
  std::vector<uint8_t> Take() { return std::move(px_); }

 private:
  int w_, h_;
  std::vector<uint8_t> px_;
};

uint8_t Mix(int a, int b, double t) {
  return static_cast<uint8_t>(a + (b - a) * t + 0.5);
}

}  // namespace

WinRatePicture::WinRatePicture(int rows, std::vector<int> levels)
    : rows_(std::max(rows, 1)),
      levels_(std::move(levels)),
      rates_(static_cast<size_t>(rows_) * std::max<size_t>(levels_.size(), 1), -1.0) {}

void WinRatePicture::Set(int row, int column, double rate) {
  if (row < 0 || row >= rows_ || column < 0 || column >= static_cast<int>(levels_.size())) return;
  rates_[static_cast<size_t>(row) * levels_.size() + static_cast<size_t>(column)] =
      rate < 0 ? -1.0 : std::clamp(rate, 0.0, 1.0);
}

int WinRatePicture::width() const {
  return kMarginLeft + static_cast<int>(std::max<size_t>(levels_.size(), 1)) * kCellWidth;
}

int WinRatePicture::height() const {
  return kMarginTop + rows_ * kCellHeight;
}

WinRatePicture::Rgb WinRatePicture::RateColour(double rate) {
  constexpr Rgb red{200, 40, 40}, yellow{230, 200, 50}, green{40, 170, 70};
  if (rate < 0) return kUnmet;
  const Rgb a = rate < 0.5 ? red : yellow, b = rate < 0.5 ? yellow : green;
  const double t = rate < 0.5 ? rate * 2 : (rate - 0.5) * 2;
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}

std::vector<uint8_t> WinRatePicture::Pixels() const {
  Canvas c(width(), height());
  for (size_t col = 0; col < levels_.size(); ++col)
    c.Number(kMarginLeft + static_cast<int>(col) * kCellWidth + 2, 1, levels_[col]);
  for (int row = 0; row < rows_; ++row) {
    const int y = kMarginTop + row * kCellHeight;
    if (row % 2 == 0) c.Number(1, y + 1, row);
    for (size_t col = 0; col < levels_.size(); ++col) {
      const double rate = rates_[static_cast<size_t>(row) * levels_.size() + col];
      c.Fill(kMarginLeft + static_cast<int>(col) * kCellWidth, y, kCellWidth - kGap,
             kCellHeight - kGap, RateColour(rate));
    }
  }
  return c.Take();
}

bool WinRatePicture::Write(const std::string& path) const {
  return PngWriter::Write(path, width(), height(), Pixels());
}

}  // namespace balance
