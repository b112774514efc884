/*
 * Copies a dying figure's rig, facing and position onto a pooled understudy, and shows it last so
 * that its death starts with all of them in place.
 */
#include "battle/feedback/SFallenFigures.h"

#include "engine/animation/RigRenderer.h"

namespace quarnix {
namespace {

constexpr int kPoolGrowth = 16;

}  // namespace

SFallenFigures::SFallenFigures(Template<RigRenderer> understudy)
    : pool_(std::move(understudy), {.appendNumbers = kPoolGrowth}) {}

void SFallenFigures::Fell(const RigRenderer& figure) {
  RigRenderer& understudy = *pool_.GetObject();
  understudy.SetRig(figure.rig.GetRig());
  understudy.flipX = figure.flipX;
  understudy.Object().SetPosition(figure.Position());
  understudy.Object().SetActive(true);
}

}  // namespace quarnix
