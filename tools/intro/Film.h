#pragma once

#include "intro/Stage.h"

namespace quarnix::intro {

inline constexpr float kFilmSeconds = 10.5f;

/// Draws the film's picture at a moment. The cuts fall on the bars of the sound "music_intro".
void DrawFilm(const Stage& stage, float time);

}  // namespace quarnix::intro
