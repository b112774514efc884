#pragma once

#include <vector>

#include "scenes/kit/Surfaces.h"

namespace quarnix::kit {

/// Deep space with drifting stars. It fills its parent and keeps taps from what lies behind.
Ref<Image> Space(Parent parent);

// These lie at the middle of their parent and take no room. Add them before what they stand behind.
Ref<Image> Rays(Parent parent, float size = 720, Tone tone = Tone::Primary);
Ref<Image> Glow(Parent parent, float size = 480, Tone tone = Tone::Neutral);
/// Darkens the middle of the screen, so that what lies under a celebration does not show through its light.
Ref<Image> Gloom(Parent parent);

/// A picture that bobs in front of turning rays: the star of a popup. Returns the picture.
Ref<Image> Showcase(Parent parent, Picture picture, float size = kHugeIcon, Tone tone = Tone::Primary);

/// On its parent's upper right corner. It starts hidden.
Ref<Image> RedDot(Parent parent);
/// A row of empty stars.
std::vector<Ref<Image>> Stars(Parent parent, int count, float size = kTinyIcon);

/// Makes a piece swell and shrink, to draw the eye.
void Pulse(ObjectHandle piece, float scale = 1.06f);
/// Makes a piece float up and down.
void Bob(ObjectHandle piece, float reach = 10);

}  // namespace quarnix::kit
