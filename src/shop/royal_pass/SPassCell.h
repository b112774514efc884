#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/ServiceAccess.h"
#include "data/reward/Collectible.h"
#include "engine/widgets/VirtualList.h"

namespace quarnix {

class Animator;
class Label;
class SCollectibleItem;
struct Reward;

enum class PassTrack { Free, Gold, Diamond };
inline constexpr std::array kPassTracks{PassTrack::Free, PassTrack::Gold, PassTrack::Diamond};

/// How far the ads that the player has watched have taken the royal pass. Levels count from 1.
struct PassProgress {
  int adsPerLevel = 1;
  /// Towards the next level.
  int ads = 0;
  /// It goes on rising after the pass's last level.
  int reachedLevel = 1;
  int lastLevel = 0;

  static PassProgress Saved();
  static bool IsClaimed(PassTrack track, int level);
  static void MarkClaimed(PassTrack track, int level);

  int CurrentLevel() const { return std::min(reachedLevel, lastLevel); }
  bool IsReached(int level) const { return level <= reachedLevel; }
  bool CanClaim(PassTrack track, int level) const { return IsReached(level) && !IsClaimed(track, level); }
  bool HasUnclaimedReward() const;
};

/// One level of the pass, with a reward for each track.
struct PassItemData {
  int level = 1;
  std::vector<Collectible> collectibles;
};

using PassItem = std::shared_ptr<PassItemData>;

/// One line of the pass's list.
class SPassCell : public ItemCell<PassItem>, ServiceAccess {
 public:
  /// Half of a line that runs from level to level.
  struct Link {
    Ref<Widget> plain, lit;

    void Show(bool exists, bool isLit) const;
  };

  struct Box {
    Ref<SCollectibleItem> reward;
    Ref<Widget> receiveObject, lockObject, claimButton;
    /// The free track has none.
    Link up, down;
  };

  /// The reward is marked as claimed by then.
  Event<const Reward&> OnRewardClaimed;

  /// Its state "PassCell" gives the look for each position in the window.
  Ref<Animator> animator;
  /// Marks the current level.
  Ref<Widget> blueLine;
  /// Lights the number of a level that has been reached.
  Ref<Widget> reachedMark;
  Link processUp, processDown;
  std::array<Box, kPassTracks.size()> rewardBox;
  Ref<Label> levelText;

  void UpdateContent(const PassItem& item) override;
  void UpdatePosition(float position) override;
  void UpdateCurrentState() override;
  void ClaimRewardFree() { ClaimReward(PassTrack::Free); }
  void ClaimRewardGold() { ClaimReward(PassTrack::Gold); }
  void ClaimRewardDiamond() { ClaimReward(PassTrack::Diamond); }

 private:
  void ClaimReward(PassTrack track);
  void UpdateLockObject(const PassProgress& progress);
  void UpdateReceiveObject(const PassProgress& progress);
  void UpdateReward();
  void DisplayConnect(const PassProgress& progress);
  void DispalyProcess(const PassProgress& progress);
  /// Turns hours of offline coins into coins, for good.
  static void ConvertReward(Collectible& reward);

  PassItem itemData_;
};

}  // namespace quarnix
