#include "host/graphics/ThreadedPictureDecoder.h"

#include <utility>

#include "engine/ports/Rasterizer.h"

namespace quarnix {

ThreadedPictureDecoder::~ThreadedPictureDecoder() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
    waiting_.clear();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

std::shared_ptr<DecodedPicture> ThreadedPictureDecoder::Decode(std::string bytes) {
  if (!thread_.joinable()) thread_ = std::thread(&ThreadedPictureDecoder::Work, this);
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(bytes));
  }
  wake_.notify_one();
  return replies_.emplace_back(std::make_shared<DecodedPicture>());
}

void ThreadedPictureDecoder::Poll() {
  if (replies_.empty()) return;
  std::deque<std::optional<Bitmap>> decoded;
  {
    const std::scoped_lock lock(mutex_);
    decoded.swap(decoded_);
  }
  for (std::optional<Bitmap>& bitmap : decoded) {
    DecodedPicture& reply = *replies_.front();
    reply.bitmap = std::move(bitmap);
    reply.done = true;
    replies_.pop_front();
  }
}

void ThreadedPictureDecoder::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    const std::string bytes = std::move(waiting_.front());
    waiting_.pop_front();
    lock.unlock();
    std::optional<Bitmap> bitmap = rasterizer_.Decode(bytes);
    lock.lock();
    decoded_.push_back(std::move(bitmap));
  }
}

}  // namespace quarnix
