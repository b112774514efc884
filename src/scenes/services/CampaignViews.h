#pragma once

#include "scenes/kit/Layouts.h"

namespace quarnix {

class VorqAdsController;

/// Gives the controller the templates of its four full-screen views.
void AddCampaignTemplates(VorqAdsController& campaigns);

/// The icons of a campaign and of a native ad. Neither shows until it has an ad.
void BuildAdIcons(kit::Parent parent);

}  // namespace quarnix
