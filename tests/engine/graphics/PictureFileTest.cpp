/*
 * Checks ReadPictureExtent, which reads width and height out of the header bytes of a PNG or JPEG
 * and returns no value when it can't. Helpers write whole pictures and bare PNG headers, while the
 * JPEG cases are put together by hand from markers and segments.
 */
#include <gtest/gtest.h>

#include "engine/graphics/PictureFile.h"
#include "fakes/PictureFiles.h"

namespace quarnix {
namespace {

using namespace std::string_literals;

TEST(PictureFile, TellsTheSizeOfWhatTheEncodersWrite) {
  for (const bool isPng : {true, false}) {
    EXPECT_EQ(ReadPictureExtent(PictureFile(37, 5, isPng)), (PictureExtent{37, 5})) << isPng;
  }
  EXPECT_EQ(ReadPictureExtent(PngHeader(30000, 30000)), (PictureExtent{30000, 30000}));
}

TEST(PictureFile, FindsTheFrameOfAJpegAsItsDecoderDoes) {
  const std::string start = "\xFF\xD8"s;
  // Length, precision, height 0x0102 and width 0x0304.
  const std::string frame = "\x00\x11\x08\x01\x02\x03\x04"s;
  // The segment length 4 counts its own two bytes, so only "xy" follows it.
  const std::string comment = "\xFF\xFE\x00\x04xy"s;
  // The cases cover fill bytes before a marker, junk between segments and a marker without a
  // length (FF D0). The search ends without a size at a scan (FF DA), a zero height, a cut frame,
  // or a length that is below 2 or runs past the end.
  const struct {
    std::string bytes;
    std::optional<PictureExtent> extent;
  } cases[] = {
      {start + "\xFF\xC0"s + frame, PictureExtent{0x0304, 0x0102}},
      {start + comment + "\xFF\xFF\xC2"s + frame, PictureExtent{0x0304, 0x0102}},
      {start + "junk"s + comment + "\xFF\xD0\xFF\xC1"s + frame, PictureExtent{0x0304, 0x0102}},
      // Huffman tables share the frames' range of markers.
      {start + "\xFF\xC4\x00\x02\xFF\xC0"s + frame, PictureExtent{0x0304, 0x0102}},
      {start + "\xFF\xDA\x00\x02\xFF\xC0"s + frame, std::nullopt},
      {start + "\xFF\xC0\x00\x11\x08\x00\x00\x03\x04"s, std::nullopt},
      {start + "\xFF\xC0\x00\x11\x08\x01"s, std::nullopt},
      {start + "\xFF\xE0\x00\x00\xFF\xC0"s + frame, std::nullopt},
      {start + "\xFF\xE0\xFF\xFF"s, std::nullopt},
      {start, std::nullopt},
  };
  for (const auto& [bytes, extent] : cases)
    EXPECT_EQ(ReadPictureExtent(bytes), extent) << testing::PrintToString(bytes);
}

TEST(PictureFile, StatesNoSizeForAnythingElse) {
  const std::string header = PngHeader(8, 8);
  std::string otherChunk = header;
  // A PNG has 8 signature bytes and a 4-byte length before the type of its first chunk, hence
  // offset 12.
  otherChunk.replace(12, 4, "IDAT");
  for (const std::string& bytes :
       {""s, "<svg/>"s, header.substr(0, 20), otherChunk, PngHeader(0, 8), PngHeader(8, 0xFFFFFFFF)}) {
    EXPECT_FALSE(ReadPictureExtent(bytes)) << testing::PrintToString(bytes);
  }
}

}  // namespace
}  // namespace quarnix
