/*
 * Splits an Ogg file into packets up front, then decodes frames from them on request. The first
 * three packets are the Theora headers and each later one counts as a frame. ReadHeaders has to
 * succeed before the format or a frame is asked for, because it sets up the decoder. Most frames
 * build on the one before, so the video remembers how far it has decoded and ReadFrame works
 * forward from there or from a key frame.
 */
#include "host/video/TheoraDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "host/Owned.h"

namespace quarnix {
namespace {

using Packet = std::vector<unsigned char>;

constexpr std::size_t kHeaderPackets = 3;

// A Theora stream opens with a page marked as a beginning, whose first packet starts with the byte
// 0x80 and the word "theora".
bool StartsTheora(const ogg_page& page) {
  const std::string_view body(reinterpret_cast<const char*>(page.body), std::size_t(page.body_len));
  return ogg_page_bos(&page) && body.starts_with("\x80theora");
}

/// Pages that fail their checksum, and those of other streams, are passed over.
std::vector<Packet> ReadPackets(std::string_view bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  const Owned<ogg_sync_state, ogg_sync_clear> syncOwner(&sync);
  char* buffer = ogg_sync_buffer(&sync, long(bytes.size()));
  if (!buffer) return {};
  std::ranges::copy(bytes, buffer);
  ogg_sync_wrote(&sync, long(bytes.size()));

  ogg_stream_state stream;
  // Stays empty until a Theora stream is found, so it also tells whether `stream` has been
  // initialised.
  Owned<ogg_stream_state, ogg_stream_clear> streamOwner;
  std::vector<Packet> packets;
  ogg_page page;
  while (const int found = ogg_sync_pageout(&sync, &page)) {
    // A negative result means bytes were skipped to find the next page; zero, which ends the loop,
    // means no whole page is left.
    if (found < 0) continue;
    if (!streamOwner && StartsTheora(page) && ogg_stream_init(&stream, ogg_page_serialno(&page)) == 0) {
      streamOwner.reset(&stream);
    }
    // libogg refuses a page whose serial number is not the stream's, which drops interleaved audio
    // and later video streams.
    if (!streamOwner || ogg_stream_pagein(&stream, &page) != 0) continue;
    ogg_packet packet;
    while (const int whole = ogg_stream_packetout(&stream, &packet)) {
      // The bytes are copied because libogg reuses its buffer on later calls. A negative result
      // marks a gap in the stream and yields no packet.
      if (whole > 0) packets.emplace_back(packet.packet, packet.packet + packet.bytes);
      if (packets.size() == kHeaderPackets + TheoraDecoder::kMostFrames) return packets;
    }
  }
  return packets;
}

// The view borrows the packet's bytes, so the packet must outlive it. The decoder accepts the
// first header only with `b_o_s` set.
ogg_packet ViewOf(Packet& packet, bool first = false) {
  ogg_packet view{};
  view.packet = packet.data();
  view.bytes = long(packet.size());
  view.b_o_s = first;
  return view;
}

/// From the studio-range colours of standard-definition video, in 8-bit fixed point.
Pixel ToPixel(int luma, int blue, int red) {
  // The 128 rounds to the nearest value before the shift by 8. With neutral chroma, luma 16 gives
  // 128 >> 8 = 0 and luma 235 gives 65390 >> 8 = 255.
  const int y = 298 * (luma - 16) + 128, u = blue - 128, v = red - 128;
  const auto channel = [](int value) { return std::uint8_t(std::clamp(value >> 8, 0, 255)); };
  return {channel(y + 409 * v), channel(y - 100 * u - 208 * v), channel(y + 516 * u), 255};
}

class TheoraVideo final : public Video {
 public:
  explicit TheoraVideo(std::vector<Packet> packets) : packets_(std::move(packets)) { th_info_init(&info_); }
  ~TheoraVideo() override { th_info_clear(&info_); }

  bool ReadHeaders() {
    // At least one frame must follow the headers, which keeps the clamp in ReadFrame valid.
    if (packets_.size() <= kHeaderPackets) return false;
    th_comment comment;
    th_comment_init(&comment);
    const Owned<th_comment, th_comment_clear> commentOwner(&comment);
    th_setup_info* setup = nullptr;
    bool valid = true;
    for (std::size_t i = 0; valid && i < kHeaderPackets; ++i) {
      ogg_packet header = ViewOf(packets_[i], i == 0);
      // The first header fills in the sizes and rate, so an unreasonable video is turned away
      // before its larger setup header is read.
      valid = th_decode_headerin(&info_, &comment, &setup, &header) > 0 && IsSensible();
    }
    const Owned<th_setup_info, th_setup_free> setupOwner(setup);
    if (!valid) return false;

    format_ = {int(info_.pic_width), int(info_.pic_height), int(packets_.size() - kHeaderPackets), Rate()};
    decoder_.reset(th_decode_alloc(&info_, setup));
    return decoder_ != nullptr;
  }

