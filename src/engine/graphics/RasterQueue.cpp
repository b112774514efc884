/*
 * Turns orders for drawings and letters into bitmaps, on worker threads or, where there are none,
 * on the caller's thread inside Finish and TakeDone. Place appends to waiting_, a worker moves the
 * order out and runs Carry without the lock, and the result stays in done_ until TakeDone. While
 * threads run, mutex_ guards both lists, working_ and stopping_. The workers sleep on wake_, and
 * Finish on idle_.
 */
#include "engine/graphics/RasterQueue.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/graphics/Retouch.h"
#include "engine/ports/Rasterizer.h"

namespace quarnix {
namespace {

/// A phone keeps its other cores for the game, the sound and the display.
constexpr unsigned kMostThreads = 3;

}  // namespace

RasterQueue::~RasterQueue() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  // The lock is released by now, since a worker in the middle of an order needs it once more
  // before it can see stopping_ and return.
  wake_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void RasterQueue::Place(Order order) {
  if (threads_.empty() && rasterizer_.MayUseThreads()) {
    // One core is left for the caller: 8 cores give 3 threads, 3 give 2, and 1, or an unknown
    // count of 0, still gives 1.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, kMostThreads + 1) - 1;
    for (unsigned i = 0; i < count; ++i) threads_.emplace_back(&RasterQueue::Work, this);
  }
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(order));
  }
  wake_.notify_one();
}

void RasterQueue::DropWaiting() {
  {
    const std::scoped_lock lock(mutex_);
    waiting_.clear();
  }
  idle_.notify_all();
}

void RasterQueue::Finish() {
  CarryWaiting();
  std::unique_lock lock(mutex_);
  // The results are not handed over here; they wait in done_ for TakeDone.
  idle_.wait(lock, [this] { return waiting_.empty() && working_ == 0; });
}

std::vector<RasterQueue::Done> RasterQueue::TakeDone() {
  CarryWaiting();
  const std::scoped_lock lock(mutex_);
  return std::exchange(done_, {});
}

RasterQueue::Done RasterQueue::Carry(Rasterizer& rasterizer, Order order) {
  Done done{.order = std::move(order)};
  if (!done.order.picture) {
    const GlyphBitmap glyph = rasterizer.RasterizeGlyph(done.order.letter, done.order.letterSize);
    const float grow = done.order.letterGrow;
    // Rounded up with one pixel to spare: a grow of 2.5 gives a margin of 4. The corner moves out
    // by as much, so the letter keeps its place from the pen.
    const int margin = int(std::ceil(grow)) + 1;
    done.bitmap = Grown(glyph.bitmap, grow, margin);
    const Vec2 corner(glyph.left - margin, glyph.top - margin);
    done.kept = {corner, corner + Vec2(done.bitmap->width, done.bitmap->height)};
    return done;
  }
  done.bitmap = rasterizer.RasterizeSvg(done.order.svg);
  // The order travels back with the result, so its text is let go here rather than held until
  // then.
  done.order.svg = {};
  if (!done.bitmap) return done;
  done.kept = {{0, 0}, {done.bitmap->width, done.bitmap->height}};
  if (done.order.cropped) {
    done.kept = CoveredArea(*done.bitmap);
    done.bitmap = CopyOf(*done.bitmap, done.kept);
  }
  ApplyFinish(*done.bitmap, done.order.finish);
  return done;
}

void RasterQueue::CarryWaiting() {
  if (!threads_.empty()) return;
  for (Order& order : std::exchange(waiting_, {})) done_.push_back(Carry(rasterizer_, std::move(order)));
}

void RasterQueue::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    Order order = std::move(waiting_.front());
    waiting_.pop_front();
    // Counted under the same lock that took the order out, so Finish never finds the queue empty
    // and nobody working while an order is in hand.
    ++working_;
    lock.unlock();
    Done done = Carry(rasterizer_, std::move(order));
    lock.lock();
    done_.push_back(std::move(done));
    if (--working_ == 0 && waiting_.empty()) idle_.notify_all();
  }
}

}  // namespace quarnix
