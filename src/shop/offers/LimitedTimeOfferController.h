#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/RealtimeCountdown.h"
#include "engine/scene/Template.h"
#include "ui/ICountdownDisplayer.h"

namespace quarnix {

class SLimitedTimeOfferPopup;
struct LimitedTimeOfferData;

/// Offers two packs in turn, each for a limited time, until the player has both.
class LimitedTimeOfferController : public ClassInstanceCore {
 public:
  static constexpr std::array<std::string_view, 2> kOfferIds{"com.zentrav.quarnix.offer1",
                                                             "com.zentrav.quarnix.offer2"};

  Template<SLimitedTimeOfferPopup> limitedTimeOfferPopup;

  static LimitedTimeOfferData& Data();

  void Init();
  /// Opens the next offer if its day has come, and otherwise goes on with the live one.
  void CheckAndStartCountdownIfPossible();
  void StopCountdown() { realtimeCountdown_.StopCountdown(); }

  /// Whether the function is open and there is a pack left to offer.
  bool FunctionAvailable() const;
  bool IsLive() const;
  /// Whether this very pack is on offer now, and not granted yet.
  bool IsLive(std::string_view productId) const;

  /// When an offer's time runs out, not when its pack is granted.
  Event<> onTimeUp;

  /// It is told the time at once and then every second, for as long as it exists.
  void AddCountdownDisplayer(const Ref<ICountdownDisplayer>& displayer);
  void RemoveCountdownDisplayer(const Ref<ICountdownDisplayer>& displayer);

  /// Only on the first home screen of a launch.
  void CheckAndAddPopupToQueue();
  void SpawnPopup();

 private:
  void OnEverySecondCount(RealtimeCountdown::Span remaining);
  void OnTimeUp();
  void OnCountdownEnd();
  void ChangeOfferId();
  void CheckAndRemovePurchasedIds();
  void QueuePopup();

  RealtimeCountdown realtimeCountdown_;
  std::vector<Ref<ICountdownDisplayer>> displayers_;
  std::vector<std::string_view> availableIds_{kOfferIds.begin(), kOfferIds.end()};
  std::string remainingTimeString_;
};

}  // namespace quarnix
