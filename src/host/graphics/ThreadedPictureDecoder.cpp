/*
 * Moves jobs through two queues under one mutex: Carry fills the waiting one, the worker runs each
 * job and puts it in the finished one, and Poll empties that. Only Poll sets `done`, so a job's
 * owner sees it change on the polling thread.
 */
#include "host/graphics/ThreadedPictureDecoder.h"

#include <utility>

namespace quarnix {

ThreadedPictureDecoder::~ThreadedPictureDecoder() {
  {
    const std::scoped_lock lock(mutex_);
    // Set under the lock, or the worker could miss it between its check and its sleep. A job
    // already running is finished before the join returns.
    stopping_ = true;
    waiting_.clear();
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

std::shared_ptr<DecodedPicture> ThreadedPictureDecoder::Decode(std::string bytes) {
  auto reply = std::make_shared<PictureJob>(rasterizer_, std::move(bytes));
  Carry(reply);
  return reply;
}

void ThreadedPictureDecoder::Carry(std::shared_ptr<OffFrameJob> job) {
  if (!thread_.joinable()) thread_ = std::thread(&ThreadedPictureDecoder::Work, this);
  {
    const std::scoped_lock lock(mutex_);
    waiting_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void ThreadedPictureDecoder::Poll() {
  std::deque<std::shared_ptr<OffFrameJob>> finished;
  {
    const std::scoped_lock lock(mutex_);
    finished.swap(finished_);
  }
  for (const std::shared_ptr<OffFrameJob>& job : finished) job->done = true;
}

void ThreadedPictureDecoder::Work() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    if (stopping_) return;
    std::shared_ptr<OffFrameJob> job = std::move(waiting_.front());
    waiting_.pop_front();
    // Unlocked while the job runs, so that Carry and Poll need not wait for it.
    lock.unlock();
    job->Run();
    lock.lock();
    finished_.push_back(std::move(job));
  }
}

}  // namespace quarnix
