/*
 * Plays the show after a merge as a coroutine that starts when the screen is enabled: the burst, a
 * wait, the result with its title, another wait, and the continue button last. The shared part
 * drives the two rigs, while each screen supplies its own Play and ResetScreen. The content has to
 * be set before Display, because Play reads it. OnDisabled undoes what the show changed, so the
 * same screen can be displayed again.
 */
#include "equipment/merge/MergeAnimationScreens.h"

#include "engine/scene/Scene.h"
#include "engine/widgets/AnimatedViews.h"
#include "engine/widgets/Label.h"
#include "equipment/tiles/MergeTiles.h"
#include "shop/chests/SGatchaChestRewardDisplayer.h"

namespace quarnix {
namespace {

constexpr float TRANSITION_DURATION = 0.4f;
constexpr Wait kBetweenTiles = GameSeconds(0.1f);
constexpr Wait kSingleFusion = GameSeconds(1.3f), kAfterSingleReveal = GameSeconds(0.3f);
constexpr Wait kGreatFusion = GameSeconds(2.4f), kAfterGreatReveal = GameSeconds(0.2f);

}  // namespace

void FusionScreen::OnCreated() { fuseEffect->rig.onComplete.Add(this, &FusionScreen::HideFusionAnimation); }

void FusionScreen::OnDisabled() {
  HideFusionAnimation();
  title->Hide();
  continueButton->Hide();
  // A screen hidden soon after Reveal may still have this handler attached, and the next show
  // would then leave the light early.
  fuseEffectBegin->rig.onComplete.Remove(this);
  fuseEffectBegin->rig.Play("light", {.loop = true});
  ResetScreen();
}

void FusionScreen::StartFusion() {
  fuseEffect->rig.Play("animation", {.loop = false});
  fuseEffect->SetVisible(true);
}

void FusionScreen::HideFusionAnimation() { fuseEffect->SetVisible(false); }

void FusionScreen::Reveal(SAnimAppearance& result) {
  fuseEffectBegin->rig.onComplete.Set(this, &FusionScreen::ChangeToNextAnimation);
  result.Display();
  title->Display();
}

void FusionScreen::ChangeToNextAnimation() {
  constexpr float kUnfoldingSeconds = 0.3f;
  fuseEffectBegin->rig.onComplete.Remove(this);
  fuseEffectBegin->rig.Play("idle", {.loop = true, .blend = kUnfoldingSeconds});
}

void SMergeAnimationScreen::SetEquipmentsToDisplay(const EquipmentList& shown,
                                                   std::shared_ptr<Equipment> result) {
  evolvedName->SetText(FullNameText(*result));
  evoledEquipment->SetUpEquipmentInBag(std::move(result));
  flying_.clear();
  // Three items take all the places, and two leave the middle one out. For any other number
  // flying_ stays empty, so the loop below never indexes shown.
  if (shown.size() == ingredients.size()) flying_.assign(ingredients.begin(), ingredients.end());
  if (shown.size() == 2) flying_ = {ingredients.front(), ingredients.back()};
  for (size_t place = 0; place < flying_.size(); ++place) flying_[place]->SetUpEquipmentInBag(shown[place]);
}

Routine SMergeAnimationScreen::Play() {
  for (const Ref<SIngredientEquipment>& ingredient : flying_) {
    ingredient->animAppearance->Display();
    co_yield kBetweenTiles;
  }
  StartFusion();
  // The flight takes 0.4 s and the wait after it 1.3 s, so the ingredients are together 0.9 s
  // before the result appears.
  TriggerFusionTransition();
  co_yield kSingleFusion;
  Reveal(*evoledEquipmentAppearance);
  co_yield kAfterSingleReveal;
  continueButton->Display();
}

void SMergeAnimationScreen::TriggerFusionTransition() {
  for (const Ref<SIngredientEquipment>& ingredient : flying_) {
    ingredient->TriggerTransition(destination->LocalPosition(), TRANSITION_DURATION);
  }
}

void SMergeAnimationScreen::ResetScreen() {
  evoledEquipmentAppearance->Hide();
  for (const Ref<SIngredientEquipment>& ingredient : ingredients) {
    ingredient->animAppearance->Hide();
    ingredient->ResetTransform();
  }
}

Routine SMergeAllAnimationScreen::Play() {
  StartFusion();
  co_yield kGreatFusion;
  Reveal(*resultDisplayer);
  co_yield kAfterGreatReveal;
  for (const auto& result : results_) {
    const auto tile = Instantiate(evoledEquipmentPrefab, {.parent = resultContainer.Get()});
    tile->SetUpEquipment(result);
    tile->Display();
    co_yield kBetweenTiles;
  }
  continueButton->Display();
}

void SMergeAllAnimationScreen::ResetScreen() {
  resultDisplayer->Hide();
  // Play adds a tile for each result, so without this the next show would begin with the old ones
  // still in place.
  for (SceneObject* tile : resultContainer->Children()) tile->Destroy();
}

}  // namespace quarnix
