/*
 * Builds the main scene with its states switched off, so that a test places the aliens itself and
 * steps the time. Restart replaces the running application with a new field, and the constructor
 * uses it to replace the empty scene that EngineTest launched. The accessors look their objects up
 * on each call, so they suit the new application, while a reference kept from before a restart
 * does not.
 */
#pragma once

#include "battle/alien/SAlien.h"
#include "battle/arena/ThemeController.h"
#include "battle/player/SPlayer.h"
#include "battle/states/GamePlayState.h"
#include "battle/stats/BuffPlayerManager.h"
#include "core/GameEvent.h"
#include "core/MessageManager.h"
#include "data/SDataController.h"
#include "data/SDataFactory.h"
#include "data/save/GameData.h"
#include "engine/graphics/Camera.h"
#include "scenes/MainScene.h"
#include "scenes/battle/combat/AlienTemplates.h"
#include "support/EngineTest.h"

namespace quarnix {

/// The game's own scene without its states: the hero on an empty field in chapter 1, with time running and no
/// run to send aliens.
class CombatTest : public EngineTest, public ServiceAccess, public Trackable {
 protected:
  CombatTest() { Restart(); }

  void Restart() {
    Kill();
    Launch({{"Field", BuildField}});
    Frame();
    Run().currentChapter = 1;
  }

  static SPlayer& Hero() { return *GameInstance().player; }
  static PlayerProperties& Stats() { return Hero().playerProperties; }
  static BuffPlayerManager& Buffs() { return *GameInstance().buffPlayerManager; }
  static GameData& Save() { return DataController().GetGameData(); }
  static GameStateData& Run() { return *DataController().GetGameStateData(); }

  /// Does what a spawner does.
  static void Send(SAlien& alien, Vec3 position, int code = 1000) {
    GameInstance().AddAlien(alien);
    alien.SetTarget(Hero().Object());
    alien.ChangeType(code);
    alien.Object().SetPosition(position);
    // Activated last, when the alien already has its target, type and place.
    alien.Object().SetActive(true);
  }

  static SAlien& Chaser(Vec3 position, float health = 1000) {
    SAlien& alien = *Instantiate<SAlien>(BuildAlien);
    Send(alien, position);
    // Has to follow Send, which changes the type, so that the health asked for is what remains.
    alien.alienProperties.health = health;
    return alien;
  }

  /// An alien that stands still.
  static SAlien& Dummy(Vec3 position, float health = 1000) {
    SAlien& alien = Chaser(position, health);
    // The hero is still its target; only the speed of zero keeps it in place.
    alien.alienProperties.speed = 0;
    return alien;
  }

  // Searches below each root and leaves out objects that are inactive themselves or under an
  // inactive parent. The pointers are plain and do not keep their components alive.
  template <class T>
  static std::vector<T*> Showing() {
    std::vector<T*> showing;
    for (const SceneObject* root : CurrentScene().Roots()) {
      for (const Ref<T>& one : root->GetAllInChildren<T>()) {
        if (one->Object().IsActiveInHierarchy()) showing.push_back(one.Get());
      }
    }
    return showing;
  }

 private:
  static void BuildField(Scene& scene) {
    BuildMainScene(scene);
    // Switching off the parent takes everything below it out of play, not GamePlayState alone.
    scene.Find<GamePlayState>()->Object().Parent()->SetActive(false);
  }
};

}  // namespace quarnix
