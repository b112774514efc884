/*
 * Opens the intro video, whole and altered, and checks the frames or the refusal that follows.
 * Altered copies mostly pass through `Resealed`, because libogg discards a page whose checksum is
 * wrong and the changed bytes would never reach the decoder. `FrameOf` reads each frame into a
 * fresh bitmap, so pictures can be compared after jumps.
 */
#include "host/video/TheoraDecoder.h"

#include <gtest/gtest.h>
#include <ogg/ogg.h>

#include "host/files/DiskFolders.h"

namespace quarnix {
namespace {

/// Gives every page the checksum of what it now holds, as a forger would.
std::string Resealed(std::string file) {
  constexpr std::size_t kSegmentCountAt = 26;
  auto* const bytes = reinterpret_cast<unsigned char*>(file.data());
  for (std::size_t at = 0; at < file.size();) {
    unsigned char* const segments = bytes + at + kSegmentCountAt + 1;
    // The byte before the segment table holds its length, and the table's entries add up to the
    // body's length. Segments of 255, 255 and 10 bytes give a 30-byte header and a 520-byte body.
    // The walk relies on whole pages lying back to back, so a file must be cut after resealing,
    // not before.
    unsigned char* const body = segments + segments[-1];
    ogg_page page{bytes + at, body - (bytes + at), body, std::accumulate(segments, body, 0L)};
    ogg_page_checksum_set(&page);
    at += std::size_t(page.header_len + page.body_len);
  }
  return file;
}

class TheoraDecoderTest : public testing::Test {
 protected:
  static Bitmap FrameOf(Video& video, int frame) {
    Bitmap bitmap(video.Format().width, video.Format().height);
    video.ReadFrame(frame, bitmap);
    return bitmap;
  }

  /// The intro with other bytes at a place in its identification header.
  std::string WithHeaderBytes(std::size_t offset, std::string_view bytes) const {
    // The offset counts from the 0x80 byte that opens the header. As many bytes are replaced as
    // are given, so the page layout stays as it was.
    return Resealed(std::string(intro).replace(intro.find("\x80theora") + offset, bytes.size(), bytes));
  }

  const std::string intro = DiskAssetFolder().Read("video/intro.ogv");
  TheoraDecoder decoder;
};

TEST_F(TheoraDecoderTest, ShowsTheSamePictureHoweverAFrameIsReached) {
  const auto video = decoder.Open(intro);
  ASSERT_TRUE(video);
  EXPECT_NEAR(video->Format().Seconds(), 10, 2);
  // Reaches frame 70 by playing in order; the last check reaches it again by jumping back from
  // beyond the end.
  for (int frame = 0; frame < 70; ++frame) FrameOf(*video, frame);
  const Bitmap played = FrameOf(*video, 70);

  // The title stands on an orange planet under a blue sky.
  const Bitmap title = FrameOf(*video, video->Format().frameCount + 5);
  const Pixel sky = title.At(title.width / 3, 4), planet = title.At(title.width / 2, title.height - 4);
  EXPECT_GT(sky.b, sky.r + 20);
  EXPECT_GT(planet.r, planet.b + 80);
  EXPECT_TRUE(FrameOf(*video, 70).pixels == played.pixels);
}

TEST_F(TheoraDecoderTest, RefusesWhatIsNotASensibleVideo) {
  using namespace std::string_view_literals;
  constexpr std::size_t kBlocksAt = 10, kPictureSizeAt = 14, kRateAt = 22;
  // Four 0xFF bytes set width and height to 65,535 blocks of 16 pixels, or 1,048,560 pixels each.
  // Values with zero bytes need the `sv` suffix, or they would end at the first zero.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "<html>404</html>"},
      {"half a header", intro.substr(0, 200)},
      {"no header", intro.substr(10000)},
      {"a million pixels wide", WithHeaderBytes(kBlocksAt, "\xFF\xFF\xFF\xFF")},
      {"a picture larger than its frame", WithHeaderBytes(kPictureSizeAt, "\x00\x07\x00"sv)},
      {"an empty picture", WithHeaderBytes(kPictureSizeAt, "\0\0\0"sv)},
      {"no frame rate", WithHeaderBytes(kRateAt, "\0\0\0\0"sv)},
      {"an absurd frame rate", WithHeaderBytes(kRateAt, "\x7F\xFF\xFF\xFF")},
  };
  // A patched rate of 30 still opens, so the cases below are refused for their values and not for
  // having been patched.
  ASSERT_TRUE(decoder.Open(WithHeaderBytes(kRateAt, "\0\0\0\x1E"sv)));
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(decoder.Open(bytes)) << name;
}

TEST_F(TheoraDecoderTest, PlaysWhatIsLeftOfADamagedFile) {
  std::string forged = intro;
  constexpr std::size_t kIntoFirstFrames = 4000, kPastPageHeader = 400;
  // Starts beyond the first 4000 bytes to spare the stream's headers. A page header takes at most
  // 282 bytes, so damage from byte 400 on leaves the page structure whole.
  for (std::size_t page = intro.find("OggS", kIntoFirstFrames); page != intro.npos;) {
    const std::size_t next = intro.find("OggS", page + 1);
    for (std::size_t at = page + kPastPageHeader; at < std::min(next, intro.size()); at += 97)
      forged[at] ^= 0x5A;
    page = next;
  }
  // The three inputs are damaged contents with valid checksums, a file cut short, and one with its
  // middle missing.
  for (const std::string& bytes :
       {Resealed(forged), intro.substr(0, 200000), intro.substr(0, 99999) + intro.substr(300000)}) {
    const auto video = decoder.Open(bytes);
    ASSERT_TRUE(video);
    // Damage may spoil the picture, so an opaque corner in every 40th frame is all that is asked.
    for (int frame = 0; frame < video->Format().frameCount; frame += 40)
      EXPECT_EQ(FrameOf(*video, frame).At(0, 0).a, 255);
  }
}

}  // namespace
}  // namespace quarnix
