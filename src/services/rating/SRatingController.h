#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quarnix {

/// Opens the game's store page, or a mail to its support.
class SRatingController : public Component {
 public:
  std::string email;
  std::string hint = "Please give us your feedback";
  std::string storeUrl = "market://details?id=com.zentrav.quarnix";

  void OpenRateUs() const;
  void OpenContactUs() const;
};

}  // namespace quarnix
