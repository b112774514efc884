#pragma once

#include "core/BehaviourCore.h"
#include "data/config/CollectibleType.h"
#include "engine/audio/AudioClip.h"
#include "engine/tween/Tween.h"

namespace quarnix {

class Canvas;
class Image;
class Label;
class Slider;

/// Lifts the home screen's top strip above a full-screen panel.
class SGameStartTopView : public BehaviourCore {
 public:
  Ref<Canvas> canvas;

 private:
  void OnCreated() override;
  void OnTopViewDisplayed(bool isDisplayed);
};

/// The counter of one currency.
class SCollectibleField : public BehaviourCore {
 public:
  Ref<Image> icon;
  Ref<Label> collectibleText;
  AudioClip sound;

  void SetText(std::string_view text);
  void SetIconParent(SceneObject& newParent);
  void ResetIconParent() { SetIconParent(Object()); }
  /// Starts when the flying icons land.
  virtual void StartCountUpAnimation(int from, int to);

 protected:
  virtual void OnTextChange(int value);
};

/// The currency bar.
class SCollectibleDisplayer : public BehaviourCore {
 public:
  Ref<Canvas> canvas;
  Ref<SCollectibleField> gemField, ticketField, enegyField, coinField;

  /// Energy and tickets share one place.
  void SetDisplayWithEnegy(bool withEnegy);
  void UpdateCollectibleDisplay();
  void UpdateCollectibleDisplay(CollectibleType collectibleType);

 private:
  void OnCreated() override;
  void OnEnabled() override { UpdateCollectibleDisplay(); }

  Ref<SCollectibleField> FieldOf(CollectibleType type) const;
};

/// The account level and its experience bar.
class SPlayerInfoDisplayer : public BehaviourCore {
 public:
  Ref<Label> level;
  Ref<Slider> expGause;
  Ref<Canvas> canvas;

  /// While a gain waits to be replayed, shows the standing from before it.
  void UpdatePlayerData();
  /// Fills the bar level by level, up to what is saved.
  void StartExpAnimation(int fromExp, int fromLevel);

 private:
  void OnCreated() override;
  void OnEnabled() override { UpdatePlayerData(); }

  void ShowLevel(int shown);
  void FillBar(int from, int to, TweenOptions options);
};

}  // namespace quarnix
