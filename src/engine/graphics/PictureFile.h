#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quarnix {

/// The size that a picture file states before any of its pixels.
struct PictureExtent {
  int width = 0, height = 0;

  std::int64_t Pixels() const { return std::int64_t(width) * height; }
  bool operator==(const PictureExtent&) const = default;
};

/// The size in the header of a PNG or JPEG file, found as their decoders find it. Nothing when the bytes are
/// neither, or state no size. The pixels that follow are not looked at, so they may still be damaged.
std::optional<PictureExtent> ReadPictureExtent(std::string_view bytes);

}  // namespace quarnix
