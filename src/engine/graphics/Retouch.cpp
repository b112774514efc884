/*
 * Recolours, measures, crops and thickens bitmaps on the CPU. The area that CoveredArea finds can
 * be handed to CopyOf, which makes the cropped bitmap. Grown builds its shape in the alpha channel
 * alone and lets ApplyFinish fill in the colour.
 */
#include "engine/graphics/Retouch.h"

namespace quarnix {
namespace {

constexpr std::uint8_t kOpaque = 255;

bool IsDeepInside(const Bitmap& shape, int x, int y) {
  // The alphas are joined by a bitwise and, which gives 255 only if all four are 255. Pixels on
  // the border fail first, so no neighbour is read outside the bitmap.
  return x > 0 && y > 0 && x + 1 < shape.width && y + 1 < shape.height &&
         (shape.At(x - 1, y).a & shape.At(x + 1, y).a & shape.At(x, y - 1).a & shape.At(x, y + 1).a) ==
             kOpaque;
}

}  // namespace

void ApplyFinish(Bitmap& bitmap, Finish finish) {
  if (finish == Finish::Plain) return;
  for (Pixel& pixel : bitmap.pixels) {
    // The weights add up to 256, so white stays at 255 and the result fits a byte.
    const auto brightness = std::uint8_t((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256);
    // A silhouette takes its alpha as its colour, which is white with the alpha multiplied in.
    pixel.r = pixel.g = pixel.b = finish == Finish::Grey ? brightness : pixel.a;
  }
}

Rect CoveredArea(const Bitmap& bitmap) {
  const Rect whole{{0, 0}, {bitmap.width, bitmap.height}};
  // Starts inside out, so the first covered pixel sets both corners: a lone pixel at (5, 5) gives
  // 4 to 7 on each axis. With none it stays inside out.
  Rect covered{whole.max, whole.min};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      covered = {glm::min(covered.min, Vec2(x - 1, y - 1)), glm::max(covered.max, Vec2(x + 2, y + 2))};
    }
  }
  return covered.IsEmpty() ? Rect{{0, 0}, {1, 1}} : covered.Intersection(whole);
}

Bitmap CopyOf(const Bitmap& bitmap, const Rect& area) {
  Bitmap copy(int(area.Size().x), int(area.Size().y));
  const int left = int(area.min.x), top = int(area.min.y);
  for (int y = 0; y < copy.height; ++y) {
    const int row = std::clamp(top + y, 0, bitmap.height - 1);
    for (int x = 0; x < copy.width; ++x) {
      copy.At(x, y) = bitmap.At(std::clamp(left + x, 0, bitmap.width - 1), row);
    }
  }
  return copy;
}

Bitmap Grown(const Bitmap& shape, float radius, int margin) {
  const int brushWidth = 2 * margin + 1;
  std::vector<float> reach;
  for (int y = -margin; y <= margin; ++y) {
    for (int x = -margin; x <= margin; ++x) reach.push_back(radius - glm::length(Vec2(x, y)));
  }

  Bitmap grown(shape.width + 2 * margin, shape.height + 2 * margin);
  for (int y = 0; y < shape.height; ++y) {
    for (int x = 0; x < shape.width; ++x) {
      if (shape.At(x, y).a == 0) continue;
      // Its opaque neighbours spread further out than it would, so the costly brush is spared.
      if (IsDeepInside(shape, x, y)) {
        grown.At(x + margin, y + margin).a = kOpaque;
        continue;
      }
      // A partly covered pixel stands for an edge that lies further in, so it reaches less far.
      const float cover = float(shape.At(x, y).a) / kOpaque;
      // The brush's centre lies at (margin, margin), which is also how far the shape is shifted in
      // the result. With a radius of 2, an opaque pixel gives full alpha at distance 2 and none at
      // 3. Where brushes overlap, the strongest alpha stays.
      for (std::size_t i = 0; i < reach.size(); ++i) {
        std::uint8_t& alpha = grown.At(x + int(i) % brushWidth, y + int(i) / brushWidth).a;
        alpha = std::max(alpha, std::uint8_t(Clamp01(reach[i] + cover) * kOpaque));
      }
    }
  }
  ApplyFinish(grown, Finish::Silhouette);
  return grown;
}

}  // namespace quarnix
