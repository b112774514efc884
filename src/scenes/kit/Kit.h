#pragma once

// The shared look of every screen. Templates include this one file.
#include "scenes/kit/Buttons.h"
#include "scenes/kit/Layouts.h"
#include "scenes/kit/Ornaments.h"
#include "scenes/kit/Popups.h"
#include "scenes/kit/Surfaces.h"
#include "scenes/kit/Texts.h"
#include "scenes/kit/Theme.h"
