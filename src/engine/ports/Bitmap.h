#pragma once

#include <cstdint>
#include <vector>

namespace quarnix {

/// A colour whose channels are already multiplied by its alpha. With alpha 0 it only adds light.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Rows of pixels, from the top down.
struct Bitmap {
  int width = 0, height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int columns, int rows, Pixel fill = {})
      : width(columns), height(rows), pixels(std::size_t(columns) * std::size_t(rows), fill) {}

  Pixel& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  const Pixel& At(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

}  // namespace quarnix
