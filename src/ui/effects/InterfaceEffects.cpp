#include "ui/effects/InterfaceEffects.h"

#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/SGameUI.h"

namespace quarnix {

Curve RoundBack() { return {{0, 0}, {0.5f, 1}, {1, 0}}; }

void SWarning::OnEnabled() {
  constexpr float kTitleSeconds = 0.45f;
  constexpr int kPulses = 3;
  TweenScale(titleWarning->Object(), Vec3(kPopupMenuLowerScale), Vec3(1),
             {.seconds = kTitleSeconds, .ease = Ease::OutBack, .time = TimeBase::Real});

  const auto paint = [this, rest = redAlert->GetColor()](float time) {
    redAlert->SetColor(Lerp(rest, alpha, RoundBack()(glm::fract(time))));
  };
  TweenValue(this, 0.0f, float(kPulses), paint,
             {.seconds = kPulses, .onEnd = {this, [this] { Object().Destroy(); }}});
}

void SHeaving::OnFirstFrame() {
  if (playAnimationOnStart) StartHeavingAnimation();
}

void SHeaving::StartHeavingAnimation() {
  if (!restScale_) restScale_ = Object().LocalScale();
  tween_ = TweenScale(Object(), restScale_, *restScale_ * scaleFactor,
                      {.seconds = duration, .time = TimeBaseOf(obeyTimeScale), .repeat = Repeat::PingPong});
}

void SHeaving::StopAndHide() {
  tween_.Stop();
  Object().SetActive(false);
}

void SMovingBG::OnFrame() {
  image->tileOffset += Vec2(horizontalSpeed, verticalSpeed + verticalOffset) * DeltaTime();
}

void FloatingEffect::OnFrame() {
  Object().SetLocalPosition(rest_ + Vec3(0, std::sin(GetTime().Now(time)) * floatStrength, 0));
}

void RotateEffect::OnFrame() {
  Object().SetRoll(std::fmod(Object().Roll() + speed * DeltaTime(time), 360.0f));
}

void KeepOnScreen::OnAfterFrame() {
  constexpr float kMargin = 16;
  Widget& bubble = Widget::Of(Object());
  const float height = bubble.Offset().y;
  bubble.SetOffset({0, height});
  const float reach = std::max(ScreenPlaces().max.x - kMargin - bubble.Size().x / 2, 0.0f);
  const float centre = bubble.Place().x, shift = std::clamp(centre, -reach, reach) - centre;
  bubble.SetOffset({shift, height});
  pointer->SetOffset({-shift, 0});
}

bool SCanvasAutoScale::IsScreenWide() {
  constexpr float kWideAspect = 0.6f;
  const Vec2 screen = ScreenSize();
  return screen.x / screen.y >= kWideAspect;
}

void SCanvasAutoScale::OnEnabled() {
  if (delay > 0) {
    DelayCallAction(&SCanvasAutoScale::RescaleElements, GameSeconds(delay));
  } else {
    RescaleElements();
  }
}

void SCanvasAutoScale::RescaleElements() {
  canvas->scaling = IsScreenWide() ? CanvasScaling::MatchHeight : CanvasScaling::MatchWidth;
}

void SGridLayoutAutoScale::RescaleElements() {
  constexpr float kNarrowSpacing = 25;
  Layout& grid = gridLayoutGroup->layout;
  if (!IsScreenWide()) {
    grid.gap = Vec2(kNarrowSpacing);
    return;
  }
  columnCount = NUMBER_OF_COLUMN;
  const float spare = gridLayoutGroup->Size().x - grid.padding.Total().x - NUMBER_OF_COLUMN * grid.cellSize.x;
  grid.gap.x = spare / (NUMBER_OF_COLUMN - 1);
}

void TextContainerFitter::Resize() {
  const Vec2 offset = glm::abs(text->Offset());
  if (fitWidth) rect->SetWidth(offset.x + text->PreferredWidth() + offsetLeft + offsetRight);
  if (fitHeight) rect->SetHeight(offset.y + text->PreferredHeight() + offsetTop + offsetDown);
}

Routine TextContainerFitter::Settle() {
  constexpr int kFrames = 10;
  for (int frame = 0; frame < kFrames; ++frame) {
    Resize();
    co_yield NextFrame();
  }
}

}  // namespace quarnix
