/*
 * Checks that decoding happens off the caller's thread, in the order asked, and that a reply
 * becomes done only through a poll. A rasterizer that holds back its work lets each test stop the
 * decoder at a known moment: queue, wait until a count is reached, release, then poll. Its
 * counters are shared between the test's thread and the decoding one, so every access to them
 * holds its mutex.
 */
#include "host/graphics/ThreadedPictureDecoder.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/ports/Rasterizer.h"

namespace quarnix {
namespace {

/// Decodes nothing until it is let go, and then a picture as wide as its bytes, or nothing for "bad".
class HeldRasterizer final : public Rasterizer {
 public:
  std::optional<Bitmap> Decode(std::string_view bytes) override {
    std::unique_lock lock(mutex_);
    threads_.push_back(std::this_thread::get_id());
    changed_.notify_all();
    // Waiting gives the mutex up, so that Release and the Await methods can get in while a picture
    // is held. Once released it stays so, and later pictures pass straight through.
    changed_.wait(lock, [this] { return released_; });
    // Counted before the result is returned: a test that sees this count knows that the rasterizer
    // is through, not that the reply has been filled.
    ++finished_;
    changed_.notify_all();
    if (bytes == "bad") return std::nullopt;
    return Bitmap(int(bytes.size()), 1);
  }
  std::optional<Bitmap> RasterizeSvg(std::string_view) override { return std::nullopt; }
  float Advance(char32_t) override { return 0; }
  GlyphBitmap RasterizeGlyph(char32_t, float) override { return {}; }

  void Release() {
    const std::scoped_lock lock(mutex_);
    released_ = true;
    changed_.notify_all();
  }
  void AwaitStarted(std::size_t count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return threads_.size() >= count; });
  }
  void AwaitFinished(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return finished_ >= count; });
  }
  std::vector<std::thread::id> Threads() {
    const std::scoped_lock lock(mutex_);
    return threads_;
  }
  int Unfinished() {
    const std::scoped_lock lock(mutex_);
    return int(threads_.size()) - finished_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool released_ = false;
  int finished_ = 0;
  std::vector<std::thread::id> threads_;
};

TEST(ThreadedPictureDecoder, DecodesOnItsOwnThreadInTurnAndRepliesOnlyAtAPoll) {
  HeldRasterizer rasterizer;
  ThreadedPictureDecoder decoder(rasterizer);
  // The widths tell the replies apart: 1 for "a", none for "bad" and 3 for "ccc".
  const auto first = decoder.Decode("a"), second = decoder.Decode("bad"), third = decoder.Decode("ccc");

  // The poll goes on while the first picture is still being decoded.
  rasterizer.AwaitStarted(1);
  decoder.Poll();
  EXPECT_FALSE(first->done);

  rasterizer.Release();
  rasterizer.AwaitFinished(3);
  // All three are decoded by now, yet without a poll none may say so.
  EXPECT_FALSE(first->done || second->done || third->done);
  while (!third->done) decoder.Poll();
  // Only the third was waited for. As replies come in turn, the two before it must be done as
  // well.
  ASSERT_TRUE(first->done && second->done);
  EXPECT_EQ(first->bitmap->width, 1);
  EXPECT_FALSE(second->bitmap);
  EXPECT_EQ(third->bitmap->width, 3);
  for (const std::thread::id thread : rasterizer.Threads()) EXPECT_NE(thread, std::this_thread::get_id());
}

/// Notes the thread that it runs on, and how many pictures had been started by then.
struct NotingJob final : OffFrameJob {
  explicit NotingJob(HeldRasterizer& rasterizer) : rasterizer(rasterizer) {}
  void Run() override {
    thread = std::this_thread::get_id();
    picturesBefore = rasterizer.Threads().size();
  }
  HeldRasterizer& rasterizer;
  std::thread::id thread;
  std::size_t picturesBefore = 0;
};

TEST(ThreadedPictureDecoder, DoesAJobInTurnWithThePicturesOnTheSameThread) {
  HeldRasterizer rasterizer;
  ThreadedPictureDecoder decoder(rasterizer);
  const auto first = decoder.Decode("a");
  const auto job = std::make_shared<NotingJob>(rasterizer);
  decoder.Carry(job);
  const auto last = decoder.Decode("bb");
  rasterizer.Release();
  // The job stands between the two pictures, so it has run by the time the second one has
  // finished. Only its reply still waits for a poll.
  rasterizer.AwaitFinished(2);
  EXPECT_FALSE(job->done);
  while (!last->done) decoder.Poll();
  ASSERT_TRUE(job->done);
  EXPECT_EQ(job->picturesBefore, 1u);
  EXPECT_EQ(job->thread, rasterizer.Threads().front());
  EXPECT_NE(job->thread, std::this_thread::get_id());
}

TEST(ThreadedPictureDecoder, WaitsForTheDecodeUnderWayWhenItGoesAndLeavesTheRepliesAlone) {
  HeldRasterizer rasterizer;
  {
    ThreadedPictureDecoder decoder(rasterizer);
    // These replies are dropped at once, while their pictures are still queued or held.
    for (const char* bytes : {"a", "b", "c"}) decoder.Decode(bytes);
    const auto kept = decoder.Decode("d");
    rasterizer.AwaitStarted(1);
    decoder.Poll();
    rasterizer.Release();
  }
  // Does not ask that all four were decoded, only that each picture that was started had also
  // finished when the decoder's destructor returned.
  EXPECT_EQ(rasterizer.Unfinished(), 0);
}

}  // namespace
}  // namespace quarnix
