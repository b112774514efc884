/*
 * Checks which special talents alter the player's properties when a run begins, and how their
 * bonuses combine with each other, with equipment and with a saved health. Each test sets the
 * bought range through LoadUpTo and compares the properties before and after.
 */
#include "progression/talents/TalentSpecialHandler.h"

#include "data/SDataFactory.h"
#include "support/CombatTest.h"

namespace quarnix {
namespace {

class TalentSpecialHandlerTest : public CombatTest {
 protected:
  static void LoadUpTo(TalentSpecialType last) {
    // A reference into the save, so the search itself moves the bought mark until it rests on the
    // first talent of the wanted type. That talent and those before it then count as bought.
    int& slot = Save().talentData.lastestAvailableSpecialIndex = 0;
    while (slot < DataFactory().GetTalentCount() && DataFactory().GetTalentSpecialType(slot) != last) ++slot;
    TalentSpecialHandler(Stats()).LoadSpecialTalentData();
  }
};

TEST_F(TalentSpecialHandlerTest, OnlyBoughtSpecialsCountAndSpeedBonusesAddUp) {
  const float speed = Stats().speed;
  LoadUpTo(TalentSpecialType::Speedup);
  EXPECT_FLOAT_EQ(Stats().speed, speed * 1.1f);
  EXPECT_EQ(Stats().doublePowerPercentage, 0);

  Restart();
  LoadUpTo(TalentSpecialType::Speedup2);
  // Bonuses add before they multiply: 10% and 20% give 1.3, not 1.1 × 1.2 = 1.32.
  EXPECT_FLOAT_EQ(Stats().speed, speed * 1.3f);
  EXPECT_EQ(Stats().doublePowerPercentage, 8);
}

TEST_F(TalentSpecialHandlerTest, TheEquipmentEnhancementKeepsTheSpeedBonusAndAResumedRunsHealth) {
  for (const float savedHealth : {0.0f, 123.0f}) {
    Restart();
    Stats().equipmentHealth = 400;
    Stats().equipmentDamage = 200;
    Stats().CalculateProperties();
    const PlayerProperties before = Stats();
    Run().playerHealth = savedHealth;
    if (savedHealth > 0) Stats().health = savedHealth;

    LoadUpTo(TalentSpecialType::EquipmentEnhancement5);
    // The enhancement adds 5% of the equipment's share alone: 20 of 400 health and 10 of 200
    // damage.
    EXPECT_FLOAT_EQ(Stats().maxHealth, before.maxHealth + 20);
    EXPECT_FLOAT_EQ(Stats().damage, before.damage + 10);
    EXPECT_FLOAT_EQ(Stats().speed, before.speed * 1.1f);
    EXPECT_FLOAT_EQ(Stats().health, savedHealth > 0 ? savedHealth : Stats().maxHealth);
  }
}

}  // namespace
}  // namespace quarnix
