#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/graphics/Ink.h"
#include "engine/ports/Bitmap.h"

namespace quarnix {

class Rasterizer;
struct PictureData;

/// Rasterises drawings on threads of its own, so that a frame never waits for a large one. It reads nothing
/// but its orders, and its threads start with the first of them. Where the rasterizer may not use threads, it
/// does the orders in turn as what is done is next taken.
class RasterQueue {
 public:
  /// A drawing, or else a letter.
  struct Order {
    /// Where the raster belongs, for the one who placed the order. The queue never follows it.
    PictureData* picture = nullptr;
    int level = 0;
    Finish finish = Finish::Plain;
    std::uint32_t epoch = 0;
    std::string svg;
    bool cropped = false;

    std::uint64_t letterKey = 0;
    char32_t letter = 0;
    float letterSize = 0, letterGrow = 0;
  };

  struct Done {
    Order order;
    /// Empty if the drawing could not be read.
    std::optional<Bitmap> bitmap;
    /// What the bitmap covers: of the whole drawing, in its pixels; of a letter, from the pen.
    Rect kept;
  };

  explicit RasterQueue(Rasterizer& rasterizer) : rasterizer_(rasterizer) {}
  RasterQueue(const RasterQueue&) = delete;
  RasterQueue& operator=(const RasterQueue&) = delete;
  ~RasterQueue();

  void Place(Order order);
  /// Forgets the orders that no thread has started yet.
  void DropWaiting();
  /// Returns once every order is done.
  void Finish();
  /// What has been finished since the last call, in the order in which it was finished.
  std::vector<Done> TakeDone();

  /// The same work as a thread does, on the caller's.
  static Done Carry(Rasterizer& rasterizer, Order order);

 private:
  void Work();
  /// Without threads: does what waits, on the caller's.
  void CarryWaiting();

  Rasterizer& rasterizer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Order> waiting_;
  std::condition_variable idle_;
  std::vector<Done> done_;
  int working_ = 0;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace quarnix
