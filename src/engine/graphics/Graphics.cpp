#include "engine/graphics/Graphics.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/Application.h"

namespace quarnix {
namespace {

constexpr int kIndexBits = 24, kDepthBits = 24, kOrderBits = 8;
/// So many frames in a row may go unshown while their pictures and letters are being made, which the player
/// sees as a frame or two of stillness rather than a hole. The next one waits for them.
constexpr int kMostFramesHeld = 6;
constexpr float kDepthStepsPerUnit = 256;

/// Sorts by layer, then order, then from far to near, and keeps equals as they came.
std::uint64_t SortKey(const Renderer& renderer, float depth, std::size_t index) {
  constexpr float kDepthSteps = 1 << kDepthBits;
  const float nearness =
      std::clamp(kDepthSteps / 2 - std::floor(depth * kDepthStepsPerUnit), 0.0f, kDepthSteps - 1);
  auto key = std::uint64_t(renderer.layer);
  key = key << kOrderBits | std::uint64_t(renderer.order - INT8_MIN);
  key = key << kDepthBits | std::uint64_t(nearness);
  return key << kIndexBits | index;
}

}  // namespace

Graphics::Graphics(const AssetFolder& assets, Display& display, Rasterizer& rasterizer,
                   std::function<void(DrawList&)> drawInterface)
    : display_(display),
      drawInterface_(std::move(drawInterface)),
      art_(assets),
      rigs_(assets, art_),
      font_(rasterizer),
      atlas_(display, rasterizer) {}

Camera* Graphics::MainCamera() const {
  return camera_ && camera_->IsActiveAndEnabled() ? camera_.Get() : nullptr;
}

void Graphics::SetMainCamera(Camera& camera) { camera_ = camera; }

void Graphics::Animate() {
  const Time& time = GetTime();
  animators_.ForEach([&](Animator& animator) { animator.Advance(time.Delta(animator.time)); });
  if (auto* camera = dynamic_cast<FollowCamera*>(MainCamera())) camera->Snap();
  // Painting does this too, but a run without a window may never paint.
  renderers_.CloseGaps();
}

const DrawList& Graphics::BuildDrawList(bool onTime) {
  drawList_.Begin(ScreenSize(), onTime);
  if (const Camera* camera = MainCamera()) DrawArena(camera->View());
  if (drawInterface_) drawInterface_(drawList_);
  return drawList_;
}

void Graphics::Paint(bool onTime) {
  const bool waits = !onTime || framesHeld_ >= kMostFramesHeld;
  const DrawList& list = BuildDrawList(!waits);
  if (!waits && atlas_.LacksAny()) {
    ++framesHeld_;
    return;
  }
  framesHeld_ = 0;
  display_.Paint(MainCamera() ? MainCamera()->background : kBlack, list.Vertices(), list.Batches());
}

void Graphics::DrawArena(const WorldView& view) {
  seen_.clear();
  sortKeys_.clear();
  renderers_.ForEach([&](const Renderer& renderer) {
    const Vec3 scale = glm::abs(renderer.Object().Scale());
    const float reach = renderer.Reach() * std::max({scale.x, scale.y, scale.z}) * view.pixelsPerUnit;
    const Vec3 position = renderer.Position();
    const Vec2 beyondEdge = glm::abs(view.ToScreenVector(position - view.eye)) - view.screenSize / 2.0f;
    if (reach > std::max({beyondEdge.x, beyondEdge.y, 0.0f})) {
      sortKeys_.push_back(SortKey(renderer, position.z, seen_.size()));
      seen_.push_back(&renderer);
    }
  });
  std::ranges::sort(sortKeys_);
  for (const std::uint64_t key : sortKeys_) seen_[key % (1 << kIndexBits)]->Draw(drawList_, view);
}

Graphics& GetGraphics() { return App().GetGraphics(); }
ArtLibrary& ArtLibrary::Current() { return GetGraphics().Art(); }
RigLibrary& RigLibrary::Current() { return GetGraphics().Rigs(); }
Font& Font::Current() { return GetGraphics().GetFont(); }

}  // namespace quarnix
