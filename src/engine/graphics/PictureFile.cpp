#include "engine/graphics/PictureFile.h"

namespace quarnix {
namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr std::uint8_t kMarker = 0xFF, kStartOfImage = 0xD8, kStartOfScan = 0xDA, kEndOfImage = 0xD9;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
  return value;
}

std::optional<PictureExtent> Extent(std::uint32_t width, std::uint32_t height) {
  constexpr std::uint32_t kLargest = std::uint32_t{1} << 30;
  if (width == 0 || height == 0 || width > kLargest || height > kLargest) return std::nullopt;
  return PictureExtent{int(width), int(height)};
}

/// The first chunk must be the header, of 13 bytes.
std::optional<PictureExtent> PngExtent(std::string_view bytes) {
  constexpr std::size_t kHeaderEnd = 8 + 8 + 13;
  if (bytes.size() < kHeaderEnd || BigEndian(bytes, 8, 4) != 13 || bytes.substr(12, 4) != "IHDR") {
    return std::nullopt;
  }
  return Extent(BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4));
}

/// Frame headers are the markers C0 to CF but for C4, C8 and CC. Like the decoder, this skips stray bytes
/// between segments, and gives up at the first scan or the end.
bool IsFrameHeader(std::uint8_t marker) {
  return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

bool StandsAlone(std::uint8_t marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

std::optional<PictureExtent> JpegExtent(std::string_view bytes) {
  std::size_t at = 2;
  while (true) {
    while (at < bytes.size() && std::uint8_t(bytes[at]) != kMarker) ++at;
    while (at < bytes.size() && std::uint8_t(bytes[at]) == kMarker) ++at;
    if (at + 2 >= bytes.size()) return std::nullopt;
    const auto marker = std::uint8_t(bytes[at++]);
    if (marker == 0 || StandsAlone(marker)) continue;
    if (marker == kStartOfScan || marker == kEndOfImage || marker == kStartOfImage) return std::nullopt;
    const std::uint32_t length = BigEndian(bytes, at, 2);
    if (length < 2) return std::nullopt;
    if (IsFrameHeader(marker)) {
      // Length, precision, height, width.
      if (length < 7 || at + 7 > bytes.size()) return std::nullopt;
      return Extent(BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2));
    }
    at += length;
  }
}

}  // namespace

std::optional<PictureExtent> ReadPictureExtent(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return PngExtent(bytes);
  if (bytes.size() >= 2 && std::uint8_t(bytes[0]) == kMarker && std::uint8_t(bytes[1]) == kStartOfImage) {
    return JpegExtent(bytes);
  }
  return std::nullopt;
}

}  // namespace quarnix
