/*
 * Holds the literal words that callers pass to the event tracker as sources, chest types, prices
 * and tutorial steps. They are compile-time views of string literals, so they stay valid for the
 * whole run and can be passed on without copying. The tracker itself uses three of them to name
 * the resource that an upgrade lacks.
 */
#pragma once

#include <string_view>

namespace quarnix {

/// The fixed words of analytics events. Reports are grouped by them, so their spelling must not change.
struct TrackingDefinition {
  // Sources.
  static constexpr std::string_view GET_GEM_SOURCE = "GetGem";
  static constexpr std::string_view GET_COIN_SOURCE = "GetCoin";
  static constexpr std::string_view SHOP_SOURCE = "Shop";
  // Also the name of an event in the tracker; as a source it is a parameter's value, so the two
  // don't clash. The same goes for the next word.
  static constexpr std::string_view DAILY_SHOP_SOURCE = "DailyShop";
  static constexpr std::string_view OPEN_CHEST_SOURCE = "OpenChest";
  static constexpr std::string_view REVIVE = "Revive";
  static constexpr std::string_view ENEGY_SOURCE = "BuyEnegy";
  static constexpr std::string_view BUY_ITEM_SOURCE = "BuyItem";
  static constexpr std::string_view REFRESH_SHOP_SOURCE = "RefreshDailyShop";
  static constexpr std::string_view PIGGY_BANK_SOURCE = "PiggyBank";
  static constexpr std::string_view ACHIEVEMENT_SOURCE = "Achievement";
  // From here on several words contain spaces, while the ones above are written together. The text
  // must be matched exactly as it stands, whatever the constant's name looks like.
  static constexpr std::string_view DAILY_REWARD_SOURCE = "Daily Reward";
  static constexpr std::string_view DAILY_QUEST_SOURCE = "Daily Quest";
  static constexpr std::string_view BONUS_SKILL = "Bonus Skill";
  static constexpr std::string_view QUICK_EARNING_SOURCE = "Quick Earning";
  static constexpr std::string_view OFFLINE_EARNING_SOURCE = "Offline Earning";
  static constexpr std::string_view BATTLE = "Battle";
  static constexpr std::string_view BUY_EQUIPMENT_SOURCE = "Buy Equipment";
  static constexpr std::string_view TRIAL_SOURCE = "Trial";
  static constexpr std::string_view LEVEL_UP_SOURCE = "Level Up";
  static constexpr std::string_view UPGRADE_EQUIPMENT_SOURCE = "Upgrade Equipment";
  static constexpr std::string_view UNLOCK_TALENT_SOURCE = "Unlock Talent";
  static constexpr std::string_view BUY_PIECE_SOURCE = "Buy Piece";
  static constexpr std::string_view COINT_SHOP_SOURCE = "Coin Shop";
  static constexpr std::string_view CHAPTER_CHEST_SOURCE = "Chapter Chest";
  static constexpr std::string_view IN_GAME_SOURCE = "In Game";
  static constexpr std::string_view END_CHAPTER_SOURCE = "End";
  // As a source this is a value, apart from the event that is itself named "Start".
  static constexpr std::string_view START_CHAPTER_SOURCE = "Start";

  // Kinds of chest.
  static constexpr std::string_view NORMAL_CHEST_TYPE = "Normal";
  static constexpr std::string_view EPIC_CHEST_TYPE = "Epic";
  // A word of its own, so that openings of ten aren't mixed with single "Epic" ones.
  static constexpr std::string_view X10_EPIC_CHEST_TYPE = "x10 Epic";

  // Payments.
  static constexpr std::string_view WATCH_VIDEO = "WatchVideo";
  static constexpr std::string_view GEM = "Gem";
  // Serves as a payment and also as the lacking resource in "NotEnoughResource".
  static constexpr std::string_view COIN = "Coin";
  static constexpr std::string_view FREE = "Free";
  static constexpr std::string_view TICKET = "Ticket";

  // Resources.
  static constexpr std::string_view COIN_N_PIECE = "Coin&Piece";
  // Begins with a small letter, unlike "Coin" and "Coin&Piece", with which it shares the "type" of
  // one event; a filter that minds case has to follow that.
  static constexpr std::string_view PIECE = "piece";
  static constexpr std::string_view EQUIPMENT = "equipment";

  // Tutorial steps.
  static constexpr std::string_view BEGIN_STEP = "Begin";
  static constexpr std::string_view VIDEO_PLOT_STEP = "Finish Video Plot";
  static constexpr std::string_view TUT_COLLECT_XP_STEP = "Finish Tut Collect XP";
  static constexpr std::string_view UNLOCK_SHOP_STEP = "Finish Unlock Shop Function";
  static constexpr std::string_view OPEN_CHEST_STEP = "Finish Tut Open Chest";
  static constexpr std::string_view TUT_EQUIPMENT_STEP = "Finish Tut Equipment";
  static constexpr std::string_view TUT_TRIAL_STEP = "Finish Tut Trial";
  // The two chapter 1 steps are written without spaces, unlike the "Finish" steps above.
  static constexpr std::string_view WIN_CHAP_1_STEP = "WinChap1";
  static constexpr std::string_view RESTART_CHAP_1_STEP = "RestartChap1";
};

}  // namespace quarnix
