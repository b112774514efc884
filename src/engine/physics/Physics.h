#pragma once

namespace quarnix {

class Physics {
 public:
  void Step(float) {}
};

}  // namespace quarnix
