#pragma once

#include "scenes/kit/Kit.h"

namespace quarnix {

class ProgressChest;
class SDailyQuestPopup;
class SDailyRewardPopup;
class SPopupMenu;
struct HomeScreen;
struct MainScene;

/// Gives the root its quests, login rewards and offline earnings, and the home screen its challenge and
/// talents.
void BuildDailyFeatures(MainScene& main);

Ref<SDailyQuestPopup> BuildQuestPopup(Scene& scene);
Ref<SDailyRewardPopup> BuildLoginRewardPopup(Scene& scene);
Ref<SPopupMenu> BuildOfflinePopup(Scene& scene, const Template<SPopupMenu>& popupEnergy);
/// It starts hidden.
Ref<SceneObject> BuildChallengePanel(kit::Parent stage);
void BuildTalentPage(const HomeScreen& home);

/// A bar with room above and below for the chests that stand on it.
kit::Gauge BuildChestBar(kit::Parent parent, kit::Tone tone);
/// Makes the place of a chest on such a bar, at a share of its length.
Ref<Widget> AddChestPlace(const kit::Gauge& bar, float share, std::string_view name);
/// Draws the chest in its place, and returns the label under it.
Ref<Label> DressChest(ProgressChest& chest, bool isGrand);

}  // namespace quarnix
