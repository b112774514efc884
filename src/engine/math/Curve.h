#pragma once

#include <initializer_list>
#include <vector>

namespace quarnix {

enum class Ease { Linear, In, Out, InOut, InOutStrong, InBack, OutBack, OutBounce };

/// Maps progress from 0 to 1 to a value: a standard ease, or a smooth line through keys.
class Curve {
 public:
  struct Key {
    float time, value;
  };

  Curve(Ease ease = Ease::Linear) : ease_(ease) {}
  /// Keys in ascending time. The curve is level at each key and beyond the ends.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  float operator()(float t) const;

 private:
  Ease ease_ = Ease::Linear;
  std::vector<Key> keys_;
};

}  // namespace quarnix