  const VideoFormat& Format() const override { return format_; }

  void ReadFrame(int frame, Bitmap& target) override {
    // Frames out of range show the nearest end of the video.
    DecodeUpTo(std::clamp(frame, 0, format_.frameCount - 1));
    // Until a packet has decoded there is no picture to convert, and the target becomes opaque
    // black.
    if (!hasPicture_) {
      std::ranges::fill(target.pixels, Pixel{0, 0, 0, 255});
      return;
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(decoder_.get(), planes);
    // 4:2:0 halves the chroma planes both ways, 4:2:2 only across, 4:4:4 not at all. In 4:2:0 the
    // pixel at (5, 3) takes its chroma from (2, 1).
    const int chromaShiftX = info_.pixel_fmt != TH_PF_444, chromaShiftY = info_.pixel_fmt == TH_PF_420;
    const auto row = [&planes](int plane, int y) {
      return planes[plane].data + std::ptrdiff_t(y) * planes[plane].stride;
    };
    for (int y = 0; y < format_.height; ++y) {
      // The visible picture is a part of a larger coded frame. Its offset is added before the
      // chroma shift, since the shift applies to coded positions.
      const int line = y + int(info_.pic_y);
      const unsigned char *luma = row(0, line), *blue = row(1, line >> chromaShiftY),
                          *red = row(2, line >> chromaShiftY);
      Pixel* pixels = &target.At(0, y);
      for (int x = 0; x < format_.width; ++x) {
        const int column = x + int(info_.pic_x);
        pixels[x] = ToPixel(luma[column], blue[column >> chromaShiftX], red[column >> chromaShiftX]);
      }
    }
  }

 private:
  // A denominator of 0 counts as 1, which avoids a division by zero.
  double Rate() const { return double(info_.fps_numerator) / std::max(info_.fps_denominator, 1u); }

  bool IsSensible() const {
    return info_.pic_width > 0 && info_.pic_height > 0 &&
           std::max(info_.frame_width, info_.frame_height) <= TheoraDecoder::kLongestSide &&
           Rate() >= TheoraDecoder::kSlowestRate && Rate() <= TheoraDecoder::kFastestRate;
  }

  ogg_packet PacketOf(int frame) { return ViewOf(packets_[kHeaderPackets + std::size_t(frame)]); }

  bool IsKeyFrame(int frame) {
    ogg_packet packet = PacketOf(frame);
    return th_packet_iskeyframe(&packet) == 1;
  }

  /// Goes on from the last decoded frame, or from a key frame if one is nearer.
  void DecodeUpTo(int frame) {
    if (frame == decoded_) return;
    // Walks back to the nearest frame that decoding can start from. With frame 10 decoded, asking
    // for 12 starts at 11; asking for 70 with a key frame at 64 starts at 64; asking for 5 goes
    // back to a key frame or to 0.
    int first = frame;
    while (first > 0 && first != decoded_ + 1 && !IsKeyFrame(first)) --first;
    for (int next = first; next <= frame; ++next) {
      const ogg_packet packet = PacketOf(next);
      // Zero means a new picture. A repeated frame or a damaged packet gives another value and
      // leaves the flag as it was.
      if (th_decode_packetin(decoder_.get(), &packet, nullptr) == 0) hasPicture_ = true;
    }
    decoded_ = frame;
  }

  std::vector<Packet> packets_;
  th_info info_;
  Owned<th_dec_ctx, th_decode_free> decoder_;
  VideoFormat format_;
  // With -1 the next frame in order is 0.
  int decoded_ = -1;
  bool hasPicture_ = false;
};

}  // namespace

std::unique_ptr<Video> TheoraDecoder::Open(std::string_view bytes) {
  // The packets are copies, so `bytes` need not outlive this call.
  auto video = std::make_unique<TheoraVideo>(ReadPackets(bytes));
  return video->ReadHeaders() ? std::move(video) : nullptr;
}

}  // namespace quarnix
