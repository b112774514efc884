#pragma once

#include <vector>

#include "ui/popup/SPopupMenu.h"

namespace quarnix {

class Image;

/// A popup of good news. In place of popping in, it darkens the screen and reveals its pieces one by one.
class AnnouncementPopup : public SPopupMenu {
 public:
  Ref<Image> blackBackground;
  std::vector<Ref<SAnimAppearance>> appearedObjects;

  void Display() override;

 protected:
  static constexpr Wait kObjectDelay = GameSeconds(0.3f);

  void OnCreated() override;
};

}  // namespace quarnix
