/*
 * Spends and collects between two runs, partly by tapping through the menus and partly by calling
 * the game's own objects once the right screen is open. Claims and chests come first, so that what
 * they bring can go into talents and gear. Talents are bought before gear is upgraded, so they
 * have the first call on shared coins. Each chore opens its screen by way of the home screen and
 * gives up quietly if the screen does not open.
 */
#include "playtest/campaign/Chores.h"

#include "core/GameEvent.h"
#include "core/SGameInstance.h"
#include "data/SDataController.h"
#include "data/save/GameData.h"
#include "engine/scene/Scene.h"
#include "equipment/item_popup/PopUpEquipment.h"
#include "equipment/merge/MergeRules.h"
#include "equipment/upgrade/EquipmentUpgradableChecker.h"
#include "playtest/Playtest.h"
#include "playtest/campaign/Menus.h"
#include "progression/talents/STalentState.h"
#include "progression/talents/TalentItemData.h"
#include "scenes/equipment/ItemPopup.h"
#include "shop/chests/ChestPanels.h"

namespace quarnix {
namespace {

/// A better tier is worth this many levels, which can be bought back.
constexpr int kLevelsPerTier = 12;

// A tier 2 item of level 1 has merit 25 and beats a tier 1 item of level 12, which has 24.
int MeritOf(const Equipment& item) { return item.tier * kLevelsPerTier + item.level; }

class Chores : ServiceAccess {
 public:
  Chores(Playtest& game, Menus& menus) : game_(game), menus_(menus) {}

  void Claim() {
    for (const auto button : {"DailyRewardButton", "ChapterChestButton", "OfflineEarningButton"}) {
      if (menus_.Open(button)) menus_.ClaimRewards();
    }
    if (!menus_.Open("DailyQuestButton")) return;
    menus_.ClaimRewards();
    // The achievements are a tab of the quest screen, so they are claimed without going home in
    // between.
    if (menus_.TryTap("AchievementsTab")) menus_.ClaimRewards();
  }

  void OpenChests() {
    if (!menus_.Open("ShopTab")) return;
    const SDataController& data = DataController();
    // The panel is looked up in the current scene, so the shop must be open by now.
    const int gemPrice = CurrentScene().Find<SEpicChestPanel>()->gemPrice;
    while (data.ChestKey() > 0 && Buy("NormalChest/KeyOpen")) continue;
    while (data.EpicChestKey() > 0 && Buy("EpicChest/KeyOpen")) continue;
    while (data.Gem() >= gemPrice && Buy("EpicChest/GemOpen")) continue;
  }

  void BuyTalents() {
    if (!menus_.Open("TalentTab")) return;
    STalentState& talents = *CurrentScene().Find<STalentState>();
    for (const bool isSpecial : {false, true}) {
      for (;;) {
        const std::optional<TalentItemData> next = TalentItemData::NextToBuy(isSpecial);
        // Ends this kind of talent when none is left, the next is not on sale yet or the balance
        // falls short. The next one is asked for afresh after each purchase, as the last one
        // changed the answer.
        if (!next || !next->IsOnSale(isSpecial) || !next->IsAffordable(isSpecial)) break;
        isSpecial ? talents.UpgradeSpecial(next->talentIndex) : talents.UpgradeTalent(next->talentIndex);
      }
    }
  }

  void ImproveGear() {
    if (!menus_.Open("HeroTab")) return;
    if (menus_.TryTap("MergeButton")) {
      if (menus_.TryTap("MergeAllButton")) menus_.TakeRewards();
      menus_.TryTap("Back");
    }
    // Merging can bring better items, so the choice of what to wear comes after it. Evolving then
    // works on what is worn, and levels are bought last, for the items that stay on.
    WearTheBest();
    while (EvolveSomethingWorn()) WearTheBest();
    while (UpgradeTheLowest()) continue;
  }

 private:
  static EquipmentCollection& Owned() { return DataController().GetGameData().equipments; }

  bool Buy(std::string_view button) {
    // False ends the caller's loop even while keys or gems remain, so a button out of reach cannot
    // keep it going forever.
    if (!menus_.ScrollTo("ShopList", button) || !menus_.TryTap(button)) return false;
    menus_.TakeRewards();
    return true;
  }

  /// Opens the item's popup, presses one of its buttons and closes it.
  template <class Result>
  void Press(const std::shared_ptr<Equipment>& item, Result (PopUpEquipment::*button)()) {
    const Ref<PopUpEquipment> popup = CurrentScene().Instantiate(Template<PopUpEquipment>(BuildItemPopup));
    popup->SetUpPopup(item);
    popup->Display();
    ((*popup).*button)();
    popup->Object().Destroy();
    // Gives the scene a frame to finish with the destroyed popup before the next one is made.
    game_.Frame();
  }

  void WearTheBest() {
    // Walks a copy, because equipping may change the collection during the loop. What is worn is
    // looked up anew for each item, so a later item has to beat the one just put on.
    for (const auto& item : EquipmentList(Owned().collection)) {
      const auto worn = std::ranges::find(Owned().equiping, item->category, &Equipment::category);
      // An empty slot takes whatever comes. Equal merit changes nothing, which spares needless
      // swaps.
      if (worn == Owned().equiping.end() || MeritOf(*item) > MeritOf(**worn))
        Press(item, &PopUpEquipment::BtnEquip);
    }
  }

  /// From Epic on, merging all leaves the choice to the player.
  static bool EvolveSomethingWorn() {
    for (const auto& item : EquipmentList(Owned().equiping)) {
      // An empty list means that the recipe cannot be filled from the collection.
      const EquipmentList ingredients = Recipe(*item).FindIngredients(Owned().collection);
      if (ingredients.empty()) continue;
      Evolve(item, ingredients);
      Events().OnEquipmentChange();
      // Stops after one, as the lists have changed. The caller puts on the best items again before
      // it looks for the next.
      return true;
    }
    return false;
  }

  bool UpgradeTheLowest() {
    // A copy, since the items that cannot be upgraded are struck from it and must stay worn.
    EquipmentList items = Owned().equiping;
    std::erase_if(items, [](const auto& item) {
      return !GameInstance().equipmentUpgradableChecker->CheckUpgradable(*item);
    });
    if (items.empty()) return false;
    // Taking the lowest level each time keeps the worn items close together: levels 3, 5 and 5
    // become 4, 5 and 5. The minimum needs a list that is not empty, hence the check above.
    Press(std::ranges::min(items, {}, &Equipment::level), &PopUpEquipment::BtnUpgrade);
    return true;
  }

  Playtest& game_;
  Menus& menus_;
};

}  // namespace

void DoChores(Playtest& game, Menus& menus) {
  Chores chores(game, menus);
  chores.Claim();
  chores.OpenChests();
  chores.BuyTalents();
  chores.ImproveGear();
}

}  // namespace quarnix
