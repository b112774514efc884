/*
 * Creates and frees the shared flags by which references notice that their target is gone.
 */
#include "engine/scene/Ref.h"

#include "engine/Log.h"

namespace quarnix {

void Lifeline::Release() {
  if (--flag_->holders == 0) delete flag_;
}

const Lifeline& Trackable::GetLifeline() const {
  // Made on first request; its initial count of one stands for this object's own lifeline.
  if (!lifeline_.flag_) lifeline_.flag_ = new Lifeline::Flag;
  return lifeline_;
}

void FailOnEmptyRef(const char* where) { Fatal("An empty or destroyed reference was used: {}", where); }

}  // namespace quarnix
