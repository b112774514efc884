/*
 * Wraps a text in a fixed opening, a length prefix and an end marker, and takes it out again.
 * FrameText and UnframeText share the constants, so a change to one of these alters both
 * directions and the files already written.
 */
#include "data/save/FramedText.h"

#include <cstdint>

#include "data/json/DataError.h"

namespace quarnix {
namespace {

using namespace std::string_view_literals;

/// The stream header (root 1, header -1, version 1.0), then the start of the string record with id 1.
constexpr auto kOpening =
    "\x00\x01\x00\x00\x00\xFF\xFF\xFF\xFF\x01\x00\x00\x00\x00\x00\x00\x00"
    "\x06\x01\x00\x00\x00"sv;
constexpr char kMessageEnd = 11;

constexpr int kGroupBits = 7, kMostLengthBytes = 5;
constexpr std::uint8_t kMoreFollows = 0x80, kGroupMask = 0x7F;

// Reads seven bits per byte, lowest group first, and moves the view past them. The bytes AC 02
// give 44 + (2 << 7) = 300. It throws if the bytes run out or the fifth still announces another.
std::size_t TakeLength(std::string_view& bytes) {
  std::size_t length = 0;
  for (int group = 0; group < kMostLengthBytes && !bytes.empty(); ++group) {
    const auto byte = std::uint8_t(bytes.front());
    bytes.remove_prefix(1);
    length |= std::size_t(byte & kGroupMask) << (group * kGroupBits);
    if (!(byte & kMoreFollows)) return length;
  }
  throw DataError("", "the length of the stream's text is broken");
}

}  // namespace

std::string FrameText(std::string_view text) {
  std::string bytes;
  bytes.reserve(kOpening.size() + kMostLengthBytes + text.size() + 1);
  bytes = kOpening;
  std::size_t length = text.size();
  // A length of 127 fits in one byte, while 128 becomes 80 01.
  for (; length > kGroupMask; length >>= kGroupBits) bytes += char((length & kGroupMask) | kMoreFollows);
  bytes += char(length);
  bytes.append(text) += kMessageEnd;
  return bytes;
}

std::string UnframeText(std::string_view bytes) {
  if (!bytes.starts_with(kOpening)) throw DataError("", "the stream's root is not a text");
  bytes.remove_prefix(kOpening.size());
  const std::size_t length = TakeLength(bytes);
  // The size is compared first, so the marker is never read past the end.
  if (length >= bytes.size() || bytes[length] != kMessageEnd) throw DataError("", "the stream has no end");
  return std::string(bytes.substr(0, length));
}

}  // namespace quarnix
