#pragma once

#include <SDL_image.h>

#include <stdexcept>
#include <string>

#include "engine/math/Random.h"
#include "engine/ports/Bitmap.h"

namespace quarnix {

/// A picture as a PNG or JPEG file's bytes.
inline std::string PictureFile(Bitmap bitmap, bool isPng) {
  const int width = bitmap.width, height = bitmap.height;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  std::string bytes(std::size_t(width) * std::size_t(height) * 5 + 4096, '\0');
  SDL_RWops* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
  const int failed = isPng ? IMG_SavePNG_RW(surface, stream, 0) : IMG_SaveJPG_RW(surface, stream, 0, 90);
  bytes.resize(std::size_t(SDL_RWtell(stream)));
  SDL_RWclose(stream);
  SDL_FreeSurface(surface);
  if (failed != 0) throw std::runtime_error(SDL_GetError());
  return bytes;
}

inline std::string PictureFile(int width, int height, bool isPng, Pixel colour = {200, 40, 90, 255}) {
  return PictureFile(Bitmap(width, height, colour), isPng);
}

/// Noise, which neither format can squeeze, so that the picture is as slow to decode as one of its size gets.
inline std::string NoisyPictureFile(int width, int height, bool isPng) {
  Random random(7);
  Bitmap bitmap(width, height);
  for (Pixel& pixel : bitmap.pixels) {
    pixel = {std::uint8_t(random.Range(0, 256)), std::uint8_t(random.Range(0, 256)),
             std::uint8_t(random.Range(0, 256)), 255};
  }
  return PictureFile(std::move(bitmap), isPng);
}

/// The first bytes of a PNG file that states this size. What would follow is left out, as no decoder ought
/// to get that far.
inline std::string PngHeader(std::uint32_t width, std::uint32_t height) {
  std::string bytes = "\x89PNG\r\n\x1A\n";
  const auto add = [&bytes](std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += char(value >> shift & 0xFF);
  };
  add(13);
  bytes += "IHDR";
  add(width);
  add(height);
  bytes += std::string("\x08\x06\0\0\0", 5);
  add(0);
  return bytes;
}

}  // namespace quarnix
