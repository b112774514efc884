#pragma once

// Everything that the builder of a screen may need. Behaviour includes only what it uses.
#include "engine/widgets/AnimatedViews.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Carousel.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/FloatingStick.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/NumberField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/VideoPlayer.h"
#include "engine/widgets/VirtualList.h"
