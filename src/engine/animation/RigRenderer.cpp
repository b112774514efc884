/*
 * Puts a RigPlayer in the arena: it plays the start clip on enabling, advances the player after
 * the frame and scales its pixels to world units for drawing.
 */
#include "engine/animation/RigRenderer.h"

#include "engine/animation/RigData.h"
#include "engine/math/Random.h"

namespace quarnix {

RigRenderer::RigRenderer(Rig figure, std::string startClip) : startClip_(std::move(startClip)) {
  rig.SetRig(figure);
}

void RigRenderer::SetRig(Rig figure) {
  rig.SetRig(figure);
  // A clip that has ended still has a name here, so its held pose is not replaced.
  if (rig.ClipName().empty()) PlayStartClip();
}

void RigRenderer::OnEnabled() {
  Renderer::OnEnabled();
  PlayStartClip();
}

void RigRenderer::PlayStartClip() {
  const RigData* figure = rig.GetRig().Data();
  if (!figure || startClip_.empty()) return;
  rig.ClearTracks();
  // Only a loop may begin midway; a clip that plays once starts at 0, so none of it is skipped.
  rig.Play(startClip_, {.from = figure->ClipNamed(startClip_).source->loop ? LooksRandom().Value() : 0});
}

float RigRenderer::Reach() const { return rig.GetRig() ? rig.GetRig().Data()->reach / kPixelsPerUnit : 0; }

void RigRenderer::Draw(DrawList& list, const WorldView& view) const {
  const Vec2 scale = Vec2(Object().Scale()) * Vec2(flipX ? -1 : 1, 1) / kPixelsPerUnit;
  rig.Draw(list, view.Upright(Position()) * Affine::Of({0, 0}, ScreenTurn(), scale), GetLook());
}

}  // namespace quarnix
