#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace quarnix {

class Label;
class Widget;

/// A house ad's screen: a poster with a tip on how to play. The game's clocks stand while it shows, so it
/// moves only when it is advanced.
class HouseAdView : public Component {
 public:
  struct Programme {
    /// Any count; the posters take turns.
    int poster = 0;
    float seconds = 0;
    bool rewarded = false;
  };

  Event<> onCloseTapped;

  static Ref<HouseAdView> Build(Scene& scene, const Programme& programme);

  void Advance(float seconds);
  bool HasEnded() const { return elapsed_ >= programme_.seconds; }

 private:
  Programme programme_;
  float elapsed_ = 0;
  Ref<Label> countdown_;
  Ref<Widget> progress_, rays_, star_;
  std::vector<Ref<Widget>> satellites_;
};

}  // namespace quarnix
