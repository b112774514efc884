/*
 * Raises combat events or deals damage, then reads the feedback off the scene: damage numbers,
 * fallen figures, smoke and arrows to chests. A finished effect stays behind as an inactive
 * object, so the shared helper counts only active ones, by name. The waits between steps are part
 * of the checks: each lets an effect end, so that the next count starts from nothing.
 */
#include "battle/feedback/DamagePopupController.h"
#include "battle/feedback/ObjectIndicatorController.h"
#include "battle/feedback/ParticleController.h"
#include "battle/feedback/SDamagePopup.h"
#include "engine/animation/RigRenderer.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Label.h"
#include "scenes/battle/combat/BossFrame.h"
#include "scenes/battle/combat/CombatEffects.h"
#include "support/CombatTest.h"

namespace quarnix {
namespace {

class FeedbackTest : public CombatTest {
 protected:
  // The default list is taken afresh at each call and holds the scene's roots alone. An object
  // that hangs under another, such as the number over a healed hero, is found only when its
  // parent's children are passed in.
  static std::vector<SceneObject*> Shown(std::string_view name,
                                         std::span<SceneObject* const> among = CurrentScene().Roots()) {
    std::vector<SceneObject*> shown;
    std::ranges::copy_if(among, std::back_inserter(shown), [name](const SceneObject* object) {
      return object->Name() == name && object->IsActive();
    });
    return shown;
  }
};

TEST_F(FeedbackTest, ANumberLaysOutItsDigitsTakesItsColourAndGoesAfterHalfASecond) {
  const auto numbers = MakeDamagePopupController();
  numbers->Init();
  // Each value comes with the x of its digits from left to right. 25.9 gives two places, so the
  // fraction takes none, and 12000 gives three, so the places need not match the decimal digits.
  const std::pair<float, std::vector<float>> cases[] = {
      {1, {0}}, {111, {-0.5f, 0, 0.5f}}, {25.9f, {-0.7f, 0}}, {12000, {-1, -0.5f, 0.2f}}, {-5, {0}}};
  for (const auto& [value, places] : cases) {
    Events().OnAlienTakeDamage(Vec3(0), value);
    ASSERT_EQ(Shown("Number").size(), 1u);
    const auto digits = Shown("Number")[0]->Get<SDamageImage>()->Digits();
    ASSERT_EQ(digits.size(), places.size()) << value;
    for (size_t i = 0; i < places.size(); ++i) EXPECT_NEAR(digits[i].x, places[i], 1e-5f) << value;
    // Outlasts the half second of a number, or the next case would count two.
    Wait(0.55f);
  }

  Events().OnAlienTakeDamage(Vec3(0), 8 * Stats().baseDamage);
  EXPECT_NEAR(Shown("Number").at(0)->Get<SDamageImage>()->color.b, numbers->higestValue.b, 1e-5f);
}

TEST_F(FeedbackTest, NumbersInACrowdAreSmallerAndBrieferUntilItHasThinned) {
  const auto numbers = MakeDamagePopupController();
  numbers->Init();
  // The second round must match the first, which fails if numbers that have gone still count
  // towards the crowd.
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 100; ++i) Events().OnAlienTakeDamage(Vec3(0), 50);
    ASSERT_EQ(Shown("Number").size(), 100u);
    // For a whole range minmax returns copies of the elements, here pointers, so they stay good
    // after the temporary vector is gone.
    const auto [least, most] =
        std::ranges::minmax(Shown("Number"), {}, [](const SceneObject* number) { return number->Scale().x; });
    EXPECT_LT(least->Scale().x, 0.7f * most->Scale().x);
    Wait(0.45f);
    EXPECT_NEAR(double(Shown("Number").size()), 21, 2);
    // By now 0.55 seconds have passed and the last of the crowd must be gone, as the next round
    // expects exactly 100.
    Wait(0.1f);
  }
}

TEST_F(FeedbackTest, AKilledAlienIsSeenToDieThoughItIsBackInItsPool) {
  // More than the pool holds at first, so that some figures serve twice.
  for (int figure = 0; figure < int(AlienFigures().size()); ++figure) {
    SAlien& alien = Dummy({5, 0, 0});
    alien.ChangeType(1000 + figure);
    alien.damageReceiver->TakeDamage(1e6f);
    Wait(0.2f);
    EXPECT_FALSE(alien.Object().IsActive());
    ASSERT_EQ(Shown("FallenFigure").size(), 1u) << figure;
    // The alien is already inactive, but its figure still holds its rig, which the fallen figure
    // must share. This catches a reused figure that kept the rig of an earlier kill.
    EXPECT_EQ(Shown("FallenFigure")[0]->Get<RigRenderer>()->rig.GetRig(), alien.figure->rig.GetRig());
    Wait(0.5f);
    EXPECT_TRUE(Shown("FallenFigure").empty());
  }
}

