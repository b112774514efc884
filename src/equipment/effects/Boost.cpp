#include "equipment/effects/Boost.h"

namespace quarnix {

void Boost::Begin(float factor) {
  End();
  unboosted_ = value_;
  factor_ = factor;
  value_ *= factor;
}

void Boost::End() {
  // Dividing would leave a rounding error in a number that nothing else has touched.
  value_ = value_ == unboosted_ * factor_ ? unboosted_ : value_ / factor_;
  factor_ = 1;
}

}  // namespace quarnix
