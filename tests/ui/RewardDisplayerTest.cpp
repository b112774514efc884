/*
 * Follows rewards from the panel that lists them, through the icons that fly off, to the counters
 * and tabs where they land. The panel and the home screen live in the same scene, so a flight's
 * destination is compared with the real widget's place. Timings matter throughout: icons are
 * counted just after launch, and counters are read while they climb and once they stop.
 */
#include "data/reward/Reward.h"
#include "engine/widgets/Canvas.h"
#include "support/HomeTest.h"
#include "ui/home/SGameStartUI.h"
#include "ui/home/TopBar.h"
#include "ui/popup/SPopupMenuManager.h"

namespace quarnix {
namespace {

using enum CollectibleType;

std::shared_ptr<IReward> Some(CollectibleType type, int amount) {
  return std::make_shared<Collectible>(type, amount);
}

class RewardDisplayerTest : public HomeTest {
 protected:
  // Presents before resolving, so the panel is up before the rewards are paid out and the counter
  // can still show the old amount when the flight starts.
  void Grant(const RewardList& rewards, DisplayMode mode = DisplayMode::RewardSummary) {
    panel->Present(rewards, mode);
    CollectibleRewardResolver().ResolveRewards(rewards);
  }
  // Counts by what is visible now, so icons left from an earlier flight would be included.
  static std::vector<Ref<SCollectibleEffectIcon>> Flying() {
    std::vector<Ref<SCollectibleEffectIcon>> icons;
    for (const Ref<SceneObject>& object : VisibleObjects()) {
      if (auto* icon = object->Get<SCollectibleEffectIcon>()) icons.push_back(icon);
    }
    return icons;
  }

  Ref<SRewardDisplayer> panel =
      Instantiate<SRewardDisplayer>([](Scene& scene) { return BuildRewardDisplayer(scene); });
};

TEST_F(RewardDisplayerTest, RewardsAreListedThenFlyToTheirCounterWhichCountsUp) {
  DataController().SetCoin(100);
  Events().OnUpdateCollectible();
  Grant({Some(Gem, 0), Some(Coin, 600)});
  Wait(1);
  // The gem reward of 0 is left off the list.
  EXPECT_EQ(panel->collectibleAppearance->Count(), 1);
  EXPECT_EQ(home.coins.label->Text(), "100");

  Tap(panel->continueButton);
  // The second tap must not launch another flight, which would make 16 icons.
  Tap(panel->continueButton);
  ASSERT_EQ(Flying().size(), 8);
  EXPECT_EQ(Flying()[0]->destination, home.coins.icon->Place());
  Wait(1.12);
  EXPECT_TRUE(Flying().empty());
  // Halfway from 100 to 700 is 400, with room for the frame at which the count is read.
  EXPECT_NEAR(std::stoi(home.coins.label->Text()), 400, 100);
  Wait(0.3);
  EXPECT_FALSE(panel->Object().IsActive());
  EXPECT_EQ(home.coins.label->Text(), "700");
}

TEST_F(RewardDisplayerTest, IconsFlyToWhereTheirTabIsNow) {
  const auto& shopIcon = home.TabOf(FunctionType::Shop).button.icon;
  const Vec2 atFirst = shopIcon->Place();
  Save().functionLockSateData.SetFunctionState(FunctionType::Shop, LockState::Available);
  Events().ActiveNavButton(ToInt(FunctionType::Shop));
  Wait(0.2);
  // If opening the tab had not moved the icon, the check below would pass even with a stale
  // destination.
  ASSERT_NE(shopIcon->Place(), atFirst);

  Grant({Some(EpicChestKey, 1)}, DisplayMode::RewardAnimationOnly);
  EXPECT_EQ(Flying().at(0)->destination, shopIcon->Place());
}

TEST_F(RewardDisplayerTest, TheLiftedBarTakesNoTapsAndDropsEvenIfThePanelIsTakenAway) {
  const Ref<Canvas> bar = home.ui->collectibleDisplayer->canvas;
  Grant({Some(Coin, 5)});
  EXPECT_TRUE(bar->overrideSorting);
  EXPECT_FALSE(bar->GetWidget().takesTaps);

  // Destroyed without a tap on continue, so the bar has to be put back on this path as well.
  panel->Destroy();
  Frame();
  EXPECT_FALSE(bar->overrideSorting);
  EXPECT_TRUE(bar->GetWidget().takesTaps);
}

TEST_F(RewardDisplayerTest, EachKindOfRewardFliesItsNumberOfIcons) {
  const struct {
    std::shared_ptr<IReward> reward;
    // Icons expected after the listed summary's continue button, and with the animation alone.
    // Five energy, for instance, send 8 from the strip but 5 from the centre.
    size_t fromStrip, fromCentre;
  } cases[] = {
      {Some(Gem, 1), 8, 8},
      {Some(Enegy, 5), 8, 5},
      {Some(EpicChestKey, 3), 3, 3},
      {Some(ResurrectionCard, 2), 0, 0},
      {std::make_shared<Equipment>(EquipmentType{1000}, 1, 1), 1, 1},
      {std::make_shared<EquipmentBlueprint>(EquipmentCategory::Belt, 20), 8, 8},
      {std::make_shared<EquipmentMaterial>(EquipmentCategory::Belt, kEpicTier, 2), 2, 0},
  };
  for (const auto& [reward, fromStrip, fromCentre] : cases) {
    SCOPED_TRACE(reward->ID());
    panel->Present({reward}, DisplayMode::RewardAnimationOnly);
    EXPECT_EQ(Flying().size(), fromCentre);
    // With nothing to fly, as for a resurrection card, the panel must not stay open waiting for
    // icons.
    EXPECT_EQ(panel->Object().IsActive(), fromCentre > 0);
    EXPECT_FALSE(Shows("Rewards"));
    // Lets the icons land, so that the next count holds only its own.
    Wait(1.5);

    panel->Present({reward});
    Wait(1);
    Tap(panel->continueButton);
    EXPECT_EQ(Flying().size(), fromStrip);
    EXPECT_EQ(panel->Object().IsActive(), fromStrip > 0);
    Wait(1.5);
  }
}

TEST_F(RewardDisplayerTest, TheLastRunsEarningsFlyInDuringTheirTurnInTheQueue) {
  ResourceFlyingController& flights = *GameInstance().resourceFlyingController;
  Save().playerInfoData = {0, 1, true};
  flights.AddEffect(Coin, ResourceID::Coin);
  flights.AddEffect(UserExp, ResourceID::UserExp);
  // Queues one popup for the effects added above, so they have to be added first; it then waits
  // for its turn.
  flights.CheckAndAddPopupToQueue();
  PopupMenuManager().DisplayPopupInQueue();
  Wait(0.1);
  // Eight icons each for the coins and the experience.
  EXPECT_EQ(Flying().size(), 16);
  EXPECT_FALSE(Save().playerInfoData.isPrepareForAnimation);
  Wait(1.03);
  // At 1.13 seconds the coin icon is swollen by the arrivals, and the turn in the queue lasts
  // until that is over.
  EXPECT_GT(home.coins.icon->Object().LocalScale().x, 1.2f);
  EXPECT_TRUE(PopupMenuManager().DisplayingInQueue());
  Wait(0.7);
  EXPECT_FALSE(PopupMenuManager().DisplayingInQueue());
}

}  // namespace
}  // namespace quarnix
