#pragma once

#include <string_view>

#include "core/ClassInstanceCore.h"
#include "services/analytics/TrackingDefinition.h"

namespace quarnix {

class Equipment;
struct ResourceCondition;

/// Words each thing that happens in play as an analytics event. Sources, types and steps are the words of
/// `TrackingDefinition`.
class FirebaseEventTracker : public ClassInstanceCore {
 public:
  void TrackStart() const;
  void TrackStartChapter(int chapter) const;
  void TrackProgressChapter1(bool replay, int minutes) const;
  void TrackWin() const;
  void TrackDefeated(int minuteCount) const;
  void TrackDefeatedChapter1(int minuteCount) const;
  void TrackNewSkill(std::string_view skillName) const;
  void TrackUpgradeSkill(std::string_view skillName) const;
  void TrackPlayTrial(int trialChapter, std::string_view mode) const;
  void TrackTutorial(std::string_view step) const;

  void TrackFullAds(std::string_view source) const;
  void TrackAdsReward(std::string_view source) const;
  void TrackAdsRewardByChapter() const;

  void TrackDiamondSpend(std::string_view source, int price) const;
  void TrackDiamondReceive(std::string_view source, int amount) const;
  void TrackGoldSpend(std::string_view source, int price) const;
  void TrackCoinReceive(std::string_view source, int amount) const;
  void TrackEnergySpend(std::string_view source, int amount) const;
  void TrackEnegyReceive(std::string_view source, int amount) const;

  void TrackIAP(std::string_view productId) const;
  void TrackOpenChest(std::string_view type, std::string_view price) const;
  void TrackDailyShop(std::string_view type) const;
  void TrackBuyCoin(int package) const;
  void TrackHeroBuying(std::string_view charName) const;

  void TrackMergeEquipment(std::string_view rarity) const;
  void TrackUpgradeEquipment(const Equipment& equipment) const;
  void TrackUpgradeTalent() const;
  /// These three report nothing when the resources that they look at suffice.
  void TrackNotEnoughUpgradeResource(const ResourceCondition& resourceCondition) const;
  void TrackNotEnoughCoinToTalent(const ResourceCondition& resourceCondition) const;
  void TrackNotEnoughTicketToSpecialTalent(const ResourceCondition& resourceCondition) const;

  void SetChapterUserProperty(int chapter) const;
  /// Counts one more rewarded view in the save, and reports the tier that the player had before it.
  void UpdateAdsUserProperty() const;
};

}  // namespace quarnix