TEST_F(FeedbackTest, OnlyAHealThatHelpsShowsANumber) {
  const auto numbers = MakeDamagePopupController();
  numbers->Init();
  // A hero at full health gains nothing from this, so no number may show. Halving the health below
  // makes the same 30 count.
  Hero().recovery.Recover(30);
  EXPECT_TRUE(Shown("Number", Hero().follower->Children()).empty());
  Stats().health /= 2;
  Hero().recovery.Recover(30);
  EXPECT_EQ(Shown("Number", Hero().follower->Children()).size(), 1u);
}

TEST_F(FeedbackTest, ALabelShowsWholeDamageAndHidesItself) {
  const auto popup = Spawn<SDamagePopup>();
  popup->damageText = AddLabel(popup, "");
  popup->SetDamage(41.9f);
  popup->Display();
  Wait(0.55f);
  // 41.9 is cut to 41, not rounded to 42. The label is still up after 0.55 seconds and gone by
  // 0.65.
  EXPECT_EQ(popup->damageText->Text(), "41");
  EXPECT_TRUE(popup->Object().IsActive());
  Wait(0.1f);
  EXPECT_FALSE(popup->Object().IsActive());
}

TEST_F(FeedbackTest, APuffThatServedABossIsSmallAgainForAnAlien) {
  const auto particles = MakeParticleController();
  particles->Init();
  const auto boss = Instantiate<SNewBoss>(
      [](Scene& scene) { return BuildBossFrame(scene, "Boss", "bosses/ramhorn").boss; });
  Events().OnBossDestroyed(*boss);
  EXPECT_FLOAT_EQ(Shown("Smoke").at(0)->Scale().x, 2.3f);
  // Lets the boss's puff end, so that it is free to serve again and is not counted among the ten
  // below.
  Wait(1);

  for (int i = 0; i < 10; ++i) Dummy({5, 0, 0}).damageReceiver->TakeDamage(1e6f);
  ASSERT_EQ(Shown("Smoke").size(), 10u);
  for (const SceneObject* puff : Shown("Smoke")) EXPECT_EQ(puff->Scale(), Vec3(1));
}

TEST_F(FeedbackTest, AnIndicatorPointsFromTheEdgeOnlyWhileItsChestIsOutOfSight) {
  ObjectIndicatorController& indicators = GetObjectIndicatorController();
  SceneObject &zone = Create("Zone"), &chest = Create("Chest");
  AddCanvas(zone);
  indicators.objectIndicatorZone = zone;
  chest.Add<ObjectIndicatorRegistor>();
  indicators.AssignIndicator(chest, IndicatorType::CoinChest);
  ASSERT_EQ(zone.ChildCount(), 1);
  const ObjectIndicatorBehav& indicator = *zone.Child(0).Get<ObjectIndicatorBehav>();

  // The share is the indicator's expected centre as a fraction of the screen, and the roll is the
  // arrow's turn in degrees.
  struct Case {
    Vec3 chest;
    Vec2 share;
    float roll;
  };
  // A chest far along x puts the arrow at 0.9 of the width and half the height. One along positive
  // z gives a smaller y than one along negative z, as screen y grows downwards.
  for (const Case& c : {Case{{50, 0, 0}, {0.9f, 0.5f}, -90},
                        {{0, 0, 15}, {0.5f, 0.25f}, 0},
                        {{0, 0, -15}, {0.5f, 11.0f / 12}, -180}}) {
    chest.SetPosition(c.chest);
    Frame();
    EXPECT_TRUE(indicator.arrowTransform->IsActive());
    EXPECT_LT(glm::distance(indicator.rectTransform->ScreenRect().Centre(), c.share * ScreenSize()), 1.5f);
    EXPECT_NEAR(indicator.arrowTransform->Roll(), c.roll, 0.01f);
  }

  chest.SetPosition({2, 0, 2});
  Frame();
  EXPECT_FALSE(indicator.indicatorIcon->IsActive());
  // Coming into sight only hides the icon and keeps the indicator. Switching the chest off removes
  // the indicator from the zone.
  chest.SetActive(false);
  Frame();
  EXPECT_EQ(zone.ChildCount(), 0);
}

}  // namespace
}  // namespace quarnix
