/*
 * Builds the state machine that carries the game from splash and home through a battle to its
 * result. Every state is a child object of "GameStates" that starts inactive, with the splash as
 * default. Screens and popups are handed over as builder functions that are not called here, while
 * the controllers are made at once. The player and the home screen's UI are read from `main`, so
 * they must exist before this code runs.
 */
#include "scenes/battle/run/RunStates.h"

#include "battle/spawning/SAlienFiller.h"
#include "battle/states/GamePlayState.h"
#include "battle/states/GameSplashState.h"
#include "battle/states/GameStartState.h"
#include "battle/states/GameWinState.h"
#include "scenes/MainScene.h"
#include "scenes/battle/combat/AlienTemplates.h"
#include "scenes/battle/combat/CombatEffects.h"
#include "scenes/battle/loot/ChestPopups.h"
#include "scenes/battle/loot/Drops.h"
#include "scenes/battle/loot/LevelUp.h"
#include "scenes/battle/loot/SkillSuggestion.h"
#include "scenes/battle/run/Arena.h"
#include "scenes/battle/run/BattleScreen.h"
#include "scenes/battle/run/ResultTemplates.h"
#include "scenes/battle/run/RunPopups.h"
#include "scenes/equipment/MergeScreen.h"
#include "ui/home/SGameStartUI.h"

namespace quarnix {
namespace {

// The child is switched off before the component is added, so a state never starts out on an
// active object.
template <class T>
Ref<T> AddState(StateMachine& machine, std::string name) {
  SceneObject& object = machine.Object().AddChild(std::move(name));
  object.SetActive(false);
  return object.Add<T>();
}

void FurnishBattle(const Ref<GamePlayState>& battle, const MainScene& main) {
  // Must come first, because the health item spawner below dereferences this player.
  battle->player = main.game->player;
  battle->gamePlayUIPrefab = BuildBattleScreen;
  battle->pauseMenu = BuildPauseMenu;
  battle->resurrectionPopup = BuildResurrectionPopup;

  battle->openChestPopup = BuildSkillChestPopup;
  battle->coinChestPopup = BuildCoinChestPopup;
  battle->skillSuggestionPopup = BuildSkillSuggestionPopup;
  battle->skillController = MakeSkillController();
  battle->alienController.alienPrefab = BuildAlien;
  battle->alienController.miniBossPrefab = BuildMiniBoss;
  battle->alienController.linearMoveAlienPrefab = BuildLinearMoveAlien;
  battle->collectibleController = MakeCollectibleController();
  AddHealthItemSpawner(battle->Object(), *battle->player);
  battle->particleController = MakeParticleController();
  battle->damagePopupController = MakeDamagePopupController();

  const auto filler = battle->alienFiller = battle->Object().Add<SAlienFiller>();
  // The filler reports when too few aliens are active, and the battle answers by starting to spawn
  // more.
  filler->OnNumberOfActiveAliensBelowThresold.Add(battle, &GamePlayState::StartSpawnFiller);
  TimeCounter& clock = battle->timeCounter;
  clock.OnEveryTotalSecondsCountEvent.Add(battle, &GamePlayState::OnEveryTotalSecondsPassed);
  clock.OnEveryMinutesCountEvent.Add(battle, &GamePlayState::OnEveryMinutesCount);
  // The minute event has two listeners: the battle itself and the filler, which updates its
  // minimum number.
  clock.OnEveryMinutesCountEvent.Add(filler, &SAlienFiller::UpdateMinimumNumber);
  clock.OnCounterEndEvent.Add(battle, &GamePlayState::OnCounterEnd);
}

}  // namespace

void BuildRun(MainScene& main) {
  BuildFollowCamera(main);
  const auto machine = main.scene.Create("GameStates").Add<StateMachine>();
  machine->returnToDefaultOnDisable = false;

  // The home screen and the battle each move on to the state after them.
  const auto splash = AddState<GameSplashState>(*machine, "GameSplashState");
  const auto home = AddState<GameStartState>(*machine, "GameStartState");
  // Has to stay directly after the home state and directly before the win state, since home and
  // battle move on to their next sibling. A state inserted between them would change where they
  // lead.
  const auto battle = AddState<GamePlayState>(*machine, "GamePlayState");
  FurnishBattle(battle, main);
  AddState<GameWinState>(*machine, "GameWinState")->gameWinUI = BuildWinScreen;
  // The lose state does not follow the battle directly, so the battle needs a reference to reach
  // it.
  battle->loseState = AddState<GameLoseState>(*machine, "GameLoseState");
  battle->loseState->gameLoseUI = BuildLoseScreen;
  machine->defaultState = splash->Object();

  // Splash and home share one scene controller.
  splash->sceneController = home->sceneController = MakeSceneController();
  home->continueBattlePopup = BuildContinueBattlePopup;
  home->mergeScreenPrefab = BuildMergeScreen;
  home->gameStartUI = main.home.ui;
  // The machine starts with the splash, so the home UI, which is already built, must not show yet.
  home->gameStartUI->Hide();
}

}  // namespace quarnix
