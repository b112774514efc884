/*
 * Turns frames of red, green and blue into a Theora stream and gathers its Ogg pages in a string.
 * The constructor puts the headers into the stream before any frame can follow. Each added frame
 * is split into three planes, encoded, and flushed as pages of its own. The bytes make a finished
 * stream once a frame has been added as the last.
 */
#include "intro/TheoraWriter.h"

#include <array>
#include <vector>

#include "engine/Log.h"

namespace quarnix::intro {
namespace {

constexpr int kStreamNumber = 1;

/// One row of the matrix from red, green and blue to studio-range video colour, in 8-bit fixed point.
struct PlaneRecipe {
  int r, g, b, offset;
  int blockSide;
};
// White gives 220 * 255 = 56100 in the first row, which becomes 219 after rounding and 235 with
// the offset; black gives 16. The other rows' weights add up to 0, so any grey gives 128.
constexpr std::array<PlaneRecipe, 3> kPlanes{
    {{66, 129, 25, 16, 1}, {-38, -74, 112, 128, 2}, {112, -94, -18, 128, 2}}};

std::vector<unsigned char> MakePlane(const Bitmap& frame, const PlaneRecipe& plane) {
  const int side = plane.blockSide, area = side * side;
  std::vector<unsigned char> samples;
  for (int y = 0; y < frame.height; y += side) {
    for (int x = 0; x < frame.width; x += side) {
      int sum = 0;
      for (int i = 0; i < area; ++i) {
        // With a side of 2, the four steps visit (0,0), (1,0), (0,1) and (1,1). This reads a full
        // square at the edges too, so both sides of the frame must be even.
        const Pixel pixel = frame.At(x + i % side, y + i / side);
        sum += plane.r * pixel.r + plane.g * pixel.g + plane.b * pixel.b;
      }
      // Adding 128, half of 256, makes the shift round to the nearest.
      samples.push_back(static_cast<unsigned char>(((sum / area + 128) >> 8) + plane.offset));
    }
  }
  return samples;
}

}  // namespace

TheoraWriter::TheoraWriter(int width, int height, int framesPerSecond, int quality) {
  th_info info;
  th_info_init(&info);
  info.frame_width = info.pic_width = ogg_uint32_t(width);
  info.frame_height = info.pic_height = ogg_uint32_t(height);
  info.fps_numerator = ogg_uint32_t(framesPerSecond);
  info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
  // Colour at half the width and height, which must agree with the block side of 2 in the recipes.
  info.pixel_fmt = TH_PF_420;
  info.quality = quality;
  encoder_.reset(th_encode_alloc(&info));
  if (!encoder_) Fatal("Cannot encode a video of {} by {}", width, height);

  ogg_stream_init(&stream_, kStreamNumber);
  th_comment comment;
  th_comment_init(&comment);
  for (ogg_packet packet; th_encode_flushheader(encoder_.get(), &comment, &packet) > 0;) {
    ogg_stream_packetin(&stream_, &packet);
    // Flushing after each header keeps the first one alone on its page, as Theora in Ogg requires,
    // and starts the frames on a fresh page.
    Flush();
  }
  th_comment_clear(&comment);
}

void TheoraWriter::Add(const Bitmap& frame, bool isLast) {
  // The planes only point into these samples, which must live until the encoder has taken them.
  std::array<std::vector<unsigned char>, kPlanes.size()> samples;
  th_ycbcr_buffer planes;
  for (std::size_t i = 0; i < kPlanes.size(); ++i) {
    samples[i] = MakePlane(frame, kPlanes[i]);
    const int width = frame.width / kPlanes[i].blockSide;
    planes[i] = {width, frame.height / kPlanes[i].blockSide, width, samples[i].data()};
  }
  if (th_encode_ycbcr_in(encoder_.get(), planes) != 0) Fatal("The encoder refused a frame");
  for (ogg_packet packet; th_encode_packetout(encoder_.get(), isLast, &packet) > 0;) {
    ogg_stream_packetin(&stream_, &packet);
  }
  Flush();
}

void TheoraWriter::Flush() {
  for (ogg_page page; ogg_stream_flush(&stream_, &page) != 0;) {
    // The page points into the stream's own memory, so it is copied before the next flush reuses
    // it.
    bytes_.append(page.header, page.header + page.header_len);
    bytes_.append(page.body, page.body + page.body_len);
  }
}

}  // namespace quarnix::intro
