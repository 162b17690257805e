/*
 * Lays the shown children out as a grid whose column count comes from ColumnsFor, which both
 * ContentSize and Arrange call, so the measured height matches the placed rows as long as both get
 * the same width.
 */
#include "engine/ui/UiGridList.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/UiRect.h"

namespace engine {

// With no padding, width 100, cells of 32 and spacing 2 give 102 / 34 = 3 columns; the small
// addend keeps float rounding from turning that into 2.
int UiGridList::ColumnsFor(float width) const {
  if (columns > 0) return columns;
  float inner = width - padding.left - padding.right;
  float step = cellSize.x + spacing.x;
  if (step <= 0) return 1;
  // The last column needs no spacing after it.
  int fit = static_cast<int>(std::floor((inner + spacing.x) / step + 1e-4f));
  return std::max(1, fit);
}

Vec2 UiGridList::ContentSize(float width) const {
  int n = LaidCount();
  int cols = ColumnsFor(width);
  // Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows, and no children give 0.
  int rows = (n + cols - 1) / cols;
  float h = padding.top + padding.bottom;
  if (rows > 0) h += rows * cellSize.y + (rows - 1) * spacing.y;
  return {width, h};
}

void UiGridList::Arrange(Vec2 size) {
  int cols = ColumnsFor(size.x);
  int i = 0;
  for (auto& ch : gameObject().children()) {
    UiRect* r = Laid(*ch);
    if (!r) continue;
    int col = i % cols;
    int row = i / cols;
    r->anchorMin = {0, 0};
    r->anchorMax = {0, 0};
    r->pivot = {0, 0};
    r->sizeDelta = cellSize;
    r->anchoredPosition = {padding.left + col * (cellSize.x + spacing.x),
                           padding.top + row * (cellSize.y + spacing.y)};
    ++i;
  }
}

}  // namespace engine
