#pragma once

namespace quarnix {

/// A passing factor on one of the hero's numbers. It does not stack, and its end leaves whatever else has
/// multiplied the number meanwhile.
class Boost {
 public:
  explicit Boost(float& value) : value_(value) {}

  void Begin(float factor);
  void End();

 private:
  float& value_;
  float factor_ = 1;
  float unboosted_ = 0;
};

}  // namespace quarnix
