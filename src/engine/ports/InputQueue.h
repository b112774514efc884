#pragma once

#include <deque>
#include <utility>

#include "engine/ports/Input.h"

namespace quarnix {

/// Hands out events in the order in which they were pushed.
class InputQueue final : public InputSource {
 public:
  void Push(InputEvent event) { events_.push_back(std::move(event)); }
  void Clear() { events_.clear(); }

  std::optional<InputEvent> Next() override {
    if (events_.empty()) return std::nullopt;
    std::optional<InputEvent> event = std::move(events_.front());
    events_.pop_front();
    return event;
  }

 private:
  std::deque<InputEvent> events_;
};

}  // namespace quarnix
